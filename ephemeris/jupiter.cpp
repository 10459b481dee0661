#include "ephemeris/jupiter.h"

#include "ephemeris/jupiter_series.inc"
#include "ephemeris/planet.h"

namespace ephemeris {

namespace {

/*
 * JUPIROH: the distance series of Jupiter.
 *
 * Given:     MJD  modified Julian day number, UT
 * Returned:  RHO  the square of Jupiter's geocentric distance, AU^2 (the 113-term series)
 */
void JUPIROH(double MJD, double& RHO) {
  const double T = centuries_1900(MJD);
  const Arguments a = planet_arguments(T, kJupiterArguments);
  RHO = sum_series(kJupiterRHO, a, T);
}

}  // namespace

void JUPI(double MJD, double GRYT, double& GSWG, double& DECL, double& HP, double& RA) {
  double RHO = 0.0;
  JUPIROH(MJD, RHO);
  const double T = centuries_1900(MJD);
  // Reference longitude: the mean longitude of Jupiter Q (the first of its own arguments, before
  // the mean anomalies of Saturn S and Uranus U), in degrees before any reduction.
  const double Y = mean_argument(kJupiterArguments[0], T);
  const Arguments a = planet_arguments(T, kJupiterArguments);
  const double THE = sum_series(kJupiterTHE, a, T);
  const double PHI = sum_series(kJupiterPHI, a, T);
  planet_place(THE, RHO, PHI, Y, GRYT, 98.47, GSWG, DECL, HP, RA);
}

}  // namespace ephemeris
