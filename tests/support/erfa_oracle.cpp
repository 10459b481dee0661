#include "tests/support/erfa_oracle.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <stdexcept>

namespace oracle {

namespace {
constexpr double kD2R = ERFA_DPI / 180.0;
}

double delta_t(double mjd_ut1) {
  int iy = 0, im = 0, id = 0;
  double fd = 0, dat = 0;
  if (eraJd2cal(ERFA_DJM0, mjd_ut1, &iy, &im, &id, &fd) != 0) throw std::runtime_error("date out of ERFA's range");
  // Status +1 (a date past the table's horizon, where its last value holds) is expected; a
  // negative status is an error.
  if (eraDat(iy, im, id, fd, &dat) < 0) throw std::runtime_error("eraDat failed");
  return dat + 32.184;
}

void tt_of_ut1(double mjd_ut1, double& tt1, double& tt2) {
  tt1 = ERFA_DJM0;
  tt2 = mjd_ut1 + delta_t(mjd_ut1) / ERFA_DAYSEC;
}

double mjd_tt(double mjd_ut1) { return mjd_ut1 + delta_t(mjd_ut1) / ERFA_DAYSEC; }

Place place_of(const double gcrs[3], double mjd_ut1, double radius_km) {
  double tt1 = 0, tt2 = 0;
  tt_of_ut1(mjd_ut1, tt1, tt2);
  double rnpb[3][3], g[3] = {gcrs[0], gcrs[1], gcrs[2]}, p[3];
  eraPnm06a(tt1, tt2, rnpb);
  eraRxp(rnpb, g, p);
  double ra = 0, dec = 0;
  eraC2s(p, &ra, &dec);
  const double dist_km = eraPm(p) * ERFA_DAU / 1000.0;
  const double gast = eraGst06a(ERFA_DJM0, mjd_ut1, tt1, tt2);
  Place out{};
  out.gha = eraAnp(gast - ra) * ERFA_DR2D;
  out.dec = dec * ERFA_DR2D;
  out.hp = std::asin(kEarthRadiusKm / dist_km) * ERFA_DR2D * 60.0;
  out.sd = std::asin(radius_km / dist_km) * ERFA_DR2D * 60.0;
  return out;
}

Place erfa_sun(double mjd_ut1) {
  double tt1 = 0, tt2 = 0;
  tt_of_ut1(mjd_ut1, tt1, tt2);
  double pvh[2][3], pvb[2][3];
  eraEpv00(tt1, tt2, pvh, pvb);
  double geo[3] = {-pvh[0][0], -pvh[0][1], -pvh[0][2]};
  double dist = 0, u[3], v[3], app[3];
  eraPn(geo, &dist, u);
  eraSxp(ERFA_AULT / ERFA_DAYSEC, pvb[1], v);  // the Earth's velocity in units of c
  eraAb(u, v, dist, std::sqrt(1.0 - eraPm(v) * eraPm(v)), app);
  eraSxp(dist, app, geo);
  return place_of(geo, mjd_ut1, kSunRadiusKm);
}

Place erfa_moon(double mjd_ut1) {
  double tt1 = 0, tt2 = 0, pv[2][3];
  tt_of_ut1(mjd_ut1, tt1, tt2);
  eraMoon98(tt1, tt2, pv);
  return place_of(pv[0], mjd_ut1, kMoonRadiusKm);
}

Place erfa_planet(int np, double radius_km, double mjd_ut1) {
  double tt1 = 0, tt2 = 0;
  tt_of_ut1(mjd_ut1, tt1, tt2);
  double pvh[2][3], pvb[2][3];
  eraEpv00(tt1, tt2, pvh, pvb);
  double geo[3] = {0, 0, 0};
  double tau = 0.0;  // light time, days
  for (int i = 0; i < 3; ++i) {
    double pv[2][3];
    eraPlan94(tt1, tt2 - tau, np, pv);
    eraPmp(pv[0], pvh[0], geo);
    tau = eraPm(geo) * ERFA_AULT / ERFA_DAYSEC;
  }
  double dist = 0, u[3], v[3], app[3];
  eraPn(geo, &dist, u);
  eraSxp(ERFA_AULT / ERFA_DAYSEC, pvb[1], v);  // Earth's barycentric velocity in units of c
  const double s = eraPm(pvh[0]);
  const double bm1 = std::sqrt(1.0 - eraPm(v) * eraPm(v));
  eraAb(u, v, s, bm1, app);
  eraSxp(dist, app, geo);
  return place_of(geo, mjd_ut1, radius_km);
}

Place erfa_star(double ra_h, double dec_deg, double pmra_mas, double pmdec_mas, double mjd_ut1) {
  eraASTROM astrom{};
  double eo = 0;
  eraApci13(ERFA_DJM0, mjd_tt(mjd_ut1), &astrom, &eo);
  const double dec = dec_deg * kD2R;
  double ri = 0, di = 0;
  eraAtciq(ra_h * 15.0 * kD2R, dec, pmra_mas / std::cos(dec) * ERFA_DMAS2R, pmdec_mas * ERFA_DMAS2R, 0.0, 0.0, &astrom,
           &ri, &di);
  Place out{};
  out.gha = eraAnp(eraEra00(ERFA_DJM0, mjd_ut1) - ri) * ERFA_DR2D;
  out.dec = di * ERFA_DR2D;
  return out;
}

Horizon horizon_of(double gha, double dec, double latitude, double longitude) {
  double az = 0, el = 0;
  eraHd2ae(eraAnp((gha + longitude) * kD2R), dec * kD2R, latitude * kD2R, &az, &el);
  return {el * ERFA_DR2D, az * ERFA_DR2D};
}

double erfa_gmst(double mjd_ut1) {
  double tt1 = 0, tt2 = 0;
  tt_of_ut1(mjd_ut1, tt1, tt2);
  return eraGmst06(ERFA_DJM0, mjd_ut1, tt1, tt2) * ERFA_DR2D;
}

double erfa_gast(double mjd_ut1) {
  double tt1 = 0, tt2 = 0;
  tt_of_ut1(mjd_ut1, tt1, tt2);
  return eraGst06a(ERFA_DJM0, mjd_ut1, tt1, tt2) * ERFA_DR2D;
}

SunSight sun_sight(int year, int month, int day, double ut_hours, double latitude, double longitude,
                   double height_of_eye, double air_temperature) {
  double utc1 = 0, utc2 = 0;
  int h = static_cast<int>(ut_hours);
  int m = static_cast<int>((ut_hours - h) * 60);
  double s = ((ut_hours - h) * 60 - m) * 60;
  if (eraDtf2d("UTC", year, month, day, h, m, s, &utc1, &utc2) < 0) throw std::runtime_error("bad date");
  // UT1 = UTC: the dynamical time of the one convention above.
  const double tt1 = utc1, tt2 = utc2 + delta_t(utc1 - ERFA_DJM0 + utc2) / ERFA_DAYSEC;
  // The observer at the sea surface: standard pressure, 50 % humidity, visible light (the height
  // of eye only changes the dip); UT1 - UTC = 0. The star-independent parameters hold the
  // observer's barycentric place (the Earth's, and the observer's on it) and velocity.
  eraASTROM astrom;
  double eo = 0;
  if (eraApco13(utc1, utc2, 0.0, longitude * kD2R, latitude * kD2R, 0.0, 0, 0, 1013.25, air_temperature, 0.5, 0.55,
                &astrom, &eo) < 0) {
    throw std::runtime_error("eraApco13 failed");
  }
  // The geometric direction of the sun from the observer (not from the Earth's centre: the
  // sun's parallax, 8.8" at the horizon), in the ICRS: its barycentric place less the
  // observer's. The astrometric chain then applies the aberration of the observer's velocity,
  // precession-nutation, the Earth's rotation and refraction; no light deflection (the sun's own
  // light is not bent by the sun).
  double pvh[2][3], pvb[2][3];
  eraEpv00(tt1, tt2, pvh, pvb);
  double sun[3];
  for (int i = 0; i < 3; ++i) sun[i] = pvb[0][i] - pvh[0][i] - astrom.eb[i];
  const double r = std::sqrt(sun[0] * sun[0] + sun[1] * sun[1] + sun[2] * sun[2]);
  double ra = 0, dec = 0;
  eraC2s(sun, &ra, &dec);
  double ri = 0, di = 0;
  eraAtciqn(eraAnp(ra), dec, 0, 0, 0, 0, &astrom, 0, nullptr, &ri, &di);
  double aob, zob, hob, dob, rob;
  eraAtioq(ri, di, &astrom, &aob, &zob, &hob, &dob, &rob);
  double altitude = 90.0 - zob / kD2R;
  double semi_diameter = 959.63 / r / 3600.0;  // degrees
  double dip = 1.76 * std::sqrt(height_of_eye) / 60.0;
  SunSight sight;
  sight.observed_altitude = altitude;
  sight.sextant_altitude = altitude - semi_diameter + dip;
  sight.azimuth = aob / kD2R;
  return sight;
}

double sun_altitude(double mjd_ut1, double latitude, double longitude) {
  const Place sun = erfa_sun(mjd_ut1);
  const double lha = (sun.gha + longitude) * kD2R;
  double az = 0, el = 0;
  eraHd2ae(lha, sun.dec * kD2R, latitude * kD2R, &az, &el);
  return el / kD2R;
}

StarSight star_sight(double ra_hours, double dec_deg, double pm_ra, double pm_dec, int year, int month, int day,
                     double ut_hours, double latitude, double longitude, double height_of_eye, double air_temperature) {
  // The instant as a two-part UTC Julian date (UT1 = UTC, the convention above), from the day and
  // the fraction of the day, so that a time past 24 h or below 0 falls on its own day.
  double d1 = 0, d2 = 0;
  if (eraCal2jd(year, month, day, &d1, &d2) != 0) throw std::runtime_error("bad date");
  const double utc1 = d1, utc2 = d2 + ut_hours / 24.0;
  const double dec = dec_deg * kD2R;
  const double pr = pm_ra / std::cos(dec) * ERFA_DMAS2R;  // d(alpha)/dt, rad/yr
  const double pd = pm_dec * ERFA_DMAS2R;
  auto observed = [&](double pressure, double& az, double& alt) {
    double aob, zob, hob, dob, rob, eo;
    if (eraAtco13(ra_hours * 15.0 * kD2R, dec, pr, pd, 0, 0, utc1, utc2, 0.0, longitude * kD2R, latitude * kD2R, 0.0, 0,
                  0, pressure, air_temperature, 0.5, 0.55, &aob, &zob, &hob, &dob, &rob, &eo) < 0) {
      throw std::runtime_error("eraAtco13 failed");
    }
    az = aob / kD2R;
    alt = 90.0 - zob / kD2R;
  };
  StarSight s{};
  double az_refracted = 0, refracted = 0;
  observed(0.0, s.azimuth, s.altitude);  // no air: no refraction
  observed(1013.25, az_refracted, refracted);
  s.sextant_altitude = refracted + 1.76 * std::sqrt(height_of_eye) / 60.0;
  return s;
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
