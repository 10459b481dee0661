// What the almanac tests share: running a command line in the process, reading its JSON and its
// table back, and ERFA's apparent sun, Moon and planets (tests/support/erfa_oracle.h).
#pragma once

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "stelnav/almanac.h"
#include "tests/stelnav/json_reader.h"
#include "tests/support/erfa_oracle.h"

namespace almanac_test {

struct Outcome {
  int code = -1;
  std::string out, err;
};

// One command line through the almanac, in the process. The installed catalogue is looked for in
// `datadir` (by default a directory that does not exist).
inline Outcome run(const std::vector<std::string>& words, const std::string& datadir = "/nonexistent-stelnav-data") {
  std::ostringstream out, err;
  Outcome o;
  o.code = almanac::run(words, out, err, datadir);
  o.out = out.str();
  o.err = err.str();
  return o;
}

// The command line with --json, read back; an empty object when it fails (the failure is
// reported).
inline JsonObject run_json(std::vector<std::string> words, const std::string& datadir = "/nonexistent-stelnav-data") {
  words.push_back("--json");
  const Outcome o = run(words, datadir);
  EXPECT_EQ(o.code, 0) << o.err;
  EXPECT_EQ(o.err, "");
  std::optional<JsonObject> j = read_json(o.out);
  EXPECT_TRUE(j.has_value()) << "not one JSON object: " << o.out;
  return j.value_or(JsonObject{});
}

// A number field; NaN (which fails every comparison) when it is missing or not a number.
inline double num(const JsonObject& j, const std::string& key) {
  auto it = j.find(key);
  if (it == j.end() || !std::holds_alternative<double>(it->second)) {
    ADD_FAILURE() << "no number \"" << key << "\"";
    return std::numeric_limits<double>::quiet_NaN();
  }
  return std::get<double>(it->second);
}

// Difference of two angles in degrees, brought into -180..180, in minutes of arc.
inline double arcmin(double a, double b) { return std::remainder(a - b, 360.0) * 60.0; }

// The modified Julian day of a calendar date and a time (hours), from ERFA.
inline double erfa_mjd(int year, int month, int day, double hours) {
  double djm0 = 0, djm = 0;
  EXPECT_EQ(eraCal2jd(year, month, day, &djm0, &djm), 0);
  return djm + hours / 24.0;
}

// ERFA's apparent sun and mean sidereal time, with the tests' one dynamical time (tests/support).
using oracle::erfa_gmst;
using oracle::erfa_sun;

// ERFA's altitude and azimuth (degrees) for an hour angle, a declination and a latitude.
struct AltAz {
  double hc, zn;
};
inline AltAz erfa_altaz(double lha, double dec, double lat) {
  double az = 0, el = 0;
  eraHd2ae(lha * ERFA_DD2R, dec * ERFA_DD2R, lat * ERFA_DD2R, &az, &el);
  return {el * ERFA_DR2D, az * ERFA_DR2D};
}

// A value of the table: the line that starts with `label`, read as navigators write it
// ("N  12° 34.5'", "-12° 03.4'", " 54.6'", "125.4°", "60389.50000"); S and W make it negative.
// NaN when there is no such line or it does not read.
inline double table_value(const std::string& table, const std::string& label) {
  std::istringstream lines(table);
  std::string l;
  while (std::getline(lines, l)) {
    std::string head = label;
    head.resize(10, ' ');
    if (l.size() < 12 || l.compare(0, 10, head) != 0) continue;
    const char hemisphere = l[10];
    std::string v = l.substr(12);
    double sign = hemisphere == 'S' || hemisphere == 'W' ? -1 : 1;
    std::size_t i = v.find_first_not_of(' ');
    if (i == std::string::npos) break;
    v = v.substr(i);
    if (v[0] == '-') sign = -sign, v = v.substr(1);
    const std::size_t deg = v.find("\xC2\xB0");  // the degree sign in UTF-8
    char* end = nullptr;
    const double whole = std::strtod(v.c_str(), &end);
    if (deg != std::string::npos && deg + 2 < v.size()) {
      // degrees and minutes: "123° 45.6'"
      const double minutes = std::strtod(v.c_str() + deg + 2, &end);
      if (*end != '\'') break;
      return sign * (whole + minutes / 60.0);
    }
    return sign * whole;  // a plain number, minutes ("54.6'") or degrees ("125.4°")
  }
  return std::numeric_limits<double>::quiet_NaN();
}

}  // namespace almanac_test
