// The compass-check program's own Moon, Venus and Mars: compact computations that give the
// Greenwich hour angle and declination for the instant of a bearing (a compass check needs no
// parallax or semi-diameter). They agree with MOON, VENUS and MARS to a few hundredths of a
// degree.
#pragma once

#include "navcore/stelvar.h"

namespace ephemeris {

/*
 * MOND: the Moon from a short series of the principal lunar terms.
 *
 * Given (from v):
 *   JAHR, MONAT, TAG  date of the voyage data (whole numbers; years 1901..2099)
 *   F[kTime][S]       time of the bearing, UT, decimal hours from 0h of that date (may exceed 24)
 *   GRYT              Greenwich hour angle of Aries for the same instant, degrees
 *   S                 column of the body table, 0..7
 *
 * Returned (in v):
 *   F[kDeclination][S] declination of the Moon, degrees, north positive
 *   F[kGha][S]         Greenwich hour angle of the Moon, degrees, 0 <= value < 360
 *
 * Notes:
 * 1. The day number is the civil-date formula of the sun routine; the mean arguments are counted
 *    in Julian centuries from 1900 January 0.5.
 * 2. 14 terms in longitude and 8 in latitude (seconds of arc), turned into equatorial
 *    coordinates with the fixed obliquity 0.4091402 radians.
 * 3. The right ascension is taken with the quadrant of the longitude (a two-argument
 *    arctangent), so a longitude of exactly 90 or 270 degrees needs no division by zero.
 * 4. Nothing else of v is changed.
 *
 * Source: the principal periodic terms of the lunar theory in the short form of almanac
 * computing, as in O. Montenbruck and T. Pfleger, "Astronomy on the Personal Computer".
 */
void MOND(navcore::STELVAR& v, int S);

/*
 * MARS_VENUS: Venus or Mars from two-body orbits of the Earth and the planet.
 *
 * Given:
 *   v       the body table
 *   S       column of the body table, 0..7
 *   GRYT    Greenwich hour angle of Aries, degrees
 *   T       days from 2000 January 1, 12h (MJD - 51544.5)
 *   PLANET  'V' or 'v' Venus, 'M' or 'm' Mars
 *
 * Returned (in v):
 *   F[kDeclination][S] declination, degrees, north positive
 *   F[kGha][S]         Greenwich hour angle, degrees, 0 <= value < 360
 *
 * Notes:
 * 1. Mean elements of the date (epoch 1900 January 0.5) for the Sun's apparent orbit and the
 *    planet; Kepler's equation solved by fixed-point iteration until two successive values differ
 *    by less than 0.000001 degree (Sun) or 0.00001 degree (planet); heliocentric coordinates by the
 *    Gaussian vectors of the orbit referred to the equator; geocentric equatorial coordinates.
 * 2. The right ascension is taken with a two-argument arctangent: the half-angle form divides
 *    0 by 0 for a right ascension of exactly 0.
 * 3. The Kepler iteration converges in a few steps for these eccentricities; it is bounded at
 *    100 steps so that a value that is not a number cannot hold the program.
 * 4. Any other PLANET letter leaves v unchanged.
 *
 * Source: mean orbital elements of the date as in J. Meeus, "Astronomical Formulae for
 * Calculators"; the Gaussian vectors as in any textbook of orbit computation.
 */
void MARS_VENUS(navcore::STELVAR& v, int S, double GRYT, double T, char PLANET);

}  // namespace ephemeris
