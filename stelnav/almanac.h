// The command-line almanac: the Greenwich hour angle and declination of the sun, a star, the Moon
// and the planets for a date and a time of UT1, and the computed altitude and true azimuth of a
// body, for navigators at the chart table and for scripts. Each command runs the routines the
// programs run, in the same order: the sun routine first (it leaves the modified Julian day and
// the hour angle of Aries in the state), then the body's routine on that time base.
#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "navcore/document.h"
#include "navcore/letters.h"
#include "navcore/stelvar.h"
#include "navcore/twilight.h"

namespace almanac {

// Where the installed programs keep the shipped star catalogue: share/stelnav of the install the
// running program belongs to, else of the configured prefix (platform::shipped_data_dir).
std::string installed_data_dir();

// The compass check's figures (the command compass), degrees: the object's altitude and true
// azimuth (a landmark's true bearing), the readings, the voyage's course and speed (knots), the
// compass errors, and the checks the compass-check program makes of the object.
struct CompassFigures {
  bool landmark = false;
  double hc = 0, zn = 0;                           // altitude and Zn (TB)
  double gc = 0, cc = 0, gb = 0, mb = 0, var = 0;  // gyro and compass course, gyro and magnetic bearing, variation
  double course = 0, speed = 0;                    // the voyage's true course and speed
  double ge = 0, sec = 0, aea = 0, tcrs = 0, ce = 0, dev = 0;
  bool out_of_sight = false, too_high = false, azimuth_wrong = false;
};

// What one command computed. Angles in decimal degrees, hp and sd in minutes of arc.
struct Result {
  std::string command;  // "sun", "star", "moon", "planet", "compass-body", "altaz", "compass"
  std::string body;     // "Sun", "Moon", "Mars", a star's catalogue name (UTF-8); "" for altaz
  bool timed = false;   // a date and time were given (every command but altaz)
  int year = 0, month = 0, day = 0;
  double ut1 = 0;                          // decimal hours
  double mjd = 0;                          // modified Julian day (UT1)
  double t = 0;                            // mjd - 51544.5
  double gryt = 0;                         // Greenwich hour angle of Aries, 0..360
  double gha = 0;                          // Greenwich hour angle of the body, 0 <= gha < 360
  double dec = 0;                          // declination, north positive
  std::optional<double> sha, mag;          // star: sidereal hour angle, visual magnitude
  std::optional<double> hp, sd;            // Moon and planets, minutes of arc
  std::optional<double> mer_pass;          // sun: local mean time of the meridian passage, hours
  std::optional<double> lat, lon, hc, zn;  // observer (east positive), altitude, true azimuth
  std::optional<CompassFigures> compass;   // the command compass
};

// Runs one command line: `words` are the arguments after the program's name. The result goes to
// `out` (a table, or one JSON object with --json, or the usage with --help), a failure to `err`
// as one line. The star catalogue OPTSTERN.DAT is taken from the current directory, else from
// `datadir`.
//
// Returns the exit code: 0 done; 1 the answer could not be written to `out` (a full disk, a
// closed pipe: the message goes to `err`); 2 a bad command line (unknown command or option, a missing or
// extra argument, a date, time or angle that does not read or lies out of range, an unknown
// star, no catalogue); for a damaged catalogue (navcore::read_catalogue), or one that cannot be
// read, the classic run-time error number of the failure (100 for the damage).
int run(const std::vector<std::string>& words, std::ostream& out, std::ostream& err,
        const std::string& datadir = installed_data_dir());

// plan_observation: the twilight planner's whole computation without a screen, as the planner runs
// it (the same functions, in the same order): the choice emptied (RESET_STERN), the window
// iteration (twilight_window); when the sun reaches 6 degrees below the horizon, the observation
// time typed (typed_observation_time and set_observation_time, when `typed` holds hours), the
// catalogue scan with the star choice (scan_catalogue), and the five bodies (compute_body).
//
// Given (v):  the voyage data TAG, MONAT, JAHR, ORTSZEIT, BG, LG, VS, RWK, AH and MENUE
// Returned:   the window's last pass; the plan in v (navcore/twilight.h, navcore/star_choice.h,
//             ephemeris/planner_bodies.h)
navcore::WindowPass plan_observation(navcore::STELVAR& v, navcore::Twilight tw, std::span<const navcore::ZIREV> stars,
                                     std::optional<double> typed = std::nullopt);

// The usage text of --help.
std::string usage();

}  // namespace almanac
