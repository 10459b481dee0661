// The sun, the hour angle of Aries and the altitude and azimuth against ERFA, the reference
// implementation of the IAU's standards of fundamental astronomy, over the years the voyage input
// accepts (1980..2050).
//
// The ERFA sun is the geocentric apparent place: the Earth's heliocentric position and
// barycentric velocity (eraEpv00), the annual aberration (eraAb), the bias, precession and
// nutation of IAU 2006/2000A (eraPnm06a), and the Greenwich hour angle from the apparent sidereal
// time (eraGst06a). The sun does not deflect its own light, and its light time is left out: over
// 8.3 minutes the sun moves against the barycentre by a few kilometres, far below a second of arc.
// The voyage times are UT1; ERFA's dynamical time is the tests' one TT - UT1 (the leap-second
// table, tests/support/erfa_oracle.h).
//
// Each test prints the largest and the typical (median) error and the 95th percentile, in
// minutes of arc, and asserts bounds a little above what was measured, so that a fault shows.
#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "navcore/altaz.h"
#include "navcore/funktion.h"
#include "navcore/sun.h"
#include "tests/support/erfa_oracle.h"
#include "tests/support/error_stats.h"

namespace feld = navcore::feld;

namespace {

using navcore::STELVAR;

struct Instant {
  int year, month, day;
  double hours;  // UT1
};

struct ErfaSun {
  double mjd;   // UT1
  double dec;   // degrees
  double gha;   // degrees, 0..360
  double gast;  // Greenwich apparent sidereal time, degrees
  double gmst;  // Greenwich mean sidereal time, degrees
};

ErfaSun erfa_sun(const Instant& at) {
  double djm0 = 0, djm = 0;
  EXPECT_EQ(eraCal2jd(at.year, at.month, at.day, &djm0, &djm), 0);
  const double mjd = djm + at.hours / 24.0;
  const oracle::Place sun = oracle::erfa_sun(mjd);
  return {mjd, sun.dec, sun.gha, oracle::erfa_gast(mjd), oracle::erfa_gmst(mjd)};
}

struct OurSun {
  double mjd, dec, gha, gryt, moz;
};

OurSun our_sun(const Instant& at) {
  STELVAR v;
  v.TAG = at.day;
  v.MONAT = at.month;
  v.JAHR = at.year;
  v.MENUE = 'S';
  v.F[feld::kTime][0] = at.hours;
  double moz = 0;
  navcore::GSW_Y_U_GRT_DELTA(v, 0, moz);
  return {v.MJD, v.F[feld::kDeclination][0], v.F[feld::kGha][0], v.GRYT, moz};
}

// A difference of two angles in degrees, brought into -180..180, in minutes of arc.
double arcmin(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d > 180.0) d -= 360.0;
  if (d < -180.0) d += 360.0;
  return d * 60.0;
}

using Stats = test_support::ErrorStats;

