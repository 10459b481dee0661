// The graphics device, primitive by primitive, against hand-made expected pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/font8x8.h"
#include "platform/graphics.h"
#include "test_picture.h"

namespace {

using graphics_test::at;
using graphics_test::Device;
using graphics_test::lit;
using graphics_test::picture;
using graphics_test::Points;
using platform::Graphics;

TEST(GraphicsMode, DetectionFindsTheVgaAdapterInItsHighMode) {
  Graphics g;
  int driver = -99, mode = -99;
  g.DETECTGRAPH(driver, mode);
  EXPECT_EQ(driver, platform::VGA);
  EXPECT_EQ(mode, platform::VGAHI);
  driver = platform::DETECT;
  g.INITGRAPH(driver, mode, "");
  EXPECT_EQ(g.GRAPHRESULT(), platform::grOk);
  EXPECT_EQ(driver, platform::VGA);
  EXPECT_TRUE(g.active());
  EXPECT_EQ(g.GETMAXX(), 639);
  EXPECT_EQ(g.GETMAXY(), 479);
  EXPECT_EQ(g.GETCOLOR(), 15);
  const platform::GraphicsFrame f = g.frame();
  EXPECT_EQ(f.width, 640);
  EXPECT_EQ(f.height, 480);
  EXPECT_EQ(f.pixels, g.pixels());
}

TEST(GraphicsMode, WithoutAnAdapterInitialisationFailsAndNothingIsDrawn) {
  Graphics g;
  g.set_adapter_present(false);
  int driver = platform::DETECT, mode = 0;
  g.DETECTGRAPH(driver, mode);
  EXPECT_EQ(driver, platform::grNotDetected);
  driver = platform::DETECT;
  g.INITGRAPH(driver, mode, "");
  EXPECT_EQ(driver, platform::grNotDetected);
  EXPECT_EQ(g.GRAPHRESULT(), platform::grNotDetected);
  EXPECT_EQ(g.GRAPHRESULT(), platform::grOk) << "reading the result resets it";
  EXPECT_FALSE(g.active());
  g.LINE(0, 0, 100, 100);
  g.BAR(0, 0, 10, 10);
  EXPECT_EQ(g.GRAPHRESULT(), platform::grNoInitGraph);
  EXPECT_FALSE(g.GETIMAGE(0, 0, 1, 1).has_value());
  EXPECT_TRUE(lit(g).empty());
}

TEST(GraphicsMode, OnlyTheVgaHighModeCanBeAskedFor) {
  struct Case {
    int driver, mode, result;
  };
  const Case cases[] = {{3, 1, platform::grInvalidDriver},
                        {platform::VGA, 0, platform::grInvalidMode},
                        {platform::VGA, platform::VGAHI, platform::grOk}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "driver " << c.driver << " mode " << c.mode);
    Graphics g;
    int driver = c.driver, mode = c.mode;
    g.INITGRAPH(driver, mode, "");
    EXPECT_EQ(g.GRAPHRESULT(), c.result);
    EXPECT_EQ(g.active(), c.result == platform::grOk);
  }
}

TEST_F(Device, InitialisationResetsEverySettingAndClearsTheScreen) {
  g.SETCOLOR(4);
  g.SETBKCOLOR(2);
  g.SETLINESTYLE(platform::DOTTED_LN, 0, platform::THICK_WIDTH);
  g.SETFILLSTYLE(platform::EMPTY_FILL, 3);
  g.SETTEXTSTYLE(platform::DEFAULT_FONT, platform::HORIZ_DIR, 4);
  g.SETPALETTE(3, 63);
  g.SETVIEWPORT(100, 100, 200, 200, false);
  g.LINE(0, 0, 50, 0);
  g.RESTORECRTMODE();
  EXPECT_FALSE(g.active());
  graphics_test::enter_graphics(g);
  EXPECT_TRUE(lit(g).empty());
  EXPECT_EQ(g.GETCOLOR(), 15);
  EXPECT_EQ(g.GETBKCOLOR(), 0);
  EXPECT_EQ(g.GETPALETTE(), platform::kDefaultEgaPalette);
  EXPECT_EQ(g.TEXTHEIGHT("X"), 8);
  g.LINE(0, 0, 3, 0);  // solid, thin, at the screen's corner
  g.BAR(0, 2, 1, 2);   // solid fill in colour 15
  EXPECT_EQ(picture(g, 0, 0, 4, 3), "FFFF.\n.....\nFF...\n.....\n");
}

