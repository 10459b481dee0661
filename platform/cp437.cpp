#include "platform/cp437.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace platform {

namespace {

// The glyphs of the PC's text screen, sixteen to a row like a code-page chart. Row 0 and 1 are the
// pictures the adapter shows for the control codes (0x00 is an empty cell), row 7 ends with the
// house shown for 0x7F, and 0xFF is the blank that is not a space.
constexpr const char* kGlyphs[256] = {
    // 0x00
    " ",
    "☺",
    "☻",
    "♥",
    "♦",
    "♣",
    "♠",
    "•",
    "◘",
    "○",
    "◙",
    "♂",
    "♀",
    "♪",
    "♫",
    "☼",
    // 0x10
    "►",
    "◄",
    "↕",
    "‼",
    "¶",
    "§",
    "▬",
    "↨",
    "↑",
    "↓",
    "→",
    "←",
    "∟",
    "↔",
    "▲",
    "▼",
    // 0x20
    " ",
    "!",
    "\"",
    "#",
    "$",
    "%",
    "&",
    "'",
    "(",
    ")",
    "*",
    "+",
    ",",
    "-",
    ".",
    "/",
    // 0x30
    "0",
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "8",
    "9",
    ":",
    ";",
    "<",
    "=",
    ">",
    "?",
    // 0x40
    "@",
    "A",
    "B",
    "C",
    "D",
    "E",
    "F",
    "G",
    "H",
    "I",
    "J",
    "K",
    "L",
    "M",
    "N",
    "O",
    // 0x50
    "P",
    "Q",
    "R",
    "S",
    "T",
    "U",
    "V",
    "W",
    "X",
    "Y",
    "Z",
    "[",
    "\\",
    "]",
    "^",
    "_",
    // 0x60
    "`",
    "a",
    "b",
    "c",
    "d",
    "e",
    "f",
    "g",
    "h",
    "i",
    "j",
    "k",
    "l",
    "m",
    "n",
    "o",
    // 0x70
    "p",
    "q",
    "r",
    "s",
    "t",
    "u",
    "v",
    "w",
    "x",
    "y",
    "z",
    "{",
    "|",
    "}",
    "~",
    "⌂",
    // 0x80
    "Ç",
    "ü",
    "é",
    "â",
    "ä",
    "à",
    "å",
    "ç",
    "ê",
    "ë",
    "è",
    "ï",
    "î",
    "ì",
    "Ä",
    "Å",
    // 0x90
    "É",
    "æ",
    "Æ",
    "ô",
    "ö",
    "ò",
    "û",
    "ù",
    "ÿ",
    "Ö",
    "Ü",
    "¢",
    "£",
    "¥",
    "₧",
    "ƒ",
    // 0xA0
    "á",
    "í",
    "ó",
    "ú",
    "ñ",
    "Ñ",
    "ª",
    "º",
    "¿",
    "⌐",
    "¬",
    "½",
    "¼",
    "¡",
    "«",
    "»",
    // 0xB0
    "░",
    "▒",
    "▓",
    "│",
    "┤",
    "╡",
    "╢",
    "╖",
    "╕",
    "╣",
    "║",
    "╗",
    "╝",
    "╜",
    "╛",
    "┐",
    // 0xC0
    "└",
    "┴",
    "┬",
    "├",
    "─",
    "┼",
    "╞",
    "╟",
    "╚",
    "╔",
    "╩",
    "╦",
    "╠",
    "═",
    "╬",
    "╧",
    // 0xD0
    "╨",
    "╤",
    "╥",
    "╙",
    "╘",
    "╒",
    "╓",
    "╫",
    "╪",
    "┘",
    "┌",
    "█",
    "▄",
    "▌",
    "▐",
    "▀",
    // 0xE0
    "α",
    "ß",
    "Γ",
    "π",
    "Σ",
    "σ",
    "µ",
    "τ",
    "Φ",
    "Θ",
    "Ω",
    "δ",
    "∞",
    "φ",
    "ε",
    "∩",
    // 0xF0
    "≡",
    "±",
    "≥",
    "≤",
    "⌠",
    "⌡",
    "÷",
    "≈",
    "°",
    "∙",
    "·",
    "√",
    "ⁿ",
    "²",
    "■",
    "\u00A0",
};

}  // namespace

long decode_utf8(std::string_view text, std::size_t& i) {
  const std::size_t begin = i;
  auto b0 = static_cast<unsigned char>(text[i]);
  i = begin + 1;
  if (b0 < 0x80) return b0;
  int extra = 0;
  long cp = 0;
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    cp = b0 & 0x07;
  } else {
    return -1;
  }
  for (int k = 1; k <= extra; ++k) {
    if (begin + k >= text.size()) return -1;
    auto b = static_cast<unsigned char>(text[begin + k]);
    if ((b & 0xC0) != 0x80) return -1;
    cp = (cp << 6) | (b & 0x3F);
  }
  static constexpr long kMin[4] = {0, 0x80, 0x800, 0x10000};
  if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
  i = begin + 1 + static_cast<std::size_t>(extra);
  return cp;
}

namespace {

struct Tables {
  std::array<char32_t, 256> unicode{};
  // (Unicode character, CP437 byte) for every byte from 0x80 up and for the control pictures,
  // sorted by character for the reverse lookup.
  std::array<std::pair<char32_t, std::uint8_t>, 256> reverse{};
  std::size_t reverse_size = 0;
};

const Tables& tables() {
  static const Tables t = [] {
    Tables out;
    for (int c = 0; c < 256; ++c) {
      std::string_view glyph = kGlyphs[c];
      std::size_t i = 0;
      out.unicode[c] = static_cast<char32_t>(decode_utf8(glyph, i));
    }
    for (int c = 1; c < 256; ++c) {
      if (c >= 0x20 && c < 0x7F) continue;  // ASCII is its own code
      out.reverse[out.reverse_size++] = {out.unicode[c], static_cast<std::uint8_t>(c)};
    }
    std::sort(out.reverse.begin(), out.reverse.begin() + static_cast<long>(out.reverse_size));
    return out;
  }();
  return t;
}

}  // namespace

char32_t cp437_to_unicode(unsigned char c) { return tables().unicode[c]; }

std::string cp437_to_utf8(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size());
  for (char c : cp437) {
    auto b = static_cast<unsigned char>(c);
    if (b >= 0x20 && b < 0x7F) {
      out += c;
    } else {
      out += kGlyphs[b];
    }
  }
  return out;
}

int unicode_to_cp437(char32_t u) {
  // ASCII, control codes included, is its own code: source texts keep their CR, LF and BEL.
  if (u < 0x80) return static_cast<int>(u);
  const Tables& t = tables();
  auto first = t.reverse.begin();
  auto last = first + static_cast<long>(t.reverse_size);
  auto it = std::lower_bound(first, last, std::pair<char32_t, std::uint8_t>{u, 0});
  if (it != last && it->first == u) return it->second;
  return -1;
}

std::string cp437(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    long cp = decode_utf8(utf8, i);
    int c = cp < 0 ? -1 : unicode_to_cp437(static_cast<char32_t>(cp));
    out += c < 0 ? '?' : static_cast<char>(c);
  }
  return out;
}

}  // namespace platform
