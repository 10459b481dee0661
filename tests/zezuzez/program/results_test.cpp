// The compass check's results end to end, on the worked example of the compass book (a landmark
// of true bearing 10 taken at 8 by the gyro; the ship's head 100 by the gyro and 103 by the
// magnetic compass; variation 2 W; 20 kn due north on the equator): the result window and the
// print-out byte for byte, the speed-error correction on and off, the document read back by its
// offsets, and the ring of eight documents over nine runs.
#include <gtest/gtest.h>

#include <string>

#include "tests/zezuzez/program/zezuzez_program.h"

namespace {

using zztest::Row;
using zztest::Voyage;
namespace off = zztest::offset;

Voyage worked_example() {
  Voyage w;
  w.Z = 12, w.B = 0, w.L = 0, w.V = 20, w.K = 0;
  return w;
}

const std::string kExample =
    zztest::kToMenu + zztest::bearing_keys("100", "103", "8", "-2") + "\"O\" \"8\" \"10\" <F10> \"0\" <F10>\n";

class Results : public zztest::ZezuzezProgram {
 protected:
  // The configuration with the speed-error correction on or off (the shell's lines).
  void configure(bool correction) {
    put("snv_conf.dat", std::string("observer's height [m]  : 12.5\r\n") +
                            "speed error correction : " + (correction ? "yes" : "no") + "\r\n" +
                            "day / night            : day    { Einschaltung der Tag/Nacht-Palette}\r\n");
  }
};

TEST_F(Results, TheResultWindowOfTheWorkedExample) {
  // Without a configuration file the correction is worked out (the letter Y).
  const auto r = run(kExample + "\"R\" <Dump> \"Q\" \"y\"", worked_example());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 1u);  // the run ends normally: no dump of its own
  const auto& d = dumps[0];
  const char* window[] = {
      "│   ╒═══════> .......... Output of compass ckeck data ........... <═══════╕    │",
      "│   │            TB   :  10.00 °                   GC   : 100.00 °        │    │",
      "│   │          - GB   :   8.00 °                 + GE   :   2.00 °        │    │",
      "│   │          ─────────────────                 ─────────────────        │    │",
      "│   │            GE   :   2.00 °                  TCrs  : 102.00 °        │    │",
      "│   │          - SEC  :  -1.27 °                 - CC   : 103.00 °        │    │",
      "│   │          ─────────────────                 ─────────────────        │    │",
      "│   │            AEA  :   3.27 °                   CE   :  -1.00 °        │    │",
      "│   │          ═════════════════                 - Var  :  -2.00 °        │    │",
      "│   │                                            ─────────────────        │    │",
      "│   │                                              Dev  :   1.00 °        │    │",
      "│   │                                            ═════════════════        │    │",
      "│   ╘═════════════════════════════════════════════════════════════════════╛    │",
  };
  for (int y = 9; y <= 21; ++y) EXPECT_EQ(d.row(y), window[y - 9]) << "row " << y;
  // The readings above it as the value reader left them.
  EXPECT_EQ(d.row(6),
            Row().at(6, "Gyro Course       :   100 \xC2\xB0").at(40, "Gyro Bearing      :     8 \xC2\xB0").str());
  EXPECT_EQ(d.row(7),
            Row().at(6, "Compass Course    :   103 \xC2\xB0").at(40, "Variation         :    -2 \xC2\xB0").str());
  // The frame in RAHM3 (yellow on blue, 0x1A, of the day colours), the values in the main
  // colours (white on blue).
  EXPECT_EQ(d.attr(5, 9), 0x1A);
  EXPECT_EQ(d.attr(40, 9), 0x1A);
  EXPECT_EQ(d.attr(25, 10), 0x1F);
}

