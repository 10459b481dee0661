// The built sun-sight program run headless in a working directory of its own (holding the star
// catalogue), with a key script, and what it left behind: the screen dumps (text with attributes,
// or the PNG of a graphics screen), the data file, the printer file.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/rivaz/program/voyage.h"
#include "tests/support/process.h"
#include "tests/support/screen_dump.h"

namespace rivaztest {

using test_support::Dump;
using test_support::parse_dumps;

// The clock of every run: the system date the parameters' voyage data take.
inline constexpr const char* kClock = "--clock=2024-06-21T06:00:00";

class RivazProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(std::string(STELNAV_BINARY_DIR) + "/data/OPTSTERN.DAT", dir.file("OPTSTERN.DAT"));
  }

  // Runs rivaz with the key script, the program's own words (the last is the letter S) and more
  // platform options; the dumps are read back into `dumps`.
  test_support::ProgramRun run(const std::string& keys, std::vector<std::string> words = {"S"},
                               const std::vector<std::string>& options = {}) {
    test_support::write_file(dir.file("keys.txt"), keys);
    std::vector<std::string> args = {"--keys=keys.txt", "--dump=dump.txt", "--attrs", kClock, "--printer=printer.prn"};
    args.insert(args.end(), options.begin(), options.end());
    args.insert(args.end(), words.begin(), words.end());
    test_support::ProgramRun r = test_support::run_program(program, args, dir, "", "", time_limit);
    dumps = parse_dumps(test_support::read_file(dir.file("dump.txt")), dir.path());
    return r;
  }

  std::string file(const std::string& name) const { return test_support::read_file(dir.file(name)); }
  bool exists(const std::string& name) const { return std::filesystem::exists(dir.file(name)); }
  void put(const std::string& name, const std::string& bytes) const { test_support::write_file(dir.file(name), bytes); }

  test_support::TempDir dir;
  std::vector<Dump> dumps;
  // A run still going after this long is killed and reported as timed out (zero: no limit).
  std::chrono::milliseconds time_limit{0};
  // The program run, from the build tree.
  std::string program = "rivaz/rivaz";
};

// The program runs from the standard voyage (DR 07:00 UT1 at 54 30 N 10 15 E, 12 kn on 045, the
// ship 3 NM off its reckoning) with its morning-to-afternoon sights.
class StandardVoyageProgram : public RivazProgram {
 protected:
  // Sights of the standard voyage by number: 07:30, 09:00, 11:00, 13:00, 14:30 UT1.
  std::vector<TypedSight> sights(std::initializer_list<int> which) {
    static const int times[5][2] = {{7, 30}, {9, 0}, {11, 0}, {13, 0}, {14, 30}};
    std::vector<TypedSight> out;
    for (int i : which) out.push_back(sky_sight(w, times[i][0], times[i][1], 0));
    return out;
  }
  // The keys from the start to the results: the new data file's notice, the prefilled voyage
  // mask, Ka & Time and the sights.
  std::string to_results(const std::vector<TypedSight>& s) { return "<Enter> <F10> \"y\" \"K\"\n" + list_keys(s); }

  Voyage w;
};

}  // namespace rivaztest
