// The true azimuth of the object of a compass bearing: the sun, a star of the catalogue, the
// Moon, Mars, Venus, Jupiter or Mercury worked out for the instant of the bearing at the
// dead-reckoning position of that instant; a landmark's true bearing comes from the chart.
#pragma once

#include "navcore/stelvar.h"

namespace ephemeris {

/*
 * KP_OBJEKT_RECHNEN: the altitude and true azimuth of the bearing object FALL, in column 0.
 *
 * Given (v):
 *   BG, LG, ORTSZEIT, VS, RWK  the voyage data (dead-reckoning position at ORTSZEIT, speed and
 *                              course)
 *   JAHR, MONAT, TAG           the date of the voyage data
 *   F[kBearingTime]            the time of the bearing, decimal hours UT1 (the voyage time plus
 *                              the stop watch; above 24 is the next day)
 *   F[6..9][0]                 for a star ('2'): its catalogue values (navcore::put_star_values)
 *   F[kTrueAzimuth]            for a landmark ('8'): its true bearing TB, typed from the chart
 *   FALL                       the object, '1'..'8' (navcore::kBearingObjects)
 *
 * Returned (v):
 *   F[kDrLatitude][0], F[kDrLongitude][0], N[0][0], N[1][0]
 *                              the dead-reckoning position at the bearing (VORKOPPELN_STERN)
 *   MJD, T, GRYT, MOZ          the time base of the bearing (GSW_Y_U_GRT_DELTA)
 *   F[kDeclination][0], F[kGha][0]
 *                              the object's declination and Greenwich hour angle (for a landmark
 *                              the sun's, which nothing uses)
 *   F[kObjectAltitude]         the object's altitude, degrees (45 for a landmark)
 *   F[kTrueAzimuth]            Zn, degrees 0..360 (a landmark's TB is kept)
 *
 * Notes:
 * 1. In this order: dead reckoning to the bearing time, the sun routine (which the star, Moon
 *    and planet routines take their time base from), the object's routine, then AZIMUT_HR:
 *    '1' the sun as the sun routine leaves it; '2' SSW_DELTA_STERN; '3' MOND, '4' and '5'
 *    MARS_VENUS with 'M' and 'V' (the compass check's own short Moon, Mars and Venus); '6' JUPI;
 *    '7' MERC (which also leave the horizontal parallax and semi-diameter in HP and RA).
 * 2. The altitude and azimuth are geocentric, without refraction: what the compass check has
 *    always compared with the bearing. A bearing is taken low, where the Moon's parallax lowers
 *    it by up to a degree but leaves its azimuth.
 * 3. Any FALL other than '1'..'8' changes nothing and returns false; otherwise true.
 */
bool KP_OBJEKT_RECHNEN(navcore::STELVAR& v, char FALL);

}  // namespace ephemeris
