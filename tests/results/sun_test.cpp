// The result screen and the fix writers of the sun-sight program, drawn from body tables whose
// fix is known beforehand (the worked examples of the two-line fix and of three lines 120
// degrees apart, five lines solved here in long double), checked against literal screens.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "navcore/stelvar.h"
#include "results/sun.h"
#include "tests/uikit/kit_fixture.h"

namespace feld = navcore::feld;

namespace {

class ResultScreen : public kittest::KitRun {
 protected:
  void SetUp() override {
    KitRun::SetUp();
    start("");
    v.MENUE = 'S';
    // The colours the command loop sets before it runs a command.
    scr().TEXTBACKGROUND(FB.BKGR1);
    scr().TEXTCOLOR(FB.SCHR15);
  }
  // The screen against a literal one: 25 rows of 80 characters after a first newline.
  void expect_screen(std::string_view want) {
    ASSERT_EQ(want.front(), '\n');
    want.remove_prefix(1);
    for (int y = 1; y <= platform::kScreenRows; ++y) {
      SCOPED_TRACE(y);
      const std::size_t end = want.find('\n');
      ASSERT_NE(end, std::string_view::npos);
      EXPECT_EQ(row(y), want.substr(0, end));
      want.remove_prefix(end + 1);
    }
    EXPECT_TRUE(want.empty());
  }
  // Rows first, first + 1, ... of the screen against literal ones, after a first newline.
  void expect_rows(int first, std::string_view want) {
    ASSERT_EQ(want.front(), '\n');
    want.remove_prefix(1);
    for (int y = first; !want.empty(); ++y) {
      SCOPED_TRACE(y);
      const std::size_t end = want.find('\n');
      ASSERT_NE(end, std::string_view::npos);
      EXPECT_EQ(row(y), want.substr(0, end));
      want.remove_prefix(end + 1);
    }
  }
  navcore::STELVAR v;
};

// Lines 0 (azimuth 0, intercept 2') and 1 (azimuth 90, intercept 1') from the dead-reckoning
// position 0 N 0 E at 10:30 UT1: the fix lies 2' north and 1' east, 26.57 degrees and 2.24 NM away.
void two_line_example(navcore::STELVAR& v) {
  v.ASL = 1;
  v.F[feld::kTime][1] = 10.5;
  v.F[feld::kDrLatitude][1] = 0, v.F[feld::kDrLongitude][1] = 0, v.N[0][1] = 'N', v.N[1][1] = 'E';
  v.F[feld::kAzimuth][0] = 0, v.F[feld::kIntercept][0] = 2.0 / 60;
  v.F[feld::kAzimuth][1] = 90, v.F[feld::kIntercept][1] = 1.0 / 60;
}

TEST_F(ResultScreen, TwoLinesGiveTheAnalyticFixInTheFixBox) {
  two_line_example(v);
  ASSERT_EQ(results::show_results(*kit, v), navcore::FixStatus::Ok);
  expect_screen(R"(
╒══════════════════════════════════════════════════════════════════════════════╕
│    Output of 2 lines of position at ══>       UT1 :10 h 30 :  0              │
│══════════════════════════════════════════════════════════════════════════════│
│╒══ Dead reckoning position ═══╕╒═══════════════ Fix position ═══════════════╕│
││                              ││                                            ││
││   Lat.:   0 °   0.00 ` N     ││  Lat.:  0 °   2.00 ` N Fix adj.:  26.57 °  ││
││   Lon.:   0 °   0.00 ` E     ││  Lon.:  0 °   1.00 ` E             2.24 NM ││
││                              ││                                            ││
│╘══════════════════════════════╛╘════════════════════════════════════════════╛│
│    Data of position lines :                                                  │
│                           Azimuth      Altitude intercept                    │
│                                                                              │
│    1. position line       0 °   0.00 `    0 °   2.00 `                       │
│    2. position line      90 °   0.00 `    0 °   1.00 `                       │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│══════════════════════════════════════════════════════════════════════════════│
│                                                                              │
╘══════════════════════════════════════════════════════════════════════════════╛
)");
  // Frames in RAHM6 and RAHM3, the box titles red on green.
  EXPECT_EQ(attr(1, 1), kit->FB.RAHM6);
  EXPECT_EQ(attr(80, 25), kit->FB.RAHM6);
  EXPECT_EQ(attr(2, 4), kit->FB.RAHM3);
  EXPECT_EQ(attr(79, 9), kit->FB.RAHM3);
  EXPECT_TRUE(attrs_are(5, 29, 4, 0x24));
  EXPECT_TRUE(attrs_are(50, 63, 4, 0x24));
  EXPECT_EQ(attr(4, 4), kit->FB.RAHM3);
  // The text in the main colour on the screen background.
  const std::uint8_t text = static_cast<std::uint8_t>(kit->FB.BKGR1 << 4 | kit->FB.SCHR15);
  EXPECT_TRUE(attrs_are(6, 41, 2, text));
  EXPECT_TRUE(attrs_are(42, 76, 6, text));
  EXPECT_TRUE(attrs_are(6, 58, 13, text));
}

TEST_F(ResultScreen, ThreeLinesApartGiveTheCircleErrorAndACircularEllipse) {
  // Azimuths 0, 120 and 240 through the dead-reckoning position: the fix is that position, the
  // circle error radius 0.7' * sqrt(3 / 2.25) = 0.808 NM, the ellipse a circle of
  // 1.5 * 0.7' * sqrt(3 / 4.5) = 0.857 NM.
  v.ASL = 2;
  v.F[feld::kTime][2] = 14.25;
  v.F[feld::kDrLatitude][2] = -33.5, v.F[feld::kDrLongitude][2] = -70.75, v.N[0][2] = 'S', v.N[1][2] = 'W';
  for (int k = 0; k < 3; ++k) v.F[feld::kAzimuth][k] = 120.0 * k, v.F[feld::kIntercept][k] = 0;
  ASSERT_EQ(results::show_results(*kit, v), navcore::FixStatus::Ok);
  // The rows the fix of three lines changes: the header, the fix box with the circle error, the
  // third line and the ellipse.
  expect_rows(2, R"(
│    Output of 3 lines of position at ══>       UT1 :14 h 15 :  0              │
)");
  expect_rows(6, R"(
││   Lat.:  33 °  30.00 ` S     ││  Lat.: 33 °  30.00 ` S Fix adj.:   0.00 °  ││
││   Lon.:  70 °  45.00 ` W     ││  Lon.: 70 °  45.00 ` W             0.00 NM ││
││                              ││  Circle error radius: 0.81 NM              ││
)");
  expect_rows(15, R"(
│    3. position line     240 °   0.00 `    0 °   0.00 `                       │
│                                                                              │
)");
  expect_rows(21, R"(
│    axis a:  0.86 NM   axis b:  0.86 NM   gamma :  0.00 °                     │
)");
  EXPECT_EQ(v.ELIPZ, 'J');
  // No residuals with three lines.
  EXPECT_EQ(text(63, 11, 9), "         ");
}

TEST_F(ResultScreen, ANegativeInterceptShowsItsSignOverTheDegrees) {
  two_line_example(v);
  v.F[feld::kIntercept][1] = -0.05;
  results::AUSGABE(*kit, v, v.ASL, v.STLEX);
  EXPECT_EQ(text(43, 14, 16), "- 0 °   3.00 `  ");
  EXPECT_EQ(text(43, 13, 16), "  0 °   2.00 `  ");
}

// Five lines (azimuths 20, 100, 160, 250, 320 with intercepts of a few miles), the least-squares
// solution of the normal equations worked out here in long double.
struct LeastSquares {
  long double dphi = 0, e = 0;
  long double residual[8] = {};
};

LeastSquares solve(const navcore::STELVAR& v, int m) {
  const long double pi = 3.14159265358979323846264338327950288L;
  long double A = 0, B = 0, C = 0, D = 0, E = 0;
  for (int k = 0; k <= m; ++k) {
    const long double z = v.F[feld::kAzimuth][k] * pi / 180, d = v.F[feld::kIntercept][k];
    A += std::cos(z) * std::cos(z), B += std::sin(z) * std::sin(z), C += std::cos(z) * std::sin(z);
    D += std::cos(z) * d, E += std::sin(z) * d;
  }
  LeastSquares s;
  const long double G = A * B - C * C;
  s.dphi = (D * B - C * E) / G;
  s.e = (A * E - C * D) / G;
  for (int k = 0; k <= m; ++k) {
    const long double z = v.F[feld::kAzimuth][k] * pi / 180;
    s.residual[k] = std::cos(z) * s.dphi + std::sin(z) * s.e - v.F[feld::kIntercept][k];
  }
  return s;
}

std::string nm(long double degrees) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%6.2f NM", static_cast<double>(degrees * 60));
  return buf;
}

