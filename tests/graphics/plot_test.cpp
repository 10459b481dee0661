#include "graphics/plot.h"

#include <gtest/gtest.h>

#include <cmath>

#include "navcore/colours.h"

namespace feld = navcore::feld;

namespace {

// Colours distinct enough to tell the plot's parts apart in the framebuffer.
navcore::FBTYP plot_colours() {
  navcore::FBTYP fb = navcore::kDayColours;
  fb.GRBKGR7 = 0;
  fb.GRRAHM = 1;
  fb.OG = 2;
  fb.KURS = 3;
  fb.AZ8 = 4;
  fb.STLNR = 5;
  fb.DH = 6;
  fb.OB = 7;
  fb.ELIPS = 8;
  fb.KREIS = 9;
  fb.MA = 10;
  return fb;
}

struct Plot {
  platform::Graphics g;
  navcore::FBTYP fb = plot_colours();
  navcore::FELD F{};
  double sum = 0;

  Plot() {
    int d = platform::DETECT, m = 0;
    g.INITGRAPH(d, m, "");
  }
  // Chart coordinates (y upwards) to the framebuffer.
  int at(int x, int y) { return g.GETPIXEL(x, 479 - y); }
  int count(int color) {
    int n = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) n += g.GETPIXEL(x, y) == color;
    return n;
  }
};

TEST(PositionLinePlot, ScaleKeepsNeighbourIntersectionsOnTheScreen) {
  navcore::FELD F{};
  // Two lines crossing 10' east and 0' north (azimuths 90 and 0, intercepts 10' and 0).
  F[feld::kAzimuth][0] = 90, F[feld::kIntercept][0] = 10.0 / 60;
  F[feld::kAzimuth][1] = 0, F[feld::kIntercept][1] = 0;
  F[feld::kFixDirection][3] = 90, F[feld::kFixDistance][3] = 10;  // the fix of the two lines
  double sum = 0;
  graphics::MASZSTAB(F, 1, 0, sum);
  // x = 1/6 degree: |319 / x| = 1914; the fix at 10' then lies 319 pixels off: inside 120..239? no,
  // above YM, so the fix check puts it 160 pixels away.
  EXPECT_NEAR(sum, 160.0 / (10.0 / 60), 1e-6);
}

TEST(PositionLinePlot, TheScaleFitsTheFixThePlotDraws) {
  // A stored document of one sight (ASL = 0) keeps its fix cells in the two-line slot, and the
  // plot draws the fix mark from there: the scale must be set by that fix, not by column 0.
  navcore::FELD F{};
  F[feld::kAzimuth][0] = 30, F[feld::kIntercept][0] = 0;
  F[feld::kFixDirection][3] = 30, F[feld::kFixDistance][3] = 12;
  F[feld::kFixDirection][0] = 30, F[feld::kFixDistance][0] = 0.3, F[feld::kErrorFigures][0] = 0.1;
  double sum = 0;
  graphics::MASZSTAB(F, 0, 0, sum);
  EXPECT_NEAR(sum, 160.0 / (12.0 / 60), 1e-6);
}

TEST(PositionLinePlot, NearFixIsMovedOutTo160PixelsAndParallelNeighboursAreSkipped) {
  navcore::FELD F{};
  F[feld::kAzimuth][0] = 45, F[feld::kIntercept][0] = 0.5 / 60;
  F[feld::kAzimuth][1] = 225, F[feld::kIntercept][1] = 0.2 / 60;  // opposite: no intersection with line 0
  F[feld::kAzimuth][2] = 135, F[feld::kIntercept][2] = 0.1 / 60;
  F[feld::kFixDirection][0] = 45, F[feld::kFixDistance][0] = 0.5, F[feld::kErrorFigures][0] = 0.0;
  double sum = 0;
  graphics::MASZSTAB(F, 2, 0, sum);
  EXPECT_TRUE(std::isfinite(sum));
  EXPECT_NEAR(sum, 160.0 / (0.5 / 60), 1e-6);

  // A fix on the dead-reckoning position does not divide by zero.
  navcore::FELD G{};
  G[feld::kAzimuth][0] = 0, G[feld::kAzimuth][1] = 120, G[feld::kAzimuth][2] = 240;
  graphics::MASZSTAB(G, 2, 0, sum);
  EXPECT_TRUE(std::isfinite(sum));
  EXPECT_GT(sum, 0);
}

