// The screen writers of times and angles: the cursor to a place, then the text of the navcore
// formatter (navcore/writers.h).
#pragma once

#include <string_view>

#include "uikit/kit.h"

namespace uikit {

// At column SP, row LI: the time X (decimal hours) as "hh h mm : ss", then the line ends (the
// cursor goes to the start of the next row).
void ZEITAUSGABE(Kit& k, int SP, int LI, double X);
// At column SP, row LI: |X| (degrees) as "ddd ° mm.mm ` " followed by S.
void GRADAUSGABE(Kit& k, int SP, int LI, double X, std::string_view S);

}  // namespace uikit
