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
#include "test_scene.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string find_program(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= dirs.size()) {
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    const fs::path candidate = fs::path(dirs.substr(start, end - start)) / name;
    if (!candidate.empty() && access(candidate.c_str(), X_OK) == 0) return candidate.string();
    start = end + 1;
  }
  return {};
}

// A child process, ended by its id when the object goes.
class Child {
 public:
  Child(const std::vector<std::string>& args, const std::vector<std::string>& env_extra,
        const std::string& stdout_file = "/dev/null") {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> env_store(env_extra);
    for (char** e = environ; *e != nullptr; ++e) {
      const std::string entry = *e;
      bool replaced = false;
      for (const auto& x : env_extra)
        replaced |= entry.compare(0, x.find('=') + 1, x, 0, x.find('=') + 1) == 0;
      if (!replaced) env_store.push_back(entry);
    }
    std::vector<char*> envp;
    for (auto& e : env_store) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdout_file.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Child() { stop(); }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool started() const { return pid_ > 0; }
  // Waits for the child to end by itself; its exit code, or -1.
  int wait() {
    if (pid_ <= 0) return -1;
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  void stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
};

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

std::string read_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(SixelInXterm, PictureOnTheTerminalIsTheFramebuffer) {
  const std::string xvfb = find_program("Xvfb"), xterm = find_program("xterm"),
                    import = find_program("import"), compare = find_program("compare");
  if (xvfb.empty() || xterm.empty() || import.empty() || compare.empty())
    GTEST_SKIP() << "Xvfb, xterm or ImageMagick (import, compare) is not installed; "
                    "scripts/setup installs them";
  const std::string probe = STELNAV_BINARY_DIR "/tests/graphics/graphics_sixel_probe";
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

  Child terminal({xterm, "-ti", "vt340", "-geometry", "80x25+0+0", "-fn", "10x20", "-e", probe},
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
