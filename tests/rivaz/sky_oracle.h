// What a perfect sextant reads: the sextant altitude of the sun's lower limb above the visible
// horizon for an observer at a known true position and time, from an independent high-precision
// model (ERFA: the Earth's ephemeris, the full astrometric chain with annual aberration,
// precession-nutation, Earth rotation, and refraction for the given air temperature and
// standard pressure; the dip of the visible horizon by the standard 1.76' * sqrt(h metres); the
// sun's semi-diameter from its distance). Test use only.
#pragma once

namespace oracle {

struct SunSight {
  double sextant_altitude;   // degrees, lower limb above the visible horizon
  double observed_altitude;  // degrees, the sun's centre after refraction, above the true horizon
  double azimuth;            // degrees from north through east
};

// year, month, day, UT in decimal hours (UT1 taken as UTC), latitude and longitude in degrees
// (east positive), height of eye in metres, air temperature in degC.
SunSight sun_sight(int year, int month, int day, double ut_hours, double latitude, double longitude,
                   double height_of_eye, double air_temperature);

// The great-circle distance between two positions, nautical miles.
double distance_nm(double lat1, double lon1, double lat2, double lon2);

// The position reached from lat, lon after running `distance` nautical miles on the rhumb line of
// the course (degrees), by the mercator sailing formulas.
void rhumb_line(double lat, double lon, double course, double distance, double& lat2, double& lon2);

}  // namespace oracle
