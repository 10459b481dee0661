// The built documents program run headless in a working directory of its own (holding the star
// catalogue and its help texts), on documents that the built programs store there first in the
// same test, with a key script each, and what they left behind: the screen dumps, the data file,
// the printer files (the programs print to printer.prn, the documents program to radoz.prn).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/rivaz/program/rivaz_program.h"
#include "tests/support/process.h"
#include "tests/support/screen_dump.h"
#include "tests/twilplan/program/twilplan_program.h"
#include "tests/zezuzez/program/zezuzez_program.h"

namespace radoztest {

using test_support::Dump;

// Runs radoz in `dir` with the key script, the program's own words (the last one the letter) and
// more platform options; its dumps are read back into `shown`.
inline test_support::ProgramRun run_radoz(const test_support::TempDir& dir, const std::string& keys,
                                          const std::vector<std::string>& words,
                                          const std::vector<std::string>& options, std::vector<Dump>& shown) {
  if (!std::filesystem::exists(dir.file("daten.txt"))) {
    std::filesystem::copy_file(std::string(STELNAV_SOURCE_DIR) + "/data/daten.txt", dir.file("daten.txt"));
  }
  test_support::write_file(dir.file("radoz_keys.txt"), keys);
  std::vector<std::string> args = {"--keys=radoz_keys.txt", "--dump=radoz_dump.txt", "--attrs", rivaztest::kClock,
                                   "--printer=radoz.prn"};
  args.insert(args.end(), options.begin(), options.end());
  args.insert(args.end(), words.begin(), words.end());
  std::filesystem::remove(dir.file("radoz_dump.txt"));
  test_support::ProgramRun r = test_support::run_program("radoz/radoz", args, dir);
  shown = test_support::parse_dumps(test_support::read_file(dir.file("radoz_dump.txt")), dir.path());
  return r;
}

// The documents program over documents of the sun-sight program.
class RadozProgram : public rivaztest::StandardVoyageProgram {
 protected:
  test_support::ProgramRun radoz(const std::string& keys, const std::vector<std::string>& words = {"S"},
                                 const std::vector<std::string>& options = {}) {
    return run_radoz(dir, keys, words, options, shown);
  }

  std::vector<Dump> shown;  // the documents program's dumps
};

// The documents program over documents of the compass check.
class RadozCompassProgram : public zztest::ZezuzezProgram {
 protected:
  test_support::ProgramRun radoz(const std::string& keys, const std::vector<std::string>& words = {"K"},
                                 const std::vector<std::string>& options = {}) {
    return run_radoz(dir, keys, words, options, shown);
  }

  std::vector<Dump> shown;
};

// The documents program over documents of the twilight planner.
class RadozPlannerProgram : public twilplantest::TwilplanProgram {
 protected:
  test_support::ProgramRun radoz(const std::string& keys, const std::vector<std::string>& words,
                                 const std::vector<std::string>& options = {}) {
    return run_radoz(dir, keys, words, options, shown);
  }

  std::vector<Dump> shown;
};

}  // namespace radoztest
