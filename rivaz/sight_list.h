// The sight list of the Ka & Time command: up to eight sights of the sun's lower limb, each with
// its time (UT1), sextant altitude and water and air temperature, typed into a framed list on
// rows 13..22; the entry and check of one row; and the choice of a line of position for the
// Erase Pos.Line command.
#pragma once

#include <array>
#include <string_view>

#include "navcore/stelvar.h"
#include "uikit/kit.h"
#include "uikit/maske.h"

namespace rivaz {

// The sight mask: hour, minute, second, sextant degrees and minutes, water and air temperature.
// Drawn with the column offset 8 and the row offset r + 3, row r (1..8) stands on screen row
// 13 + r with its fields at columns 19, 24, 29, 37, 42, 54 and 64.
extern const std::array<uikit::MaskField, 7> SON_MSK;
inline constexpr int kSightColumnOffset = 8;
constexpr int sight_row_offset(int r) { return r + 3; }

// TEST_RIVAZ: the plausibility test of sight row r (1..8): its sextant altitude within 0.8 degree
// of the altitude computed for the dead-reckoning position at its time. A sight that fails is
// announced with " Sextant altitude is not correct ! e.g.: " and the computed altitude, the
// notice's second line `choices`; `correct` is true when the notice was closed with Return (or
// the left button: correct the row), false with Esc (or the right button).
bool TEST_RIVAZ(uikit::Kit& k, navcore::STELVAR& v, int r, std::string_view choices, bool& correct);

// SON_ZEIT_KA: one row r (1..8) of the list, at the offsets SP, LI, until it is accepted.
// Mode 0 lets the user edit the row first (the mask reader; F10 or a click outside the fields
// ends the editing); mode 1 only checks it. ST_NAMEE[r - 1] becomes r (2 places) and
// ". pos.line ". A row with an empty hour field is cleared and accepted. Otherwise every field is
// read with its range (the value reader asks again with the hint until it is right):
//   hour "(0..47)" 0..47 (24 + hours for the day after the voyage data's UT date),
//   minute " (0..59)" 0..59, second " (0..59)" 0..59, degrees " (8..70)" 8..80,
//   minutes "  (0..59.99)" 0..59.99, water "(-10..+40)" -10..40, air "(-20..+60)" -20..60;
// an empty temperature field becomes "10.00" (10.0 degC). F[kTime][r - 1] gets the time (hours
// from 0 h UT1 of the voyage data's date), F[kSextantAltitude][r - 1] the sextant altitude, WT
// and LT the temperatures. The row is accepted when it passes the plausibility test; a row that
// fails is opened for editing (in mode 1 as well) when its notice is closed with Return, until it
// passes or is emptied; closed with Esc (or the right button) the row is left as it stands and
// false is returned. The notice says so: " RETURN - correct the sight,  ESC - back to the list "
// in mode 0, " ... ESC - back to the menu " in mode 1. Returns true when the row is accepted.
bool SON_ZEIT_KA(uikit::Kit& k, navcore::STELVAR& v, int SP, int LI, int r, int mode);

// BEOBDATEN_RIVAZ: the sight list. Up and Down (or the pointer moving) choose a row, Return (or
// the left button) edits it, Esc or F10 (or the right button) asks "Have you change the input
// data ?": the list is left when that window is closed with Return; a "no" puts back the rows as
// they were on entry (and shows them). The sights are the rows from row 1 up to the first row
// with an empty hour field; each is checked again (and opened for editing when it fails).
// ASL := their number - 1, and true is returned. Esc at a sight that fails this check leaves the
// list for the menu: false is returned, the rows stay as typed, and the body table, the
// temperatures and the input names are as they were on entry (ASL unchanged), so that the
// results in force are those of before. With fewer than two sights "The minimal configuration
// are two objects !" and the list again. The screen under the list is put back afterwards.
bool BEOBDATEN_RIVAZ(uikit::Kit& k, navcore::STELVAR& v, int& ASL);

// STL_AUSSUCHEN: the choice of a line among the active lines 0 .. n of the result table. Up and
// Down (or the pointer) move the highlight, without wrapping; Return (or the left button):
// STNR := the chosen line's number (1-based), GO stays true; Esc, Ctrl-C (or the right button):
// GO := false.
void STL_AUSSUCHEN(uikit::Kit& k, navcore::STELVAR& v, char MENUE, int& STNR, int n, bool& GO);

}  // namespace rivaz
