#include "ephemeris/mercury.h"

#include "ephemeris/mercury_series.inc"
#include "ephemeris/planet.h"
#include "ephemeris/planet_arguments.inc"

namespace ephemeris {

void MERC(double MJD, double GRYT, double& GSWG, double& DECL, double& HP, double& RA) {
  const double T = centuries_1900(MJD);
  // Reference longitude: the Sun's mean longitude, in degrees before any reduction.
  const double Y = mean_argument(kPlanetSharedArguments[kL], T);
  const Arguments a = planet_arguments(T, kMercuryArguments);
  const double THE = sum_series(kMercuryTHE, a, T);
  const double RHO = sum_series(kMercuryRHO, a, T);
  const double PHI = sum_series(kMercuryPHI, a, T);
  planet_place(THE, RHO, PHI, Y, GRYT, 3.34, GSWG, DECL, HP, RA);
}

}  // namespace ephemeris
