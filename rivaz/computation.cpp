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

void fill_sun_document(const navcore::STELVAR& v, navcore::EINGABE& rec) {
  for (int c = 0; c < 8; ++c) {
    rec.set_RECTEMP(0, c, v.WT[c]);
    rec.set_RECTEMP(1, c, v.LT[c]);
    rec.set_RECSTNAME(0, c, v.SN[c]);
    rec.set_RECSTNAME(1, c, v.ST_NAMEE[c]);
    rec.set_RECZAHLE(0, c, v.F[feld::kTime][c]);
    rec.set_RECZAHLE(1, c, v.F[feld::kSextantAltitude][c]);
    rec.set_RECZAHLA(0, c, v.F[feld::kAzimuth][c]);
    rec.set_RECZAHLA(1, c, v.F[feld::kIntercept][c]);
    rec.set_RECZAHLA(4, c, v.F[feld::kResidual][c]);
  }
  rec.set_RECZAHLA(2, 0, v.F[feld::kDrLatitude][v.ASL]);
  rec.set_RECZAHLA(2, 1, v.F[feld::kDrLongitude][v.ASL]);
  const int k = feld::fix_column(v.ASL, feld::FixOf::kDocument);
  rec.set_RECZAHLA(2, 2, v.F[feld::kFixLatitude][k]);
  rec.set_RECZAHLA(2, 3, v.F[feld::kFixLongitude][k]);
  rec.set_RECZAHLA(2, 4, v.F[feld::kErrorFigures][k]);
  rec.set_RECZAHLA(2, 5, v.F[feld::kTime][v.ASL]);
  rec.set_RECZAHLA(3, 0, v.F[feld::kFixDirection][k]);
  rec.set_RECZAHLA(3, 1, v.F[feld::kFixDistance][k]);
  rec.set_RECZAHLA(3, 2, v.ASL);
  rec.set_RECZAHLA(3, 3, v.STLEX);
  rec.set_RECZAHLE(4, 0, feld::at(v.F, feld::kAxisA));
  rec.set_RECZAHLE(4, 1, feld::at(v.F, feld::kAxisB));
  rec.set_RECZAHLE(4, 2, feld::at(v.F, feld::kGamma));
}

}  // namespace rivaz
