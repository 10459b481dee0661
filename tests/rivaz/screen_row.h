// Expected screen rows written as the layout gives them: a row of 80 blanks (or the frame's sides),
// with literal texts put at their columns.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rivaztest {

class Row {
 public:
  // A row of blanks, with the screen frame's sides in columns 1 and 80 when `framed`.
  explicit Row(bool framed = true) : cells_(80, " ") {
    if (framed) cells_[0] = cells_[79] = "│";
  }
  // `text` (UTF-8) from column x on, one character per cell.
  Row& at(int x, std::string_view text) {
    std::size_t i = 0;
    for (int c = x; i < text.size() && c <= 80; ++c) {
      std::size_t n = 1;
      const auto b = static_cast<unsigned char>(text[i]);
      if (b >= 0xF0)
        n = 4;
      else if (b >= 0xE0)
        n = 3;
      else if (b >= 0xC0)
        n = 2;
      cells_[static_cast<std::size_t>(c - 1)] = std::string(text.substr(i, n));
      i += n;
    }
    return *this;
  }
  // `n` copies of one character from column x on.
  Row& fill(int x, int n, std::string_view ch) {
    for (int c = x; c < x + n && c <= 80; ++c) cells_[static_cast<std::size_t>(c - 1)] = std::string(ch);
    return *this;
  }
  std::string str() const {
    std::string s;
    for (const auto& c : cells_) s += c;
    return s;
  }
  operator std::string() const { return str(); }

 private:
  std::vector<std::string> cells_;
};

// A row with one text at its column, nothing else.
inline std::string text_row(int x, std::string_view text) { return Row(false).at(x, text).str(); }

}  // namespace rivaztest
