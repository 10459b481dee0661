// A headless run of the kit for tests: the mouse module and the kit over a headless machine inside
// the test (tests/support/machine_run.h), and readers for the screens it dumped.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "navcore/colours.h"
#include "platform/machine.h"
#include "tests/support/machine_run.h"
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

class KitRun : public test_support::MachineRun {
 protected:
  KitRun() : MachineRun("stelnav_kit_") {}

  void TearDown() override {
    kit.reset();
    mouse.reset();
    MachineRun::TearDown();
  }

  // Starts the machine with `keys` (key file grammar of the headless run) as the input.
  void start(const std::string& keys, const RunOptions& o = {}) {
    kit.reset();
    mouse.reset();
    platform::Options options;
    options.no_mouse = !o.mouse;
    options.save_limit = o.save_limit;
    options.printer = o.printer;
    start_machine(keys, options);
    mouse = std::make_unique<uikit::Mouse>(machine->mouse());
    mouse->M_INIT();
    kit = std::make_unique<uikit::Kit>(machine->screen(), *mouse, FB);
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

  navcore::FBTYP FB = navcore::kDayColours;
  std::unique_ptr<uikit::Mouse> mouse;
  std::unique_ptr<uikit::Kit> kit;
};

}  // namespace kittest
