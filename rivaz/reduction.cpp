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

}  // namespace rivaz
