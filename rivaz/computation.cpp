#include "rivaz/computation.h"

#include <cmath>

#include "navcore/altaz.h"
#include "navcore/dead_reckoning.h"
#include "navcore/sun.h"
#include "rivaz/reduction.h"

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
  if (v.ASL == 1) return ANALYTISCHER_ORT_RECHNEN(v);
  return ZUFAELLIGER_FEHLER_RECHNEN(v, v.ASL, v.STLEX, v.ELIPZ);
}

void clear_fix(navcore::STELVAR& v) {
  const int k = v.ASL == 1 ? 3 : 0;
  v.F[19][k] = v.F[20][k] = v.F[16][k] = v.F[17][k] = 0.0;
  v.F[15][0] = v.F[15][2] = v.F[15][4] = v.F[15][5] = 0.0;
  for (int c = 0; c <= v.ASL - v.STLEX && c < 8; ++c) v.F[6][c] = 0.0;
  v.ELIPZ = 'N';
}

bool sight_plausible(navcore::STELVAR& v, int r, double& Hc) {
  const int c = r - 1;
  v.MENUE = 'S';
  navcore::VORKOPPELN_STERN(v, c);
  navcore::GSW_Y_U_GRT_DELTA(v, c, v.MOZ);
  navcore::AZIMUT_HR(v, c);
  Hc = v.F[4][c];
  return std::fabs(v.F[13][c] - Hc) <= 0.8;
}

void fill_sun_document(const navcore::STELVAR& v, navcore::EINGABE& rec) {
  for (int c = 0; c < 8; ++c) {
    rec.set_RECTEMP(0, c, v.WT[c]);
    rec.set_RECTEMP(1, c, v.LT[c]);
    rec.set_RECSTNAME(0, c, v.SN[c]);
    rec.set_RECSTNAME(1, c, v.ST_NAMEE[c]);
    rec.set_RECZAHLE(0, c, v.F[2][c]);
    rec.set_RECZAHLE(1, c, v.F[13][c]);
    rec.set_RECZAHLA(0, c, v.F[5][c]);
    rec.set_RECZAHLA(1, c, v.F[14][c]);
    rec.set_RECZAHLA(4, c, v.F[6][c]);
  }
  rec.set_RECZAHLA(2, 0, v.F[0][v.ASL]);
  rec.set_RECZAHLA(2, 1, v.F[1][v.ASL]);
  const int k = v.ASL <= 1 ? 3 : 0;
  rec.set_RECZAHLA(2, 2, v.F[19][k]);
  rec.set_RECZAHLA(2, 3, v.F[20][k]);
  rec.set_RECZAHLA(2, 4, v.F[15][k]);
  rec.set_RECZAHLA(2, 5, v.F[2][v.ASL]);
  rec.set_RECZAHLA(3, 0, v.F[16][k]);
  rec.set_RECZAHLA(3, 1, v.F[17][k]);
  rec.set_RECZAHLA(3, 2, v.ASL);
  rec.set_RECZAHLA(3, 3, v.STLEX);
  rec.set_RECZAHLE(4, 0, v.F[15][2]);
  rec.set_RECZAHLE(4, 1, v.F[15][4]);
  rec.set_RECZAHLE(4, 2, v.F[15][5]);
}

}  // namespace rivaz
