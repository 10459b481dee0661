/*
 * Translates chart coordinates into screen calls by flipping y about GETMAXY. The line, text,
 * circle and arc routines take chart points, while CLRMTX takes screen corners. Colour, text size
 * and viewport belong to g and stay set after a call, so the order of calls matters. held_pixel
 * bounds a computed length before it joins integer sums.
 */
#include "graphics/stelgraf.h"

#include <cmath>
#include <cstdlib>

#include "navcore/funktion.h"
#include "navcore/pascal.h"

namespace graphics {

using navcore::RAD;
using navcore::pascal::Round;

namespace {

// Screen row of a chart y.
int screen_y(const platform::Graphics& g, int y) { return g.GETMAXY() - y; }

}  // namespace

void LINE_GM(platform::Graphics& g, int X, int Y, int X1, int Y1, std::uint8_t COLOR) {
  g.SETCOLOR(COLOR);
  g.LINE(X, screen_y(g, Y), X1, screen_y(g, Y1));
}

// The tip lies 10 pixels beyond (X, Y), and two strokes run to it from 2 pixels either side.
// Direction 0 gives a tip at (X, Y + 10) and feet at (X - 2, Y) and (X + 2, Y).
void arrow_head(platform::Graphics& g, int X, int Y, double DIRECTION, std::uint8_t COLOR) {
  const double a = RAD(DIRECTION);
  // A direction that is not a number (a damaged document's course) puts the head off the screen.
  const int DA = held_pixel(10 * std::sin(a)), DB = held_pixel(10 * std::cos(a));
  const int PX = held_pixel(2 * std::cos(-a)), PY = held_pixel(2 * std::sin(-a));
  LINE_GM(g, X + PX, Y + PY, X + DA, Y + DB, COLOR);
  LINE_GM(g, X - PX, Y - PY, X + DA, Y + DB, COLOR);
}

void screen_frame(platform::Graphics& g, std::uint8_t COLOR) {
  g.SETCOLOR(COLOR);
  g.SETLINESTYLE(platform::SOLID_LN, 0, platform::THICK_WIDTH);
  g.RECTANGLE(0, 0, g.GETMAXX(), g.GETMAXY());
  // Back to normal width, or later lines would come out thick.
  g.SETLINESTYLE(platform::SOLID_LN, 0, platform::NORM_WIDTH);
}

void OUTTEXTXY_GM(platform::Graphics& g, int X, int Y, std::string_view TEXT, std::uint8_t COLOR) {
  g.SETCOLOR(COLOR);
  g.OUTTEXTXY(X, screen_y(g, Y), TEXT);
}

void ZOOM(platform::Graphics& g, std::uint8_t I) { g.SETTEXTSTYLE(platform::DEFAULT_FONT, platform::HORIZ_DIR, I); }

void CLRMTX(platform::Graphics& g, int X, int Y, int X1, int Y1, std::uint8_t COLOR) {
  g.SETBKCOLOR(COLOR);
  // The viewport remains in force: later drawing is relative to it and clipped.
  g.SETVIEWPORT(X, Y, X1, Y1, true);
  g.CLEARVIEWPORT();
}

void KREIS(platform::Graphics& g, int MX, int MY, int R, int PKTAB, std::uint8_t COLOR) {
  if (PKTAB < 1) return;  // no spacing: nothing to step by
  g.SETCOLOR(COLOR);
  // PKTAB 30 gives n = 12 and 13 dots, the last on the first; the 90 added below starts them at
  // the top.
  const long long n = Round(360.0 / PKTAB);
  for (long long i = 0; i <= n; ++i) {
    const double w = RAD(static_cast<double>(i * PKTAB + 90));
    const int x = static_cast<int>(MX + Round(R * std::cos(w)));
    const int y = screen_y(g, static_cast<int>(MY + Round(R * std::sin(w))));
    g.PUTPIXEL(x, y, COLOR);
    g.CIRCLE(x, y, 1);
  }
}

void KR_ELLIP(platform::Graphics& g, int XGM, int YGM, int RX, int RY, int AK, int EK, std::uint8_t COLOR) {
  g.SETCOLOR(COLOR);
  // Points run upwards from AK, so AK must be the smaller angle.
  const long long n = Round(std::abs(AK - EK) / 5.0);
  for (long long i = 0; i <= n; ++i) {
    const double c = RAD(static_cast<double>(AK + 90 + 5 * i));
    const int x = static_cast<int>(XGM + Round(RX * std::cos(c)));
    const int y = screen_y(g, static_cast<int>(YGM + Round(RY * std::sin(c))));
    g.PUTPIXEL(x, y, COLOR);
  }
}

int held_pixel(double x) {
  // Written as a negation so that a value that is not a number is caught here and never reaches
  // Round.
  if (!(x > -kFarPixels)) return -static_cast<int>(kFarPixels);
  if (x > kFarPixels) return static_cast<int>(kFarPixels);
  return static_cast<int>(Round(x));
}

}  // namespace graphics
