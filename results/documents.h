// The screens of a stored document, as the documents program shows them once the document is
// worked back into the state (navcore::restore_document): the summary of the voyage data and the
// sights (SUCHANZEIGE), the output of a sun or star document (AUSGABE_RIVAZ_STERN), of a compass
// document (AUSGABE_ZEZUZEZ; a preparation's is AUSGABE_TWILPLAN, results/twilight.h), and the
// position-line plot and the star chart drawn again from the stored values (GR_AUSGABE_RIVAZ_STERN,
// GR_AUSGABE_TWILPLAN). Nothing is worked out again: every value shown is a stored cell.
//
// Screen places are absolute columns 1..80 and rows 1..25, inside the frame of the documents
// program's screen (separator rows 3 and 23); the writers clear only the parts of the work area
// their layout names. Angles are written by the angle writer (degrees and minutes, uikit
// GRADAUSGABE), times by the time writer (ZEITAUSGABE), hemisphere letters from the signs.
#pragma once

#include <string>

#include "navcore/stelvar.h"
#include "platform/graphics.h"
#include "platform/printer.h"
#include "uikit/kit.h"

namespace results {

// SUCHANZEIGE: the summary of a document, in the current colours.
//  - Columns 2..79 of rows 4..20 cleared. At column 5: "Data from : " and the date (day " . "
//    month " . " year) on row 5; "UT1 .. : " with the time at column 17 on row 6; "Dead
//    reckoning position" on row 8, "Lat... : " and "Lon... : " with the position at column 14
//    on rows 9 and 10; "Speed  : " (10.2) " kt", "Course : " (10.2) " °", "Height : " (10.2)
//    " m" on rows 12..14.
//  - Sun and star documents (v.MENUE S, F) when `sights` is true: "Temperature " on row 16,
//    "Water  : " WT[0] and "Air    : " LT[0] (10.2) " °C" on rows 17 and 18; the headings
//    " UT1 of obs." at (49, 5) and " Sext.altitude" at (64, 5); each sight c = 0..ASL on row
//    c + 7: at column 32 the number c + 1, ".", its input name ST_NAMEE[c] right-aligned in 14
//    and a blank, its time at column 50, its sextant altitude at column 64.
void SUCHANZEIGE(uikit::Kit& k, const navcore::STELVAR& v, bool sights = true);

// The words of the count of removed lines: "One" .. "Seven" (eight sights leave at most seven to
// remove), the digits beyond.
std::string removed_lines_count(int STLEX);

// AUSGABE_RIVAZ_STERN: a sun or star document (ASL + 1 sights, STLEX lines removed, the fix in
// its column: 3 for up to two sights, 0 for more), in the current colours.
//  - Columns 2..79 of rows 4..22 cleared; "Output data of a document" at (6, 21).
//  - At column 5: "UT1 : " with the time of the last sight F[2][ASL] at column 11 (row 5); "Dead
//    reckoning position" (row 7), "Lat: " and "Lon: " with the position of the last sight
//    F[0][ASL], F[1][ASL] (rows 8, 9).
//  - At column 30: "Fix position" (row 4), "Lat: " and "Lon: " with the fix (rows 5, 6), each
//    with the letter of its own sign; "FA : " with the direction (5.2) " ° / " and the distance
//    (4.2) " NM" at (54, 5). With three or more sights "Error radius:" (5.2) " NM" at (54, 6),
//    and when the ellipse's axis a is above 0 "Ellips error : axis  a: " a (5.2) " NM " " b: " b
//    (5.2) " NM" at (30, 8) and "Angle betw. meridian & great axis : " gamma (5.2) " °" at
//    (30, 9).
//  - The headings " Azimuth" at (23, 11) and "Altitude intercept" at (39, 11); with five or more
//    sights "   Error to" and "   position" at (58, 11) and (58, 12). Each line c = 0..ASL - STLEX
//    on row c + 13: at column 5 the number c + 1, ".", its name SN[c] right-aligned in 14 and a
//    blank (sun lines " position line ", the name of the sun-sight program's screen); the azimuth at column 23 and the intercept at column 39 (a negative one with "-" at
//    column 39); with five or more sights the residual in NM (9.2) " NM" at column 57.
//  - Lines removed: "<count> position line removed  !!!! " (or "... lines removed  !!!! ") at
//    column 5 of row ASL + 14 (removed_lines_count).
//  - A document without a fix (has_fix false: navcore::sight_document_has_fix) shows "no fix" at
//    (30, 5) and why at (30, 6) ("(the lines of position are parallel)", or "(one line of
//    position)" for a single sight) instead of the fix, its direction, radius and ellipse, and
//    no residuals.
void AUSGABE_RIVAZ_STERN(uikit::Kit& k, const navcore::STELVAR& v, bool has_fix);

// The object's name of the compass document's screen for FALL '1'..'8': "S u n", "S t a r ",
// "M o o n", "M a r s", "V e n u s", "Jupiter", "Mercur", "Landmark"; empty for none.
std::string object_name(char FALL);

// AUSGABE_ZEZUZEZ: a compass document, in the current colours, over its summary.
//  - Columns 31..79 of rows 11..19 cleared. At column 5: "Bear.object: " and the object's name
//    (row 16); for a star "Star ..... : " and its name SN[0] (row 17); "Bear. time : " with the
//    time of the bearing at column 18 (row 18).
//  - The compass calculation, each label right-aligned in 10 and its value (6.2) " °":
//    column 35, rows 5..12: "  Zn   : " Zn ("  TB   : " for a landmark), "- GB   : " GB, a rule,
//    "  GE   : " GE, "- SEC  : " SEC, a rule, "  AEA  : " AEA, the double rule;
//    column 58, rows 5..15: "  GC   : " GC, "+ GE   : " GE, a rule, "  TCrs : " the stored true
//    course TCrs (the one GC + GE gave), "- CC   : " CC, a rule, "  CE   : " CE, "- Var  : " Var,
//    a rule, "  Dev  : " Dev, the double rule.
//    The rules are 17 "-", the double rules 17 "=".
void AUSGABE_ZEZUZEZ(uikit::Kit& k, const navcore::STELVAR& v);

// GR_AUSGABE_RIVAZ_STERN: the position-line plot of a sun or star document
// (graphics::STANDLINIENBILD with the stored lines, fix and error figures); SUM := its scale.
// The whole text screen is kept while the plot is shown and put back afterwards; when it cannot
// be kept, " Memory to small " (red) and no plot.
void GR_AUSGABE_RIVAZ_STERN(uikit::Kit& k, platform::Graphics& g, platform::PrinterPort& lpt, const navcore::STELVAR& v,
                            double& SUM);

// GR_AUSGABE_TWILPLAN: the star chart of a stored preparation: the empty chart with the course,
// every recommended star and every Moon or planet with an ehs above 0 (a document keeps no
// candidates), and the buttons' texts "Print" and "Quit" over the picture without their box
// (graphics::print_quit_buttons, the pointer kept on pixels 490..590 x 445..465). The whole
// text screen is kept and put back afterwards; when it cannot be kept " Memory to small ", when
// the graphics do not start " ....  Graphic output is not possible .... " (both red) and no chart.
void GR_AUSGABE_TWILPLAN(uikit::Kit& k, platform::Graphics& g, platform::PrinterPort& lpt, const navcore::STELVAR& v);

}  // namespace results
