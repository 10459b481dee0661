/*
 * Runs a calendar date and an hour through the reckoning of the sun and Aries and checks what
 * comes back. Date, mode and hour go into a STELVAR, and one call leaves the day number and Aries
 * there and the sun's declination and GHA in a column of F. Several expectations come from a
 * second run for the same instant written another way, so they prove consistency, while fixed
 * numbers anchor the epochs and the sidereal rate. The last tests watch which column the hour is
 * read from and which one is written.
 */
#include "navcore/sun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace feld = navcore::feld;

namespace {

using navcore::GSW_Y_U_GRT_DELTA;
using navcore::STELVAR;

struct SunOut {
  double MJD, T, GRYT, dec, gha, MOZ;
};

SunOut sun_at(double day, double month, double year, double hours, char menue = 'S') {
  STELVAR v;
  v.TAG = day;
  v.MONAT = month;
  v.JAHR = year;
  v.MENUE = menue;
  v.F[feld::kTime][0] = hours;
  // Starts as NaN so that a call that never sets MOZ fails in expect_same: EXPECT_NEAR never holds
  // for NaN.
  double MOZ = std::numeric_limits<double>::quiet_NaN();
  GSW_Y_U_GRT_DELTA(v, 0, MOZ);
  return {v.MJD, v.T, v.GRYT, v.F[feld::kDeclination][0], v.F[feld::kGha][0], MOZ};
}

// Angles are compared as plain numbers, without wrapping: 359.9999999 against 0 would fail.
void expect_same(const SunOut& a, const SunOut& b) {
  EXPECT_NEAR(a.MJD, b.MJD, 1e-9);
  EXPECT_NEAR(a.T, b.T, 1e-9);
  EXPECT_NEAR(a.GRYT, b.GRYT, 1e-7);
  EXPECT_NEAR(a.dec, b.dec, 1e-9);
  EXPECT_NEAR(a.gha, b.gha, 1e-7);
  EXPECT_NEAR(a.MOZ, b.MOZ, 1e-9);
}

TEST(Sun, TimePastMidnightIsTheNextDayAcrossMonthAndYearEnds) {
  struct Case {
    double day, month, year, next_day, next_month, next_year;
  };
  const Case cases[] = {
      {31, 1, 1995, 1, 2, 1995},  {28, 2, 1985, 1, 3, 1985}, {29, 2, 1984, 1, 3, 1984},
      {31, 12, 2049, 1, 1, 2050}, {30, 4, 2000, 1, 5, 2000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.day << "." << c.month << "." << c.year);
    expect_same(sun_at(c.day, c.month, c.year, 25.5), sun_at(c.next_day, c.next_month, c.next_year, 1.5));
  }
}

TEST(Sun, TwentyFourHoursStaysOnTheDayWithTheSiderealRateOfTheDay) {
  // expect_same would fail here: 24 * 15.04107 is 360.98568, so Aries differs by about 0.0000327
  // degrees, far more than its 1e-7.
  const SunOut at24 = sun_at(14, 6, 2011, 24.0);
  const SunOut next0 = sun_at(15, 6, 2011, 0.0);
  // The same instant: the day number and the sun agree.
  EXPECT_NEAR(at24.MJD, next0.MJD, 1e-9);
  EXPECT_NEAR(at24.dec, next0.dec, 1e-9);
  // Aries is counted from 0h of the 14th with ZT = 24 h at 15.04107 deg/h, not from 0h of the
  // 15th with the daily rate 0.985647348: the two differ by 24 * 15.04107 - 360 - 0.985647348.
  EXPECT_NEAR(at24.GRYT - next0.GRYT, 24 * 15.04107 - 360 - 0.985647348, 1e-7);
}

TEST(Sun, DayNumberCountsFromTheEpochs) {
  // 2000 January 1, 12h is MJD 51544.5 and T = 0; 1950 January 1, 0h is MJD 33282, where Aries
  // stands at 100.07554 degrees.
  SunOut j2000 = sun_at(1, 1, 2000, 12.0);
  EXPECT_DOUBLE_EQ(j2000.MJD, 51544.5);
  EXPECT_DOUBLE_EQ(j2000.T, 0.0);
  SunOut e1950 = sun_at(1, 1, 1950, 0.0);
  EXPECT_DOUBLE_EQ(e1950.MJD, 33282.0);
  EXPECT_NEAR(e1950.GRYT, 100.07554, 1e-9);
}

TEST(Sun, StarModeTakesTheTimeOfTheLastColumnForEveryColumn) {
  STELVAR v;
  v.TAG = 3;
  v.MONAT = 2;
  v.JAHR = 1995;
  v.MENUE = 'F';
  // ASL is the index of the column whose time counts, not the end of the array: column 7 holds 12
  // h and must not be used.
  v.ASL = 3;
  for (int c = 0; c < 8; ++c) v.F[feld::kTime][c] = 5.0 + c;  // column 3 holds 8 h
  const SunOut want = sun_at(3, 2, 1995, 8.0);
  for (int S = 0; S < 8; ++S) {
    SCOPED_TRACE(S);
    double MOZ = 0;
    GSW_Y_U_GRT_DELTA(v, S, MOZ);
    EXPECT_NEAR(v.F[feld::kDeclination][S], want.dec, 1e-12);
    EXPECT_NEAR(v.F[feld::kGha][S], want.gha, 1e-9);
    EXPECT_NEAR(v.GRYT, want.GRYT, 1e-9);
  }
  // Outside star mode each column has its own time.
  v.MENUE = 'S';
  // Column 0 must still hold its 5 h after the loop above.
  double MOZ = 0;
  GSW_Y_U_GRT_DELTA(v, 0, MOZ);
  EXPECT_NEAR(v.F[feld::kGha][0], sun_at(3, 2, 1995, 5.0).gha, 1e-9);
}

TEST(Sun, ResultsGoToTheGivenColumnOnly) {
  STELVAR v;
  v.TAG = 3;
  v.MONAT = 2;
  v.JAHR = 1995;
  v.F[feld::kTime][5] = 10.0;
  for (auto& row : v.F) row.fill(-999.0);
  // The fill overwrote the time row too, so the hour has to be set after it.
  v.F[feld::kTime][5] = 10.0;
  double MOZ = 0;
  GSW_Y_U_GRT_DELTA(v, 5, MOZ);
  for (int c = 0; c < 8; ++c) {
    if (c == 5) continue;
    EXPECT_EQ(v.F[feld::kDeclination][c], -999.0);
    EXPECT_EQ(v.F[feld::kGha][c], -999.0);
  }
  EXPECT_GE(v.F[feld::kGha][5], 0.0);
  EXPECT_LT(v.F[feld::kGha][5], 360.0);
  EXPECT_THROW(GSW_Y_U_GRT_DELTA(v, 8, MOZ), std::out_of_range);
}

}  // namespace
