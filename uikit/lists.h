// The keys and the pointer of a vertical list of the kit's programs (the sight list and the line
// choice, the star and planet choices, the objects of a bearing): one row highlighted, Up and
// Down to move it, Return to take it, Esc or F10 to leave. The list draws its rows itself; this
// reads one event for it.
#pragma once

#include "uikit/kit.h"

namespace uikit {

// Events of a list. Keys count by their character alone, as the classic lists do: the scan codes
// of Down (80), Up (72) and F10 (68) are the letters P, H and D.
inline constexpr int kListDown = 80;
inline constexpr int kListUp = 72;
inline constexpr int kListMenuKey = 68;
inline constexpr int kListNothing = ' ';  // nothing happened (no key, no button)

struct ListEvent {
  // The key by its character alone (an extended key by its scan code); Return for the left
  // button on a row, Esc for the right button anywhere; kListNothing when nothing was pressed.
  int key = kListNothing;
  // The row (1..count) under the pointer: for the left button, the row clicked; without a
  // button, the row the pointer was moved onto when it is not the current one. 0 for a key, and
  // when the pointer is on no row.
  int row = 0;
};

// One event of the list whose rows 1..count stand on screen rows first_row .. first_row +
// count - 1, in columns x1..x2, `current` highlighted. Without a button and a key nothing but
// kListNothing. With a mouse, read first (so that a pointer moved and then a key pressed are
// taken in that order when both have come since the last reading): the right button is Esc; the
// left button on a row is Return on that row (the caller moves the highlight to `row` first,
// then acts); the pointer on a row other than the current one gives that row with kListNothing
// (the highlight follows the pointer at once). What counts is the pointer the user sees, not the
// cell of the box the list confines it to that a terminal's pointer outside the box is read as:
// a pointer or a click beside the rows does nothing. A key waiting is read with the Alt-X
// question (LIESZEICHEN).
ListEvent list_event(Kit& k, int x1, int x2, int first_row, int count, int current);

}  // namespace uikit