int month_length(int year, int month) {
  static const int mn[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && year % 4 == 0 ? 29 : mn[month - 1];
}

// Voyage times spread over 1980..2050: a fixed pseudo-random sample, so every run checks the same.
std::vector<Instant> sample_instants(int n) {
  std::mt19937 rng(1991);
  std::uniform_int_distribution<int> year(1980, 2050), month(1, 12);
  std::uniform_real_distribution<double> hours(0.0, 24.0);
  std::vector<Instant> out;
  for (int i = 0; i < n; ++i) {
    Instant at{year(rng), month(rng), 1, hours(rng)};
    at.day = std::uniform_int_distribution<int>(1, month_length(at.year, at.month))(rng);
    out.push_back(at);
  }
  // The ends of the range.
  out.push_back({1980, 1, 1, 0.0});
  out.push_back({2050, 12, 31, 23.99});
  return out;
}

TEST(ErfaCrossCheck, SunDeclinationHourAngleAriesAndDayNumber) {
  Stats dec("sun declination"), gha("sun Greenwich hour angle"), gast("Aries vs apparent sidereal time"),
      gmst("Aries vs mean sidereal time"), moz("meridian passage (seconds of time)");
  for (const Instant& at : sample_instants(6000)) {
    SCOPED_TRACE(testing::Message() << at.day << "." << at.month << "." << at.year << " " << at.hours << " h");
    const ErfaSun want = erfa_sun(at);
    const OurSun got = our_sun(at);
    // The civil-date formula gives the exact day number.
    ASSERT_NEAR(got.mjd, want.mjd, 1e-9);
    dec.add(arcmin(got.dec, want.dec));
    gha.add(arcmin(got.gha, want.gha));
    gast.add(arcmin(got.gryt, want.gast));
    gmst.add(arcmin(got.gryt, want.gmst));
    ASSERT_GE(got.gha, 0.0);
    ASSERT_LT(got.gha, 360.0);
    ASSERT_GT(got.gryt, 0.0);
    ASSERT_LT(got.gryt, 360.0);
  }
  // Meridian passage: at Greenwich the sun crosses the meridian at 12 h minus the equation of
  // time; ERFA's sun at 12 h UT1 stands at the hour angle 15 * E (degrees, E in hours), and E
  // changes by less than 30 s a day, so 12 - E is the passage to well under a second.
  for (const Instant& at : sample_instants(1500)) {
    Instant noon = at;
    noon.hours = 12.0;
    double E = arcmin(erfa_sun(noon).gha, 0.0) / 60.0 / 15.0;
    moz.add((our_sun(noon).moz - (12.0 - E)) * 3600.0);
  }
  std::printf("Agreement with ERFA, 1980..2050 (minutes of arc unless said):\n");
  dec.print();
  gha.print();
  gast.print();
  gmst.print();
  moz.print("s");
  // The almanac's low-precision sun is good to about 0.01 degree (0.6').
  EXPECT_LT(dec.max(), 0.40);
  EXPECT_LT(dec.quantile(0.5), 0.12);
  // The sun's right ascension and the mean sidereal time of the linear formula (it follows
  // GMST, not GAST: the equation of the equinoxes, up to 0.3', is left out) add up to just
  // over 0.6' at worst.
  EXPECT_LT(gha.max(), 0.70);
  EXPECT_LT(gha.quantile(0.5), 0.15);
  EXPECT_LT(gast.max(), 0.40);
  EXPECT_LT(gmst.max(), 0.06);
  EXPECT_LT(gmst.quantile(0.5), 0.035);
  // The two-term equation of time is good to about 20 seconds.
  EXPECT_LT(moz.max(), 22.0);
  EXPECT_LT(moz.quantile(0.5), 10.0);
}

TEST(ErfaCrossCheck, AltitudeAndAzimuthGeometry) {
  // The same hour angle, declination and latitude into both: this measures the formulas and
  // quadrant rules alone, including the meridian and the prime vertical.
  Stats hc("altitude (same inputs)"), zn("azimuth (same inputs)");
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> jitter(-0.5, 0.5);
  int meridian = 0;
  for (double phi = -80; phi <= 80; phi += 5) {
    for (double dec = -30; dec <= 30; dec += 5) {
      for (double t = 0; t < 360; t += 7.5) {
        // Every second case off the grid, the others on it (t = 0 and 180 are on the meridian,
        // phi = dec = 0 gives the prime vertical exactly).
        const bool on_grid = static_cast<int>(t / 7.5) % 2 == 0;
        const double p = phi + (on_grid ? 0 : jitter(rng)), d = dec + (on_grid ? 0 : jitter(rng));
        const double tt = t + (on_grid ? 0 : jitter(rng));
        SCOPED_TRACE(testing::Message() << "phi " << p << " dec " << d << " t " << tt);
        STELVAR v;
        v.F[feld::kDrLatitude][0] = p;
        v.F[feld::kDrLongitude][0] = 0;
        v.F[feld::kDeclination][0] = d;
        v.F[feld::kGha][0] = tt < 0 ? tt + 360 : tt;
        navcore::AZIMUT_HR(v, 0);
        double az = 0, el = 0;
        eraHd2ae(tt / ERFA_DR2D, d / ERFA_DR2D, p / ERFA_DR2D, &az, &el);
        hc.add(arcmin(v.F[feld::kAltitude][0], el * ERFA_DR2D));
        if (std::fabs(el * ERFA_DR2D) < 89.99)
          zn.add  // no azimuth in the zenith or nadir
              (arcmin(v.F[feld::kAzimuth][0], az * ERFA_DR2D));
        if (t == 0 || t == 180) ++meridian;
      }
    }
  }
  EXPECT_GT(meridian, 0);
  std::printf("Altitude and azimuth against eraHd2ae (minutes of arc):\n");
  hc.print();
  zn.print();
  // Near +-90 the inverse sine by arctan(x / sqrt(1 - x^2)) keeps fewer digits: a few 1e-5'.
  EXPECT_LT(hc.max(), 1e-4);
  EXPECT_LT(zn.max(), 1e-7);
}

TEST(ErfaCrossCheck, SunAltitudeAndAzimuthFromTheWholeChain) {
  // Our sun and our triangle against ERFA's apparent sun through eraHd2ae, for observers
  // anywhere between 70 S and 70 N (geocentric, without refraction: both sides alike).
  Stats hc("sun computed altitude"), zn("sun azimuth (altitude below 85)");
  std::mt19937 rng(1984);
  std::uniform_real_distribution<double> lat(-70, 70), lon(-180, 180);
  for (const Instant& at : sample_instants(4000)) {
    const double phi = lat(rng), lam = lon(rng);
    SCOPED_TRACE(testing::Message() << at.day << "." << at.month << "." << at.year << " " << at.hours << " h at " << phi
                                    << ", " << lam);
    STELVAR v;
    v.TAG = at.day;
    v.MONAT = at.month;
    v.JAHR = at.year;
    v.MENUE = 'S';
    v.F[feld::kTime][0] = at.hours;
    v.F[feld::kDrLatitude][0] = phi;
    v.F[feld::kDrLongitude][0] = lam;
    double moz = 0;
    navcore::GSW_Y_U_GRT_DELTA(v, 0, moz);
    navcore::AZIMUT_HR(v, 0);
    const ErfaSun want = erfa_sun(at);
    double az = 0, el = 0;
    eraHd2ae((want.gha + lam) / ERFA_DR2D, want.dec / ERFA_DR2D, phi / ERFA_DR2D, &az, &el);
    hc.add(arcmin(v.F[feld::kAltitude][0], el * ERFA_DR2D));
    if (el * ERFA_DR2D < 85) zn.add(arcmin(v.F[feld::kAzimuth][0], az * ERFA_DR2D));
  }
  std::printf("Sun altitude and azimuth, whole chain against ERFA (minutes of arc):\n");
  hc.print();
  zn.print();
  EXPECT_LT(hc.max(), 0.62);
  EXPECT_LT(hc.quantile(0.5), 0.12);
  // The azimuth error is the sun's position error over the cosine of the altitude: large only
  // high in the sky.
  EXPECT_LT(zn.quantile(0.5), 0.16);
  EXPECT_LT(zn.quantile(0.95), 0.6);
  EXPECT_LT(zn.max(), 8.0);
}

}  // namespace
