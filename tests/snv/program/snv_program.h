// The built shell run headless with a key script, as the suite is installed: the shell and the
// programs it starts side by side in a folder of programs, and a working directory of its own
// (with the star catalogue). The programs beside it are stand-ins that record how they were
// started (tests/platform/child_standin.cpp) unless a test puts the real one there.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/rivaz/program/rivaz_program.h"
#include "tests/support/process.h"

namespace snvtest {

// How the stand-in for a program was started: its name and its words (the platform words apart).
struct Started {
  std::string program;
  std::vector<std::string> words;     // the program's own words
  std::vector<std::string> platform;  // the words beginning with "--"
  friend bool operator==(const Started& a, const Started& b) { return a.program == b.program && a.words == b.words; }
  friend std::ostream& operator<<(std::ostream& out, const Started& s) {
    out << s.program;
    for (const std::string& w : s.words) out << ' ' << w;
    return out;
  }
};

inline Started started(const std::string& program, std::vector<std::string> words) {
  return Started{program, std::move(words), {}};
}

inline const std::string kClockWord = "--clock=2024-06-21T06:00:00";

class SnvProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    install("snv", std::string(STELNAV_BINARY_DIR) + "/snv/snv");
    for (const char* p : {"rivaz", "twilplan", "zezuzez", "radoz"}) install(p, standin());
    std::filesystem::copy_file(std::string(STELNAV_BINARY_DIR) + "/data/OPTSTERN.DAT", work.file("OPTSTERN.DAT"));
  }

  static std::string standin() { return std::string(STELNAV_BINARY_DIR) + "/tests/platform/child_standin"; }

  // Puts the program file beside the shell under the name (a hard link where it can, else a
  // copy: the shell looks for its programs where its own file lies).
  void install(const std::string& name, const std::string& from) {
    const std::filesystem::path to = bin.path() / name;
    std::filesystem::remove(to);
    std::error_code ec;
    std::filesystem::create_hard_link(from, to, ec);
    if (ec) std::filesystem::copy_file(from, to);
  }
  void uninstall(const std::string& name) { std::filesystem::remove(bin.path() / name); }

  // What the stand-ins are to do ("rivaz exit 11", "rivaz crash" ...), one line each.
  void plan(const std::string& lines) { test_support::write_file(work.file("standin.plan"), lines); }

  // Runs the shell with the key script, its own words and more platform options; the dumps are
  // read back into `dumps`.
  test_support::ProgramRun run(const std::string& keys, const std::vector<std::string>& words = {},
                               const std::vector<std::string>& options = {}) {
    test_support::write_file(work.file("keys.txt"), keys);
    std::vector<std::string> args = {"--keys=keys.txt", "--dump=dump.txt", "--attrs", kClockWord};
    args.insert(args.end(), options.begin(), options.end());
    args.insert(args.end(), words.begin(), words.end());
    test_support::ProgramRun r =
        test_support::run_program_at((bin.path() / "snv").string(), args, work.path().string());
    dumps = rivaztest::parse_dumps(test_support::read_file(work.file("dump.txt")), work.path());
    return r;
  }

  // The stand-ins started, in order.
  std::vector<Started> runs() const {
    std::vector<Started> out;
    std::istringstream in(test_support::read_file(work.file("standin.log")));
    for (std::string line; std::getline(in, line);) {
      std::vector<std::string> f;
      std::istringstream fields(line);
      for (std::string w; std::getline(fields, w, '\t');) f.push_back(w);
      if (f.size() < 2 || f[0] != "run") continue;
      Started s;
      s.program = f[1];
      for (std::size_t i = 2; i < f.size(); ++i) (f[i].rfind("--", 0) == 0 ? s.platform : s.words).push_back(f[i]);
      out.push_back(s);
    }
    return out;
  }

  std::string file(const std::string& name) const { return test_support::read_file(work.file(name)); }
  bool exists(const std::string& name) const { return std::filesystem::exists(work.file(name)); }
  void put(const std::string& name, const std::string& bytes) const {
    test_support::write_file(work.file(name), bytes);
  }

  test_support::TempDir bin;
  test_support::TempDir work;
  std::vector<rivaztest::Dump> dumps;
};

}  // namespace snvtest
