/*
 * Keeps a grid of character cells in memory and turns text-screen calls into changes of that grid,
 * the cursor and the attribute. Written bytes go one at a time through put_char, which calls
 * newline and, on the window's last row, scroll_up. Changes to the picture only set dirty_; flush
 * later presents the grid, or the graphics surface while one is active. KEYPRESSED, READKEY and
 * DELAY flush first, and the backend can flush through its hook. Cursor and window are held in
 * absolute 1-based coordinates, which GOTOXY, WHEREX and WHEREY convert.
 */
#include "platform/screen.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

namespace {

constexpr bool on_screen(int x, int y) { return x >= 1 && x <= kScreenCols && y >= 1 && y <= kScreenRows; }

// Row by row from zero: (1, 1) is 0, and (80, 25) on an 80-column grid is 24 * 80 + 79 = 1999.
// Nothing is checked here, so callers pass only positions on the screen.
constexpr std::size_t index_of(int x, int y) { return static_cast<std::size_t>((y - 1) * kScreenCols + (x - 1)); }

// Frame characters until SETFRAMECHARS: the single-line box set (│ ─ ┘ ┐ └ ┌).
constexpr std::array<std::uint8_t, 6> kSingleFrame = {0xB3, 0xC4, 0xD9, 0xBF, 0xC0, 0xDA};

}  // namespace

Screen::Screen(Backend& backend) : backend_(backend), frame_chars_(kSingleFrame) {
  backend_.set_flush_hook([this] { flush(); });
}

// The hook holds a pointer to this object, so it must be gone before the object is.
Screen::~Screen() { backend_.set_flush_hook(nullptr); }

void Screen::WINDOW(int x1, int y1, int x2, int y2) {
  // Refusing the rectangle before anything is stored keeps the window non-empty and on the screen,
  // which the unchecked index_of calls in clearing, scrolling and writing rely on.
  if (x1 < 1 || y1 < 1 || x2 > kScreenCols || y2 > kScreenRows || x1 > x2 || y1 > y2) return;
  wx1_ = x1;
  wy1_ = y1;
  wx2_ = x2;
  wy2_ = y2;
  cx_ = x1;
  cy_ = y1;
  dirty_ = true;
}

void Screen::CLRSCR() {
  const Cell blank{' ', attr_};
  for (int y = wy1_; y <= wy2_; ++y) {
    std::fill_n(cells_.begin() + static_cast<long>(index_of(wx1_, y)), wx2_ - wx1_ + 1, blank);
  }
  cx_ = wx1_;
  cy_ = wy1_;
  dirty_ = true;
}

void Screen::CLREOL() {
  if (cx_ > wx2_) return;
  // The cursor's own cell is cleared too: column 78 with a right edge of 80 blanks three cells.
  std::fill_n(cells_.begin() + static_cast<long>(index_of(cx_, cy_)), wx2_ - cx_ + 1, Cell{' ', attr_});
  dirty_ = true;
}

void Screen::GOTOXY(int x, int y) {
  // With a window starting at column 10, x = 5 becomes absolute column 14; WHEREX undoes it as 14
  // - 10 + 1.
  int ax = wx1_ + x - 1;
  int ay = wy1_ + y - 1;
  if (x < 1 || y < 1 || ax > wx2_ || ay > wy2_) return;
  cx_ = ax;
  cy_ = ay;
  dirty_ = true;
}

int Screen::WHEREX() const { return cx_ - wx1_ + 1; }
int Screen::WHEREY() const { return cy_ - wy1_ + 1; }

// Keeps the background bits and replaces the rest, so a colour without bit 7 also turns blinking
// off. Attribute 0x17 with colour 0x8E gives 0x9E. Cells already written keep their attribute, so
// dirty_ is not set.
void Screen::TEXTCOLOR(int color) { attr_ = static_cast<std::uint8_t>((attr_ & 0x70) | (color & 0x8F)); }

void Screen::TEXTBACKGROUND(int color) { attr_ = static_cast<std::uint8_t>((attr_ & 0x8F) | ((color & 7) << 4)); }

