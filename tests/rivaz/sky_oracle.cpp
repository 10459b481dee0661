#include "sky_oracle.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <stdexcept>

namespace oracle {

namespace {
constexpr double kD2R = ERFA_DPI / 180.0;
}

SunSight sun_sight(int year, int month, int day, double ut_hours, double latitude, double longitude,
                   double height_of_eye, double air_temperature) {
  double utc1 = 0, utc2 = 0;
  int h = static_cast<int>(ut_hours);
  int m = static_cast<int>((ut_hours - h) * 60);
  double s = ((ut_hours - h) * 60 - m) * 60;
  if (eraDtf2d("UTC", year, month, day, h, m, s, &utc1, &utc2) < 0) throw std::runtime_error("bad date");
  double tai1 = 0, tai2 = 0, tt1 = 0, tt2 = 0;
  eraUtctai(utc1, utc2, &tai1, &tai2);
  eraTaitt(tai1, tai2, &tt1, &tt2);
  // The geometric direction of the sun from the Earth's centre in the ICRS: the aberration that
  // the astrometric chain below applies for the Earth's velocity gives the apparent place.
  double pvh[2][3], pvb[2][3];
  eraEpv00(tt1, tt2, pvh, pvb);
  double sun[3] = {-pvh[0][0], -pvh[0][1], -pvh[0][2]};
  double r = std::sqrt(sun[0] * sun[0] + sun[1] * sun[1] + sun[2] * sun[2]);
  double ra = 0, dec = 0;
  eraC2s(sun, &ra, &dec);
  double parallax_arcsec = 8.794143 / r;
  double aob, zob, hob, dob, rob, eo;
  // Observed place: standard pressure, 50 % humidity, visible light; observer at the sea surface
  // (the height of eye only changes the dip).
  if (eraAtco13(eraAnp(ra), dec, 0, 0, parallax_arcsec, 0, utc1, utc2, 0.0, longitude * kD2R, latitude * kD2R, 0.0, 0,
                0, 1013.25, air_temperature, 0.5, 0.55, &aob, &zob, &hob, &dob, &rob, &eo) < 0) {
    throw std::runtime_error("eraAtco13 failed");
  }
  double altitude = 90.0 - zob / kD2R;
  double semi_diameter = 959.63 / r / 3600.0;  // degrees
  double dip = 1.76 * std::sqrt(height_of_eye) / 60.0;
  SunSight sight;
  sight.observed_altitude = altitude;
  sight.sextant_altitude = altitude - semi_diameter + dip;
  sight.azimuth = aob / kD2R;
  return sight;
}

double distance_nm(double lat1, double lon1, double lat2, double lon2) {
  return eraSeps(lon1 * kD2R, lat1 * kD2R, lon2 * kD2R, lat2 * kD2R) / kD2R * 60.0;
}

void rhumb_line(double lat, double lon, double course, double distance, double& lat2, double& lon2) {
  const double d = distance / 60.0 * kD2R;  // radians of arc
  const double c = course * kD2R;
  const double p1 = lat * kD2R;
  const double dphi = d * std::cos(c);
  const double p2 = p1 + dphi;
  const double dpsi = std::log(std::tan(ERFA_DPI / 4 + p2 / 2) / std::tan(ERFA_DPI / 4 + p1 / 2));
  const double q = std::fabs(dpsi) > 1e-12 ? dphi / dpsi : std::cos(p1);
  const double dlambda = d * std::sin(c) / q;
  lat2 = p2 / kD2R;
  lon2 = lon + dlambda / kD2R;
  if (lon2 > 180) lon2 -= 360;
  if (lon2 < -180) lon2 += 360;
}

}  // namespace oracle
