#include "rivaz/sight_list.h"

#include <string>

#include "navcore/funktion.h"
#include "navcore/pascal.h"
#include "results/sun.h"
#include "rivaz/computation.h"
#include "uikit/lists.h"
#include "uikit/mnuleist.h"
#include "uikit/reading.h"
#include "uikit/zeichnen.h"

namespace feld = navcore::feld;

namespace rivaz {

using navcore::pascal::Str;

const std::array<uikit::MaskField, 7> SON_MSK{{
    {11, 10, "", 2, " h "},
    {16, 10, "", 2, ""},
    {18, 10, " : ", 2, ""},
    {29, 10, "", 2, ""},
    {31, 10, " \xF8 ", 5, " `"},
    {46, 10, "", 5,
     " \xF8"
     "C"},
    {56, 10, "", 5,
     " \xF8"
     "C"},
}};

namespace {

constexpr int kRows = 8;
constexpr int kListTop = 13;  // the frame's top row; row r of the list stands on 13 + r
constexpr int kListBottom = 22;
constexpr int kPointerColumn = 10;
constexpr double kDefaultTemperature = 10.0;
// The last hour a sight takes: the voyage data's UT day and the day after it.
constexpr double kLastSightHour = 47;

// The second lines of the notice of a sight that fails the test: while a row is edited, and in
// the check on leaving the list.
constexpr std::string_view kEditChoices = " RETURN - correct the sight,  ESC - back to the list ";
constexpr std::string_view kCheckChoices = " RETURN - correct the sight,  ESC - back to the menu ";

// Fields of a sight row (1-based, mask order).
enum Field { kHour = 1, kMinute, kSecond, kDegrees, kMinutes, kWater, kAir };

// The events of the two lists (uikit/lists.h).
constexpr int kDown = uikit::kListDown;
constexpr int kUp = uikit::kListUp;
constexpr int kMenuKey = uikit::kListMenuKey;
constexpr int kCtrlC = 3;
constexpr int kNothing = uikit::kListNothing;

// The columns of a list's rows inside its frame: a pointer there is on the row.
constexpr int kRowFirstColumn = 2;
constexpr int kRowLastColumn = 79;

void help_line(uikit::Kit& k, int x, std::string_view exit_text) {
  k.scr.GOTOXY(x, 24);
  k.scr.TEXTBACKGROUND(k.FB.BKGR7);
  k.scr.TEXTCOLOR(k.FB.SCHR8);
  k.scr.WRITE(std::string(" \x10 Cursor \x18\x19 aktiv, ESC - go on, RETURN - selection, ") + std::string(exit_text) +
              " \x11 ");
  k.scr.TEXTBACKGROUND(k.FB.BKGR1);
}

void draw_row(uikit::Kit& k, navcore::STELVAR& v, int r, int colour) {
  uikit::SCHREIBRECORD(k, v.SON_EING[static_cast<std::size_t>(r - 1)], SON_MSK, 7, kSightColumnOffset,
                       sight_row_offset(r), colour, colour);
}

double read_field(uikit::Kit& k, navcore::EINGSOND& row, int SP, int LI, int field, std::string_view hint, double lo,
                  double hi) {
  const uikit::MaskField& f = SON_MSK[static_cast<std::size_t>(field - 1)];
  const int x = f.X + SP + static_cast<int>(f.M.size());
  return uikit::READ_REAL(k, x, f.Y + LI, f.L, row[static_cast<std::size_t>(field - 1)], hint, lo, hi);
}

double read_temperature(uikit::Kit& k, navcore::EINGSOND& row, int SP, int LI, int field, std::string_view hint,
                        double lo, double hi) {
  std::string& text = row[static_cast<std::size_t>(field - 1)];
  if (uikit::field_blank(text)) {
    text = "10.00";
    return kDefaultTemperature;
  }
  return read_field(k, row, SP, LI, field, hint, lo, hi);
}

// The pointer back in the list's box on the current row, after a dialogue of the row editor or
// the yes/no window moved it elsewhere (the value reader puts it in the top left corner, which the
// box turns into the list's top row). The highlight follows the pointer: without this it would
// leave the row just edited, and the next sight typed would overwrite another row.
void back_on_row(uikit::Kit& k, int current) {
  k.mouse.MKASTENT(kPointerColumn, kListTop, 70, kListBottom);
  k.mouse.MGOTOXYT(kPointerColumn, kListTop + current);
}

// The rows from row 1 up to the first with an empty hour field.
int counted_rows(const navcore::STELVAR& v) {
  int n = 0;
  while (n < kRows && !uikit::field_blank(v.SON_EING[static_cast<std::size_t>(n)][kHour - 1])) ++n;
  return n;
}

}  // namespace

bool TEST_RIVAZ(uikit::Kit& k, navcore::STELVAR& v, int r, std::string_view choices, bool& correct) {
  double Hc = 0;
  correct = false;
  if (sight_plausible(v, r, Hc)) return true;
  correct = uikit::notice_with_choice(k, " Sextant altitude is not correct ! e.g.: " + Str(Hc, 6, 2) + "\xF8", false,
                                      choices) == uikit::kReturn;
  return false;
}

bool SON_ZEIT_KA(uikit::Kit& k, navcore::STELVAR& v, int SP, int LI, int r, int mode) {
  const std::size_t c = static_cast<std::size_t>(r - 1);
  navcore::EINGSOND& row = v.SON_EING[c];
  const bool checking = mode == 1;
  for (;;) {
    if (mode == 0) {
      navcore::EINGSOND work = row;
      char CH = 0;
      uikit::LIESRECORD(k, work, SON_MSK, 7, SP, LI, k.FB.SCHR15, k.FB.BKGR1, CH);
      row = work;
    }
    v.ST_NAMEE[c] = Str(static_cast<long long>(r), 2) + ". pos.line ";
    if (uikit::field_blank(row[kHour - 1])) {
      row = {};
      return true;
    }
    // Sights after 0 h UT on the day after the voyage data's date are typed as 24 + hours: the
    // time is the hour count from the voyage data's UT day, as the core counts it.
    const double h = read_field(k, row, SP, LI, kHour, "(0..47)", 0, kLastSightHour);
    const double m = read_field(k, row, SP, LI, kMinute, " (0..59)", 0, 59);
    const double s = read_field(k, row, SP, LI, kSecond, " (0..59)", 0, 59);
    const double d = read_field(k, row, SP, LI, kDegrees, " (8..70)", 8, 80);
    const double mm = read_field(k, row, SP, LI, kMinutes, "  (0..59.99)", 0, 59.99);
    v.F[feld::kTime][c] = navcore::ZEITDEZ(h, m, s);
    v.F[feld::kSextantAltitude][c] = navcore::GRAD(d, mm);
    v.WT[c] = read_temperature(k, row, SP, LI, kWater, "(-10..+40)", -10, 40);
    v.LT[c] = read_temperature(k, row, SP, LI, kAir, "(-20..+60)", -20, 60);
    // The row may be right and the voyage data wrong (a slip in the dead-reckoning position
    // moves every sight off): the notice offers to correct the row, and to leave it as it
    // stands, back to the list (while a row is edited) or, in the check on leaving the list,
    // back to the menu, where Input puts the voyage data right.
    bool correct = false;
    if (TEST_RIVAZ(k, v, r, checking ? kCheckChoices : kEditChoices, correct)) return true;
    if (!correct) return false;
    // Checking alone would find the same fault again and again: the row is edited until it
    // passes or is emptied.
    mode = 0;
  }
}

bool BEOBDATEN_RIVAZ(uikit::Kit& k, navcore::STELVAR& v, int& ASL) {
  const std::array<navcore::EINGSOND, 8> on_entry = v.SON_EING;
  // What the check of the rows changes, kept for leaving the list with the results as before.
  const navcore::FELD F_on_entry = v.F;
  const auto N_on_entry = v.N;
  const auto WT_on_entry = v.WT, LT_on_entry = v.LT;
  const auto names_on_entry = v.ST_NAMEE;
  bool taken = true;
  k.mouse.M_CLEAR();
  k.mouse.MKASTENT(kPointerColumn, kListTop, 70, kListBottom);
  help_line(k, 7, "F10 - menu");

  auto saved = k.scr.SAVEWINDOW(1, kListTop, platform::kScreenCols, kListBottom);
  uikit::FENSTER(k, 1, platform::kScreenCols, kListTop, kListBottom);
  const auto frame = static_cast<std::uint8_t>(k.FB.RAHM6);
  uikit::set_kit_frame(k);
  k.scr.FRAMEWINDOW(1, kListTop, platform::kScreenCols, kListBottom, frame, frame,
                    ">  Lfd.Nr.     Time (UT1)    Sextant altitude     Water &  air temp.  <");

  for (;;) {
    k.scr.TEXTBACKGROUND(k.FB.BKGR1);
    k.scr.TEXTCOLOR(k.FB.SCHR2);
    for (int r = 1; r <= kRows; ++r) {
      k.scr.GOTOXY(kPointerColumn, kListTop + r);
      k.scr.WRITE(Str(static_cast<long long>(r)) + ".");
      draw_row(k, v, r, k.FB.SCHR15);
    }
    draw_row(k, v, 1, k.FB.SCHR10);
    int current = 1;
    back_on_row(k, current);

    bool keep = false;
    for (bool left = false; !left;) {
      const uikit::ListEvent e = uikit::list_event(k, kRowFirstColumn, kRowLastColumn, kListTop + 1, kRows, current);
      const int event = e.key;
      // The pointer on another row, or a click on it: the highlight goes there first.
      if (e.row != 0 && e.row != current) {
        draw_row(k, v, current, k.FB.SCHR15);
        current = e.row;
        draw_row(k, v, current, k.FB.SCHR10);
      }
      if (event == kDown || event == kUp) {
        draw_row(k, v, current, k.FB.SCHR15);
        if (event == kDown && current < kRows) ++current;
        if (event == kUp && current > 1) --current;
        draw_row(k, v, current, k.FB.SCHR10);
        k.mouse.MGOTOXYT(kPointerColumn, kListTop + current);
      } else if (event == uikit::kReturn) {
        k.mouse.MKASTENT(kPointerColumn, kListTop, 70, kListBottom);
        SON_ZEIT_KA(k, v, kSightColumnOffset, sight_row_offset(current), current, 0);
        draw_row(k, v, current, k.FB.SCHR10);
        back_on_row(k, current);
      } else if (event == uikit::kEsc || event == kMenuKey) {
        char closed = 0;
        keep = uikit::YESNOWIND(k, "Have you change the input data ?", false, closed);
        left = closed == uikit::kReturn;
        if (!left) back_on_row(k, current);
      } else if (event != kNothing) {
        k.scr.WRITE(uikit::kBell);
      }
    }
    if (!keep) {
      v.SON_EING = on_entry;
      // The rows put back are shown before they are checked.
      for (int r = 1; r <= kRows; ++r) draw_row(k, v, r, k.FB.SCHR15);
    }

    // Every sight is checked again; a row emptied while it is put right ends the list there.
    // Esc at a sight that fails leaves the list for the menu: the rows stay as typed, the
    // results as they were.
    int count = counted_rows(v);
    for (int r = 1; r <= count && taken; ++r) {
      taken = SON_ZEIT_KA(k, v, kSightColumnOffset, sight_row_offset(r), r, 1);
      draw_row(k, v, r, k.FB.SCHR15);
      if (uikit::field_blank(v.SON_EING[static_cast<std::size_t>(r - 1)][kHour - 1])) count = r - 1;
    }
    if (!taken) {
      v.F = F_on_entry;
      v.N = N_on_entry;
      v.WT = WT_on_entry;
      v.LT = LT_on_entry;
      v.ST_NAMEE = names_on_entry;
      break;
    }
    ASL = count - 1;
    if (ASL > 0) break;
    uikit::ERROR_WIND(k, "The minimal configuration are two objects !", false);
  }

  k.scr.TEXTBACKGROUND(k.FB.BKGR1);
  uikit::LEERLINIE(k, 7, 24, 70);
  if (saved) k.scr.RESTOREWINDOW(*saved);
  k.mouse.MHIDECU();
  k.mouse.M_CLEAR();
  k.mouse.MKASTENT(1, 1, platform::kScreenCols, platform::kScreenRows);
  return taken;
}

void STL_AUSSUCHEN(uikit::Kit& k, navcore::STELVAR& v, char MENUE, int& STNR, int n, bool& GO) {
  GO = true;
  k.mouse.MKASTENT(kPointerColumn, kListTop, kPointerColumn, n + 14);
  k.mouse.M_CLEAR();
  help_line(k, 9, "^C - exit");
  k.scr.TEXTCOLOR(k.FB.SCHR2);
  for (int line = 0; line <= n; ++line) results::SCHREIB_STL(k, v, 6, kListTop, line, MENUE);
  k.scr.TEXTCOLOR(k.FB.SCHR11);
  results::SCHREIB_STL(k, v, 6, kListTop, 0, MENUE);
  int c = 1;
  k.mouse.MGOTOXYT(kPointerColumn, kListTop);
  k.mouse.MHIDECU();
  const auto highlight = [&](int colour) {
    k.scr.TEXTCOLOR(colour);
    results::SCHREIB_STL(k, v, 6, kListTop, c - 1, MENUE);
  };

  for (;;) {
    const uikit::ListEvent e = uikit::list_event(k, kRowFirstColumn, kRowLastColumn, kListTop, n + 1, c);
    const int event = e.key;
    // The pointer on another line, or a click on it: the highlight goes there first.
    if (e.row != 0 && e.row != c) {
      highlight(k.FB.SCHR2);
      c = e.row;
      highlight(k.FB.SCHR11);
    }
    if (event == kDown || event == kUp) {
      highlight(k.FB.SCHR2);
      if (event == kDown && c < n + 1) ++c;
      if (event == kUp && c > 1) --c;
      highlight(k.FB.SCHR11);
      k.mouse.MGOTOXYT(kPointerColumn, 12 + c);
    } else if (event == uikit::kReturn) {
      STNR = c;
      break;
    } else if (event == uikit::kEsc || event == kCtrlC) {
      // The help line offers ^C as the way out; it leaves the choice as Esc does.
      GO = false;
      break;
    } else if (event != kNothing) {
      k.scr.WRITE(uikit::kBell);
    }
  }
  k.scr.TEXTBACKGROUND(k.FB.BKGR1);
  uikit::LEERLINIE(k, 9, 24, 68);
  k.scr.TEXTCOLOR(k.FB.SCHR7);
}

}  // namespace rivaz
