#include "platform/term_input.h"

#include <curses.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string_view>

#include "platform/cp437.h"

namespace platform::term {

namespace {

constexpr int kEsc = 27;

// The extended code the PC gives for Alt with the key of this ASCII character (US layout; a
// shifted character counts as its key), 0 for none. Letters give their key's scan code, the digit
// row its own codes 120..131, the punctuation keys their scan codes, Backspace 14 and Enter 28.
constexpr std::array<std::uint8_t, 128> make_alt_table() {
  std::array<std::uint8_t, 128> t{};
  auto row = [&t](std::string_view keys, std::string_view shifted, int first_scan) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
      t[static_cast<unsigned char>(keys[i])] = static_cast<std::uint8_t>(first_scan + i);
      if (i < shifted.size() && shifted[i] != ' ') {
        t[static_cast<unsigned char>(shifted[i])] = static_cast<std::uint8_t>(first_scan + i);
      }
    }
  };
  row("qwertyuiop[]", "QWERTYUIOP{}", 16);
  row("asdfghjkl;'`", "ASDFGHJKL:\"~", 30);
  row("\\zxcvbnm,./", "|ZXCVBNM<>?", 43);
  row("1234567890-=", "!@#$%^&*()_+", 120);  // Alt-1 .. Alt-= have codes of their own
  t[0x7F] = 14;                              // Alt-Backspace (the terminal's DEL)
  t[8] = 14;
  t[13] = 28;  // Alt-Enter
  return t;
}

constexpr std::array<std::uint8_t, 128> kAltScan = make_alt_table();

TermEvent alt_of(int c) {
  if (c < 0 || c > 127 || kAltScan[static_cast<std::size_t>(c)] == 0) {
    return TermEvent::of(TermEvent::Kind::Ignored);
  }
  return TermEvent::extended(kAltScan[static_cast<std::size_t>(c)]);
}

// Curses key codes to PC extended scan codes; 0 for a key the PC keyboard does not have.
std::uint8_t scan_of_curses_key(int code) {
  if (code >= KEY_F(1) && code <= KEY_F(60)) {
    const int n = code - KEY_F0;  // 1..60 as curses numbers them on xterm-like terminals
    // F1..F12, then 12 each with Shift, Ctrl, Ctrl-Shift and Alt.
    const int group = (n - 1) / 12;
    const int f = (n - 1) % 12 + 1;
    static constexpr int kFirst[] = {59, 84, 94, 0, 104};      // F1 of each group
    static constexpr int kEleven[] = {133, 135, 137, 0, 139};  // F11 of each group
    if (kFirst[group] == 0) return 0;
    return static_cast<std::uint8_t>(f <= 10 ? kFirst[group] + f - 1 : kEleven[group] + f - 11);
  }
  switch (code) {
    case KEY_UP:
    case KEY_SR:
      return 72;
    case KEY_DOWN:
    case KEY_SF:
      return 80;
    case KEY_LEFT:
    case KEY_SLEFT:
      return 75;
    case KEY_RIGHT:
    case KEY_SRIGHT:
      return 77;
    case KEY_HOME:
    case KEY_SHOME:
    case KEY_A1:
    case KEY_FIND:
      return 71;
    case KEY_END:
    case KEY_SEND:
    case KEY_C1:
    case KEY_SELECT:
      return 79;
    case KEY_PPAGE:
    case KEY_SPREVIOUS:
    case KEY_A3:
      return 73;
    case KEY_NPAGE:
    case KEY_SNEXT:
    case KEY_C3:
      return 81;
    case KEY_IC:
    case KEY_SIC:
      return 82;
    case KEY_DC:
    case KEY_SDC:
      return 83;
    case KEY_B2:
      return 76;
    case KEY_BTAB:
      return 15;
    default:
      return 0;
  }
}

bool is_continuation(int b) { return b >= 0x80 && b <= 0xBF; }

}  // namespace

