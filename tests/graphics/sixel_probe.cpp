// A small program for the real-terminal check of the sixel path (never installed): it draws the
// test picture with the graphics device and writes it to the terminal as a sixel page, hides the
// text cursor and waits to be ended. The test then photographs the terminal.
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/graphics.h"
#include "platform/sixel.h"
#include "tests/graphics/test_scene.h"

int main() {
  platform::Graphics g;
  int driver = platform::DETECT, mode = 0;
  g.INITGRAPH(driver, mode, "");
  if (g.GRAPHRESULT() != platform::grOk) return 1;
  graphics_test::draw_test_scene(g);
  const std::string out = "\x1B[?25l\x1B[2J\x1B[H" + platform::sixel_page(g.frame());
  for (std::size_t done = 0; done < out.size();) {
    const ssize_t n = write(STDOUT_FILENO, out.data() + done, out.size() - done);
    if (n <= 0) return 1;
    done += static_cast<std::size_t>(n);
  }
  std::this_thread::sleep_for(std::chrono::seconds(120));
  return 0;
}
