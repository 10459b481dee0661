// The keys and the pointer of a vertical list of the kit's programs (the sight list, the line
// choice, the star and planet choices): one row highlighted, Up and Down to move it, Return to
// take it, Esc to leave. The list draws its rows itself; this reads one event for it.
#pragma once

#include "uikit/kit.h"

namespace uikit {

// Nothing happened (no key, no button).
inline constexpr int kListNothing = ' ';

struct ListEvent {
  // The key by its character alone (an extended key by its scan code, so that Down, Up and F10
  // read as 'P', 'H' and 'D', as the classic lists take them); Return for the left button on a
  // row, Esc for the right button anywhere; kListNothing when nothing was pressed.
  int key = kListNothing;
  // The row (1..count) under the pointer: for the left button, the row clicked; without a
  // button, the row the pointer was moved onto when it is not the current one. 0 for a key, and
  // when the pointer is on no row.
  int row = 0;
};

// One event of the list whose rows 1..count stand on screen rows first_row .. first_row +
// count - 1, in columns x1..x2, `current` highlighted. A key waiting is read with the Alt-X
// question. Otherwise, with a mouse: the right button is Esc; the left button on a row is Return
// on that row (the caller moves the highlight to `row` first, then acts); the pointer on a row
// other than the current one gives that row with kListNothing (the highlight follows the pointer
// at once). What counts is the pointer the user sees, not the cell of the box the list confines
// it to that a terminal's pointer outside the box is read as: a pointer or a click beside the
// rows does nothing. Without a mouse only keys come.
ListEvent list_event(Kit& k, int x1, int x2, int first_row, int count, int current);

}  // namespace uikit
