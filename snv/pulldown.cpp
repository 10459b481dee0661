/*
 * Runs the pull-down menu as a polling loop over mouse and keyboard. MENUE handles the bar and
 * calls run_box for an item with a box; run_box calls choose_row, which opens a deeper box or
 * calls the action procedure. How a box was left travels back up as a BoxEnd, and the bar turns it
 * into a move to the neighbour, a return to the bar or the end of the menu. Screen cells under
 * open boxes lie on pd.saved as a stack, so boxes must close in reverse order. ENDE, set by the
 * action, is tested in MENUE's loop.
 */
#include "snv/pulldown.h"

#include <algorithm>

#include "snv/context.h"
#include "uikit/kit.h"

namespace snv {

namespace {

using uikit::kEsc;
using uikit::kReturn;
using uikit::kScanAltX;
using uikit::kScanDown;
using uikit::kScanF1;
using uikit::kScanLeft;
using uikit::kScanRight;
using uikit::kScanUp;

char upcase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The hot letter of a text in upper case, 0 when the place lies outside the text.
char hot_letter(const std::string& text, int place) {
  // Places count from 1. The 0 returned for a bad place must be tested by the callers, so that an
  // entry without a hot letter matches no key.
  if (place < 1 || static_cast<std::size_t>(place) > text.size()) return 0;
  return upcase(text[static_cast<std::size_t>(place - 1)]);
}

// How a box was left.
enum class BoxEnd { Closed, MoveLeft, MoveRight, Chosen, Quit };

// ---- colours --------------------------------------------------------------------------------

struct BarColours {
  std::uint8_t item, hot, high;
};

BarColours bar_colours(const Shell& sh) {
  BarColours c = sh.pd.NIGHTMODE ? BarColours{attr_of(2, 0), attr_of(10, 0), attr_of(15, 7)}
                                 : BarColours{attr_of(0, 15), attr_of(4, 15), attr_of(15, 0)};
  // Without colour just the highlight is replaced, by one attribute for day and night alike.
  if (!sh.graf.FARBGRAF) c.high = attr_of(0, 7);
  return c;
}

// The frame colours stay two separate numbers because ZEICHNE_RAHMEN takes them singly. By day the
// marked row swaps the box's two colours; by night it uses them unswapped against the dark rows.
struct BoxColours {
  std::uint8_t row, hot, marked;
  int frame_fg, frame_bg;
};

BoxColours box_colours(const Shell& sh, const PULLDOWN_MENUE& b) {
  BoxColours c{};
  if (sh.pd.NIGHTMODE) {
    c = {attr_of(2, 0), attr_of(10, 0), attr_of(b.FRCOLOR, b.BKCOLOR), 2, 0};
  } else {
    c = {attr_of(b.FRCOLOR, b.BKCOLOR), attr_of(4, b.BKCOLOR), attr_of(b.BKCOLOR, b.FRCOLOR), b.FRCOLOR, b.BKCOLOR};
  }
  if (!sh.graf.FARBGRAF) c.marked = attr_of(0, 7);
  return c;
}

// ---- the bar --------------------------------------------------------------------------------

int bar_items(const Shell& sh) {
  // Counting ends at the first column 0, so the items must be stored without gaps.
  int n = 0;
  while (n < sh.pd.MAX_HAUPTMENUE && n < 10 && sh.pd.MENUE_SPALTE[static_cast<std::size_t>(n)] != 0) ++n;
  return n;
}

// The bar item whose span holds column x (from its column up to the next item's, the last one to
// the end of the row), 0 for none.
int bar_item_at(const Shell& sh, int x) {
  const int n = bar_items(sh);
  // Searching from the right makes the first column not beyond x the right one: with columns 1, 6
  // and 13, x = 12 fails for 13 and gives item 2.
  for (int i = n; i >= 1; --i) {
    if (x >= sh.pd.MENUE_SPALTE[static_cast<std::size_t>(i - 1)]) return i;
  }
  return 0;
}

int bar_item_of_letter(const Shell& sh, char letter) {
  const int n = bar_items(sh);
  for (int i = 1; i <= n; ++i) {
    const auto k = static_cast<std::size_t>(i - 1);
    const char hot = hot_letter(sh.pd.MENUE_TEXT[k], sh.pd.TEXTPTRS[k]);
    if (hot != 0 && hot == upcase(letter)) return i;
  }
  return 0;
}

// Draws the bar with NR highlighted, redrawing the others when prev was highlighted, when
// nothing was (prev 0) or when nothing is to be (NR 0).
void draw_bar(Shell& sh, int NR, int prev) {
  const BarColours c = bar_colours(sh);
  const int n = bar_items(sh);
  const bool shown = sh.mouse.VSBLMOUSE;
  sh.mouse.MHIDECU();
  for (int i = 1; i <= n; ++i) {
    const auto k = static_cast<std::size_t>(i - 1);
    const int column = sh.pd.MENUE_SPALTE[k];
    const std::string& text = sh.pd.MENUE_TEXT[k];
    // A move from item 2 to 3 redraws those two alone. With NR 0 the whole bar is drawn in the
    // item colour, without hot letters.
    if (i == NR) {
      put_text(sh, column, sh.pd.MENUE_ZEILE, text, c.high);
    } else if (i == prev || prev == 0 || NR == 0) {
      put_text(sh, column, sh.pd.MENUE_ZEILE, text, c.item);
      const int place = sh.pd.TEXTPTRS[k];
      if (NR != 0 && place >= 1 && static_cast<std::size_t>(place) <= text.size()) {
        // An item at column 48 with hot place 11 has its letter at 48 - 1 + 11 = 58.
        put_text(sh, column - 1 + place, sh.pd.MENUE_ZEILE, text.substr(static_cast<std::size_t>(place - 1), 1), c.hot);
      }
    }
  }
  // run_box reads this to decide whether there is a neighbour to the left or right.
  sh.pd.shown = NR;
  if (shown) sh.mouse.MSHOCU();
}

// ---- boxes ----------------------------------------------------------------------------------

// The item of row i (1-based: the i-th item with a text).
MENUE_PUNKT* row_item(PULLDOWN_MENUE& b, int i) {
  // Entries without a text take no row, the same rule as in box_rows, so a number from 1 to
  // box_rows finds an entry.
  int row = 0;
  for (MENUE_PUNKT& p : b.PD_ZEILEN) {
    if (!p.TEXT.empty() && ++row == i) return &p;
  }
  return nullptr;
}

void draw_row(Shell& sh, PULLDOWN_MENUE& b, int i, bool marked) {
  const MENUE_PUNKT* p = row_item(b, i);
  if (p == nullptr) return;
  const BoxColours c = box_colours(sh, b);
  const int inner = box_width(b) + 2;
  const bool shown = sh.mouse.VSBLMOUSE;
  sh.mouse.MHIDECU();
  // Marking covers the text alone, while unmarking repaints the row with its blanks. In a box at
  // column 6 with longest text 11, the row fills columns 7..19 and the text starts at 8.
  if (marked) {
    put_text(sh, b.X_POS + 2, b.Y_POS + i, p->TEXT, c.marked);
  } else {
    std::string line = " " + p->TEXT;
    line.resize(static_cast<std::size_t>(inner), ' ');
    put_text(sh, b.X_POS + 1, b.Y_POS + i, line, c.row);
    if (p->TEXTPTR >= 1 && p->TEXTPTR <= p->TEXT.size()) {
      put_text(sh, b.X_POS + 1 + p->TEXTPTR, b.Y_POS + i, p->TEXT.substr(p->TEXTPTR - 1u, 1), c.hot);
    }
  }
  if (shown) sh.mouse.MSHOCU();
}

void mark_row(Shell& sh, PULLDOWN_MENUE& b, int i) {
  if (i == b.AKTUELLE_ZEILE) return;
  // The old row must be unmarked while AKTUELLE_ZEILE still names it. The number stays in the box,
  // so reopening the box in the same menu run starts on that row.
  draw_row(sh, b, b.AKTUELLE_ZEILE, false);
  b.AKTUELLE_ZEILE = static_cast<std::uint8_t>(i);
  draw_row(sh, b, i, true);
}

bool open_box(Shell& sh, PULLDOWN_MENUE& b) {
  const int rows = box_rows(b);
  const int width = box_width(b);
  // The cells are saved before anything is drawn. For a box at (6, 2) with width 11 and 3 rows the
  // frame ends at (20, 6) and the saved area at (21, 7), one column and one row further.
  std::optional<platform::SavedWindow> under =
      sh.scr.SAVEWINDOW(b.X_POS, b.Y_POS, b.X_POS + width + 4, b.Y_POS + rows + 2);
  if (!under) {
    BURPS(sh.scr);
    return false;
  }
  sh.pd.saved.push_back(std::move(*under));
  const BoxColours c = box_colours(sh, b);
  ZEICHNE_RAHMEN(sh, b.X_POS, b.Y_POS, width + 2, rows, c.frame_bg, c.frame_fg, true, true);
  for (int i = 1; i <= rows; ++i) draw_row(sh, b, i, false);
  if (b.AKTUELLE_ZEILE < 1 || b.AKTUELLE_ZEILE > rows) b.AKTUELLE_ZEILE = 1;
  draw_row(sh, b, b.AKTUELLE_ZEILE, true);
  return true;
}

void close_box(Shell& sh) {
  // Takes the last saved cells whichever box they belong to, so each successful open_box needs
  // exactly one close_box, on every way out.
  if (sh.pd.saved.empty()) return;
  const bool shown = sh.mouse.VSBLMOUSE;
  sh.mouse.MHIDECU();
  sh.scr.RESTOREWINDOW(sh.pd.saved.back());
  sh.pd.saved.pop_back();
  if (shown) sh.mouse.MSHOCU();
}

int row_of_letter(PULLDOWN_MENUE& b, char letter) {
  const int rows = box_rows(b);
  for (int i = 1; i <= rows; ++i) {
    const MENUE_PUNKT* p = row_item(b, i);
    const char hot = hot_letter(p->TEXT, p->TEXTPTR);
    if (hot != 0 && hot == upcase(letter)) return i;
  }
  return 0;
}

// Declared ahead because choose_row and run_box call each other. Level 1 is a box hanging from the
// bar; each deeper box adds one.
BoxEnd run_box(Shell& sh, PULLDOWN_MENUE& b, int level, bool& ENDE);

// Chooses row i of the open box b: its own box opens, or the action procedure is called and the
// box closes. Returns no value while the box stays open (a box under the row was closed).
std::optional<BoxEnd> choose_row(Shell& sh, PULLDOWN_MENUE& b, int i, int level, bool& ENDE) {
  mark_row(sh, b, i);
  MENUE_PUNKT* p = row_item(b, i);
  if (p->PD_FORW != nullptr) {
    const BoxEnd e = run_box(sh, *p->PD_FORW, level + 1, ENDE);
    // The deeper box has already closed itself. A choice or Alt-X closes this box too and goes on
    // upwards; any other ending leaves this box open for the next key.
    if (e == BoxEnd::Chosen || e == BoxEnd::Quit) {
      close_box(sh);
      return e;
    }
    return std::nullopt;
  }
  // The action runs while the box is still on the screen; closing afterwards puts the saved cells
  // back over anything the action drew there.
  if (sh.pd.AKTION) sh.pd.AKTION(p->MENUECODE, ENDE);
  close_box(sh);
  return BoxEnd::Chosen;
}

BoxEnd run_box(Shell& sh, PULLDOWN_MENUE& b, int level, bool& ENDE) {
  // A box that could not open looks to the caller like one that was closed, so the menu simply
  // goes on.
  if (!open_box(sh, b)) return BoxEnd::Closed;
  const int rows = box_rows(b);
  const int inner = box_width(b) + 2;
  const bool first_level = level == 1;
  // Closes the box and says how it was left.
  auto leave = [&](BoxEnd e) {
    close_box(sh);
    return e;
  };
  for (;;) {
    int x = 0, y = 0, buttons = 0;
    sh.mouse.MXYBUTT(x, y, buttons);
    if ((buttons & 1) != 0) {
      sh.mouse.M_CLEAR();
      // The inside of the frame counts as rows: with the box at row 2, a click at y = 4 means row
      // 2. The first click on another row marks it, a click on the marked row chooses it. Clicks
      // on the frame do nothing, and clicks outside close only a first-level box.
      if (x > b.X_POS && x <= b.X_POS + inner && y > b.Y_POS && y <= b.Y_POS + rows) {
        const int i = y - b.Y_POS;
        if (i == b.AKTUELLE_ZEILE) {
          if (auto e = choose_row(sh, b, i, level, ENDE)) return *e;
        } else {
          mark_row(sh, b, i);
        }
      } else if (first_level &&
                 !(x >= b.X_POS && x <= b.X_POS + inner + 1 && y >= b.Y_POS && y <= b.Y_POS + rows + 1)) {
        return leave(BoxEnd::Closed);
      }
      continue;
    }
    if ((buttons & 2) != 0) {
      sh.mouse.M_CLEAR();
      // Clearing the flag stops Left and Right on the bar from opening boxes at once. A click
      // outside the box leaves the flag set.
      sh.pd.MAINMENUE_OPEN = false;
      return leave(BoxEnd::Closed);
    }
    KeyRead k;
    if (!READ_KEYBOARD_BUFFER(sh, k)) continue;
    if (k.extended) {
      switch (k.SCAN) {
        case kScanDown:
          if (b.AKTUELLE_ZEILE < rows) mark_row(sh, b, b.AKTUELLE_ZEILE + 1);
          break;
        case kScanUp:
          if (b.AKTUELLE_ZEILE > 1) mark_row(sh, b, b.AKTUELLE_ZEILE - 1);
          break;
        case kScanLeft:
          // Only a first-level box has neighbours on the bar; at the first item the key does
          // nothing, as there is no wrapping.
          if (first_level && sh.pd.shown > 1) return leave(BoxEnd::MoveLeft);
          break;
        case kScanRight:
          if (first_level && sh.pd.shown < bar_items(sh)) return leave(BoxEnd::MoveRight);
          break;
        case kScanF1:
          break;
        case kScanAltX:
          return leave(BoxEnd::Quit);
        default:
          // The key that closes the box is used up by it and is not handed on to the bar.
          if (first_level) return leave(BoxEnd::Closed);
          BURPS(sh.scr);
          break;
      }
      continue;
    }
    // Return and Esc are recognised by CH 0 with their code in SCAN, so a nonzero CH can be looked
    // up as a hot letter.
    if (k.CH == 0 && k.SCAN == kReturn) {
      if (auto e = choose_row(sh, b, b.AKTUELLE_ZEILE, level, ENDE)) return *e;
      continue;
    }
    if (k.CH == 0 && k.SCAN == kEsc) {
      sh.pd.MAINMENUE_OPEN = false;
      return leave(BoxEnd::Closed);
    }
    if (k.CH != 0) {
      if (const int i = row_of_letter(b, static_cast<char>(k.CH)); i != 0) {
        if (auto e = choose_row(sh, b, i, level, ENDE)) return *e;
        continue;
      }
    }
    if (first_level) return leave(BoxEnd::Closed);
    BURPS(sh.scr);
  }
}

}  // namespace

int box_rows(const PULLDOWN_MENUE& box) {
  return static_cast<int>(
      std::count_if(box.PD_ZEILEN.begin(), box.PD_ZEILEN.end(), [](const MENUE_PUNKT& p) { return !p.TEXT.empty(); }));
}

int box_width(const PULLDOWN_MENUE& box) {
  std::size_t w = 0;
  for (const MENUE_PUNKT& p : box.PD_ZEILEN) w = std::max(w, p.TEXT.size());
  return static_cast<int>(w);
}

void SETACTIONPROC(Shell& sh, ActionProc proc) {
  if (!proc) {
    // The stand-by procedure ends the menu on code 1 and does nothing else, so AKTION can be
    // called after this even when no procedure was given.
    proc = [](int code, bool& end) { end = code == 1; };
  }
  sh.pd.AKTION = std::move(proc);
}

void MARK_AKTUELLES_MENUE(Shell& sh, std::uint8_t NR, std::uint8_t& AKT, const InitProc& INITMAIN) {
  if (INITMAIN) INITMAIN(sh);
  // The mode is taken anew from the configuration at each move, so a change of day and night made
  // by an action reaches the next drawing.
  sh.pd.NIGHTMODE = !sh.CFG.F.TAG;
  draw_bar(sh, NR, AKT);
  // Set last, because draw_bar needs the old value to know which item loses its highlight.
  AKT = NR;
}

PULLDOWN_MENUE* ZUORDNUNG(Shell& sh, PULLDOWN_MENUE* PARENT, const BoxEntry& KONST,
                          const std::array<std::string, 10>& TEXTE, const std::array<std::int16_t, 10>& CODES,
                          const std::array<std::uint8_t, 10>& TEXTPTR, int PARENT_ROW) {
  auto box = std::make_unique<PULLDOWN_MENUE>();
  box->AKTUELLE_ZEILE = 1;
  box->X_POS = KONST.X;
  box->Y_POS = KONST.Y;
  box->BKCOLOR = sh.graf.FARBGRAF ? KONST.BKCOLOR : 0;
  box->FRCOLOR = sh.graf.FARBGRAF ? KONST.FRCOLOR : 15;
  box->PD_BACKW = PARENT;
  for (std::size_t i = 0; i < 10; ++i) {
    // A text is cut to 15 characters, and an empty one leaves the entry unused.
    box->PD_ZEILEN[i].TEXT = TEXTE[i].substr(0, 15);
    box->PD_ZEILEN[i].MENUECODE = CODES[i];
    box->PD_ZEILEN[i].TEXTPTR = TEXTPTR[i];
    box->PD_ZEILEN[i].PD_FORW = nullptr;
  }
  PULLDOWN_MENUE* made = box.get();
  // pd.boxes owns the box and the links are plain pointers. Growth of the list moves the owners,
  // not the boxes, so the links hold until the list is cleared.
  sh.pd.boxes.push_back(std::move(box));
  if (PARENT != nullptr) {
    if (MENUE_PUNKT* row = row_item(*PARENT, PARENT_ROW)) row->PD_FORW = made;
  }
  return made;
}

void MENUE(Shell& sh, bool& ENDE, std::uint8_t& AKT, const InitProc& INITMAIN, const InitProc& INITPD) {
  PullDownState& pd = sh.pd;
  const std::uint8_t entry_attr = sh.scr.TEXTATTR();
  if (INITMAIN) INITMAIN(sh);
  if (INITPD) INITPD(sh);
  pd.NIGHTMODE = !sh.CFG.F.TAG;
  pd.leave_for_quit = false;
  pd.saved.clear();
  // Must follow INITMAIN, which supplies the columns that bar_items counts. A remembered item
  // outside the bar falls back to the first.
  if (AKT < 1 || AKT > bar_items(sh)) AKT = 1;
  draw_bar(sh, AKT, 0);
  CURSOR_WEG(sh);
  sh.mouse.MSHOCU();

  bool leave = false;
  // Moves the highlight to item i.
  auto highlight = [&](int i) { MARK_AKTUELLES_MENUE(sh, static_cast<std::uint8_t>(i), AKT, INITMAIN); };
  // Chooses item i: its box opens (and, when it is left with Left or Right, the neighbour's box
  // after it), or the action procedure is called.
  auto choose = [&](int i) {
    for (;;) {
      const MENUE_PUNKT& item = pd.MAINMENUE[static_cast<std::size_t>(i - 1)];
      if (item.PD_FORW == nullptr) {
        if (pd.AKTION) pd.AKTION(item.MENUECODE, ENDE);
        return;
      }
      pd.MAINMENUE_OPEN = true;
      const BoxEnd e = run_box(sh, *item.PD_FORW, 1, ENDE);
      if (e == BoxEnd::Quit) {
        leave = true;
        pd.leave_for_quit = true;
        return;
      }
      // Here i moves along the bar: Right in box 2 highlights item 3 and opens its box. Where the
      // neighbour has no box the item is highlighted and its action is not called.
      if (e != BoxEnd::MoveLeft && e != BoxEnd::MoveRight) return;
      i += e == BoxEnd::MoveLeft ? -1 : 1;
      highlight(i);
      if (!pd.MAINMENUE_OPEN || pd.MAINMENUE[static_cast<std::size_t>(i - 1)].PD_FORW == nullptr) return;
    }
  };
  // After Left, Right or Return: the newly highlighted item's box opens at once once boxes are
  // open.
  auto moved_to = [&](int i) {
    highlight(i);
    if (pd.MAINMENUE_OPEN && pd.MAINMENUE[static_cast<std::size_t>(i - 1)].PD_FORW != nullptr) choose(i);
  };

  while (!leave && !ENDE) {
    int x = 0, y = 0, buttons = 0;
    sh.mouse.MXYBUTT(x, y, buttons);
    if ((buttons & 1) != 0) {
      sh.mouse.M_CLEAR();
      if (y == pd.MENUE_ZEILE) {
        if (const int i = bar_item_at(sh, x); i != 0) {
          if (i == AKT) {
            choose(i);
          } else {
            highlight(i);
          }
        }
      }
      continue;
    }
    if ((buttons & 2) != 0) {
      sh.mouse.M_CLEAR();
      leave = true;
      break;
    }
    KeyRead k;
    if (!READ_KEYBOARD_BUFFER(sh, k)) continue;
    if (k.extended) {
      switch (k.SCAN) {
        case kScanLeft:
          if (AKT > 1) moved_to(AKT - 1);
          break;
        case kScanRight:
          if (AKT < bar_items(sh)) moved_to(AKT + 1);
          break;
        case kScanF1:
          break;
        case kScanAltX:
          leave = true;
          pd.leave_for_quit = true;
          break;
        default:
          BURPS(sh.scr);
          break;
      }
    } else if (k.CH == 0 && k.SCAN == kReturn) {
      choose(AKT);
    } else if (k.CH == 0 && k.SCAN == kEsc) {
      leave = true;
    } else if (const int i = k.CH != 0 ? bar_item_of_letter(sh, static_cast<char>(k.CH)) : 0; i != 0) {
      // A letter highlights and chooses in one step, whereas a click on another item only
      // highlights it.
      highlight(i);
      choose(i);
    } else {
      BURPS(sh.scr);
    }
  }

  // Frees the boxes that the bar's PD_FORW links point to, so INITPD has to set those links again
  // before the menu is next used.
  pd.boxes.clear();
  pd.saved.clear();
  sh.scr.SET_TEXTATTR(entry_attr);
  sh.mouse.M_CLEAR();
}

}  // namespace snv
