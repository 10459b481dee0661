// What the five series routines promise of their outputs beyond accuracy: the Greenwich hour
// angle in 0 <= value < 360 everywhere, a smooth run through the day, the Moon's fixed ratio of
// semi-diameter to parallax, and the ranges of parallax and semi-diameter over 1980..2050.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "ephemeris/jupiter.h"
#include "ephemeris/mars.h"
#include "ephemeris/mercury.h"
#include "ephemeris/moon.h"
#include "ephemeris/venus.h"
#include "tests/ephemeris/time_base.h"

namespace {

using ephemeris_test::time_base;
using ephemeris_test::TimeBase;
using Routine = void (*)(double, double, double&, double&, double&, double&);

struct Body {
  const char* name;
  Routine routine;
};
const Body kBodies[] = {{"Moon", ephemeris::MOON},
                        {"Venus", ephemeris::VENUS},
                        {"Mars", ephemeris::MARS},
                        {"Jupiter", ephemeris::JUPI},
                        {"Mercury", ephemeris::MERC}};

double gha_of(Routine r, double mjd, double gryt) {
  double gha = -1, dec, hp, sd;
  r(mjd, gryt, gha, dec, hp, sd);
  return gha;
}

TEST(Place, HourAngleStaysBelow360WhereTheReductionWouldGiveExactly360) {
  // The hour angle is the full-circle reduction of GRYT - RECT. With GRYT = 0 it is 360 - RECT,
  // exact for a right ascension RECT in 180..256 degrees, so RECT itself is recovered exactly.
  // GRYT one step of the real below RECT then makes GRYT - RECT the tiny negative number whose
  // reduction rounds to 360.0 itself; the routine must report that direction as 0.
  for (const Body& b : kBodies) {
    SCOPED_TRACE(b.name);
    bool found = false;
    for (double mjd = 51544.5; mjd < 51544.5 + 4000 && !found; mjd += 0.5) {
      const double g0 = gha_of(b.routine, mjd, 0.0);
      if (g0 <= 104.0 || g0 > 180.0) continue;  // RECT in 180..256
      found = true;
      const double rect = 360.0 - g0;
      const double gryt = std::nextafter(rect, 0.0);
      const double gha = gha_of(b.routine, mjd, gryt);
      EXPECT_TRUE(gha >= 0.0 && gha < 360.0) << gha;
      EXPECT_LT(std::fabs(std::remainder(gha, 360.0)), 1e-9) << gha;
    }
    EXPECT_TRUE(found);
  }
}

TEST(Place, HourAngleAndDeclinationRunOnSmoothlyThroughTheDay) {
  // Hour by hour through two years (the Moon passes right ascension 0 and 360 every month, the
  // Sun's companions Venus and Mercury twice): every hour angle in 0 <= value < 360 and the
  // hourly steps of the sky's turning, 15.04 degrees less the body's own motion in right
  // ascension.
  struct Case {
    Body body;
    double step_min, step_max, dec_step_max;  // degrees per hour
  };
  const Case cases[] = {
      {kBodies[0], 14.2, 14.8, 0.35},   {kBodies[1], 14.94, 15.14, 0.05}, {kBodies[2], 14.94, 15.14, 0.05},
      {kBodies[3], 14.94, 15.14, 0.05}, {kBodies[4], 14.94, 15.14, 0.05},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body.name);
    double last_gha = 0, last_dec = 0;
    int bad_range = 0, bad_step = 0, bad_dec = 0;
    for (int hour = 0; hour <= 2 * 8784; ++hour) {
      const TimeBase tb = time_base(2023, 1, 1 + hour / 24, hour % 24);
      double gha = -1, dec = -99, hp, sd;
      c.body.routine(tb.MJD, tb.GRYT, gha, dec, hp, sd);
      if (!(gha >= 0 && gha < 360)) ++bad_range;
      if (hour > 0) {
        const double step = std::fmod(gha - last_gha + 720.0, 360.0);
        if (step < c.step_min || step > c.step_max) ++bad_step;
        if (std::fabs(dec - last_dec) > c.dec_step_max) ++bad_dec;
      }
      last_gha = gha, last_dec = dec;
    }
    EXPECT_EQ(bad_range, 0);
    EXPECT_EQ(bad_step, 0);
    EXPECT_EQ(bad_dec, 0);
  }
}

TEST(Place, TheMoonsSemiDiameterAndParallaxKeepOneRatio) {
  for (double mjd : {44239.25, 47000.0, 51544.5, 58000.75, 70181.0}) {
    SCOPED_TRACE(mjd);
    double gha, dec, hp = -1, sd = -1;
    ephemeris::MOON(mjd, 0.0, gha, dec, hp, sd);
    EXPECT_NEAR(sd / hp, 56204.92 / 206274.75, 1e-14);
  }
}

TEST(Place, ParallaxSemiDiameterAndDeclinationStayInTheirRanges) {
  // The extremes over 1980..2050 against the ranges of each body (parallax, semi-diameter, in
  // minutes of arc, given to the digits shown), and the Moon's declination within about 29.
  struct Range {
    double lo, hi;
  };
  struct Case {
    Body body;
    Range hp, sd;
    double tol;  // the ranges are "about" values: about one unit of their last digit
  };
  const Case cases[] = {
      {kBodies[0], {54, 61.5}, {14.7, 16.8}, 0.15},   {kBodies[1], {0.08, 0.56}, {0.08, 0.54}, 0.015},
      {kBodies[2], {0.05, 0.40}, {0.03, 0.21}, 0.01}, {kBodies[3], {0.023, 0.037}, {0.25, 0.42}, 0.005},
      {kBodies[4], {0.10, 0.27}, {0.04, 0.10}, 0.01},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body.name);
    Range hp{1e9, -1e9}, sd{1e9, -1e9};
    double dec_max = 0;
    for (double mjd = 44239.0; mjd <= 70181.0; mjd += 1.3) {
      double gha, dec = 99, h = -1, s = -1;
      c.body.routine(mjd, 0.0, gha, dec, h, s);
      hp = {std::fmin(hp.lo, h), std::fmax(hp.hi, h)};
      sd = {std::fmin(sd.lo, s), std::fmax(sd.hi, s)};
      dec_max = std::fmax(dec_max, std::fabs(dec));
    }
    EXPECT_NEAR(hp.lo, c.hp.lo, c.tol);
    EXPECT_NEAR(hp.hi, c.hp.hi, c.tol);
    EXPECT_NEAR(sd.lo, c.sd.lo, c.tol);
    EXPECT_NEAR(sd.hi, c.sd.hi, c.tol);
    if (c.body.routine == ephemeris::MOON) {
      EXPECT_NEAR(dec_max, 29.0, 0.5);
    }
  }
}

}  // namespace
