// Dead reckoning of the voyage position to the time of each observation, by mid-latitude sailing.
#pragma once

#include "navcore/stelvar.h"

namespace navcore {

// VORKOPPELN_STERN: the dead-reckoning position at the time of column c.
//
// Given (v):  BG, LG      latitude and longitude (east positive) at ORTSZEIT, degrees
//             ORTSZEIT    time of that position, decimal hours UT1
//             VS, RWK     speed (knots) and true course (degrees)
//             F[kTime][c] time of the observation in column c, decimal hours UT1
//             c           column 0..7 (named ASL by the callers)
// Returned:   v.F[kDrLatitude][c]   latitude, degrees;  v.N[0][c] 'S' when negative, else 'N'
//             v.F[kDrLongitude][c]  longitude, -180..180 (normalised_longitude: whole turns
//                                   off, so also a run near a pole lands there);  v.N[1][c]
//                                   'W' when negative, else 'E'
// Notes:
//  1. Run d = (F[kTime][c] - ORTSZEIT) * VS / 60 degrees of arc (negative before ORTSZEIT);
//     change of latitude d cos(RWK); change of longitude d sin(RWK) / cos(phim) with the mid latitude
//     phim = BG + dphi / 2.
//  2. No current or speed-error correction. Observation times are hours of the same UT day as
//     ORTSZEIT, so a sight just after midnight that follows a position just before it runs back
//     almost a day.
//  3. Near the poles cos(phim) tends to zero; the voyage input keeps latitudes below 90 degrees.
//  4. Throws std::out_of_range when c is not a column 0..7.
// Source: mid-latitude sailing.
void VORKOPPELN_STERN(STELVAR& v, int ASL);

// VORKOPPELN_RIVAZ: VORKOPPELN_STERN for every column 0..v.ASL.
void VORKOPPELN_RIVAZ(STELVAR& v);

}  // namespace navcore
