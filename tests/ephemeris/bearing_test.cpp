// The true azimuth of a compass bearing's object (KP_OBJEKT_RECHNEN) against the real sky: ERFA's
// apparent places of the sun, the catalogue stars, the Moon and the planets (tests/support), their
// geocentric azimuth for the same observer and instant, over the years 1980..2050, for objects
// between 1 and 65 degrees high (the altitudes the compass check takes a bearing at); and the
// compass errors of readings made from that real azimuth with a known gyro error and deviation.
#include "ephemeris/bearing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <string>

#include "navcore/compass.h"
#include "navcore/star.h"
#include "tests/stars/source_table.h"
#include "tests/support/erfa_oracle.h"
#include "tests/support/error_stats.h"

namespace feld = navcore::feld;

namespace {

using Stats = test_support::ErrorStats;

double mjd_of(int year, int month, int day, double hours) {
  // The civil-date formula is ERFA's eraCal2jd for these years; written out so the test needs no
  // more of it.
  const int a = (14 - month) / 12, y = year + 4800 - a, m = month + 12 * a - 3;
  const double jdn = day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
  return jdn - 2400001.0 + hours / 24.0;
}

// A state at rest at (lat, lon) at the instant, the bearing taken at the voyage time (stop
// watch 0), its table poisoned so that an unwritten result shows.
navcore::STELVAR observer(int year, int month, int day, double hours, double lat, double lon) {
  navcore::STELVAR v;
  for (auto& row : v.F) row.fill(std::numeric_limits<double>::quiet_NaN());
  v.MENUE = 'K';
  v.JAHR = year, v.MONAT = month, v.TAG = day;
  v.ORTSZEIT = hours;
  v.BG = lat, v.LG = lon;
  v.VS = 0, v.RWK = 0;
  feld::at(v.F, feld::kBearingTime) = hours;
  return v;
}

// The reference altitude and azimuth of an ERFA place for the observer.
oracle::Horizon real_sky(const oracle::Place& p, double lat, double lon) {
  return oracle::horizon_of(p.gha, p.dec, lat, lon);
}

bool bearable(double altitude) {
  return altitude > navcore::kOutOfSightAltitude && altitude <= navcore::kTooHighAltitude;
}

double deg_diff(double a, double b) { return std::remainder(a - b, 360.0); }

struct Body {
  char FALL;
  const char* name;
  oracle::Place (*place)(double mjd);
  double limit_low;   // degrees, for objects up to 30 degrees high
  double limit_high;  // degrees, from 30 to 65 degrees high
};

oracle::Place sun(double mjd) { return oracle::erfa_sun(mjd); }
oracle::Place moon(double mjd) { return oracle::erfa_moon(mjd); }
oracle::Place mars(double mjd) { return oracle::erfa_planet(4, oracle::kMarsRadiusKm, mjd); }
oracle::Place venus(double mjd) { return oracle::erfa_planet(2, oracle::kVenusRadiusKm, mjd); }
oracle::Place jupiter(double mjd) { return oracle::erfa_planet(5, oracle::kJupiterRadiusKm, mjd); }
oracle::Place mercury(double mjd) { return oracle::erfa_planet(1, oracle::kMercuryRadiusKm, mjd); }

// Azimuths are observed low, up to 30 degrees: there the check must meet 0.03 degree for the sun
// and the stars, 0.15 for the Moon, 0.06 for the planets. Higher up the same error in place is a
// larger error in azimuth (over the cosine of the altitude), and the compass check's own short
// Moon and two-body Mars, Venus (good to a few minutes of arc in place) show it: measured 0.20
// degree for the Moon and 0.12 for Mars at up to 65 degrees, the highest bearing the program
// takes without its warning.
constexpr double kLowBearing = 30.0;
const Body kBodies[] = {
    {'1', "Sun", sun, 0.03, 0.03},     {'3', "Moon", moon, 0.15, 0.25},       {'4', "Mars", mars, 0.06, 0.15},
    {'5', "Venus", venus, 0.06, 0.15}, {'6', "Jupiter", jupiter, 0.06, 0.15}, {'7', "Mercury", mercury, 0.06, 0.15},
};

constexpr double kLatitudes[] = {-60, -35, -10, 0, 15, 40, 62};

std::string case_name(int year, int month, int day, double hours, double lat, double lon, double altitude) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %.2f h at %.1f %.1f, Hc %.1f", year, month, day, hours, lat, lon,
                altitude);
  return buf;
}

