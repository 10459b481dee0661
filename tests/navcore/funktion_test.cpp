#include "navcore/funktion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace navcore;

TEST(Funktion, FullCircleReductions) {
  struct Case {
    double x, vollkreis, red;
  };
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
  EXPECT_EQ(ACOS(-1.0 - 2e-16), 180.0);
  EXPECT_TRUE(std::isnan(ASIN(1.1)));
}

TEST(Funktion, PiIsTheSystemsValue) {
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
