/*
 * Checks the angle reductions, inverse trigonometry, unit conversions, leap-year test and
 * upper-casing of navcore against fixed expected values. The longitude reduction gets two tests.
 * Up to about a million degrees it must agree bit for bit with a slow reference loop kept here,
 * and for far larger values only the range and the whole-turn distance from the input are checked.
 * The tests share no state, so their order does not matter.
 */
#include "navcore/funktion.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

using namespace navcore;

TEST(Funktion, FullCircleReductions) {
  struct Case {
    double x, vollkreis, red;
  };
  // VOLLKREIS keeps the sign of x, while RED lifts a negative remainder by a turn: -725 leaves -5
  // and then 355. RED can return 360 as well as 0, since -360 ends at 360 but 720 at 0.
  const Case cases[] = {
      {-30, -30, 330}, {725, 5, 5}, {-360, -0.0, 360}, {720, 0, 0}, {359.5, 359.5, 359.5}, {-725, -5, 355}, {0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_NEAR(VOLLKREIS(c.x), c.vollkreis, 1e-9);
    EXPECT_NEAR(RED(c.x), c.red, 1e-9);
  }
  EXPECT_NEAR(ROD(100), 10, 1e-12);
  EXPECT_NEAR(ROD(-100), -10, 1e-12);
}

// The longitude as it was brought into range before: whole turns taken off one at a time, which
// never ends for a huge value (an intercept of 1e20 degrees in a damaged document hung the
// program) and loops for ever on an infinite one.
double longitude_by_turns(double x) {
  while (x > 180.0) x -= 360.0;
  while (x < -180.0) x += 360.0;
  // The loops compare strictly, so 180 and -180 both come back unchanged.
  return x;
}

TEST(Funktion, TheLongitudeInOneStepIsBitForBitWhatTakingOffTurnsGave) {
  std::vector<double> xs = {0.0,    -0.0,   1e-300,    -1e-300,     179.999999, 180.0,      -180.0,
                            540.0,  -540.0, 900.0,     -900.0,      360.0,      -360.0,     720.0,
                            -720.0, 1080.0, 12345.678, -98765.4321, 999999.999, -999999.999};
  for (double k = -2800; k <= 2800; k += 1) {
    for (double edge : {180.0, 0.0, -180.0}) {
      const double x = k * 360.0 + edge;
      // The number of turns changes at these edges: 540 loses one turn and stays at 180, but the
      // next double above it loses two and lands just above -180.
      xs.insert(xs.end(), {x, std::nextafter(x, -1e9), std::nextafter(x, 1e9)});
    }
  }
  std::mt19937_64 random(12);
  std::uniform_real_distribution<double> digits(-1.0, 1.0);
  // Powers up to 6 keep the reference loop under about 2800 turns for each value.
  std::uniform_int_distribution<int> scale(-12, 6);
  for (int i = 0; i < 200000; ++i) xs.push_back(digits(random) * std::pow(10.0, scale(random)));
  for (double x : xs) {
    const double want = longitude_by_turns(x);
    const double got = normalised_longitude(x);
    // Comparing bits tells 0.0 from -0.0, which == does not: the loop turns -360 into 0.0 but
    // leaves -0.0 as it is.
    ASSERT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(want))
        << "x = " << x << ": " << got << " instead of " << want;
  }
}

TEST(Funktion, EveryFiniteLongitudeComesIntoRangeAndTheRestIsNaN) {
  for (double x : {1e20, -1e20, 1.7e38, -1.7e38, std::numeric_limits<double>::max(), -4.5e15, 9.0072e15}) {
    SCOPED_TRACE(x);
    const double r = normalised_longitude(x);
    EXPECT_GE(r, -180.0);
    EXPECT_LE(r, 180.0);
    // fmod is exact: x and the result lie whole turns apart.
    EXPECT_EQ(std::remainder(std::fmod(x, 360.0) - r, 360.0), 0.0) << "whole turns off";
  }
  EXPECT_TRUE(std::isnan(normalised_longitude(std::numeric_limits<double>::infinity())));
  EXPECT_TRUE(std::isnan(normalised_longitude(-std::numeric_limits<double>::infinity())));
  EXPECT_TRUE(std::isnan(normalised_longitude(std::numeric_limits<double>::quiet_NaN())));
}

TEST(Funktion, InverseSineAndCosineIncludingTheEnds) {
  EXPECT_NEAR(ASIN(0.5), 30.0, 1e-9);
  EXPECT_NEAR(ASIN(-0.5), -30.0, 1e-9);
  EXPECT_NEAR(ACOS(0.5), 60.0, 1e-9);
  EXPECT_NEAR(ACOS(-0.5), 120.0, 1e-9);
  EXPECT_EQ(ASIN(1.0), 90.0);
  EXPECT_EQ(ASIN(-1.0), -90.0);
  EXPECT_EQ(ACOS(1.0), 0.0);
  EXPECT_EQ(ACOS(-1.0), 180.0);
  // Past the ends by rounding only: still the end values, not NaN.
  EXPECT_EQ(ASIN(1.0 + 2e-16), 90.0);
  // Both sums round to the neighbouring double, about 2.2e-16 past the end, so the argument really
  // is out of range.
  EXPECT_EQ(ACOS(-1.0 - 2e-16), 180.0);
  EXPECT_TRUE(std::isnan(ASIN(1.1)));
}

TEST(Funktion, PiIsTheSystemsValue) {
  // Compared exactly because the value is cut to eleven decimals; the full double pi differs by
  // about 2e-13 and would fail here.
  EXPECT_EQ(kPi, 3.14159265359);
  EXPECT_NEAR(RAD(180.0), 3.14159265359, 1e-15);
  EXPECT_NEAR(DEG(RAD(37.25)), 37.25, 1e-12);
}

TEST(Funktion, SexagesimalToDecimal) {
  EXPECT_DOUBLE_EQ(GRAD(54, 15), 54.25);
  EXPECT_DOUBLE_EQ(ZEITDEZ(14, 45, 0), 14.75);
  EXPECT_DOUBLE_EQ(ZEITDEZ(0, 0, 36), 0.01);
}

TEST(Funktion, LeapYears) {
  for (double y : {1980.0, 1984.0, 2000.0, 2048.0}) EXPECT_TRUE(SCHALTJAHR(y)) << y;
  for (double y : {1981.0, 2050.0}) EXPECT_FALSE(SCHALTJAHR(y)) << y;
}

TEST(Funktion, UpperCase) {
  std::string s = "sirius b\x84";
  UPCASESTR(s);
  EXPECT_EQ(s, "SIRIUS B\x84");
}

}  // namespace
