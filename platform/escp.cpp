#include "platform/escp.h"

#include <algorithm>

namespace platform::escp {

namespace {

constexpr unsigned char ESC = 0x1B;

// Pitches (units per character) of 10, 12 and 15 characters per inch, and condensed 10 and 12.
constexpr int kPitch10 = 72, kPitch12 = 60, kPitch15 = 48, kCondensed10 = 42, kCondensed12 = 36;

// The parameter bytes of escape sequences that are skipped: the letter after ESC and how many
// bytes follow it. Sequences with data of their own length (ESC "(", ESC "^") and those ended by
// NUL (tab settings) are handled apart.
int skipped_parameters(unsigned char c) {
  switch (c) {
    case '#':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9':
    case '<':
    case '=':
    case '>':
    case 'E':
    case 'F':
    case 'G':
    case 'H':
    case 'O':
    case 'T':
    case 0x0E:  // SO
      return 0;
    case '%':
    case '-':
    case '/':
    case 'I':
    case 'N':
    case 'Q':
    case 'R':
    case 'S':
    case 'U':
    case 'a':
    case 'h':
    case 'i':
    case 'j':
    case 'k':
    case 'l':
    case 'm':
    case 'p':
    case 'q':
    case 'r':
    case 's':
    case 't':
    case 'w':
    case ' ':
    case 0x19:  // EM
      return 1;
    case '?':
    case '\\':
    case 'c':
    case 'e':
    case 'f':
      return 2;
    case ':':
    case 'X':
      return 3;
    default:
      return -1;  // not known: only the letter is skipped
  }
}

class Interpreter {
 public:
  Interpreter(std::string_view bytes, const Paper& paper) : in_(bytes), paper_(paper) {
    x_ = paper_.left;
    y_ = paper_.top;
  }

  Printout run() {
    while (at_ < in_.size()) step();
    return std::move(out_);
  }

 private:
  // The byte at the current place and after it; false at the end of the job.
  bool take(unsigned char& c) {
    if (at_ >= in_.size()) return false;
    c = static_cast<unsigned char>(in_[at_++]);
    return true;
  }
  bool skip(std::size_t n) {
    if (in_.size() - at_ < n) {
      at_ = in_.size();
      return false;
    }
    at_ += n;
    return true;
  }

  int pitch() const {
    int p = cpi_ == 12   ? (condensed_ ? kCondensed12 : kPitch12)
            : cpi_ == 15 ? kPitch15
                         : (condensed_ ? kCondensed10 : kPitch10);
    return double_width_ ? 2 * p : p;
  }

  Page& page() {
    while (out_.pages.size() <= static_cast<std::size_t>(page_)) out_.pages.emplace_back();
    return out_.pages[static_cast<std::size_t>(page_)];
  }

  void new_page() {
    ++page_;
    y_ = paper_.top;
    run_ = nullptr;
  }

  // Down by `units`; past the last line of the page to the top of the next one.
  void down(int units) {
    y_ += units;
    run_ = nullptr;
    if (y_ + kLineUnits > paper_.height - paper_.bottom) new_page();
  }

  void to(int x) {
    x_ = std::max(x, paper_.left);
    run_ = nullptr;
  }

  void reset() {
    cpi_ = 10;
    condensed_ = false;
    double_width_ = false;
    spacing_ = kLineUnits;
    run_ = nullptr;
  }

  void character(unsigned char c) {
    const int p = pitch();
    if (x_ + p > paper_.width - paper_.right) {
      to(paper_.left);
      down(spacing_);
    }
    if (run_ == nullptr || run_->pitch != p || run_x_end_ != x_) {
      page().text.push_back(TextRun{x_, y_, p, {}});
      run_ = &page().text.back();
    }
    run_->text += static_cast<char>(c);
    x_ += p;
    run_x_end_ = x_;
  }

