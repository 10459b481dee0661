// Compass documents the compass check stores, one of each kind of object (the sun, a star, the
// Moon, the four planets, a landmark), shown by the documents program: the object, the star's
// name and the bearing's time from the stored cells, the two columns of the compass calculation
// with the values of the compass check's own result window and the stored true course (the
// worked column adds up), no graphic, and the reprint equal to the compass check's own print-out
// byte for byte.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

#include "tests/radoz/program/radoz_program.h"
#include "tests/support/erfa_oracle.h"
#include "tests/support/screen_dump.h"

namespace {

using zztest::Voyage;
namespace off = test_support::offset;
using test_support::real_cell;
using test_support::Row;

struct Case {
  const char* what;
  Voyage w;
  std::string object_keys;  // the keys of the object dialogue after "O", its F10s included
  char FALL;
  oracle::Place (*sky)(double mjd);  // none for a landmark
  const char* screen_name;
  const char* star;
};

oracle::Place sun(double mjd) { return oracle::erfa_sun(mjd); }
oracle::Place moon(double mjd) { return oracle::erfa_moon(mjd); }
oracle::Place mars(double mjd) { return oracle::erfa_planet(4, oracle::kMarsRadiusKm, mjd); }
oracle::Place venus(double mjd) { return oracle::erfa_planet(2, oracle::kVenusRadiusKm, mjd); }
oracle::Place jupiter(double mjd) { return oracle::erfa_planet(5, oracle::kJupiterRadiusKm, mjd); }
oracle::Place mercury(double mjd) { return oracle::erfa_planet(1, oracle::kMercuryRadiusKm, mjd); }
oracle::Place sirius(double mjd) { return oracle::erfa_star(6.75247697, -16.71611569, -546.01, -1223.08, mjd); }

Voyage voyage(int year, int month, int day, double Z, double B, double L, double V, double K) {
  Voyage w;
  w.year = year, w.month = month, w.day = day;
  w.Z = Z, w.B = B, w.L = L, w.V = V, w.K = K;
  return w;
}

// A time as the screen's time writer shows it: "hh h mm : ss", the seconds rounded.
std::string hms(double t) {
  const long long s = std::llround(t * 3600);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%2lld h %2lld : %2lld", s / 3600, s / 60 % 60, s % 60);
  return buf;
}

class CompassDocuments : public radoztest::RadozCompassProgram, public testing::WithParamInterface<Case> {};

TEST_P(CompassDocuments, ShownAndPrintedAsTheCompassCheckDid) {
  const Case& c = GetParam();
  const Voyage& w = c.w;
  // The gyro bearing 1.4 degrees short of the real sky's azimuth 15 minutes after the voyage's
  // time (a landmark's true bearing is typed: 123.4, taken at 122).
  std::string GB = "122";
  if (c.sky != nullptr) {
    const double Zn = zztest::real_azimuth(w, 15, c.sky(w.mjd(w.typed_time() + 0.25)));
    GB = zztest::typed(std::fmod(std::round((Zn - 1.4) * 10) / 10 + 360, 360));
  }
  auto r = run(zztest::kToMenu + zztest::bearing_keys("100", "102", GB, "-3") + "\"O\" " + c.object_keys +
                   "\"R\" <Dump> \"P\" \"y\" \"Q\" \"y\"",
               w);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 1u);
  const auto f = data_file();
  ASSERT_EQ(f.real(1, real_cell(off::RECZAHLA, 1, 1)), c.FALL - '0');

  // The summary first; Output data; Graphic (refused); Print; Quit.
  r = radoz("<Dump> \"O\" <Dump> \"G\" <Dump> <Esc> \"P\" \"y\" \"Q\" \"y\"");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(shown.size(), 3u);
  char date[32];
  std::snprintf(date, sizeof date, "Data from : %d . %d . %d", w.day, w.month, w.year);
  EXPECT_EQ(shown[0].cells(5, 5, static_cast<int>(std::string(date).size())), date);
  EXPECT_EQ(shown[0].cells(5, 6, 24), "UT1 .. :    " + hms(f.real(1, off::RECZEIT)));