TEST_F(Results, TheSpeedErrorCorrectionOnAndOff) {
  configure(true);
  auto r = run(kExample + "\"R\" <Dump> \"Q\" \"y\"", worked_example());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(dumps.at(0).cells(16, 14, 17), "- SEC  :  -1.27 \xC2\xB0");
  EXPECT_EQ(dumps.at(0).cells(16, 16, 17), "  AEA  :   3.27 \xC2\xB0");

  configure(false);
  r = run(zztest::kToMenuWithFile + zztest::bearing_keys("100", "103", "8", "-2") +
              "\"O\" \"8\" \"10\" <F10> \"0\" <F10> \"R\" <Dump> \"Q\" \"y\"",
          worked_example());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(dumps.at(0).cells(16, 14, 17), "- SEC  :   0.00 \xC2\xB0");
  EXPECT_EQ(dumps.at(0).cells(16, 16, 17), "  AEA  :   2.00 \xC2\xB0");
  // The other figures do not depend on it.
  EXPECT_EQ(dumps.at(0).cells(50, 19, 17), "  Dev  :   1.00 \xC2\xB0");
}

TEST_F(Results, ThePrintOutByteForByte) {
  configure(true);
  const auto r = run(kExample + "\"P\" \"y\" \"Q\" \"y\"", worked_example());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::string d61(61, '-');
  const std::string e61(61, '=');
  std::string want;
  for (const std::string& line : {std::string("\x1Bx\x01"),
                                  std::string("\x1Bg"),
                                  e61,
                                  std::string("  S T E L N A V   celestial navigation        Version 01.0  1991"),
                                  e61,
                                  std::string(),
                                  std::string(),
                                  d61,
                                  std::string("> Input values to the check of compass :"),
                                  d61,
                                  std::string(),
                                  std::string("    DATE   :  21 .  6 . 2024           UT1    : 12 .  0 :  0"),
                                  std::string(),
                                  std::string("    Lat.   :   0 \xF8   0.00 ` N          TCrs   :   0.00 \xF8 "),
                                  std::string(),
                                  std::string("    Lon    :   0 \xF8   0.00 ` E          speed  :  20.00 kt"),
                                  std::string(),
                                  std::string("                   observers's height of eye  :  12.50 m"),
                                  std::string(),
                                  std::string(),
                                  std::string("Gyro Course ..... : 100.00 \xF8      Compass Course .. : 103.00 \xF8"),
                                  std::string("Gyro Bearing .... :   8.00 \xF8      Variation ....... :  -2.00 \xF8"),
                                  std::string(),
                                  std::string("Object of bearing : Landmark    "),
                                  std::string(),
                                  std::string("UT1 of bearing .. : 12 .  0 :  0"),
                                  std::string(),
                                  d61,
                                  std::string("  > Output data of the compass check "),
                                  d61,
                                  std::string(),
                                  std::string("   TB   :  10.00 \xF8               GC   : 100.00 \xF8"),
                                  std::string(" - GB   :   8.00 \xF8             + GE   :   2.00 \xF8"),
                                  std::string("------------------            ------------------"),
                                  std::string("   GE   :   2.00 \xF8               TCrs : 102.00 \xF8"),
                                  std::string(" - SEC  :  -1.27 \xF8             - CC   : 103.00 \xF8"),
                                  std::string("------------------            ------------------"),
                                  std::string("   AEA  :   3.27 \xF8             - CE   :  -1.00 \xF8"),
                                  std::string("==================             - Var  :  -2.00 \xF8"),
                                  std::string("                              ------------------"),
                                  std::string("                                 Dev  :   1.00 \xF8"),
                                  std::string("                              =================="),
                                  std::string(),
                                  d61}) {
    want += line + "\r\n";
  }
  EXPECT_EQ(file("printer.prn"), want);
}

