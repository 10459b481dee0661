// A small program for the real-terminal checks of the graphics display (never installed): it
// draws the test picture with the graphics device and writes it to its terminal, then waits to be
// ended while the test photographs or captures the terminal.
//   graphics_display_probe sixel       the sixel page (text cursor hidden)
//   graphics_display_probe halfblock   80 x 25 half-block cells, once the terminal is 80 x 25
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <string_view>
#include <thread>

#include "platform/graphics.h"
#include "platform/halfblock.h"
#include "platform/sixel.h"
#include "tests/graphics/test_scene.h"

namespace {

bool write_all(const std::string& out) {
  for (std::size_t done = 0; done < out.size();) {
    const ssize_t n = write(STDOUT_FILENO, out.data() + done, out.size() - done);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view what = argc > 1 ? argv[1] : "sixel";
  platform::Graphics g;
  int driver = platform::DETECT, mode = 0;
  g.INITGRAPH(driver, mode, "");
  if (g.GRAPHRESULT() != platform::grOk) return 1;
  graphics_test::draw_test_scene(g);

  std::string out;
  if (what == "halfblock") {
    // A fresh tmux pane may take a moment to reach its final size.
    for (int i = 0; i < 100; ++i) {
      winsize ws{};
      if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_col == 80 && ws.ws_row == 25) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    out = "\x1B[?25l\x1B[2J" + platform::halfblock_bytes(platform::render_halfblocks(g.frame(), 80, 25), 80);
  } else {
    out = "\x1B[?25l\x1B[2J\x1B[H" + platform::sixel_page(g.frame());
  }
  if (!write_all(out)) return 1;
  std::this_thread::sleep_for(std::chrono::seconds(120));
  return 0;
}
