// The sixel path in a real terminal: the probe program draws the test picture with the graphics
// device and writes it as a sixel page inside xterm (VT340 emulation) on a virtual X display; the
// screen is photographed and compared pixel by pixel with the framebuffer written as PNG.
// Skipped, with a message, only when Xvfb, xterm or ImageMagick is not installed.
#include <fcntl.h>
#include <png.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/graphics.h"
#include "child_process.h"
#include "test_scene.h"

namespace {

namespace fs = std::filesystem;
using graphics_test::Child;
using graphics_test::find_program;
using graphics_test::read_file;

void write_png(const fs::path& file, const platform::GraphicsFrame& frame) {
  std::FILE* f = std::fopen(file.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, f);
  png_set_IHDR(png, info, static_cast<png_uint_32>(frame.width), static_cast<png_uint_32>(frame.height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(static_cast<std::size_t>(frame.width) * 3);
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const platform::Rgb c = frame.palette[frame.pixels[y * frame.width + x] & 15];
      row[3 * static_cast<std::size_t>(x)] = c.r;
      row[3 * static_cast<std::size_t>(x) + 1] = c.g;
      row[3 * static_cast<std::size_t>(x) + 2] = c.b;
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
}

TEST(SixelInXterm, PictureOnTheTerminalIsTheFramebuffer) {
  const std::string xvfb = find_program("Xvfb"), xterm = find_program("xterm"),
                    import = find_program("import"), compare = find_program("compare");
  if (xvfb.empty() || xterm.empty() || import.empty() || compare.empty())
    GTEST_SKIP() << "Xvfb, xterm or ImageMagick (import, compare) is not installed; "
                    "scripts/setup installs them";
  const std::string probe = STELNAV_BINARY_DIR "/tests/graphics/graphics_display_probe";
  ASSERT_EQ(access(probe.c_str(), X_OK), 0) << probe;

  const fs::path dir = fs::temp_directory_path() / ("sixel_xterm_test." + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);

  platform::Graphics g;
  int driver = platform::DETECT, mode = 0;
  g.INITGRAPH(driver, mode, "");
  graphics_test::draw_test_scene(g);
  const fs::path expected = dir / "expected.png";
  write_png(expected, g.frame());

  // A display of our own: Xvfb picks a free number and writes it to the pipe.
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  Child server({xvfb, "-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24",
                "-nolisten", "tcp"},
               {}, (dir / "xvfb.log").string());
  close(fds[1]);
  ASSERT_TRUE(server.started());
  std::string display_number;
  pollfd pfd{fds[0], POLLIN, 0};
  while (poll(&pfd, 1, 10000) > 0) {
    char c = 0;
    if (read(fds[0], &c, 1) != 1 || c == '\n') break;
    display_number += c;
  }
  close(fds[0]);
  ASSERT_FALSE(display_number.empty()) << read_file(dir / "xvfb.log");
  const std::string display = "DISPLAY=:" + display_number;

  Child terminal({xterm, "-ti", "vt340", "-geometry", "80x25+0+0", "-fn", "10x20", "-e", probe, "sixel"},
                 {display}, (dir / "xterm.log").string());
  ASSERT_TRUE(terminal.started());

  // Photograph until the picture is there (or 20 s have passed); the text area starts 3 pixels
  // in from the window's corner (border and inner margin). Sixel colours are percentages, so a
  // channel may come back one step off: the comparison allows 1 %.
  const fs::path shot = dir / "shot.png";
  const fs::path metric = dir / "metric.txt";
  long differing = -1;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Child snap({import, "-window", "root", shot.string()}, {display});
    if (snap.wait() != 0) continue;
    Child cmp({compare, "-metric", "AE", "-fuzz", "1%", shot.string() + "[640x480+3+3]",
               expected.string(), "null:"},
              {}, metric.string());
    cmp.wait();
    differing = std::strtol(read_file(metric).c_str(), nullptr, 10);
    if (read_file(metric).empty()) differing = -1;
    if (differing == 0) break;
  }
  terminal.stop();
  server.stop();
  EXPECT_EQ(differing, 0) << "pixels differing; the last screenshot is " << shot
                          << ", the expected picture " << expected;
  if (differing == 0) fs::remove_all(dir);
}

}  // namespace
