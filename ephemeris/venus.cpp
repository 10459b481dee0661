/*
 * Turns a date into the place of Venus: the time in centuries feeds the reference longitude and
 * the arguments, three series are summed over those same arguments, and planet_place alone writes
 * the four results.
 */
#include "ephemeris/venus.h"

#include "ephemeris/planet.h"
#include "ephemeris/planet_arguments.inc"
#include "ephemeris/venus_series.inc"

namespace ephemeris {

void VENUS(double MJD, double GRYT, double& GSWG, double& DECL, double& HP, double& RA) {
  const double T = centuries_1900(MJD);
  // Reference longitude: the Sun's mean longitude, in degrees before any reduction.
  const double Y = mean_argument(kPlanetSharedArguments[kL], T);
  const Arguments a = planet_arguments(T, kVenusArguments);
  const double THE = sum_series(kVenusTHE, a, T);
  const double RHO = sum_series(kVenusRHO, a, T);
  const double PHI = sum_series(kVenusPHI, a, T);
  planet_place(THE, RHO, PHI, Y, GRYT, 8.41, GSWG, DECL, HP, RA);
}

}  // namespace ephemeris
