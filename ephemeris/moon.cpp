#include "ephemeris/moon.h"

#include <cmath>

#include "ephemeris/moon_series.inc"
#include "ephemeris/series.h"
#include "navcore/funktion.h"

namespace ephemeris {

void MOON(double JD, double GSWW, double& GSWG, double& DECL, double& HP, double& RA) {
  using navcore::ASIN;
  using navcore::RED;

  const double T = centuries_1900(JD);

  // A, G, B, D, N, E, W reduced and in radians; C, the mean longitude, reduced in degrees.
  Arguments a{};
  for (int i = 0; i < 7; ++i) a[i] = argument_radians(kMoonArguments[i], T);
  const double C = RED(mean_argument(kMoonArguments[7], T));

  const double THE = sum_series(kMoonTHE, a, T);
  const double RHO = sum_series(kMoonRHO, a, T);
  const double PHI = sum_series(kMoonPHI, a, T);

  const double RECT = ASIN(PHI / std::sqrt(RHO - THE * THE)) + C;  // not reduced
  DECL = ASIN(THE / std::sqrt(RHO));
  const double DIST = std::sqrt(RHO);
  HP = (206274.75 / DIST) / 60.0;
  RA = (56204.92 / DIST) / 60.0;
  GSWG = hour_angle_0_360(RED(GSWW - RECT));
}

}  // namespace ephemeris
