#include "uikit/mnuleist.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "navcore/pascal.h"
#include "platform/cp437.h"
#include "uikit/help_file.h"

namespace uikit {

namespace {

// The hot-key letter of an entry; 0 when its place lies outside the label.
char hot_key(const MNU_EINTRAG& e) {
  if (e.CH < 1 || e.CH > static_cast<int>(e.TXT_STR.size())) return 0;
  return e.TXT_STR[static_cast<std::size_t>(e.CH - 1)];
}

void draw_entry(Kit& k, const MNU_EINTRAG& e, int column, int row, int text, int background, int key_colour) {
  k.scr.TEXTBACKGROUND(background);
  k.scr.TEXTCOLOR(text);
  k.scr.GOTOXY(column, row);
  k.scr.WRITE(e.TXT_STR);
  if (char letter = hot_key(e)) {
    k.scr.GOTOXY(column + e.CH - 1, row);
    k.scr.TEXTCOLOR(key_colour);
    k.scr.WRITE(letter);
  }
}

// The entry (1..n) whose columns STR_L[i-1] .. STR_L[i] - 1 hold column x; the column just past
// the last entry, which the bar's box includes, counts as the last entry. 0 for none.
int entry_under(int x, int n, const STR_L_TYP& STR_L) {
  for (int i = 1; i <= n; ++i) {
    if (x >= STR_L[static_cast<std::size_t>(i - 1)] && x < STR_L[static_cast<std::size_t>(i)]) return i;
  }
  return x == STR_L[static_cast<std::size_t>(n)] ? n : 0;
}

bool leaves_bar(char c) { return c == kReturn || c == kEsc || (c >= '1' && c <= '9') || (c >= 'A' && c <= 'Z'); }

}  // namespace

void LIESZEICHEN(Kit& k, char& C, int& I, int& X, int& Y, int& BUT) {
  wait_input(k, C, I, X, Y, BUT, /*pixels=*/false, /*quit_question=*/true);
}

char FUNKTIONSTASTE(Kit& k, int& X, int& Y, int& SEITE, int XMAX, int YMAX, int MAXSEITE, const STR_L_TYP& STR_L) {
  k.mouse.M_CLEAR();
  int BUT = 0;
  int FX = X;
  int FY = Y;
  int CODE = 0;
  char C = kNoKey;
  while (CODE == 0) {
    C = kNoKey;
    // The pointer is read before the keyboard, so that a pointer moved and then a key pressed
    // are taken in that order when both have come since the last pass.
    if (k.mouse.M_DA()) {
      k.mouse.MXYBUTT(FX, FY, BUT);
      // What the pointer is on: the entry under it, or none when the user's pointer is off the
      // bar (a terminal's pointer is not held on the bar's row).
      const int under = k.mouse.pointer_in_range() ? entry_under(FX, XMAX, STR_L) : 0;
      if (BUT == 0) {
        // The highlight goes at once to the entry under the pointer. A pointer on either border
        // column of the highlighted entry counts as on it, so that the pointer the bar puts on
        // the highlight does not move it on.
        if (under != 0 && (FX < STR_L[static_cast<std::size_t>(X - 1)] || FX > STR_L[static_cast<std::size_t>(X)])) {
          X = under;
          return '^';
        }
      } else if (BUT == 1) {
        // A click acts on the entry under the pointer; a click off the bar does nothing.
        if (under != 0) {
          X = under;
          C = kReturn;
          CODE = 1;
        }
      } else if (BUT == 2) {
        C = kEsc;
        CODE = 1;
      } else if (BUT == 4) {
        if (under != 0) {
          X = under;
          C = static_cast<char>(kScanF1);
          CODE = 2;
        }
      }
    }
    if (CODE == 0 && k.scr.KEYPRESSED()) {
      int I = 0, LX = 0, LY = 0, LB = 0;
      LIESZEICHEN(k, C, I, LX, LY, LB);
      CODE = I == 2 ? 2 : 1;
    }
  }

  if (CODE == 2) {
    switch (code_of(C)) {
      case kScanUp:
        Y = Y == 1 ? YMAX : Y - 1;
        break;
      case kScanLeft:
        X = X == 1 ? XMAX : X - 1;
        break;
      case kScanRight:
        X = X == XMAX ? 1 : X + 1;
        break;
      case kScanDown:
        Y = Y == YMAX ? 1 : Y + 1;
        break;
      case kScanPgUp:
        SEITE = std::max(SEITE - 1, 0);
        break;
      case kScanPgDn:
        SEITE = std::min(SEITE + 1, MAXSEITE);
        break;
      case kScanF1:
        return ';';
      default:
        k.scr.WRITE(kBell);
        break;
    }
    return '^';
  }
  if ((C >= 'a' && C <= 'z') || leaves_bar(C)) return C;
  k.scr.WRITE(kBell);
  return kNoKey;
}

void TXT_HILFE_FENSTER(Kit& k, int MNU_NR, const std::string& HILFEDATNAME, std::string_view HEADLINE, int TXTC,
                       int /*BKC*/, int RAHM) {
  std::ifstream in(HILFEDATNAME, std::ios::binary);
  if (!in) return;
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto section = help_section(file, MNU_NR);
  if (!section) return;
  const std::vector<std::string>& lines = *section;

  const int S = static_cast<int>(lines.size());
  int DMAX = 0;
  for (const auto& l : lines) DMAX = std::max(DMAX, static_cast<int>(l.size()));
  const int POS1 = static_cast<int>(navcore::pascal::Round(39.0 - DMAX / 2.0));
  const int POS2 = static_cast<int>(navcore::pascal::Round(11.0 - S / 2.0));

  auto saved = k.scr.SAVEWINDOW(POS1 - 1, POS2 - 1, POS1 + DMAX + 2, POS2 + S + 2);
  if (!saved) return;
  const auto attr = static_cast<std::uint8_t>(RAHM);
  set_kit_frame(k);
  k.scr.FRAMEWINDOW(POS1 - 1, POS2 - 1, POS1 + DMAX + 2, POS2 + S + 2, attr, attr, HEADLINE);
  k.scr.TEXTCOLOR(TXTC);
  k.scr.WINDOW(POS1, POS2, POS1 + DMAX + 1, POS2 + S + 1);
  k.scr.CLRSCR();
  for (int i = 1; i <= S; ++i) {
    k.scr.GOTOXY(1, i + 1);
    k.scr.WRITE(lines[static_cast<std::size_t>(i - 1)]);
  }
  char C = 0;
  int I = 0, X = 0, Y = 0, BUT = 0;
  do {
    LIESZEICHEN(k, C, I, X, Y, BUT);
  } while (C != kReturn && C != kEsc);
  k.scr.WINDOW(1, 1, platform::kScreenCols, platform::kScreenRows);
  k.scr.RESTOREWINDOW(*saved);
}

void MNU_LEISTE(Kit& k, int XX, int YY, int ANZMNUPKT, std::string_view HEADLINE, const std::string& DATNAME, int TXTC,
                int BKC, int KEYC, int BC, int BKBC, std::span<const MNU_EINTRAG> MNUCONST, int& MNU_NR, char& CH) {
  const int n = std::min({ANZMNUPKT, 10, static_cast<int>(MNUCONST.size())});
  if (n < 1) {
    CH = kEsc;
    return;
  }
  const auto entry = [&](int i) -> const MNU_EINTRAG& { return MNUCONST[static_cast<std::size_t>(i - 1)]; };
  if (MNU_NR < 1 || MNU_NR > n) MNU_NR = 1;
  STR_L_TYP STR_L{};
  STR_L[0] = XX;
  for (int i = 1; i <= n; ++i) {
    STR_L[static_cast<std::size_t>(i)] =
        STR_L[static_cast<std::size_t>(i - 1)] + static_cast<int>(entry(i).TXT_STR.size());
  }
  const auto column = [&](int i) { return STR_L[static_cast<std::size_t>(i)]; };
  const int D = column(n) - XX;

  auto saved = k.scr.SAVEWINDOW(std::max(XX - 1, 1), YY, std::min(XX + D, platform::kScreenCols), YY);
  if (!saved) k.scr.WRITE(platform::cp437("Fehler beim Fenster eröffnen. Zu wenig Speicherplatz"));

  k.mouse.M_CLEAR();
  k.mouse.MKASTENT(XX, YY, XX + D, YY);
  k.mouse.MGOTOXYT(column(MNU_NR - 1), YY);
  k.mouse.MSHOCU();
  for (int i = 1; i <= n; ++i) draw_entry(k, entry(i), column(i - 1), YY, TXTC, BKC, KEYC);

  int X = MNU_NR;
  int Y = 1;
  int SEITE = 0;
  for (;;) {
    draw_entry(k, entry(X), column(X - 1), YY, BC, BKBC, KEYC);
    k.scr.TEXTBACKGROUND(BKC);
    k.mouse.MSHOCU();
    const int XA = X;
    CH = FUNKTIONSTASTE(k, X, Y, SEITE, n, 1, 0, STR_L);
    if (CH == ';') {
      TXT_HILFE_FENSTER(k, X, DATNAME, HEADLINE, TXTC, BKC, TXTC);
      CH = kNoKey;
    }
    k.mouse.MHIDECU();
    // The pointer onto the entry now highlighted, unless it is on it already (the highlight
    // followed the pointer): moved left, the column just right of the new entry, else its first
    // column.
    // (Where the pointer is, as the last reading left it: no new reading, which would wait.)
    int PX = 0, PY = 0;
    k.mouse.pointer_cell(PX, PY);
    if (PY != YY || PX < column(X - 1) || PX > column(X)) k.mouse.MGOTOXYT(XA > X ? column(X) : column(X - 1), YY);
    draw_entry(k, entry(XA), column(XA - 1), YY, TXTC, BKC, KEYC);
    // Return takes the entry highlighted; a click has first moved the highlight onto the entry
    // under the pointer.
    if (CH == kReturn) MNU_NR = entry(X).KEY;
    for (int i = 1; i <= n; ++i) {
      const char letter = hot_key(entry(i));
      if (letter != 0 && UPCASE(letter) == UPCASE(CH)) {
        MNU_NR = entry(i).KEY;
        CH = UPCASE(CH);
        break;
      }
    }
    if (leaves_bar(CH)) break;
  }

  if (saved) k.scr.RESTOREWINDOW(*saved);
  k.mouse.MKASTENT(1, 1, platform::kScreenCols, platform::kScreenRows);
  k.mouse.MGOTOXYT(1, 1);
  k.mouse.MHIDECU();
}

}  // namespace uikit
