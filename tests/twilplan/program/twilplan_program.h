// The built twilight planner run headless in a working directory of its own (holding the star
// catalogue), with a key script, and what it left behind: the screen dumps, the data files, the
// printer file; the voyages of the runs, and the plan the same voyage gives through the almanac's
// function (the same computation without a screen).
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "navcore/star.h"
#include "stelnav/almanac.h"
#include "tests/rivaz/program/data_file.h"
#include "tests/rivaz/program/rivaz_program.h"
#include "tests/support/process.h"

namespace twilplantest {

using rivaztest::DataFile;
using rivaztest::Dump;

// A voyage as the command line gives it (the date is the run's clock).
struct Voyage {
  int year = 2024, month = 6, day = 21;
  double time = 18.0;  // UT1 of the position
  double lat = 50.0, lon = -10.0;
  double speed = 12, course = 45;
  char letter = 'A';

  std::vector<std::string> words() const {
    char z[32], b[32], l[32], vv[32], k[32];
    std::snprintf(z, sizeof z, "Z=%.10g", time);
    std::snprintf(b, sizeof b, "B=%.10g", lat);
    std::snprintf(l, sizeof l, "L=%.10g", lon);
    std::snprintf(vv, sizeof vv, "V=%g", speed);
    std::snprintf(k, sizeof k, "K=%g", course);
    return {z, b, l, vv, k, std::string(1, letter)};
  }
  std::string clock() const {
    char c[64];
    std::snprintf(c, sizeof c, "--clock=%04d-%02d-%02dT12:00:00", year, month, day);
    return c;
  }
  // The plan of this voyage as the almanac computes it (no screen), at the earliest time or at a
  // typed one.
  navcore::STELVAR plan(std::optional<double> typed = std::nullopt) const {
    navcore::STELVAR v;
    v.MENUE = letter;
    v.JAHR = year;
    v.MONAT = month;
    v.TAG = day;
    v.ORTSZEIT = time;
    v.BG = lat;
    v.LG = lon;
    v.NBG = lat < 0 ? 'S' : 'N';
    v.NLG = lon < 0 ? 'W' : 'E';
    v.VS = speed;
    v.RWK = course;
    v.AH = 10;
    const auto stars = navcore::read_catalogue(std::string(STELNAV_BINARY_DIR) + "/data/OPTSTERN.DAT");
    almanac::plan_observation(v, navcore::program_letter(letter).twilight, stars, typed);
    return v;
  }
};

class TwilplanProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(std::string(STELNAV_BINARY_DIR) + "/data/OPTSTERN.DAT", dir.file("OPTSTERN.DAT"));
    std::filesystem::copy_file(std::string(STELNAV_SOURCE_DIR) + "/data/TWILPLAN.TXT", dir.file("TWILPLAN.TXT"));
  }

  // Runs twilplan with the key script and the voyage's words (or `words`), the dumps read back.
  test_support::ProgramRun run(const std::string& keys, const Voyage& w, std::vector<std::string> words = {},
                               const std::vector<std::string>& options = {}) {
    test_support::write_file(dir.file("keys.txt"), keys);
    std::vector<std::string> args = {"--keys=keys.txt", "--dump=dump.txt", "--attrs", w.clock(),
                                     "--printer=printer.prn"};
    args.insert(args.end(), options.begin(), options.end());
    if (words.empty()) words = w.words();
    args.insert(args.end(), words.begin(), words.end());
    test_support::ProgramRun r = test_support::run_program(program, args, dir);
    dumps = rivaztest::parse_dumps(test_support::read_file(dir.file("dump.txt")), dir.path());
    return r;
  }

  std::string file(const std::string& name) const { return test_support::read_file(dir.file(name)); }
  bool exists(const std::string& name) const { return std::filesystem::exists(dir.file(name)); }
  void put(const std::string& name, const std::string& bytes) const { test_support::write_file(dir.file(name), bytes); }
  // The last text screen dumped.
  const Dump& last_text() const {
    for (auto it = dumps.rbegin(); it != dumps.rend(); ++it) {
      if (!it->graphics()) return *it;
    }
    static const Dump none;
    return none;
  }

  test_support::TempDir dir;
  std::vector<Dump> dumps;
  // The program run, from the build tree.
  std::string program = "twilplan/twilplan";
};

// The keys from the start to the menu: the new data file's notice, the prefilled voyage mask
// left with F10 and "yes".
inline const char* kToMenu = "<Enter> <F10> \"y\"\n";

}  // namespace twilplantest
