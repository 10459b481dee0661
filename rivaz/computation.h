// The computations behind the sun-sight program's commands: the reduction of all sights of a
// Ka & Time, the fix by the rule of the program (two sights: the analytic fix; more: least
// squares) and the plausibility test of one sight. (The sun document's cells: navcore/layout.h.)
#pragma once

#include "navcore/document.h"
#include "navcore/stelvar.h"
#include "rivaz/fix.h"

namespace rivaz {

// Every sight s = 0 .. ASL: the input name becomes the line name, the dead-reckoning position at
// its time, the sun's hour angle and declination, the computed altitude and azimuth, and the
// reduction to the observed altitude and the intercept.
void reduce_sights(navcore::STELVAR& v);

// The fix of the lines in force: exactly two sights (ASL = 1) by the analytic method, otherwise by
// least squares over the active lines (ASL - STLEX + 1 of them).
FixStatus compute_fix(navcore::STELVAR& v);

// The fix slot of the program's rule (column 3 for two sights, 0 for more) cleared when the
// lines give no fix: latitude, longitude, direction, distance, the error figures and the
// residuals of the active lines become 0 and ELIPZ 'N', so that nothing of an earlier fix is shown,
// plotted, printed or stored as if it belonged to these lines.
void clear_fix(navcore::STELVAR& v);

// The plausibility test of sight row r (1..8): the computed altitude Hc of its column and whether
// the sextant altitude lies within 0.8 degree of it. Sets MENUE to 'S'.
bool sight_plausible(navcore::STELVAR& v, int r, double& Hc);

}  // namespace rivaz
