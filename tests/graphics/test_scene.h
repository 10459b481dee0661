// A test picture for the display paths (sixel, half blocks, the real-terminal check and the
// benchmarks): every palette index in a row of bars, a filled disc with dotted rings like the star
// chart, lines thin, thick and dotted, and text of sizes 1 and 2.
#pragma once

#include "platform/graphics.h"

namespace graphics_test {

inline void draw_test_scene(platform::Graphics& g) {
  g.SETBKCOLOR(0);
  g.CLEARDEVICE();
  for (int c = 0; c < 16; ++c) {
    g.SETFILLSTYLE(platform::SOLID_FILL, c);
    g.BAR(8 + c * 39, 8, 8 + c * 39 + 30, 40);
  }
  g.SETCOLOR(15);
  g.SETFILLSTYLE(platform::SOLID_FILL, 1);
  g.PIESLICE(239, 260, 0, 360, 200);
  g.SETCOLOR(11);
  for (int r = 200; r > 0; r -= 25) g.CIRCLE(239, 260, r);
  g.SETLINESTYLE(platform::DOTTED_LN, 0, platform::NORM_WIDTH);
  g.SETCOLOR(10);
  g.LINE(39, 260, 439, 260);
  g.LINE(239, 60, 239, 460);
  g.SETLINESTYLE(platform::SOLID_LN, 0, platform::THICK_WIDTH);
  g.SETCOLOR(3);
  g.RECTANGLE(0, 0, g.GETMAXX(), g.GETMAXY());
  g.SETLINESTYLE(platform::SOLID_LN, 0, platform::NORM_WIDTH);
  g.SETCOLOR(12);
  g.LINE(60, 440, 420, 80);
  g.SETCOLOR(14);
  g.SETTEXTSTYLE(platform::DEFAULT_FONT, platform::HORIZ_DIR, 1);
  g.OUTTEXTXY(490, 100, "Course: 123.4");
  g.OUTTEXTXY(505, 420, "Star");
  g.SETTEXTSTYLE(platform::DEFAULT_FONT, platform::HORIZ_DIR, 2);
  g.SETCOLOR(13);
  g.OUTTEXTXY(230, 56, "N");
  g.SETFILLSTYLE(platform::SOLID_FILL, 8);
  g.BAR(490, 445, 620, 470);
  g.SETCOLOR(4);
  g.RECTANGLE(490, 445, 620, 470);
  g.SETTEXTSTYLE(platform::DEFAULT_FONT, platform::HORIZ_DIR, 1);
  g.SETCOLOR(15);
  g.OUTTEXTXY(500, 449, "Print");
  g.OUTTEXTXY(500, 459, "Quit");
}

}  // namespace graphics_test
