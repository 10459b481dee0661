// The planner's two dialogues: the catalogue scan with the choice of the recommended stars
// (V_STERN, AUSWAHL_ST) and the selection of the Moon and the planets (V_PLANETEN_MOND,
// PLANETEN_AUSW).
#pragma once

#include "navcore/stelvar.h"
#include "uikit/kit.h"

namespace twilplan {

// V_STERN: ANZHL := 49; when the scan is not up to date (ST_OK false) the catalogue OPTSTERN.DAT
// is read and scanned (navcore::scan_catalogue) with the live display of each new recommendation
// (results::recommended_star), and ST_OK := true; then the choice dialogue AUSWAHL_ST; then the
// whole screen as the text window and columns 9..72 of rows 9..20 cleared. A catalogue that cannot
// be read ends the program with the platform's report (platform::IoError).
void V_STERN(uikit::Kit& k, navcore::STELVAR& v, int& ANZHL, bool& ST_OK);

// AUSWAHL_ST: the eight sectors in a framed window (columns 9..71, rows 11..20) with the help line
// on row 24. Up and Down (or the pointer) move the highlight (no wrapping); Esc or F10 (or the
// right button) leave; Return (or the left button) opens the sector's candidates: "no star in
// this part !" for 1.5 s when it has none, otherwise a framed list in which Up and Down choose,
// Return takes the candidate as the sector's star (navcore::take_candidate) and Esc or F10 leave it
// unchanged; then the sectors again. A blank does nothing; other keys ring the bell.
void AUSWAHL_ST(uikit::Kit& k, navcore::STELVAR& v);

// V_PLANETEN_MOND: the selection of the five bodies in a framed window (columns 9..71, rows
// 11..20) with the help line on row 24. Each body chosen with Return (PLANETEN_AUSW) is computed
// for the observation time (ephemeris::compute_body) and its line shows its azimuth and ehs, or
// that it is not visible; Esc or F10 leave. Afterwards columns 9..72 of rows 9..20 and the help
// line are cleared.
void V_PLANETEN_MOND(uikit::Kit& k, navcore::STELVAR& v);

// PLANETEN_AUSW: one choice in the list: Up and Down (or the pointer) move the highlight IW
// (1..5, no wrapping), Return gives the letter of entry IW, Esc or F10 give PL = 248 ("leave").
void PLANETEN_AUSW(uikit::Kit& k, char& PL, int& IW);

}  // namespace twilplan
