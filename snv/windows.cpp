/*
 * Draws windows, frames and text straight into the cells of the screen and reads keys and mouse
 * buttons. Characters go through put, one cell at a time, while W_OPEN and W_CLOSE save and
 * restore whole rectangles so that closing a window uncovers what lay below. The open windows are
 * in sh.windows.open, the last one on top, and the W_ drawing routines use the attribute sh.scr
 * holds at the call, so a caller sets the colour first. screen_start must run before screen_end,
 * which gives back the attribute kept in the shell. WAITKEY repeats CHECKKEY, which looks at the
 * mouse before it takes a key.
 */
#include "snv/windows.h"

#include <algorithm>

#include "snv/context.h"

namespace snv {

namespace {

using platform::Cell;
using platform::kScreenCols;
using platform::kScreenRows;

// Code page 437 frame characters.
constexpr std::uint8_t kDoubleH = 0xCD, kDoubleV = 0xBA, kDoubleUL = 0xC9, kDoubleUR = 0xBB, kDoubleLL = 0xC8,
                       kDoubleLR = 0xBC;
constexpr std::uint8_t kSingleH = 0xC4, kSingleV = 0xB3, kSingleUL = 0xDA, kSingleUR = 0xBF, kSingleLL = 0xC0,
                       kSingleLR = 0xD9;

void put(Shell& sh, int x, int y, std::uint8_t ch, std::uint8_t attr) { sh.scr.put_cell(x, y, Cell{ch, attr}); }

// Reads the cell back and changes its colour only, so a shadow keeps the character under it. The
// bounds test is needed because a frame whose right border is in column 80 puts its shadow in
// column 81.
void set_attr(Shell& sh, int x, int y, std::uint8_t attr) {
  if (x < 1 || x > kScreenCols || y < 1 || y > kScreenRows) return;
  Cell c = sh.scr.cell(x, y);
  c.attr = attr;
  sh.scr.put_cell(x, y, c);
}

// A frame on the border of the rectangle x1..x2, y1..y2 in the attribute, double or single
// lines; the inside is not touched.
void frame(Shell& sh, int x1, int y1, int x2, int y2, std::uint8_t attr, bool double_lines) {
  const std::uint8_t hline = double_lines ? kDoubleH : kSingleH;
  const std::uint8_t vline = double_lines ? kDoubleV : kSingleV;
  for (int x = x1 + 1; x < x2; ++x) {
    put(sh, x, y1, hline, attr);
    put(sh, x, y2, hline, attr);
  }
  for (int y = y1 + 1; y < y2; ++y) {
    put(sh, x1, y, vline, attr);
    put(sh, x2, y, vline, attr);
  }
  put(sh, x1, y1, double_lines ? kDoubleUL : kSingleUL, attr);
  put(sh, x2, y1, double_lines ? kDoubleUR : kSingleUR, attr);
  put(sh, x1, y2, double_lines ? kDoubleLL : kSingleLL, attr);
  put(sh, x2, y2, double_lines ? kDoubleLR : kSingleLR, attr);
}

// The inside of a window: its first cell and size.
struct Inside {
  int x = 1, y = 1, w = 0, h = 0;
};

Inside inside_of(const Window& w) {
  // A framed window loses one cell on either side: 80 x 25 at (1, 1) gives an inside of 78 x 23 at
  // (2, 2). A window narrower than its two borders gets size 0, not a negative one.
  const int f = w.framed ? 1 : 0;
  return {w.X1 + f, w.Y1 + f, std::max(w.XL - 2 * f, 0), std::max(w.YL - 2 * f, 0)};
}

}  // namespace

void put_text(Shell& sh, int x, int y, std::string_view text, std::uint8_t attr) {
  for (char c : text) {
    if (x > kScreenCols) break;
    put(sh, x++, y, static_cast<std::uint8_t>(c), attr);
  }
}

// ---- WINDOWS --------------------------------------------------------------------------------

int W_OPEN(Shell& sh, int X1, int Y1, int X2, int Y2, bool framed) {
  X1 = std::clamp(X1 == 0 ? 1 : X1, 1, kScreenCols);
  Y1 = std::clamp(Y1 == 0 ? 1 : Y1, 1, kScreenRows);
  X2 = std::clamp(X2 == 0 ? 1 : X2, 1, kScreenCols);
  Y2 = std::clamp(Y2 == 0 ? 1 : Y2, 1, kScreenRows);
  if (X2 < X1) std::swap(X1, X2);
  if (Y2 < Y1) std::swap(Y1, Y2);
  // Saved before the blanks overwrite the cells and before the stack changes, so a failure leaves
  // both as they were.
  std::optional<platform::SavedWindow> under = sh.scr.SAVEWINDOW(X1, Y1, X2, Y2);
  if (!under) return 0;
  Window w;
  // Ids count up from 1 and are not given out again after a close, which keeps 0 free for failure
  // and stops an old id from matching a newer window.
  w.id = sh.windows.next_id++;
  w.X1 = X1;
  w.Y1 = Y1;
  w.XL = X2 - X1 + 1;
  w.YL = Y2 - Y1 + 1;
  w.ATTRIB = sh.scr.TEXTATTR();
  w.framed = framed;
  w.INHALT = std::move(*under);
  for (int y = Y1; y <= Y2; ++y) {
    for (int x = X1; x <= X2; ++x) put(sh, x, y, ' ', w.ATTRIB);
  }
  sh.windows.open.push_back(std::move(w));
  return sh.windows.open.back().id;
}

void W_CLOSE(Shell& sh, int id) {
  if (sh.windows.open.empty() || sh.windows.open.back().id != id) return;
  sh.scr.RESTOREWINDOW(sh.windows.open.back().INHALT);
  sh.windows.open.pop_back();
}

// Points into the vector: the next W_OPEN may move the windows and W_CLOSE removes the top one, so
// fetch the pointer again after either.
Window* top_window(Shell& sh) { return sh.windows.open.empty() ? nullptr : &sh.windows.open.back(); }

void W_SAVE(Shell& sh, Window& w) {
  std::optional<platform::SavedWindow> now = sh.scr.SAVEWINDOW(w.X1, w.Y1, w.X1 + w.XL - 1, w.Y1 + w.YL - 1);
  // When saving fails, an earlier copy stays in force.
  if (now) w.SAVEINH = std::move(now);
}

void W_RESTORE(Shell& sh, Window& w) {
  if (w.SAVEINH) sh.scr.RESTOREWINDOW(*w.SAVEINH);
}

void W_FRAME(Shell& sh, Window& w, std::string_view TITLE) {
  const std::uint8_t a = sh.scr.TEXTATTR();
  frame(sh, w.X1, w.Y1, w.X1 + w.XL - 1, w.Y1 + w.YL - 1, a, true);
  if (TITLE.empty()) return;
  const std::string_view title = TITLE.substr(0, static_cast<std::size_t>(std::max(w.XL - 2, 0)));
  // Centres the title: width 20 and 6 characters give 14 / 2 + 1 = 8, so 7 border cells remain on
  // both sides. An odd remainder goes to the right.
  const int at = (w.XL - static_cast<int>(title.size())) / 2 + 1;
  put_text(sh, w.X1 + at - 1, w.Y1, title, a);
}

void W_CLEAR(Shell& sh, Window& w) {
  const Inside in = inside_of(w);
  for (int y = in.y; y < in.y + in.h; ++y) {
    for (int x = in.x; x < in.x + in.w; ++x) put(sh, x, y, ' ', sh.scr.TEXTATTR());
  }
  w.XP = 1;
  w.YP = 1;
}

void W_WRITE(Shell& sh, Window& w, std::string_view S) {
  const Inside in = inside_of(w);
  if (in.w <= 0 || in.h <= 0) return;
  for (char c : S) {
    // The line changes before a character is written, not after, so text that ends exactly at the
    // right edge does not move to the next row yet. On the last row writing starts again at column
    // 1 over the old text.
    if (w.XP > in.w) {
      w.XP = 1;
      if (w.YP < in.h) ++w.YP;
    }
    put(sh, in.x + w.XP - 1, in.y + w.YP - 1, static_cast<std::uint8_t>(c), sh.scr.TEXTATTR());
    ++w.XP;
  }
}

void W_WRITEXY(Shell& sh, Window& w, int X, int Y, std::string_view S) {
  const Inside in = inside_of(w);
  // The inner max keeps the upper bound at 1 or more, since std::clamp needs bounds in order even
  // when the window has no inside.
  w.XP = std::clamp(X, 1, std::max(in.w, 1));
  w.YP = std::clamp(Y, 1, std::max(in.h, 1));
  W_WRITE(sh, w, S);
}

// ---- SCREEN ---------------------------------------------------------------------------------

void screen_start(Shell& sh) {
  sh.start_attr = sh.scr.TEXTATTR();
  sh.scr.SET_TEXTATTR(7 + 8);
}

void screen_end(Shell& sh) { sh.scr.SET_TEXTATTR(sh.start_attr); }

// ---- EDIT -----------------------------------------------------------------------------------

bool READ_KEYBOARD_BUFFER(Shell& sh, KeyRead& key) {
  if (!sh.scr.KEYPRESSED()) return false;
  key = KeyRead{};
  const std::uint8_t c = sh.scr.READKEY();
  // A zero byte announces an extended key; the second read takes its scan code, which would
  // otherwise be read as a separate key next time.
  if (c == 0) {
    key.SCAN = sh.scr.READKEY();
    key.extended = true;
  } else if (c <= 27) {
    key.SCAN = c;
  } else {
    key.CH = c;
  }
  return true;
}

bool CHECKKEY(Shell& sh, const KeySets& sets, Checked& got) {
  got = Checked{};
  int x = 0, y = 0, buttons = 0;
  sh.mouse.MXYBUTT(x, y, buttons);
  // One button is reported even when several are down: left before right before middle, so a state
  // of 6 counts as 2.
  const int button = (buttons & 1) != 0 ? 1 : (buttons & 2) != 0 ? 2 : (buttons & 4) != 0 ? 4 : 0;
  if (button != 0) {
    // Taken once: the next wait starts with every button up.
    sh.mouse.M_CLEAR();
    got.button = true;
    got.BUT = button;
    got.X = x;
    got.Y = y;
    if ((sets.BUTTONS & button) != 0) return true;
    BURPS(sh.scr);
    return false;
  }
  KeyRead key;
  if (!READ_KEYBOARD_BUFFER(sh, key)) return false;
  got.key = key;
  const bool accepted = key.extended  ? sets.SCANS[key.SCAN]
                        : key.CH != 0 ? sets.CHARS[key.CH]
                                      : key.SCAN < sets.CONTROLS.size() && sets.CONTROLS[key.SCAN];
  if (!accepted) BURPS(sh.scr);
  return accepted;
}

Checked WAITKEY(Shell& sh, const KeySets& sets) {
  Checked got;
  while (!CHECKKEY(sh, sets, got)) {}
  return got;
}

void WRITELOC(Shell& sh, int X, int Y, int BK, int FR, std::string_view TEXT) {
  if (TEXT.empty()) return;
  // The pointer comes back only if it was visible before, so text can be written while it is
  // hidden on purpose.
  const bool shown = sh.mouse.VSBLMOUSE;
  sh.mouse.MHIDECU();
  put_text(sh, X, Y, TEXT, attr_of(FR, BK));
  if (shown) sh.mouse.MSHOCU();
  sh.scr.GOTOXY(X, Y);
}

void CURSOR_WEG(Shell& sh) { sh.scr.HIDDENCURSOR(); }

// ---- SCRUTI, ZEICH_QZ -----------------------------------------------------------------------

void ZEICHNE_RAHMEN(Shell& sh, int X, int Y, int W, int H, int BK, int FR, bool DOPPELT, bool SCHATTEN) {
  sh.mouse.MHIDECU();
  frame(sh, X, Y, X + W + 1, Y + H + 1, attr_of(FR, BK), DOPPELT);
  if (SCHATTEN) {
    // With X 10, Y 5, W 20 and H 3 the frame covers columns 10..31 and rows 5..9; the shadow is
    // row 10, columns 11..32, and column 32, rows 6..10.
    for (int x = X + 1; x <= X + W + 2; ++x) set_attr(sh, x, Y + H + 2, 0x07);
    for (int y = Y + 1; y <= Y + H + 2; ++y) set_attr(sh, X + W + 2, y, 0x07);
  }
  sh.mouse.MSHOCU();
}

void FENSTERRAHMEN(Shell& sh, int XF1, int YF1, int XF2, int YF2, int TBG, int TC) {
  const std::uint8_t a = attr_of(TC, TBG);
  for (int y = YF1; y <= YF2; ++y) {
    for (int x = XF1; x <= XF2; ++x) put(sh, x, y, ' ', a);
  }
  frame(sh, XF1, YF1, XF2, YF2, a, true);
  sh.scr.GOTOXY(XF1 + 1, YF1 + 1);
}

}  // namespace snv
