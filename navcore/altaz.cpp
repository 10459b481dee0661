#include "navcore/altaz.h"

#include <cmath>

#include "navcore/column.h"
#include "navcore/funktion.h"
#include "navcore/letters.h"

namespace navcore {

void AZIMUT_HR(STELVAR& v, int S) {
  check_column(S, "AZIMUT_HR");
  const int k = program_letter(v.MENUE).shared_time ? v.ASL : S;
  check_column(k, "AZIMUT_HR");

  const double phi = v.F[feld::kDrLatitude][k];
  const double delta = v.F[feld::kDeclination][S];

  // 1, 2. Local hour angle 0..360 and meridian angle 0..180.
  double t = v.F[feld::kGha][S] + v.F[feld::kDrLongitude][k];
  if (t < 0.0) t += 360.0;
  if (t > 360.0) t = VOLLKREIS(t);
  const double tm = t > 180.0 ? 360.0 - t : t;

  // 3. Computed altitude.
  v.F[feld::kAltitude][S] =
      ASIN(std::sin(RAD(phi)) * std::sin(RAD(delta)) + std::cos(RAD(phi)) * std::cos(RAD(delta)) * std::cos(RAD(tm)));

  // 4, 5. Azimuth: on the meridian by the side of the zenith or pole, otherwise by quadrant.
  constexpr double kOnMeridian = 1e-9;
  double Zn = 0.0;
  if (tm < kOnMeridian) {
    Zn = phi - delta >= 0.0 ? 180.0 : 0.0;
  } else if (tm > 180.0 - kOnMeridian) {
    Zn = phi + delta >= 0.0 ? 0.0 : 180.0;
  } else {
    const double q =
        std::tan(RAD(delta)) * std::cos(RAD(phi)) / std::sin(RAD(tm)) - std::sin(RAD(phi)) / std::tan(RAD(tm));
    const bool east = t > 180.0;
    if (q == 0.0) {
      Zn = east ? 90.0 : 270.0;
    } else {
      const double Z = DEG(std::atan(1.0 / q));
      if (east) {
        Zn = q > 0.0 ? Z : 180.0 + Z;
      } else {
        Zn = q > 0.0 ? 360.0 - Z : 180.0 - Z;
      }
    }
  }
  v.F[feld::kAzimuth][S] = Zn;
}

}  // namespace navcore
