// STELGRAF's shared drawing routines: the few operations the position-line plot and the star chart
// are drawn with, on the graphics device.
//
// Chart coordinates: x to the right, y counted upwards from the bottom of the screen; a point
// (x, y) is the screen pixel (x, GETMAXY - y). LINE_GM, OUTTEXTXY_GM, KREIS and KR_ELLIP take chart
// coordinates; CLRMTX takes the screen corners of a viewport (y downwards), like the device.
// Angles are degrees; those of KREIS and KR_ELLIP count counter-clockwise, with 0 of KR_ELLIP's AK
// and EK straight up. Points are rounded half away from zero.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/graphics.h"

namespace graphics {

// A chart length or coordinate in whole pixels, rounded half away from zero. A value far off the
// screen (a wild value of a damaged or degenerate document) is held 2^28 pixels out, so that the
// integer sums of the drawing cannot overflow; what it draws lies off the screen all the same.
// NaN counts as far out (below and left).
inline constexpr double kFarPixels = 268435456.0;
int held_pixel(double x);

// Sets the colour and draws the line from (X, Y) to (X1, Y1).
void LINE_GM(platform::Graphics& g, int X, int Y, int X1, int Y1, std::uint8_t COLOR);

// Sets the colour and writes TEXT (code page 437) with its reference point, the top left corner of
// the text, at (X, Y).
void OUTTEXTXY_GM(platform::Graphics& g, int X, int Y, std::string_view TEXT, std::uint8_t COLOR);

// Text style: the default font, horizontal, size I.
void ZOOM(platform::Graphics& g, std::uint8_t I);

// The arrow head of a line pointing along DIRECTION (degrees from north) at (X, Y): its tip
// Round(10 sin d), Round(10 cos d) further along, its two strokes from the points
// (X ± Round(2 cos -d), Y ± Round(2 sin -d)) to the tip, in COLOR.
void arrow_head(platform::Graphics& g, int X, int Y, double DIRECTION, std::uint8_t COLOR);

// The thick frame in COLOR around the whole screen; the line width is normal again afterwards.
void screen_frame(platform::Graphics& g, std::uint8_t COLOR);

// Background colour COLOR, the viewport (X, Y)-(X1, Y1) with clipping, and the viewport cleared.
// Later drawing is relative to the viewport's top left corner.
void CLRMTX(platform::Graphics& g, int X, int Y, int X1, int Y1, std::uint8_t COLOR);

// Dotted circle of radius R around (MX, MY): with n = Round(360 / PKTAB), a dot at each angle
// w = 90 + i * PKTAB (i = 0 .. n), the point (MX + Round(R cos w), MY + Round(R sin w)), drawn as a
// pixel with a circle of radius 1 around it, in COLOR.
// The first dot is straight above the centre and the dots follow counter-clockwise; the last
// falls on the first when PKTAB divides 360. A spacing PKTAB below 1 draws nothing.
void KREIS(platform::Graphics& g, int MX, int MY, int R, int PKTAB, std::uint8_t COLOR);

// Dotted elliptical arc with semi-axes RX (across) and RY (up) around (XGM, YGM), from angle AK:
// n = Round(|AK - EK| / 5); for i = 0 .. n a pixel in COLOR at c = AK + 90 + 5 i degrees, the point
// (XGM + Round(RX cos c), YGM + Round(RY sin c)).
void KR_ELLIP(platform::Graphics& g, int XGM, int YGM, int RX, int RY, int AK, int EK, std::uint8_t COLOR);

}  // namespace graphics
