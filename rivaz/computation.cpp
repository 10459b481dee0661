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
    HB_GB_DH(v, s);
  }
}

FixStatus compute_fix(navcore::STELVAR& v) {
  if (feld::two_line_fix(v.ASL)) return ANALYTISCHER_ORT_RECHNEN(v);
  return ZUFAELLIGER_FEHLER_RECHNEN(v, v.ASL, v.STLEX, v.ELIPZ);
}

void clear_fix(navcore::STELVAR& v) {
  const int k = feld::fix_column(v.ASL, feld::FixOf::kComputation);
  v.F[feld::kFixLatitude][k] = v.F[feld::kFixLongitude][k] = v.F[feld::kFixDirection][k] = v.F[feld::kFixDistance][k] =
      0.0;
  v.F[feld::kErrorFigures][feld::kLeastSquaresFixColumn] = feld::at(v.F, feld::kAxisA) = feld::at(v.F, feld::kAxisB) =
      feld::at(v.F, feld::kGamma) = 0.0;
  for (int c = 0; c <= v.ASL - v.STLEX && c < 8; ++c) v.F[feld::kResidual][c] = 0.0;
  v.ELIPZ = 'N';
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
