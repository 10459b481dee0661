// The kitty graphics path in a real terminal: the platform demo runs in kitty on a virtual X
// display, finds out by itself (the kitty query) that the terminal takes kitty pictures, and
// shows its F3 graphics screen; the screen is photographed and compared pixel by pixel with the
// device's own framebuffer of the same picture. A key must take the picture away again.
// Skipped, with a message, only when Xvfb, kitty, ImageMagick or xdotool is not installed (or
// kitty cannot open its window there).
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/graphics.h"
#include "platform/png.h"
#include "test_scene.h"
#include "tests/graphics/x_display.h"
#include "tests/support/process.h"

namespace {

namespace fs = std::filesystem;
using test_support::Child;
using test_support::read_file;

class KittyInXvfb : public graphics_test::XDisplayTest {
 protected:
  KittyInXvfb() : XDisplayTest("kitty", "kitty_xvfb_test") {}
};

TEST_F(KittyInXvfb, DemosGraphicsScreenIsTheFramebufferAndAKeyTakesItAway) {
  const std::string demo = STELNAV_DEMO;
  ASSERT_EQ(access(demo.c_str(), X_OK), 0) << demo;
  const std::string scene = file("scene.png");
  {
    platform::Graphics g;
    int driver = platform::DETECT, mode = 0;
    g.INITGRAPH(driver, mode, "");
    graphics_test::draw_test_scene(g);
    platform::write_png(scene, g.frame());
  }

  ASSERT_NO_FATAL_FAILURE(start_display());

  // Without a window manager the keyboard goes to the window under the pointer. The window at
  // the top left without padding, large enough for 80 x 25 cells and the 640 x 480 picture; the
  // demo must choose kitty pictures by itself.
  ASSERT_EQ(x_client({tool(kXdotool), "mousemove", "500", "400"}), 0);
  Child terminal({tool(kTerminal), "--config", "NONE", "-o", "window_padding_width=0", "-o",
                  "initial_window_width=100c", "-o", "initial_window_height=40c", "-o", "remember_window_size=no", "-o",
                  "font_size=10", "-o", "placement_strategy=top-left", "-o", "enable_audio_bell=no", demo},
                 {display_, "TMUX", "STY", "STELNAV_GRAPHICS"}, file("kitty.log"));
  ASSERT_TRUE(terminal.started());

  // The text screen is up when the middle of the list window shows its blue background (kitty's
  // own shade of blue).
  const std::string text_shot = file("text.png");
  auto blue_at = [&](const std::string& shot, int x, int y) {
    int r = 0, g = 0, b = 0;
    return std::sscanf(colour_at(shot, x, y).c_str(), "%d %d %d", &r, &g, &b) == 3 && b > 150 && b > r + 80 &&
           b > g + 50;
  };
  const bool text_up = photograph_until(
      text_shot, [&] { return blue_at(text_shot, 300, 200); }, 30);
  if (!text_up && read_file(file("kitty.log")).find("OpenGL") != std::string::npos) {
    GTEST_SKIP() << "kitty cannot draw on this display: " << read_file(file("kitty.log"));
  }
  ASSERT_TRUE(text_up) << "no demo screen; the last photograph is " << text_shot << "; kitty said "
                       << read_file(file("kitty.log"));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));

  // F3: the picture at the top left, exactly the framebuffer (PNG: no colour steps).
  const std::string shot = file("shot.png");
  const std::string area = shot + "[640x480+0+0]";
  long off = -1;
  ASSERT_EQ(x_client({tool(kXdotool), "key", "F3"}), 0);
  EXPECT_TRUE(photograph_until(shot, [&] { return (off = differing(area, scene)) == 0; }))
      << off << " pixels differ from the test picture; the last photograph is " << shot;

  // Any key: the text screen again, the picture gone (the list's blue where the picture's disc
  // was, and most of the area unlike the picture).
  ASSERT_EQ(x_client({tool(kXdotool), "key", "x"}), 0);
  EXPECT_TRUE(photograph_until(shot,
                               [&] {
                                 return blue_at(shot, 300, 200) && blue_at(shot, 239 + 120, 260 + 10) &&
                                        (off = differing(area, scene)) > 100000;
                               }))
      << off << " pixels differ; the last photograph is " << shot;

  terminal.stop();
  stop_display();
  if (!HasFailure()) fs::remove_all(dir_);
}

}  // namespace