TEST_F(Results, PrintAfterANewObjectWithoutResultAddsUp) {
  // The first object the landmark of true bearing 10; then a landmark of 12 without Result: the
  // print-out carries the new bearing with its own errors, not the old ones.
  configure(false);
  const auto r = run(kExample + "\"R\" \"O\" \"8\" \"12\" <F10> \"0\" <F10> \"P\" \"y\" \"Q\" \"y\"", worked_example());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::string p = file("printer.prn");
  EXPECT_NE(p.find("   TB   :  12.00 \xF8               GC   : 100.00 \xF8\r\n"
                   " - GB   :   8.00 \xF8             + GE   :   4.00 \xF8\r\n"),
            std::string::npos)
      << p;
  EXPECT_NE(p.find("   GE   :   4.00 \xF8               TCrs : 104.00 \xF8"), std::string::npos);
  EXPECT_NE(p.find("                                 Dev  :   3.00 \xF8"), std::string::npos);
  // And the document stored on leaving.
  const auto f = data_file();
  EXPECT_EQ(f.real(1, zztest::real_cell(off::RECZAHLA, 0, 0)), 12);
  EXPECT_EQ(f.real(1, zztest::real_cell(off::RECZAHLA, 0, 1)), 4);
  EXPECT_EQ(f.real(1, zztest::real_cell(off::RECZAHLA, 0, 5)), 3);
}

TEST_F(Results, TheDocumentReadBackByItsOffsets) {
  configure(true);
  const auto r = run(kExample + "\"Q\" \"y\"", worked_example());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const auto f = data_file();
  ASSERT_EQ(f.bytes().size(), 8u * 894u);
  // Record 0 was the new file's mark; the document is record 1, the only one marked.
  EXPECT_EQ(f.integer(0, off::RECLFD), 0);
  EXPECT_EQ(f.integer(1, off::RECLFD), 1);
  EXPECT_EQ(f.marked(), 1);
  auto cell = [&](int base, int i, int c) { return f.real(1, zztest::real_cell(base, i, c)); };
  // The voyage data.
  EXPECT_EQ(f.real(1, off::RECDATUM), 21);
  EXPECT_EQ(f.real(1, off::RECDATUM + 6), 6);
  EXPECT_EQ(f.real(1, off::RECDATUM + 12), 2024);
  EXPECT_EQ(f.real(1, off::RECZEIT), 12);
  EXPECT_EQ(f.real(1, off::RECBREITE), 0);
  EXPECT_EQ(f.real(1, off::RECLAENGE), 0);
  EXPECT_EQ(f.real(1, off::RECFAHRT), 20);
  EXPECT_EQ(f.real(1, off::RECKURS), 0);
  EXPECT_EQ(f.real(1, off::RECAH), 12.5);
  // The readings and the bearing's time.
  EXPECT_EQ(cell(off::RECZAHLE, 0, 0), 100);  // GC
  EXPECT_EQ(cell(off::RECZAHLE, 0, 1), 8);    // GB
  EXPECT_EQ(cell(off::RECZAHLE, 0, 2), 103);  // CC
  EXPECT_EQ(cell(off::RECZAHLE, 0, 3), -2);   // Var
  EXPECT_EQ(cell(off::RECZAHLE, 0, 4), 12);   // UT1 of the bearing
  // The true bearing and the errors (worked out though Result never ran).
  EXPECT_EQ(cell(off::RECZAHLA, 0, 0), 10);                           // TB
  EXPECT_EQ(cell(off::RECZAHLA, 0, 1), 2);                            // GE
  EXPECT_NEAR(cell(off::RECZAHLA, 0, 2), 2 + 57.3 * 20 / 900, 1e-9);  // AEA
  EXPECT_EQ(cell(off::RECZAHLA, 0, 3), 102);                          // TCrs
  EXPECT_EQ(cell(off::RECZAHLA, 0, 4), -1);                           // CE
  EXPECT_EQ(cell(off::RECZAHLA, 0, 5), 1);                            // Dev
  EXPECT_NEAR(cell(off::RECZAHLA, 1, 0), -57.3 * 20 / 900, 1e-9);     // SEC
  EXPECT_EQ(cell(off::RECZAHLA, 1, 1), 8);                            // the object: landmark
  EXPECT_EQ(f.name(1, 0, 0), "");                                     // no star
  EXPECT_EQ(cell(off::RECTEMP, 0, 0), 10);
  EXPECT_EQ(cell(off::RECTEMP, 1, 0), 10);
}

