// The planner against the real sky: for ships under way from 1980 to 2049 between 60 S and 60 N,
// morning and evening, the window's times against the instants the sun's centre really stands 12
// and 6 degrees below the horizon at the ship's position, and every star of the choice (the
// candidates of all sectors, the recommended ones among them) against what a perfect sextant
// reads: computed altitude and azimuth, and the expected sextant altitude. The reference is the
// one ERFA oracle of the tests (tests/support/erfa_oracle.h) with the ship on its rhumb line and
// the stars from the catalogue's source table (data/stars.tsv, not the generated file).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <erfa.h>

#include "ephemeris/planner_bodies.h"
#include "navcore/altaz.h"
#include "navcore/star.h"
#include "navcore/star_choice.h"
#include "navcore/stelvar.h"
#include "navcore/sun.h"
#include "navcore/twilight.h"
#include "tests/stars/source_table.h"
#include "tests/support/erfa_oracle.h"
#include "tests/support/error_stats.h"

namespace feld = navcore::feld;

namespace {

using test_support::ErrorStats;

constexpr double kEye = 10.0;  // metres
constexpr double kAir = 10.0;  // degC, the planner's temperatures

// A small generator of the voyages, the same every run.
struct Lcg {
  std::uint64_t s;
  double next() {
    s = s * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(s >> 11) / 9007199254740992.0;
  }
  double in(double lo, double hi) { return lo + (hi - lo) * next(); }
};

struct Voyage {
  int year, month, day;
  double dr_time, lat, lon, speed, course;
  navcore::Twilight tw;
  std::string text() const {
    char b[160];
    std::snprintf(b, sizeof b, "%s %04d-%02d-%02d DR %.3f h %.3f %.3f %.1f kn %.0f deg",
                  tw == navcore::Twilight::kMorning ? "morning" : "evening", year, month, day, dr_time, lat, lon, speed,
                  course);
    return b;
  }
  // The ship's true position at t hours from 0h of the voyage date: the rhumb line.
  void at(double t, double& la, double& lo) const {
    const double run = (t - dr_time) * speed;
    oracle::rhumb_line(lat, lon, run >= 0 ? course : std::fmod(course + 180.0, 360.0), std::fabs(run), la, lo);
  }
  double mjd(double t) const {
    const double y = year, m = month;
    return 367.0 * y - std::trunc(7.0 * (std::trunc((m + 9.0) / 12.0) + y) / 4.0) + std::trunc(275.0 * m / 9.0) + day -
           678987.0 + t / 24.0;
  }
};

navcore::STELVAR state_of(const Voyage& w) {
  navcore::STELVAR v;
  v.MENUE = w.tw == navcore::Twilight::kMorning ? 'M' : 'A';
  v.JAHR = w.year;
  v.MONAT = w.month;
  v.TAG = w.day;
  v.ORTSZEIT = w.dr_time;
  v.BG = w.lat;
  v.LG = w.lon;
  v.VS = w.speed;
  v.RWK = w.course;
  v.AH = kEye;
  return v;
}

// The instant near `guess` (hours from 0h of the voyage date) at which the sun's centre, seen
// from the ship, passes `depression` degrees (negative) going the way of the twilight; NaN when
// it does not within an hour.
double true_instant(const Voyage& w, double guess, double depression) {
  const bool rising = w.tw == navcore::Twilight::kMorning;
  auto f = [&](double t) {
    double la = 0, lo = 0;
    w.at(t, la, lo);
    const double h = oracle::sun_altitude(w.mjd(t), la, lo) - depression;
    return rising ? h : -h;  // increasing through 0 at the instant
  };
  double a = guess - 1.0, b = guess + 1.0;
  if (!(f(a) < 0 && f(b) > 0)) return std::nan("");
  for (int i = 0; i < 60; ++i) {
    const double m = (a + b) / 2;
    (f(m) < 0 ? a : b) = m;
  }
  return (a + b) / 2;
}

// The voyages: dates spread over 1980..2049, latitudes 60 S..60 N, any longitude, 5 to 25 kn on any
// course, the dead-reckoning time 0.5 to 4 hours before the twilight (on the same UT day, as a
// navigator enters it in the afternoon or the small hours).
std::vector<Voyage> voyages(int n) {
  std::vector<Voyage> out;
  Lcg r{20240621};
  while (static_cast<int>(out.size()) < n) {
    Voyage w{};
    w.year = 1980 + static_cast<int>(r.in(0, 70));
    w.month = 1 + static_cast<int>(r.in(0, 12));
    w.day = 1 + static_cast<int>(r.in(0, 28));
    w.lat = r.in(-60, 60);
    w.lon = r.in(-180, 180);
    w.speed = r.in(5, 25);
    w.course = r.in(0, 360);
    w.tw = r.next() < 0.5 ? navcore::Twilight::kMorning : navcore::Twilight::kEvening;
    const double before = r.in(0.5, 4.0);
    w.dr_time = 12.0;
    navcore::STELVAR probe = state_of(w);
    probe.VS = 0;
    const navcore::WindowPass p = navcore::twilight_window(probe, w.tw);
    if (!p.possible() || p.t12 == 0.0) continue;
    w.dr_time = p.raw[navcore::kEarliestUt] - before;
    if (w.dr_time < 0 || w.dr_time >= 24) continue;
    out.push_back(w);
  }
  return out;
}

TEST(PlannerAccuracy, TheWindowAgainstTheSunsCentreAtTwelveAndSixDegrees) {
  ErrorStats morning_obs("observation, morning (-12 deg)"), evening_obs("observation, evening (-6 deg)");
  ErrorStats morning_latest("latest, morning (-6 deg)"), evening_latest("latest, evening (-12 deg)");
  int missing = 0;
  for (const Voyage& w : voyages(400)) {
    navcore::STELVAR v = state_of(w);
    const navcore::WindowPass p = navcore::twilight_window(v, w.tw);
    ASSERT_TRUE(p.possible()) << w.text();
    const bool morning = w.tw == navcore::Twilight::kMorning;
    const double t_obs = feld::at(v.F, feld::kObservationTime);
    const double t_latest = p.raw[navcore::kLatestUt];
    const double ref_obs = true_instant(w, t_obs, morning ? -12.0 : -6.0);
    const double ref_latest = true_instant(w, t_latest, morning ? -6.0 : -12.0);
    if (std::isnan(ref_obs) || std::isnan(ref_latest)) {
      ++missing;
      continue;
    }
    (morning ? morning_obs : evening_obs).add((t_obs - ref_obs) * 3600.0, w.text());
    (morning ? morning_latest : evening_latest).add((t_latest - ref_latest) * 3600.0, w.text());
  }
  std::printf("Twilight window against ERFA's sun, seconds of time (%d voyages without a crossing):\n", missing);
  for (const ErrorStats* s : {&morning_obs, &evening_obs, &morning_latest, &evening_latest}) s->print(" s");
  std::printf("  worst observation: %s / %s\n", morning_obs.worst().c_str(), evening_obs.worst().c_str());
  EXPECT_EQ(missing, 0);
  EXPECT_GT(morning_obs.n() + evening_obs.n(), 350);
  EXPECT_LT(morning_obs.max(), 30.0);
  EXPECT_LT(evening_obs.max(), 30.0);
}

TEST(PlannerAccuracy, TheStarsOfTheChoiceAgainstAPerfectSextant) {
  const auto records = navcore::read_catalogue(stars_test::catalogue_path());
  std::map<std::string, stars_test::SourceStar> source;
  for (const auto& s : stars_test::source_table()) source[s.name] = s;
  ASSERT_EQ(source.size(), 50u);

  ErrorStats hc("Hc"), zn("Zn"), zn_low("Zn, Hc below 60 deg"), zn_arc("Zn as an arc of the sky (Zn cos Hc)");
  ErrorStats ehs("ehs - sextant reading");
  ErrorStats recommended_ehs("ehs of the recommended stars"), dr("position at the observation (NM)");
  for (const Voyage& w : voyages(120)) {
    navcore::STELVAR v = state_of(w);
    navcore::twilight_window(v, w.tw);
    navcore::RESET_STERN(v);
    navcore::scan_catalogue(v, records);
    const double t = feld::at(v.F, feld::kObservationTime);
    double lat = 0, lon = 0;
    w.at(t, lat, lon);
    dr.add(oracle::distance_nm(lat, lon, v.F[feld::kDrLatitude][0], v.F[feld::kDrLongitude][0]), w.text());
    // The time as the reference takes it: hours of the voyage date, any value.
    for (std::size_t k = 0; k < 8; ++k) {
      for (int i = 0; i <= v.NR1[k]; ++i) {
        const auto c = static_cast<std::size_t>(i);
        const std::string& name = v.STN[k][c];
        ASSERT_EQ(source.count(name), 1u) << name;
        const stars_test::SourceStar& s = source[name];
        const oracle::StarSight ref =
            oracle::star_sight(s.ra_h, s.dec_deg, s.pmra, s.pmdec, w.year, w.month, w.day, t, lat, lon, kEye, kAir);
        // Our computed altitude of the same star at the same instant and position: the scan's
        // own chain for one star (the scan keeps only the azimuth and the ehs).
        navcore::STELVAR one = v;
        for (const navcore::ZIREV& r : records) {
          if (r.RECNAME() == name) navcore::put_star_values(one, 0, r);
        }
        navcore::GSW_Y_U_GRT_DELTA(one, 0, one.MOZ);
        navcore::SSW_DELTA_STERN(one, 0, one.T);
        navcore::AZIMUT_HR(one, 0);
        const double our_hc = one.F[feld::kAltitude][0];
        EXPECT_EQ(one.F[feld::kAzimuth][0], v.STD[navcore::kCandidateAzimuth][k][c]) << name;
        const std::string who = name + " " + w.text();
        hc.add((our_hc - ref.altitude) * 60.0, who);
        const double dzn = std::remainder(v.STD[navcore::kCandidateAzimuth][k][c] - ref.azimuth, 360.0) * 60.0;
        zn.add(dzn, who);
        if (ref.altitude < 60.0) zn_low.add(dzn, who);
        zn_arc.add(dzn * std::cos(ref.altitude * M_PI / 180.0), who);
        const double de = (v.STD[navcore::kCandidateEhs][k][c] - ref.sextant_altitude) * 60.0;
        ehs.add(de, who);
        if (v.SN[k + 1] == name) recommended_ehs.add(de, who);
      }
    }
  }
  std::printf("Stars of the choice against ERFA's observed places, minutes of arc:\n");
  for (const ErrorStats* s : {&hc, &zn, &zn_low, &zn_arc, &ehs, &recommended_ehs}) s->print();
  dr.print(" NM");
  std::printf("  worst Hc: %s\n  worst Zn: %s\n  worst ehs: %s\n", hc.worst().c_str(), zn.worst().c_str(),
              ehs.worst().c_str());
  EXPECT_GT(hc.n(), 1000);
  EXPECT_LT(hc.max(), 0.5);
  // The azimuth's error is the error of the place across the vertical over cos Hc: within 0.5'
  // as an arc of the sky and for every star up to 60 degrees; above that it grows to about 0.7'.
  EXPECT_LT(zn_arc.max(), 0.5);
  EXPECT_LT(zn_low.max(), 0.5);
  EXPECT_LT(zn.max(), 0.75);
  EXPECT_LT(ehs.max(), 0.5);
}

// What a perfect sextant reads of the lower limb of the Moon or a planet from the ship: ERFA's
// apparent geocentric place, moved to the observer on the Earth's surface (the parallax, for a
// spherical Earth, as the planner's formula takes it), ERFA's refraction (eraRefco: 10 degC,
// standard pressure, 50 % humidity, visible light), the dip 1.76' sqrt(h) and the semi-diameter
// seen from the observer. Altitudes in degrees.
struct LimbSight {
  double altitude;  // the centre's topocentric altitude, no refraction
  double azimuth;
  double sextant_altitude;
};

LimbSight limb_sight(const oracle::Place& p, double lat, double lon) {
  const double d2r = M_PI / 180.0;
  double az = 0, el = 0;
  eraHd2ae((p.gha + lon) * d2r, p.dec * d2r, lat * d2r, &az, &el);
  const double rho = 1.0 / std::sin(p.hp / 60.0 * d2r);  // distance in Earth radii
  const double x = rho * std::cos(el), z = rho * std::sin(el) - 1.0;
  const double topo = std::atan2(z, x);
  const double dist = std::hypot(x, z);
  const double sd = std::asin(std::sin(p.sd / 60.0 * d2r) * rho / dist);
  double refa = 0, refb = 0;
  eraRefco(1013.25, kAir, 0.5, 0.55, &refa, &refb);
  const double tz = std::tan(M_PI / 2 - topo);
  const double refraction = refa * tz + refb * tz * tz * tz;
  return {topo / d2r, az / d2r, (topo + refraction - sd) / d2r + 1.76 * std::sqrt(kEye) / 60.0};
}

TEST(PlannerAccuracy, TheMoonAndThePlanetsAgainstTheirLowerLimbReadings) {
  const char* names[5] = {"Mars", "Venus", "Jupiter", "Mercury", "Moon"};
  struct Body {
    int np;
    double radius;
  };
  const Body erfa[5] = {{4, oracle::kMarsRadiusKm},
                        {2, oracle::kVenusRadiusKm},
                        {5, oracle::kJupiterRadiusKm},
                        {1, oracle::kMercuryRadiusKm},
                        {0, oracle::kMoonRadiusKm}};
  std::vector<ErrorStats> ehs, zn;
  for (const char* n : names) {
    ehs.emplace_back(std::string(n) + " ehs");
    zn.emplace_back(std::string(n) + " Zn");
  }
  int not_visible_agree = 0, not_visible = 0;
  for (const Voyage& w : voyages(200)) {
    navcore::STELVAR v = state_of(w);
    navcore::twilight_window(v, w.tw);
    navcore::RESET_STERN(v);
    const double t = feld::at(v.F, feld::kObservationTime);
    const double lat = v.F[feld::kDrLatitude][0], lon = v.F[feld::kDrLongitude][0];
    for (int n = 0; n < 5; ++n) {
      ephemeris::compute_body(v, n);
      const double mjd = w.mjd(t);
      const oracle::Place p =
          n == feld::kMoon ? oracle::erfa_moon(mjd) : oracle::erfa_planet(erfa[n].np, erfa[n].radius, mjd);
      const LimbSight ref = limb_sight(p, lat, lon);
      const double our_ehs = v.F[feld::kBodyEhs][static_cast<std::size_t>(n)];
      if (ref.altitude < -3.0) {
        // Well below the horizon: the planner must say so.
        ++not_visible;
        not_visible_agree += our_ehs < 0;
        continue;
      }
      if (ref.altitude < 10.0 || ref.altitude > 80.0) continue;
      ehs[static_cast<std::size_t>(n)].add((our_ehs - ref.sextant_altitude) * 60.0, w.text());
      zn[static_cast<std::size_t>(n)].add(
          std::remainder(v.F[feld::kBodyAzimuth][static_cast<std::size_t>(n)] - ref.azimuth, 360.0) * 60.0 *
              std::cos(ref.altitude * M_PI / 180.0),
          w.text());
    }
  }
  std::printf("Moon and planets against ERFA (lower limb, 10..80 degrees), minutes of arc (Zn as an arc):\n");
  for (int n = 0; n < 5; ++n) {
    ehs[static_cast<std::size_t>(n)].print();
    zn[static_cast<std::size_t>(n)].print();
  }
  std::printf("  bodies more than 3 degrees below the horizon reported not visible: %d of %d\n", not_visible_agree,
              not_visible);
  EXPECT_EQ(not_visible_agree, not_visible);
  for (int n = 0; n < 5; ++n) {
    EXPECT_GT(ehs[static_cast<std::size_t>(n)].n(), 10) << names[n];
    // The series' own agreement with ERFA's theories (the README's table) bounds these.
    EXPECT_LT(ehs[static_cast<std::size_t>(n)].max(), 3.0) << names[n];
    EXPECT_LT(zn[static_cast<std::size_t>(n)].max(), 3.0) << names[n];
  }
}

}  // namespace
