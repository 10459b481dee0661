#include "uikit/lists.h"

#include "uikit/mnuleist.h"

namespace uikit {

ListEvent list_event(Kit& k, int x1, int x2, int first_row, int count, int current) {
  // The pointer is read before the keyboard, so that a pointer moved and then a key pressed are
  // taken in that order when both have come since the last reading.
  if (k.mouse.M_DA()) {
    int X = 0, Y = 0, BUT = 0;
    k.mouse.MXYBUTT(X, Y, BUT);
    if (BUT == 2) return {kEsc, 0};
    int PX = 0, PY = 0;
    k.mouse.pointer_cell(PX, PY);
    if (PX >= x1 && PX <= x2 && PY >= first_row && PY < first_row + count) {
      const int row = PY - first_row + 1;
      if (BUT == 1) return {kReturn, row};
      if (BUT == 0 && row != current) return {kListNothing, row};
    }
  }
  if (k.scr.KEYPRESSED()) {
    char C = 0;
    int I = 0, X = 0, Y = 0, BUT = 0;
    LIESZEICHEN(k, C, I, X, Y, BUT);
    return {code_of(C), 0};
  }
  return {};
}

}  // namespace uikit
