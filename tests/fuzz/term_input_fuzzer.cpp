// The terminal input decoder and the mouse translator on arbitrary input. Bytes are terminal
// bytes; 0xFF followed by a byte k stands for the curses key code KEY_MIN + 2k, so that key codes
// of every kind come along. Checks: every call takes input (no endless loop), every key is one
// ordinary byte (not #0) or #0 with a scan code, and mouse events stay on the screen.
#include <curses.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/term_input.h"

namespace {

class Bytes final : public platform::term::InputSource {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  int next() override {
    if (pos_ >= size_) return platform::term::kNoInput;
    const std::uint8_t b = data_[pos_++];
    if (b == 0xFF && pos_ < size_) return KEY_MIN + 2 * data_[pos_++];
    return b;
  }
  std::size_t pos() const { return pos_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using platform::term::TermEvent;
  Bytes in(data, size);
  platform::term::KeyDecoder decoder;
  std::size_t calls = 0;
  for (;;) {
    const TermEvent e = decoder.next(in);
    if (e.kind == TermEvent::Kind::None) break;
    check(++calls <= size);  // each event takes at least one input
    if (e.kind == TermEvent::Kind::Key) {
      check(e.length == 1 || e.length == 2);
      if (e.length == 1) check(e.bytes[0] != 0);
      if (e.length == 2) check(e.bytes[0] == 0 && e.bytes[1] != 0);
    } else {
      check(e.length == 0);
    }
  }
  check(!decoder.has_pending());

  // Mouse reports: 9 bytes each, column, row and the button state.
  platform::term::MouseTranslator mouse;
  std::vector<platform::MouseEvent> events;
  for (std::size_t i = 0; i + 9 <= size; i += 9) {
    const int col = static_cast<std::int8_t>(data[i]) * 3;
    const int row = static_cast<std::int8_t>(data[i + 1]) * 3;
    unsigned long bstate = 0;
    for (int k = 0; k < 4; ++k) bstate |= static_cast<unsigned long>(data[i + 2 + k]) << (8 * k);
    const int held_before = mouse.held();
    events.clear();
    mouse.translate(col, row, bstate, events);
    for (const platform::MouseEvent& e : events) {
      check(e.x >= 0 && e.x < 640 && e.y >= 0 && e.y < 200);
      if (e.kind == platform::MouseEvent::Kind::Press) check(!(held_before & e.button));
      if (e.kind == platform::MouseEvent::Kind::Release) check(e.button != 0);
    }
    check((mouse.held() & ~7) == 0);
  }
  return 0;
}
