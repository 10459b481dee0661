// The almanac's plan command: the twilight planner's computation without a screen. The JSON
// object scripts rely on (its keys, nulls and dates), the missing limits, no twilight at all, the
// typed observation time, the table, the options and their refusals, and the height of eye of the
// configuration file through the built program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/stelnav/almanac_support.h"
#include "tests/stelnav/json_tree.h"
#include "tests/support/process.h"
#include "tests/support/tmux_pane.h"

namespace {

using almanac_test::Json;

// Runs the plan command with fixed dates and positions and checks its JSON, its table and its
// error messages. Most checks go through plan() or plan_json(), which call the almanac inside the
// test process with this data directory; the last test starts the built program in a temporary
// directory and compares the two. Expected values come from simple astronomy and dead reckoning,
// or from relations between fields of the same answer, rather than from stored output.
const std::string kData = std::string(STELNAV_BINARY_DIR) + "/data";

// Takes the words by value, so putting the command name in front leaves the caller's list alone.
almanac_test::Outcome plan(std::vector<std::string> words) {
  words.insert(words.begin(), "plan");
  return almanac_test::run(words, kData);
}

// Uses EXPECT rather than ASSERT because a fatal assertion needs a void function. After a failure
// it returns a null Json, on which the caller's lookups give nulls and NaN instead of crashing.
Json plan_json(std::vector<std::string> words) {
  words.push_back("--json");
  const almanac_test::Outcome o = plan(words);
  EXPECT_EQ(o.code, 0) << o.err;
  EXPECT_EQ(o.err, "");
  std::optional<Json> j = almanac_test::read_json_tree(o.out);
  EXPECT_TRUE(j.has_value()) << "not one JSON value: " << o.out;
  return j.value_or(Json{});
}

TEST(PlanJson, TheObjectScriptsRelyOn) {
  const Json j = plan_json({"evening", "2024-06-21", "18:00", "50", "-10", "--height", "10"});
  // keys() keeps the written order, so this pins the order as well as the names. It also shows
  // that "notice" is absent when there is a twilight.
  EXPECT_EQ(j.keys(), (std::vector<std::string>{"window", "observation", "sectors", "bodies"}));

  const Json& w = j["window"];
  EXPECT_EQ(w.keys(),
            (std::vector<std::string>{"earliest_ut1", "latest_ut1", "zone", "earliest_zone_time", "latest_zone_time"}));
  const double earliest = w["earliest_ut1"].number(), latest = w["latest_ut1"].number();
  EXPECT_GT(earliest, 21.0);
  EXPECT_LT(earliest, latest);
  EXPECT_LT(latest - earliest, 1.5);
  // 10 W is -10 / 15 = -0.67 hours, which rounds to zone -1.
  EXPECT_EQ(w["zone"].number(), -1.0);  // 10 W: zone time is UT1 - 1 h
  EXPECT_DOUBLE_EQ(w["earliest_zone_time"].number(), earliest - 1.0);
  EXPECT_DOUBLE_EQ(w["latest_zone_time"].number(), latest - 1.0);

  const Json& o = j["observation"];
  EXPECT_EQ(o.keys(), (std::vector<std::string>{"date", "ut1", "lat", "lon"}));
  EXPECT_EQ(o["date"].string(), "2024-06-21");
  // No --at is given here, so the observation time is the program's own choice.
  EXPECT_DOUBLE_EQ(o["ut1"].number(), earliest);  // the earliest time of the window
  EXPECT_EQ(o["lat"].number(), 50.0);
  EXPECT_EQ(o["lon"].number(), -10.0);

  const auto& sectors = j["sectors"].array();
  ASSERT_EQ(sectors.size(), 8u);
  int stars = 0;
  std::set<std::string> names;
  for (std::size_t k = 0; k < 8; ++k) {
    SCOPED_TRACE(k + 1);
    const Json& s = sectors[k];
    EXPECT_EQ(s.keys(), (std::vector<std::string>{"sector", "star", "zn", "ehs", "candidates"}));
    EXPECT_EQ(s["sector"].number(), static_cast<double>(k + 1));
    // Checked by kind because array() would give an empty list for a null or missing value, and
    // the loop below would then pass without looking at anything.
    ASSERT_TRUE(s["candidates"].is_array());
    // A sector may have no star to recommend; its azimuth and altitude must then be null too,
    // while the candidates remain an array.
    if (s["star"].is_null()) {
      EXPECT_TRUE(s["zn"].is_null());
      EXPECT_TRUE(s["ehs"].is_null());
      continue;
    }
    ++stars;
    names.insert(s["star"].string());
    const double zn = s["zn"].number(), ehs = s["ehs"].number();
    // Sector k + 1 covers 45 degrees from 45 * k, the upper bound excluded: k = 2 is sector 3,
    // from 90 up to but not including 135. A star on a boundary thus belongs to one sector only.
    EXPECT_GE(zn, 45.0 * k);
    EXPECT_LT(zn, 45.0 * k + 45);
    EXPECT_GE(ehs, 10.0);
    EXPECT_LT(ehs, 70.0);
    bool listed = false;
    for (const Json& c : s["candidates"].array()) {
      EXPECT_EQ(c.keys(), (std::vector<std::string>{"name", "zn", "ehs"}));
      EXPECT_GE(c["zn"].number(), 45.0 * k);
      EXPECT_LT(c["zn"].number(), 45.0 * k + 45);
      // Name and azimuth must match in the same candidate. The azimuths are compared exactly, so
      // both places must write the same number.
      listed = listed || (c["name"].string() == s["star"].string() && c["zn"].number() == zn);
    }
    EXPECT_TRUE(listed) << "the recommended star is one of the candidates";
  }
  EXPECT_GE(stars, 6);
  // The set drops repeated names, so equal counts mean that no star is recommended in two sectors.
  EXPECT_EQ(names.size(), static_cast<std::size_t>(stars));

  const auto& bodies = j["bodies"].array();
  ASSERT_EQ(bodies.size(), 5u);
  const char* order[5] = {"Mars", "Venus", "Jupiter", "Mercury", "Moon"};
  for (std::size_t n = 0; n < 5; ++n) {
    SCOPED_TRACE(order[n]);
    EXPECT_EQ(bodies[n].keys(), (std::vector<std::string>{"name", "visible", "ehs", "zn"}));
    EXPECT_EQ(bodies[n]["name"].string(), order[n]);
    ASSERT_TRUE(bodies[n]["visible"].is_bool());
    // The flag must agree with the sign of the altitude in either direction; whether a given body
    // is up on this evening is not fixed here.
    EXPECT_EQ(bodies[n]["visible"].boolean(), bodies[n]["ehs"].number() > 0);
    EXPECT_GE(bodies[n]["zn"].number(), 0.0);
    // North is written as 0, never as 360.
    EXPECT_LT(bodies[n]["zn"].number(), 360.0);
  }
}

// At lower transit the sun's altitude is latitude + declination - 90. With a midsummer declination
// of about 23.4, 56 N gives -10.6 degrees: below the -6 limit but never down to -12, so just one
// end of the window exists.
TEST(PlanJson, AMissingLimitIsNullAndTheObservationIsDatedOnItsOwnDay) {
  // 56 N in midsummer: the evening's -12 degrees limit does not exist.
  const Json e = plan_json({"evening", "2024-06-21", "18:00", "56", "0", "--height", "10"});
  EXPECT_TRUE(e["window"]["latest_ut1"].is_null());
  EXPECT_TRUE(e["window"]["latest_zone_time"].is_null());
  EXPECT_TRUE(e["window"]["earliest_ut1"].is_number());
  EXPECT_DOUBLE_EQ(e["observation"]["ut1"].number(), e["window"]["earliest_ut1"].number());

  // 58 N 150 E in the morning: the -12 degrees limit is missing, the -6 degrees time is the
  // observation, 15:40 UT1 of the day before the voyage date (01:40 zone time on the 21st).
  const Json m = plan_json({"morning", "2024-06-21", "00:00", "58", "150", "--height", "10"});
  // The same sum for 58 N gives about -8.6 degrees. In the morning the sun is rising, so the -12
  // limit is the earliest time, and that is the one missing.
  EXPECT_TRUE(m["window"]["earliest_ut1"].is_null());
  EXPECT_TRUE(m["window"]["earliest_zone_time"].is_null());
  const double ut1 = m["observation"]["ut1"].number();
  EXPECT_EQ(m["observation"]["date"].string(), "2024-06-20");
  EXPECT_GT(ut1, 14.0);
  EXPECT_LT(ut1, 17.0);
  EXPECT_DOUBLE_EQ(ut1, m["window"]["latest_ut1"].number());
  EXPECT_EQ(m["window"]["zone"].number(), 10.0);
  // Zone time is brought back into the day by taking off 24 h: 15.67 + 10 - 24 = 1.67, or 01:40.
  EXPECT_NEAR(m["window"]["latest_zone_time"].number(), ut1 + 10.0 - 24.0, 1e-9);
}

// Covers both ways to have no twilight, each with its own notice, in the JSON and in the table.
TEST(PlanJson, NoTwilightAtAll) {
  struct Case {
    const char* month;
    const char* lat;
    const char* notice;
  };
  // At 70 N in June the sun's lowest altitude is 70 + 23.4 - 90 = 3.4 degrees, so it does not even
  // set. At 80 N in December its highest is 90 - 80 - 23.4 = -13.4 degrees, so it never climbs to
  // -6.
  const Case cases[] = {{"2024-06-21", "70", "no twilight: the sun does not get 6° below the horizon"},
                        {"2024-12-21", "80", "no twilight: the sun stays more than 6° below the horizon all day"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lat);
    const Json j = plan_json({"evening", c.month, "12:00", c.lat, "20", "--height", "10"});
    for (const char* key : {"earliest_ut1", "latest_ut1", "earliest_zone_time", "latest_zone_time"}) {
      EXPECT_TRUE(j["window"][key].is_null()) << key;
    }
    // The zone depends on the longitude alone, so it is given even without a window: 20 / 15 =
    // 1.33 rounds to 1.
    EXPECT_EQ(j["window"]["zone"].number(), 1.0);
    // operator[] returns null for a missing key as well, so has() is needed to show that the key
    // is written with a null value.
    EXPECT_TRUE(j.has("observation"));
    EXPECT_TRUE(j["observation"].is_null());
    EXPECT_TRUE(j["sectors"].is_array());
    EXPECT_TRUE(j["sectors"].array().empty());
    EXPECT_TRUE(j["bodies"].array().empty());
    EXPECT_EQ(j["notice"].string(), c.notice);
    // The same request without --json. Having no twilight is an answer, not an error, so the exit
    // code stays 0 and the notice appears in the table's output.
    const almanac_test::Outcome t = plan({"evening", c.month, "12:00", c.lat, "20", "--height", "10"});
    EXPECT_EQ(t.code, 0);
    EXPECT_NE(t.out.find(std::string(c.notice) + "\n"), std::string::npos) << t.out;
  }
}

TEST(PlanJson, ATypedObservationTimeIsTakenOnTheWindowsDay) {
  // The morning of 10 March at 30 S 150 E is on 9 March UT: 19:30 typed is 19:30 UT1 of the 9th.
  const Json j = plan_json({"morning", "2023-03-10", "00:00", "-30", "150", "--at", "19:30", "--height", "10",
                            "--speed", "12", "--course", "90"});
  EXPECT_EQ(j["observation"]["date"].string(), "2023-03-09");
  EXPECT_DOUBLE_EQ(j["observation"]["ut1"].number(), 19.5);
  // The position reckoned 4.5 h back along 090 at 12 kn: 54 NM west.
  EXPECT_NEAR(j["observation"]["lat"].number(), -30.0, 1e-9);
  // The course is due west when reckoned backwards, so the latitude stays and the whole distance
  // goes into longitude: 54 NM is 0.9 degrees of arc, divided by cos 30 = 0.866 makes 1.039,
  // giving about 148.961 E.
  EXPECT_NEAR(j["observation"]["lon"].number(), 150.0 - 54.0 / 60.0 / std::cos(30.0 * M_PI / 180.0), 1e-6);
}

TEST(PlanTable, WhatTheNavigatorReads) {
  const almanac_test::Outcome o =
      plan({"evening", "2024-06-21", "18:00", "56", "-10.5", "--height", "10", "--speed", "12", "--course", "45"});
  ASSERT_EQ(o.code, 0) << o.err;
  const std::vector<std::string> lines = test_support::lines_of(o.out);
  // Fatal, because the checks below index into the lines.
  ASSERT_GT(lines.size(), 15u);
  EXPECT_EQ(lines[0], "Evening twilight  2024-06-21");
  EXPECT_EQ(lines[1],
            "DR          N  56° 00.0'  W  10° 30.0'  at 18:00:00 UT1, 12.0 kn, course 45.0°, height of eye 10.0 m");
  // rfind with position 0 can match only at the start, so this is a prefix test. The computed
  // times that follow are left open.
  EXPECT_EQ(lines[2].rfind("Earliest    ", 0), 0u);
  EXPECT_NE(lines[2].find(" UT1   "), std::string::npos);
  EXPECT_NE(lines[2].find(" zone time (UT1 - 1 h)"), std::string::npos);
  // The missing limit seen as null in the JSON becomes a sentence in the table, with the sun's
  // depth named; the latitude is again 56 N.
  EXPECT_EQ(lines[3], "Latest      not possible: the sun does not get 12° below the horizon");
  EXPECT_EQ(lines[4].rfind("Observe     2024-06-21  ", 0), 0u);
  EXPECT_EQ(lines[6], "Sector      Star              Zn       ehs     (* recommended)");
  EXPECT_EQ(lines[7].rfind("  1    0- 45  ", 0), 0u);
  // The line breaks in the pattern tie the heading to its first row, so Mars must come directly
  // below it.
  EXPECT_NE(o.out.find("\nMoon and planets\n  Mars      "), std::string::npos);
  EXPECT_NE(o.out.find("\n  Moon      "), std::string::npos);
}

TEST(PlanCommandLine, RefusesWhatItCannotPlan) {
  struct Case {
    std::vector<std::string> words;
    const char* message;
  };
  // A null message means that the wording is not pinned, only the form of the refusal. The ranges
  // are tried just outside their upper or lower end, as 36 for 0..35 kn, and one option uses the
  // "--course=361" spelling. The two "sun" cases show that an option of another command is refused
  // by name rather than ignored.
  const Case cases[] = {
      {{"plan", "noon", "2024-06-21", "18:00", "50", "0"}, "stelnav: bad twilight 'noon': morning or evening\n"},
      {{"plan", "evening", "2024-06-21", "18:00", "50"}, nullptr},
      {{"plan", "evening", "2024-06-21", "18:00", "90", "0"}, nullptr},
      {{"plan", "evening", "2024-06-21", "18:00", "50", "0", "--speed", "36"},
       "stelnav: speed '36' out of range: 0..35 kn\n"},
      {{"plan", "evening", "2024-06-21", "18:00", "50", "0", "--course=361"},
       "stelnav: course '361' out of range: 0..360 degrees\n"},
      {{"plan", "evening", "2024-06-21", "18:00", "50", "0", "--height", "0.5"},
       "stelnav: height of eye '0.5' out of range: 1..35 m\n"},
      {{"plan", "evening", "2024-06-21", "18:00", "50", "0", "--height"},
       "stelnav: option --height needs a value (see stelnav --help)\n"},
      {{"plan", "evening", "2024-06-21", "18:00", "50", "0", "--at", "25:00"}, nullptr},
      {{"sun", "2024-06-21", "18:00", "--speed", "4"},
       "stelnav: option '--speed' belongs to the commands compass and plan\n"},
      {{"sun", "2024-06-21", "18:00", "--at", "4"}, "stelnav: option '--at' belongs to the command plan\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words.size() > 1 ? c.words[1] : c.words[0]);
    // Calls run() directly instead of plan(), since the words already carry the command and some
    // cases use another one.
    const almanac_test::Outcome o = almanac_test::run(c.words, kData);
    EXPECT_EQ(o.code, 2);
    // A refusal leaves standard output empty, so a script never takes an error text for an answer.
    EXPECT_EQ(o.out, "");
    if (c.message) {
      EXPECT_EQ(o.err, c.message);
    }
    // Exactly one line break: the error is a single finished line, also where its wording is not
    // checked.
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
  }
}

TEST(PlanProgram, TheHeightOfEyeOfTheConfigurationAndTheSameAnswerAsInTheProcess) {
  test_support::TempDir dir;
  // The program is started with this temporary directory rather than kData, so the star data is
  // copied there before the first run.
  std::filesystem::copy_file(kData + "/OPTSTERN.DAT", dir.file("OPTSTERN.DAT"));
  const std::vector<std::string> words = {"--json", "plan", "evening", "2024-06-21", "18:00", "50", "-10"};
  // Without a configuration file: 10 m, as the programs take it.
  const test_support::ProgramRun plain = test_support::run_program("stelnav/stelnav", words, dir);
  ASSERT_EQ(plain.exit_code, 0) << plain.err;
  std::vector<std::string> explicit_words = words;
  explicit_words.insert(explicit_words.end(), {"--height", "10"});
  // The whole text is compared, so this checks two things at once: the default height is 10 m, and
  // the built program answers just as the in-process call does.
  EXPECT_EQ(plain.out, almanac_test::run(explicit_words, kData).out);
  // The shell's file says 25 m: the expected sextant altitudes grow by the difference of the dip.
  test_support::write_file(dir / "snv_conf.dat",
                           "observer's height [m]  : 25.0\r\nspeed error correction : no\r\n"
                           "day / night            : day      { Einschaltung der Tag/Nacht-Palette }\r\n");
  const test_support::ProgramRun high = test_support::run_program("stelnav/stelnav", words, dir);
  ASSERT_EQ(high.exit_code, 0) << high.err;
  const Json a = *almanac_test::read_json_tree(plain.out), b = *almanac_test::read_json_tree(high.out);
  // Dip grows with the square root of the height: 1.779 * (5 - 3.162) is about 3.27 minutes of
  // arc.
  const double dip = 1.779 * (std::sqrt(25.0) - std::sqrt(10.0));  // minutes of arc
  // Index 1 is sector 2, azimuths 45 to 90. The star must be the same in both answers, as
  // otherwise the altitudes would differ by more than the dip.
  const Json& sa = a["sectors"].array()[1];
  const Json& sb = b["sectors"].array()[1];
  ASSERT_EQ(sa["star"].string(), sb["star"].string());
  // The altitudes are in degrees, hence the factor 60. If neither answer had a star here, the
  // names would match as empty strings, but the NaN altitudes would fail this check.
  EXPECT_NEAR((sb["ehs"].number() - sa["ehs"].number()) * 60.0, dip, 1e-6);
  // A height the file gives out of range is refused.
  test_support::write_file(dir / "snv_conf.dat", "observer's height [m]  : 99.0\r\n");
  const test_support::ProgramRun bad = test_support::run_program("stelnav/stelnav", words, dir);
  // The same exit code as for a bad option. The message names the file as the source of the value
  // and points to --height, which the command line did not give.
  EXPECT_EQ(bad.exit_code, 2);
  EXPECT_EQ(bad.err, "stelnav: snv_conf.dat gives the height of eye '99.0', not 1..35 m: give --height\n");
}

}  // namespace
