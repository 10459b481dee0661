// The common method of the planet routines (Venus, Mars, Jupiter, Mercury): the mean arguments and
// the closing steps from the three series to the navigational place.
#pragma once

#include <span>

#include "ephemeris/series.h"

namespace ephemeris {

// Slots of the shared mean arguments in a planet's argument vector; the planet's own arguments
// follow from slot kOwn on, in the order of its table.
enum PlanetArgument : int { kC = 0, kV, kM, kN, kG, kL, kJ, kOwn };

/*
 * planet_arguments: the mean arguments of a planet series.
 *
 * Given:  T    Julian centuries from 1900 January 0.5
 *         own  the planet's own mean arguments (at most three)
 * Returned:    C, V, M, N, G, L, J and then the own arguments, each reduced into 0..360 degrees
 *              and in radians
 */
Arguments planet_arguments(double T, std::span<const MeanArgument> own);

/*
 * planet_place: the navigational place from the three series.
 *
 * Given:
 *   THE   rho sin(delta), AU (rho the geocentric distance, delta the declination)
 *   RHO   rho^2, AU^2
 *   PHI   rho cos(delta) sin(alpha - Y), AU (alpha the right ascension)
 *   Y     reference longitude, degrees, not reduced (the Sun's or the planet's mean longitude)
 *   GRYT  Greenwich hour angle of Aries, degrees
 *   s0    semi-diameter of the planet at 1 AU, seconds of arc
 *
 * Returned:
 *   GSWG  Greenwich hour angle, degrees, 0 <= value < 360
 *   DECL  declination, degrees, north positive
 *   HP    horizontal parallax, minutes of arc: (8.794 / rho) / 60
 *   RA    semi-diameter, minutes of arc: (s0 / rho) / 60
 *
 * Notes:
 * 1. The right ascension RECT = RED(asin(PHI / sqrt(RHO - THE^2)) + Y) lies in 0..360; it stays
 *    internal.
 * 2. For the planets RHO always exceeds THE^2, so the roots and arcsines are defined.
 */
void planet_place(double THE, double RHO, double PHI, double Y, double GRYT, double s0, double& GSWG, double& DECL,
                  double& HP, double& RA);

}  // namespace ephemeris
