// A run that starts from the latest stored document: the readings come back in the Bearing mask
// as they were typed (12.34 stays 12.34 on every reload), Result before Objekt works on the
// stored azimuth with the speed-error correction of the voyage's latitude, and the object and
// the star's name come back for the screen and the print-out.
#include <gtest/gtest.h>

#include <string>

#include "tests/zezuzez/program/zezuzez_program.h"

namespace {

using zztest::Voyage;
namespace off = zztest::offset;

class Restart : public zztest::ZezuzezProgram {
 protected:
  // The first run: the afternoon sun (or `object_keys`) with the readings given, stored on Quit.
  void first_run(const std::string& GC, const std::string& CC, const std::string& GB, const std::string& Var,
                 const std::string& object_keys = "\"1\" \"15\" <F10>") {
    const auto r =
        run(zztest::kToMenu + zztest::bearing_keys(GC, CC, GB, Var) + "\"O\" " + object_keys + " \"Q\" \"y\"", w);
    ASSERT_EQ(r.exit_code, 0) << r.err;
  }
  // A run from the latest document (no parameters): the voyage mask as loaded, then `keys`.
  test_support::ProgramRun again(const std::string& keys) { return run(zztest::kToMenuWithFile + keys, {"K"}); }

  Voyage w;
};

TEST_F(Restart, TheReadingsComeBackAsTheyWereTypedOnEveryReload) {
  first_run("12.34", "10.5", "278", "-2.25");
  for (int reload = 1; reload <= 3; ++reload) {
    SCOPED_TRACE(reload);
    const auto r = again("\"B\" <Dump> <F10> \"Q\" \"y\"");
    ASSERT_EQ(r.exit_code, 0) << r.err;
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0].cells(6, 6, 25), "Gyro Course       : 12.34");
    EXPECT_EQ(dumps[0].cells(6, 7, 25), "Compass Course    : 10.5_");
    EXPECT_EQ(dumps[0].cells(40, 6, 25), "Gyro Bearing      : 278__");
    EXPECT_EQ(dumps[0].cells(40, 7, 25), "Variation         : -2.25");
    // The stored value itself is the typed one.
    const auto f = data_file();
    EXPECT_NEAR(f.real(1 + reload, zztest::real_cell(off::RECZAHLE, 0, 0)), 12.34, 1e-10);
    EXPECT_EQ(f.real(1 + reload, zztest::real_cell(off::RECZAHLE, 0, 3)), -2.25);
  }
}

TEST_F(Restart, ResultBeforeObjektWorksOnTheStoredAzimuthAtTheVoyagesLatitude) {
  first_run("224", "229", "278", "-2");
  const auto first = data_file();
  const double Zn = first.real(1, zztest::real_cell(off::RECZAHLA, 0, 0));
  const auto r = again("\"B\" <F10> \"R\" <Dump> \"Q\" \"y\"");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 1u);
  const auto& d = dumps[0];
  EXPECT_EQ(d.cells(16, 10, 9), "  Zn   : ");
  EXPECT_NEAR(zztest::window_value(d, 25, 10), Zn, 0.005);
  // 14 kn on 225 at 51 30 N: -57.3 * 14 * cos 225 / (cos 51.5 * 900) = +1.01 (with the latitude
  // 0 of a restarted run the correction would be 0.63).
  EXPECT_EQ(d.cells(16, 14, 17), "- SEC  :   1.01 \xC2\xB0");
  EXPECT_NEAR(zztest::window_value(d, 25, 13), Zn - 278, 0.006);
}

TEST_F(Restart, AStarsDocumentComesBackWithItsObjectAndName) {
  // Sirius at nautical twilight.
  w.year = 2024, w.month = 3, w.day = 20;
  w.Z = 20.75, w.B = 40, w.L = -30, w.V = 10, w.K = 300;
  first_run("300", "305", "183", "-12", "\"2\" \"sirius\" <F10> \"15\" <F10>");
  const auto f = data_file();
  EXPECT_EQ(f.name(1, 0, 0), "SIRIUS");
  EXPECT_EQ(f.real(1, zztest::real_cell(off::RECZAHLA, 1, 1)), 2);
  // Print after the readings, without Objekt: the object and the name as stored.
  const auto r = again("\"B\" <F10> \"P\" \"y\" \"Q\" \"y\"");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(file("printer.prn").find("Object of bearing : S t a r       Star name : SIRIUS\r\n"), std::string::npos)
      << file("printer.prn");
  // The bearing's time as stored (the document's other cells do not overwrite it), printed and
  // stored again with the new document.
  EXPECT_NE(file("printer.prn").find("UT1 of bearing .. : 21 .  0 :  0\r\n"), std::string::npos) << file("printer.prn");
  EXPECT_EQ(data_file().real(2, zztest::real_cell(off::RECZAHLE, 0, 4)), 21.0);
}

TEST_F(Restart, ALandmarksDocumentShowsItsTrueBearingAgain) {
  first_run("100", "103", "8", "-2", "\"8\" \"10\" <F10> \"0\" <F10>");
  const auto r = again("\"B\" <F10> \"R\" <Dump> \"Q\" \"y\"");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0].cells(16, 10, 17), "  TB   :  10.00 \xC2\xB0");
}

TEST_F(Restart, TheLockIsSetAfterAStartFromADocument) {
  first_run("224", "229", "278", "-2");
  const auto r = again("\"R\" <Dump> <Esc> \"Q\" \"y\"");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_NE(dumps[0].row(13).find(" Output is not possible, because there are no inputs !"), std::string::npos);
  // Nothing stored: the mark stays on the first run's document.
  EXPECT_EQ(data_file().integer(1, off::RECLFD), 1);
}

}  // namespace
