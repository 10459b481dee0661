// The Moon's place for one instant as the navigator needs it.
#pragma once

namespace ephemeris {

/*
 * MOON: Greenwich hour angle, declination, horizontal parallax and semi-diameter of the Moon.
 *
 * Given:
 *   JD    modified Julian day number of the instant (Julian date - 2400000.5), UT, with the
 *         fraction of the day (the day number the sun routine leaves in MJD)
 *   GSWW  Greenwich hour angle of Aries for the same instant, degrees, 0 <= value < 360
 *
 * Returned:
 *   GSWG  Greenwich hour angle of the Moon, degrees, 0 <= value < 360
 *   DECL  declination of the Moon, degrees, north positive (within about +-29)
 *   HP    horizontal parallax, minutes of arc (about 54 to 61.5)
 *   RA    semi-diameter (not the right ascension), minutes of arc (about 14.7 to 16.8)
 *
 * Notes:
 * 1. Three series in the mean arguments give, in Earth radii, THE = the Moon's component towards
 *    the celestial pole, RHO = the square of its geocentric distance, PHI = its component along
 *    the equator at right angles to the direction of the mean longitude C. Then
 *    RECT = asin(PHI / sqrt(RHO - THE^2)) + C, DECL = asin(THE / sqrt(RHO)), DIST = sqrt(RHO).
 * 2. HP = (206274.75 / DIST) / 60 and RA = (56204.92 / DIST) / 60; the ratio RA / HP is fixed.
 *    206274.75 is not the number of seconds of arc in a radian: the slightly larger value stands
 *    for the arcsine of 1 / DIST.
 * 3. The mean arguments are reduced to one revolution before the series, so day numbers far
 *    from 1900 lose nothing; only the T^2 terms and the terms marked T grow with time.
 * 4. Pure: reads nothing but its two inputs, writes nothing but its four outputs. RHO is always
 *    positive and larger than THE^2 for the day numbers of the twentieth and twenty-first
 *    centuries, so there is no error path.
 * 5. The time is taken as it comes (UT); the difference to dynamical time, about a minute in
 *    these decades, moves the Moon by about half a minute of arc and is within the method's
 *    accuracy.
 *
 * Source: T. C. van Flandern and K. F. Pulkkinen, "Low-precision formulae for planetary
 * positions", Astrophysical Journal Supplement 41, 391 (1979).
 */
void MOON(double JD, double GSWW, double& GSWG, double& DECL, double& HP, double& RA);

}  // namespace ephemeris
