// The built compass check run headless in a working directory of its own (holding the star
// catalogue and the help texts), with a key script, and what it left behind: the screen dumps,
// KOMPASS.DAT, the printer file. With the keys of its dialogues and the real sky (ERFA) for the
// azimuths the screens must show.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/data_file.h"
#include "tests/support/erfa_oracle.h"
#include "tests/support/process.h"
#include "tests/support/screen_dump.h"

namespace zztest {

using test_support::DataFile;
using test_support::Dump;
using test_support::Row;
namespace offset = test_support::offset;
using test_support::name_cell;
using test_support::real_cell;

// A voyage as the shell's parameters give it, with the date of the run's clock.
struct Voyage {
  int year = 2024, month = 6, day = 21;
  double Z = 17.25;  // time of the dead-reckoning position, hours UT1
  double B = 51.5, L = -0.1;
  double V = 14, K = 225;

  std::vector<std::string> words() const {
    char z[32], b[32], l[32], v[32], k[32];
    std::snprintf(z, sizeof z, "Z=%.10g", Z);
    std::snprintf(b, sizeof b, "B=%.10g", B);
    std::snprintf(l, sizeof l, "L=%.10g", L);
    std::snprintf(v, sizeof v, "V=%.10g", V);
    std::snprintf(k, sizeof k, "K=%.10g", K);
    return {z, b, l, v, k, "K"};
  }
  std::string clock() const {
    char c[48];
    std::snprintf(c, sizeof c, "--clock=%04d-%02d-%02dT12:00:00", year, month, day);
    return c;
  }
  // The time as the voyage mask takes it from the parameter: whole hours, minutes and seconds
  // (the seconds cut).
  double typed_time() const {
    const double h = std::trunc(Z), m = std::trunc((Z - h) * 60), s = std::trunc(((Z - h) * 60 - m) * 60);
    return h + m / 60 + s / 3600;
  }
  // The modified Julian day of the voyage's date at `hours` (above 24: the next day).
  double mjd(double hours) const {
    const int a = (14 - month) / 12, y = year + 4800 - a, m = month + 12 * a - 3;
    const double jdn = day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
    return jdn - 2400001.0 + hours / 24.0;
  }
  // The dead-reckoning position `minutes` after the voyage's time (on the rhumb line).
  void position(double minutes, double& lat, double& lon) const {
    oracle::rhumb_line(B, L, K, V * minutes / 60.0, lat, lon);
  }
};

// The real sky's azimuth of a place (ERFA), for the voyage's position `minutes` after its time.
inline double real_azimuth(const Voyage& w, double minutes, const oracle::Place& p) {
  double lat = 0, lon = 0;
  w.position(minutes, lat, lon);
  return oracle::horizon_of(p.gha, p.dec, lat, lon).azimuth;
}
inline double real_altitude(const Voyage& w, double minutes, const oracle::Place& p) {
  double lat = 0, lon = 0;
  w.position(minutes, lat, lon);
  return oracle::horizon_of(p.gha, p.dec, lat, lon).altitude;
}

// A number as typed into a field of five: the reading to a tenth of a degree.
inline std::string typed(double x) {
  char s[16];
  std::snprintf(s, sizeof s, "%.1f", x);
  return s;
}

// The keys from the start to the menu: the new data file's notice, the prefilled voyage mask left
// with F10 and "yes".
inline const std::string kToMenu = "<Enter> <F10> \"y\"\n";
// The same with the data file there already.
inline const std::string kToMenuWithFile = "<F10> \"y\"\n";

// Bearing: the four readings typed over whatever the fields held, F10.
inline std::string bearing_keys(const std::string& GC, const std::string& CC, const std::string& GB,
                                const std::string& Var) {
  return "\"B\" <Ctrl-Y> \"" + GC + "\" <Enter> <Ctrl-Y> \"" + CC + "\" <Enter> <Ctrl-Y> \"" + GB +
         "\" <Enter> <Ctrl-Y> \"" + Var + "\" <F10>\n";
}

// A value of the result window: the six characters at column x of row y (after its label).
inline double window_value(const Dump& d, int x, int y) { return std::stod(d.cells(x, y, 6)); }

class ZezuzezProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(std::string(STELNAV_BINARY_DIR) + "/data/OPTSTERN.DAT", dir.file("OPTSTERN.DAT"));
    std::filesystem::copy_file(std::string(STELNAV_SOURCE_DIR) + "/data/kompass.txt", dir.file("kompass.txt"));
  }

  // Runs zezuzez with the key script, the program's own words (the last is the letter K) and more
  // platform options (the clock of the voyage's date first); the dumps are read back into `dumps`.
  test_support::ProgramRun run(const std::string& keys, std::vector<std::string> words = {"K"},
                               const std::vector<std::string>& options = {}, const std::string& clock = "") {
    test_support::write_file(dir.file("keys.txt"), keys);
    std::vector<std::string> args = {"--keys=keys.txt", "--dump=dump.txt", "--attrs",
                                     clock.empty() ? Voyage().clock() : clock, "--printer=printer.prn"};
    args.insert(args.end(), options.begin(), options.end());
    args.insert(args.end(), words.begin(), words.end());
    std::filesystem::remove(dir.file("dump.txt"));
    test_support::ProgramRun r = test_support::run_program(program, args, dir);
    dumps = test_support::parse_dumps(test_support::read_file(dir.file("dump.txt")), dir.path());
    return r;
  }
  test_support::ProgramRun run(const std::string& keys, const Voyage& w) { return run(keys, w.words(), {}, w.clock()); }

  std::string file(const std::string& name) const { return test_support::read_file(dir.file(name)); }
  bool exists(const std::string& name) const { return std::filesystem::exists(dir.file(name)); }
  void put(const std::string& name, const std::string& bytes) const { test_support::write_file(dir.file(name), bytes); }
  DataFile data_file() const { return DataFile(file("KOMPASS.DAT")); }

  test_support::TempDir dir;
  std::vector<Dump> dumps;
  // The program run, from the build tree.
  std::string program = "zezuzez/zezuzez";
};

}  // namespace zztest
