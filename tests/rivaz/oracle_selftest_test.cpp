// Checks of the test oracle itself against published values, so that the accuracy tests of the
// fix stand on something known.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/erfa_oracle.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Refraction in minutes of arc for a true (airless) altitude h in degrees, at pressure p (hPa)
// and temperature t (degC): Saemundsson's formula of the astronomical almanac,
// R = 1.02 / tan(h + 10.3 / (h + 5.11)) at 1010 hPa and 10 degC, scaled by p / 1010 and
// 283 / (273 + t). It gives 0.4" more than the refraction of the oracle's model (50 % humidity,
// visible light) at 80 degrees, 1" more at 70.
double refraction_minutes(double h, double p, double t) {
  return 1.02 / std::tan((h + 10.3 / (h + 5.11)) * kPi / 180.0) * (p / 1010.0) * (283.0 / (273.0 + t));
}

// The sun's parallax in altitude, minutes of arc, at altitude h: 8.794" / r cos h, r in au.
double parallax_minutes(double h, double r) { return 8.794 / r * std::cos(h * kPi / 180.0) / 60.0; }

// The highest observed altitude of the sun at `latitude` along a band of meridians round
// `longitude` at one instant: the altitude on the sun's meridian (found to 0.002 degree of
// longitude, which changes the altitude there by less than 0.001").
double meridian_altitude(int y, int m, int d, double ut, double latitude, double longitude) {
  double best = -90;
  for (double lon = longitude - 1.0; lon <= longitude + 1.0; lon += 0.002) {
    best = std::max(best, oracle::sun_sight(y, m, d, ut, latitude, lon, 0.0, 10.0).observed_altitude);
  }
  return best;
}

TEST(SkyOracle, SunAtNoonOnTheEquinoxMeridian) {
  // 2000-03-20 about 12 h UT at 0 N 0 E: the sun is near the zenith (declination about 0,
  // equation of time about -7.5 min, so the meridian passage is near 12:07.5 UT).
  auto s = oracle::sun_sight(2000, 3, 20, 12.0 + 7.5 / 60, 0.0, 0.0, 0.0, 10.0);
  EXPECT_GT(s.observed_altitude, 89.0);

  // The published instant of the March equinox of 2000: March 20, 7 h 35 min UT (the seasons of
  // the astronomical almanac, to the minute). The sun's apparent declination is 0 there (within
  // 0.5" for the rounding to the minute, the sun's declination changing by 1" a minute, and
  // 0.5" for its ecliptic latitude). On the sun's meridian at 20 N its centre then stands at
  // 90 - 20 = 70 degrees, less the parallax in altitude (r = 0.9960 au), plus the refraction at
  // 10 degC and 1013.25 hPa. The meridian lies near 15 * (12 - 7.583 h + 0.13 h) = 68.1 degrees
  // east (the equation of time about -7.8 min); the scan finds it.
  const double ut = 7.0 + 35.0 / 60.0;
  const double want = 70.0 + (refraction_minutes(70.0, 1013.25, 10.0) - parallax_minutes(70.0, 0.9960)) / 60.0;
  EXPECT_NEAR(meridian_altitude(2000, 3, 20, ut, 20.0, 68.1), want, 0.05 / 60.0);
}

TEST(SkyOracle, SunAgainstThePublishedPlaceOf1992October13) {
  // The sun at 1992 October 13.0 TD (Meeus, Astronomical Algorithms, examples 25.b and 28.a,
  // from the full VSOP87 theory): apparent declination -7 deg 47' 01.74", equation of time
  // +13 min 42.6 s, distance 0.99760853 au. 0 h TT is 59.184 s after 23:59 UTC of October 12
  // (TAI - UTC = 27 s), and the oracle takes that UTC for UT1 (|UT1 - UTC| < 0.9 s).
  const double ut = 23.0 + 59.0 / 60.0 + 0.816 / 3600.0;
  const double dec = -(7.0 + 47.0 / 60.0 + 1.74 / 3600.0);
  const double eot_hours = (13.0 + 42.6 / 60.0) / 60.0;
  // Greenwich hour angle = 15 (UT + E - 12 h): the meridian where the sun culminates now.
  const double gha = 15.0 * (ut + eot_hours - 12.0);
  const double longitude = 360.0 - gha;  // east positive
  // 10 degrees north of the sun it culminates due south at 80 degrees, where the refraction is
  // small: the altitude checks the declination.
  const auto high = oracle::sun_sight(1992, 10, 12, ut, dec + 10.0, longitude, 0.0, 10.0);
  const double want = 80.0 + (refraction_minutes(80.0, 1013.25, 10.0) - parallax_minutes(80.0, 0.99760853)) / 60.0;
  EXPECT_NEAR(high.observed_altitude, want, 0.02 / 60.0);
  // 50 degrees north of it the sun culminates at 40 degrees, where a minute of arc of hour angle
  // turns the azimuth by 1.3': the azimuth checks the hour angle, within the 0.23' that UT1
  // taken as UTC may leave.
  const auto s = oracle::sun_sight(1992, 10, 12, ut, dec + 50.0, longitude, 0.0, 10.0);
  EXPECT_NEAR(s.azimuth, 180.0, 0.5 / 60.0);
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