TEST(BearingObject, TrueAzimuthOfTheBodiesAgainstTheRealSky) {
  std::map<char, Stats> low, high;
  for (const Body& b : kBodies) {
    low[b.FALL] = Stats(std::string(b.name) + ", 1..30 deg high");
    high[b.FALL] = Stats(std::string(b.name) + ", 30..65 deg high");
  }
  int instants = 0;
  for (int year = 1980; year <= 2050; ++year) {
    for (int month = 1; month <= 12; ++month) {
      const int day = 1 + (year * 5 + month * 11) % 28;
      for (double hours : {2.25, 8.6, 14.1, 20.75}) {
        const double mjd = mjd_of(year, month, day, hours);
        ++instants;
        for (const Body& b : kBodies) {
          const oracle::Place p = b.place(mjd);
          for (std::size_t k = 0; k < std::size(kLatitudes); ++k) {
            const double lat = kLatitudes[k];
            const double lon = std::remainder(year * 37.0 + month * 71.0 + hours * 13.0 + k * 53.0, 360.0);
            const oracle::Horizon want = real_sky(p, lat, lon);
            if (!bearable(want.altitude)) continue;
            navcore::STELVAR v = observer(year, month, day, hours, lat, lon);
            ASSERT_TRUE(ephemeris::KP_OBJEKT_RECHNEN(v, b.FALL));
            const double zn = feld::at(v.F, feld::kTrueAzimuth);
            ASSERT_TRUE(zn >= 0.0 && zn <= 360.0) << b.name << " Zn " << zn;
            (want.altitude <= kLowBearing ? low : high)[b.FALL].add(
                deg_diff(zn, want.azimuth), case_name(year, month, day, hours, lat, lon, want.altitude));
          }
        }
      }
    }
  }
  std::printf("true azimuth of bearings, ours - ERFA, degrees, %d instants:\n", instants);
  for (const Body& b : kBodies) {
    for (auto* stats : {&low, &high}) {
      const Stats& s = (*stats)[b.FALL];
      s.print("\xc2\xb0");
      std::printf("    worst: %s\n", s.worst().c_str());
      EXPECT_GT(s.n(), 1000) << b.name;
    }
    EXPECT_LT(low[b.FALL].max(), b.limit_low) << b.name << " at " << low[b.FALL].worst();
    EXPECT_LT(high[b.FALL].max(), b.limit_high) << b.name << " at " << high[b.FALL].worst();
  }
}

TEST(BearingObject, TrueAzimuthOfTheCatalogueStarsAgainstTheRealSky) {
  const auto table = stars_test::source_table();
  ASSERT_EQ(table.size(), 50u);
  const auto records = navcore::read_catalogue(stars_test::catalogue_path());
  Stats stats("star azimuth, 1..65 deg high");
  for (int year = 1980; year <= 2050; year += 2) {
    for (int month : {2, 5, 8, 11}) {
      const int day = 1 + (year * 3 + month * 7) % 28;
      const double hours = std::fmod(year * 1.7 + month * 3.1, 24.0);
      const double mjd = mjd_of(year, month, day, hours);
      const double lat = std::remainder(year * 23.0 + month * 17.0, 130.0);  // -65..65
      const double lon = std::remainder(year * 41.0 + month * 29.0, 360.0);
      for (std::size_t k = 0; k < table.size(); ++k) {
        const auto& s = table[k];
        const oracle::Horizon want = real_sky(oracle::erfa_star(s.ra_h, s.dec_deg, s.pmra, s.pmdec, mjd), lat, lon);
        if (!bearable(want.altitude)) continue;
        navcore::STELVAR v = observer(year, month, day, hours, lat, lon);
        navcore::put_star_values(v, 0, records[k]);
        ASSERT_TRUE(ephemeris::KP_OBJEKT_RECHNEN(v, '2'));
        stats.add(deg_diff(feld::at(v.F, feld::kTrueAzimuth), want.azimuth),
                  s.name + " " + case_name(year, month, day, hours, lat, lon, want.altitude));
      }
    }
  }
  std::printf("true azimuth of star bearings, ours - ERFA, degrees:\n");
  stats.print("\xc2\xb0");
  std::printf("    worst: %s\n", stats.worst().c_str());
  EXPECT_GT(stats.n(), 1500);
  EXPECT_LT(stats.max(), 0.03) << stats.worst();
}

