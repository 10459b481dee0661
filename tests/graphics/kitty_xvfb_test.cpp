// The kitty graphics path in a real terminal: the platform demo runs in kitty on a virtual X
// display, finds out by itself (the kitty query) that the terminal takes kitty pictures, and
// shows its F3 graphics screen; the screen is photographed and compared pixel by pixel with the
// device's own framebuffer of the same picture. A key must take the picture away again.
// Skipped, with a message, only when Xvfb, kitty, ImageMagick or xdotool is not installed (or
// kitty cannot open its window there).
#include <poll.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/graphics.h"
#include "platform/png.h"
#include "test_scene.h"
#include "tests/support/process.h"

namespace {

namespace fs = std::filesystem;
using test_support::Child;
using test_support::find_program;
using test_support::read_file;

class KittyInXvfb : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "kitty", "import", "compare", "convert", "xdotool"}) {
      tools_.push_back(find_program(tool));
      if (tools_.back().empty())
        GTEST_SKIP() << tool << " is not installed (Xvfb, kitty, ImageMagick, xdotool); scripts/setup installs them";
    }
    dir_ = fs::temp_directory_path() / ("kitty_xvfb_test." + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }

  const std::string& tool(int i) const { return tools_[static_cast<std::size_t>(i)]; }
  std::string file(const std::string& name) const { return (dir_ / name).string(); }

  int x_client(const std::vector<std::string>& args, const std::string& out = "/dev/null") {
    Child c(args, {display_}, out);
    return c.wait();
  }
  bool photograph(const std::string& shot) { return x_client({tool(2), "-window", "root", shot}) == 0; }

  // Pixels of `a` that differ from `b`, -1 when not comparable.
  long differing(const std::string& a, const std::string& b) {
    const std::string metric = file("metric.txt");
    Child cmp({tool(3), "-metric", "AE", a, b, "null:"}, {}, metric);
    cmp.wait();
    const std::string text = read_file(metric);
    if (text.empty() || text[0] < '0' || text[0] > '9') return -1;
    return std::strtol(text.c_str(), nullptr, 10);
  }

  // The colour of one pixel of a photograph, as "r g b" (0..255).
  std::string colour_at(const std::string& shot, int x, int y) {
    const std::string out = file("colour.txt");
    const std::string at = "p{" + std::to_string(x) + "," + std::to_string(y) + "}";
    Child c({tool(4), shot, "-format",
             "%[fx:int(255*" + at + ".r)] %[fx:int(255*" + at + ".g)] %[fx:int(255*" + at + ".b)]", "info:"},
            {}, out);
    c.wait();
    return read_file(out);
  }

  bool photograph_until(const std::string& shot, const std::function<bool()>& ok, int seconds = 20) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
      if (photograph(shot) && ok()) return true;
    }
    return false;
  }

  std::vector<std::string> tools_;
  fs::path dir_;
  std::string display_;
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

  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  Child server({tool(0), "-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, {},
               file("xvfb.log"));
  close(fds[1]);
  ASSERT_TRUE(server.started());
  std::string number;
  pollfd pfd{fds[0], POLLIN, 0};
  while (poll(&pfd, 1, 10000) > 0) {
    char c = 0;
    if (read(fds[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  close(fds[0]);
  ASSERT_FALSE(number.empty()) << read_file(file("xvfb.log"));
  display_ = "DISPLAY=:" + number;

  // Without a window manager the keyboard goes to the window under the pointer. The window at
  // the top left without padding, large enough for 80 x 25 cells and the 640 x 480 picture; the
  // demo must choose kitty pictures by itself.
  ASSERT_EQ(x_client({tool(5), "mousemove", "500", "400"}), 0);
  Child terminal({tool(1), "--config", "NONE", "-o", "window_padding_width=0", "-o", "initial_window_width=100c", "-o",
                  "initial_window_height=40c", "-o", "remember_window_size=no", "-o", "font_size=10", "-o",
                  "placement_strategy=top-left", "-o", "enable_audio_bell=no", demo},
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
  ASSERT_EQ(x_client({tool(5), "key", "F3"}), 0);
  EXPECT_TRUE(photograph_until(shot, [&] { return (off = differing(area, scene)) == 0; }))
      << off << " pixels differ from the test picture; the last photograph is " << shot;

  // Any key: the text screen again, the picture gone (the list's blue where the picture's disc
  // was, and most of the area unlike the picture).
  ASSERT_EQ(x_client({tool(5), "key", "x"}), 0);
  EXPECT_TRUE(photograph_until(shot,
                               [&] {
                                 return blue_at(shot, 300, 200) && blue_at(shot, 239 + 120, 260 + 10) &&
                                        (off = differing(area, scene)) > 100000;
                               }))
      << off << " pixels differ; the last photograph is " << shot;

  terminal.stop();
  server.stop();
  if (!HasFailure()) fs::remove_all(dir_);
}

}  // namespace