  void image(int bytes_per_column, int dot_width, int dot_height, std::size_t columns) {
    const std::size_t n = columns * static_cast<std::size_t>(bytes_per_column);
    if (in_.size() - at_ < n) {
      at_ = in_.size();
      ++out_.skipped;
      return;
    }
    const std::string_view data = in_.substr(at_, n);
    at_ += n;
    run_ = nullptr;
    if (columns == 0) return;
    // Columns past the printable width are not printed.
    const int room = (paper_.width - paper_.right - x_) / dot_width;
    const std::size_t shown = std::min(columns, static_cast<std::size_t>(std::max(room, 0)));
    const int rows = 8 * bytes_per_column;
    Page& p = page();
    BitImage* target = nullptr;
    if (!p.images.empty()) {
      BitImage& last = p.images.back();
      if (last.x == x_ && last.dot_width == dot_width && last.dot_height == dot_height &&
          last.columns == static_cast<int>(shown) && last.y + last.rows * last.dot_height == y_) {
        target = &last;
      }
    }
    if (target == nullptr && shown > 0) {
      p.images.push_back(BitImage{x_, y_, dot_width, dot_height, static_cast<int>(shown), 0, {}});
      target = &p.images.back();
    }
    if (target != nullptr) {
      const std::size_t first_row = static_cast<std::size_t>(target->rows);
      target->rows += rows;
      target->dots.resize(static_cast<std::size_t>(target->rows) * shown, 0);
      for (std::size_t col = 0; col < shown; ++col) {
        for (int b = 0; b < bytes_per_column; ++b) {
          const auto byte = static_cast<unsigned char>(
              data[col * static_cast<std::size_t>(bytes_per_column) + static_cast<std::size_t>(b)]);
          for (int bit = 0; bit < 8; ++bit) {
            if ((byte & (0x80 >> bit)) == 0) continue;
            const std::size_t row = first_row + static_cast<std::size_t>(8 * b + bit);
            target->dots[row * shown + col] = 1;
          }
        }
      }
    }
    x_ += static_cast<int>(columns) * dot_width;
  }

  // ESC "*" m and its kin: the density's column width and dot height, or false for one not known.
  static bool density(int m, int& bytes_per_column, int& dot_width, int& dot_height) {
    switch (m) {
      case 0:
        dot_width = 12;
        break;  // 60 dots per inch
      case 1:
      case 2:
        dot_width = 6;
        break;  // 120
      case 3:
        dot_width = 3;
        break;  // 240
      case 4:
        dot_width = 9;
        break;  // 80
      case 5:
        dot_width = 10;
        break;  // 72
      case 6:
        dot_width = 8;
        break;  // 90
      case 7:
        dot_width = 5;
        break;  // 144
      case 32:
        dot_width = 12;
        break;
      case 33:
        dot_width = 6;
        break;
      case 38:
        dot_width = 8;
        break;
      case 39:
        dot_width = 4;
        break;  // 180
      case 40:
        dot_width = 2;
        break;  // 360
      default:
        return false;
    }
    bytes_per_column = m >= 32 ? 3 : 1;
    dot_height = m >= 32 ? 4 : 12;
    return true;
  }

