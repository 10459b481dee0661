#include "demo/test_picture.h"

#include <string>

#include "navcore/pascal.h"

namespace demo {

using namespace platform;

void draw_test_picture(Graphics& g) {
  g.SETBKCOLOR(0);
  g.CLEARDEVICE();
  for (int c = 0; c < 16; ++c) {
    g.SETFILLSTYLE(SOLID_FILL, c);
    g.BAR(8 + c * 39, 8, 8 + c * 39 + 30, 40);
  }
  g.SETCOLOR(15);
  g.SETFILLSTYLE(SOLID_FILL, 1);
  g.PIESLICE(239, 260, 0, 360, 200);
  g.SETCOLOR(11);
  for (int r = 200; r > 0; r -= 25) g.CIRCLE(239, 260, r);
  g.SETLINESTYLE(DOTTED_LN, 0, NORM_WIDTH);
  g.SETCOLOR(10);
  g.LINE(39, 260, 439, 260);
  g.LINE(239, 60, 239, 460);
  g.SETLINESTYLE(SOLID_LN, 0, THICK_WIDTH);
  g.SETCOLOR(3);
  g.RECTANGLE(0, 0, g.GETMAXX(), g.GETMAXY());
  g.SETLINESTYLE(SOLID_LN, 0, NORM_WIDTH);
  g.SETCOLOR(12);
  g.LINE(60, 440, 420, 80);
  g.SETCOLOR(14);
  g.SETTEXTSTYLE(DEFAULT_FONT, HORIZ_DIR, 1);
  g.OUTTEXTXY(490, 100, "Course: 123.4");
  g.OUTTEXTXY(505, 420, "Star");
  g.SETTEXTSTYLE(DEFAULT_FONT, HORIZ_DIR, 2);
  g.SETCOLOR(13);
  g.OUTTEXTXY(230, 56, "N");
  g.SETFILLSTYLE(SOLID_FILL, 8);
  g.BAR(490, 445, 620, 470);
  g.SETCOLOR(4);
  g.RECTANGLE(490, 445, 620, 470);
  g.SETTEXTSTYLE(DEFAULT_FONT, HORIZ_DIR, 1);
  g.SETCOLOR(15);
  g.OUTTEXTXY(500, 449, "Print");
  g.OUTTEXTXY(500, 459, "Quit");
}

void draw_pointer(Graphics& g, int x, int y, int buttons) {
  using navcore::pascal::Str;
  // Below the disc (its lowest row is 460) and above the thick frame (rows 477..479); the longest
  // text, "mouse 639,479 buttons 7", is 184 pixels wide.
  g.SETFILLSTYLE(EMPTY_FILL, 0);
  g.BAR(8, 463, 247, 475);
  g.SETTEXTSTYLE(DEFAULT_FONT, HORIZ_DIR, 1);
  g.SETCOLOR(15);
  g.OUTTEXTXY(10, 465, "mouse " + Str(x) + "," + Str(y) + " buttons " + Str(buttons));
}

}  // namespace demo
