// The almanac's commands in the process: their values against ERFA and the worked examples of
// the altitude and azimuth, the table against the JSON, the accepted forms of the arguments, and
// the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/stelnav/almanac_support.h"

namespace {

using namespace almanac_test;
using oracle::Place;

// Instants of the voyage years with an observer for each: the date and time as typed, the same
// as numbers, latitude and longitude (east positive).
struct Instant {
  const char* date;
  const char* time;
  int year, month, day;
  double hours;
  double lat, lon;
};

const Instant kInstants[] = {
    {"1980-01-01", "0", 1980, 1, 1, 0.0, 50.2, -4.9},
    {"1987-07-04", "15.25", 1987, 7, 4, 15.25, -33.9, 18.4},
    {"1999-12-31", "23:59:59", 1999, 12, 31, 23.0 + 59.0 / 60 + 59.0 / 3600, 10.0, 170.0},
    {"2012-09-22", "08:30:00", 2012, 9, 22, 8.5, 60.0, 25.0},
    {"2024-03-20", "03:06:00", 2024, 3, 20, 3.1, -45.0, -70.0},
    {"2037-06-15", "18:45:30", 2037, 6, 15, 18.0 + 45.0 / 60 + 30.0 / 3600, 35.5, 139.7},
    {"2050-12-31", "12", 2050, 12, 31, 12.0, 0.0, 0.0},
};

std::vector<std::string> words(std::initializer_list<std::string> head, const Instant& i, bool placed) {
  std::vector<std::string> w(head);
  w.push_back(i.date);
  w.push_back(i.time);
  if (placed) {
    w.push_back(std::to_string(i.lat));
    w.push_back(std::to_string(i.lon));
  }
  return w;
}

std::string trace(const Instant& i) { return std::string(i.date) + " " + i.time; }

// The time base every timed command reports: the day number of the date and time (exact), T,
// and the hour angle of Aries, which the sun routine's linear formula keeps within 0.06' of the
// mean sidereal time over the voyage years.
void expect_time_base(const JsonObject& j, const Instant& i) {
  const double mjd = erfa_mjd(i.year, i.month, i.day, i.hours);
  EXPECT_NEAR(num(j, "mjd"), mjd, 1e-9);
  EXPECT_NEAR(num(j, "t"), mjd - 51544.5, 1e-9);
  EXPECT_NEAR(num(j, "ut1"), i.hours, 1e-12);
  EXPECT_LT(std::fabs(arcmin(num(j, "gryt"), erfa_gmst(mjd))), 0.06);
  EXPECT_GE(num(j, "gryt"), 0.0);
  EXPECT_LT(num(j, "gryt"), 360.0);
}

// The computed altitude and azimuth against ERFA's, from ERFA's place of the body: the altitude
// within the body's error in place, the azimuth within that over the cosine of the altitude.
void expect_altaz(const JsonObject& j, const Instant& i, const Place& want, double place_error) {
  EXPECT_EQ(num(j, "lat"), i.lat);
  EXPECT_EQ(num(j, "lon"), i.lon);
  const AltAz a = erfa_altaz(want.gha + i.lon, want.dec, i.lat);
  EXPECT_LT(std::fabs(num(j, "hc") - a.hc) * 60, place_error);
  EXPECT_LT(std::fabs(arcmin(num(j, "zn"), a.zn)), place_error / std::cos(a.hc * ERFA_DD2R));
  EXPECT_GE(num(j, "zn"), 0.0);
  EXPECT_LE(num(j, "zn"), 360.0);
}

TEST(AlmanacCommands, SunAgreesWithErfa) {
  // Bounds in minutes of arc: the largest differences the cross-check of the sun routine found
  // over 1980..2050 (declination 0.32', hour angle 0.62'), a little above.
  for (const Instant& i : kInstants) {
    SCOPED_TRACE(trace(i));
    const JsonObject j = run_json(words({"sun"}, i, true));
    expect_time_base(j, i);
    const double mjd = erfa_mjd(i.year, i.month, i.day, i.hours);
    const Place want = erfa_sun(mjd);
    EXPECT_LT(std::fabs(arcmin(num(j, "gha"), want.gha)), 0.7);
    EXPECT_LT(std::fabs(num(j, "dec") - want.dec) * 60, 0.4);
    EXPECT_GE(num(j, "gha"), 0.0);
    EXPECT_LT(num(j, "gha"), 360.0);
    expect_altaz(j, i, want, 0.7);
    // Meridian passage: 12 h minus the equation of time, which is the sun's hour angle at
    // Greenwich less the mean sun's (15 degrees an hour from 12 h); the two-term equation of
    // time is good to about 20 seconds.
    const double E = arcmin(want.gha, 15.0 * (i.hours - 12.0)) / 60.0 / 15.0;
    EXPECT_LT(std::fabs(num(j, "mer_pass") - (12.0 - E)) * 3600, 22.0);
  }
}

using SeriesRoutine = Place (*)(double);

Place erfa_moon_place(double mjd) { return oracle::erfa_moon(mjd); }
template <int np, int radius_km>
Place erfa_planet_place(double mjd) {
  return oracle::erfa_planet(np, radius_km, mjd);
}

TEST(AlmanacCommands, MoonAndPlanetsAgreeWithErfa) {
  // Bounds in minutes of arc: just above the largest differences of the Moon and planet routines
  // against ERFA over 1980..2050 (tests/ephemeris), where ERFA's own moon98 and plan94 carry part
  // of the difference.
  struct Body {
    std::vector<std::string> command;
    SeriesRoutine erfa;
    double gha, dec, hp, sd;
  };
  const Body bodies[] = {
      {{"moon"}, erfa_moon_place, 1.85, 0.97, 0.0070, 0.0068},
      {{"planet", "venus"}, erfa_planet_place<2, 6052>, 2.05, 0.77, 0.0004, 0.0044},
      {{"planet", "mars"}, erfa_planet_place<4, 3396>, 2.25, 1.0, 0.0002, 0.0002},
      {{"planet", "jupiter"}, erfa_planet_place<5, 71492>, 1.36, 1.13, 0.00002, 0.00053},
      {{"planet", "Mercury"}, erfa_planet_place<1, 2440>, 1.66, 0.71, 0.00007, 0.00081},
  };
  for (const Body& b : bodies) {
    for (const Instant& i : kInstants) {
      SCOPED_TRACE(b.command.back() + " " + trace(i));
      std::vector<std::string> w = b.command;
      for (const std::string& x : words({}, i, true)) w.push_back(x);
      const JsonObject j = run_json(w);
      expect_time_base(j, i);
      const Place want = b.erfa(erfa_mjd(i.year, i.month, i.day, i.hours));
      EXPECT_LT(std::fabs(arcmin(num(j, "gha"), want.gha)), b.gha);
      EXPECT_LT(std::fabs(num(j, "dec") - want.dec) * 60, b.dec);
      EXPECT_LT(std::fabs(num(j, "hp") - want.hp), b.hp);
      EXPECT_LT(std::fabs(num(j, "sd") - want.sd), b.sd);
      expect_altaz(j, i, want, b.gha + b.dec);
    }
  }
}

TEST(AlmanacCommands, CompassBodiesAgreeWithErfa) {
  // The compass check's short Moon and two-body Venus and Mars: bounds just above their largest
  // differences against ERFA over 1980..2050 (tests/ephemeris).
  struct Body {
    const char* name;
    SeriesRoutine erfa;
    double gha, dec;
  };
  const Body bodies[] = {
      {"moon", erfa_moon_place, 6.4, 2.8},
      {"venus", erfa_planet_place<2, 6052>, 1.9, 0.84},
      {"mars", erfa_planet_place<4, 3396>, 3.9, 0.9},
  };
  for (const Body& b : bodies) {
    for (const Instant& i : kInstants) {
      SCOPED_TRACE(std::string(b.name) + " " + trace(i));
      const JsonObject j = run_json(words({"compass-body", b.name}, i, true));
      expect_time_base(j, i);
      const Place want = b.erfa(erfa_mjd(i.year, i.month, i.day, i.hours));
      EXPECT_LT(std::fabs(arcmin(num(j, "gha"), want.gha)), b.gha);
      EXPECT_LT(std::fabs(num(j, "dec") - want.dec) * 60, b.dec);
      expect_altaz(j, i, want, b.gha + b.dec);
    }
  }
}

// The catalogue the build writes, taken as the installed one.
const std::string kBuiltDataDir = STELNAV_BINARY_DIR "/data";

TEST(AlmanacCommands, StarsAgreeWithErfa) {
  // ERFA's apparent place (eraAtci13: IAU 2006/2000A, aberration, light deflection) of the
  // stars' ICRS places at epoch J2000.0 with their proper motions as SIMBAD gives them
  // (Hipparcos; the magnitudes are Hipparcos's V), the Greenwich hour angle as the Earth
  // rotation angle less the CIRS right ascension, the sidereal hour angle as 360 less the right
  // ascension of the true equinox.
  // Bounds in minutes of arc, just above the largest differences over all catalogue stars and
  // 1980..2050 (tests/stars): 0.35' in hour angle (most of it the linear sidereal time of the
  // sun routine), 1.65' for Polaris, 0.025' in declination.
  struct Star {
    const char* typed;  // as a user may type it
    const char* name;   // the catalogue's name
    double ra_h, dec_deg, pmra_mas, pmdec_mas, vmag;
    double gha_bound;
  };
  const Star stars[] = {
      {"sirius", "SIRIUS", 6.0 + 45.0 / 60 + 8.91728 / 3600, -(16.0 + 42.0 / 60 + 58.0171 / 3600), -546.01, -1223.07,
       -1.44, 0.40},
      {"Vega", "VEGA", 18.0 + 36.0 / 60 + 56.33635 / 3600, 38.0 + 47.0 / 60 + 1.2802 / 3600, 200.94, 286.23, 0.03,
       0.40},
      {"ARCTURUS", "ARCTURUS", 14.0 + 15.0 / 60 + 39.67207 / 3600, 19.0 + 10.0 / 60 + 56.6730 / 3600, -1093.39,
       -2000.06, -0.05, 0.40},
      {"Canopus", "CANOPUS", 6.0 + 23.0 / 60 + 57.10988 / 3600, -(52.0 + 41.0 / 60 + 44.3810 / 3600), 19.93, 23.24,
       -0.62, 0.40},
      {"rigil kentaurus", "RIGIL KENTAURUS", 14.0 + 39.0 / 60 + 36.49400 / 3600, -(60.0 + 50.0 / 60 + 2.3737 / 3600),
       -3679.25, 473.67, -0.01, 0.40},
      // Right ascension near 0 h: the sidereal hour angle near 360 stays below it.
      {"alpheratz", "ALPHERATZ", 0.0 + 8.0 / 60 + 23.25988 / 3600, 29.0 + 5.0 / 60 + 25.5520 / 3600, 137.46, -163.44,
       2.07, 0.40},
      {"polaris", "POLARIS", 2.0 + 31.0 / 60 + 49.09 / 3600, 89.0 + 15.0 / 60 + 50.8 / 3600, 44.48, -11.85, 1.97, 1.9},
  };
  for (const Star& star : stars) {
    for (const Instant& i : kInstants) {
      SCOPED_TRACE(std::string(star.name) + " " + trace(i));
      const JsonObject j = run_json(words({"star", star.typed}, i, true), kBuiltDataDir);
      expect_time_base(j, i);
      EXPECT_EQ(std::get<std::string>(j.at("body")), star.name);
      EXPECT_NEAR(num(j, "mag"), star.vmag, 0.005);
      const double mjd = erfa_mjd(i.year, i.month, i.day, i.hours);
      double tt1, tt2;
      oracle::tt_of_ut1(mjd, tt1, tt2);
      const double dec0 = star.dec_deg * ERFA_DD2R;
      double ri = 0, di = 0, eo = 0;
      eraAtci13(star.ra_h * 15.0 * ERFA_DD2R, dec0, star.pmra_mas / std::cos(dec0) * ERFA_DMAS2R,
                star.pmdec_mas * ERFA_DMAS2R, 0.0, 0.0, tt1, tt2, &ri, &di, &eo);
      Place want{};
      want.gha = eraAnp(eraEra00(ERFA_DJM0, mjd) - ri) * ERFA_DR2D;
      want.dec = di * ERFA_DR2D;
      const double sha = eraAnp(-(ri - eo)) * ERFA_DR2D;
      EXPECT_LT(std::fabs(arcmin(num(j, "gha"), want.gha)), star.gha_bound);
      EXPECT_LT(std::fabs(arcmin(num(j, "sha"), sha)), star.gha_bound);
      EXPECT_LT(std::fabs(num(j, "dec") - want.dec) * 60, 0.025);
      EXPECT_GE(num(j, "sha"), 0.0);
      EXPECT_LT(num(j, "sha"), 360.0);
      // The position error of the star itself is below 0.4' of great circle.
      expect_altaz(j, i, want, 0.4);
    }
  }
}

TEST(AlmanacCommands, StarCatalogueMissingOrStarUnknown) {
  ASSERT_FALSE(std::filesystem::exists("OPTSTERN.DAT")) << "the test's directory holds a catalogue";
  const Instant& i = kInstants[0];
  struct Case {
    std::vector<std::string> words;
    std::string datadir;
    const char* says;
  };
  const Case cases[] = {
      {words({"star", "SIRIUS"}, i, false), "/nonexistent-stelnav-data",
       "no star catalogue: OPTSTERN.DAT is neither in the current directory nor in /nonexistent-stelnav-data"},
      {words({"star", "SIRIUS"}, i, false), "", "no star catalogue"},
      {words({"star", "SIRIUSS"}, i, false), kBuiltDataDir, "unknown star 'SIRIUSS'"},
      {words({"star", ""}, i, false), kBuiltDataDir, "unknown star ''"},
      {words({"star", "SIRIUS "}, i, false), kBuiltDataDir, "unknown star 'SIRIUS '"},
      {{"star", "SIRIUS", "2024-01-01"}, kBuiltDataDir, "usage: stelnav star NAME DATE TIME [LAT LON]"},
      {{"star"}, kBuiltDataDir, "usage: stelnav star"},
      {{"star", "SIRIUS", "2024-01-32", "1"}, kBuiltDataDir, "no such day"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    const Outcome o = run(c.words, c.datadir);
    EXPECT_EQ(o.code, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
    EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << o.err;
  }
}

TEST(AlmanacCommands, AltitudeAndAzimuthOfTheWorkedExamples) {
  // Latitude 45, declination 20: a local hour angle of 330 (the body east of the meridian) gives
  // Hc 54.81 and Zn 125.38; 30 gives the same Hc and Zn 234.62. The local hour angle is GHA plus
  // the east longitude, so 30 degrees west with GHA 0 is 330, and GHA 10 at 40 W is 330 as well.
  struct Case {
    std::vector<std::string> args;  // GHA DEC LAT LON
    double hc, zn;
  };
  const Case cases[] = {
      {{"0", "20", "45", "-30"}, 54.81, 125.38},  {{"330", "20", "45", "0"}, 54.81, 125.38},
      {{"10", "20", "45", "-40"}, 54.81, 125.38}, {{"0", "20", "45", "30"}, 54.81, 234.62},
      {{"30", "20", "45", "0"}, 54.81, 234.62},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("altaz " + c.args[0] + " " + c.args[1] + " " + c.args[2] + " " + c.args[3]);
    std::vector<std::string> w = {"altaz"};
    w.insert(w.end(), c.args.begin(), c.args.end());
    const JsonObject j = run_json(w);
    EXPECT_NEAR(num(j, "hc"), c.hc, 0.005);
    EXPECT_NEAR(num(j, "zn"), c.zn, 0.005);
    const double gha = std::stod(c.args[0]), dec = std::stod(c.args[1]);
    const double lat = std::stod(c.args[2]), lon = std::stod(c.args[3]);
    EXPECT_EQ(num(j, "gha"), gha);
    EXPECT_EQ(num(j, "dec"), dec);
    const AltAz want = erfa_altaz(gha + lon, dec, lat);
    EXPECT_NEAR(num(j, "hc"), want.hc, 1e-8);
    EXPECT_NEAR(num(j, "zn"), want.zn, 1e-8);
  }
}

TEST(AlmanacCommands, JsonCarriesTheFieldsEachCommandHas) {
  const Instant& i = kInstants[4];
  const std::set<std::string> timed = {"command", "body", "date", "ut1", "mjd", "t", "gryt", "gha", "dec"};
  const std::set<std::string> placed = {"lat", "lon", "hc", "zn"};
  auto with = [](std::set<std::string> a, const std::set<std::string>& b) {
    a.insert(b.begin(), b.end());
    return a;
  };
  struct Case {
    std::vector<std::string> words;
    std::set<std::string> keys;
    std::string command, body;
  };
  const Case cases[] = {
      {words({"sun"}, i, false), with(timed, {"mer_pass"}), "sun", "Sun"},
      {words({"sun"}, i, true), with(with(timed, {"mer_pass"}), placed), "sun", "Sun"},
      {words({"moon"}, i, false), with(timed, {"hp", "sd"}), "moon", "Moon"},
      {words({"planet", "JUPITER"}, i, true), with(with(timed, {"hp", "sd"}), placed), "planet", "Jupiter"},
      {words({"compass-body", "Venus"}, i, false), timed, "compass-body", "Venus"},
      {words({"star", "vega"}, i, false), with(timed, {"sha", "mag"}), "star", "VEGA"},
      {{"altaz", "1", "2", "3", "4"}, {"command", "gha", "dec", "lat", "lon", "hc", "zn"}, "altaz", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words[0] + " " + c.words[1]);
    const JsonObject j = run_json(c.words, kBuiltDataDir);
    std::set<std::string> keys;
    for (const auto& [k, v] : j) keys.insert(k);
    EXPECT_EQ(keys, c.keys);
    EXPECT_EQ(std::get<std::string>(j.at("command")), c.command);
    if (!c.body.empty()) {
      EXPECT_EQ(std::get<std::string>(j.at("body")), c.body);
      EXPECT_EQ(std::get<std::string>(j.at("date")), "2024-03-20");
    }
  }
}

TEST(AlmanacCommands, TableShowsTheValuesOfTheJson) {
  // The same command as a table and as JSON: every value of the table is the JSON's rounded to a
  // tenth of a minute (HP and SD to a tenth or a hundredth of a minute, Zn to a tenth of a
  // degree, the day number to five decimals).
  const Instant& i = kInstants[3];
  const std::vector<std::vector<std::string>> commands = {
      words({"sun"}, i, true),
      words({"moon"}, i, true),
      words({"planet", "mars"}, i, true),
      words({"compass-body", "moon"}, i, true),
      words({"star", "achernar"}, i, true),
      {"altaz", "123.4567", "-23.4567", "-50.5", "-120.25"},
  };
  for (const auto& w : commands) {
    SCOPED_TRACE(w[0] + " " + w[1]);
    const Outcome text = run(w, kBuiltDataDir);
    ASSERT_EQ(text.code, 0) << text.err;
    const JsonObject j = run_json(w, kBuiltDataDir);
    const double tenth = 0.05 / 60 + 1e-9;  // half a tenth of a minute, degrees
    EXPECT_NEAR(table_value(text.out, "GHA"), num(j, "gha"), tenth);
    EXPECT_NEAR(table_value(text.out, "Dec"), num(j, "dec"), tenth);
    EXPECT_NEAR(table_value(text.out, "Lat"), num(j, "lat"), tenth);
    EXPECT_NEAR(table_value(text.out, "Lon"), num(j, "lon"), tenth);
    EXPECT_NEAR(table_value(text.out, "Hc"), num(j, "hc"), tenth);
    EXPECT_NEAR(table_value(text.out, "Zn"), num(j, "zn"), 0.05 + 1e-9);
    if (w[0] == "altaz") continue;
    EXPECT_NEAR(table_value(text.out, "MJD"), num(j, "mjd"), 0.5e-5);
    EXPECT_NEAR(table_value(text.out, "GHA Aries"), num(j, "gryt"), tenth);
    if (w[0] == "star") {
      EXPECT_NEAR(table_value(text.out, "SHA"), num(j, "sha"), tenth);
      EXPECT_NEAR(table_value(text.out, "Mag"), num(j, "mag"), 0.005 + 1e-9);
    }
    if (j.count("hp")) {
      const double half = w[0] == "moon" ? 0.05 : 0.005;
      EXPECT_NEAR(table_value(text.out, "HP"), num(j, "hp"), half + 1e-9);
      EXPECT_NEAR(table_value(text.out, "SD"), num(j, "sd"), half + 1e-9);
    } else {
      EXPECT_TRUE(std::isnan(table_value(text.out, "HP")));
    }
  }
}

TEST(AlmanacCommands, TableWritesDegreesAndMinutesAsNavigatorsDo) {
  // The inputs come back in the table of altaz: degrees right-aligned, the minutes with two
  // places and a tenth, the hemisphere letter before them, a minute that rounds to 60 carried
  // into the degrees, a hour angle that rounds to 360 shown as 0.
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> lines;  // lines that must be in the table
  };
  const Case cases[] = {
      {{"359.999", "-0.5", "-12.575", "-179.99"},
       {"GHA         359\xC2\xB0 59.9'", "Dec       S   0\xC2\xB0 30.0'", "Lat       S  12\xC2\xB0 34.5'",
        "Lon       W 179\xC2\xB0 59.4'"}},
      {{"359.9999", "12.99999", "0", "0"},
       {"GHA           0\xC2\xB0 00.0'", "Dec       N  13\xC2\xB0 00.0'", "Lat       N   0\xC2\xB0 00.0'",
        "Lon       E   0\xC2\xB0 00.0'"}},
      {{"5.0035", "7.5", "45", "90"},
       {"GHA           5\xC2\xB0 00.2'", "Dec       N   7\xC2\xB0 30.0'", "Lon       E  90\xC2\xB0 00.0'"}},
      // A body near the celestial pole stands at the latitude's altitude, due north or south.
      {{"123", "89.999999", "45", "0"}, {"Hc           45\xC2\xB0 00.0'", "Zn            0.0\xC2\xB0"}},
      {{"123", "-89.999999", "30", "0"}, {"Hc          -30\xC2\xB0 00.0'", "Zn          180.0\xC2\xB0"}},
      {{"0", "0", "0", "-90"}, {"Hc            0\xC2\xB0 00.0'", "Zn           90.0\xC2\xB0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("altaz " + c.args[0] + " " + c.args[1] + " " + c.args[2] + " " + c.args[3]);
    std::vector<std::string> w = {"altaz"};
    w.insert(w.end(), c.args.begin(), c.args.end());
    const Outcome o = run(w);
    ASSERT_EQ(o.code, 0) << o.err;
    for (const std::string& l : c.lines) {
      EXPECT_NE(o.out.find(l + "\n"), std::string::npos) << "no line \"" << l << "\" in\n" << o.out;
    }
  }
}

TEST(AlmanacCommands, TheTableNamesTheInstantToTheSecond) {
  struct Case {
    const char* time;
    const char* header;
  };
  const Case cases[] = {
      {"0", "Sun  2024-01-05  00:00:00 UT1"},          {"6.5", "Sun  2024-01-05  06:30:00 UT1"},
      {"6:05:07", "Sun  2024-01-05  06:05:07 UT1"},    {"6:05:07.6", "Sun  2024-01-05  06:05:08 UT1"},
      {"23:59:59.6", "Sun  2024-01-05  23:59:59 UT1"},  // not 24:00:00, which is the next day
      {"23.9999", "Sun  2024-01-05  23:59:59 UT1"},    {"6:05", "Sun  2024-01-05  06:05:00 UT1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    const Outcome o = run({"sun", "2024-1-5", c.time});
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(o.out.substr(0, o.out.find('\n')), c.header);
  }
}

TEST(AlmanacCommands, DatesAndTimesInTheirAcceptedForms) {
  struct Case {
    const char *date, *time;
    int year, month, day;
    double hours;
  };
  const Case cases[] = {
      {"2024-03-05", "12:30:00", 2024, 3, 5, 12.5},
      {"2024-3-5", "12.5", 2024, 3, 5, 12.5},
      {"2024-03-5", "12:30:0", 2024, 3, 5, 12.5},
      {"2024-02-29", "6:00:30.5", 2024, 2, 29, 6.0 + 30.5 / 3600},
      {"2000-02-29", "0", 2000, 2, 29, 0.0},
      {"1980-01-01", "00:00:00", 1980, 1, 1, 0.0},
      {"2050-12-31", "23:59:59.9", 2050, 12, 31, 23.0 + 59.0 / 60 + 59.9 / 3600},
      {"2050-12-31", "23.999", 2050, 12, 31, 23.999},
      {"2024-03-05", "12:30", 2024, 3, 5, 12.5},
      {"2024-03-05", "6:05", 2024, 3, 5, 6.0 + 5.0 / 60},
      {"2024-03-05", "00:00", 2024, 3, 5, 0.0},
      {"2024-03-05", "23:59", 2024, 3, 5, 23.0 + 59.0 / 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.date) + " " + c.time);
    const JsonObject j = run_json({"sun", c.date, c.time});
    EXPECT_NEAR(num(j, "mjd"), erfa_mjd(c.year, c.month, c.day, c.hours), 1e-9);
    EXPECT_NEAR(num(j, "ut1"), c.hours, 1e-12);
    const std::string date = std::to_string(c.year) + (c.month < 10 ? "-0" : "-") + std::to_string(c.month) +
                             (c.day < 10 ? "-0" : "-") + std::to_string(c.day);
    EXPECT_EQ(std::get<std::string>(j.at("date")), date);
  }
}

TEST(AlmanacCommands, BadCommandLinesGetOneLineAndExitCode2) {
  struct Case {
    std::vector<std::string> words;
    const char* says;  // a part of the message
  };
  const Case cases[] = {
      {{}, "no command"},
      {{"--json"}, "no command"},
      {{"bogus"}, "unknown command 'bogus'"},
      {{"Sun", "2024-01-01", "12"}, "unknown command 'Sun'"},
      {{"--frobnicate", "sun", "2024-01-01", "12"}, "unknown option '--frobnicate'"},
      {{"moon"}, "usage: stelnav moon DATE TIME [LAT LON]"},
      {{"sun", "2024-01-01"}, "usage: stelnav sun"},
      {{"sun", "2024-01-01", "12", "45"}, "usage: stelnav sun"},
      {{"sun", "2024-01-01", "12", "45", "10", "3"}, "usage: stelnav sun"},
      {{"sun", "2024-13-01", "12"}, "no month 13"},
      {{"sun", "2024-00-10", "12"}, "no month 0"},
      {{"sun", "2023-02-29", "12"}, "no such day"},
      {{"sun", "2024-04-31", "12"}, "no such day"},
      {{"sun", "2024-01-00", "12"}, "no such day"},
      {{"sun", "1979-12-31", "23"}, "1980..2050"},
      {{"sun", "2051-01-01", "0"}, "1980..2050"},
      {{"sun", "2024/01/01", "12"}, "bad date '2024/01/01'"},
      {{"sun", "24-01-01", "12"}, "bad date"},
      {{"sun", "2024-01-01x", "12"}, "bad date"},
      {{"sun", "2024-+1-01", "12"}, "bad date"},
      {{"sun", "2024-01-01", "24"}, "time '24' out of range"},
      {{"sun", "2024-01-01", "-0.5"}, "out of range"},
      {{"sun", "2024-01-01", "12:60"}, "bad time '12:60'"},
      {{"sun", "2024-01-01", "24:00"}, "time '24:00' out of range"},
      {{"sun", "2024-01-01", "12:"}, "bad time"},
      {{"sun", "2024-01-01", ":30"}, "bad time"},
      {{"sun", "2024-01-01", "12:3x"}, "bad time"},
      {{"sun", "2024-01-01", "12:30.5"}, "bad time"},
      {{"sun", "2024-01-01", "12:-1"}, "bad time"},
      {{"sun", "2024-01-01", "123:00"}, "bad time"},
      {{"sun", "2024-01-01", "12:60:00"}, "bad time"},
      {{"sun", "2024-01-01", "12:00:60"}, "bad time"},
      {{"sun", "2024-01-01", "24:00:00"}, "out of range"},
      {{"sun", "2024-01-01", "12:-1:00"}, "bad time"},
      {{"sun", "2024-01-01", "12:00:-1"}, "bad time"},
      {{"sun", "2024-01-01", "1x"}, "bad time '1x'"},
      {{"sun", "2024-01-01", "nan"}, "bad time"},
      {{"sun", "2024-01-01", "1e400"}, "bad time"},
      {{"sun", "2024-01-01", ""}, "bad time"},
      {{"sun", "2024-01-01", " 12"}, "bad time"},
      {{"sun", "2024-01-01", "12", "91", "0"}, "latitude '91' out of range"},
      {{"sun", "2024-01-01", "12", "0", "180.5"}, "longitude '180.5' out of range"},
      {{"sun", "2024-01-01", "12", "N45", "0"}, "bad latitude 'N45'"},
      {{"planet", "pluto", "2024-01-01", "1"}, "unknown planet 'pluto'"},
      {{"planet"}, "usage: stelnav planet"},
      {{"planet", "mars", "2024-01-01"}, "usage: stelnav planet"},
      {{"compass-body", "jupiter", "2024-01-01", "1"}, "unknown compass-check body 'jupiter'"},
      {{"altaz", "360", "0", "0", "0"}, "GHA '360' out of range"},
      {{"altaz", "-1", "0", "0", "0"}, "GHA '-1' out of range"},
      {{"altaz", "0", "90", "0", "0"}, "declination '90' out of range"},
      {{"altaz", "0", "-90.1", "0", "0"}, "declination '-90.1' out of range"},
      {{"altaz", "0", "0", "-90.5", "0"}, "latitude '-90.5' out of range"},
      {{"altaz", "0", "0", "0", "-181"}, "longitude '-181' out of range"},
      {{"altaz", "a", "0", "0", "0"}, "bad GHA 'a'"},
      {{"altaz", "0", "0", "0"}, "usage: stelnav altaz GHA DEC LAT LON"},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& w : c.words) line += "[" + w + "]";
    SCOPED_TRACE(line);
    const Outcome o = run(c.words);
    EXPECT_EQ(o.code, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err.rfind("stelnav: ", 0), 0u) << o.err;
    EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
    EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << "not one line: " << o.err;
  }
}

TEST(AlmanacCommands, HelpAndVersionAnswerWhateverElseIsOnTheLine) {
  for (const std::vector<std::string>& w :
       {std::vector<std::string>{"--help"}, {"sun", "--help"}, {"bogus", "--json", "--help"}}) {
    SCOPED_TRACE(w.size());
    const Outcome o = run(w);
    EXPECT_EQ(o.code, 0);
    EXPECT_EQ(o.out, almanac::usage());
    EXPECT_EQ(o.err, "");
  }
  EXPECT_NE(almanac::usage().find("stelnav altaz GHA DEC LAT LON"), std::string::npos);
  const Outcome v = run({"--version"});
  EXPECT_EQ(v.code, 0);
  EXPECT_EQ(v.out.rfind("stelnav ", 0), 0u);
}

}  // namespace
