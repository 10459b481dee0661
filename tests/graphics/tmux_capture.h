// The way back from what `tmux capture-pane -e -p` shows to half-block cells, so that a test can
// compare a pane with the cells the renderer chose.
#pragma once

#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp437.h"
#include "platform/halfblock.h"

namespace graphics_test {

// The cells of a captured pane of cols x rows, or nothing when a cell is neither an upper half
// block, a braille pattern nor a character of code page 437, or its colours are not two of the 16 (default colours
// included).
inline std::optional<std::vector<platform::HalfBlockCell>> cells_from_capture(std::string_view text, int cols,
                                                                              int rows) {
  std::vector<platform::HalfBlockCell> cells;
  int fg = -1, bg = -1;
  auto pc_of = [](int sgr_base_offset) {
    for (int pc = 0; pc < 16; ++pc)
      if (platform::sgr_colour_offset(pc) == sgr_base_offset) return pc;
    return -1;
  };
  int col = 0, row = 0;
  for (std::size_t p = 0; p < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[p]);
    if (c == 0x1B && p + 1 < text.size() && text[p + 1] == '[') {
      std::size_t q = p + 2;
      std::vector<int> params;
      int v = 0;
      while (q < text.size() && (std::isdigit(static_cast<unsigned char>(text[q])) || text[q] == ';')) {
        if (text[q] == ';') {
          params.push_back(v);
          v = 0;
        } else {
          v = v * 10 + (text[q] - '0');
        }
        ++q;
      }
      params.push_back(v);
      if (q >= text.size()) return std::nullopt;
      if (text[q] == 'm') {
        for (std::size_t i = 0; i < params.size(); ++i) {
          const int s = params[i];
          if (s == 0)
            fg = bg = -1;
          else if ((s >= 30 && s <= 37) || (s >= 90 && s <= 97))
            fg = pc_of(s - 30);
          else if ((s >= 40 && s <= 47) || (s >= 100 && s <= 107))
            bg = pc_of(s - 40);
          else if ((s == 38 || s == 48) && i + 2 < params.size() && params[i + 1] == 5) {
            (s == 38 ? fg : bg) = params[i + 2] < 16 ? params[i + 2] : -1;
            i += 2;
          } else if (s == 39)
            fg = -1;
          else if (s == 49)
            bg = -1;
        }
      }
      p = q + 1;
    } else if (c == '\n') {
      if (col != cols) return std::nullopt;
      col = 0;
      ++row;
      ++p;
    } else {
      // The half block, or a text character of the picture.
      const long u = platform::decode_utf8(text, p);
      if (u < 0 || fg < 0 || bg < 0 || col >= cols) return std::nullopt;
      int ch = 0, dots = 0;
      if (u > 0x2800 && u <= 0x28FF) {
        dots = static_cast<int>(u - 0x2800);
      } else if (u != 0x2580) {
        ch = platform::unicode_to_cp437(static_cast<char32_t>(u));
        if (ch <= 0) return std::nullopt;
      }
      cells.push_back({static_cast<std::uint8_t>(fg), static_cast<std::uint8_t>(bg), static_cast<std::uint8_t>(ch),
                       static_cast<std::uint8_t>(dots)});
      ++col;
    }
  }
  if (col == cols) ++row;
  if (row != rows || cells.size() != static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows))
    return std::nullopt;
  return cells;
}

}  // namespace graphics_test
