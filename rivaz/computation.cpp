/*
 * Runs each sight through dead reckoning, sun position and computed altitude, for a whole run with
 * the reduction to intercepts added, or for one row as a check.
 */
#include "rivaz/computation.h"

#include <cmath>

#include "navcore/altaz.h"
#include "navcore/dead_reckoning.h"
#include "navcore/sun.h"
#include "rivaz/reduction.h"
#include "rivaz/state.h"

namespace feld = navcore::feld;

namespace rivaz {

void reduce_sights(navcore::STELVAR& v) {
  navcore::VORKOPPELN_RIVAZ(v);
  for (int s = 0; s <= v.ASL; ++s) {
    v.SN[s] = v.ST_NAMEE[s];
    navcore::GSW_Y_U_GRT_DELTA(v, s, v.MOZ);
    navcore::AZIMUT_HR(v, s);
    // Comes last, because the intercept needs the computed altitude of this column.
    HB_GB_DH(v, s);
  }
}

bool sight_plausible(navcore::STELVAR& v, int r, double& Hc) {
  const int c = r - 1;
  v.MENUE = kLetter;
  navcore::VORKOPPELN_STERN(v, c);
  navcore::GSW_Y_U_GRT_DELTA(v, c, v.MOZ);
  navcore::AZIMUT_HR(v, c);
  Hc = v.F[feld::kAltitude][c];
  return std::fabs(v.F[feld::kSextantAltitude][c] - Hc) <= 0.8;
}

}  // namespace rivaz
