// Each kind of object of a bearing, end to end through the program: the sun in the afternoon and
// across midnight, a star typed in lower case after a wrong name, the Moon, each planet; the
// true azimuth on the result window against the real sky (ERFA, the ship's dead-reckoning
// position at the bearing), the gyro error of a gyro bearing read off that sky, and the stored
// document's object.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>

#include "tests/zezuzez/program/zezuzez_program.h"

namespace {

using zztest::Voyage;
namespace off = zztest::offset;

struct Case {
  const char* what;
  Voyage w;
  double minutes;           // the stop watch
  std::string object_keys;  // the keys of the object dialogue up to the stop watch
  char FALL;                // the object's number
  oracle::Place (*sky)(double mjd);
  double tolerance;         // degrees: the check's accuracy (tests/ephemeris/bearing_test.cpp)
  const char* stored_name;  // the star's name in the document
};

oracle::Place sun(double mjd) { return oracle::erfa_sun(mjd); }
oracle::Place moon(double mjd) { return oracle::erfa_moon(mjd); }
oracle::Place mars(double mjd) { return oracle::erfa_planet(4, oracle::kMarsRadiusKm, mjd); }
oracle::Place venus(double mjd) { return oracle::erfa_planet(2, oracle::kVenusRadiusKm, mjd); }
oracle::Place jupiter(double mjd) { return oracle::erfa_planet(5, oracle::kJupiterRadiusKm, mjd); }
oracle::Place mercury(double mjd) { return oracle::erfa_planet(1, oracle::kMercuryRadiusKm, mjd); }
// SIRIUS as the catalogue's source table gives it (Hipparcos, J2000.0).
oracle::Place sirius(double mjd) { return oracle::erfa_star(6.75247697, -16.71611569, -546.01, -1223.08, mjd); }

Voyage voyage(int year, int month, int day, double Z, double B, double L, double V, double K) {
  Voyage w;
  w.year = year, w.month = month, w.day = day;
  w.Z = Z, w.B = B, w.L = L, w.V = V, w.K = K;
  return w;
}

class Objects : public zztest::ZezuzezProgram, public ::testing::WithParamInterface<Case> {};

TEST_P(Objects, TheTrueAzimuthOfTheRealSkyAndTheGyroError) {
  const Case& c = GetParam();
  const Voyage& w = c.w;
  const double bearing_time = w.typed_time() + c.minutes / 60.0;
  const oracle::Place place = c.sky(w.mjd(bearing_time));
  const double altitude = zztest::real_altitude(w, c.minutes, place);
  ASSERT_GT(altitude, 1) << "the case's object is out of sight";
  ASSERT_LE(altitude, 65) << "the case's object is too high";
  const double Zn = zztest::real_azimuth(w, c.minutes, place);
  // The gyro reads 1.4 degrees short of the real sky.
  const double GB = std::fmod(std::round((Zn - 1.4) * 10) / 10 + 360, 360);
  const auto r =
      run(zztest::kToMenu + zztest::bearing_keys("100", "102", zztest::typed(GB), "-3") + "\"O\" " + c.object_keys +
              " \"" + std::to_string(static_cast<int>(c.minutes)) + "\" <F10>\n" + "\"R\" <Dump> \"Q\" \"y\"",
          w);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 1u);
  const auto& d = dumps[0];
  ASSERT_EQ(d.cells(16, 10, 9), "  Zn   : ") << d.screen();
  const double shown_Zn = zztest::window_value(d, 25, 10);
  EXPECT_NEAR(std::remainder(shown_Zn - Zn, 360.0), 0.0, c.tolerance + 0.005) << "ERFA " << Zn;
  EXPECT_NEAR(zztest::window_value(d, 25, 11), GB, 0.005);
  const double GE = zztest::window_value(d, 25, 13);
  EXPECT_NEAR(GE, 1.4, c.tolerance + 0.06);
  EXPECT_NEAR(std::remainder(shown_Zn - GB - GE, 360.0), 0.0, 0.011);
  // The document: the object's number, the star's name, Zn and the bearing's time.
  const auto f = data_file();
  EXPECT_EQ(f.real(1, zztest::real_cell(off::RECZAHLA, 1, 1)), c.FALL - '0');
  EXPECT_EQ(f.name(1, 0, 0), c.stored_name);
  EXPECT_NEAR(std::remainder(f.real(1, zztest::real_cell(off::RECZAHLA, 0, 0)) - Zn, 360.0), 0.0, c.tolerance);
  EXPECT_NEAR(f.real(1, zztest::real_cell(off::RECZAHLE, 0, 4)), bearing_time, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, Objects,
    ::testing::Values(Case{"the sun in the afternoon", voyage(2024, 6, 21, 17.25, 51.5, -0.1, 14, 225), 15, "\"1\"",
                           '1', sun, 0.03, ""},
                      // Voyage data at 23:50 on New Year's Eve, the bearing at 00:10 on New Year's Day.
                      Case{"the sun across midnight", voyage(2023, 12, 31, 23.8334, -35, 120, 12, 90), 20, "\"1\"", '1',
                           sun, 0.03, ""},
                      // A wrong name first, then the name in lower case; at nautical twilight.
                      Case{"a star", voyage(2024, 3, 20, 20.75, 40, -30, 10, 300), 15,
                           "\"2\" \"sirus\" <F10> <Ctrl-Y> \"sirius\" <F10>", '2', sirius, 0.03, "SIRIUS"},
                      Case{"the Moon", voyage(2031, 11, 2, 21.75, 35, 140, 16, 45), 15, "\"3\"", '3', moon, 0.15, ""},
                      Case{"Mars", voyage(2020, 10, 13, 18.75, 10, 0, 12, 180), 15, "\"4\"", '4', mars, 0.06, ""},
                      Case{"Venus", voyage(2017, 2, 28, 21.75, -20, -40, 18, 135), 15, "\"5\"", '5', venus, 0.06, ""},
                      Case{"Jupiter", voyage(2003, 3, 15, 7.25, 40.7, -74, 8, 90), 15, "\"6\"", '6', jupiter, 0.06, ""},
                      Case{"Mercury", voyage(2008, 1, 22, 17.5, 30, 0, 10, 270), 15, "\"7\"", '7', mercury, 0.06, ""}),
    [](const ::testing::TestParamInfo<Case>& info) {
      std::string name;
      for (char ch : std::string(info.param.what)) {
        if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
      }
      return name;
    });

class Landmark : public zztest::ZezuzezProgram {};

TEST_F(Landmark, ShowsItsTrueBearing) {
  const Voyage w;
  const auto r = run(zztest::kToMenu + zztest::bearing_keys("100", "102", "122", "-3") +
                         "\"O\" \"8\" \"123.4\" <F10> \"5\" <F10> \"R\" <Dump> \"Q\" \"y\"",
                     w);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0].cells(16, 10, 17), "  TB   : 123.40 \xC2\xB0");
  EXPECT_EQ(dumps[0].cells(16, 13, 17), "  GE   :   1.40 \xC2\xB0");
  EXPECT_EQ(data_file().real(1, zztest::real_cell(off::RECZAHLA, 1, 1)), 8);
}

}  // namespace
