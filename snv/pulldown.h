// PULLDOWN: the shell's menu engine. A bar of items on the top row, each an action or the title
// of a pull-down box of further items (a box's item may own another box). Choosing an item
// without a box calls the action procedure the program installed, which decides whether the menu
// ends.
//
// Keys on the bar: a hot letter (either case) chooses its item at once; Left and Right move the
// highlight without wrapping; Return chooses the highlighted item; Esc leaves the menu (as the
// right button does); F1 does nothing. Once a box has been opened, moving the highlight onto an
// item with a box opens that box at once, until Esc. Mouse on the bar: a left click highlights an
// item, a second left click on the highlighted item chooses it.
//
// Inside a box: Down and Up move the mark without wrapping; Return chooses the marked row, a hot
// letter its row at once; Esc closes the box; Left and Right close a first-level box and move the
// bar's highlight (opening the neighbour's box); any other key closes a first-level box; F1 does
// nothing. A left click marks a row, a second one on the marked row chooses it; a left click
// outside a first-level box, or the right button, closes it. Choosing a row without a box calls
// the action procedure, then every open box closes.
//
// Only an ordinary key is ever taken as a letter: an extended key is its scan code, which may
// equal a letter's code (Del is 83 = 'S', Down 80 = 'P', F10 68 = 'D') and must not choose an
// item. Alt-X, the suite's key for quitting, leaves the menu as Esc does.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/screen.h"

namespace snv {

struct Shell;
struct PULLDOWN_MENUE;

struct MENUE_PUNKT {
  PULLDOWN_MENUE* PD_FORW = nullptr;  // the item's box, none when empty
  std::uint8_t TEXTPTR = 0;           // 1-based place of the hot letter in TEXT
  std::string TEXT;                   // at most 15 characters; empty: no row
  std::int16_t MENUECODE = 0;         // handed to the action procedure
};

struct PULLDOWN_MENUE {
  std::uint8_t AKTUELLE_ZEILE = 1;  // the marked row, 1-based
  int X_POS = 0, Y_POS = 0;         // upper left corner of the box
  std::uint8_t FRCOLOR = 0, BKCOLOR = 7;
  PULLDOWN_MENUE* PD_BACKW = nullptr;  // the box it opens from; none for a first-level box
  std::array<MENUE_PUNKT, 10> PD_ZEILEN;
};

// One entry of a table of boxes: where a box lies and its colours.
struct BoxEntry {
  int X = 0, Y = 0;
  std::uint8_t BKCOLOR = 7, FRCOLOR = 0;
};

// The action procedure: the code of the chosen item, and the end flag of the menu.
using ActionProc = std::function<void(int AKTIONSNR, bool& ENDEMENUE)>;
// The procedures that fill the bar's tables and build the boxes at the start of every MENUE.
using InitProc = std::function<void(Shell&)>;

struct PullDownState {
  std::array<MENUE_PUNKT, 10> MAINMENUE;
  std::array<std::string, 10> MENUE_TEXT;  // at most 20 characters each
  std::array<int, 10> MENUE_SPALTE{};      // columns; 0 ends the list
  std::array<std::uint8_t, 10> TEXTPTRS{};
  int MENUE_ZEILE = 1;
  int MAX_HAUPTMENUE = 0;

  ActionProc AKTION;
  bool NIGHTMODE = false;
  bool MAINMENUE_OPEN = false;
  std::vector<std::unique_ptr<PULLDOWN_MENUE>> boxes;  // every box built, for freeing
  std::vector<platform::SavedWindow> saved;            // the cells under each open box
  int shown = 0;                                       // the bar item drawn highlighted
  bool leave_for_quit = false;                         // the menu was left with Alt-X
};

// Installs the action procedure (the default ends the menu on code 1).
void SETACTIONPROC(Shell& sh, ActionProc proc);

// Runs the menu until it ends; AKT is the bar item highlighted on entry and on exit. INITMAIN
// and INITPD are called at the start.
void MENUE(Shell& sh, bool& ENDE, std::uint8_t& AKT, const InitProc& INITMAIN, const InitProc& INITPD);

// Draws the bar with item NR highlighted (0: none, and no hot letters) and sets AKT := NR.
void MARK_AKTUELLES_MENUE(Shell& sh, std::uint8_t NR, std::uint8_t& AKT, const InitProc& INITMAIN);

// Builds a box from a table entry, the texts (cut to 15 characters), codes and hot-letter places,
// with no boxes under its rows; with a parent, the parent's row PARENT_ROW (1-based) opens it.
// Without colour graphics (FARBGRAF) the box is white on black whatever the table says.
PULLDOWN_MENUE* ZUORDNUNG(Shell& sh, PULLDOWN_MENUE* PARENT, const BoxEntry& KONST,
                          const std::array<std::string, 10>& TEXTE, const std::array<std::int16_t, 10>& CODES,
                          const std::array<std::uint8_t, 10>& TEXTPTR, int PARENT_ROW);

// The number of rows of a box (its non-empty texts) and its width (the longest text).
int box_rows(const PULLDOWN_MENUE& box);
int box_width(const PULLDOWN_MENUE& box);

}  // namespace snv
