// A headless run of the kit for tests: a fresh working directory, a key file, the machine, the
// mouse module and the kit over it, and readers for the screen cells.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "navcore/colours.h"
#include "platform/cp437.h"
#include "platform/errors.h"
#include "platform/headless.h"
#include "platform/machine.h"
#include "uikit/kit.h"
#include "uikit/mouse.h"

namespace kittest {

struct RunOptions {
  bool mouse = true;
  std::optional<std::size_t> save_limit;
  std::string printer = "none";

  static RunOptions without_mouse() {
    RunOptions o;
    o.mouse = false;
    return o;
  }
  // A saved screen rectangle of more than `cells` cells is refused.
  static RunOptions saving_at_most(std::size_t cells) {
    RunOptions o;
    o.save_limit = cells;
    return o;
  }
  static RunOptions printing_to(const std::string& sink) {
    RunOptions o;
    o.printer = sink;
    return o;
  }
};

// Number of characters of a UTF-8 text.
inline int chars(const std::string& s) {
  int n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

class KitRun : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("stelnav_kit_" + std::string(info->test_suite_name()) + "_" + info->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::filesystem::current_path(dir_);
  }

  void TearDown() override {
    kit.reset();
    mouse.reset();
    machine.reset();
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::filesystem::remove_all(dir_);
  }

  // Starts the machine with `keys` (key file grammar of the headless run) as the input.
  void start(const std::string& keys, const RunOptions& o = {}) {
    kit.reset();
    mouse.reset();
    machine.reset();
    write_file("keys.txt", keys);
    platform::Options options;
    options.keys = (dir_ / "keys.txt").string();
    options.dump = (dir_ / "dump.txt").string();
    options.no_mouse = !o.mouse;
    options.save_limit = o.save_limit;
    options.printer = o.printer;
    machine = std::make_unique<platform::Machine>(options);
    mouse = std::make_unique<uikit::Mouse>(machine->mouse());
    mouse->M_INIT();
    kit = std::make_unique<uikit::Kit>(machine->screen(), *mouse, FB);
  }

  platform::Screen& scr() { return machine->screen(); }
  platform::HeadlessBackend& headless() { return dynamic_cast<platform::HeadlessBackend&>(machine->backend()); }
  int bells() { return headless().bells(); }

  // Runs `body` and expects the run to end with a Halt of `code`.
  void expect_halt(int code, const std::function<void()>& body) {
    try {
      body();
      ADD_FAILURE() << "the run did not end; expected exit code " << code;
    } catch (const platform::Halt& h) {
      EXPECT_EQ(h.code, code);
    }
  }
  // Runs `body` until the key file is exhausted (the screen then stands as the last wait left it).
  void until_keys_run_out(const std::function<void()>& body) { expect_halt(3, body); }

  // Row y of the screen as UTF-8 (80 characters).
  std::string row(int y) { return text(1, y, platform::kScreenCols); }
  // n cells from column x of row y as UTF-8.
  std::string text(int x, int y, int n) {
    std::string bytes;
    for (int i = 0; i < n; ++i) bytes += static_cast<char>(scr().cell(x + i, y).ch);
    return platform::cp437_to_utf8(bytes);
  }
  std::uint8_t attr(int x, int y) { return scr().cell(x, y).attr; }
  // Whether every cell of columns x1..x2 of row y has attribute a.
  bool attrs_are(int x1, int x2, int y, std::uint8_t a) {
    for (int x = x1; x <= x2; ++x) {
      if (attr(x, y) != a) return false;
    }
    return true;
  }

  // A line of the screen as the test writes it: `s` at column x, blanks elsewhere.
  static std::string line_at(int x, const std::string& s) {
    std::string out(static_cast<std::size_t>(x - 1), ' ');
    out += s;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
      if ((static_cast<unsigned char>(out[i]) & 0xC0) != 0x80) ++chars;
    }
    if (chars < platform::kScreenCols) out.append(platform::kScreenCols - chars, ' ');
    return out;
  }

  static int chars(const std::string& s) { return kittest::chars(s); }

  // Fills the screen with a pattern of letters so that anything left behind by a window shows.
  void fill_screen() {
    for (int y = 1; y <= platform::kScreenRows; ++y) {
      for (int x = 1; x <= platform::kScreenCols; ++x) {
        scr().put_cell(x, y, {static_cast<std::uint8_t>(pattern(x, y)[0]), kPatternAttr});
      }
    }
  }
  static constexpr std::uint8_t kPatternAttr = 0x1E;
  // The pattern's n cells from column x of row y.
  static std::string pattern(int x, int y, int n = 1) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>('a' + (x + i + y) % 26);
    return s;
  }

  void write_file(const std::string& name, const std::string& content) {
    std::ofstream out(dir_ / name, std::ios::binary);
    out << content;
  }
  std::string read_file(const std::string& name) {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // The text screens dumped so far (<Dump> tokens and the final dump), 25 rows each.
  std::vector<std::vector<std::string>> dumps() {
    std::vector<std::vector<std::string>> out;
    std::istringstream in(read_file("dump.txt"));
    std::string line;
    while (std::getline(in, line)) {
      if (line.rfind("--- screen ", 0) != 0) continue;
      std::vector<std::string> screen;
      for (int i = 0; i < platform::kScreenRows && std::getline(in, line); ++i) screen.push_back(line);
      out.push_back(screen);
    }
    return out;
  }

  std::filesystem::path dir_;
  navcore::FBTYP FB = navcore::kDayColours;
  std::unique_ptr<platform::Machine> machine;
  std::unique_ptr<uikit::Mouse> mouse;
  std::unique_ptr<uikit::Kit> kit;
};

}  // namespace kittest
