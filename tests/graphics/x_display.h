// A virtual X display of a test's own for the real-terminal picture checks (the platform demo in
// kitty, in xterm): Xvfb on a free display number, X clients run on it, photographs of the whole
// display, pixels and colours of them read with ImageMagick, files in a directory of the test's
// own. The test is skipped, with a message, when Xvfb, the terminal, ImageMagick or xdotool is
// not installed. Header-only.
#pragma once

#include <poll.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/process.h"

namespace graphics_test {

class XDisplayTest : public ::testing::Test {
 protected:
  // The tools, by their index in tool(): Xvfb, the terminal, import, compare, convert, xdotool.
  enum { kXvfb, kTerminal, kImport, kCompare, kConvert, kXdotool };

  XDisplayTest(std::string terminal, std::string dir_name)
      : terminal_(std::move(terminal)), dir_name_(std::move(dir_name)) {}

  void SetUp() override {
    for (const std::string& tool : {std::string("Xvfb"), terminal_, std::string("import"), std::string("compare"),
                                    std::string("convert"), std::string("xdotool")}) {
      tools_.push_back(test_support::find_program(tool));
      if (tools_.back().empty())
        GTEST_SKIP() << tool << " is not installed (Xvfb, " << terminal_
                     << ", ImageMagick, xdotool); scripts/setup installs them";
    }
    dir_ = std::filesystem::temp_directory_path() / (dir_name_ + "." + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }

  const std::string& tool(int i) const { return tools_[static_cast<std::size_t>(i)]; }
  std::string file(const std::string& name) const { return (dir_ / name).string(); }

  // A display of our own: Xvfb picks a free number and writes it to the pipe; display_ names it.
  void start_display() {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    server_ = std::make_unique<test_support::Child>(
        std::vector<std::string>{tool(kXvfb), "-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24",
                                 "-nolisten", "tcp"},
        std::vector<std::string>{}, file("xvfb.log"));
    close(fds[1]);
    ASSERT_TRUE(server_->started());
    std::string number;
    pollfd pfd{fds[0], POLLIN, 0};
    while (poll(&pfd, 1, 10000) > 0) {
      char c = 0;
      if (read(fds[0], &c, 1) != 1 || c == '\n') break;
      number += c;
    }
    close(fds[0]);
    ASSERT_FALSE(number.empty()) << test_support::read_file(file("xvfb.log"));
    display_ = "DISPLAY=:" + number;
  }
  void stop_display() {
    if (server_) server_->stop();
  }

  // Runs an X client on the display and waits for it.
  int x_client(const std::vector<std::string>& args, const std::string& out = "/dev/null") {
    test_support::Child c(args, {display_}, out);
    return c.wait();
  }

  // A photograph of the whole display; false when it could not be taken.
  bool photograph(const std::string& shot) { return x_client({tool(kImport), "-window", "root", shot}) == 0; }

  // Pixels of `a` that differ from `b` (fuzz in percent of a channel, none when empty), -1 when
  // not comparable.
  long differing(const std::string& a, const std::string& b, const std::string& fuzz = "") {
    const std::string metric = file("metric.txt");
    std::vector<std::string> args = {tool(kCompare), "-metric", "AE"};
    if (!fuzz.empty()) args.insert(args.end(), {"-fuzz", fuzz});
    args.insert(args.end(), {a, b, "null:"});
    test_support::Child cmp(args, {}, metric);
    cmp.wait();
    const std::string text = test_support::read_file(metric);
    if (text.empty() || text[0] < '0' || text[0] > '9') return -1;
    return std::strtol(text.c_str(), nullptr, 10);
  }

  // The colour of one pixel of a photograph, as "r g b" (0..255).
  std::string colour_at(const std::string& shot, int x, int y) {
    const std::string out = file("colour.txt");
    const std::string at = "p{" + std::to_string(x) + "," + std::to_string(y) + "}";
    test_support::Child c(
        {tool(kConvert), shot, "-format",
         "%[fx:int(255*" + at + ".r)] %[fx:int(255*" + at + ".g)] %[fx:int(255*" + at + ".b)]", "info:"},
        {}, out);
    c.wait();
    return test_support::read_file(out);
  }

  // Photographs until ok() holds or `seconds` have passed.
  bool photograph_until(const std::string& shot, const std::function<bool()>& ok, int seconds = 20) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
      if (photograph(shot) && ok()) return true;
    }
    return false;
  }

  std::string display_;
  std::filesystem::path dir_;

 private:
  std::string terminal_, dir_name_;
  std::vector<std::string> tools_;
  std::unique_ptr<test_support::Child> server_;
};

}  // namespace graphics_test
