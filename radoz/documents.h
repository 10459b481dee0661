// The documents of the data file shown: the list of the eight to choose from (Calc. from), the
// summary of the document in the buffer (Input data), and each kind of document worked out and
// shown as its program showed it (Output data), re-drawn (Graphic) and printed again (Print).
#pragma once

#include <array>
#include <string>

#include "navcore/document.h"
#include "radoz/commands.h"
#include "uikit/maske.h"

namespace radoz {

// The document in the buffer worked back into the state (navcore::restore_document), with
// st.no_fix. A document whose counts are damaged is named in the red notice (the voyage data
// alone are then restored) and false is returned.
bool work_out(Radoz& r);

// ---- The list of Calc. from ----

// The list mask EINGMSK: day, month, year, hours, minutes, seconds of RECZEIT, latitude degrees,
// minutes and N/S, longitude degrees, minutes and E/W, on one line from the column offsets 1, 6,
// 11, 18, 23, 28, 33, 38, 46, 50, 56, 64, with " . ", " . ", " h ", " : ", " ° ", " ` ", " ° ",
// " ` " after their fields.
extern const std::array<uikit::MaskField, 12> EINGMSK;
using SUMMARY = std::array<std::string, 12>;

// The summary of a document in the list: the date (widths 2, 2, 4), the time split into hours,
// minutes and seconds (seconds rounded, 60 carried; width 2 each), the latitude's degrees (2),
// minutes (5.2) and letter by its sign, the longitude's degrees (3), minutes (5.2) and letter,
// each cut to its field's length.
SUMMARY summary_record(const navcore::EINGABE& d);

// DAT_AUSWAHL: the eight documents of the file listed in a frame on rows 13..22 (document k on
// row 13 + k, the current one in SCHR14), chosen with Up and Down (or the pointer), taken with
// Return (or the left button): LFD := its number 0..7. Esc, F10 or the right button leave LFD as
// it was. The rows under the list are put back afterwards.
void DAT_AUSWAHL(Radoz& r, int& LFD);

// ---- The summary of Input data ----

// SUCHANZEIGE: the document in the buffer worked back into the state (navcore::restore_document)
// and its summary in the work area: the date, the time, the dead-reckoning position, speed,
// course and height of eye; for sun and star sights the temperatures of the first sight and
// every sight's name, time UT1 and sextant altitude. Returns false (after a red notice naming the
// damage) when the document's counts are damaged; the voyage data are then shown alone.
bool SUCHANZEIGE(Radoz& r);

// The program's screen with the summary of the document in the buffer: the frame (an output
// screen may have replaced it), "Reading of file : " and the file's name at (6, 2), the summary
// (SUCHANZEIGE), the document's number.
void show_summary(Radoz& r);

// "No.: " and the document's number LFD + 1 at column 70, row 2.
void write_document_number(Radoz& r);

// ---- Output data, Graphic and Print of each kind ----

// AUSGABE_RIVAZ_STERN: a sun or star document on the sun-sight program's result screen: the time
// and dead-reckoning position of the last sight, the stored fix (with its circle error radius,
// error ellipse and residuals where it has them), the active lines; under them how many lines
// were erased. Shown as stored; nothing is worked out again.
void AUSGABE_RIVAZ_STERN(Radoz& r);

// GR_AUSGABE_RIVAZ_STERN: the position-line plot of the document (graphics::STANDLINIENBILD with
// the stored lines, fix and error figures), the text screen put back afterwards.
void GR_AUSGABE_RIVAZ_STERN(Radoz& r);

// The protocol of a sun or star document, as the sun-sight program prints it: the voyage values,
// the sights, the azimuths and intercepts, the fix.
void print_sights(Radoz& r);

// AUSGABE_ZEZUZEZ: a compass document: its object, the star's name for a star, the time of the
// bearing, and the compass check's result window (results::KP_AUSGABE_FENSTER) with the stored
// readings and errors, the stored true course among them. Nothing is worked out again.
void AUSGABE_ZEZUZEZ(Radoz& r);

// The object's name of the compass document's screen for FALL '1'..'8' ("S u n" .. "Landmark");
// empty for none.
std::string object_name(char FALL);

// The protocol of a compass document, as the compass check prints it.
void print_compass(Radoz& r);

// AUSGABE_TWILPLAN: a stored preparation on the program's screen: its summary, then the plan
// (results::AUSGABE_TWILPLAN): the dead-reckoning position and the time of the observation, the
// window, the recommended star of each sector, the Moon and the planets.
void AUSGABE_TWILPLAN(Radoz& r);

// GR_AUSGABE_TWILPLAN: the star chart of the preparation (graphics::TWIL_BILD with the
// recommended stars alone: a document keeps no candidates), the text screen put back afterwards.
void GR_AUSGABE_TWILPLAN(Radoz& r);

// The protocol of a preparation, as the planner prints it.
void print_twilight(Radoz& r);

}  // namespace radoz