std::ostream& operator<<(std::ostream& out, const TermEvent& event) {
  switch (event.kind) {
    case TermEvent::Kind::None:
      return out << "none";
    case TermEvent::Kind::Mouse:
      return out << "mouse";
    case TermEvent::Kind::Resize:
      return out << "resize";
    case TermEvent::Kind::Ignored:
      return out << "ignored";
    case TermEvent::Kind::Key:
      break;
  }
  if (event.length == 2) return out << "#0," << int{event.bytes[1]};
  return out << '#' << int{event.bytes[0]};
}

int KeyDecoder::take(InputSource& in) {
  if (!pending_.empty()) {
    const int code = pending_.front();
    pending_.pop_front();
    return code;
  }
  return in.next();
}

TermEvent KeyDecoder::next(InputSource& in) {
  const int code = take(in);
  if (code == kNoInput) return TermEvent::of(TermEvent::Kind::None);
  if (code >= KEY_MIN) {
    if (code == KEY_MOUSE) return TermEvent::of(TermEvent::Kind::Mouse);
    if (code == KEY_RESIZE) return TermEvent::of(TermEvent::Kind::Resize);
    if (code == KEY_ENTER) return TermEvent::key(13);
    if (code == KEY_BACKSPACE) return TermEvent::key(8);
    const std::uint8_t scan = scan_of_curses_key(code);
    return scan ? TermEvent::extended(scan) : TermEvent::of(TermEvent::Kind::Ignored);
  }
  if (code < 0 || code > 0xFF) return TermEvent::of(TermEvent::Kind::Ignored);
  if (code == kEsc) return after_escape(in);
  if (code == 0) return TermEvent::extended(3);  // Ctrl-@ (Ctrl-Space)
  if (code == 0x7F) return TermEvent::key(8);    // the Backspace key of most terminals
  if (code < 0x80) return TermEvent::key(static_cast<std::uint8_t>(code));
  return text(code, in);
}

TermEvent KeyDecoder::after_escape(InputSource& in) {
  const int c = take(in);
  if (c == kNoInput) return TermEvent::key(kEsc);
  if (c == '[') {
    if (const int n = take(in); n != kNoInput) {
      put_back(n);
      return skip_csi(in);
    }
    return alt_of('[');
  }
  if (c == 'O') {
    // SS3 and one final character: a key curses does not know. Alone it is Alt-O.
    const int n = take(in);
    if (n == kNoInput) return alt_of('O');
    if (n >= 0x20 && n < 0x7F) return TermEvent::of(TermEvent::Kind::Ignored);
    put_back(n);
    return alt_of('O');
  }
  if (c >= 0 && c < 0x80 && c != kEsc) {
    const TermEvent alt = alt_of(c);
    if (alt.kind == TermEvent::Kind::Key) return alt;
  }
  // Esc followed by something that is no Alt key (another Esc, a function key, text): the Esc
  // stands alone and the other input is read next.
  put_back(c);
  return TermEvent::key(kEsc);
}

TermEvent KeyDecoder::skip_csi(InputSource& in) {
  // CSI parameter bytes 0x30..0x3F, intermediate bytes 0x20..0x2F, one final byte 0x40..0x7E.
  // A bare "CSI M" is an old-style mouse report with three bytes of its own.
  bool bare = true;
  for (;;) {
    const int b = take(in);
    if (b == kNoInput) return TermEvent::of(TermEvent::Kind::Ignored);
    if (b >= 0x20 && b <= 0x3F) {
      bare = false;
      continue;
    }
    if (b >= 0x40 && b <= 0x7E) {
      if (b == 'M' && bare) {
        for (int i = 0; i < 3; ++i) {
          if (take(in) == kNoInput) break;
        }
      }
      return TermEvent::of(TermEvent::Kind::Ignored);
    }
    put_back(b);  // not part of a sequence: a key of its own
    return TermEvent::of(TermEvent::Kind::Ignored);
  }
}

