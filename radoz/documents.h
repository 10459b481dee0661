// The documents of the data file shown: the list of the eight to choose from (Calc. from), the
// summary of the document in the buffer (Input data), and each kind of document worked out and
// shown on its output screen (Output data) and printed again (Print). The screens, the plot and
// the chart of a stored document are the shared ones of results/documents.h.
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

// The program's screen with the summary of the document in the buffer: the frame (an output
// screen may have replaced it), "Reading of file : " and the file's name at (6, 2), the document
// worked out (work_out) and its summary (results::SUCHANZEIGE; the voyage data alone when its
// counts are damaged), the document's number.
void show_summary(Radoz& r);

// "No.: " and the document's number LFD + 1 at column 70, row 2.
void write_document_number(Radoz& r);

// ---- Output data, Graphic and Print of each kind ----

// Output data of the document worked out: a sun or star document on its own output screen
// (results::AUSGABE_RIVAZ_STERN, "no fix" for one stored without a fix); a preparation
// (results::AUSGABE_TWILPLAN) or a compass document (results::AUSGABE_ZEZUZEZ) over its summary,
// which their screens complete.
void show_output(Radoz& r);

// The protocol of a sun or star document, as the sun-sight program prints it: the voyage values,
// the sights, the azimuths and intercepts, the fix.
void print_sights(Radoz& r);

// The protocol of a compass document, as the compass check prints it.
void print_compass(Radoz& r);

// The protocol of a preparation, as the planner prints it.
void print_twilight(Radoz& r);

}  // namespace radoz
