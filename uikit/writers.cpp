#include "uikit/writers.h"

#include "navcore/writers.h"

namespace uikit {

void ZEITAUSGABE(Kit& k, int SP, int LI, double X) {
  k.scr.GOTOXY(SP, LI);
  k.scr.WRITELN(navcore::ZEITAUSGABE_TEXT(X));
}

void GRADAUSGABE(Kit& k, int SP, int LI, double X, std::string_view S) {
  k.scr.GOTOXY(SP, LI);
  k.scr.WRITE(navcore::GRADAUSGABE_TEXT(X, S));
}

}  // namespace uikit
