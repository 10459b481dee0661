// The voyages and sights of the program's runs: the voyage data as the parameters give them, the
// sights a perfect sextant would read at the ship's true position (from the astrometric model of
// sky_oracle), typed as a navigator types them, and the keys that type them into the sight list.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "navcore/fix.h"
#include "navcore/funktion.h"
#include "navcore/stelvar.h"
#include "rivaz/computation.h"
#include "tests/support/erfa_oracle.h"

namespace rivaztest {

struct Voyage {
  int year = 2024, month = 6, day = 21;  // the run's clock gives the date
  int dr_h = 7, dr_m = 0;                // time of the dead-reckoning position, UT1
  int lat_deg = 54;                      // dead-reckoning position, typed exactly
  double lat_min = 30.0;
  char ns = 'N';
  int lon_deg = 10;
  double lon_min = 15.0;
  char ew = 'E';
  double speed = 12, course = 45;
  double eye = 10;                       // the height of eye without a configuration file
  double error_nm = 3, error_dir = 200;  // where the true position lies from the dead reckoning

  double dr_time() const { return dr_h + dr_m / 60.0; }
  double dr_lat() const { return (ns == 'S' ? -1 : 1) * (lat_deg + lat_min / 60); }
  double dr_lon() const { return (ew == 'W' ? -1 : 1) * (lon_deg + lon_min / 60); }
  // The command line: the voyage's time, position, speed and course, then the letter S.
  std::vector<std::string> words() const {
    char z[32], b[32], l[32], vv[32], k[32];
    std::snprintf(z, sizeof z, "Z=%.10g", dr_time());
    std::snprintf(b, sizeof b, "B=%.10g", dr_lat());
    std::snprintf(l, sizeof l, "L=%.10g", dr_lon());
    std::snprintf(vv, sizeof vv, "V=%g", speed);
    std::snprintf(k, sizeof k, "K=%g", course);
    return {z, b, l, vv, k, "S"};
  }
  // The ship's true position at time t (hours UT).
  void true_position(double t, double& lat, double& lon) const {
    double lat0 = 0, lon0 = 0;
    oracle::rhumb_line(dr_lat(), dr_lon(), error_dir, error_nm, lat0, lon0);
    const double run = (t - dr_time()) * speed;
    if (run >= 0) {
      oracle::rhumb_line(lat0, lon0, course, run, lat, lon);
    } else {
      oracle::rhumb_line(lat0, lon0, std::fmod(course + 180, 360), -run, lat, lon);
    }
  }
};

struct TypedSight {
  int h = 0, m = 0, s = 0;
  int degrees = 0;
  std::string minutes;  // two decimals, as typed
  double time() const { return navcore::ZEITDEZ(h, m, s); }
  double altitude() const { return navcore::GRAD(degrees, std::stod(minutes)); }
};

// The sextant altitude of the sun's lower limb at the ship's true position at h:m:s, air and
// water at 10 degC (the temperatures the sight list takes for empty fields).
inline TypedSight sky_sight(const Voyage& w, int h, int m, int s) {
  TypedSight t{h, m, s, 0, ""};
  double lat = 0, lon = 0;
  w.true_position(t.time(), lat, lon);
  const double ka = oracle::sun_sight(w.year, w.month, w.day, t.time(), lat, lon, w.eye, 10.0).sextant_altitude;
  double minutes = std::round(ka * 60 * 100) / 100;
  t.degrees = static_cast<int>(minutes / 60);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%.2f", minutes - t.degrees * 60);
  t.minutes = buf;
  return t;
}

inline std::string quoted(const std::string& s) { return "\"" + s + "\""; }
inline std::string two(int n) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%d", n);
  return buf;
}

// Keys that open the highlighted row of the sight list, type the sight (temperatures left empty)
// and end the editing with F10.
inline std::string row_keys(const TypedSight& t) {
  return "<Enter> " + quoted(two(t.h)) + " <Enter> " + quoted(two(t.m)) + " <Enter> " + quoted(two(t.s)) + " <Enter> " +
         quoted(two(t.degrees)) + " <Enter> " + quoted(t.minutes) + " <F10>\n";
}

// Keys for the whole list from its first row: every sight, Down between them, then Esc and "yes,
// the input data have changed".
inline std::string list_keys(const std::vector<TypedSight>& sights) {
  std::string k;
  for (std::size_t i = 0; i < sights.size(); ++i) {
    if (i > 0) k += "<Down> ";
    k += row_keys(sights[i]);
  }
  return k + "<Esc> \"y\"\n";
}

// The state the program reaches for the voyage and the sights, worked out here with the program's
// own chain (for the tests of what its screens show).
inline navcore::STELVAR chain(const Voyage& w, const std::vector<TypedSight>& sights, int stlex = 0) {
  navcore::STELVAR v;
  v.MENUE = 'S';
  v.TAG = w.day, v.MONAT = w.month, v.JAHR = w.year;
  v.ORTSZEIT = w.dr_time();
  v.BG = w.dr_lat(), v.LG = w.dr_lon(), v.VS = w.speed, v.RWK = w.course, v.AH = w.eye;
  v.ASL = static_cast<int>(sights.size()) - 1;
  v.STLEX = stlex;
  for (std::size_t s = 0; s < sights.size(); ++s) {
    v.F[navcore::feld::kTime][s] = sights[s].time();
    v.F[navcore::feld::kSextantAltitude][s] = sights[s].altitude();
    v.WT[s] = v.LT[s] = 10.0;
  }
  rivaz::reduce_sights(v);
  navcore::compute_fix(v);
  return v;
}

// An angle as the screens write it: degrees in 3 places, " ° ", minutes in 6 with 2 decimals,
// " ` " and the letter.
inline std::string angle(double x, const std::string& letter) {
  const double a = std::fabs(x);
  const int d = static_cast<int>(a);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%3d ° %6.2f ` %s", d, (a - d) * 60, letter.c_str());
  return buf;
}

inline std::string fixed(double x, int width, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%*.*f", width, decimals, x);
  return buf;
}

}  // namespace rivaztest
