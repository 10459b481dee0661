// The time base the programs hand to the Moon and planet routines, for the tests: the modified
// Julian day and the Greenwich hour angle of Aries from the sun routine, for a date and time of
// the voyage data. Where the sun routine is not yet part of the build, its two formulas stand in
// for it: the civil-date formula for 1901..2099 and the linear sidereal time counted from 1950
// January 1, 0h.
#pragma once

#include <cmath>

#include "navcore/funktion.h"
#include "navcore/stelvar.h"
#if __has_include("navcore/sun.h")
#include "navcore/sun.h"
#define EPHEMERIS_TEST_SUN_ROUTINE 1
#endif

namespace ephemeris_test {

struct TimeBase {
  double MJD;   // modified Julian day, UT
  double T;     // MJD - 51544.5
  double GRYT;  // Greenwich hour angle of Aries, degrees
};

// year, month, day of the voyage data and the time in decimal hours UT (above 24 = next day).
inline TimeBase time_base(int year, int month, int day, double hours) {
#ifdef EPHEMERIS_TEST_SUN_ROUTINE
  navcore::STELVAR v;
  v.JAHR = year, v.MONAT = month, v.TAG = day;
  v.MENUE = 'M';
  v.F[2][0] = hours;
  double moz = 0;
  navcore::GSW_Y_U_GRT_DELTA(v, 0, moz);
  return {v.MJD, v.T, v.GRYT};
#else
  double zt = hours, tg = day;
  if (hours > 24) {
    zt = hours - 24;
    tg = day + 1;
  }
  const double j = year, m = month;
  const double mjd = 367 * j - std::trunc(7 * (std::trunc((m + 9) / 12) + j) / 4) +
                     std::trunc(275 * m / 9) + tg - 678987 + zt / 24;
  double gryt = ((mjd - zt / 24) - 33282) * 0.985647348 + 100.07554 + 15.04107 * zt;
  gryt = navcore::VOLLKREIS(gryt);
  return {mjd, mjd - 51544.5, gryt};
#endif
}

}  // namespace ephemeris_test
