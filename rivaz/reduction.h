// Sight reduction of the sun's lower limb and the removal of a line of position.
#pragma once

#include "navcore/stelvar.h"

namespace rivaz {

// The change of the sun's semi-diameter from its mean 16.0' by the month (1..12), in degrees:
// January and December +0.3', February and November +0.2', March and October +0.1', April 0,
// May to August -0.2', September -0.1'.
double semi_diameter_change(int month);

// Reduces sight s (its column filled by dead reckoning, the sun's hour angle and declination and
// the computed altitude): the sextant altitude Ka = F[kSextantAltitude][s] (at least 1 degree)
// corrected for the dip of the horizon (height of eye AH, water and air temperature WT[s],
// LT[s]), refraction, parallax and the semi-diameter, gives the observed altitude
// F[kObservedAltitude][s]; the intercept F[kIntercept][s] = Ho - Hc (degrees; positive towards
// the sun).
void HB_GB_DH(navcore::STELVAR& v, int s);

// Drops line STNR from the active lines: for i = 0 .. ASL the name SN[i], intercept
// F[kIntercept][i] and azimuth F[kAzimuth][i] take those of the i-th line that is not STNR (later
// lines move up by one). The caller raises STLEX first; only lines 0 .. ASL - STLEX count
// afterwards.
void STL_TAUSCH(navcore::STELVAR& v, int STLEX);

}  // namespace rivaz