TEST(PositionLinePlot, LineWithZeroInterceptPassesThroughTheCentre) {
  Plot p;
  p.F[feld::kAzimuth][0] = 0, p.F[feld::kIntercept][0] = 0;
  p.F[feld::kAzimuth][1] = 90, p.F[feld::kIntercept][1] = 2.0 / 60;
  p.F[feld::kFixDirection][3] = 90, p.F[feld::kFixDistance][3] = 2;
  graphics::draw_position_line_plot(p.g, p.fb, p.F, 0, 1, 0, 'N', p.sum);
  // Line 1 (azimuth 0, intercept 0) runs east-west through the centre: pixels of the line colour
  // left and right of the centre on row YM, and none straight above it.
  // (Beyond the reach of line 2's dotted azimuth line, which lies on the same row.)
  EXPECT_EQ(p.at(50, 239), p.fb.DH);
  EXPECT_EQ(p.at(600, 239), p.fb.DH);
  // Line 2 (azimuth 90) runs north-south at the intercept east of the centre: 2' at the scale.
  int east = 319 + static_cast<int>(std::lround(2.0 / 60 * p.sum));
  EXPECT_EQ(p.at(east, 400), p.fb.DH);
  EXPECT_EQ(p.at(east, 60), p.fb.DH);
  // Two lines: the analytic fix with no error circle.
  EXPECT_EQ(p.count(p.fb.KREIS), 0);
  EXPECT_EQ(p.count(p.fb.ELIPS), 0);
  // The fix cross at the intersection (east, YM).
  EXPECT_EQ(p.at(east, 239 + 4), p.fb.OB);
  EXPECT_EQ(p.at(east - 5, 239), p.fb.OB);
}

TEST(PositionLinePlot, CourseNinetyIsHorizontalWithTheArrowOnTheRight) {
  Plot p;
  graphics::GRUNDBILD_STERN(p.g, p.fb, 90);
  for (int x = 319 - 230; x <= 319 + 230; x += 46) EXPECT_EQ(p.at(x, 239), p.fb.KURS) << x;
  // Arrow head lines meet 10 pixels to the right of the course line's end.
  EXPECT_EQ(p.at(319 + 230 + 10, 239), p.fb.KURS);
  // The frame is thick: the three outer pixel rows are frame colour.
  EXPECT_EQ(p.g.GETPIXEL(320, 0), p.fb.GRRAHM);
  EXPECT_EQ(p.g.GETPIXEL(320, 1), p.fb.GRRAHM);
  EXPECT_EQ(p.g.GETPIXEL(0, 240), p.fb.GRRAHM);
}

TEST(PositionLinePlot, ThreeLinesGetTheirEllipseAndCircleAndErasedLinesAreNotDrawn) {
  Plot p;
  const double az[] = {0, 120, 240, 60};
  for (int i = 0; i < 4; ++i) p.F[feld::kAzimuth][i] = az[i], p.F[feld::kIntercept][i] = 1.0 / 60;
  p.F[feld::kAzimuth][3] = 60,
  p.F[feld::kIntercept][3] = 50.0 / 60;  // erased: must neither move the scale nor be drawn
  p.F[feld::kFixDirection][0] = 0, p.F[feld::kFixDistance][0] = 1.0;
  p.F[feld::kErrorFigures][0] = 0.8, feld::at(p.F, feld::kAxisA) = 1.2, feld::at(p.F, feld::kAxisB) = 0.6,
  feld::at(p.F, feld::kGamma) = 90;
  graphics::draw_position_line_plot(p.g, p.fb, p.F, 0, 3, 1, 'J', p.sum);
  EXPECT_GT(p.count(p.fb.KREIS), 0);
  EXPECT_GT(p.count(p.fb.ELIPS), 0);
  // The ellipse's a-axis points east
  // (gamma 90): its dot at s = 0 lies a pixels east of the fix.
  int fx = 319, fy = 239 + static_cast<int>(std::lround(1.0 / 60 * p.sum));
  int a = static_cast<int>(std::lround(1.2 * p.sum / 60));
  EXPECT_EQ(p.at(fx + a, fy), p.fb.ELIPS);
  // The scale comes from the three active lines alone: their farthest corner lies 2' south of the
  // centre (lines 2 and 3 meet at y = -2'), so SUM = YM / (2 / 60). The erased fourth line would
  // have paired with lines 3 and 1.
  EXPECT_NEAR(p.sum, 239.0 / (2.0 / 60), 1e-6);
}

// Found by fuzzing a loaded document: five parallel lines with an error ellipse of 2.7e8 NM. The
// ellipse's dots lay so far out that their pixel sums overflowed an int; now they lie off the
// screen, and the rest of the plot is drawn as it was. Lengths past the range of a long long (or
// not a number) would have ended the program.
TEST(PositionLinePlot, AWildEllipseOrInterceptDrawsOffTheScreen) {
  for (const double axis : {2.684e8, 1e30}) {
    SCOPED_TRACE(axis);
    Plot p;
    for (int i = 0; i < 5; ++i) p.F[feld::kAzimuth][i] = 0;
    p.F[feld::kIntercept][3] = 0.5;
    feld::at(p.F, feld::kAxisA) = axis;
    graphics::draw_position_line_plot(p.g, p.fb, p.F, 0, 4, 0, 'J', p.sum);
    EXPECT_EQ(p.count(p.fb.ELIPS), 0);
    EXPECT_GT(p.count(p.fb.DH), 0) << "the lines are drawn";
  }
  Plot p;
  p.F[feld::kAzimuth][0] = 90, p.F[feld::kIntercept][0] = 1e25;
  p.F[feld::kAzimuth][1] = 0, p.F[feld::kIntercept][1] = std::nan("");
  graphics::draw_position_line_plot(p.g, p.fb, p.F, 0, 1, 0, 'N', p.sum);
  EXPECT_GT(p.count(p.fb.GRRAHM), 0) << "the frame is drawn";
}

}  // namespace
