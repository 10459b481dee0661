// A small program for the real-terminal tests of the terminal backend: a framed screen that echoes
// every key and mouse event it gets, the latest on row 24 as "Last: ...". Esc ends it.
// Not installed; the tests start it in tmux.
//
//   term_probe [--no-mouse] [--sleep-ms=N]
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/term_backend.h"

namespace {

using platform::Cell;
using platform::TextCells;

// Keeps its own copy of the 80 x 25 screen. Drawing and logging change only that copy; present()
// hands it to the backend when the flush hook runs.
class Probe final : public platform::MouseSink {
 public:
  void put(int x, int y, std::uint8_t ch, std::uint8_t attr) {
    // Positions count from 1 and anything outside is dropped, so long text is clipped at the edge
    // instead of running into the next row. Cell 80,25 has index 24 * 80 + 79 = 1999, the last
    // one.
    if (x < 1 || x > 80 || y < 1 || y > 25) return;
    cells_[static_cast<std::size_t>((y - 1) * 80 + (x - 1))] = Cell{ch, attr};
    dirty_ = true;
  }
  void text(int x, int y, const std::string& s, std::uint8_t attr) {
    for (std::size_t i = 0; i < s.size(); ++i) {
      put(x + static_cast<int>(i), y, static_cast<std::uint8_t>(s[i]), attr);
    }
  }

  void draw_frame() {
    for (Cell& c : cells_) c = Cell{' ', 0x1F};
    // Double frame in code page 437: corners C9 BB C8 BC, lines CD and BA.
    for (int x = 2; x < 80; ++x) {
      put(x, 1, 0xCD, 0x1F);
      put(x, 25, 0xCD, 0x1F);
    }
    for (int y = 2; y < 25; ++y) {
      put(1, y, 0xBA, 0x1F);
      put(80, y, 0xBA, 0x1F);
    }
    put(1, 1, 0xC9, 0x1F);
    put(80, 1, 0xBB, 0x1F);
    put(1, 25, 0xC8, 0x1F);
    put(80, 25, 0xBC, 0x1F);
    // The title has 27 characters, so it starts at column 41 - 13 = 28 and ends at 54.
    const std::string title = std::string(" \x10 STELNAV platform demo \x11 ");
    text(41 - static_cast<int>(title.size()) / 2, 1, title, 0x1E);
    text(3, 3, "Keys and mouse events are echoed here; Esc ends.", 0x1F);
    text(3, 4, "Arrows \x18 \x19  degree \xF8", 0x1F);
    text(3, 5, "Colours:", 0x1F);
    for (int i = 0; i < 16; ++i) put(12 + i, 5, 0xDB, static_cast<std::uint8_t>(0x10 | i));
    text(3, 24, "Last: none", 0x1F);
  }

  void log(const std::string& what) {
    // Rows 7..22 keep the latest events.
    for (int y = 7; y < 22; ++y) {
      for (int x = 3; x < 79; ++x) {
        // Row y takes the content of row y + 1. Going from the top down, each row is copied before
        // it is overwritten, and row 22 is left for the new entry. These writes bypass put(); the
        // put() calls below set dirty_ for them.
        cells_[static_cast<std::size_t>((y - 1) * 80 + (x - 1))] = cells_[static_cast<std::size_t>(y * 80 + (x - 1))];
      }
    }
    for (int x = 3; x < 79; ++x) put(x, 22, ' ', 0x1F);
    text(3, 22, what, 0x1F);
    // Blanked first, because the new text may be shorter than the old.
    for (int x = 3; x < 79; ++x) put(x, 24, ' ', 0x1F);
    text(3, 24, "Last: " + what, 0x1F);
    // "Last: " fills columns 3 to 8, so the text starts at 9 and the cursor stands right behind
    // it.
    cursor_x_ = 9 + static_cast<int>(what.size());
  }

  void mouse_event(const platform::MouseEvent& e) override {
    using Kind = platform::MouseEvent::Kind;
    if (e.kind == Kind::Press) buttons_ |= e.button;
    if (e.kind == Kind::Release) buttons_ &= ~e.button;
    // A click has no release after it, so its button is shown this once and not kept in buttons_.
    const int shown = e.kind == Kind::Click ? buttons_ | e.button : buttons_;
    log("mouse " + std::to_string(e.x / 8 + 1) + "," + std::to_string(e.y / 8 + 1) + " buttons " +
        std::to_string(shown));
  }

  void present(platform::Backend& b) {
    // The cursor moves only in log(), which also sets dirty_, so checking the one flag covers it
    // too.
    if (!dirty_) return;
    dirty_ = false;
    platform::TextFrame f;
    f.cells = &cells_;
    f.cursor_x = cursor_x_;
    f.cursor_y = 24;
    b.present_text(f);
  }

 private:
  TextCells cells_{};
  bool dirty_ = true;
  // Just behind "Last: none": 9 + 4.
  int cursor_x_ = 13;
  int buttons_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  platform::TerminalConfig config;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--no-mouse") == 0) config.mouse = false;
    // 11 is the length of "--sleep-ms="; text that is not a number gives 0.
    if (std::strncmp(argv[i], "--sleep-ms=", 11) == 0) config.idle_sleep_ms = std::atoi(argv[i] + 11);
  }
  std::unique_ptr<platform::Backend> backend;
  try {
    backend = platform::make_terminal_backend(config);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "term_probe: %s\n", e.what());
    return 2;
  }
  Probe probe;
  probe.draw_frame();
  backend->set_mouse_sink(&probe);
  backend->set_flush_hook([&] { probe.present(*backend); });
  for (;;) {
    // This call also runs the flush hook, delivers mouse events to the sink and sleeps when idle,
    // so the loop does not spin.
    if (!backend->key_waiting()) continue;
    const std::uint8_t b = backend->read_key();
    if (b == 27) break;
    if (b == 0) {
      // An extended key is two bytes, 0 and then its code: F1 gives 0, 59. Reading the second byte
      // here keeps a code of 27 from being taken for Esc.
      const std::uint8_t scan = backend->read_key();
      probe.log("key #0," + std::to_string(scan));
    } else if (b >= 32 && b <= 126) {
      probe.log("key #" + std::to_string(b) + " '" + std::string(1, static_cast<char>(b)) + "'");
    } else {
      probe.log("key #" + std::to_string(b));
    }
  }
  return 0;
}
