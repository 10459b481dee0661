// STELGRAF's shared drawing routines: chart coordinates, the dotted circle and the dotted
// elliptical arc, checked against points worked out by hand from the sines and cosines.
#include "graphics/stelgraf.h"

#include <gtest/gtest.h>

#include "test_picture.h"

namespace {

using graphics_test::at;
using graphics_test::Device;
using graphics_test::lit;
using graphics_test::Points;

// A KREIS dot at chart (x, y): the pixel and the radius-1 circle around it, in screen pixels.
void add_dot(Points& p, int x, int y) {
  const int sy = 479 - y;
  for (auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}) p.insert({x + dx, sy + dy});
}

using Stelgraf = Device;

TEST_F(Stelgraf, LinesAndTextTakeChartCoordinatesCountedUpwards) {
  graphics::LINE_GM(g, 10, 0, 12, 0, 5);
  EXPECT_EQ(g.GETCOLOR(), 5);
  EXPECT_EQ(lit(g), (Points{{10, 479}, {11, 479}, {12, 479}}));
  g.CLEARDEVICE();
  // The reference point is the text's top left corner: chart y 400 is screen row 79.
  graphics::ZOOM(g, 1);
  graphics::OUTTEXTXY_GM(g, 100, 400, "\xDB", 7);
  Points want;
  for (int y = 79; y < 87; ++y)
    for (int x = 100; x < 108; ++x) want.insert({x, y});
  EXPECT_EQ(lit(g), want);
  EXPECT_EQ(at(g, 100, 79), 7);
  graphics::ZOOM(g, 2);
  EXPECT_EQ(g.TEXTHEIGHT("N"), 16);
}

TEST_F(Stelgraf, ClrmtxSetsTheBackgroundAndClearsItsViewport) {
  g.PUTPIXEL(5, 5, 9);
  g.PUTPIXEL(15, 15, 9);
  graphics::CLRMTX(g, 10, 10, 20, 20, 2);
  EXPECT_EQ(lit(g), (Points{{5, 5}}));
  EXPECT_EQ(g.GETBKCOLOR(), 2);
  EXPECT_EQ(g.frame().palette[0], (platform::Rgb{0, 0xAA, 0}));
  g.PUTPIXEL(0, 0, 4);   // relative to the new viewport
  g.PUTPIXEL(11, 0, 4);  // clipped
  EXPECT_EQ(lit(g), (Points{{5, 5}, {10, 10}}));
  // The whole screen, as the chart starts.
  graphics::CLRMTX(g, 0, 0, g.GETMAXX(), g.GETMAXY(), 1);
  EXPECT_TRUE(lit(g).empty());
}

TEST_F(Stelgraf, KreisStartsStraightAboveTheCentreAndGoesCounterClockwise) {
  // Every 90 degrees: above, left, below, right, and above again.
  graphics::KREIS(g, 100, 100, 10, 90, 4);
  Points want;
  add_dot(want, 100, 110);
  add_dot(want, 90, 100);
  add_dot(want, 100, 90);
  add_dot(want, 110, 100);
  EXPECT_EQ(lit(g), want);
  EXPECT_EQ(at(g, 100, 479 - 110), 4);

  // Every 100 degrees (not dividing 360): Round(3.6) = 4, so five dots at 90, 190, 290, 390 and
  // 490 degrees; clockwise dots would lie elsewhere.
  //   190: 20 cos = -19.70, 20 sin = -3.47     290: 6.84, -18.79
  //    30: 17.32, 10.00                        130: -12.86, 15.32
  g.CLEARDEVICE();
  graphics::KREIS(g, 200, 200, 20, 100, 4);
  want.clear();
  add_dot(want, 200, 220);
  add_dot(want, 180, 197);
  add_dot(want, 207, 181);
  add_dot(want, 217, 210);
  add_dot(want, 187, 215);
  EXPECT_EQ(lit(g), want);
}

TEST_F(Stelgraf, KreisWithoutSpacingDrawsNothing) {
  graphics::KREIS(g, 100, 100, 10, 0, 4);
  graphics::KREIS(g, 100, 100, 10, -5, 4);
  EXPECT_TRUE(lit(g).empty());
}

TEST_F(Stelgraf, KrEllipDrawsOnePixelEveryFiveDegreesFromItsStartAngle) {
  // The Moon's half circle (180..360): from straight down round the right to straight up.
  graphics::KR_ELLIP(g, 300, 300, 5, 5, 180, 360, 14);
  const Points half = lit(g);
  EXPECT_EQ(g.GETCOLOR(), 14);
  EXPECT_TRUE(half.count({300, 479 - 295}));
  EXPECT_TRUE(half.count({305, 479 - 300}));
  EXPECT_TRUE(half.count({300, 479 - 305}));
  for (auto [x, y] : half) EXPECT_GE(x, 300) << x << "," << y;
  EXPECT_LE(half.size(), 37u);  // 37 pixels, some falling on the same place

  // The Moon's crescent arc KR_ELLIP(X - 10, Y, 10, 10, 240, 300): 13 pixels at 330..390 degrees,
  //   330: 8.66, -5.00 -> (X - 1, Y - 5)    360: (X, Y)    390: 8.66, 5.00 -> (X - 1, Y + 5)
  g.CLEARDEVICE();
  graphics::KR_ELLIP(g, 400 - 10, 300, 10, 10, 240, 300, 14);
  const Points arc = lit(g);
  EXPECT_TRUE(arc.count({399, 479 - 295}));
  EXPECT_TRUE(arc.count({400, 479 - 300}));
  EXPECT_TRUE(arc.count({399, 479 - 305}));
  for (auto [x, y] : arc) {
    EXPECT_GE(x, 398);
    EXPECT_LE(x, 400);
  }

  // Jupiter's ellipse, 5 across and 3 up, all round.
  g.CLEARDEVICE();
  graphics::KR_ELLIP(g, 100, 100, 5, 3, 0, 360, 14);
  const Points ellipse = lit(g);
  for (auto p : {std::pair{100, 479 - 103}, {95, 479 - 100}, {100, 479 - 97}, {105, 479 - 100}})
    EXPECT_TRUE(ellipse.count(p)) << p.first << "," << p.second;
  for (auto [x, y] : ellipse) {
    EXPECT_LE(std::abs(x - 100), 5);
    EXPECT_LE(std::abs(479 - y - 100), 3);
  }

  // Start equal to end: the one pixel at the start angle (0: straight up).
  g.CLEARDEVICE();
  graphics::KR_ELLIP(g, 50, 50, 4, 4, 0, 0, 14);
  EXPECT_EQ(lit(g), (Points{{50, 479 - 54}}));
}

}  // namespace
