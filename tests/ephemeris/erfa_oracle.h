// Reference places from ERFA for the tests: the geocentric apparent Greenwich hour angle and
// declination, horizontal parallax and semi-diameter of the Moon and the planets at an instant of
// UT1, from ERFA's own (independent) theories: moon98 for the Moon, plan94 with epv00 for the
// planets, IAU 2006/2000A precession-nutation and the Greenwich apparent sidereal time.
#pragma once

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace ephemeris_test {

struct Place {
  double gha;  // Greenwich hour angle, degrees, 0..360
  double dec;  // declination, degrees
  double hp;   // horizontal parallax, minutes of arc
  double sd;   // semi-diameter, minutes of arc
};

// Radii, km: the Earth's equatorial radius (WGS 84) and the bodies' mean (Moon) or equatorial
// radii of the IAU working group on cartographic coordinates.
inline constexpr double kEarthRadiusKm = 6378.137;
inline constexpr double kMoonRadiusKm = 1737.4;
inline constexpr double kMercuryRadiusKm = 2440.5;
inline constexpr double kVenusRadiusKm = 6051.8;
inline constexpr double kMarsRadiusKm = 3396.19;
inline constexpr double kJupiterRadiusKm = 71492.0;

// Dynamical time of an instant of UT1: TT - UTC from the leap-second table (TAI - UTC + 32.184 s),
// taking UT1 as UTC (they differ by less than 0.9 s). Beyond the table the last value holds.
inline void tt_of_ut1(double mjd_ut1, double& tt1, double& tt2) {
  int iy, im, id;
  double fd, dat;
  eraJd2cal(ERFA_DJM0, mjd_ut1, &iy, &im, &id, &fd);
  eraDat(iy, im, id, fd, &dat);  // status +1 (a date past the table's horizon) is expected
  tt1 = ERFA_DJM0;
  tt2 = mjd_ut1 + (dat + 32.184) / ERFA_DAYSEC;
}

// A geocentric vector in the GCRS (au) to the apparent place of the date.
inline Place place_of(const double gcrs[3], double mjd_ut1, double tt1, double tt2, double radius_km) {
  double rnpb[3][3], g[3] = {gcrs[0], gcrs[1], gcrs[2]}, p[3];
  eraPnm06a(tt1, tt2, rnpb);
  eraRxp(rnpb, g, p);
  double ra, dec;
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

// The Moon: geometric geocentric place (its light time of 1.3 s moves it by under 1").
inline Place erfa_moon(double mjd_ut1) {
  double tt1, tt2, pv[2][3];
  tt_of_ut1(mjd_ut1, tt1, tt2);
  eraMoon98(tt1, tt2, pv);
  return place_of(pv[0], mjd_ut1, tt1, tt2, kMoonRadiusKm);
}

// A planet (plan94 numbering: 1 Mercury, 2 Venus, 4 Mars, 5 Jupiter): the heliocentric place at
// the time the light left it, seen from the Earth at the instant, corrected for the annual
// aberration.
inline Place erfa_planet(int np, double radius_km, double mjd_ut1) {
  double tt1, tt2;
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
  double dist, u[3], v[3], app[3];
  eraPn(geo, &dist, u);
  eraSxp(ERFA_AULT / ERFA_DAYSEC, pvb[1], v);  // Earth's barycentric velocity in units of c
  const double s = eraPm(pvh[0]);
  const double bm1 = std::sqrt(1.0 - eraPm(v) * eraPm(v));
  eraAb(u, v, s, bm1, app);
  eraSxp(dist, app, geo);
  return place_of(geo, mjd_ut1, tt1, tt2, radius_km);
}

}  // namespace ephemeris_test
