// Small drawing routines of the text screen and the framed notice box of the working programs.
// Columns 1..80 and rows 1..25, absolute (the text window is the whole screen when they are
// called).
#pragma once

#include <string_view>

#include "uikit/kit.h"

namespace uikit {

// Cursor to column SP, row LI; E blanks in the current colours (nothing for E <= 0).
void LEERLINIE(Kit& k, int SP, int LI, int E);
// Clears columns SP1..SP2 of rows LI1..LI2 in the current background (both columns first, then
// both rows); the text window is the whole screen afterwards.
void FENSTER(Kit& k, int SP1, int SP2, int LI1, int LI2);
// Cursor to column SP, row LI; E copies of Z.
void GR_LINIE(Kit& k, int SP, int LI, int E, char Z);

// The notice box: ERROR_STR in a framed box on rows 12..15 (red when ERR, green otherwise) with
// " ... press ESC or right button ! " below it; waits for Esc or the right button (Alt-X still
// offers to quit) and puts the screen back. The box is W + 2 columns wide, W the larger of the
// text's length and 33, its left column Round(39 - W / 2). A text longer than 76 characters is
// shown cut to 76 so that the box stays on the screen. When the screen under the box cannot be
// saved, the box area is cleared without frame and text, the wait is the same and nothing is
// restored.
void ERROR_WIND(Kit& k, std::string_view ERROR_STR, bool ERR);

// The notice box of ERROR_WIND with `choices` as its second line (saying what Return and Esc do)
// instead of " ... press ESC or right button ! ": waits for Return or the left button, or Esc or
// the right button (Alt-X still offers to quit), puts the screen back and returns Return or Esc.
char notice_with_choice(Kit& k, std::string_view ERROR_STR, bool ERR, std::string_view choices);

}  // namespace uikit
