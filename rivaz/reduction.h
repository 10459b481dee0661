// Sight reduction of the sun's lower limb and the removal of a line of position.
#pragma once

#include <array>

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

// The sights (by column 0..7) whose lines were erased since the last sight input.
using ErasedSights = std::array<bool, 8>;

// The sight column (0..ASL) of active line `line` (0-based) while the sights `erased` are out:
// the line-th sight that is not erased; -1 when there is none.
int sight_of_line(const ErasedSights& erased, int ASL, int line);

// The erased sights kept out after every line was worked out anew (lines 0..ASL in sight
// order): the active lines become the lines of the sights not erased, in order (their SN,
// F[kIntercept] and F[kAzimuth] moved up as STL_TAUSCH moves them), and STLEX their number.
void drop_erased_lines(navcore::STELVAR& v, const ErasedSights& erased);

// Which sights a stored run had erased: its active lines (loaded, lines 0 .. ASL - STLEX) matched
// in order against the same sights worked out anew (reworked, lines 0 .. ASL) by azimuth and
// intercept. False, and `erased` untouched, when they do not match so (the voyage data were
// changed since the lines were worked out, or the document is not this program's own).
bool find_erased_sights(const navcore::STELVAR& loaded, const navcore::STELVAR& reworked, ErasedSights& erased);

}  // namespace rivaz