void Screen::scroll_up() {
  // Rows are copied from the top down, so each is read before it is overwritten. A one-row window
  // skips the loop and is just blanked.
  for (int y = wy1_; y < wy2_; ++y) {
    std::copy_n(cells_.begin() + static_cast<long>(index_of(wx1_, y + 1)), wx2_ - wx1_ + 1,
                cells_.begin() + static_cast<long>(index_of(wx1_, y)));
  }
  std::fill_n(cells_.begin() + static_cast<long>(index_of(wx1_, wy2_)), wx2_ - wx1_ + 1, Cell{' ', attr_});
}

// Leaves the column alone; the wrap in put_char and WRITELN's carriage return set it.
void Screen::newline() {
  if (cy_ < wy2_) {
    ++cy_;
  } else {
    scroll_up();
  }
}

void Screen::put_char(char c) {
  switch (c) {
    case '\a':
      backend_.bell();
      return;
    case '\b':
      if (cx_ > wx1_) --cx_;
      return;
    case '\n':
      newline();
      return;
    case '\r':
      cx_ = wx1_;
      return;
    default:
      cells_[index_of(cx_, cy_)] = Cell{static_cast<std::uint8_t>(c), attr_};
      // Wrapping at once, not at the next character, keeps the cursor inside the window, so the
      // next store has a valid index.
      if (++cx_ > wx2_) {
        cx_ = wx1_;
        newline();
      }
  }
}

void Screen::WRITE(std::string_view text) {
  for (char c : text) put_char(c);
  dirty_ = true;
}

void Screen::WRITE(char c) {
  put_char(c);
  dirty_ = true;
}

void Screen::WRITELN(std::string_view text) {
  for (char c : text) put_char(c);
  // Text that exactly fills a row has already wrapped, so this moves one row further: 80
  // characters from column 1 of row 3 leave the cursor on row 5 of a full-screen window.
  put_char('\r');
  put_char('\n');
  dirty_ = true;
}

std::optional<SavedWindow> Screen::SAVEWINDOW(int x1, int y1, int x2, int y2) {
  SavedWindow saved;
  // The clipped corners are what gets stored, so columns -2 to 5 are saved, and later restored, as
  // 1 to 5.
  saved.x1 = std::max(x1, 1);
  saved.y1 = std::max(y1, 1);
  saved.x2 = std::min(x2, kScreenCols);
  saved.y2 = std::min(y2, kScreenRows);
  if (saved.x1 > saved.x2 || saved.y1 > saved.y2) return saved;  // nothing on the screen
  std::size_t count =
      static_cast<std::size_t>(saved.x2 - saved.x1 + 1) * static_cast<std::size_t>(saved.y2 - saved.y1 + 1);
  // Checked before memory is reserved; a save of exactly the limit still passes.
  if (count > save_limit_) return std::nullopt;
  saved.cells.reserve(count);
  for (int y = saved.y1; y <= saved.y2; ++y) {
    auto row = cells_.begin() + static_cast<long>(index_of(saved.x1, y));
    saved.cells.insert(saved.cells.end(), row, row + (saved.x2 - saved.x1 + 1));
  }
  return saved;
}

void Screen::RESTOREWINDOW(const SavedWindow& saved) {
  if (saved.cells.empty()) return;
  int width = saved.x2 - saved.x1 + 1;
  // A rectangle that did not come from SAVEWINDOW is refused rather than read past its cells.
  if (saved.x1 < 1 || saved.y1 < 1 || saved.x2 > kScreenCols || saved.y2 > kScreenRows || width <= 0 ||
      saved.cells.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(saved.y2 - saved.y1 + 1)) {
    return;
  }
  auto from = saved.cells.begin();
  // The cells lie row after row without gaps, so the source moves on by one width per row. Cursor,
  // window and attribute stay as they are.
  for (int y = saved.y1; y <= saved.y2; ++y, from += width) {
    std::copy_n(from, width, cells_.begin() + static_cast<long>(index_of(saved.x1, y)));
  }
  dirty_ = true;
}

