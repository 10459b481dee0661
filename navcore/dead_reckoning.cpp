/*
 * Carries the voyage position along its course to each sight's time; every column starts from BG
 * and LG, never from another column.
 */
#include "navcore/dead_reckoning.h"

#include <cmath>

#include "navcore/column.h"
#include "navcore/funktion.h"

namespace navcore {

void VORKOPPELN_STERN(STELVAR& v, int ASL) {
  check_column(ASL, "VORKOPPELN_STERN");
  const int c = ASL;
  // A sight 30 minutes after ORTSZEIT at 12 knots gives 0.5 * 12 / 60 = 0.1 degree.
  const double d = (v.F[feld::kTime][c] - v.ORTSZEIT) * v.VS / 60.0;
  const double dphi = std::cos(RAD(v.RWK)) * d;
  v.F[feld::kDrLatitude][c] = v.BG + dphi;
  v.N[0][c] = latitude_letter(v.F[feld::kDrLatitude][c]);
  const double phim = v.BG + dphi / 2.0;
  const double lambda = normalised_longitude(v.LG + std::sin(RAD(v.RWK)) * d / std::cos(RAD(phim)));
  v.F[feld::kDrLongitude][c] = lambda;
  v.N[1][c] = longitude_letter(lambda);
}

void VORKOPPELN_RIVAZ(STELVAR& v) {
  check_column(v.ASL, "VORKOPPELN_RIVAZ");
  for (int c = 0; c <= v.ASL; ++c) VORKOPPELN_STERN(v, c);
}

}  // namespace navcore
