// The screens of a twilight plan: the window of the Time command, the heading of the stars, the
// lines of the recommended stars and of the candidates, the line of a body of the Moon & Planets
// command, and the summary of a stored preparation that the documents program shows. Each writer
// draws from the values it is given (the window's pass, or the state of the plan, in force or
// restored from a document) and changes nothing in them (but the hemisphere letters that
// AUSGABE_TWILPLAN puts into N).
//
// Screen places are absolute columns and rows unless a writer says it writes into the current
// text window.
#pragma once

#include <string>

#include "navcore/letters.h"
#include "navcore/stelvar.h"
#include "navcore/twilight.h"
#include "uikit/kit.h"

namespace results {

// The dead-reckoning position of column 0: "Lat.:" at (10, 6) with the latitude at (17, 6) and
// its letter, "Lon.:" at (40, 6) with the longitude at (52, 6) and its letter.
void show_dead_reckoning(uikit::Kit& k, const navcore::STELVAR& v);

// The window of one pass in colour TXTC, as UT1_ZZ_TWIL shows it:
//  - the dates of the four times where their reduction stepped the day: earliest UT1 and zone time
//    at column 4 of rows 10 and 11, latest at column 39 of rows 10 and 11 (five blanks where
//    there is none, and at column 39 of rows 8 and 9 and column 4 of rows 12 and 13);
//  - both limits: "Earliest time of observation :" at (10, 8), "UT1      : " at (10, 10) with the
//    time at (22, 10), "ZZ       : " at (10, 11) with the zone time at (22, 11); the latest the
//    same from column 45 with the times at column 57;
//  - no nautical twilight: "Output not possible ," and "Sun is not under -12 ° ." on the side
//    of the missing limit (morning: the earliest, left; evening: the latest, right), the other
//    side as above.
// A pass without a window (possible() false) writes its notice instead (no_window_notice).
void show_window(uikit::Kit& k, const navcore::WindowPass& w, navcore::Twilight tw, int TXTC);

// The notice of a day without a window: columns 10..78 of rows 9..12 cleared, at (10, 10)
// "Data about the observation time ist not possible," and at (10, 11) "because sun is above
// -6 °." (or, when the sun stays below 6 degrees all day, "because sun is below -6 ° all day."),
// in the main text colour SCHR15 on BKGR1, so that it can be read.
void no_window_notice(uikit::Kit& k, const navcore::WindowPass& w);

// The heading of the Stars and Moon & Planets commands: "Output of the recommended stars at
// UT1 : " at (10, 8), the observation time reduced into 0..24 at (53, 8), and, when it lies on
// another day than the voyage date, that day and month ("20. 6.") at (70, 8).
void stars_heading(uikit::Kit& k, const navcore::STELVAR& v);

// The live display of the scan: the new recommendation of sector k at (10, k + 13): the number
// k + 1, ". ", the name right-aligned in 13, " Zn : ", the azimuth at column 32 and, at column 49,
// "ehs : " with the ehs at column 56 (each with a blank after it).
void recommended_star(uikit::Kit& k, const navcore::STELVAR& v, int sector);

// SET_SEC_ST: line SEC + 1 of the sector window (in the current text window): a blank, the
// number SEC + 1, ". ", the name SN[SEC + 1] right-aligned in 16, " Zn : ", the azimuth at
// column 26, "ehs : " at column 41 and the ehs at column 47.
void SET_SEC_ST(uikit::Kit& k, const navcore::STELVAR& v, int SEC);

// SCHREIB_ST: line SEC_ST + 1 of the candidate window (in the current text window): at column 2
// the number SEC_ST + 1 and the name STN[SEC][SEC_ST] right-aligned in 16, " Zn : ", the azimuth
// at column 26, "ehs : " at column 41 and the ehs at column 47.
void SCHREIB_ST(uikit::Kit& k, const navcore::STELVAR& v, int SEC, int SEC_ST);

// The result line of body slot n in the selection window (in the current text window), at
// column 2 of line n + 3: ehs above 0: the name right-aligned in 10, "  Zn :   ", the azimuth
// (6 wide, 2 decimals), " °       ehs :   ", the ehs (6, 2) and " °"; otherwise the name and
// ".... object  is not visible     !!" right-aligned in 40.
void body_line(uikit::Kit& k, const navcore::STELVAR& v, int n);

// AUSGABE_TWILPLAN: a stored preparation as the documents program shows it, from the state its
// document restored (the window cells, the observation time and position, the recommended stars,
// the Moon and planets):
//  - columns 2..79 of rows 11..18 cleared; at column 5: "Dead reckoning position" (row 12),
//    "Lat .. : " and the latitude (row 13, at column 14), "Lon... : " and the longitude (row 14),
//    "UT1 .. : " and the observation time (row 15, at column 15; reduced into 0..24, its day and
//    month after it when it lies on another day), "Time of observation " (row 17), "from: " and
//    the earliest time (row 18, at column 11), "to  : " and the latest (row 19), a limit that does
//    not exist as "not possible";
//  - "  Azimuth " at (49, 5) and "  ehs" at (64, 5); each sector s at row s + 7: at column 32 the
//    number, ".", the name right-aligned in 14 and a blank, the azimuth at column 49 and the ehs
//    at column 64;
//  - each body n at row n + 16: at column 32 the number, ".", its name right-aligned in 14 and a
//    blank; with an ehs above 0 the azimuth at column 49 and the ehs at column 64; 0 "  was not
//    calculated !", below 0 "  was not visible !".
// The hemisphere letters of the position come from its signs (they are put into N[0][0] and
// N[1][0]).
void AUSGABE_TWILPLAN(uikit::Kit& k, navcore::STELVAR& v);

}  // namespace results
