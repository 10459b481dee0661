// The "Print" and "Quit" buttons of the graphics screens (the position-line plot and the star
// chart): a small panel in the lower right corner of the picture that waits for a key or a
// click, sends the picture to the printer as a hard copy on "Print" and closes it on "Quit".
#pragma once

#include <functional>
#include <string_view>

#include "platform/graphics.h"
#include "platform/printer.h"
#include "uikit/kit.h"

namespace graphics {

// A rectangle of the graphics screen in pixels, screen coordinates (y downwards), both corners
// included: where the pointer is kept while the buttons wait.
struct PixelBox {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The pointer boxes of the two pictures: the plot's covers the whole panel, the chart's its left
// part.
inline constexpr PixelBox kPlotButtonsPointer{490, 445, 620, 470};
inline constexpr PixelBox kChartButtonsPointer{490, 445, 590, 465};

// The panel: screen rectangle (490, 445)-(620, 470). Its texts stand at chart (500, 30) "Print"
// and chart (500, 20) "Quit" (chart y counted upwards, screen y = GETMAXY - y); a left click above
// screen row 455 is taken as "Print".
inline constexpr PixelBox kButtonPanel{490, 445, 620, 470};
inline constexpr int kPrintClickBelow = 455;

// How the buttons look: the texts on a framed bar (the programs' own pictures), or the texts
// alone over the picture (the documents program's star chart).
enum class ButtonLook { kBoxed, kTextsOnly };

// print_quit_buttons: the button loop of a graphics screen.
//
// Given:    graphics mode on, the picture drawn; k.FB.GRTXT the text colour of the buttons
//           pointer  the box the pointer is kept in while the buttons wait
//           look     kBoxed: the bar and its frame under the texts; kTextsOnly: the texts alone
// Returned: the picture as it was (the panel's pixels put back), the pointer hidden, its range
//           the whole graphics screen; graphics mode still on (the caller closes it)
// Notes:
//  1. The pixels under the panel are saved first. Each pass draws the panel (bar in colour 8 and
//     frame in colour 4 when boxed, the texts in GRTXT with their first letters in GRTXT + 10), shows the
//     pointer, waits for a key or a button (GR_LIESZEICHEN), hides the pointer and puts the
//     pixels under the panel back, so that a hard copy shows the picture without the buttons.
//  2. "P", "p" or a left click above screen row 455: when the printer is ready (DR_OK) the screen
//     is printed (GRAPHICDISPLAY as one print job), and the loop ends; otherwise, and when the
//     printer fails while printing ("Printer not ok"), the printer's status text stands at chart
//     (500, 20) for 2 seconds and the buttons come back.
//     "Q", "q", Return or Esc (so a left click lower down, or the right button): the loop ends.
//     Any other key (extended keys included, whatever their scan code): the buttons again.
//  3. When the pixels under the panel cannot be saved (no memory for the image), the buttons work
//     the same; the panel then stays on the picture, also in a hard copy.
void print_quit_buttons(uikit::Kit& k, platform::Graphics& g, platform::PrinterPort& lpt, const PixelBox& pointer,
                        ButtonLook look = ButtonLook::kBoxed);

// A whole graphics screen with the buttons: graphics mode entered with adapter detection (when
// that fails, `notice` in the error window and nothing else), the device cleared, the picture
// drawn by `draw`, print_quit_buttons with `pointer`; afterwards text size 0, the pointer hidden
// and graphics mode closed, so that the text screen shows again as it was.
void button_screen(uikit::Kit& k, platform::Graphics& g, platform::PrinterPort& lpt, std::string_view notice,
                   const PixelBox& pointer, const std::function<void()>& draw);

}  // namespace graphics
