// The position-line plot as a whole screen: graphics mode, the picture of the lines of position
// and the fix, and the "Print" / "Quit" buttons. The sun-sight program shows it for its sights,
// the documents program for a stored sun or star document.
#pragma once

#include "navcore/stelvar.h"
#include "platform/graphics.h"
#include "platform/printer.h"
#include "uikit/kit.h"

namespace graphics {

// STANDLINIENBILD: the Graphic command's plot.
//
// Given:    F        the body table (azimuths, intercepts, the fix and its error figures; only
//                    read)
//           RWK      course, degrees
//           ASL, STLEX, ELLIPZ   the lines 0 .. ASL - STLEX are drawn; the fix of column 3 when
//                    ASL <= 1, of column 0 with its error circle otherwise (feld::fix_column of
//                    the document); the error ellipse when ELLIPZ = 'J'
// Returned: SUM      the scale of the plot (pixels per degree of arc)
// Notes:
//  1. Graphics mode is entered with adapter detection; when that fails the red notice
//     " ....  Graphic output is not possible .... " is shown and nothing else happens.
//  2. The picture is draw_position_line_plot's; the buttons are print_quit_buttons' with the
//     pointer kept on the whole button panel.
//  3. Afterwards text size 0, the pointer hidden, graphics mode closed: the text screen shows
//     again as it was when the plot began (its cells are never touched by the graphics).
void STANDLINIENBILD(uikit::Kit& k, platform::Graphics& g, platform::PrinterPort& lpt, const navcore::FELD& F,
                     double RWK, int ASL, int STLEX, char ELLIPZ, double& SUM);

}  // namespace graphics