  const auto& output = shown[1];
  EXPECT_EQ(output.row(16), Row().at(5, std::string("Bear.object: ") + c.screen_name).str());
  EXPECT_EQ(output.row(17), c.star[0] != 0 ? Row().at(5, std::string("Star ..... : ") + c.star).str() : Row().str());
  EXPECT_EQ(output.row(18), Row().at(5, "Bear. time : " + hms(f.real(1, real_cell(off::RECZAHLE, 0, 4)))).str());
  // The two columns of the compass calculation, each value the one of the compass check's own
  // result window (dumps[0]: the values at columns 25 and 59 of its rows 10..19).
  struct Line {
    int x, row;
    std::string label;
    int window_row, window_x;
  };
  const std::string zn = c.FALL == '8' ? "  TB   : " : "  Zn   : ";
  const Line lines[] = {{35, 5, zn, 10, 25},           {35, 6, "- GB   : ", 11, 25},  {35, 8, "  GE   : ", 13, 25},
                        {35, 9, "- SEC  : ", 14, 25},  {35, 11, "  AEA  : ", 16, 25}, {58, 5, "  GC   : ", 10, 59},
                        {58, 6, "+ GE   : ", 11, 59},  {58, 8, "  TCrs : ", 13, 59},  {58, 9, "- CC   : ", 14, 59},
                        {58, 11, "  CE   : ", 16, 59}, {58, 12, "- Var  : ", 17, 59}, {58, 14, "  Dev  : ", 19, 59}};
  for (const Line& l : lines) {
    SCOPED_TRACE(l.label);
    EXPECT_EQ(output.cells(l.x, l.row, 18), " " + l.label + dumps[0].cells(l.window_x, l.window_row, 8));
  }
  for (int row : {7, 10}) EXPECT_EQ(output.cells(35, row, 17), std::string(17, '-')) << row;
  EXPECT_EQ(output.cells(35, 12, 17), std::string(17, '='));
  for (int row : {7, 10, 13}) EXPECT_EQ(output.cells(58, row, 17), std::string(17, '-')) << row;
  EXPECT_EQ(output.cells(58, 15, 17), std::string(17, '='));
  // TCrs is the stored true course (GC + GE), not the voyage's course.
  char tcrs[32];
  std::snprintf(tcrs, sizeof tcrs, "%6.2f °", f.real(1, real_cell(off::RECZAHLA, 0, 3)));
  EXPECT_EQ(output.cells(68, 8, 8), tcrs);
  EXPECT_NE(f.real(1, real_cell(off::RECZAHLA, 0, 3)), f.real(1, off::RECKURS));
  EXPECT_EQ(output.cells(70, 2, 6), "No.: 2");

  EXPECT_NE(shown[2].screen().find("> Graphic output is not possible ! <"), std::string::npos);
  EXPECT_FALSE(file("printer.prn").empty());
  EXPECT_EQ(file("radoz.prn"), file("printer.prn"));
}

INSTANTIATE_TEST_SUITE_P(
    EveryObject, CompassDocuments,
    testing::Values(
        Case{"Sun", voyage(2024, 6, 21, 17.25, 51.5, -0.1, 14, 225), "\"1\" \"15\" <F10> ", '1', sun, "S u n", ""},
        Case{"Star", voyage(2024, 3, 20, 20.75, 40, -30, 10, 300), "\"2\" \"sirius\" <F10> \"15\" <F10> ", '2', sirius,
             "S t a r ", "SIRIUS"},
        Case{"Moon", voyage(2031, 11, 2, 21.75, 35, 140, 16, 45), "\"3\" \"15\" <F10> ", '3', moon, "M o o n", ""},
        Case{"Mars", voyage(2020, 10, 13, 18.75, 10, 0, 12, 180), "\"4\" \"15\" <F10> ", '4', mars, "M a r s", ""},
        Case{"Venus", voyage(2017, 2, 28, 21.75, -20, -40, 18, 135), "\"5\" \"15\" <F10> ", '5', venus, "V e n u s",
             ""},
        Case{"Jupiter", voyage(2003, 3, 15, 7.25, 40.7, -74, 8, 90), "\"6\" \"15\" <F10> ", '6', jupiter, "Jupiter",
             ""},
        Case{"Mercury", voyage(2008, 1, 22, 17.5, 30, 0, 10, 270), "\"7\" \"15\" <F10> ", '7', mercury, "Mercur", ""},
        Case{"Landmark", Voyage{}, "\"8\" \"123.4\" <F10> \"15\" <F10> ", '8', nullptr, "Landmark", ""}),
    [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.what); });

}  // namespace
