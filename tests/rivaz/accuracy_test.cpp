// The sun-sight fix against the real sky: sights that a perfect sextant would read at a known true
// position and track (from the independent astrometric model of sky_oracle), typed as a navigator
// would (whole seconds, minutes of arc to two decimals), reduced and fixed by the program's own
// chain; the fix must come out close to the true position at the last sight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "navcore/fix.h"
#include "navcore/funktion.h"
#include "rivaz/computation.h"
#include "tests/support/erfa_oracle.h"

namespace feld = navcore::feld;

namespace {

struct Voyage {
  int year, month, day;
  double lat, lon;       // true position at the dead-reckoning time
  double course, speed;  // degrees, knots
  double eye;            // height of eye, metres
  double temperature;    // air and water, degC
  int sights;            // 2 .. 8
  double dr_error_nm;    // distance of the dead-reckoning position from the true one
  double dr_error_dir;   // and its direction
};

const Voyage kVoyages[] = {
    {1985, 6, 21, 54.5, 10.2, 45, 12, 16, 15, 3, 4, 120},   {1992, 12, 10, -33.9, 18.4, 270, 18, 22, 20, 3, 6, 300},
    {2003, 3, 15, 40.7, -74.0, 180, 8, 12, 8, 4, 3, 45},    {2024, 9, 30, 35.0, 140.0, 90, 15, 25, 24, 5, 5, 200},
    {2049, 1, 5, -20.0, 179.5, 90, 20, 18, 27, 3, 4, 10},    // across the date line
    {2010, 7, 1, 0.5, -30.0, 135, 10, 10, 26, 3, 2, 250},    // across the equator
    {1980, 5, 20, 60.0, -20.0, 0, 0, 30, 6, 4, 5, 90},       // lying still
    {2033, 11, 11, 10.0, 60.0, 315, 25, 35, 28, 8, 6, 160},  // eight sights
    {1999, 8, 8, 45.0, -8.0, 225, 14, 14, 18, 2, 3, 30},     // two sights: the analytic fix
    {2017, 2, 28, -50.0, -60.0, 60, 16, 20, 5, 2, 4, 330},   // two sights, southern ocean
    {2045, 4, 2, 25.0, -155.0, 200, 12, 15, 23, 5, 5, 0},   {1988, 10, 15, -5.0, 105.0, 10, 9, 8, 29, 3, 3, 270},
};

// The true position at time t (hours UT) of a ship that was at (lat0, lon0) at t0.
void true_position(const Voyage& w, double t0, double t, double& lat, double& lon) {
  double run = (t - t0) * w.speed;
  if (run >= 0) {
    oracle::rhumb_line(w.lat, w.lon, w.course, run, lat, lon);
  } else {
    oracle::rhumb_line(w.lat, w.lon, std::fmod(w.course + 180, 360), -run, lat, lon);
  }
}

// Sight times of the day, in whole minutes of UT, while the sun stands between 12 and 72 degrees:
// the longest such window, n times spread evenly over it.
std::vector<double> sight_times(const Voyage& w) {
  std::vector<double> best, current;
  for (int minute = 0; minute < 24 * 60; minute += 10) {
    double t = minute / 60.0;
    double alt = oracle::sun_sight(w.year, w.month, w.day, t, w.lat, w.lon, w.eye, w.temperature).sextant_altitude;
    if (alt > 12 && alt < 72) {
      current.push_back(t);
      if (current.size() > best.size()) best = current;
    } else {
      current.clear();
    }
  }
  std::vector<double> times;
  if (best.size() < 2) return times;
  // Two sights at the window's ends stand east and west of the ship, nearly opposite: their lines
  // cross at a few degrees (7 degrees on the southern voyage), where a tenth of a minute of
  // altitude moves the fix by miles. A navigator takes the second one when the sun has come
  // round: two sights are the window's start and its middle.
  const std::size_t span = w.sights == 2 ? (best.size() - 1) / 2 : best.size() - 1;
  for (int i = 0; i < w.sights; ++i) {
    std::size_t k = span * static_cast<std::size_t>(i) / static_cast<std::size_t>(w.sights - 1);
    times.push_back(best[k]);
  }
  return times;
}

TEST(FixAccuracy, AgainstTheRealSky) {
  std::vector<double> misses;
  for (const auto& w : kVoyages) {
    SCOPED_TRACE(testing::Message() << w.year << "-" << w.month << "-" << w.day << " " << w.lat << "," << w.lon
                                    << " course " << w.course);
    std::vector<double> times = sight_times(w);
    ASSERT_EQ(static_cast<int>(times.size()), w.sights) << "no daylight window for the sights";
    const double t0 = times.front() - 0.5;  // the dead-reckoning time, half an hour before

    navcore::STELVAR v;
    v.MENUE = 'S';
    v.TAG = w.day, v.MONAT = w.month, v.JAHR = w.year;
    v.ORTSZEIT = t0;
    oracle::rhumb_line(w.lat, w.lon, w.dr_error_dir, w.dr_error_nm, v.BG, v.LG);
    v.VS = w.speed, v.RWK = w.course, v.AH = w.eye;
    v.ASL = w.sights - 1;
    for (int s = 0; s <= v.ASL; ++s) {
      double lat = 0, lon = 0;
      true_position(w, t0, times[s], lat, lon);
      auto sight = oracle::sun_sight(w.year, w.month, w.day, times[s], lat, lon, w.eye, w.temperature);
      // Typed as the mask takes it: whole degrees and minutes with two decimals.
      double minutes = std::round(sight.sextant_altitude * 60 * 100) / 100;
      v.F[feld::kTime][s] = times[s];
      v.F[feld::kSextantAltitude][s] = minutes / 60;
      v.WT[s] = v.LT[s] = w.temperature;
      v.ST_NAMEE[s] = "line";
      double hc = 0;
      ASSERT_TRUE(rivaz::sight_plausible(v, s + 1, hc)) << "sight " << s << " Hc " << hc;
    }
    rivaz::reduce_sights(v);
    ASSERT_EQ(navcore::compute_fix(v), navcore::FixStatus::Ok);
    const int k = feld::fix_column(v.ASL, feld::FixOf::kComputation);
    double lat = 0, lon = 0;
    true_position(w, t0, times.back(), lat, lon);
    double miss = oracle::distance_nm(lat, lon, v.F[feld::kFixLatitude][k], v.F[feld::kFixLongitude][k]);
    misses.push_back(miss);
    std::printf("  %d-%02d-%02d %7.2f %8.2f  %d sights  miss %.2f NM\n", w.year, w.month, w.day, w.lat, w.lon, w.sights,
                miss);
    EXPECT_LT(miss, 1.2);
  }
  std::sort(misses.begin(), misses.end());
  double median = misses[misses.size() / 2];
  std::printf("fix against the real sky: %zu voyages, median %.2f NM, worst %.2f NM\n", misses.size(), median,
              misses.back());
  EXPECT_LT(median, 0.35);
}

}  // namespace
