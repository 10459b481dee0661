// The compass program's short Moon and two-body Venus and Mars: the worked instant, agreement with
// the series routines and with ERFA over 1980..2050, what they read and write, and the letters.
#include "ephemeris/compass_bodies.h"

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "ephemeris/mars.h"
#include "ephemeris/moon.h"
#include "ephemeris/venus.h"
#include "navcore/pascal.h"
#include "tests/ephemeris/time_base.h"
#include "tests/support/erfa_oracle.h"
#include "tests/support/error_stats.h"

namespace feld = navcore::feld;

namespace {

using ephemeris::MARS_VENUS;
using ephemeris::MOND;
using namespace ephemeris_test;
using namespace oracle;
using Stats = test_support::ErrorStats;

// A state whose body table is poisoned, so that a cell written by mistake or left unwritten shows.
navcore::STELVAR poisoned_state() {
  navcore::STELVAR v;
  for (auto& row : v.F) row.fill(-777.0);
  return v;
}

// A value as the worked example gives it: two decimals, rounded half away from zero.
std::string two_decimals(double x) { return navcore::pascal::Str(x, 0, 2); }

TEST(CompassBodies, TheWorkedInstantOf2000January1At12h) {
  // MJD 51544.5, Aries at 100 degrees: Moon -10.90 / 237.56; with T = 0: Venus -18.45 / 220.09,
  // Mars -13.18 / 129.47 (declination / Greenwich hour angle, degrees, given to two decimals).
  navcore::STELVAR v = poisoned_state();
  v.JAHR = 2000, v.MONAT = 1, v.TAG = 1;
  v.F[feld::kTime][0] = 12.0;
  v.GRYT = 100.0;
  MOND(v, 0);
  EXPECT_EQ(two_decimals(v.F[feld::kDeclination][0]), "-10.90");
  EXPECT_EQ(two_decimals(v.F[feld::kGha][0]), "237.56");

  struct Case {
    char planet;
    const char *dec, *gha;
  };
  for (const Case c : {Case{'V', "-18.45", "220.09"}, Case{'M', "-13.18", "129.47"}}) {
    SCOPED_TRACE(c.planet);
    MARS_VENUS(v, 0, 100.0, 0.0, c.planet);
    EXPECT_EQ(two_decimals(v.F[feld::kDeclination][0]), c.dec);
    EXPECT_EQ(two_decimals(v.F[feld::kGha][0]), c.gha);
  }
}

TEST(CompassBodies, WriteOnlyTheDeclinationAndHourAngleOfTheirColumn) {
  navcore::STELVAR v = poisoned_state();
  v.JAHR = 2023, v.MONAT = 8, v.TAG = 14;
  v.GRYT = 200.0;
  v.F[feld::kTime][3] = 5.25;
  const navcore::FELD before = v.F;
  auto expect_only_column_written = [&](int S) {
    for (int r = 0; r < 21; ++r) {
      for (int c = 0; c < 8; ++c) {
        if (c == S && (r == 10 || r == 11)) {
          EXPECT_NE(v.F[r][c], before[r][c]) << "F[" << r << "][" << c << "]";
        } else {
          EXPECT_EQ(v.F[r][c], before[r][c]) << "F[" << r << "][" << c << "]";
        }
      }
    }
    v.F = before;
  };
  MOND(v, 3);
  expect_only_column_written(3);
  MARS_VENUS(v, 3, 200.0, 8625.5, 'V');
  expect_only_column_written(3);
  MARS_VENUS(v, 3, 200.0, 8625.5, 'M');
  expect_only_column_written(3);
}

TEST(CompassBodies, PlanetLettersInEitherCaseAndNothingForAnyOther) {
  navcore::STELVAR upper = poisoned_state(), lower = poisoned_state();
  for (auto [u, l] : {std::pair{'V', 'v'}, std::pair{'M', 'm'}}) {
    SCOPED_TRACE(u);
    MARS_VENUS(upper, 0, 37.0, -3000.25, u);
    MARS_VENUS(lower, 0, 37.0, -3000.25, l);
    EXPECT_EQ(upper.F[feld::kDeclination][0], lower.F[feld::kDeclination][0]);
    EXPECT_EQ(upper.F[feld::kGha][0], lower.F[feld::kGha][0]);
    EXPECT_NE(upper.F[feld::kDeclination][0], -777.0);
  }
  for (char other : {'J', 'C', 'O', ' ', '\0'}) {
    SCOPED_TRACE(static_cast<int>(other));
    navcore::STELVAR v = poisoned_state();
    MARS_VENUS(v, 0, 37.0, -3000.25, other);
    EXPECT_EQ(v.F[feld::kDeclination][0], -777.0);
    EXPECT_EQ(v.F[feld::kGha][0], -777.0);
  }
}

TEST(CompassBodies, ATimePastMidnightCountsIntoTheNextDay) {
  // 25.5 h on January 31 is 1.5 h on February 1.
  navcore::STELVAR a = poisoned_state(), b = poisoned_state();
  a.JAHR = b.JAHR = 2031;
  a.GRYT = b.GRYT = 123.4;
  a.MONAT = 1, a.TAG = 31, a.F[feld::kTime][0] = 25.5;
  b.MONAT = 2, b.TAG = 1, b.F[feld::kTime][0] = 1.5;
  MOND(a, 0);
  MOND(b, 0);
  EXPECT_NEAR(a.F[feld::kDeclination][0], b.F[feld::kDeclination][0], 1e-9);
  EXPECT_NEAR(a.F[feld::kGha][0], b.F[feld::kGha][0], 1e-9);
}

TEST(CompassBodies, AValueThatIsNotANumberEndsTheKeplerIteration) {
  // The iteration stops on the change between two values; a NaN never gets there, and the bound
  // on the steps ends it instead of holding the program.
  navcore::STELVAR v = poisoned_state();
  MARS_VENUS(v, 0, 100.0, std::numeric_limits<double>::quiet_NaN(), 'M');
  EXPECT_TRUE(std::isnan(v.F[feld::kDeclination][0]));
}

// Every 9.7 days from 1980 January 1 to 2050 December 31, the hour running through the day.
template <typename F>
void for_each_instant(F f) {
  int k = 0;
  for (double mjd = 44239.0; mjd <= 70181.0; mjd += 9.7, ++k) {
    int iy, im, id;
    double fd;
    eraJd2cal(ERFA_DJM0, std::floor(mjd), &iy, &im, &id, &fd);
    f(iy, im, id, std::fmod(k * 5.3, 24.0));
  }
}

TEST(CompassBodies, AgreeWithTheSeriesRoutinesAndWithErfa) {
  // Against MOON, VENUS, MARS: "a few hundredths of a degree". Against ERFA: the combined error
  // of the short method and of the time base. Differences in minutes of arc.
  struct Body {
    const char* name;
    char letter;  // 'O' Moon, else the planet letter
    int np;       // ERFA's planet number
    void (*series)(double, double, double&, double&, double&, double&);
    // Bounds on the maximum and the root mean square, minutes of arc, just above the measured
    // values: GHA and Dec against the series routine, then against ERFA.
    double series_gha_max, series_gha_rms, series_dec_max, series_dec_rms;
    double erfa_gha_max, erfa_gha_rms, erfa_dec_max, erfa_dec_rms;
  };
  const Body bodies[] = {
      {"Moon", 'O', 0, ephemeris::MOON, 5.2, 1.45, 2.1, 0.56, 6.4, 1.65, 2.8, 0.63},
      {"Venus", 'V', 2, ephemeris::VENUS, 1.85, 0.53, 0.63, 0.18, 1.9, 0.64, 0.84, 0.21},
      {"Mars", 'M', 4, ephemeris::MARS, 4.5, 0.76, 1.6, 0.28, 3.9, 0.83, 0.9, 0.27},
  };
  for (const Body& b : bodies) {
    SCOPED_TRACE(b.name);
    Stats s_gha, s_dec, e_gha, e_dec;
    for_each_instant([&](int y, int m, int d, double h) {
      const TimeBase tb = time_base(y, m, d, h);
      navcore::STELVAR v = poisoned_state();
      v.JAHR = y, v.MONAT = m, v.TAG = d, v.F[feld::kTime][0] = h, v.GRYT = tb.GRYT;
      if (b.letter == 'O') {
        MOND(v, 0);
      } else {
        MARS_VENUS(v, 0, tb.GRYT, tb.T, b.letter);
      }
      double gha = -1, dec = -99, hp, sd;
      b.series(tb.MJD, tb.GRYT, gha, dec, hp, sd);
      const Place want = b.np == 0 ? erfa_moon(tb.MJD) : erfa_planet(b.np, 1.0, tb.MJD);
      EXPECT_TRUE(v.F[feld::kGha][0] >= 0 && v.F[feld::kGha][0] < 360) << v.F[feld::kGha][0];
      s_gha.add(std::remainder(v.F[feld::kGha][0] - gha, 360.0) * 60);
      s_dec.add((v.F[feld::kDeclination][0] - dec) * 60);
      e_gha.add(std::remainder(v.F[feld::kGha][0] - want.gha, 360.0) * 60);
      e_dec.add((v.F[feld::kDeclination][0] - want.dec) * 60);
    });
    std::printf(
        "short %-6s vs series: GHA max %5.2f' rms %5.2f'  Dec max %5.2f' rms %5.2f' | "
        "vs ERFA: GHA max %5.2f' rms %5.2f'  Dec max %5.2f' rms %5.2f'\n",
        b.name, s_gha.max(), s_gha.rms(), s_dec.max(), s_dec.rms(), e_gha.max(), e_gha.rms(), e_dec.max(), e_dec.rms());
    EXPECT_LT(s_gha.max(), b.series_gha_max);
    EXPECT_LT(s_gha.rms(), b.series_gha_rms);
    EXPECT_LT(s_dec.max(), b.series_dec_max);
    EXPECT_LT(s_dec.rms(), b.series_dec_rms);
    EXPECT_LT(e_gha.max(), b.erfa_gha_max);
    EXPECT_LT(e_gha.rms(), b.erfa_gha_rms);
    EXPECT_LT(e_dec.max(), b.erfa_dec_max);
    EXPECT_LT(e_dec.rms(), b.erfa_dec_rms);
  }
}

}  // namespace