void Screen::SETFRAMECHARS(std::uint8_t vertical, std::uint8_t horizontal, std::uint8_t lower_right,
                           std::uint8_t upper_right, std::uint8_t lower_left, std::uint8_t upper_left) {
  frame_chars_ = {vertical, horizontal, lower_right, upper_right, lower_left, upper_left};
}

void Screen::FRAMEWINDOW(int x1, int y1, int x2, int y2, std::uint8_t frame_attr, std::uint8_t header_attr,
                         std::string_view header) {
  // A frame needs at least two columns and two rows. Parts off the screen are dropped by put_cell.
  if (x2 <= x1 || y2 <= y1) return;
  const auto [vertical, horizontal, lower_right, upper_right, lower_left, upper_left] = frame_chars_;
  for (int x = x1 + 1; x < x2; ++x) {
    put_cell(x, y1, {horizontal, frame_attr});
    put_cell(x, y2, {horizontal, frame_attr});
  }
  for (int y = y1 + 1; y < y2; ++y) {
    put_cell(x1, y, {vertical, frame_attr});
    put_cell(x2, y, {vertical, frame_attr});
  }
  put_cell(x1, y1, {upper_left, frame_attr});
  put_cell(x2, y1, {upper_right, frame_attr});
  put_cell(x1, y2, {lower_left, frame_attr});
  put_cell(x2, y2, {lower_right, frame_attr});

  // The title is centred in the top border and never covers a corner.
  const int width = x2 - x1 + 1;
  if (header.size() > static_cast<std::size_t>(width - 2)) {
    header = header.substr(0, static_cast<std::size_t>(width - 2));
  }
  // An odd spare column goes to the right: columns 10 to 29 with a 5-character title start it at
  // 10 + 15 / 2 = 17, leaving 7 columns before it and 8 after.
  const int start = x1 + (width - static_cast<int>(header.size())) / 2;
  for (std::size_t i = 0; i < header.size(); ++i) {
    put_cell(start + static_cast<int>(i), y1, {static_cast<std::uint8_t>(header[i]), header_attr});
  }
  dirty_ = true;
}

bool Screen::KEYPRESSED() {
  flush();
  return backend_.key_waiting();
}

std::uint8_t Screen::READKEY() {
  flush();
  while (!backend_.key_waiting()) {
    // The backend waits inside key_waiting (the terminal sleeps there, the headless run takes its
    // next token), so this loop burns no processor time.
  }
  return backend_.read_key();
}

void Screen::DELAY(int milliseconds) {
  flush();  // what was drawn before a pause is seen during it
  backend_.delay(milliseconds);
}

void Screen::NORMALCURSOR() {
  cursor_ = CursorShape::Normal;
  dirty_ = true;
}

void Screen::FATCURSOR() {
  cursor_ = CursorShape::Fat;
  dirty_ = true;
}

void Screen::HIDDENCURSOR() {
  cursor_ = CursorShape::Hidden;
  dirty_ = true;
}

void Screen::bell() { backend_.bell(); }

const Cell& Screen::cell(int x, int y) const {
  if (!on_screen(x, y)) throw std::out_of_range("cell off the screen");
  return cells_[index_of(x, y)];
}

void Screen::put_cell(int x, int y, Cell c) {
  if (!on_screen(x, y)) return;
  cells_[index_of(x, y)] = c;
  dirty_ = true;
}

void Screen::flush() {
  if (graphics_ != nullptr && graphics_->active()) {
    std::uint64_t revision = graphics_->revision();
    // Presents when text was shown last, when the surface does not track revisions, or when its
    // revision has moved.
    if (!graphics_shown_ || revision == 0 || revision != graphics_revision_) {
      backend_.present_graphics(graphics_->frame());
      graphics_shown_ = true;
      graphics_revision_ = revision;
    }
    // dirty_ is left set, so text changed under the graphics is still due afterwards.
    return;
  }
  // graphics_shown_ brings the text back after graphics even if no cell has changed.
  if (dirty_ || graphics_shown_) {
    backend_.present_text(TextFrame{&cells_, cx_, cy_, cursor_});
    dirty_ = false;
    graphics_shown_ = false;
  }
}

}  // namespace platform
