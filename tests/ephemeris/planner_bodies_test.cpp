// The planner's Moon and planets: the list and its slots, a body below the horizon (not visible,
// its values kept), and a body computed again. Their agreement with the real sky is measured in
// tests/twilplan.
#include "ephemeris/planner_bodies.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/moon.h"
#include "navcore/sun.h"

namespace {

namespace feld = navcore::feld;

TEST(PlannerBodies, TheListInItsOrderWithLettersAndSlots) {
  const char* names[5] = {"Mars", "Venus", "Jupiter", "Mercur", "Moon"};
  const char letters[5] = {'M', 'V', 'J', 'C', 'O'};
  for (int i = 0; i < 5; ++i) {
    const auto& b = ephemeris::kPlannerBodies[static_cast<std::size_t>(i)];
    EXPECT_EQ(b.name, names[i]);
    EXPECT_EQ(b.letter, letters[i]);
    EXPECT_EQ(b.slot, i);
    EXPECT_EQ(&ephemeris::planner_body(i), &b);
  }
  EXPECT_EQ(ephemeris::planner_body(feld::kMercury).english, "Mercury");
  EXPECT_THROW(ephemeris::planner_body(5), std::out_of_range);
}

// The voyage state at an instant, observer at (lat, lon).
navcore::STELVAR at(double t, double lat, double lon) {
  navcore::STELVAR v;
  v.JAHR = 2024;
  v.MONAT = 3;
  v.TAG = 15;
  v.AH = 10;
  v.WT[0] = v.LT[0] = 10;
  feld::at(v.F, feld::kObservationTime) = t;
  v.F[feld::kDrLatitude][0] = lat;
  v.F[feld::kDrLongitude][0] = lon;
  return v;
}

// The longitude from which the Moon stands on the meridian (upper transit when `upper`).
double moon_meridian_longitude(double t, bool upper) {
  navcore::STELVAR v = at(t, 0, 0);
  navcore::GSW_Y_U_GRT_DELTA(v, 0, v.MOZ);
  double gha = 0, dec = 0, hp = 0, sd = 0;
  ephemeris::MOON(v.MJD, v.GRYT, gha, dec, hp, sd);
  double lon = -gha + (upper ? 0.0 : 180.0);
  lon = std::remainder(lon, 360.0);
  return lon;
}

TEST(PlannerBodies, ABodyBelowTheHorizonIsNotVisibleAndKeepsItsValues) {
  const double t = 20.0;
  navcore::STELVAR v = at(t, 40.0, moon_meridian_longitude(t, false));
  ephemeris::compute_body(v, feld::kMoon);
  const double ehs = v.F[feld::kBodyEhs][feld::kMoon];
  EXPECT_LT(ehs, 0.0);
  EXPECT_FALSE(ephemeris::body_visible(ehs));
  EXPECT_LT(v.F[feld::kAltitude][0], 0.0);
  // Below the pole in the north: azimuth 0 (or 360).
  const double zn = v.F[feld::kBodyAzimuth][feld::kMoon];
  EXPECT_TRUE(zn < 1.0 || zn > 359.0) << zn;
  // The Moon's parallax and semi-diameter were taken: minutes of arc of their usual size.
  EXPECT_GT(v.HP, 53.0);
  EXPECT_LT(v.HP, 62.0);
  // The other slots are untouched.
  for (int n = 0; n < 4; ++n) EXPECT_EQ(v.F[feld::kBodyEhs][static_cast<std::size_t>(n)], 0.0);
}

TEST(PlannerBodies, ComputedAgainTheSlotIsOverwritten) {
  const double t = 6.0;
  const double lon = moon_meridian_longitude(t, true);
  navcore::STELVAR v = at(t, 40.0, lon);
  ephemeris::compute_body(v, feld::kMoon);
  const double first = v.F[feld::kBodyEhs][feld::kMoon];
  EXPECT_GT(first, 0.0);
  EXPECT_NEAR(v.F[feld::kBodyAzimuth][feld::kMoon], 180.0, 0.5);  // on the meridian, south
  // Three hours later the Moon has gone west and down.
  feld::at(v.F, feld::kObservationTime) = t + 3.0;
  ephemeris::compute_body(v, feld::kMoon);
  EXPECT_LT(v.F[feld::kBodyEhs][feld::kMoon], first - 10.0);
  EXPECT_GT(v.F[feld::kBodyAzimuth][feld::kMoon], 200.0);
}

}  // namespace
