// Checks of the test oracle itself against published values, so that the accuracy tests of the
// fix stand on something known.
#include <gtest/gtest.h>

#include "tests/support/erfa_oracle.h"

namespace {

TEST(SkyOracle, SunAtNoonOnTheEquinoxMeridian) {
  // 2000-03-20 about 12 h UT at 0 N 0 E: the sun is near the zenith (declination about 0,
  // equation of time about -7.5 min, so the meridian passage is near 12:07.5 UT).
  auto s = oracle::sun_sight(2000, 3, 20, 12.0 + 7.5 / 60, 0.0, 0.0, 0.0, 10.0);
  EXPECT_GT(s.observed_altitude, 89.0);
}

TEST(SkyOracle, RhumbLineAndDistance) {
  double lat2 = 0, lon2 = 0;
  oracle::rhumb_line(0, 0, 90, 60, lat2, lon2);
  EXPECT_NEAR(lat2, 0, 1e-12);
  EXPECT_NEAR(lon2, 1.0, 1e-9);
  EXPECT_NEAR(oracle::distance_nm(0, 0, lat2, lon2), 60.0, 1e-6);
  oracle::rhumb_line(50, -10, 0, 120, lat2, lon2);
  EXPECT_NEAR(lat2, 52, 1e-9);
  EXPECT_NEAR(lon2, -10, 1e-9);
  oracle::rhumb_line(50, 179.9, 45, 30, lat2, lon2);
  EXPECT_LT(lon2, -179.0);
}

}  // namespace
