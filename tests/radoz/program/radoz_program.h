// The built documents program run headless in a working directory of its own (holding the star
// catalogue), on documents that the built sun-sight program stores there first in the same test,
// with a key script each, and what they left behind: the screen dumps, the data file, the
// printer files (the sun-sight program prints to printer.prn, the documents program to
// radoz.prn).
#pragma once

#include <string>
#include <vector>

#include "tests/rivaz/program/rivaz_program.h"

namespace radoztest {

using rivaztest::Dump;

class RadozProgram : public rivaztest::StandardVoyageProgram {
 protected:
  void SetUp() override {
    StandardVoyageProgram::SetUp();
    std::filesystem::copy_file(std::string(STELNAV_SOURCE_DIR) + "/data/daten.txt", dir.file("daten.txt"));
  }

  // Runs radoz with the key script and the program's own words (the last one the letter).
  test_support::ProgramRun radoz(const std::string& keys, std::vector<std::string> words = {"S"},
                                 const std::vector<std::string>& options = {}) {
    test_support::write_file(dir.file("radoz_keys.txt"), keys);
    std::vector<std::string> args = {"--keys=radoz_keys.txt", "--dump=radoz_dump.txt", "--attrs", rivaztest::kClock,
                                     "--printer=radoz.prn"};
    args.insert(args.end(), options.begin(), options.end());
    args.insert(args.end(), words.begin(), words.end());
    test_support::ProgramRun r = test_support::run_program("radoz/radoz", args, dir);
    shown = rivaztest::parse_dumps(test_support::read_file(dir.file("radoz_dump.txt")), dir.path());
    return r;
  }

  // The sun-sight program run from the standard voyage with the sights (by number, see
  // StandardVoyageProgram::sights) to its results, then the keys `then` (which end with the
  // Quit that stores the run).
  test_support::ProgramRun sun_run(std::initializer_list<int> which, const std::string& then) {
    return run(to_results(sights(which)) + then, w.words());
  }

  std::vector<Dump> shown;  // the documents program's dumps
};

}  // namespace radoztest
