// The compass readings at the moment of a bearing (the Bearing command's input pass): the mask
// KP_EIN_MASKE of the gyro course, the magnetic compass course, the gyro bearing and the
// variation on rows 6 and 7, edited with the mask reader and then read with their ranges into
// the body table.
#pragma once

#include <array>

#include "navcore/stelvar.h"
#include "uikit/kit.h"
#include "uikit/maske.h"

namespace zezuzez {

// Gyro Course (6, 6), Compass Course (6, 7), Gyro Bearing (40, 6), Variation (40, 7): five
// places each, followed by " °". Its data record is STELVAR::EINGABEKPDATEN in this order.
extern const std::array<uikit::MaskField, 4> KP_EIN_MASKE;

// One input pass: the help line on row 22, "Input data for the compass check" at column 5 of
// row 2, the mask edited until F10 (or a click outside its fields), then each reading checked
// with its range and put into the body table: GC and CC 0..360, GB 0..360, Var -30..30 (a value
// out of range or unreadable is typed again in the value reader's box with the hint
// "GC : correct b.e.  20.5" and the like). The help line is blanked afterwards.
void KP_EINGABE(uikit::Kit& k, navcore::STELVAR& v);

}  // namespace zezuzez
