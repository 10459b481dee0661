// Mercury's place (the body the lists call "Mercur") for one instant as the navigator needs it.
#pragma once

namespace ephemeris {

/*
 * MERC: Greenwich hour angle, declination, horizontal parallax and semi-diameter of Mercury.
 *
 * Given:
 *   MJD   modified Julian day number of the instant (Julian date - 2400000.5), UT, with the
 *         fraction of the day (the day number the sun routine leaves in MJD)
 *   GRYT  Greenwich hour angle of Aries for the same instant, degrees, 0 <= value < 360
 *
 * Returned:
 *   GSWG  Greenwich hour angle of Mercury, degrees, 0 <= value < 360
 *   DECL  declination, degrees, north positive
 *   HP    horizontal parallax, minutes of arc (about 0.10 to 0.27)
 *   RA    semi-diameter (not the right ascension), minutes of arc (about 0.04 to 0.10)
 *
 * Notes:
 * 1. The common method of the planet routines (ephemeris/planet.h): three series in the mean
 *    arguments give THE = rho sin(delta), RHO = rho^2 and PHI = rho cos(delta) sin(alpha - Y) in
 *    AU, rho being the geocentric distance (about 0.55 to 1.45 AU); the reference longitude Y is
 *    the Sun's mean longitude L.
 * 2. Semi-diameter at 1 AU: 3.34 seconds of arc; parallax at 1 AU: 8.794 seconds of arc.
 * 3. Pure: reads nothing but its two inputs, writes nothing but its four outputs; no error path.
 *
 * Source: T. C. van Flandern and K. F. Pulkkinen, "Low-precision formulae for planetary
 * positions", Astrophysical Journal Supplement 41, 391 (1979).
 */
void MERC(double MJD, double GRYT, double& GSWG, double& DECL, double& HP, double& RA);

}  // namespace ephemeris
