// The demo's graphics screen (F3): a fixed test picture that shows what the graphics device draws,
// and the pointer's position and buttons written on it. The tests and benchmarks of the graphics
// screen draw the same picture through these functions, so that what the demo shows in a
// terminal or a headless dump can be compared with the device's own framebuffer.
#pragma once

#include "platform/graphics.h"

namespace demo {

// Draws the whole picture on the device in graphics mode: every palette index in a row of bars
// along the top, a filled disc with rings like the star chart's, dotted lines through its centre,
// a thin diagonal line, text of sizes 1 and 2, a box with a frame, and a thick frame around the
// screen. Leaves thin solid lines and text size 1 in force.
void draw_test_picture(platform::Graphics& g);

// Writes "mouse X,Y buttons B" (pixels, 0-based, and the button word) in the strip along the
// bottom left edge of the picture, over what the strip showed before; the rest of the picture is
// left alone.
void draw_pointer(platform::Graphics& g, int x, int y, int buttons);

}  // namespace demo
