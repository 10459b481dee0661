// The computations behind the sun-sight program's commands: the reduction of all sights of a
// Ka & Time and the plausibility test of one sight. (The fix: navcore/fix.h; the sun document's
// cells: navcore/layout.h.)
#pragma once

#include "navcore/stelvar.h"

namespace rivaz {

// Every sight s = 0 .. ASL: the input name becomes the line name, the dead-reckoning position at
// its time, the sun's hour angle and declination, the computed altitude and azimuth, and the
// reduction to the observed altitude and the intercept.
void reduce_sights(navcore::STELVAR& v);

// The plausibility test of sight row r (1..8): the computed altitude Hc of its column and whether
// the sextant altitude lies within 0.8 degree of it. Sets MENUE to 'S'.
bool sight_plausible(navcore::STELVAR& v, int r, double& Hc);

}  // namespace rivaz
