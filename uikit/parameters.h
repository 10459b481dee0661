// The command-line values and the configuration taken at the start of a working program, with the
// notice of a value the program refuses.
#pragma once

#include <string>
#include <vector>

#include "navcore/params.h"
#include "navcore/stelvar.h"
#include "uikit/kit.h"

namespace uikit {

// The parameter and configuration intake (navcore::FILL_RECORD) into v.READDISK, v.ZAHL,
// v.STELO_EING, v.FBK_STR and v.FB. Each word whose value does not fit its field or lies out of
// its range is named in the red notice box, " Parameter B=123 refused: latitude -90 < B < 90 "
// (closed with Esc or the right button), one after the other; the program then goes on with
// READDISK 1, loading the latest document as for any invalid parameters. `words` are the
// command-line words, the last one the program letter; `today` is the system date.
void take_parameters(Kit& k, navcore::STELVAR& v, const std::vector<std::string>& words, navcore::CivilDate today);

// The text of the notice for one refused word (the word shown with at most 20 characters).
std::string refused_parameter_text(const navcore::RefusedParameter& refused);

}  // namespace uikit
