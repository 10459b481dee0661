// Terminal input turned into what the PC programs expect: the PC keyboard stream (ordinary keys as
// their byte, extended keys as #0 followed by the scan code) and mouse events in driver units.
//
// Both units are pure: they see the inputs curses hands over (bytes and curses key codes, mouse
// reports) and do no I/O, so they are tested from literal inputs. The terminal backend feeds them.
#pragma once

#include <cstdint>
#include <deque>
#include <iosfwd>
#include <vector>

#include "platform/backend.h"

namespace platform::term {

// What the decoder reads: a byte from the terminal (0..255) or a curses key code (KEY_MIN and up,
// as wgetch returns them with the keypad on).
class InputSource {
 public:
  virtual ~InputSource() = default;
  // The next input if one is there now, else kNoInput. Never waits: the decoder uses "nothing
  // there" to tell a lone Esc from Esc followed by a letter (Alt-letter), which the terminal sends
  // together.
  virtual int next() = 0;
};

inline constexpr int kNoInput = -1;

// One decoded input.
struct TermEvent {
  enum class Kind {
    None,    // nothing was waiting
    Key,     // a PC key: bytes[0] alone, or #0 and the scan code in bytes[1]
    Mouse,   // curses has a mouse report (KEY_MOUSE): the backend fetches it with getmouse
    Resize,  // the terminal changed its size (KEY_RESIZE)
    Ignored  // an input with no PC meaning (an unknown escape sequence, a wheel key ...)
  };
  Kind kind = Kind::None;
  std::uint8_t bytes[2] = {0, 0};
  int length = 0;  // bytes used: 1 for an ordinary key, 2 for an extended key

  static TermEvent key(std::uint8_t code) { return {Kind::Key, {code, 0}, 1}; }
  static TermEvent extended(std::uint8_t scan) { return {Kind::Key, {0, scan}, 2}; }
  static TermEvent of(Kind kind) { return {kind, {0, 0}, 0}; }
  friend bool operator==(const TermEvent&, const TermEvent&) = default;
};

// "#13", "#0,59", "mouse", "resize", "ignored", "none".
std::ostream& operator<<(std::ostream& out, const TermEvent& event);

// Terminal input to PC keys.
//
// Ordinary keys are their byte (Enter 13, Esc 27, Tab 9, Ctrl-letters 1..26; the terminal's
// Backspace, DEL or BS, is 8; Ctrl-@ is the extended key 3). Text arrives as UTF-8 and becomes its
// code page 437 byte; a character CP437 lacks, or one that would read as a control code, is
// ignored. Function and cursor keys come from curses as key codes and become extended keys: F1..F10
// 59..68, F11 133, F12 134 and their Shift, Ctrl and Alt forms, Up 72, Down 80, Left 75, Right 77,
// Home 71, End 79, PgUp 73, PgDn 81, Ins 82, Del 83, Shift-Tab 15. Alt with a letter, digit or
// punctuation key is the extended key of the PC (Alt-X 45, Alt-Q 16, Alt-1 120 ...), sent by the
// terminal as Esc followed by the character, or in the meta form as the character with the high
// bit set (a byte that does not start a valid UTF-8 character). Escape sequences curses does not
// know are swallowed whole.
class KeyDecoder {
 public:
  // Reads one input (and what belongs to it) from the source. Inputs read ahead that turn out not
  // to belong to it are kept for the next call, so nothing is lost.
  TermEvent next(InputSource& in);

  // True while inputs read ahead wait for the next call.
  bool has_pending() const { return !pending_.empty(); }

 private:
  int take(InputSource& in);
  void put_back(int code) { pending_.push_front(code); }
  TermEvent after_escape(InputSource& in);
  TermEvent text(int lead, InputSource& in);
  TermEvent skip_csi(InputSource& in);

  std::deque<int> pending_;
};

// Mouse reports of curses to driver events, with the button state kept here (curses reports a
// drag as repeated presses, and a quick click as one "clicked" report).
//
// Geometry: the terminal cells cols x rows cover the driver's width x height units; cell (c, r)
// (0-based) is x = c * width / cols, y = r * height / rows, kept inside the screen. On the text
// screen that is 80 x 25 cells on 640 x 200 units: x = 8 * c, y = 8 * r.
class MouseTranslator {
 public:
  struct Geometry {
    int cols = kScreenCols;
    int rows = kScreenRows;
    int width = 640;
    int height = 200;
  };

  void set_geometry(const Geometry& g) { geometry_ = g; }
  const Geometry& geometry() const { return geometry_; }

  // One curses report: the cell (0-based) and the curses button state bits (mmask_t). Appends
  // the events it stands for: Press / Release / Click for button changes (buttons 1, 2, 3 of
  // curses are left, middle, right), Move when only the position changed. Wheel reports move at
  // most.
  void translate(int col, int row, unsigned long bstate, std::vector<MouseEvent>& out);

  // Buttons held down now (kMouseLeft | kMouseRight | kMouseMiddle).
  int held() const { return held_; }
  // Forgets the buttons held (the terminal was handed to a child program).
  void release_all() { held_ = 0; }

 private:
  Geometry geometry_{};
  int held_ = 0;
  int last_x_ = -1;
  int last_y_ = -1;
};

}  // namespace platform::term
