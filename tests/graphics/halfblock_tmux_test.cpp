// The half-block path in a real terminal: the platform demo runs in a tmux pane (80 x 25, status
// line off) and shows its F3 graphics screen through the terminal backend; the pane, captured
// with its colours, must show exactly the cells the renderer chooses for the same picture, and
// after a key the text screen as it was. Skipped, with a message, only when tmux is not installed.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/graphics.h"
#include "platform/halfblock.h"
#include "test_scene.h"
#include "tests/support/process.h"
#include "tmux_capture.h"

namespace {

namespace fs = std::filesystem;
using platform::HalfBlockCell;
using test_support::Child;

TEST(HalfBlockCapture, ReadsTheColoursTmuxShows) {
  // As tmux writes a pane: one SGR per attribute, only where they change.
  const std::string two_rows =
      "\x1B[93m\x1B[44m\xE2\x96\x80\x1B[30m\x1B[107m\xE2\x96\x80\n"
      "\x1B[38;5;12m\xE2\x96\x80\x1B[31m\x1B[40m\xE2\x96\x80\n";
  const auto cells = graphics_test::cells_from_capture(two_rows, 2, 2);
  ASSERT_TRUE(cells.has_value());
  EXPECT_EQ(*cells, (std::vector<HalfBlockCell>{{14, 1}, {0, 15}, {12, 15}, {4, 0}}));
  // A text character reads as itself; one that code page 437 lacks, a default colour or a short
  // row is no picture.
  EXPECT_EQ(graphics_test::cells_from_capture("\x1B[31m\x1B[40mX\n", 1, 1), (std::vector<HalfBlockCell>{{4, 0, 'X'}}));
  EXPECT_FALSE(graphics_test::cells_from_capture("\x1B[31m\x1B[40m\xE2\x82\xAC\n", 1, 1));
  EXPECT_FALSE(graphics_test::cells_from_capture("\x1B[31m\xE2\x96\x80\n", 1, 1));
  EXPECT_FALSE(graphics_test::cells_from_capture("\x1B[31;40m\xE2\x96\x80\n", 2, 1));
  // 16 colours each way, all readable again.
  std::vector<HalfBlockCell> all;
  for (int c = 0; c < 16; ++c) all.push_back({static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(15 - c)});
  std::string text;
  for (const HalfBlockCell& c : all)
    text += "\x1B[" + std::to_string(30 + platform::sgr_colour_offset(c.upper)) + "m\x1B[" +
            std::to_string(40 + platform::sgr_colour_offset(c.lower)) + "m\xE2\x96\x80";
  EXPECT_EQ(graphics_test::cells_from_capture(text + "\n", 16, 1), all);
}

// The text lines of a capture (with -e: their colours as SGR codes too).
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(HalfBlocksInTmux, DemosGraphicsScreenIsTheRenderedCellsAndTheTextComesBack) {
  const std::string tmux = test_support::find_program("tmux");
  if (tmux.empty()) GTEST_SKIP() << "tmux is not installed; scripts/setup installs it";
  const std::string demo = STELNAV_DEMO;
  ASSERT_EQ(access(demo.c_str(), X_OK), 0) << demo;

  platform::Graphics g;
  int driver = platform::DETECT, mode = 0;
  g.INITGRAPH(driver, mode, "");
  graphics_test::draw_test_scene(g);
  const std::vector<HalfBlockCell> want = platform::render_halfblocks(g.frame(), 80, 25);

  const fs::path dir = fs::temp_directory_path() / ("halfblock_tmux_test." + std::to_string(getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "tmux.conf") << "set -g status off\nset -g default-terminal tmux-256color\n";
  // A server of its own, even inside another tmux; inside the pane the demo sees $TMUX and shows
  // graphics as half blocks without asking the terminal.
  const std::vector<std::string> env = {"LANG=C.UTF-8", "LC_ALL=C.UTF-8", "TMUX", "STELNAV_GRAPHICS"};
  const std::string socket = "stelnav-halfblock-test-" + std::to_string(getpid());
  const std::vector<std::string> base = {tmux, "-L", socket, "-f", (dir / "tmux.conf").string()};
  auto tmux_run = [&](std::vector<std::string> args, const std::string& out = "/dev/null") {
    args.insert(args.begin(), base.begin(), base.end());
    Child c(args, env, out);
    return c.wait();
  };
  const fs::path capture = dir / "pane.txt";
  auto capture_pane = [&](bool colours) {
    std::vector<std::string> args = {"capture-pane", "-p", "-t", "demo"};
    if (colours) args.insert(args.begin() + 1, "-e");
    return tmux_run(args, capture.string()) == 0 ? test_support::read_file(capture) : std::string();
  };
  auto wait_for = [&](bool colours, const std::function<bool(const std::string&)>& ok) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::string shown;
    while (std::chrono::steady_clock::now() < deadline) {
      shown = capture_pane(colours);
      if (ok(shown)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  };

  ASSERT_EQ(tmux_run({"new-session", "-d", "-s", "demo", "-x", "80", "-y", "25", demo}, (dir / "tmux.log").string()), 0)
      << test_support::read_file(dir / "tmux.log");
  ASSERT_TRUE(wait_for(false, [](const std::string& s) {
    return s.find("STELNAV platform demo") != std::string::npos && s.find("Esc end") != std::string::npos;
  })) << test_support::read_file(capture);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const std::vector<std::string> text_before = lines_of(capture_pane(true));

  tmux_run({"send-keys", "-t", "demo", "F3"});
  std::optional<std::vector<HalfBlockCell>> got;
  wait_for(true, [&](const std::string& s) {
    got = graphics_test::cells_from_capture(s, 80, 25);
    return got == want;
  });
  const std::string picture_capture = test_support::read_file(capture);
  ASSERT_TRUE(got.has_value()) << "the pane is no 80 x 25 half-block picture: " << picture_capture;
  std::size_t differing = 0;
  for (std::size_t i = 0; i < want.size(); ++i) differing += (*got)[i] != want[i];
  EXPECT_EQ(differing, 0u);

  // Any key: the text screen as it was, with F3 listed on row 3 and shown on row 24.
  tmux_run({"send-keys", "-t", "demo", "x"});
  const bool back =
      wait_for(false, [](const std::string& s) { return s.find("Last: key #0,61") != std::string::npos; });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const std::vector<std::string> text_after = lines_of(capture_pane(true));
  const std::vector<std::string> plain_after = lines_of(capture_pane(false));
  tmux_run({"kill-server"});
  ASSERT_TRUE(back) << test_support::read_file(capture);
  ASSERT_EQ(text_before.size(), 25u);
  ASSERT_EQ(text_after.size(), 25u);
  ASSERT_EQ(plain_after.size(), 25u);
  EXPECT_EQ(plain_after[2].find("│ key #0,61 "), 0u) << plain_after[2];
  EXPECT_EQ(plain_after[23], "  Last: key #0,61");  // capture-pane leaves out trailing blanks
  for (std::size_t row = 0; row < 25; ++row) {
    if (row == 2 || row == 23) continue;
    SCOPED_TRACE(testing::Message() << "row " << row + 1);
    EXPECT_EQ(text_after[row], text_before[row]);
  }
  if (differing == 0 && !HasFailure()) fs::remove_all(dir);
}

}  // namespace
