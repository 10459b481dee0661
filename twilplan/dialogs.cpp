/*
 * Runs the planner's two selection dialogues, stars by sector and the moon with the planets, as
 * highlighted lists driven by keys and pointer. V_STERN scans the catalogue when the caller's flag
 * calls for it, then hands over to AUSWAHL_ST, which opens the candidates of a sector and returns
 * to the sectors afterwards. V_PLANETEN_MOND loops over PLANETEN_AUSW and computes the body chosen
 * there. Choices and results go into the shared STELVAR, while FramedWindow puts back the screen
 * under a closed list. GOTOXY counts from the current window, so the order of WINDOW calls and
 * writes matters.
 */
#include "twilplan/dialogs.h"

#include <optional>
#include <string>

#include "ephemeris/planner_bodies.h"
#include "navcore/pascal.h"
#include "navcore/star.h"
#include "navcore/star_choice.h"
#include "results/twilight.h"
#include "uikit/lists.h"
#include "uikit/zeichnen.h"

namespace twilplan {

using navcore::pascal::Pad;

namespace {

// The lists confine the pointer to this one column, so moving it can only change the row.
constexpr int kPointerColumn = 10;
// The columns of the lists' rows (inside their frames): a pointer there is on the row.
constexpr int kListFirstColumn = 10;
constexpr int kListLastColumn = 70;

// The help line of a dialogue at (9, 24).
void help_line(uikit::Kit& k, std::string_view text) {
  // Row 24 is a screen row, so the full-screen window must be in force when this is called.
  k.scr.GOTOXY(9, 24);
  k.scr.TEXTBACKGROUND(k.FB.BKGR7);
  k.scr.TEXTCOLOR(k.FB.SCHR8);
  k.scr.WRITE(text);
  k.scr.TEXTCOLOR(k.FB.SCHR2);
  k.scr.TEXTBACKGROUND(k.FB.BKGR1);
}

void clear_help_line(uikit::Kit& k) {
  k.scr.TEXTBACKGROUND(k.FB.BKGR1);
  uikit::LEERLINIE(k, 9, 24, 68);
}

// A framed window over the saved screen; put back when it goes.
class FramedWindow {
 public:
  // The screen is saved in the initialiser list, before the body draws the frame over it.
  FramedWindow(uikit::Kit& k, int x1, int y1, int x2, int y2, std::uint16_t frame, std::uint16_t title,
               std::string_view header)
      : k_(k), saved_(k.scr.SAVEWINDOW(x1, y1, x2, y2)) {
    uikit::set_kit_frame(k);
    // FENSTER takes both columns first and then both rows, unlike WINDOW and FRAMEWINDOW.
    uikit::FENSTER(k, x1, x2, y1, y2);
    k.scr.FRAMEWINDOW(x1, y1, x2, y2, static_cast<std::uint8_t>(frame), static_cast<std::uint8_t>(title), header);
  }
  ~FramedWindow() {
    // This also runs on an early return. It leaves the full-screen window behind, so a caller
    // working in a smaller one must set it again.
    k_.scr.WINDOW(1, 1, platform::kScreenCols, platform::kScreenRows);
    if (saved_) k_.scr.RESTOREWINDOW(*saved_);
  }
  // A copy would put the saved screen back a second time.
  FramedWindow(const FramedWindow&) = delete;
  FramedWindow& operator=(const FramedWindow&) = delete;

