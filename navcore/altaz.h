// Computed altitude and true azimuth of a body from its Greenwich hour angle and declination and
// the observer's dead-reckoning position.
#pragma once

#include "navcore/stelvar.h"

namespace navcore {

// AZIMUT_HR: altitude and azimuth of the body in column S.
//
// Given (v):  F[kGha][S], F[kDeclination][S]        Greenwich hour angle (0..360) and declination
//                                                   of the body, deg
//             F[kDrLatitude][k], F[kDrLongitude][k] latitude and longitude (east positive) of the
//                                                   observer, deg; k = ASL when MENUE is 'F' (shared_time: the
//                                                   stars of one observation are reduced from the
//                                                   position of the last column), k = S otherwise
// Returned:   v.F[kAltitude][S]   computed altitude Hc, degrees, -90..90
//             v.F[kAzimuth][S]    true azimuth Zn, degrees from north through east, 0..360
// Notes:
//  1. Local hour angle t = GHA + longitude, brought into 0..360; meridian angle t' = 360 - t when
//     t > 180 (the body east of the meridian), else t.
//  2. Hc = asin(sin phi sin delta + cos phi cos delta cos t').
//  3. q = tan delta cos phi / sin t' - sin phi / tan t' is the cotangent of the azimuth angle
//     Z = atan(1 / q), -90..90; the quadrant: east (t > 180): Zn = Z for q > 0, 180 + Z for
//     q < 0; west (t < 180): Zn = 360 - Z for q > 0, 180 - Z for q < 0.
//  4. On the meridian the formulas of note 3 give no value. Upper transit (t' = 0): the body
//     bears 180 when phi - delta >= 0 (south of the zenith, or in it) and 0 when it is north of
//     the zenith. Lower transit (t' = 180): 0 when phi + delta >= 0 (the body is below the north
//     pole), 180 when it is below the south pole. A meridian angle within 1e-9 degree of 0 or 180
//     counts as on the meridian, because sin t' there is below the rounding of the formula.
//  5. On the prime vertical (q = 0): Zn = 90 east of the meridian (t > 180), 270 west.
//  6. Throws std::out_of_range when S (or ASL in star mode) is not a column 0..7.
// Source: the navigational triangle of spherical trigonometry.
void AZIMUT_HR(STELVAR& v, int S);

}  // namespace navcore
