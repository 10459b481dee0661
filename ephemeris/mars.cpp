#include "ephemeris/mars.h"

#include "ephemeris/mars_series.inc"
#include "ephemeris/planet.h"

namespace ephemeris {

void MARS(double JD, double GRYT, double& GSWG, double& DECL, double& HP, double& RA) {
  const double T = centuries_1900(JD);
  // Reference longitude: the mean longitude of Mars P, in degrees before any reduction.
  const double Y = mean_argument(kMarsArguments[0], T);
  const Arguments a = planet_arguments(T, kMarsArguments);
  const double THE = sum_series(kMarsTHE, a, T);
  const double RHO = sum_series(kMarsRHO, a, T);
  const double PHI = sum_series(kMarsPHI, a, T);
  planet_place(THE, RHO, PHI, Y, GRYT, 4.68, GSWG, DECL, HP, RA);
}

}  // namespace ephemeris
