// Loading the latest document into the shared state and the input masks.
#pragma once

#include "navcore/stelvar.h"

namespace navcore {

// D_LESEN: loads the document held in v.EINGABEDATEN, by the layout of navcore/layout.h (the
// cells of the sight and compass documents through its readers; the masks here).
//
// Given (v):  EINGABEDATEN  the latest document of the file of program letter MENUE
//             DATEINAME     the file's name (for the report of a damaged document)
// Returned:   READDISK      1, or 2 when the document holds no lines (ASL = 0: a new input)
//             ELLIPZ        'J' when the document has an error ellipse (semi-axis a > 0) and more
//                           than two lines; otherwise unchanged
//             ASL           round(RECZAHLA[3][2]), the index of the last sight
//             v.STELO_EING  the 15 voyage fields as text, each cut to its field length: day and
//                           month Str(x:2), year Str(x:4); the time RECZEIT split into h, m, s
//                           (split_time, seconds rounded with carry) Str(x:2) each; latitude
//                           degrees trunc(|B|):2, minutes frac(|B|)*60:5:2, letter 'S' when
//                           B < 0 else 'N'; longitude degrees :3, minutes as latitude, letter
//                           'W'/'E'; speed :2:1, course :3:1, height of eye :2:1 (a height of
//                           0, as in a new file's empty records, leaves the field as it was:
//                           the configured height of eye)
//             v.SON_EING, v.STD_EING  cleared, then for letters S and F the sight rows 0..ASL
//                           (none for a document without lines: ASL = 0 and no sextant altitude
//                           in column 0; the temperatures WT, LT are then left as they were)
//             letters F, K, S:  the sight columns 0..ASL of F, SN, ST_NAMEE, WT, LT; the dead-
//                           reckoning position and fix of the last sight; the error figures;
//                           N[0][ASL], N[1][ASL]; STLEX; azimuths, intercepts and residuals of
//                           the lines 0..ASL - STLEX
//             letter K:     the compass cells back into F, the four readings into
//                           EINGABEKPDATEN, FALL, and for object 2 the star name SN[0]
// Notes:
//  1. The document is checked before anything is changed (check_document, navcore/layout.h):
//     for the letters F, K and S a last-sight index outside 0..7 or a negative count of erased
//     lines would index past the body table, for the other letters ASL must be an integer; the
//     voyage data and every value the letter's reader takes back must lie in its range. A
//     document that fails is reported as damaged (DataFileDamaged naming DATEINAME).
//  2. The compass readings were typed into fields of 5 characters; each comes back as the
//     shortest text of the stored value that fits the field (navcore::reading_text: 12.34 stays
//     "12.34", 12.3 is "12.3", 123.45 is "123.5"), so that a reading is not cut to fewer digits
//     than it was typed with, however often it is reloaded.
//  3. FALL takes the digit of the stored object number 1..8; any other number leaves it.
//  4. For the letter K the compass cells are read after the sight results, so that they win
//     where the two share a cell: the time of the last sight (RECZAHLA[2][5], never filled by a
//     compass document) would otherwise overwrite the bearing's time F[kBearingTime].
void D_LESEN(STELVAR& v, int& READDISK, char& ELLIPZ, int& ASL);

// The voyage mask's time, position, speed and course fields (mask fields 4 to 14) in the text
// forms of a loaded document: hour, minute, second of the split time (width 2 each); latitude
// degrees (2) and minutes (5.2) and its letter; longitude degrees (3) and minutes (5.2) and its
// letter; speed (2.1) and course (3.1). The command-line prefill uses the same forms.
// Latitude and longitude are first rounded to the 0.01' the fields show (to_hundredth_minute), so
// that minutes which would show as 60.00 carry into the degrees.
void put_voyage_fields(EINGDSTYP& mask, double time, double latitude, double longitude, double speed, double course);

}  // namespace navcore
