// The menu bar of the working programs, its help window and the key/mouse wait of the bar.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "uikit/kit.h"

namespace uikit {

// One entry of a menu bar: the label exactly as drawn (blanks included), the code handed back
// when it is chosen (entry k has the code k), the 1-based place of its hot-key letter in the
// label, and a comment that is never shown.
struct MNU_EINTRAG {
  std::string TXT_STR;
  int KEY = 0;
  int CH = 0;
  std::string KMTR_STR;
};

// Column table of a bar: STR_L[0] = the first column, STR_L[i] = STR_L[i-1] + length of label i;
// entry i occupies columns STR_L[i-1] .. STR_L[i] - 1.
using STR_L_TYP = std::array<int, 11>;

// The bar: the first ANZMNUPKT (at most 10) entries of MNUCONST drawn side by side from column
// XX of row YY, labels in TXTC on BKC with the hot-key letter in KEYC, the highlighted entry in
// BC on BKBC. MNU_NR is the entry highlighted first (1 when out of range). Left and Right move the
// highlight, wrapping at the ends, and the pointer goes onto it; the pointer moved onto an entry
// highlights that entry at once. F1 shows the help section of the highlighted entry from the help
// file DATNAME under the title HEADLINE, the middle button that of the entry under the pointer.
// The bar is left
//   - with Return: CH = Return, MNU_NR = the highlighted entry's code;
//   - with the left button on an entry: CH = Return, MNU_NR = the code of the entry clicked (a
//     click off the bar does nothing);
//   - with Esc or the right button: CH = Esc, MNU_NR unchanged;
//   - with a hot key (either case): CH = the upper-case letter, MNU_NR = that entry's code;
//   - with an upper-case letter or a digit 1..9 that is no hot key: CH = it, MNU_NR unchanged.
// Lower-case letters that are no hot key keep the bar open; other keys ring the bell. The row
// under the bar is put back when it is left, and the pointer released to the whole screen.
void MNU_LEISTE(Kit& k, int XX, int YY, int ANZMNUPKT, std::string_view HEADLINE, const std::string& DATNAME, int TXTC,
                int BKC, int KEYC, int BC, int BKBC, std::span<const MNU_EINTRAG> MNUCONST, int& MNU_NR, char& CH);

// The help section of bar position MNU_NR from the help file HILFEDATNAME in a framed window
// (frame and title attribute RAHM, text colour TXTC), until Return, Esc or a button. The section
// starts after the first line that holds the key: the position followed by "@:", cut to three
// characters ("3@:", "10@"); it ends before the next line that holds "@", or at the end of the
// file. Lines are cut to 60 characters; at most 9 are shown. Nothing is shown when the file or
// the section is missing. BKC has no effect.
void TXT_HILFE_FENSTER(Kit& k, int MNU_NR, const std::string& HILFEDATNAME, std::string_view HEADLINE, int TXTC,
                       int BKC, int RAHM);

// Waits for one event of the bar and translates it: Return, Esc, letters and digits 1..9 as they
// are; ';' for F1 or the middle button; '^' for every other extended key, after acting on it
// (Left/Right move X wrapping in 1..XMAX, Up/Down move Y wrapping in 1..YMAX, PgUp/PgDn move SEITE
// in 0..MAXSEITE; unknown ones ring the bell); the "no key" mark 248 for any other key (bell).
// The pointer on an entry other than X (its border columns STR_L[X-1] and STR_L[X] count as X's)
// makes that entry X and returns '^'; the left button makes the entry under the pointer X and
// returns Return, the middle button the same with ';'; the right button is Esc. Readings of a
// pointer that the user holds off the bar (outside its box) do nothing but the right button's.
char FUNKTIONSTASTE(Kit& k, int& X, int& Y, int& SEITE, int XMAX, int YMAX, int MAXSEITE, const STR_L_TYP& STR_L);

// The kit's key/mouse wait (see wait_input), with the Alt-X question.
void LIESZEICHEN(Kit& k, char& C, int& I, int& X, int& Y, int& BUT);

}  // namespace uikit
