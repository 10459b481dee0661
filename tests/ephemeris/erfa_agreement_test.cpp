// Agreement of the Moon and planet routines with ERFA over the years the voyage input accepts
// (1980..2050), on the programs' own time base: Greenwich hour angle, declination, horizontal
// parallax and semi-diameter. The measured maximum and typical (root mean square) differences are
// printed; the bounds sit just above what was measured, so that a fault in a table or a step shows.
#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "ephemeris/jupiter.h"
#include "ephemeris/mars.h"
#include "ephemeris/mercury.h"
#include "ephemeris/moon.h"
#include "ephemeris/venus.h"
#include "tests/ephemeris/time_base.h"
#include "tests/support/erfa_oracle.h"
#include "tests/support/error_stats.h"

namespace {

using namespace ephemeris_test;
using namespace oracle;
using Stats = test_support::ErrorStats;

// Difference of two hour angles, minutes of arc, in -10800..10800.
double angle_diff_arcmin(double a, double b) {
  double d = std::remainder(a - b, 360.0);
  return d * 60.0;
}

// The sample instants: every 9.7 days from 1980 January 1 to 2050 December 31, the hour running
// through the day, expressed as the voyage data give them (date and decimal hours UT).
struct Instant {
  int year, month, day;
  double hours;
};

std::vector<Instant> sample_instants() {
  std::vector<Instant> out;
  const double first = 44239.0;  // 1980 January 1
  const double last = 70181.0;   // 2050 December 31
  int k = 0;
  for (double mjd = first; mjd <= last; mjd += 9.7, ++k) {
    int iy, im, id;
    double fd;
    eraJd2cal(ERFA_DJM0, std::floor(mjd), &iy, &im, &id, &fd);
    out.push_back({iy, im, id, std::fmod(k * 5.3, 24.0)});
  }
  return out;
}

using Routine = void (*)(double, double, double&, double&, double&, double&);

struct Agreement {
  Stats gha, dec, hp, sd;
  bool gha_in_range = true;  // every Greenwich hour angle in 0 <= value < 360
};

Agreement measure(Routine routine, int np, double radius_km) {
  Agreement a;
  for (const Instant& i : sample_instants()) {
    const TimeBase tb = time_base(i.year, i.month, i.day, i.hours);
    double gha = -1, dec = -99, hp = -1, sd = -1;  // poisoned: an unset output cannot pass
    routine(tb.MJD, tb.GRYT, gha, dec, hp, sd);
    const Place want = np == 0 ? erfa_moon(tb.MJD) : erfa_planet(np, radius_km, tb.MJD);
    a.gha_in_range = a.gha_in_range && gha >= 0 && gha < 360;
    a.gha.add(angle_diff_arcmin(gha, want.gha));
    a.dec.add((dec - want.dec) * 60.0);
    a.hp.add(hp - want.hp);
    a.sd.add(sd - want.sd);
  }
  return a;
}

TEST(ErfaAgreement, MoonAndPlanetsFrom1980To2050) {
  // Differences in minutes of arc (the hour angle as an angle at the pole). The bounds (maximum,
  // root mean square) sit just above the values measured on these instants. They include the
  // programs' time base: the dynamical time taken as UT (the Moon moves about 0.6' in that
  // minute), the sidereal time without nutation (up to 0.3'), and ERFA's own low-precision
  // theories (plan94 up to about 1' for Jupiter, moon98 about 10").
  struct Bound {
    double max, rms;
  };
  struct Body {
    const char* name;
    Routine routine;
    int np;  // ERFA's planet number, 0 for the Moon
    double radius_km;
    Bound gha, dec, hp, sd;
  };
  const Body bodies[] = {
      {"Moon", ephemeris::MOON, 0, kMoonRadiusKm, {1.85, 0.82}, {0.97, 0.31}, {0.0070, 0.0018}, {0.0068, 0.0053}},
      {"Venus", ephemeris::VENUS, 2, kVenusRadiusKm, {2.05, 0.47}, {0.77, 0.17}, {0.00036, 0.00005}, {0.0044, 0.0017}},
      {"Mars", ephemeris::MARS, 4, kMarsRadiusKm, {2.25, 0.45}, {1.0, 0.18}, {0.00019, 0.00003}, {0.00020, 0.00005}},
      {"Jupiter",
       ephemeris::JUPI,
       5,
       kJupiterRadiusKm,
       {1.36, 0.51},
       {1.13, 0.30},
       {0.00002, 0.00001},
       {0.00053, 0.00037}},
      {"Mercury",
       ephemeris::MERC,
       1,
       kMercuryRadiusKm,
       {1.66, 0.47},
       {0.71, 0.17},
       {0.00007, 0.00002},
       {0.00081, 0.00048}},
  };
  for (const Body& b : bodies) {
    SCOPED_TRACE(b.name);
    const Agreement a = measure(b.routine, b.np, b.radius_km);
    std::printf(
        "%-8s GHA max %6.3f' rms %6.3f'  Dec max %6.3f' rms %6.3f'  HP max %8.5f' rms "
        "%8.5f'  SD max %8.5f' rms %8.5f'  (%d instants)\n",
        b.name, a.gha.max(), a.gha.rms(), a.dec.max(), a.dec.rms(), a.hp.max(), a.hp.rms(), a.sd.max(), a.sd.rms(),
        a.gha.n());
    EXPECT_TRUE(a.gha_in_range);
    const std::pair<const char*, std::pair<const Stats*, Bound>> checks[] = {
        {"GHA", {&a.gha, b.gha}}, {"Dec", {&a.dec, b.dec}}, {"HP", {&a.hp, b.hp}}, {"SD", {&a.sd, b.sd}}};
    for (const auto& [what, c] : checks) {
      EXPECT_LT(c.first->max(), c.second.max) << what;
      EXPECT_LT(c.first->rms(), c.second.rms) << what;
    }
  }
}

}  // namespace
