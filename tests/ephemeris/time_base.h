// The time base the programs hand to the Moon and planet routines, for the tests: the modified
// Julian day and the Greenwich hour angle of Aries from the sun routine, for a date and time of
// the voyage data.
#pragma once

#include "navcore/stelvar.h"
#include "navcore/sun.h"

namespace ephemeris_test {

struct TimeBase {
  double MJD;   // modified Julian day, UT
  double T;     // MJD - 51544.5
  double GRYT;  // Greenwich hour angle of Aries, degrees
};

// year, month, day of the voyage data and the time in decimal hours UT (above 24 = next day).
inline TimeBase time_base(int year, int month, int day, double hours) {
  navcore::STELVAR v;
  v.JAHR = year, v.MONAT = month, v.TAG = day;
  v.MENUE = 'M';
  v.F[navcore::feld::kTime][0] = hours;
  double moz = 0;
  navcore::GSW_Y_U_GRT_DELTA(v, 0, moz);
  return {v.MJD, v.T, v.GRYT};
}

}  // namespace ephemeris_test