  void escape() {
    unsigned char c = 0;
    if (!take(c)) {
      ++out_.skipped;
      return;
    }
    unsigned char n = 0;
    switch (c) {
      case '@':
        reset();
        return;
      case 'x':
        if (!take(n)) ++out_.skipped;
        return;
      case 'P':
        cpi_ = 10;
        return;
      case 'M':
        cpi_ = 12;
        return;
      case 'g':
        cpi_ = 15;
        return;
      case 0x0F:
        condensed_ = true;
        return;
      case 'W':
        if (!take(n)) {
          ++out_.skipped;
          return;
        }
        double_width_ = n == 1 || n == '1';
        return;
      case '!':
        if (!take(n)) {
          ++out_.skipped;
          return;
        }
        cpi_ = (n & 1) != 0 ? 12 : 10;
        condensed_ = (n & 4) != 0;
        double_width_ = (n & 32) != 0;
        return;
      case '0':
        spacing_ = kUnitsPerInch / 8;
        return;
      case '1':
        spacing_ = kUnitsPerInch * 7 / 72;
        return;
      case '2':
        spacing_ = kLineUnits;
        return;
      case '3':
      case 'A':
      case '+':
      case 'J':
        if (!take(n)) {
          ++out_.skipped;
          return;
        }
        if (c == 'J') {
          down(4 * n);
        } else {
          spacing_ = c == '3' ? 4 * n : c == 'A' ? 12 * n : 2 * n;
        }
        return;
      case '$': {
        unsigned char lo = 0, hi = 0;
        if (!take(lo) || !take(hi)) {
          ++out_.skipped;
          return;
        }
        to(paper_.left + 12 * (lo + 256 * hi));
        return;
      }
      case '*':
      case 'K':
      case 'L':
      case 'Y':
      case 'Z': {
        int m = 0;
        if (c == '*') {
          if (!take(n)) {
            ++out_.skipped;
            return;
          }
          m = n;
        } else {
          m = c == 'K' ? 0 : c == 'L' ? 1 : c == 'Y' ? 2 : 3;
        }
        unsigned char lo = 0, hi = 0;
        if (!take(lo) || !take(hi)) {
          ++out_.skipped;
          return;
        }
        const std::size_t columns = lo + 256u * hi;
        int bytes_per_column = 0, dot_width = 0, dot_height = 0;
        if (!density(m, bytes_per_column, dot_width, dot_height)) {
          // A density not known: its data length is not known either (24-pin layouts have 3
          // bytes a column, the others 1); skipped as data of the larger kind when m says 24-pin.
          ++out_.skipped;
          skip(columns * (m >= 32 ? 3u : 1u));
          return;
        }
        image(bytes_per_column, dot_width, dot_height, columns);
        return;
      }
      case '(':
      case '^': {
        ++out_.skipped;
        unsigned char a = 0, lo = 0, hi = 0;
        if (!take(a) || !take(lo) || !take(hi)) return;
        // ESC "(" c nL nH: nL + 256 nH bytes follow; ESC "^" m nL nH: two bytes a column.
        skip((lo + 256u * hi) * (c == '^' ? 2u : 1u));
        return;
      }
      case 'B':
      case 'D':
      case 'b':
        // Tab settings, ended by NUL.
        ++out_.skipped;
        if (c == 'b' && !take(n)) return;
        while (take(n) && n != 0) {}
        return;
      case 'C':
        // Page length in lines, or in inches after NUL: the paper here is A4 whatever it says.
        ++out_.skipped;
        if (take(n) && n == 0) take(n);
        return;
      default: {
        ++out_.skipped;
        const int parameters = skipped_parameters(c);
        if (parameters > 0) skip(static_cast<std::size_t>(parameters));
        return;
      }
    }
  }

  void step() {
    unsigned char c = 0;
    take(c);
    switch (c) {
      case '\r':
        to(paper_.left);
        return;
      case '\n':
      case 0x0B:  // VT: no vertical tabs are set
        to(paper_.left);
        down(spacing_);
        return;
      case 0x0C:
        to(paper_.left);
        new_page();
        return;
      case '\t': {
        const int p = pitch();
        const int column = (x_ - paper_.left) / p;
        to(paper_.left + (column / 8 + 1) * 8 * p);
        return;
      }
      case '\b':
        to(x_ - pitch());
        return;
      case 0x0F:
        condensed_ = true;
        return;
      case 0x12:
        condensed_ = false;
        return;
      case 0x00:
      case 0x07:
      case 0x11:
      case 0x13:
        return;
      case ESC:
        escape();
        return;
      default:
        if (c < 0x20 || c == 0x7F) {
          ++out_.skipped;
          return;
        }
        character(c);
    }
  }

  std::string_view in_;
  std::size_t at_ = 0;
  Paper paper_;
  Printout out_;
  int page_ = 0;
  int x_ = 0, y_ = 0;
  int cpi_ = 10;
  bool condensed_ = false;
  bool double_width_ = false;
  int spacing_ = kLineUnits;
  TextRun* run_ = nullptr;  // the run the next character joins, if it follows on
  int run_x_end_ = 0;
};

}  // namespace

Printout interpret(std::string_view bytes, const Paper& paper) { return Interpreter(bytes, paper).run(); }

}  // namespace platform::escp
