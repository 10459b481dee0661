// The one time-to-sky routine: modified Julian day, Greenwich hour angle of Aries, and the sun's
// declination, Greenwich hour angle and meridian passage for the time of one column of the body
// table.
#pragma once

#include "navcore/stelvar.h"

namespace navcore {

// GSW_Y_U_GRT_DELTA: sun and sidereal time for column S.
//
// Given (v):  TAG, MONAT, JAHR   date of the voyage data (1980..2050)
//             F[kTime][c]        time of column c, decimal hours UT1; above 24 means the next day
//             MENUE, ASL         c = ASL when MENUE is 'F' (shared_time: star sights share the time of the last
//                                observation), c = S otherwise
//             S                  column 0..7 that receives the results
// Returned:   v.F[kDeclination][S] the sun's declination, degrees
//             v.F[kGha][S]       the sun's Greenwich hour angle, degrees, 0 <= value < 360
//             v.MJD              modified Julian day (UT1), with the fraction of the day
//             v.T                MJD - 51544.5 (days from 2000 January 1, 12h)
//             v.GRYT             Greenwich hour angle of Aries, degrees, -360 < value < 360
//                                (positive for every date after 1950)
//             MOZ                local mean time of the sun's meridian passage, hours
//                                (12 minus the equation of time)
// Notes:
//  1. A time t > 24 is ZT = t - 24 on day TAG + 1; the civil-date formula is right for a day
//     number one past the month's end, so 25.5 h on the 31st is 1.5 h on the 1st of the next
//     month. A time of exactly 24 h stays on TAG with ZT = 24.
//  2. The sun: mean longitude L = 280.46 + 0.9856474 T, mean anomaly g = 357.528 + 0.9856003 T,
//     ecliptic longitude L + 1.915 sin g + 0.02 sin 2g, obliquity 23.439 - 0.0000004 T; right
//     ascension by the half-angle form, so its quadrant needs no test. About 0.01 degree between
//     1950 and 2050.
//  3. Aries: a linear sidereal time counted from 1950 January 1, 0h (MJD 33282):
//     GRYT = (MJD0 - 33282) * 0.985647348 + 100.07554 + 15.04107 * ZT, MJD0 the day at 0h.
//  4. Meridian passage: MOZ = 12 - (9m52s sin 2L' - 7m41s sin g) / 60, L' the ecliptic
//     longitude; the bracket is the equation of time in minutes.
//  5. Throws std::out_of_range when S (or ASL in star mode) is not a column 0..7.
// Source: the low-precision solar formulas of the yearly astronomical almanac.
void GSW_Y_U_GRT_DELTA(STELVAR& v, int S, double& MOZ);

}  // namespace navcore