 private:
  uikit::Kit& k_;
  std::optional<platform::SavedWindow> saved_;
};

// The candidates of sector SEC; the chosen one taken.
void candidate_list(uikit::Kit& k, navcore::STELVAR& v, int SEC) {
  k.scr.WINDOW(1, 1, platform::kScreenCols, platform::kScreenRows);
  // NR1 holds the index of the sector's last candidate, not a count: 0 means one candidate, a
  // negative value none.
  const int last = v.NR1[static_cast<std::size_t>(SEC)];
  if (last < 0) {
    FramedWindow w(k, 9, 11, 71, 13, 69, 9, "");
    k.scr.TEXTCOLOR(k.FB.SCHR13);
    k.scr.GOTOXY(10, 12);
    k.scr.WRITE("                 no star in this part !              ");
    k.scr.DELAY(1500);
    return;
  }
  // Candidate i stands on screen row 12 + i. With last = 3 the four rows are 12 to 15 and the
  // frame closes on row 16.
  FramedWindow w(k, 9, 11, 71, last + 13, 10, 24, "");
  k.scr.WINDOW(10, 12, 70, last + 13);
  k.mouse.MKASTENT(kPointerColumn, 12, kPointerColumn, last + 12);
  k.scr.TEXTBACKGROUND(k.FB.BKGR1);
  k.scr.TEXTCOLOR(k.FB.SCHR2);
  for (int i = 0; i <= last; ++i) results::SCHREIB_ST(k, v, SEC, i);
  int ST = 0;
  k.scr.TEXTCOLOR(k.FB.SCHR14);
  results::SCHREIB_ST(k, v, SEC, ST);
  // ST is captured by reference, so the old row must be repainted before ST changes and the new
  // row after it.
  const auto highlight = [&](int colour) {
    k.scr.TEXTCOLOR(colour);
    results::SCHREIB_ST(k, v, SEC, ST);
  };
  k.mouse.MGOTOXYT(kPointerColumn, 12 + ST);
  for (;;) {
    // Rows are counted from 1 here and ST from 0, hence ST + 1 going in and e.row - 1 coming back;
    // row 0 means no row.
    const uikit::ListEvent e = uikit::list_event(k, kListFirstColumn, kListLastColumn, 12, last + 1, ST + 1);
    const int event = e.key;
    // The pointer on another row, or a click on it: the highlight goes there first.
    if (e.row != 0 && e.row != ST + 1) {
      highlight(k.FB.SCHR2);
      ST = e.row - 1;
      highlight(k.FB.SCHR14);
    }
    if (event == uikit::kListDown || event == uikit::kListUp) {
      highlight(k.FB.SCHR2);
      // At either end of the list the key is accepted without a move and without the bell.
      if (event == uikit::kListDown && ST < last) ++ST;
      if (event == uikit::kListUp && ST > 0) --ST;
      highlight(k.FB.SCHR14);
      k.mouse.MGOTOXYT(kPointerColumn, 12 + ST);
    } else if (event == uikit::kReturn) {
      // A click that also moved the highlight has already updated ST, so the row clicked is the
      // one taken.
      navcore::take_candidate(v, SEC, ST);
      break;
    } else if (event == uikit::kEsc || event == uikit::kListMenuKey) {
      break;
    } else if (event != uikit::kListNothing) {
      k.scr.WRITE(uikit::kBell);
    }
  }
  k.scr.TEXTCOLOR(k.FB.SCHR2);
}

}  // namespace

void AUSWAHL_ST(uikit::Kit& k, navcore::STELVAR& v) {
  help_line(k, " \x10 Cursor \x18\x19 aktiv, RETURN - selection,  ESC,F10 - Menu \x11 ");
  int SEC = 0;
  {
    FramedWindow sectors(k, 9, 11, 71, 20, k.FB.RAHM4, k.FB.RAHM4, "");
    for (;;) {
      // Set on each pass, because the candidate list leaves the full-screen window and its own
      // pointer range behind. All eight sectors are redrawn too, since a candidate may have been
      // taken.
      k.scr.WINDOW(10, 12, 70, 20);
      k.mouse.M_CLEAR();
      k.mouse.MKASTENT(kPointerColumn, 12, kPointerColumn, 19);
      k.scr.TEXTCOLOR(k.FB.SCHR2);
      k.scr.TEXTBACKGROUND(k.FB.BKGR1);
      for (int s = 0; s < 8; ++s) results::SET_SEC_ST(k, v, s);
      k.scr.TEXTCOLOR(k.FB.SCHR10);
      results::SET_SEC_ST(k, v, SEC);
      const auto highlight = [&](int colour) {
        k.scr.TEXTCOLOR(colour);
        results::SET_SEC_ST(k, v, SEC);
      };
      k.mouse.MGOTOXYT(kPointerColumn, 12 + SEC);
      int event = uikit::kListNothing;
      for (;;) {
        const uikit::ListEvent e = uikit::list_event(k, kListFirstColumn, kListLastColumn, 12, 8, SEC + 1);
        event = e.key;
        // The pointer on another sector, or a click on it: the highlight goes there first.
        if (e.row != 0 && e.row != SEC + 1) {
          highlight(k.FB.SCHR2);
          SEC = e.row - 1;
          highlight(k.FB.SCHR10);
        }
        if (event == uikit::kListDown || event == uikit::kListUp) {
          highlight(k.FB.SCHR2);
          if (event == uikit::kListDown && SEC < 7) ++SEC;
          if (event == uikit::kListUp && SEC > 0) --SEC;
          highlight(k.FB.SCHR10);
          k.mouse.MGOTOXYT(kPointerColumn, 12 + SEC);
        } else if (event == uikit::kReturn || event == uikit::kEsc || event == uikit::kListMenuKey) {
          break;
        } else if (event != uikit::kListNothing) {
          k.scr.WRITE(uikit::kBell);
        }
      }
      k.scr.TEXTCOLOR(k.FB.SCHR2);
      // RETURN opens the sector's candidates and comes back with SEC unchanged; ESC or the menu
      // key ends the dialogue.
      if (event != uikit::kReturn) break;
      candidate_list(k, v, SEC);
    }
  }
  k.scr.WINDOW(1, 1, platform::kScreenCols, platform::kScreenRows);
  clear_help_line(k);
}

void V_STERN(uikit::Kit& k, navcore::STELVAR& v, int& ANZHL, bool& ST_OK) {
  ANZHL = navcore::kStarCount - 1;
  k.scr.TEXTBACKGROUND(k.FB.BKGR4);
  k.scr.TEXTCOLOR(k.FB.SCHR10);
  // The Input and Time commands clear ST_OK when the plan goes out of date. While it is true the
  // earlier scan and choice stand, and the catalogue is not read again.
  if (!ST_OK) {
    k.scr.TEXTBACKGROUND(k.FB.BKGR1);
    const auto stars = navcore::read_catalogue(navcore::kStarCatalogueFile);
    // The callback gets a sector number from the scan, clears the message row and reports that
    // sector's star.
    navcore::scan_catalogue(v, stars, [&](int sector) {
      uikit::LEERLINIE(k, 10, 24, 65);
      results::recommended_star(k, v, sector);
    });
    uikit::LEERLINIE(k, 10, 24, 65);
    ST_OK = true;
  }
  AUSWAHL_ST(k, v);
  k.scr.WINDOW(1, 1, platform::kScreenCols, platform::kScreenRows);
  uikit::FENSTER(k, 9, 72, 9, 20);
}

// IW is both input and output and must arrive as 1 to 5, since it indexes the table at IW - 1. PL
// returns the body's letter, or kNoKey when the user leaves.
void PLANETEN_AUSW(uikit::Kit& k, char& PL, int& IW) {
  // Entry IW stands on screen row IW + 13 (window row IW + 2 of the window from row 12): the
  // pointer is kept on the entries' rows, so that the row under it is the entry under it.
  k.mouse.MKASTENT(kPointerColumn, 14, kPointerColumn, 18);
  k.scr.TEXTBACKGROUND(k.FB.BKGR1);
  auto entry = [&](int colour) {
    k.scr.TEXTCOLOR(colour);
    k.scr.GOTOXY(2, IW + 2);
    // Only the ten columns of the name are rewritten, so a result further along the row survives a
    // move of the highlight.
    k.scr.WRITE(Pad(ephemeris::kPlannerBodies[static_cast<std::size_t>(IW - 1)].name, 10));
  };
  entry(k.FB.SCHR11);
  k.mouse.MGOTOXYT(kPointerColumn, IW + 13);
  for (;;) {
    const uikit::ListEvent e = uikit::list_event(k, kListFirstColumn, kListLastColumn, 14, 5, IW);
    const int event = e.key;
    // The pointer on another body, or a click on it: the highlight goes there first.
    if (e.row != 0 && e.row != IW) {
      entry(k.FB.SCHR2);
      IW = e.row;
      entry(k.FB.SCHR11);
    }
    if (event == uikit::kListDown || event == uikit::kListUp) {
      entry(k.FB.SCHR2);
      if (event == uikit::kListDown && IW < 5) ++IW;
      if (event == uikit::kListUp && IW > 1) --IW;
      entry(k.FB.SCHR11);
      k.mouse.MGOTOXYT(kPointerColumn, IW + 13);
    } else if (event == uikit::kEsc || event == uikit::kListMenuKey) {
      PL = uikit::kNoKey;
      break;
    } else if (event == uikit::kReturn) {
      PL = ephemeris::kPlannerBodies[static_cast<std::size_t>(IW - 1)].letter;
      break;
    } else if (event != uikit::kListNothing) {
      k.scr.WRITE(uikit::kBell);
    }
  }
  k.scr.TEXTCOLOR(k.FB.SCHR2);
}

void V_PLANETEN_MOND(uikit::Kit& k, navcore::STELVAR& v) {
  help_line(k, " \x10 Cursor \x18\x19 activ,  RETURN - selection,  F10,ESC - menu \x11 ");
  {
    FramedWindow w(k, 9, 11, 71, 20, k.FB.RAHM6, k.FB.RAHM6, ">>  Selection of planets and of the moon  <<");
    k.scr.WINDOW(10, 12, 70, 19);
    k.mouse.M_CLEAR();
    k.mouse.MHIDECU();
    k.mouse.MKASTENT(kPointerColumn, 10, 12, 19);
    k.scr.TEXTCOLOR(k.FB.SCHR2);
    k.scr.TEXTBACKGROUND(k.FB.BKGR1);
    for (const ephemeris::PlannerBody& b : ephemeris::kPlannerBodies) {
      // The highlight writes at IW + 2 and this list at slot + 3, so a body's slot must equal its
      // table index: slot 0 and IW 1 both give window row 3.
      k.scr.GOTOXY(2, b.slot + 3);
      k.scr.WRITE(Pad(b.name, 10));
    }
    // Kept outside the loop, so the next selection starts on the body just computed. Several
    // bodies can be worked out in one visit.
    int IW = 1;
    for (;;) {
      char PL = 0;
      PLANETEN_AUSW(k, PL, IW);
      if (PL == uikit::kNoKey) break;
      const ephemeris::PlannerBody& b = ephemeris::kPlannerBodies[static_cast<std::size_t>(IW - 1)];
      v.PL = PL;
      v.NRPL = b.slot;
      k.scr.GOTOXY(2, IW + 2);
      // Shown while the computation runs; name and notice together fill 50 columns of the row.
      k.scr.WRITE(Pad(b.name, 10) + Pad("..... calculation .....", 40));
      ephemeris::compute_body(v, b.slot);
      results::body_line(k, v, b.slot);
    }
  }
  k.scr.WINDOW(1, 1, platform::kScreenCols, 24);
  uikit::FENSTER(k, 9, 72, 9, 20);
  k.scr.TEXTBACKGROUND(k.FB.BKGR1);
  k.scr.TEXTCOLOR(k.FB.SCHR2);
  uikit::LEERLINIE(k, 9, 24, 68);
  k.scr.WINDOW(1, 1, platform::kScreenCols, platform::kScreenRows);
  // The body list held the pointer to column 10, rows 14 to 18; this opens the whole screen to it
  // again.
  k.mouse.MKASTENT(1, 1, platform::kScreenCols, platform::kScreenRows);
}

}  // namespace twilplan
