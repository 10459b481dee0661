// The backend interface: what stands between the PC-style platform objects (cell screen, mouse
// driver, graphics device) and the place the program really runs in: a terminal driven through
// ncursesw, or the headless run that reads a key file and writes screen dumps.
//
// Nothing above platform/ knows which backend runs. The platform objects call the backend; the
// backend calls back only through the flush hook (to get the current picture before it dumps or
// waits) and the mouse sink (to deliver pointer and button events to the mouse driver).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/clock.h"

namespace platform {

inline constexpr int kScreenCols = 80;
inline constexpr int kScreenRows = 25;

// One text cell: a code page 437 byte and its attribute (background * 16 + foreground).
struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// Row-major: cell (column x, row y), both 1-based, is cells[(y - 1) * 80 + (x - 1)].
using TextCells = std::array<Cell, kScreenCols * kScreenRows>;

enum class CursorShape { Hidden, Normal, Fat };

// The text screen as it stands: the cells and the hardware cursor (absolute, 1-based).
struct TextFrame {
  const TextCells* cells = nullptr;
  int cursor_x = 1;
  int cursor_y = 1;
  CursorShape cursor = CursorShape::Normal;
};

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A text the device drew on the graphics screen: its glyphs' pixels, each a size x size block,
// from the top left corner (x, y) of the first character, in pixel value `color`.
struct GraphicsText {
  int x = 0;
  int y = 0;
  int size = 1;
  std::uint8_t color = 15;
  std::string text;  // code page 437
};

// The graphics screen as it stands: width * height palette indices (0..15), row-major, and the
// palette that turns them into colours. `texts`, when there are any, are the texts drawn on it,
// oldest first, so that a picture made of terminal characters can show them as characters;
// drawing after them may have covered them (graphics_characters tells which still stand).
struct GraphicsFrame {
  int width = 0;
  int height = 0;
  const std::uint8_t* pixels = nullptr;
  std::array<Rgb, 16> palette{};
  const std::vector<GraphicsText>* texts = nullptr;
};

// Button bits as the mouse driver reports them.
inline constexpr int kMouseLeft = 1;
inline constexpr int kMouseRight = 2;
inline constexpr int kMouseMiddle = 4;

// A pointer event in driver units of the mode on show: on the text screen 8 units per cell
// (cell column c, row r is x = 8 * (c - 1), y = 8 * (r - 1)); on the graphics screen one unit per
// pixel.
struct MouseEvent {
  enum class Kind {
    Move,     // pointer moved to x, y
    Press,    // button went down at x, y
    Release,  // button went up at x, y
    Click     // a press and release too quick to see apart: down at the next reading, up after
  };
  Kind kind = Kind::Move;
  int x = 0;
  int y = 0;
  int button = 0;  // kMouseLeft, kMouseRight or kMouseMiddle; 0 for Move
};

class MouseSink {
 public:
  virtual ~MouseSink() = default;
  virtual void mouse_event(const MouseEvent& event) = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Wiring, done once by the platform objects when they are created.
  // The flush hook presents the current picture (text or graphics) through present_text or
  // present_graphics; the backend calls it whenever it needs the picture to be current (before a
  // dump, before it goes to sleep in a wait).
  virtual void set_flush_hook(std::function<void()> hook) = 0;
  virtual void set_mouse_sink(MouseSink* sink) = 0;

  // True when pointer events can come (a terminal with mouse reporting, a headless run without
  // --no-mouse).
  virtual bool has_mouse() const = 0;

  // Output. present_text sends only what changed since the last picture; present_graphics shows
  // the graphics screen until the next present_text.
  virtual void present_text(const TextFrame& frame) = 0;
  virtual void present_graphics(const GraphicsFrame& frame) = 0;

  // Keyboard. key_waiting answers whether a byte of the PC keyboard stream is waiting; while the
  // program only polls, the terminal backend sleeps in it for a short while so that a waiting
  // program uses no CPU, and the headless backend takes its next token there. read_key returns the
  // next byte (an extended key is the byte 0 followed by its scan code) and is only called after
  // key_waiting answered true.
  virtual bool key_waiting() = 0;
  virtual std::uint8_t read_key() = 0;

  // Drops the keys that have already arrived and are not read yet (the type-ahead), and nothing
  // else: a headless run drops the rest of a key token already taken, never a token not yet
  // taken.
  virtual void drop_typed_keys() {}

  // The mouse driver tells the backend of every reading of position and buttons (the headless
  // backend counts them towards its limit of polls; it never takes a token there).
  virtual void mouse_polled() {}

  virtual void bell() = 0;
  // DELAY: real time in a terminal, virtual time in a headless run.
  virtual void delay(int milliseconds) = 0;
  virtual DateTime now() = 0;

  // Child programs: hand the terminal over and take it back.
  virtual void suspend() {}
  virtual void resume() {}
};

}  // namespace platform