// Readings as a navigator would take them of the real sky: the gyro reads GE_known too little,
// the magnetic compass's deviation is Dev_known; the check must give both back (to the error of
// the azimuth).
TEST(BearingObject, ReadingsWithAKnownGyroErrorAndDeviationGiveThemBack) {
  struct Case {
    char FALL;
    int year, month, day;
    double hours, lat, lon;
    double gyro_error, variation, deviation, true_course;
  };
  const Case cases[] = {
      {'1', 2024, 6, 21, 17.5, 51.5, -0.1, 1.5, -2.0, 3.25, 45.0},       // the sun in the afternoon
      {'1', 1985, 1, 15, 20.5, -33.9, 151.2, -0.75, 12.5, -4.0, 200.0},  // a morning sun, south
      {'3', 2031, 11, 2, 22.0, 35.0, 140.0, 0.5, -7.0, 1.0, 359.5},      // the Moon, course across north
      {'5', 2017, 2, 28, 22.0, -20.0, -40.0, -1.25, -20.0, 0.5, 90.0},   // Venus in the evening
      {'6', 2003, 3, 15, 7.5, 40.7, -74.0, 2.0, -13.0, -2.5, 270.0},     // Jupiter before dawn
      {'4', 2020, 10, 13, 19.0, 10.0, 0.0, -0.5, 0.0, 6.0, 10.0},        // Mars at opposition
      {'7', 2008, 1, 22, 17.75, 30.0, 0.0, 0.25, -5.0, -1.0, 135.0},     // Mercury after sunset
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.FALL) + " " + std::to_string(c.year));
    const double mjd = mjd_of(c.year, c.month, c.day, c.hours);
    const Body* b = nullptr;
    for (const Body& candidate : kBodies) {
      if (candidate.FALL == c.FALL) b = &candidate;
    }
    ASSERT_NE(b, nullptr);
    const oracle::Horizon sky = real_sky(b->place(mjd), c.lat, c.lon);
    ASSERT_TRUE(bearable(sky.altitude) && sky.altitude <= kLowBearing) << "the case's body stands at " << sky.altitude;
    navcore::STELVAR v = observer(c.year, c.month, c.day, c.hours, c.lat, c.lon);
    v.FBK_STR = "N";
    // What the compasses read: the gyro is off by the gyro error, the magnetic compass by the
    // variation and the deviation.
    feld::at(v.F, feld::kGyroBearing) = navcore::full_circle(sky.azimuth - c.gyro_error);
    feld::at(v.F, feld::kGyroCourse) = navcore::full_circle(c.true_course - c.gyro_error);
    feld::at(v.F, feld::kCompassCourse) = navcore::full_circle(c.true_course - c.variation - c.deviation);
    feld::at(v.F, feld::kVariation) = c.variation;
    ASSERT_TRUE(ephemeris::KP_OBJEKT_RECHNEN(v, c.FALL));
    navcore::KP_AUSGABE_RECHNEN(v);
    EXPECT_NEAR(feld::at(v.F, feld::kGyroError), c.gyro_error, b->limit_low);
    EXPECT_NEAR(feld::at(v.F, feld::kGyroErrorLessSec), c.gyro_error, b->limit_low);
    EXPECT_NEAR(feld::at(v.F, feld::kDeviation), c.deviation, b->limit_low);
    EXPECT_NEAR(feld::at(v.F, feld::kCompassError), c.variation + c.deviation, b->limit_low);
    EXPECT_NEAR(deg_diff(feld::at(v.F, feld::kTrueCourse), c.true_course), 0.0, b->limit_low);
  }
}

