/*
 * Edits the configuration file as three lines of text: both entry points read all three, replace
 * at most one and write the three back, so the others pass through unchanged. QZCONFIG does this
 * once; CONFIG_QZ switches the colours at once or runs a key loop on a framed display for the
 * other two lines. The day/night line is derived from CFG.F.TAG, while the speed error line is its
 * own state, read back from its text at each change.
 */
#include "snv/config_qz.h"

#include <string>

#include "navcore/params.h"
#include "snv/context.h"
#include "snv/read_qz.h"
#include "snv/shell.h"
#include "uikit/kit.h"

namespace snv {

namespace {

constexpr int kHotColour = 12;  // light red

struct Lines {
  std::string AH_STR, FBK_STR, TAG_NACHT;
};

Lines read_lines() {
  Lines l;
  navcore::CONF_INST(navcore::kConfigFileName, l.AH_STR, l.FBK_STR, l.TAG_NACHT);
  return l;
}

void write_lines(const Lines& l) { navcore::INST_CONF(navcore::kConfigFileName, l.AH_STR, l.FBK_STR, l.TAG_NACHT); }

// Line n (1..3) shown at column 5 of row 9 + n: its first 30 characters in the text colour on
// the background, the first character of the line being edited again in light red.
void show_line(Shell& sh, int row, const std::string& line, int TXTC, int BKGR, bool hot) {
  WRITELOC(sh, 5, row, BKGR, TXTC, line.substr(0, 30));
  if (hot && !line.empty()) WRITELOC(sh, 5, row, BKGR, kHotColour, line.substr(0, 1));
}

}  // namespace

void QZCONFIG(Shell& sh) {
  Lines l = read_lines();
  // The line read from the file is dropped here: at the start the flag in CFG decides, not the
  // file.
  l.TAG_NACHT = navcore::conf_day_night_at_start(sh.CFG.F.TAG);
  navcore::INST_CONF_CHANGED(navcore::kConfigFileName, l.AH_STR, l.FBK_STR, l.TAG_NACHT);
}

void CONFIG_QZ(Shell& sh, int SELECTNR, int TXTC, int BKGR) {
  sh.mouse.MHIDECU();
  Lines l = read_lines();
  if (SELECTNR == kSelectDayNight) {
    sh.CFG.F.TAG = !sh.CFG.F.TAG;
    TAGNACHT(sh, sh.CFG.F.TAG);
    l.TAG_NACHT = navcore::conf_day_night_chosen(sh.CFG.F.TAG);
  } else if (SELECTNR == kSelectHeight || SELECTNR == kSelectSpeedError) {
    const bool height = SELECTNR == kSelectHeight;
    const int row = height ? 10 : 11;
    const char hot = height ? 'O' : 'S';
    FENSTERRAHMEN(sh, 1, 2, 80, 23, 0, 0);
    FENSTERRAHMEN(sh, 1, 8, 80, 14, BKGR, TXTC);
    show_line(sh, 10, l.AH_STR, TXTC, BKGR, height);
    show_line(sh, 11, l.FBK_STR, TXTC, BKGR, !height);
    show_line(sh, 12, l.TAG_NACHT, TXTC, BKGR, false);
    for (;;) {
      char C = 0;
      int I = 0;
      sh.mouse.MSHOCU();
      LIESZEICHEN(sh, C, I);
      sh.mouse.MHIDECU();
      // Extended keys are scan codes, not letters: F10 leaves, the others do nothing here.
      if (I == 2) {
        if (static_cast<unsigned char>(C) == uikit::kScanF10) break;
        continue;
      }
      if (C == kQzEsc || C == 'D') break;
      const bool on_line = C == kQzReturn && sh.mouse.M_IMKASTEN(5, row, 40, row);
      if (C != hot && C != hot + ('a' - 'A') && !on_line) continue;
      if (height) {
        std::string text;
        char ch = ' ';
        sh.scr.TEXTBACKGROUND(7);
        sh.scr.TEXTCOLOR(0);
        STR_BEGR(sh, 30, 10, 4, text, ch);
        if (ch == kQzEsc) {
          // A line of 30 characters spans columns 5..34 and the field starts at column 30, so the
          // line is drawn again over what was typed.
          show_line(sh, 10, l.AH_STR, TXTC, BKGR, true);
          continue;
        }
        READ_REAL(sh, 30, 10, 4, 0, 7, text, " 1..30 m", 1.0, 30.0, ch);
        if (ch == kQzReturn) l.AH_STR = std::string(navcore::kConfHeightLabel) + text;
        break;
      }
      // The speed error correction changes over; the dialog stays open.
      show_line(sh, 11, l.FBK_STR, BKGR, BKGR, false);
      // Index 25 holds the first letter of the answer, so the label must stay 25 characters long.
      // n or N turns to yes; anything else, a shorter line included, turns to no.
      const char now = l.FBK_STR.size() > 25 ? l.FBK_STR[25] : ' ';
      l.FBK_STR = std::string(navcore::kConfSpeedErrorLabel) + (now == 'N' || now == 'n' ? "yes" : "no");
      // The old text was first painted in the background colour because "no" is shorter than
      // "yes", whose last letter would otherwise stay visible.
      show_line(sh, 11, l.FBK_STR, TXTC, BKGR, true);
    }
  }
  write_lines(l);
  sh.mouse.MHIDECU();
  sh.mouse.MGOTOXY(80, 1);
  sh.scr.TEXTBACKGROUND(0);
}

}  // namespace snv
