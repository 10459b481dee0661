#include "navcore/sun.h"

#include <cmath>

#include "navcore/column.h"
#include "navcore/funktion.h"
#include "navcore/letters.h"
#include "navcore/pascal.h"

namespace navcore {

using pascal::Int;

void GSW_Y_U_GRT_DELTA(STELVAR& v, int S, double& MOZ) {
  check_column(S, "GSW_Y_U_GRT_DELTA");
  const int c = program_letter(v.MENUE).shared_time ? v.ASL : S;
  check_column(c, "GSW_Y_U_GRT_DELTA");

  // 1. Time of day and day: past 24 h is the next day.
  const double t = v.F[feld::kTime][c];
  double ZT = t;
  double TG = v.TAG;
  if (t > 24.0) {
    ZT = t - 24.0;
    TG = v.TAG + 1.0;
  }

  // 2, 3. Modified Julian day (civil-date formula, good for 1901..2099) and days from J2000.
  const double JAHR = v.JAHR;
  const double MONAT = v.MONAT;
  v.MJD = 367.0 * JAHR - Int(7.0 * (Int((MONAT + 9.0) / 12.0) + JAHR) / 4.0) + Int(275.0 * MONAT / 9.0) + TG -
          678987.0 + ZT / 24.0;
  v.T = v.MJD - 51544.5;

  // 4..6. Mean longitude, mean anomaly, ecliptic longitude.
  const double LS = VOLLKREIS(0.9856474 * v.T) + 280.46;
  const double MS = VOLLKREIS(0.9856003 * v.T) + 357.528;
  const double LA = LS + 1.915 * std::sin(RAD(MS)) + 0.02 * std::sin(RAD(2.0 * MS));

  // 7. Meridian passage: 12 h minus the equation of time (9m52s and 7m41s as minutes).
  MOZ = 12.0 - (9.86666666667 * std::sin(RAD(2.0 * LA)) - 7.68333333333 * std::sin(RAD(MS))) / 60.0;

  // 8..10. Obliquity, declination, right ascension (half-angle form, 0..360).
  const double E1 = 23.439 - 0.0000004 * v.T;
  const double DE = ASIN(std::sin(RAD(LA)) * std::sin(RAD(E1)));
  double ALF = 2.0 * DEG(std::atan(std::cos(RAD(E1)) * std::sin(RAD(LA)) / (std::cos(RAD(LA)) + std::cos(RAD(DE)))));
  if (ALF < 0.0) ALF += 360.0;

  // 11. Hour angle of Aries from 1950 January 1, 0h.
  v.GRYT = VOLLKREIS(((v.MJD - ZT / 24.0) - 33282.0) * 0.985647348 + 100.07554 + 15.04107 * ZT);

  // 12, 13. Greenwich hour angle of the sun.
  double GRT = v.GRYT - ALF;
  if (GRT < 0.0) GRT += 360.0;
  v.F[feld::kGha][S] = GRT;
  v.F[feld::kDeclination][S] = DE;
}

}  // namespace navcore
