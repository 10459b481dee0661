// The half-block path in a real terminal: the probe program writes the test picture as 80 x 25
// half-block cells into a tmux pane; the pane, captured with its colours, must show exactly the
// cells the renderer chose. The probe writes halfblock_bytes as the terminal backend does (without
// curses in between); the expected cells and the capture reader serve the backend's own check. Skipped, with a message, only when tmux is not installed.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "child_process.h"
#include "tmux_capture.h"
#include "platform/graphics.h"
#include "platform/halfblock.h"
#include "test_scene.h"

namespace {

namespace fs = std::filesystem;
using graphics_test::Child;
using platform::HalfBlockCell;

TEST(HalfBlockCapture, ReadsTheColoursTmuxShows) {
  // As tmux writes a pane: one SGR per attribute, only where they change.
  const std::string two_rows =
      "\x1B[93m\x1B[44m\xE2\x96\x80\x1B[30m\x1B[107m\xE2\x96\x80\n"
      "\x1B[38;5;12m\xE2\x96\x80\x1B[31m\x1B[40m\xE2\x96\x80\n";
  const auto cells = graphics_test::cells_from_capture(two_rows, 2, 2);
  ASSERT_TRUE(cells.has_value());
  EXPECT_EQ(*cells, (std::vector<HalfBlockCell>{{14, 1}, {0, 15}, {12, 15}, {4, 0}}));
  // Another glyph, a default colour or a short row is no picture.
  EXPECT_FALSE(graphics_test::cells_from_capture("\x1B[31m\x1B[40mX\n", 1, 1));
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

TEST(HalfBlocksInTmux, PaneShowsTheRenderedCells) {
  const std::string tmux = graphics_test::find_program("tmux");
  if (tmux.empty()) GTEST_SKIP() << "tmux is not installed; scripts/setup installs it";
  const std::string probe = STELNAV_BINARY_DIR "/tests/graphics/graphics_display_probe";
  ASSERT_EQ(access(probe.c_str(), X_OK), 0) << probe;

  platform::Graphics g;
  int driver = platform::DETECT, mode = 0;
  g.INITGRAPH(driver, mode, "");
  graphics_test::draw_test_scene(g);
  const std::vector<HalfBlockCell> want = platform::render_halfblocks(g.frame(), 80, 25);

  const fs::path dir = fs::temp_directory_path() / ("halfblock_tmux_test." + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string socket = "stelnav-halfblock-test-" + std::to_string(getpid());
  Child start({tmux, "-L", socket, "-f", "/dev/null", "new-session", "-d", "-s", "probe", "-x", "80",
               "-y", "25", probe + " halfblock", ";", "set", "-g", "status", "off"},
              {"LANG=C.UTF-8"}, (dir / "tmux.log").string());
  ASSERT_EQ(start.wait(), 0) << graphics_test::read_file(dir / "tmux.log");

  const fs::path capture = dir / "pane.txt";
  std::optional<std::vector<HalfBlockCell>> got;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    Child cap({tmux, "-L", socket, "capture-pane", "-e", "-p", "-t", "probe"}, {}, capture.string());
    if (cap.wait() != 0) continue;
    got = graphics_test::cells_from_capture(graphics_test::read_file(capture), 80, 25);
    if (got == want) break;
  }
  Child stop({tmux, "-L", socket, "kill-server"}, {});
  stop.wait();
  ASSERT_TRUE(got.has_value()) << "the pane is no 80 x 25 half-block picture: " << capture;
  std::size_t differing = 0;
  for (std::size_t i = 0; i < want.size(); ++i) differing += (*got)[i] != want[i];
  EXPECT_EQ(differing, 0u);
  if (differing == 0) fs::remove_all(dir);
}

}  // namespace
