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

namespace rivaztest {

struct Dump {
  std::string header;
  std::vector<std::string> text;   // 25 rows of 80 characters (UTF-8)
  std::vector<std::string> attrs;  // 25 rows of 160 hex digits
  std::string png;                 // the picture's file, for a graphics screen

  bool graphics() const { return !png.empty(); }
  const std::string& row(int y) const { return text.at(static_cast<std::size_t>(y - 1)); }
  std::uint8_t attr(int x, int y) const {
    return static_cast<std::uint8_t>(std::stoi(
        attrs.at(static_cast<std::size_t>(y - 1)).substr(static_cast<std::size_t>(2 * (x - 1)), 2), nullptr, 16));
  }
  // n characters from column x of row y.
  std::string cells(int x, int y, int n) const {
    const std::string& r = row(y);
    std::size_t i = 0;
    for (int c = 1; c < x; ++c) i += length_at(r, i);
    std::size_t j = i;
    for (int c = 0; c < n; ++c) j += length_at(r, j);
    return r.substr(i, j - i);
  }
  // The whole screen, one row per line.
  std::string screen() const {
    std::string s;
    for (const auto& r : text) s += r + "\n";
    return s;
  }

 private:
  static std::size_t length_at(const std::string& s, std::size_t i) {
    if (i >= s.size()) return 0;
    const auto b = static_cast<unsigned char>(s[i]);
    return b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
  }
};

inline std::vector<Dump> parse_dumps(const std::string& file_text, const std::filesystem::path& dir) {
  std::vector<Dump> out;
  std::istringstream in(file_text);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("--- graphics ", 0) == 0) {
      Dump d;
      d.header = line;
      // "--- graphics N FILE ---"
      const std::size_t a = line.find(' ', 13) + 1, b = line.rfind(" ---");
      d.png = (dir / line.substr(a, b - a)).string();
      out.push_back(d);
    } else if (line.rfind("--- screen ", 0) == 0) {
      Dump d;
      d.header = line;
      out.push_back(d);
    } else if (!out.empty() && !out.back().graphics()) {
      auto& d = out.back();
      (d.text.size() < 25 ? d.text : d.attrs).push_back(line);
    }
  }
  return out;
}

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