TEST_F(Results, TheRingOverNineRuns) {
  // Nine checks with the gyro bearings 1 .. 9: the mark moves by one each time and comes round;
  // the file keeps the last eight, the first overwritten by the ninth.
  configure(false);
  for (int k = 1; k <= 9; ++k) {
    SCOPED_TRACE(k);
    const std::string keys = (k == 1 ? zztest::kToMenu : zztest::kToMenuWithFile) +
                             zztest::bearing_keys("100", "103", std::to_string(k), "-2") +
                             "\"O\" \"8\" \"10\" <F10> \"0\" <F10> \"Q\" \"y\"";
    const auto r = run(keys, worked_example());
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const auto f = data_file();
    EXPECT_EQ(f.marked(), 1);
    EXPECT_EQ(f.integer(k % 8, off::RECLFD), 1);
  }
  const auto f = data_file();
  for (int record = 0; record < 8; ++record) {
    // Record k % 8 holds run k: record 1 the ninth run, records 2..7 runs 2..7, record 0 run 8.
    const int run_number = record == 1 ? 9 : record == 0 ? 8 : record;
    EXPECT_EQ(f.real(record, zztest::real_cell(off::RECZAHLE, 0, 1)), run_number) << "record " << record;
    EXPECT_EQ(f.real(record, zztest::real_cell(off::RECZAHLA, 0, 1)), 10 - run_number) << "record " << record;
  }
}

TEST_F(Results, ABearingAcrossNorthGivesSmallSignedErrors) {
  // A landmark of true bearing 0.5 taken at 359.5 by the gyro, the head 359.5 by the gyro and 358
  // by the compass, variation 1 E: GE +1 (not -359), TCrs 0.5 (not 360.5), CE -357.5 reduced to
  // +2.5, Dev +1.5.
  configure(false);
  const auto r = run(zztest::kToMenu + zztest::bearing_keys("359.5", "358", "359.5", "1") +
                         "\"O\" \"8\" \"0.5\" <F10> \"0\" <F10> \"R\" <Dump> \"Q\" \"y\"",
                     worked_example());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 1u);
  const auto& d = dumps[0];
  EXPECT_EQ(d.cells(16, 13, 17), "  GE   :   1.00 \xC2\xB0");
  EXPECT_EQ(d.cells(50, 13, 17), " TCrs  :   0.50 \xC2\xB0");
  EXPECT_EQ(d.cells(50, 16, 17), "  CE   :   2.50 \xC2\xB0");
  EXPECT_EQ(d.cells(50, 19, 17), "  Dev  :   1.50 \xC2\xB0");
}

TEST_F(Results, TheChecksOfTheObjectThroughTheProgram) {
  // Two in the morning at 51 N in June: the sun is out of sight and asked for again; then the
  // afternoon's landmark.
  Voyage night;
  night.Z = 2;
  auto r = run(zztest::kToMenu + zztest::bearing_keys("224", "229", "278", "-2") +
                   "\"O\" \"1\" \"0\" <F10> <Dump> <Esc> \"8\" \"270\" <F10> \"0\" <F10> \"R\" <Dump> \"Q\" \"y\"",
               night);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_NE(dumps[0].row(13).find(" The object is out of sight. Please a new input ! "), std::string::npos);
  EXPECT_EQ(dumps[0].attr(30, 13) >> 4, 4);  // the red box
  EXPECT_EQ(dumps[1].cells(16, 10, 17), "  TB   : 270.00 \xC2\xB0");

  // The afternoon sun taken 10 degrees off: the azimuth is reported, with the correct one.
  r = run(zztest::kToMenuWithFile + zztest::bearing_keys("224", "229", "269", "-2") +
              "\"O\" \"1\" \"15\" <F10> <Dump> <Esc> <Dump> <Esc> \"R\" <Dump> \"Q\" \"y\"",
          Voyage());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 3u);
  EXPECT_NE(dumps[0].row(13).find(" Azimuth of the object is not correct ! "), std::string::npos);
  const std::string Zn = dumps[2].cells(25, 10, 6);
  EXPECT_NE(dumps[1].row(13).find(" correct azimuth :       " + Zn + " \xC2\xB0   "), std::string::npos)
      << dumps[1].row(13) << " / " << Zn;
  EXPECT_EQ(dumps[1].attr(30, 13) >> 4, 2);  // the green box
}

}  // namespace
