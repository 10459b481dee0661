// The screens of a headless run as the tests read them back: the dump file parsed into screens
// (text, attributes, or the picture of a graphics screen), and expected rows written as the layout
// gives them. Header-only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

struct Dump {
  std::string header;
  std::vector<std::string> text;   // 25 rows of 80 characters (UTF-8)
  std::vector<std::string> attrs;  // 25 rows of 160 hex digits
  std::string png;                 // the picture's file, for a graphics screen

  bool graphics() const { return !png.empty(); }
  const std::string& row(int y) const { return text.at(static_cast<std::size_t>(y - 1)); }
  std::uint8_t attr(int x, int y) const {
    return static_cast<std::uint8_t>(std::stoi(
        attrs.at(static_cast<std::size_t>(y - 1)).substr(static_cast<std::size_t>(2 * (x - 1)), 2), nullptr, 16));
  }
  // n characters from column x of row y.
  std::string cells(int x, int y, int n) const {
    const std::string& r = row(y);
    std::size_t i = 0;
    for (int c = 1; c < x; ++c) i += length_at(r, i);
    std::size_t j = i;
    for (int c = 0; c < n; ++c) j += length_at(r, j);
    return r.substr(i, j - i);
  }
  // The whole screen, one row per line.
  std::string screen() const {
    std::string s;
    for (const auto& r : text) s += r + "\n";
    return s;
  }

 private:
  static std::size_t length_at(const std::string& s, std::size_t i) {
    if (i >= s.size()) return 0;
    const auto b = static_cast<unsigned char>(s[i]);
    return b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
  }
};

inline std::vector<Dump> parse_dumps(const std::string& file_text, const std::filesystem::path& dir) {
  std::vector<Dump> out;
  std::istringstream in(file_text);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("--- graphics ", 0) == 0) {
      Dump d;
      d.header = line;
      // "--- graphics N FILE ---"
      const std::size_t a = line.find(' ', 13) + 1, b = line.rfind(" ---");
      d.png = (dir / line.substr(a, b - a)).string();
      out.push_back(d);
    } else if (line.rfind("--- screen ", 0) == 0) {
      Dump d;
      d.header = line;
      out.push_back(d);
    } else if (!out.empty() && !out.back().graphics()) {
      auto& d = out.back();
      (d.text.size() < 25 ? d.text : d.attrs).push_back(line);
    }
  }
  return out;
}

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

}  // namespace test_support
