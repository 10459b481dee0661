// The almanac's compass command: the compass check worked out as the compass-check program works
// it (the same routines on a state filled the same way), its figures for the worked example and
// across north, the real sky (ERFA), the checks, the table, and the command lines it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ephemeris/bearing.h"
#include "navcore/compass.h"
#include "navcore/star.h"
#include "tests/stelnav/almanac_support.h"

namespace feld = navcore::feld;

namespace {

using namespace almanac_test;

const std::string kBuiltDataDir = STELNAV_BINARY_DIR "/data";

// A number as a command-line word.
std::string text(double x) { return std::to_string(x); }

bool flag(const JsonObject& j, const std::string& key) {
  auto it = j.find(key);
  if (it == j.end() || !std::holds_alternative<bool>(it->second)) {
    ADD_FAILURE() << "no boolean \"" << key << "\"";
    return false;
  }
  return std::get<bool>(it->second);
}

TEST(AlmanacCompass, TheWorkedExampleOfTheCompassBook) {
  // A landmark of true bearing 10 taken at 8 by the gyro, the ship's head 100 by the gyro and 103
  // by the magnetic compass, variation 2 west: GE 2, TCrs 102, CE -1, Dev 1. Both compasses see
  // the landmark 92 degrees to port, so the magnetic bearing is 11.
  const std::vector<std::string> w = {"compass", "landmark:10", "2024-03-20", "12:00",   "0",     "0",
                                      "8",       "11",          "--heading",  "100,103", "--var", "-2"};
  JsonObject j = run_json(w);
  EXPECT_EQ(std::get<std::string>(j.at("body")), "Landmark");
  EXPECT_DOUBLE_EQ(num(j, "tb"), 10);
  EXPECT_EQ(j.count("zn"), 0u);
  EXPECT_EQ(j.count("gha"), 0u);
  EXPECT_NEAR(num(j, "ge"), 2, 1e-12);
  EXPECT_EQ(num(j, "sec"), 0);
  EXPECT_NEAR(num(j, "aea"), 2, 1e-12);
  EXPECT_NEAR(num(j, "tcrs"), 102, 1e-12);
  EXPECT_NEAR(num(j, "ce"), -1, 1e-12);
  EXPECT_NEAR(num(j, "dev"), 1, 1e-12);
  EXPECT_FALSE(flag(j, "out_of_sight"));
  EXPECT_FALSE(flag(j, "too_high"));
  EXPECT_FALSE(flag(j, "azimuth_wrong"));

  // 20 knots due north at the equator: the speed-error correction -57.3 * 20 / 900.
  std::vector<std::string> under_way = w;
  for (const char* word : {"--speed", "20", "--course=0"}) under_way.push_back(word);
  j = run_json(under_way);
  EXPECT_NEAR(num(j, "sec"), -57.3 * 20 / 900, 1e-12);
  EXPECT_NEAR(num(j, "aea"), 2 + 57.3 * 20 / 900, 1e-12);
  EXPECT_NEAR(num(j, "dev"), 1, 1e-12);
  EXPECT_EQ(num(j, "speed"), 20);
  EXPECT_EQ(num(j, "course"), 0);
}

TEST(AlmanacCompass, ErrorsAcrossNorthAreSignedAndTheCourseIsADirection) {
  // Zn 0.5, GB 359.5: a gyro error of +1 (not -359); the ship's head 359.5 by the gyro gives the
  // true course 0.5.
  const JsonObject j = run_json({"compass", "landmark:0.5", "2024-03-20", "12", "10", "20", "359.5", "358", "--heading",
                                 "359.5,358", "--var", "1"});
  EXPECT_NEAR(num(j, "ge"), 1, 1e-12);
  EXPECT_NEAR(num(j, "tcrs"), 0.5, 1e-12);
  EXPECT_NEAR(num(j, "ce"), 2.5, 1e-12);
  EXPECT_NEAR(num(j, "dev"), 1.5, 1e-12);
}

TEST(AlmanacCompass, WithoutAHeadingTheBearingsAreTheHeadings) {
  // The ship's head on the object: the true course is the true azimuth, the compass error that of
  // the magnetic bearing.
  const JsonObject j =
      run_json({"compass", "sun", "2024-06-21", "15:30", "51.5", "-0.1", "255.5", "257", "--var", "-1"});
  EXPECT_DOUBLE_EQ(num(j, "gc"), 255.5);
  EXPECT_DOUBLE_EQ(num(j, "cc"), 257);
  EXPECT_NEAR(num(j, "tcrs"), num(j, "zn"), 1e-9);
  EXPECT_NEAR(num(j, "ce"), num(j, "zn") - 257, 1e-9);
  EXPECT_NEAR(num(j, "dev"), num(j, "zn") - 257 + 1, 1e-9);
}

// The command fills a state as the program does and calls its routines: the figures are exactly
// those of KP_OBJEKT_RECHNEN and KP_AUSGABE_RECHNEN on that state.
TEST(AlmanacCompass, TheSameRoutinesAsTheProgram) {
  struct Case {
    const char* body;
    char FALL;
    const char* date;
    double hours, lat, lon, gb, mb;
  };
  const Case cases[] = {
      {"sun", '1', "2024-06-21", 15.5, 51.5, -0.1, 254, 256}, {"Sirius", '2', "2024-12-24", 18.5, 40, -30, 120, 118},
      {"moon", '3', "2031-11-02", 22.0, 35, 140, 276, 280},   {"mars", '4', "2020-10-13", 19.0, 10, 0, 87, 90},
      {"venus", '5', "2017-02-28", 22.0, -20, -40, 283, 300}, {"jupiter", '6', "2003-03-15", 7.5, 40.7, -74, 278, 290},
      {"mercury", '7', "2008-01-22", 17.75, 30, 0, 244, 249},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    const JsonObject j = run_json({"compass", c.body, c.date, text(c.hours), text(c.lat), text(c.lon), text(c.gb),
                                   text(c.mb), "--var", "3.5", "--speed", "14", "--course", "33"},
                                  kBuiltDataDir);
    navcore::STELVAR v;
    v.MENUE = 'K';
    v.JAHR = std::stoi(std::string(c.date, 4));
    v.MONAT = std::stoi(std::string(c.date + 5, 2));
    v.TAG = std::stoi(std::string(c.date + 8, 2));
    v.ORTSZEIT = c.hours;
    v.BG = c.lat, v.LG = c.lon, v.VS = 14, v.RWK = 33;
    v.FBK_STR = "Y";
    feld::at(v.F, feld::kBearingTime) = c.hours;
    feld::at(v.F, feld::kGyroBearing) = c.gb;
    feld::at(v.F, feld::kGyroCourse) = c.gb;
    feld::at(v.F, feld::kCompassCourse) = c.mb;
    feld::at(v.F, feld::kVariation) = 3.5;
    if (c.FALL == '2') {
      const auto star = navcore::find_star(kBuiltDataDir + "/OPTSTERN.DAT", "SIRIUS");
      ASSERT_TRUE(star.has_value());
      navcore::put_star_values(v, 0, star->record);
    }
    ASSERT_TRUE(ephemeris::KP_OBJEKT_RECHNEN(v, c.FALL));
    navcore::KP_AUSGABE_RECHNEN(v);
    EXPECT_EQ(num(j, "zn"), feld::at(v.F, feld::kTrueAzimuth));
    EXPECT_EQ(num(j, "hc"), feld::at(v.F, feld::kObjectAltitude));
    EXPECT_EQ(num(j, "gha"), v.F[feld::kGha][0]);
    EXPECT_EQ(num(j, "dec"), v.F[feld::kDeclination][0]);
    EXPECT_EQ(num(j, "ge"), feld::at(v.F, feld::kGyroError));
    EXPECT_EQ(num(j, "sec"), feld::at(v.F, feld::kSpeedErrorCorrection));
    EXPECT_EQ(num(j, "aea"), feld::at(v.F, feld::kGyroErrorLessSec));
    EXPECT_EQ(num(j, "tcrs"), feld::at(v.F, feld::kTrueCourse));
    EXPECT_EQ(num(j, "ce"), feld::at(v.F, feld::kCompassError));
    EXPECT_EQ(num(j, "dev"), feld::at(v.F, feld::kDeviation));
  }
}

TEST(AlmanacCompass, TheTrueAzimuthOfTheRealSky) {
  // The sun in the afternoon and Sirius at twilight, against ERFA's apparent places.
  const JsonObject sun = run_json({"compass", "sun", "2024-06-21", "17:30", "51.5", "-0.1", "279", "281"});
  const oracle::Place s = erfa_sun(erfa_mjd(2024, 6, 21, 17.5));
  const AltAz want = erfa_altaz(s.gha - 0.1, s.dec, 51.5);
  EXPECT_NEAR(std::remainder(num(sun, "zn") - want.zn, 360.0), 0.0, 0.03);
  EXPECT_NEAR(num(sun, "hc"), want.hc, 0.03);

  const JsonObject sirius =
      run_json({"compass", "sirius", "2024-12-24", "18:30", "40", "-30", "120", "118"}, kBuiltDataDir);
  EXPECT_EQ(std::get<std::string>(sirius.at("body")), "SIRIUS");
  // SIRIUS below the horizon there: the check says so.
  EXPECT_TRUE(flag(sirius, "out_of_sight"));
}

TEST(AlmanacCompass, TheChecksOfTheProgram) {
  // The sun at noon in the tropics, high: too high; a gyro bearing 10 degrees off: not correct.
  JsonObject j = run_json({"compass", "sun", "2024-06-21", "12:00", "20", "0", "180", "180"});
  EXPECT_TRUE(flag(j, "too_high"));
  EXPECT_FALSE(flag(j, "out_of_sight"));
  j = run_json({"compass", "sun", "2024-06-21", "17:30", "51.5", "-0.1", "269", "271"});
  EXPECT_TRUE(flag(j, "azimuth_wrong"));
  EXPECT_FALSE(flag(j, "too_high"));
  // At midnight in London the sun is out of sight.
  j = run_json({"compass", "sun", "2024-06-21", "0:00", "51.5", "-0.1", "0", "0"});
  EXPECT_TRUE(flag(j, "out_of_sight"));
  EXPECT_FALSE(flag(j, "azimuth_wrong"));  // no further check
  // A landmark is never checked in azimuth.
  j = run_json({"compass", "landmark:123.4", "2024-06-21", "0:00", "51.5", "-0.1", "300", "300"});
  EXPECT_FALSE(flag(j, "azimuth_wrong"));
}

TEST(AlmanacCompass, TheTable) {
  const Outcome o = run({"compass", "landmark:10", "2024-03-20", "12:00", "54.5", "-10.25", "8", "11", "--heading",
                         "100,103", "--var", "-2", "--speed", "20", "--course", "0"});
  ASSERT_EQ(o.code, 0) << o.err;
  EXPECT_EQ(o.out,
            "Landmark  2024-03-20  12:00:00 UT1  (compass check)\n"
            "Lat       N  54\xC2\xB0 30.0'\n"
            "Lon       W  10\xC2\xB0 15.0'\n"
            "TB             10.00\xC2\xB0\n"
            "GC            100.00\xC2\xB0\n"
            "CC            103.00\xC2\xB0\n"
            "GB              8.00\xC2\xB0\n"
            "Var            -2.00\xC2\xB0\n"
            "GE              2.00\xC2\xB0\n"
            "SEC            -2.19\xC2\xB0\n"
            "AEA             4.19\xC2\xB0\n"
            "TCrs          102.00\xC2\xB0\n"
            "CE             -1.00\xC2\xB0\n"
            "Dev             1.00\xC2\xB0\n");
  const Outcome sun = run({"compass", "sun", "2024-06-21", "17:30", "51.5", "-0.1", "269", "271"});
  ASSERT_EQ(sun.code, 0) << sun.err;
  EXPECT_EQ(sun.out.rfind("Sun  2024-06-21  17:30:00 UT1  (compass check)\nGHA ", 0), 0u) << sun.out;
  EXPECT_NE(sun.out.find("\nHc   "), std::string::npos);
  EXPECT_NE(sun.out.find("\nZn   "), std::string::npos);
  EXPECT_NE(sun.out.find("The gyro bearing is more than 3 degrees from the true azimuth: check the object.\n"),
            std::string::npos);
}

TEST(AlmanacCompass, BadCommandLinesGetOneLineAndExitCode2) {
  const std::vector<std::string> good = {"compass", "sun", "2024-06-21", "17:30", "51.5", "-0.1", "279", "281"};
  auto with = [&](std::initializer_list<std::string> extra) {
    std::vector<std::string> w = good;
    w.insert(w.end(), extra);
    return w;
  };
  auto replaced = [&](std::size_t k, const std::string& word) {
    std::vector<std::string> w = good;
    w[k] = word;
    return w;
  };
  struct Case {
    std::vector<std::string> words;
    const char* says;
  };
  const std::vector<Case> cases = {
      {{"compass"}, "usage: stelnav compass BODY DATE TIME LAT LON GYRO MAGNETIC"},
      {std::vector<std::string>(good.begin(), good.end() - 1), "usage: stelnav compass"},
      {with({"12"}), "usage: stelnav compass"},
      {replaced(1, "pluto"), "unknown object 'pluto'"},
      {replaced(1, "landmark"), "landmark:TB"},
      {replaced(1, "landmark:360.5"), "true bearing of the landmark '360.5' out of range"},
      {replaced(1, "landmark:x"), "bad true bearing of the landmark 'x'"},
      {replaced(2, "2051-01-01"), "1980..2050"},
      {replaced(3, "25"), "time '25' out of range"},
      {replaced(4, "91"), "latitude '91' out of range"},
      {replaced(6, "360.5"), "gyro bearing '360.5' out of range"},
      {replaced(7, "-1"), "magnetic bearing '-1' out of range"},
      {with({"--var", "30.5"}), "variation '30.5' out of range"},
      {with({"--var=-31"}), "variation '-31' out of range"},
      {with({"--speed", "36"}), "speed '36' out of range"},
      {with({"--course", "x"}), "bad course 'x'"},
      {with({"--heading", "100"}), "bad heading '100'"},
      {with({"--heading", "100,361"}), "compass course '361' out of range"},
      {with({"--var"}), "option '--var' wants a value"},
      {with({"--var", "1", "--var", "2"}), "option '--var' given twice"},
      // The magnetic bearing 281 with the heads 100 and 150: 131 against the gyro's 179 off the bow.
      {with({"--heading", "100,150"}), "more than 1 degree apart"},
      {{"sun", "2024-06-21", "12", "--var", "2"}, "option '--var' belongs to the command compass"},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& w : c.words) line += "[" + w + "]";
    SCOPED_TRACE(line);
    const Outcome o = run(c.words, kBuiltDataDir);
    EXPECT_EQ(o.code, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
    EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << "not one line: " << o.err;
  }
  // A star without a catalogue.
  const Outcome o = run(replaced(1, "sirius"));
  EXPECT_EQ(o.code, 2);
  EXPECT_NE(o.err.find("no star catalogue"), std::string::npos) << o.err;
  EXPECT_NE(almanac::usage().find("stelnav compass BODY DATE TIME LAT LON GYRO MAGNETIC"), std::string::npos);
}

}  // namespace
