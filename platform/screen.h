// The cell screen: 80 x 25 cells of (code page 437 byte, attribute), with the cursor, the text
// window and the current colours of the classic PC text screen, and the text-screen kit
// operations the programs are written with. Columns and rows are 1-based. Strings are CP437 bytes.
//
// Semantics are those of the PC text screen and its kit:
// - WINDOW sets the text window; GOTOXY, WHEREX, WHEREY, CLRSCR, CLREOL and writing work inside it
//   and in its coordinates; writing wraps at the window's right edge and scrolls the window up
//   when the cursor passes its last row (so writing the window's bottom-right cell scrolls it at
//   once, as on the PC; put_cell writes a cell without moving the cursor). CR goes to the window's first column, LF one row down
//   (scrolling at the bottom), BS one column left (not past the window's first column), BEL
//   sounds the bell and writes nothing.
// - The attribute is background * 16 + foreground. TEXTCOLOR(c) sets the foreground bits and the
//   blink bit (c & 0x8F), TEXTBACKGROUND(c) the background bits ((c & 7) << 4).
// - SAVEWINDOW / RESTOREWINDOW keep and put back the cells of an absolute rectangle; a save can
//   fail (the memory limit below), and the caller then shows its notice.
// - FRAMEWINDOW draws a frame on the border of an absolute rectangle with the frame characters of
//   SETFRAMECHARS and a title centred in the top border; it does not move the cursor.
// - KEYPRESSED and READKEY read the PC keyboard stream: an extended key is #0 followed by its scan
//   code. Before every wait the current picture is flushed to the backend.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/backend.h"

namespace platform {

class GraphicsSurface;

// A saved rectangle of cells (absolute coordinates, both corners included).
struct SavedWindow {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::vector<Cell> cells;
};

class Screen {
 public:
  // Registers itself as the backend's flush hook for its lifetime; the backend must outlive it.
  explicit Screen(Backend& backend);
  ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  // Text window, absolute coordinates; an invalid rectangle is ignored (as on the PC).
  void WINDOW(int x1, int y1, int x2, int y2);
  void CLRSCR();              // clear the window in the current attribute, cursor to 1,1 of the window
  void CLREOL();              // clear from the cursor to the window's right edge
  void GOTOXY(int x, int y);  // window-relative; ignored outside the window
  int WHEREX() const;         // window-relative cursor column
  int WHEREY() const;         // window-relative cursor row
  void TEXTCOLOR(int color);
  void TEXTBACKGROUND(int color);
  std::uint8_t TEXTATTR() const { return attr_; }
  void SET_TEXTATTR(std::uint8_t attr) { attr_ = attr; }

  // Pascal Write / Writeln of CP437 text at the cursor.
  void WRITE(std::string_view text);
  void WRITE(char c);
  void WRITELN(std::string_view text = {});

  // Save the cells of the rectangle (the part of it that lies on the screen; a rectangle with no
  // cell on the screen saves nothing and restores nothing); std::nullopt when the save is refused
  // for lack of memory.
  std::optional<SavedWindow> SAVEWINDOW(int x1, int y1, int x2, int y2);
  void RESTOREWINDOW(const SavedWindow& saved);

  // Frame characters in the kit's order: vertical, horizontal, lower right, upper right,
  // lower left, upper left (CP437 bytes).
  void SETFRAMECHARS(std::uint8_t vertical, std::uint8_t horizontal, std::uint8_t lower_right, std::uint8_t upper_right,
                     std::uint8_t lower_left, std::uint8_t upper_left);
  void FRAMEWINDOW(int x1, int y1, int x2, int y2, std::uint8_t frame_attr, std::uint8_t header_attr,
                   std::string_view header);

  bool KEYPRESSED();
  std::uint8_t READKEY();  // waits for a key when none is waiting
  // Drops the keys typed ahead that have arrived and are not read yet (Backend::drop_typed_keys).
  void drop_typed_keys() { backend_.drop_typed_keys(); }
  void DELAY(int milliseconds);
  void NORMALCURSOR();
  void FATCURSOR();
  void HIDDENCURSOR();
  void bell();

  // Direct access (dumps, tests, the kit's fast writes). Absolute, 1-based. cell() throws
  // std::out_of_range off the screen; put_cell() ignores a cell off the screen.
  const Cell& cell(int x, int y) const;
  void put_cell(int x, int y, Cell c);
  CursorShape cursor_shape() const { return cursor_; }
  const TextCells& cells() const { return cells_; }
  int cursor_x() const { return cx_; }  // absolute
  int cursor_y() const { return cy_; }  // absolute
  int window_x1() const { return wx1_; }
  int window_y1() const { return wy1_; }
  int window_x2() const { return wx2_; }
  int window_y2() const { return wy2_; }

  // Presents the current picture: the graphics surface while one is active, else the text cells
  // (only when something changed since the last time).
  void flush();

  // The graphics device registers itself here; while surface->active() the picture is graphics.
  void set_graphics_surface(GraphicsSurface* surface) { graphics_ = surface; }

  // Memory for saved rectangles: a save of more cells than this is refused (tests and the
  // --save-limit option use it to reach the "not enough memory" paths). Unlimited by default.
  void set_save_limit(std::size_t cells) { save_limit_ = cells; }

  Backend& backend() { return backend_; }

 private:
  void scroll_up();
  void newline();
  void put_char(char c);

  Backend& backend_;
  TextCells cells_{};
  int wx1_ = 1, wy1_ = 1, wx2_ = kScreenCols, wy2_ = kScreenRows;
  int cx_ = 1, cy_ = 1;
  std::uint8_t attr_ = 0x07;
  CursorShape cursor_ = CursorShape::Normal;
  std::array<std::uint8_t, 6> frame_chars_{};
  GraphicsSurface* graphics_ = nullptr;
  std::size_t save_limit_ = static_cast<std::size_t>(-1);
  bool dirty_ = true;
  bool graphics_shown_ = false;          // the backend shows the graphics surface
  std::uint64_t graphics_revision_ = 0;  // revision of the surface last presented
};

// What the graphics device shows to the screen's flush.
class GraphicsSurface {
 public:
  virtual ~GraphicsSurface() = default;
  virtual bool active() const = 0;
  virtual GraphicsFrame frame() const = 0;
  // A number that changes whenever the picture changes, so that a flush with nothing new sends
  // nothing. 0 means "not tracked": the surface is then presented at every flush.
  virtual std::uint64_t revision() const { return 0; }
};

}  // namespace platform
