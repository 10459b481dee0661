#include "uikit/lists.h"

#include "uikit/mnuleist.h"

namespace uikit {

int list_event(Kit& k, int pointer_row) {
  if (k.scr.KEYPRESSED()) {
    char C = 0;
    int I = 0, X = 0, Y = 0, BUT = 0;
    LIESZEICHEN(k, C, I, X, Y, BUT);
    return code_of(C);
  }
  if (!k.mouse.M_DA()) return kListNothing;
  int X = 0, Y = 0, BUT = 0;
  k.mouse.MXYBUTT(X, Y, BUT);
  if (BUT == 1) return kReturn;
  if (BUT == 2) return kEsc;
  if (Y > pointer_row) return kListDown;
  if (Y < pointer_row) return kListUp;
  return kListNothing;
}

}  // namespace uikit