void five_lines(navcore::STELVAR& v) {
  v.ASL = 4;
  v.F[feld::kTime][4] = 12.0;
  v.F[feld::kDrLatitude][4] = 45.0, v.F[feld::kDrLongitude][4] = -8.0, v.N[0][4] = 'N', v.N[1][4] = 'W';
  const double az[5] = {20, 100, 160, 250, 320}, dh[5] = {2.1, -1.3, 0.4, 3.2, -2.6};
  for (int k = 0; k < 5; ++k) v.F[feld::kAzimuth][k] = az[k], v.F[feld::kIntercept][k] = dh[k] / 60;
}

TEST_F(ResultScreen, FourOrMoreLinesShowTheirResidualsBesideThem) {
  five_lines(v);
  ASSERT_EQ(results::show_results(*kit, v), navcore::FixStatus::Ok);
  // The residuals are those of the least-squares solution worked out here.
  const LeastSquares s = solve(v, 4);
  EXPECT_EQ(text(63, 11, 9), " Error to");
  EXPECT_EQ(text(63, 12, 9), " position");
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(text(63, 13 + k, 9), nm(s.residual[k]));
  }
  EXPECT_EQ(text(63, 18, 9), "         ");
}

TEST_F(ResultScreen, AnErasedLineLeavesTheHeaderAndDropsOutOfTheTableAndTheFix) {
  five_lines(v);
  // The second line erased, as the erase command leaves the table: lines 3, 4, 5 moved up to
  // places 2, 3, 4, one line counted as erased.
  for (int k = 1; k < 4; ++k)
    v.F[feld::kAzimuth][k] = v.F[feld::kAzimuth][k + 1], v.F[feld::kIntercept][k] = v.F[feld::kIntercept][k + 1];
  v.STLEX = 1;
  const navcore::STELVAR four = v;
  results::AUSGABE(*kit, v, v.ASL, v.STLEX);
  ASSERT_EQ(results::refix_after_erase(*kit, v), navcore::FixStatus::Ok);
  EXPECT_EQ(text(6, 2, 36), "Output of 5 lines of position at ══>");
  const LeastSquares s = solve(four, 3);
  // The table of the four remaining lines with their residuals; the header still counts five.
  expect_rows(13, R"(
│    1. position line      20 °   0.00 `    0 °   2.10 `       -2.82 NM        │
│    2. position line     160 °   0.00 `    0 °   0.40 `        0.06 NM        │
│    3. position line     250 °   0.00 `    0 °   3.20 `       -2.62 NM        │
│    4. position line     320 °   0.00 `  - 0 °   2.60 `        2.37 NM        │
│                                                                              │
)");
  expect_rows(21, R"(
│    axis a:  0.86 NM   axis b:  0.66 NM   gamma : 260.00 °                    │
)");
  // The residuals and the fix are those of the four remaining lines worked out here.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(text(63, 13 + k, 9), nm(s.residual[k])) << k;
  EXPECT_NEAR(v.F[feld::kFixLatitude][0], 45.0 + static_cast<double>(s.dphi), 1e-9);
}

TEST_F(ResultScreen, ParallelLinesAreRefusedAndLeaveNoFix) {
  two_line_example(v);
  v.F[feld::kAzimuth][1] = 180;                                         // opposite azimuths: the lines are parallel
  v.F[feld::kFixLatitude][3] = 12.0, v.F[feld::kFixDistance][3] = 5.0;  // an earlier fix
  until_keys_run_out([&] { results::show_results(*kit, v); });
  EXPECT_NE(row(13).find(" Fix is not possible, the lines of position are parallel !"), std::string::npos);
  EXPECT_EQ(v.F[feld::kFixLatitude][3], 0.0);
  EXPECT_EQ(v.F[feld::kFixDistance][3], 0.0);
  EXPECT_EQ(text(42, 6, 16), std::string(16, ' '));
}

}  // namespace
