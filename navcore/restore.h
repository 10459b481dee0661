// A stored document worked back into the run's state, as the program that stored it had it when
// it stored it: what the documents program shows, plots and prints again, and what the almanac's
// export writes out. Nothing is worked out again; the values are the document's cells, read by
// the layout's readers (navcore/layout.h) that the programs' own loader uses.
#pragma once

#include <string>

#include "navcore/document.h"
#include "navcore/stelvar.h"

namespace navcore {

// read_voyage_data: the voyage data of a document.
// Returned (v): TAG, MONAT, JAHR := RECDATUM[0..2]; ORTSZEIT := RECZEIT; BG := RECBREITE;
//               LG := RECLAENGE; VS := RECFAHRT; RWK := RECKURS; AH := RECAH; and the
//               hemisphere letters NBG ('N'/'S') and NLG ('E'/'W') by the signs of BG and LG, the
//               letters the program printed with them (a document keeps no letters).
void read_voyage_data(const EINGABE& d, STELVAR& v);

// restore_document: a document of the kind of the program letter v.MENUE back into the run.
//
// Given:    d      the document
//           v.MENUE  the letter of its data file (navcore/letters.h)
//           file   the data file's name, for the report of a damaged document
// Returned (v):
//   all kinds    the voyage data (read_voyage_data); first the body table F, the names SN and
//                ST_NAMEE, the temperatures WT and LT, the hemisphere letters N, ASL, STLEX,
//                ELIPZ ('N') and FALL (none) are cleared, so that nothing of an earlier document
//                stays
//   sights       (S, F) ASL and STLEX (sight_counts); the sight columns 0 .. ASL with their names
//                and temperatures (read_sight_columns); the dead-reckoning position and time of
//                the last sight in column ASL with its letters N[0][ASL], N[1][ASL], the fix in
//                its column (3 for up to two sights, 0 for more), the error figures, ELIPZ 'J'
//                when the document has an error ellipse and more than two sights, and the
//                azimuths, intercepts and residuals of the active lines (read_sight_results):
//                exactly what the sun-sight program's loader puts back, so that the shared result
//                writers, plot and print blocks read what they read in the program
//   preparation  (M, A) the window, the observation time and its dead-reckoning position, the
//                recommended star of each sector, the Moon and planets (read_preparation_document)
//                with the letters N[0][0], N[1][0] of that position; WT[0], LT[0]
//   compass      (K) the readings, Zn, the errors with the stored true course, the object FALL
//                (when it is 1..8) and for a star its name SN[0] (read_compass_document); WT[0],
//                LT[0]
// Notes:
//  1. A sight document whose counts lie out of range (a last-sight index outside 0..7, a
//     negative count of erased lines) throws DataFileDamaged naming `file`; v is then unchanged.
//  2. Letters without documents restore the voyage data alone.
void restore_document(const EINGABE& d, STELVAR& v, const std::string& file);

}  // namespace navcore
