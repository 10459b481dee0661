// The sixel path in a real terminal: the platform demo runs in xterm (VT340 emulation) on a
// virtual X display, finds out by itself that the terminal draws sixel pictures, and shows its F3
// graphics screen; the screen is photographed and compared pixel by pixel with the device's own
// framebuffer of the same picture. The pointer moved over the picture must show as the pixel at
// the top left of its cell, and a key must bring back the text screen as it was.
// Skipped, with a message, only when Xvfb, xterm, ImageMagick or xdotool is not installed.
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "demo/test_picture.h"
#include "platform/graphics.h"
#include "platform/png.h"
#include "test_scene.h"
#include "tests/graphics/x_display.h"
#include "tests/support/process.h"

namespace {

namespace fs = std::filesystem;
using test_support::Child;
using test_support::read_file;

// xterm's text area starts 3 pixels in from the window's corner (border and inner margin); with
// the 10 x 20 font, cell (c, r), 1-based, starts at (3 + 10 (c - 1), 3 + 20 (r - 1)).
constexpr int kOrigin = 3;
constexpr int kCellWidth = 10;
constexpr int kCellHeight = 20;

class SixelInXterm : public graphics_test::XDisplayTest {
 protected:
  SixelInXterm() : XDisplayTest("xterm", "sixel_xterm_test") {}

  // The photograph with text rows covered (1-based), so that the rest can be compared.
  std::string covered(const std::string& shot, const std::vector<int>& rows, const std::string& out) {
    std::vector<std::string> args = {tool(kConvert), shot, "-fill", "black"};
    for (int r : rows) {
      const int top = kOrigin + (r - 1) * kCellHeight;
      args.push_back("-draw");
      args.push_back("rectangle 0," + std::to_string(top) + " 1023," + std::to_string(top + kCellHeight - 1));
    }
    args.push_back(out);
    Child c(args, {});
    c.wait();
    return out;
  }
};

TEST_F(SixelInXterm, DemosGraphicsScreenIsTheFramebufferWithThePointerInPixels) {
  const std::string demo = STELNAV_DEMO;
  ASSERT_EQ(access(demo.c_str(), X_OK), 0) << demo;

  // The pictures the screen must show: the test picture, then with the pointer on cell 31, 11.
  const int pointer_col = 31, pointer_row = 11;
  const int pointer_x = (pointer_col - 1) * kCellWidth, pointer_y = (pointer_row - 1) * kCellHeight;
  const std::string scene = file("scene.png"), pointer = file("pointer.png");
  {
    platform::Graphics g;
    int driver = platform::DETECT, mode = 0;
    g.INITGRAPH(driver, mode, "");
    graphics_test::draw_test_scene(g);
    platform::write_png(scene, g.frame());
    demo::draw_pointer(g, pointer_x, pointer_y, 0);
    platform::write_png(pointer, g.frame());
  }

  // A display of our own.
  ASSERT_NO_FATAL_FAILURE(start_display());

  // Without a window manager the keyboard goes to the window under the pointer: put it where the
  // terminal will be. The demo must choose sixel by itself, as in any terminal outside tmux.
  ASSERT_EQ(x_client({tool(kXdotool), "mousemove", "200", "200"}), 0);
  Child terminal({tool(kTerminal), "-ti", "vt340", "-geometry", "80x25+0+0", "-fn", "10x20", "-e", demo},
                 {display_, "TMUX", "STY", "STELNAV_GRAPHICS"}, file("xterm.log"));
  ASSERT_TRUE(terminal.started());

  // The text screen is up when the middle of the list (cell 40, 12) shows its blue background.
  const std::string text_before = file("text-before.png");
  const bool text_up = photograph_until(text_before, [&] {
    int r = 0, g = 0, b = 0;
    return std::sscanf(colour_at(text_before, 398, 233).c_str(), "%d %d %d", &r, &g, &b) == 3 && b > 100 && r < 80 &&
           g < 80;
  });
  ASSERT_TRUE(text_up) << "no demo screen; the last photograph is " << text_before;
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_TRUE(photograph(text_before));

  // F3: the picture at the top left, exact but for the colour steps of sixel (percentages, so a
  // channel may come back one step off: 1 % is allowed).
  const std::string shot = file("shot.png");
  const std::string area = shot + "[640x480+" + std::to_string(kOrigin) + "+" + std::to_string(kOrigin) + "]";
  long off = -1;
  ASSERT_EQ(x_client({tool(kXdotool), "key", "F3"}), 0);
  EXPECT_TRUE(photograph_until(shot, [&] { return (off = differing(area, scene, "1%")) == 0; }))
      << off << " pixels differ from the test picture; the last photograph is " << shot;

  // The pointer moved onto cell 31, 11 reads as the pixel at the top left of that cell.
  ASSERT_EQ(x_client({tool(kXdotool), "mousemove", std::to_string(kOrigin + pointer_x + kCellWidth / 2),
                      std::to_string(kOrigin + pointer_y + kCellHeight / 2)}),
            0);
  EXPECT_TRUE(photograph_until(shot, [&] { return (off = differing(area, pointer, "1%")) == 0; }))
      << off << " pixels differ from the picture with \"mouse " << pointer_x << "," << pointer_y
      << " buttons 0\"; the last photograph is " << shot;

  // Any key: the text screen as it was, nothing of the picture left; only the list's first row
  // (F3 listed) and row 24 (the last event) are new.
  ASSERT_EQ(x_client({tool(kXdotool), "key", "x"}), 0);
  const std::string before_covered = covered(text_before, {3, 24}, file("text-before-covered.png"));
  const std::string after_covered = file("text-after-covered.png");
  EXPECT_TRUE(
      photograph_until(shot,
                       [&] {
                         return (off = differing(covered(shot, {3, 24}, after_covered), before_covered, "0")) == 0;
                       }))
      << off << " pixels differ from the text screen before F3 (" << text_before << "); the last photograph is "
      << shot;

  terminal.stop();
  stop_display();
  if (!HasFailure()) fs::remove_all(dir_);
}

}  // namespace
