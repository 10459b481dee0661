// The event of a list in which the user moves a highlight: the classic lists take their keys by
// the character alone, and the pointer's movement as Up and Down.
#pragma once

#include "uikit/kit.h"

namespace uikit {

// Events of a list. Keys count by their character alone, as the classic lists do: the scan codes
// of Down (80), Up (72) and F10 (68) are the letters P, H and D.
inline constexpr int kListDown = 80;
inline constexpr int kListUp = 72;
inline constexpr int kListMenuKey = 68;
inline constexpr int kListNothing = ' ';

// One event of a list: a key (by its character, LIESZEICHEN with its Alt-X question), or,
// without a key and with a mouse, the pointer: on a row below `pointer_row` Down, above it Up;
// the left button Return, the right button Esc; kListNothing while nothing happens.
int list_event(Kit& k, int pointer_row);

}  // namespace uikit