TermEvent KeyDecoder::text(int lead, InputSource& in) {
  // UTF-8: the lead byte says how many continuation bytes follow, with the ranges that rule out
  // overlong forms and surrogates.
  int need = 0;
  int lo = 0x80, hi = 0xBF;
  char32_t cp = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    need = 1;
    cp = static_cast<char32_t>(lead & 0x1F);
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    need = 2;
    cp = static_cast<char32_t>(lead & 0x0F);
    if (lead == 0xE0) lo = 0xA0;
    if (lead == 0xED) hi = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    need = 3;
    cp = static_cast<char32_t>(lead & 0x07);
    if (lead == 0xF0) lo = 0x90;
    if (lead == 0xF4) hi = 0x8F;
  }
  int taken[3];
  int got = 0;
  bool valid = need > 0;
  while (valid && got < need) {
    const int b = take(in);
    if (b == kNoInput) {
      valid = false;
      break;
    }
    const bool ok = got == 0 ? (b >= lo && b <= hi) : is_continuation(b);
    if (!ok) {
      put_back(b);
      valid = false;
      break;
    }
    taken[got++] = b;
    cp = (cp << 6) | static_cast<char32_t>(b & 0x3F);
  }
  if (!valid) {
    // The meta form of an Alt key: the character with the high bit set. What was read after it
    // is read again as input of its own.
    for (int i = got - 1; i >= 0; --i) put_back(taken[i]);
    return alt_of(lead & 0x7F);
  }
  const int b = unicode_to_cp437(cp);
  // Only characters CP437 has above ASCII: a typed picture character (such as U+25BA for 0x10)
  // must not arrive as a control key.
  if (b < 0x80 || b > 0xFF) return TermEvent::of(TermEvent::Kind::Ignored);
  return TermEvent::key(static_cast<std::uint8_t>(b));
}

void MouseTranslator::translate(int col, int row, unsigned long bstate, std::vector<MouseEvent>& out) {
  const Geometry& g = geometry_;
  col = std::clamp(col, 0, std::max(g.cols, 1) - 1);
  row = std::clamp(row, 0, std::max(g.rows, 1) - 1);
  const int x = std::min(col * g.width / std::max(g.cols, 1), g.width - 1);
  const int y = std::min(row * g.height / std::max(g.rows, 1), g.height - 1);
  const std::size_t before = out.size();

  struct ButtonBits {
    int bit;
    unsigned long pressed, released, clicked;
  };
  static constexpr ButtonBits kButtons[] = {
      {kMouseLeft, BUTTON1_PRESSED, BUTTON1_RELEASED,
       BUTTON1_CLICKED | BUTTON1_DOUBLE_CLICKED | BUTTON1_TRIPLE_CLICKED},
      {kMouseMiddle, BUTTON2_PRESSED, BUTTON2_RELEASED,
       BUTTON2_CLICKED | BUTTON2_DOUBLE_CLICKED | BUTTON2_TRIPLE_CLICKED},
      {kMouseRight, BUTTON3_PRESSED, BUTTON3_RELEASED,
       BUTTON3_CLICKED | BUTTON3_DOUBLE_CLICKED | BUTTON3_TRIPLE_CLICKED},
  };
  for (const ButtonBits& b : kButtons) {
    if (bstate & b.pressed) {
      if (held_ & b.bit) {
        // A drag: curses repeats the press while the pointer moves with the button down.
        if (x != last_x_ || y != last_y_) out.push_back({MouseEvent::Kind::Move, x, y, 0});
      } else {
        held_ |= b.bit;
        out.push_back({MouseEvent::Kind::Press, x, y, b.bit});
      }
    }
    if (bstate & b.released) {
      if (held_ & b.bit) {
        held_ &= ~b.bit;
        out.push_back({MouseEvent::Kind::Release, x, y, b.bit});
      }
    }
    if (bstate & b.clicked) {
      if (held_ & b.bit) {
        // The press was seen on its own: the click only completes it.
        held_ &= ~b.bit;
        out.push_back({MouseEvent::Kind::Release, x, y, b.bit});
      } else {
        out.push_back({MouseEvent::Kind::Click, x, y, b.bit});
      }
    }
  }
  if (out.size() == before && (x != last_x_ || y != last_y_)) {
    out.push_back({MouseEvent::Kind::Move, x, y, 0});
  }
  last_x_ = x;
  last_y_ = y;
}

}  // namespace platform::term
