// The reference models of the tests, from ERFA (the reference implementation of the IAU's standards
// of fundamental astronomy, Debian's liberfa): the apparent places of the Sun, the Moon and the
// planets, the sidereal times, and what a perfect sextant reads of the Sun. Test use only.
//
// Dynamical time. The voyage times of the suite are UT1; ERFA's theories run on TT. Every oracle
// here takes, and every test that calls ERFA with a dynamical time must take, the one difference
//
//     TT - UT1 = delta_t(mjd_ut1) = (TAI - UTC) + 32.184 s,
//
// with TAI - UTC from ERFA's table of leap seconds (eraDat, the IERS's announcements in Bulletin
// C) and UT1 - UTC taken as 0: the IERS keeps |UT1 - UTC| below 0.9 s by its leap seconds, so the
// difference is right to 0.9 s from 1972 to the table's last leap second (2017 January 1,
// 37 s, in ERFA 2.0). Past the last leap second the last value holds (69.184 s); nobody can know
// the later ones, and an error of 10 s in it moves the Moon by about 5", the Sun by 0.4".
// Where an ERFA routine takes UTC (the observed place of sun_sight), UTC is the UT1 of the
// instant, in keeping with UT1 - UTC = 0.
#pragma once

namespace oracle {

// TT - UT1 in seconds at the instant mjd_ut1 (modified Julian day, UT1).
double delta_t(double mjd_ut1);

// The instant mjd_ut1 in TT, as ERFA's two-part Julian date (ERFA_DJM0, MJD + delta_t).
void tt_of_ut1(double mjd_ut1, double& tt1, double& tt2);

// The same as a one-part modified Julian day, TT.
double mjd_tt(double mjd_ut1);

struct Place {
  double gha;  // Greenwich hour angle, degrees, 0..360
  double dec;  // declination, degrees
  double hp;   // horizontal parallax, minutes of arc
  double sd;   // semi-diameter, minutes of arc
};

// Radii, km: the Earth's equatorial radius (WGS 84), the Sun's as the almanac takes it, and the
// bodies' mean (Moon) or equatorial radii of the IAU working group on cartographic coordinates.
inline constexpr double kEarthRadiusKm = 6378.137;
inline constexpr double kSunRadiusKm = 696000.0;
inline constexpr double kMoonRadiusKm = 1737.4;
inline constexpr double kMercuryRadiusKm = 2440.5;
inline constexpr double kVenusRadiusKm = 6051.8;
inline constexpr double kMarsRadiusKm = 3396.19;
inline constexpr double kJupiterRadiusKm = 71492.0;

// A geocentric vector in the GCRS (au) at the instant mjd_ut1 to the apparent place of the date:
// IAU 2006/2000A bias-precession-nutation and the Greenwich apparent sidereal time.
Place place_of(const double gcrs[3], double mjd_ut1, double radius_km);

// The Sun: the Earth's heliocentric place and barycentric velocity (epv00) and the annual
// aberration. Its light time (8.3 minutes, in which it moves against the barycentre by a few
// kilometres) is left out.
Place erfa_sun(double mjd_ut1);

// The Moon: geometric geocentric place of moon98 (its light time of 1.3 s moves it by under 1").
Place erfa_moon(double mjd_ut1);

// A planet (plan94 numbering: 1 Mercury, 2 Venus, 4 Mars, 5 Jupiter): the heliocentric place at
// the time the light left it, seen from the Earth at the instant, corrected for the annual
// aberration.
Place erfa_planet(int np, double radius_km, double mjd_ut1);

// A star of a catalogue at J2000.0 (right ascension in hours, declination in degrees, proper
// motions in milliarcseconds a year, that in right ascension as mu_alpha cos(dec)): its apparent
// place of the instant (eraApci13 + eraAtciq: proper motion, light deflection, annual aberration,
// bias-precession-nutation), its Greenwich hour angle from the Earth rotation angle. hp and sd are 0.
Place erfa_star(double ra_h, double dec_deg, double pmra_mas, double pmdec_mas, double mjd_ut1);

// The geocentric altitude and true azimuth (degrees, from north through east) of a body of the
// Greenwich hour angle and declination given, for an observer at latitude and longitude (east
// positive), without refraction (eraHd2ae).
struct Horizon {
  double altitude;
  double azimuth;
};
Horizon horizon_of(double gha, double dec, double latitude, double longitude);

// Greenwich mean (IAU 2006) and apparent (IAU 2006/2000A) sidereal time, degrees, 0..360.
double erfa_gmst(double mjd_ut1);
double erfa_gast(double mjd_ut1);

// What a perfect sextant reads: the sextant altitude of the sun's lower limb above the visible
// horizon for an observer at a known true position and time: the sun's direction from the
// observer (its parallax included), then the full astrometric chain (eraApco13, eraAtciqn,
// eraAtioq: aberration, precession-nutation, Earth rotation, and refraction for the given air
// temperature and standard pressure, 50 % humidity, visible light; observer at the sea surface),
// the dip of the visible horizon by the standard 1.76' * sqrt(h metres), the sun's semi-diameter
// from its distance.
struct SunSight {
  double sextant_altitude;   // degrees, lower limb above the visible horizon
  double observed_altitude;  // degrees, the sun's centre after refraction, above the true horizon
  double azimuth;            // degrees from north through east
};

// year, month, day, UT1 in decimal hours, latitude and longitude in degrees (east positive),
// height of eye in metres, air temperature in degC.
SunSight sun_sight(int year, int month, int day, double ut_hours, double latitude, double longitude,
                   double height_of_eye, double air_temperature);

// The sun's centre as seen from a position (latitude, longitude east positive, degrees) at the
// instant mjd_ut1: its altitude above the true horizon without refraction, degrees, from the
// apparent place of erfa_sun (geocentric: the sun's parallax of 9" is left out).
double sun_altitude(double mjd_ut1, double latitude, double longitude);

// What a perfect sextant reads of a star: the observed place of a star of a catalogue (ICRS place
// at J2000.0 with its proper motion) for an observer at a known position and time, by the full
// astrometric chain (eraAtco13: proper motion, light deflection, annual aberration,
// precession-nutation, Earth rotation), without and with refraction (standard pressure, the given
// air temperature, 50 % humidity, visible light; observer at the sea surface), and the dip of the
// visible horizon by the standard 1.76' * sqrt(h metres).
struct StarSight {
  double altitude;          // degrees above the true horizon, no refraction (the computed altitude)
  double azimuth;           // degrees from north through east
  double sextant_altitude;  // degrees: the refracted altitude above the visible horizon
};

// ra_hours, dec_deg: the place at J2000.0; pm_ra, pm_dec: proper motion in mas/yr, the one in
// right ascension as mu_alpha * cos(dec); the instant as year, month, day and UT1 in decimal
// hours; the observer's latitude and longitude (degrees, east positive), height of eye (m) and
// air temperature (degC).
StarSight star_sight(double ra_hours, double dec_deg, double pm_ra, double pm_dec, int year, int month, int day,
                     double ut_hours, double latitude, double longitude, double height_of_eye, double air_temperature);

// The great-circle distance between two positions, nautical miles.
double distance_nm(double lat1, double lon1, double lat2, double lon2);

// The position reached from lat, lon after running `distance` nautical miles on the rhumb line of
// the course (degrees), by the mercator sailing formulas.
void rhumb_line(double lat, double lon, double course, double distance, double& lat2, double& lon2);

}  // namespace oracle