TEST_F(Device, CloseGraphLeavesGraphicsModeAndKeepsTheFramebuffer) {
  g.PUTPIXEL(5, 5, 9);
  g.CLOSEGRAPH();
  EXPECT_FALSE(g.active());
  EXPECT_EQ(at(g, 5, 5), 9);
  g.PUTPIXEL(6, 6, 9);
  EXPECT_EQ(g.GRAPHRESULT(), platform::grNoInitGraph);
  EXPECT_EQ(at(g, 6, 6), 0);
}

TEST_F(Device, LinesTakeTheNearestPixelOfEachColumnOrRow) {
  struct Case {
    int x1, y1, x2, y2;
    Points want;
  };
  const std::vector<Case> cases = {
      {2, 3, 6, 3, {{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}},
      {4, 1, 4, 4, {{4, 1}, {4, 2}, {4, 3}, {4, 4}}},
      {3, 3, 3, 3, {{3, 3}}},
      {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      {3, 0, 0, 3, {{3, 0}, {2, 1}, {1, 2}, {0, 3}}},
      // y = 0.4 x: 0, 0.4, 0.8, 1.2, 1.6, 2.0 rounded; the same from either end.
      {0, 0, 5, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
      {5, 2, 0, 0, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
      // x = y / 3 on a steep line: 0, 0.33, 0.67, 1.
      {0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
      // Exactly halfway the pixel farther from the start is taken.
      {0, 0, 2, 1, {{0, 0}, {1, 1}, {2, 1}}},
      {2, 1, 0, 0, {{2, 1}, {1, 0}, {0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "LINE(" << c.x1 << ", " << c.y1 << ", " << c.x2 << ", " << c.y2 << ")");
    g.CLEARDEVICE();
    g.LINE(c.x1 + 10, c.y1 + 20, c.x2 + 10, c.y2 + 20);
    Points want;
    for (auto [x, y] : c.want) want.insert({x + 10, y + 20});
    EXPECT_EQ(lit(g), want);
  }
}

TEST_F(Device, LinesFarOffTheScreenAreClippedToIt) {
  // The plot computes end points far outside the screen; only the visible part is drawn.
  g.LINE(-2000000000, 240, 2000000000, 240);
  EXPECT_EQ(lit(g).size(), 640u);
  g.CLEARDEVICE();
  g.LINE(-100, -100, 100, 100);  // the diagonal enters at the corner
  Points want;
  for (int i = 0; i <= 100; ++i) want.insert({i, i});
  EXPECT_EQ(lit(g), want);
}

TEST_F(Device, DottedLinesRepeatTheirPatternFromEachLinesStart) {
  g.SETLINESTYLE(platform::DOTTED_LN, 0, platform::NORM_WIDTH);
  g.LINE(0, 0, 19, 0);
  g.LINE(0, 2, 5, 2);
  g.LINE(5, 4, 0, 4);  // drawn from its right end
  EXPECT_EQ(picture(g, 0, 0, 19, 4),
            "FF..FF..FF..FF..FF..\n"
            "....................\n"
            "FF..FF..............\n"
            "....................\n"
            "FF..FF..............\n");
  g.CLEARDEVICE();
  g.SETLINESTYLE(platform::USERBIT_LN, 0x8000, platform::NORM_WIDTH);
  g.LINE(0, 0, 0, 33);
  EXPECT_EQ(lit(g), (Points{{0, 0}, {0, 16}, {0, 32}}));
}

TEST_F(Device, ThickLinesAreThreePixelsAcrossTheirDirection) {
  g.SETLINESTYLE(platform::SOLID_LN, 0, platform::THICK_WIDTH);
  g.SETCOLOR(3);
  g.LINE(2, 1, 6, 1);  // horizontal: rows 0..2
  g.LINE(1, 4, 1, 7);  // vertical: columns 0..2
  g.LINE(4, 4, 6, 6);  // diagonal counts as horizontal: the rows above and below
  EXPECT_EQ(picture(g, 0, 0, 7, 8),
            "..33333.\n"
            "..33333.\n"
            "..33333.\n"
            "....3...\n"
            "333.33..\n"
            "333.333.\n"
            "333..33.\n"
            "333...3.\n"
            "........\n");
  // The pattern holds on each of the three lines.
  g.CLEARDEVICE();
  g.SETLINESTYLE(platform::DOTTED_LN, 0, platform::THICK_WIDTH);
  g.LINE(0, 1, 7, 1);
  EXPECT_EQ(picture(g, 0, 0, 7, 2), "33..33..\n33..33..\n33..33..\n");
}

TEST_F(Device, RectangleIsFourLinesAndBarIsFilledWithoutOutline) {
  g.SETCOLOR(2);
  g.RECTANGLE(1, 1, 5, 3);
  g.SETFILLSTYLE(platform::SOLID_FILL, 5);
  g.BAR(8, 3, 7, 1);  // corners in any order, both included
  EXPECT_EQ(picture(g, 0, 0, 9, 4),
            "..........\n"
            ".22222.55.\n"
            ".2...2.55.\n"
            ".22222.55.\n"
            "..........\n");
  g.SETFILLSTYLE(platform::EMPTY_FILL, 5);  // the background value
  g.BAR(1, 1, 7, 2);
  EXPECT_EQ(picture(g, 0, 0, 9, 4),
            "..........\n"
            "........5.\n"
            "........5.\n"
            ".22222.55.\n"
            "..........\n");
  g.SETFILLSTYLE(7, 5);
  EXPECT_EQ(g.GRAPHRESULT(), platform::grError) << "patterned fills are not offered";
}

TEST_F(Device, ThickRectangleAtTheScreenEdgeShowsTwoPixelsOfFrame) {
  // The plot's and chart's frame: RECTANGLE(0, 0, GETMAXX, GETMAXY) with thick lines.
  g.SETCOLOR(3);
  g.SETLINESTYLE(platform::SOLID_LN, 0, platform::THICK_WIDTH);
  g.RECTANGLE(0, 0, g.GETMAXX(), g.GETMAXY());
  EXPECT_EQ(picture(g, 0, 0, 3, 3), "3333\n3333\n33..\n33..\n");
  EXPECT_EQ(picture(g, 636, 476, 639, 479), "..33\n..33\n3333\n3333\n");
  EXPECT_EQ(lit(g).size(), 2u * 640 * 2 + 2u * 476 * 2);
}

TEST_F(Device, CirclesAreTheNearestPixelsToTheTrueCircle) {
  g.CIRCLE(10, 10, 2);
  EXPECT_EQ(picture(g, 7, 7, 13, 13),
            ".......\n"
            "..FFF..\n"
            ".F...F.\n"
            ".F...F.\n"
            ".F...F.\n"
            "..FFF..\n"
            ".......\n");
  g.CLEARDEVICE();
  g.CIRCLE(10, 10, 1);
  EXPECT_EQ(picture(g, 9, 9, 11, 11), ".F.\nF.F\n.F.\n");
  g.CLEARDEVICE();
  g.CIRCLE(10, 10, 0);
  EXPECT_EQ(lit(g), (Points{{10, 10}}));
  for (int r = 3; r <= 60; ++r) {
    SCOPED_TRACE(testing::Message() << "radius " << r);
    g.CLEARDEVICE();
    g.CIRCLE(320, 240, r);
    // For each x of the octant up to the diagonal, y = the integer nearest sqrt(r^2 - x^2).
    Points want;
    for (int x = 0;; ++x) {
      const int y = static_cast<int>(std::lround(std::sqrt(static_cast<double>(r * r - x * x))));
      if (x > y) break;
      for (auto [a, b] : {std::pair{x, y}, std::pair{y, x}})
        for (int sa : {-1, 1})
          for (int sb : {-1, 1}) want.insert({320 + sa * a, 240 + sb * b});
    }
    EXPECT_EQ(lit(g), want);
  }
}

TEST_F(Device, PieSliceFillsInsideItsRadiiAndArcAndDrawsTheOutline) {
  // Quarter 0..90 degrees of radius 4 around (10, 10): '2' is the fill, 'F' the outline.
  g.SETFILLSTYLE(platform::SOLID_FILL, 2);
  g.PIESLICE(10, 10, 0, 90, 4);
  EXPECT_EQ(picture(g, 5, 5, 15, 15),
            "...........\n"
            ".....FF....\n"
            ".....F2FF..\n"
            ".....F22F..\n"
            ".....F222F.\n"
            ".....FFFFF.\n"
            "...........\n"
            "...........\n"
            "...........\n"
            "...........\n"
            "...........\n");
  // A slice from 270 round through 0 to 90 is the right half.
  g.CLEARDEVICE();
  g.PIESLICE(10, 10, 270, 90, 4);
  for (auto [x, y] : lit(g)) EXPECT_GE(x, 10) << x << "," << y;
  EXPECT_EQ(at(g, 12, 12), 2);
  EXPECT_EQ(at(g, 12, 8), 2);
}

TEST_F(Device, WholePieSliceIsAFilledDiscWithItsRimAndTheRadiusAtZeroDegrees) {
  g.SETFILLSTYLE(platform::SOLID_FILL, 1);
  g.SETCOLOR(14);
  g.PIESLICE(20, 20, 0, 360, 3);
  EXPECT_EQ(picture(g, 16, 16, 24, 24),
            ".........\n"
            "...EEE...\n"
            "..E111E..\n"
            ".E11111E.\n"
            ".E11EEEE.\n"
            ".E11111E.\n"
            "..E111E..\n"
            "...EEE...\n"
            ".........\n");
}

TEST_F(Device, ViewportMovesTheOriginAndClipsWhenAskedTo) {
  g.SETVIEWPORT(10, 20, 19, 29, true);
  g.LINE(-5, 5, 30, 5);
  g.PUTPIXEL(0, 0, 4);
  g.PUTPIXEL(-1, 0, 4);  // outside: clipped
  Points want{{10, 20}};
  for (int x = 10; x <= 19; ++x) want.insert({x, 25});
  EXPECT_EQ(lit(g), want);
  EXPECT_EQ(g.GETPIXEL(0, 0), 4);
  EXPECT_EQ(g.GETPIXEL(-10, -20), 0);
  EXPECT_EQ(g.GETPIXEL(-9, -20), 0);

  // Text is clipped pixel by pixel: a full block at the viewport's corner shows its quarter.
  g.OUTTEXTXY(6, 6, "\xDB");
  EXPECT_EQ(picture(g, 14, 24, 19, 29),
            "......\n"
            "FFFFFF\n"
            "..FFFF\n"
            "..FFFF\n"
            "..FFFF\n"
            "..FFFF\n");

  // Clearing the viewport touches nothing outside it.
  g.SETVIEWPORT(0, 0, 639, 479, true);
  g.PUTPIXEL(9, 25, 7);
  g.SETVIEWPORT(10, 20, 19, 29, true);
  g.CLEARVIEWPORT();
  EXPECT_EQ(lit(g), (Points{{9, 25}}));

  // Without clipping the drawing reaches beyond the viewport (never beyond the screen).
  g.SETVIEWPORT(10, 20, 19, 29, false);
  g.LINE(-20, 0, 700, 0);
  EXPECT_EQ(at(g, 0, 20), 15);
  EXPECT_EQ(at(g, 639, 20), 15);
  EXPECT_EQ(at(g, 9, 25), 7);

  // A viewport off the screen or turned inside out is refused and the old one stays.
  g.SETVIEWPORT(0, 0, 640, 10, true);
  EXPECT_EQ(g.GRAPHRESULT(), platform::grError);
  g.SETVIEWPORT(5, 5, 4, 10, true);
  EXPECT_EQ(g.GRAPHRESULT(), platform::grError);
  g.PUTPIXEL(1, 1, 3);
  EXPECT_EQ(at(g, 11, 21), 3);
}

TEST_F(Device, TextHasItsTopLeftCornerAtTheReferencePoint) {
  // The full block fills its 8 x 8 cell, the lower half block the bottom four rows.
  g.SETCOLOR(6);
  g.OUTTEXTXY(100, 50, "\xDB\xDC");
  Points want;
  for (int y = 50; y < 58; ++y)
    for (int x = 100; x < 108; ++x) want.insert({x, y});
  for (int y = 54; y < 58; ++y)
    for (int x = 108; x < 116; ++x) want.insert({x, y});
  EXPECT_EQ(lit(g), want);
  EXPECT_EQ(at(g, 100, 50), 6);
  EXPECT_EQ(g.TEXTWIDTH("\xDB\xDC"), 16);
  EXPECT_EQ(g.TEXTHEIGHT("\xDB\xDC"), 8);

  // Size 2: every glyph pixel a 2 x 2 block, characters 16 pixels apart.
  g.CLEARDEVICE();
  g.SETTEXTSTYLE(platform::DEFAULT_FONT, platform::HORIZ_DIR, 2);
  g.OUTTEXTXY(100, 50, "\xDB\xDC");
  want.clear();
  for (int y = 50; y < 66; ++y)
    for (int x = 100; x < 116; ++x) want.insert({x, y});
  for (int y = 58; y < 66; ++y)
    for (int x = 116; x < 132; ++x) want.insert({x, y});
  EXPECT_EQ(lit(g), want);
  EXPECT_EQ(g.TEXTWIDTH("ab"), 32);
  EXPECT_EQ(g.TEXTHEIGHT("ab"), 16);

  // Only the set pixels are drawn: what lies under the blank part of a glyph stays.
  g.CLEARDEVICE();
  g.SETTEXTSTYLE(platform::DEFAULT_FONT, platform::HORIZ_DIR, 1);
  g.SETFILLSTYLE(platform::SOLID_FILL, 1);
  g.BAR(0, 0, 7, 7);
  g.OUTTEXTXY(0, 0, "\xDC");
  EXPECT_EQ(picture(g, 0, 3, 7, 4), "11111111\n66666666\n");

  // Size 0 is size 1; another font is refused and the style stays.
  g.SETTEXTSTYLE(platform::DEFAULT_FONT, platform::HORIZ_DIR, 0);
  EXPECT_EQ(g.TEXTHEIGHT("x"), 8);
  g.SETTEXTSTYLE(1, platform::HORIZ_DIR, 3);
  EXPECT_EQ(g.GRAPHRESULT(), platform::grFontNotFound);
  EXPECT_EQ(g.TEXTHEIGHT("x"), 8);
}

TEST(Font8x8, GlyphsAreTheCodePage437Characters) {
  // Shapes every VGA font draws the same way, so a glyph taken from the wrong slot shows.
  struct Case {
    unsigned char c;
    std::uint8_t rows[8];
  };
  const Case cases[] = {
      {0x00, {0, 0, 0, 0, 0, 0, 0, 0}},
      {0x20, {0, 0, 0, 0, 0, 0, 0, 0}},
      {0xFF, {0, 0, 0, 0, 0, 0, 0, 0}},
      {0xDB, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},  // full block
      {0xDC, {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}},              // lower half
      {0xDF, {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}},              // upper half
      {0xDD, {0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0}},  // left half
      {0xDE, {0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F}},  // right half
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << static_cast<int>(c.c));
    const std::uint8_t* g = platform::font8x8_glyph(c.c);
    for (int r = 0; r < 8; ++r) EXPECT_EQ(g[r], c.rows[r]) << "row " << r;
  }
  // Box drawing: the vertical line runs through every row in the same columns; the horizontal
  // line is one full row; the corner ┐ (the Mars arrow head) has its stroke in the top half
  // reaching the left edge and its stem in the bottom row.
  const std::uint8_t* v = platform::font8x8_glyph(0xB3);
  for (int r = 1; r < 8; ++r) EXPECT_EQ(v[r], v[0]);
  EXPECT_NE(v[0], 0);
  const std::uint8_t* h = platform::font8x8_glyph(0xC4);
  int full_rows = 0;
  for (int r = 0; r < 8; ++r) full_rows += h[r] == 0xFF;
  EXPECT_GE(full_rows, 1);
  const std::uint8_t* corner = platform::font8x8_glyph(0xBF);
  EXPECT_EQ(corner[0], 0);
  EXPECT_NE(corner[7], 0);
  EXPECT_EQ(corner[7] & 0x80, 0);
  bool reaches_left = false;
  for (int r = 0; r < 8; ++r) reaches_left |= (corner[r] & 0x80) != 0;
  EXPECT_TRUE(reaches_left);
  // Every printable ASCII character but the blank has pixels, and 'O' differs from '0'.
  for (int c = 0x21; c < 0x7F; ++c) {
    const std::uint8_t* g = platform::font8x8_glyph(static_cast<unsigned char>(c));
    int bits = 0;
    for (int r = 0; r < 8; ++r) bits |= g[r];
    EXPECT_NE(bits, 0) << "character " << static_cast<char>(c);
    EXPECT_TRUE(platform::font8x8_has_glyph(static_cast<unsigned char>(c)));
  }
  EXPECT_NE(std::vector<std::uint8_t>(platform::font8x8_glyph('O'), platform::font8x8_glyph('O') + 8),
            std::vector<std::uint8_t>(platform::font8x8_glyph('0'), platform::font8x8_glyph('0') + 8));
  // The five characters no VGA8 console font has: peseta, reversed not, infinity, intersection,
  // identical to.
  std::vector<int> missing;
  for (int c = 0; c < 256; ++c)
    if (!platform::font8x8_has_glyph(static_cast<unsigned char>(c))) missing.push_back(c);
  EXPECT_EQ(missing, (std::vector<int>{0x9E, 0xA9, 0xEC, 0xEF, 0xF0}));
}

TEST_F(Device, ImagesAreSavedAndPutBackWithEachOperation) {
  g.PUTPIXEL(10, 10, 0x5);
  g.PUTPIXEL(11, 10, 0xA);
  g.PUTPIXEL(10, 11, 0xF);
  EXPECT_EQ(g.IMAGESIZE(10, 10, 12, 11), 4u + 3 * 2);
  auto image = g.GETIMAGE(12, 11, 10, 10);  // corners in any order
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->width, 3);
  EXPECT_EQ(image->height, 2);
  EXPECT_EQ(image->pixels, (std::vector<std::uint8_t>{5, 10, 0, 15, 0, 0}));

  struct Case {
    int op;
    const char* want;  // row 30 from x = 20, after the image over the row 3 3 3
  };
  const Case cases[] = {{platform::COPY_PUT, "5A."},
                        {platform::XOR_PUT, "693"},
                        {platform::OR_PUT, "7B3"},
                        {platform::AND_PUT, "12."},
                        {platform::NOT_PUT, "A5F"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "operation " << c.op);
    g.SETCOLOR(3);
    g.LINE(20, 30, 22, 30);
    g.PUTIMAGE(20, 30, *image, c.op);
    EXPECT_EQ(picture(g, 20, 30, 22, 30), std::string(c.want) + "\n");
  }
  // XOR twice gives back what was there.
  g.SETCOLOR(3);
  g.LINE(20, 30, 22, 30);
  g.PUTIMAGE(20, 30, *image, platform::XOR_PUT);
  g.PUTIMAGE(20, 30, *image, platform::XOR_PUT);
  EXPECT_EQ(picture(g, 20, 30, 22, 30), "333\n");
  // Put back at the screen's edge: the part outside is clipped.
  g.PUTIMAGE(638, 479, *image, platform::COPY_PUT);
  EXPECT_EQ(picture(g, 638, 479, 639, 479), "5A\n");
}

TEST_F(Device, ImageLargerThanTheMemoryLimitIsRefused) {
  // The button area of the plot and the chart: (490, 445)-(620, 470).
  const std::size_t size = g.IMAGESIZE(490, 445, 620, 470);
  EXPECT_EQ(size, 4u + 131 * 26);
  g.set_image_limit(size - 1);
  EXPECT_FALSE(g.GETIMAGE(490, 445, 620, 470).has_value());
  g.set_image_limit(size);
  EXPECT_TRUE(g.GETIMAGE(490, 445, 620, 470).has_value());
}

TEST_F(Device, DefaultPaletteShowsTheSixteenPcColours) {
  // The sixteen colours of the PC's colour adapters, as RGB.
  const std::uint32_t want[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                                  0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  const platform::GraphicsFrame f = g.frame();
  for (int i = 0; i < 16; ++i) {
    SCOPED_TRACE(testing::Message() << "entry " << i);
    const platform::Rgb c = f.palette[static_cast<std::size_t>(i)];
    EXPECT_EQ((c.r << 16) | (c.g << 8) | c.b, want[i]);
  }
}

TEST_F(Device, BackgroundColourChangesWhatValueZeroShowsNotThePixels) {
  g.SETBKCOLOR(1);
  g.CLEARDEVICE();
  EXPECT_EQ(at(g, 0, 0), 0) << "the background stays value 0 (it prints white)";
  EXPECT_EQ(g.GETBKCOLOR(), 1);
  EXPECT_EQ(g.frame().palette[0], (platform::Rgb{0, 0, 0xAA}));
  EXPECT_EQ(g.frame().palette[1], (platform::Rgb{0, 0, 0xAA}));
  g.SETBKCOLOR(0);
  EXPECT_EQ(g.frame().palette[0], (platform::Rgb{0, 0, 0}));
}

TEST_F(Device, PaletteTakesEgaColourValues) {
  // The day palette of the shell: 6-bit values rgbRGB.
  const std::array<int, 16> day = {1, 0, 63, 4, 57, 5, 0, 0, 0, 54, 7, 60, 7, 36, 63, 63};
  g.SETALLPALETTE(day);
  EXPECT_EQ(g.GRAPHRESULT(), platform::grOk);
  const platform::GraphicsFrame f = g.frame();
  EXPECT_EQ(f.palette[0], (platform::Rgb{0, 0, 0xAA}));         // 1: blue
  EXPECT_EQ(f.palette[2], (platform::Rgb{0xFF, 0xFF, 0xFF}));   // 63: white
  EXPECT_EQ(f.palette[4], (platform::Rgb{0x55, 0x55, 0xFF}));   // 57: light blue
  EXPECT_EQ(f.palette[9], (platform::Rgb{0xFF, 0xFF, 0x00}));   // 54: yellow without blue
  EXPECT_EQ(f.palette[13], (platform::Rgb{0xFF, 0x00, 0x00}));  // 36: bright red
  // -1 leaves an entry; a value beyond 63 refuses the whole call.
  std::array<int, 16> some;
  some.fill(-1);
  some[5] = 20;
  g.SETALLPALETTE(some);
  EXPECT_EQ(g.GETPALETTE()[5], 20);
  EXPECT_EQ(g.GETPALETTE()[4], 57);
  some[6] = 64;
  g.SETALLPALETTE(some);
  EXPECT_EQ(g.GRAPHRESULT(), platform::grError);
  EXPECT_EQ(g.GETPALETTE()[6], 0);
  g.SETPALETTE(16, 1);
  EXPECT_EQ(g.GRAPHRESULT(), platform::grError);
  g.SETPALETTE(15, 2);
  EXPECT_EQ(g.frame().palette[15], (platform::Rgb{0, 0xAA, 0}));
}

TEST_F(Device, ColourNumbersAreTakenModulo16) {
  // The buttons' hot letters are drawn in GRTXT + 10, which passes 15 with the day colours.
  g.SETCOLOR(13 + 10);
  EXPECT_EQ(g.GETCOLOR(), 7);
  g.PUTPIXEL(0, 0, 13 + 10);
  EXPECT_EQ(at(g, 0, 0), 7);
}

TEST_F(Device, RevisionChangesExactlyWhenThePictureDoes) {
  std::uint64_t last = g.revision();
  EXPECT_NE(last, 0u) << "0 would mean the picture is not tracked";
  auto changed = [&] {
    const std::uint64_t now = g.revision();
    const bool c = now != last;
    last = now;
    return c;
  };
  g.PUTPIXEL(1, 1, 4);
  EXPECT_TRUE(changed());
  g.PUTPIXEL(1, 1, 4);  // the same colour again
  g.SETCOLOR(9);
  g.SETLINESTYLE(platform::DOTTED_LN, 0, platform::NORM_WIDTH);
  g.SETVIEWPORT(0, 0, 10, 10, true);
  g.LINE(20, 20, 30, 30);  // clipped away
  (void)g.GETIMAGE(0, 0, 5, 5);
  EXPECT_FALSE(changed());
  g.SETBKCOLOR(3);
  EXPECT_TRUE(changed());
  g.SETPALETTE(5, 7);
  EXPECT_TRUE(changed());
  g.CLEARVIEWPORT();
  EXPECT_TRUE(changed());
  g.OUTTEXTXY(0, 0, "A");
  EXPECT_TRUE(changed());
}

}  // namespace