// What the computation reads and writes, for each kind of object.
TEST(BearingObject, WorksInColumnZeroFromTheDeadReckoningAtTheBearingTime) {
  // Under way at 20 knots due east on the equator, the bearing 30 minutes after the voyage time:
  // the position at the bearing is 10 NM (10') further east.
  for (char FALL : {'1', '3', '4', '5', '6', '7'}) {
    SCOPED_TRACE(FALL);
    navcore::STELVAR v = observer(2024, 3, 20, 12.0, 0.0, 10.0);
    v.VS = 20, v.RWK = 90;
    feld::at(v.F, feld::kBearingTime) = 12.5;
    ASSERT_TRUE(ephemeris::KP_OBJEKT_RECHNEN(v, FALL));
    EXPECT_NEAR(v.F[feld::kDrLatitude][0], 0.0, 1e-9);
    EXPECT_NEAR(v.F[feld::kDrLongitude][0], 10.0 + 10.0 / 60.0, 1e-9);
    EXPECT_EQ(v.N[1][0], 'E');
    EXPECT_FALSE(std::isnan(feld::at(v.F, feld::kObjectAltitude)));
    EXPECT_FALSE(std::isnan(feld::at(v.F, feld::kTrueAzimuth)));
    // Column 1 is untouched (the compass check's other cells live there).
    EXPECT_TRUE(std::isnan(v.F[feld::kAltitude][1]));
    EXPECT_TRUE(std::isnan(v.F[feld::kAzimuth][1]));
  }
  // The same instant at the dead-reckoning position itself gives the same azimuth as a bearing
  // that was taken there.
  navcore::STELVAR a = observer(2024, 3, 20, 12.5, 0.0, 10.0 + 10.0 / 60.0);
  navcore::STELVAR b = observer(2024, 3, 20, 12.0, 0.0, 10.0);
  b.VS = 20, b.RWK = 90;
  feld::at(b.F, feld::kBearingTime) = 12.5;
  ASSERT_TRUE(ephemeris::KP_OBJEKT_RECHNEN(a, '1'));
  ASSERT_TRUE(ephemeris::KP_OBJEKT_RECHNEN(b, '1'));
  EXPECT_NEAR(feld::at(a.F, feld::kTrueAzimuth), feld::at(b.F, feld::kTrueAzimuth), 1e-9);
}

TEST(BearingObject, ALandmarkKeepsItsTrueBearingAndStandsAt45Degrees) {
  navcore::STELVAR v = observer(2024, 3, 20, 12.0, 54.0, 10.0);
  feld::at(v.F, feld::kTrueAzimuth) = 123.4;
  ASSERT_TRUE(ephemeris::KP_OBJEKT_RECHNEN(v, '8'));
  EXPECT_EQ(feld::at(v.F, feld::kTrueAzimuth), 123.4);
  EXPECT_EQ(feld::at(v.F, feld::kObjectAltitude), 45.0);
}

TEST(BearingObject, NoObjectChangesNothing) {
  for (char FALL : {'\0', ' ', '0', '9', '\x1b', 'D'}) {
    navcore::STELVAR v = observer(2024, 3, 20, 12.0, 54.0, 10.0);
    EXPECT_FALSE(ephemeris::KP_OBJEKT_RECHNEN(v, FALL));
    EXPECT_TRUE(std::isnan(feld::at(v.F, feld::kTrueAzimuth)));
    EXPECT_TRUE(std::isnan(v.F[feld::kDrLatitude][0]));
  }
}

TEST(BearingObject, ABearingAfterMidnightIsTheNextDay) {
  // Voyage data at 23:50 on 31 December, the stop watch at 20 minutes: the sun at 00:10 on
  // 1 January of the next year.
  navcore::STELVAR v = observer(2023, 12, 31, 23.0 + 50.0 / 60.0, -40.0, 170.0);
  feld::at(v.F, feld::kBearingTime) = 24.0 + 10.0 / 60.0;
  ASSERT_TRUE(ephemeris::KP_OBJEKT_RECHNEN(v, '1'));
  const oracle::Horizon sky = real_sky(oracle::erfa_sun(mjd_of(2024, 1, 1, 10.0 / 60.0)), -40.0, 170.0);
  EXPECT_NEAR(deg_diff(feld::at(v.F, feld::kTrueAzimuth), sky.azimuth), 0.0, 0.03);
  EXPECT_NEAR(feld::at(v.F, feld::kObjectAltitude), sky.altitude, 0.03);
}

}  // namespace
