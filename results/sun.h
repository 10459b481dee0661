// The result screen of the sun-sight program: the time and dead-reckoning position of the last
// sight, the fix box, and the table of the active lines of position (AUSGABE, SCHREIB_STL); the
// writers of the two-line fix and of the least-squares fix with its random error. Shared: the
// sun-sight program shows it after its sights, and the line choice for erasing draws its rows
// with SCHREIB_STL; the documents program shows a stored sun or star document with the same
// writers (the fix computations are navcore/fix.h).
//
// Screen places (columns, rows): the header on row 2, the dead-reckoning box on columns 2..33 and
// the fix box on columns 34..79 of rows 4..9, the table from row 13 (line k on row 13 + k), the
// ellipse line on row 21, the residuals from column 63.
#pragma once

#include <string_view>

#include "navcore/fix.h"
#include "navcore/stelvar.h"
#include "uikit/kit.h"

namespace results {

// The notice when the lines in force give no fix.
inline constexpr std::string_view kFixNotPossible = " Fix is not possible, the lines of position are parallel !";

// AUSGABE: the result screen for the lines 0 .. ASL - STLEX (ASL + 1 sights taken), with the
// fix box left empty for the fix writers. Sun sights (MENUE 'S') are named " position line ".
// The text window is the whole screen afterwards, the background BKGR1.
void AUSGABE(uikit::Kit& k, navcore::STELVAR& v, int ASL, int STLEX);

// SCHREIB_STL: row y + line of the table, from column x: the number, the line's name SN[line]
// right-aligned in 15 (" position line " for MENUE 'S', which it also puts into SN), the azimuth
// F[kAzimuth][line] at x + 21, the intercept F[kIntercept][line] at x + 37 with "-" over the
// first place of its degrees when it is negative.
void SCHREIB_STL(uikit::Kit& k, navcore::STELVAR& v, int x, int y, int line, char MENUE);

// The two-line fix (column 3) into the fix box: latitude and longitude at column 42 of rows 6 and
// 7 with the letters of their own signs, "Fix adj.: " with the direction at column 59 of row 6,
// the distance at column 69 of row 7.
void write_two_line_fix(uikit::Kit& k, const navcore::STELVAR& v);

// The least-squares fix (column 0) of the lines 0 .. ASL - STLEX: as the two-line fix, then
// "Circle error radius: " at column 37 of row 8; with three or more active lines the ellipse line
// ("axis a: ", "axis b: ", "gamma : ") at column 6 of row 21; with four or more the residuals in
// nautical miles at column 63 beside each line, under the heading " Error to" / " position".
void write_least_squares_fix(uikit::Kit& k, const navcore::STELVAR& v, int ASL, int STLEX);

// ANALYTISCHER_ORT: the two-line fix computed and written. Parallel lines write nothing.
navcore::FixStatus ANALYTISCHER_ORT(uikit::Kit& k, navcore::STELVAR& v);

// ZUFAELLIGER_FEHLER: the least-squares fix with its random error computed and written.
// Parallel lines write nothing.
navcore::FixStatus ZUFAELLIGER_FEHLER(uikit::Kit& k, navcore::STELVAR& v, int ASL, int STLEX, char& ELLIPZ);

// The results of the lines in force: AUSGABE, then the fix by the program's rule (two sights:
// the analytic fix; more: least squares) and its writer. When the lines give no fix, the fix
// cells are cleared (clear_fix) and kFixNotPossible is shown in the red notice box.
navcore::FixStatus show_results(uikit::Kit& k, navcore::STELVAR& v);

// The fix of the least-squares slot after a line was erased: its latitude cleared, then
// ZUFAELLIGER_FEHLER over the remaining active lines (with the same refusal as show_results).
navcore::FixStatus refix_after_erase(uikit::Kit& k, navcore::STELVAR& v);

}  // namespace results
