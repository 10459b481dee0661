/*
 * Turns sextant altitudes into intercepts and keeps the active lines packed when some are erased.
 * Lines fill the slots from 0 while sights keep their columns, so after an erasure the two
 * numberings differ, and an ErasedSights mask leads from one to the other.
 */
#include "rivaz/reduction.h"

#include <cmath>

#include "navcore/funktion.h"

namespace feld = navcore::feld;

namespace rivaz {

using navcore::RAD;

double semi_diameter_change(int month) {
  switch (month) {
    case 1:
    case 12:
      return 0.3 / 60.0;
    case 2:
    case 11:
      return 0.2 / 60.0;
    case 3:
    case 10:
      return 0.1 / 60.0;
    case 4:
      return 0.0;
    case 5:
    case 6:
    case 7:
    case 8:
      return -0.2 / 60.0;
    case 9:
      return -0.1 / 60.0;
    default:
      return 0.0;
  }
}

void HB_GB_DH(navcore::STELVAR& v, int s) {
  if (v.F[feld::kSextantAltitude][s] <= 1.0) v.F[feld::kSextantAltitude][s] = 1.0;
  const double ka = v.F[feld::kSextantAltitude][s];
  const double hc = v.F[feld::kAltitude][s];
  // Dip in minutes of arc, brought to degrees: AH = 4 with equal temperatures gives 1.779 * 2 =
  // 3.558', about 0.059 degree.
  const double k = (1.779 * std::sqrt(v.AH) + 0.36 * (v.WT[s] - v.LT[s])) / 60.0;
  const double z = RAD(90.0 - ka);
  const double tz = std::tan(z);
  const double r = 281.70574 * (58.29 * tz - 0.067 * tz * tz * tz) / ((273.0 + v.LT[s]) * 60.0 * 60.0);
  const double p = 0.0026 * std::cos(RAD(ka - k - r));
  const double ho = ka + (-k - r + p + 16.0 / 60.0 + semi_diameter_change(static_cast<int>(std::trunc(v.MONAT))));
  v.F[feld::kObservedAltitude][s] = ho;
  v.F[feld::kIntercept][s] = ho - hc;
}

void STL_TAUSCH(navcore::STELVAR& v, int /*STLEX*/) {
  int j = 0;
  for (int i = 0; i <= v.ASL && i < 8; ++i) {
    if (j == v.STNR) ++j;
    if (j > 7) break;
    v.SN[i] = v.SN[j];
    v.F[feld::kIntercept][i] = v.F[feld::kIntercept][j];
    v.F[feld::kAzimuth][i] = v.F[feld::kAzimuth][j];
    ++j;
  }
}

int sight_of_line(const ErasedSights& erased, int ASL, int line) {
  for (int s = 0; s <= ASL && s < 8; ++s) {
    if (erased[static_cast<std::size_t>(s)]) continue;
    if (line-- == 0) return s;
  }
  return -1;
}

void drop_erased_lines(navcore::STELVAR& v, const ErasedSights& erased) {
  int k = 0;
  for (int s = 0; s <= v.ASL && s < 8; ++s) {
    if (erased[static_cast<std::size_t>(s)]) continue;
    v.SN[k] = v.SN[s];
    v.F[feld::kIntercept][k] = v.F[feld::kIntercept][s];
    v.F[feld::kAzimuth][k] = v.F[feld::kAzimuth][s];
    ++k;
  }
  // ASL is the last index, not a count: ASL = 4 with k = 3 lines kept gives 2 erased.
  v.STLEX = v.ASL + 1 - k;
}

bool find_erased_sights(const navcore::STELVAR& loaded, const navcore::STELVAR& reworked, ErasedSights& erased) {
  // Both come from the same sights and voyage data, worked out by the same routines and kept in
  // the document's reals (39 bits of mantissa): they agree far inside this.
  constexpr double kSame = 1e-6;
  const auto same = [&](int k, int s) {
    return std::fabs(loaded.F[feld::kAzimuth][k] - reworked.F[feld::kAzimuth][s]) < kSame &&
           std::fabs(loaded.F[feld::kIntercept][k] - reworked.F[feld::kIntercept][s]) < kSame;
  };
  const int ASL = loaded.ASL;
  if (ASL < 0 || ASL > 7 || loaded.STLEX < 0 || loaded.STLEX > ASL) return false;
  ErasedSights found{};
  int s = 0;
  // Each loaded line takes the next sight that agrees with it, and sights passed over count as
  // erased: lines A, C against sights A, B, C mark sight 1.
  for (int k = 0; k <= ASL - loaded.STLEX; ++k, ++s) {
    while (s <= ASL && !same(k, s)) found[static_cast<std::size_t>(s++)] = true;
    if (s > ASL) return false;
  }
  for (; s <= ASL; ++s) found[static_cast<std::size_t>(s)] = true;
  int count = 0;
  for (bool e : found) count += e;
  if (count != loaded.STLEX) return false;
  erased = found;
  return true;
}

}  // namespace rivaz
