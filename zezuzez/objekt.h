// The object of a bearing: the dialogue that asks which object the gyro bearing was taken of and
// when (KP_OBJEKT_EINGABE), the star look-up by name (STERN_VORH), and the Objekt command that
// works out the object's true azimuth and checks it.
//
// Screen places: the dialogue's frame on columns 5..75, rows 9..21, the list of the eight objects
// at column 10 of rows 12..19, the name, true bearing and stop watch fields on columns 40..69 of
// rows 12..14, the star's look-up on row 24.
#pragma once

#include <array>
#include <string>

#include "navcore/stelvar.h"
#include "uikit/kit.h"
#include "uikit/maske.h"
#include "zezuzez/state.h"

namespace zezuzez {

// The masks of the dialogue: the star's name (40, 13), the landmark's true bearing (58, 13), the
// stop watch's minutes (63, 14).
extern const std::array<uikit::MaskField, 1> STNAME_MSK;
extern const std::array<uikit::MaskField, 1> PEIL_MSK;
extern const std::array<uikit::MaskField, 1> TWIL_MSK;

// STERN_VORH: looks the star STN up in "OPTSTERN.DAT" (records 0..49, the first of exactly that
// name) and says so at column 10 of row 24: " ---> Star   " STN " is " and "available.    OK ! "
// (2 seconds) or "not available ! " (3 seconds); the row is blanked afterwards. Found: its
// catalogue values go into F[6..9][0] and the result is true. An empty name finds nothing.
// A catalogue that cannot be read raises platform::IoError.
bool STERN_VORH(uikit::Kit& k, navcore::STELVAR& v, const std::string& STN);

// KP_OBJEKT_EINGABE: the object dialogue.
//  - The framed window "> Input of object <" with the question and the list of the eight
//    objects; the highlight moves with Up and Down (not past the ends) and with the mouse
//    pointer's row; Return or the left button takes the highlighted object, a digit 1..8 that
//    object at once; Esc, F10 or the right button cancel (FALL = Esc or 'D').
//  - A star ('2'): its name in the mask "star name : ", in capitals, until the catalogue knows
//    it (SN[0] := the name). Esc or the right button in the name, or an empty name, cancel the
//    dialogue (FALL = Esc).
//  - A landmark ('8'): its true bearing from the chart into F[kTrueAzimuth], checked 0..360;
//    F[kObjectAltitude] := 45.
//  - Then, for every object, the stop watch's minutes since the voyage data's time (0..59):
//    F[kBearingTime] := ORTSZEIT + the minutes.
// FALL is the object '1'..'8' chosen, or Esc / 'D' when the dialogue was cancelled.
void KP_OBJEKT_EINGABE(uikit::Kit& k, navcore::STELVAR& v, ObjectInput& in, char& FALL);

// The Objekt command: the dialogue, the object's altitude and true azimuth for the bearing
// (ephemeris::KP_OBJEKT_RECHNEN), and its checks in this order: at or below 1 degree " The object
// is out of sight. Please a new input ! " (red) and the dialogue again; above 65 degrees " The
// object is to high. Attention, values incorrect ! " (green, the results stand); a body's azimuth
// more than 3 degrees from the gyro bearing (as the angle between the two) " Azimuth of the
// object is not correct ! " (red) and " correct azimuth :       " Zn " °   " (green).
// Returns true when an object was worked out: v.FALL is it. A cancelled dialogue restores the
// object, its cells and the star's name of before the command (also after an object out of
// sight) and returns false.
bool objekt_command(uikit::Kit& k, navcore::STELVAR& v, ObjectInput& in);

}  // namespace zezuzez
