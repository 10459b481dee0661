// The Graphic command: the position-line plot of the sights as the headless run dumps it (PNG),
// checked for the marks that must be there, its buttons (keys and clicks), its hard copy, and
// the notices when there is no graphics adapter or no memory to keep the text screen.
#include <gtest/gtest.h>

#include <cmath>

#include "graphics/plot.h"
#include "navcore/colours.h"
#include "navcore/pascal.h"
#include "platform/png.h"
#include "print/gr_p7pl.h"
#include "tests/rivaz/program/rivaz_program.h"
#include "tests/rivaz/program/voyage.h"

namespace feld = navcore::feld;

namespace {

using rivaztest::TypedSight;
using rivaztest::Voyage;

constexpr int kXM = 319, kYM = 239;
const navcore::FBTYP kFB = navcore::kDayColours;

double sind(double d) { return std::sin(d * M_PI / 180); }
double cosd(double d) { return std::cos(d * M_PI / 180); }
int R(double x) { return static_cast<int>(navcore::pascal::Round(x)); }

struct Picture {
  platform::PngImage png;
  // A pixel by chart coordinates (y upwards from the bottom).
  int chart(int x, int y) const { return png.pixels.at(static_cast<std::size_t>((479 - y) * 640 + x)); }
  int count(int colour) const {
    int n = 0;
    for (auto p : png.pixels) n += p == colour;
    return n;
  }
};

class Plot : public rivaztest::StandardVoyageProgram {
 protected:
  Picture picture(std::size_t dump) {
    EXPECT_TRUE(dumps.at(dump).graphics());
    return {platform::read_png(dumps.at(dump).png)};
  }
  // Where the fix cross stands (chart coordinates), by the plot's scale for these lines.
  void fix_at(const navcore::STELVAR& v, int& x, int& y) {
    double sum = 0;
    const int asl = v.ASL;
    graphics::MASZSTAB(v.F, asl, v.STLEX, sum);
    const int k = asl > 1 ? 0 : 3;
    const double r = v.F[feld::kFixDistance][k] / 60;
    x = kXM + R(r * sum * sind(v.F[feld::kFixDirection][k]));
    y = kYM + R(r * sum * cosd(v.F[feld::kFixDirection][k]));
  }
  void expect_common_marks(const Picture& p, const navcore::STELVAR& v) {
    int x = 0, y = 0;
    fix_at(v, x, y);
    SCOPED_TRACE(testing::Message() << "fix at chart " << x << "," << y);
    // The fix cross in OB: its centre and the ends of its arms.
    EXPECT_EQ(p.chart(x, y), kFB.OB);
    EXPECT_EQ(p.chart(x - 5, y), kFB.OB);
    EXPECT_EQ(p.chart(x + 5, y), kFB.OB);
    EXPECT_EQ(p.chart(x, y - 4), kFB.OB);
    EXPECT_EQ(p.chart(x, y + 4), kFB.OB);
    // The dead-reckoning mark in OG at the centre, the frame, the background.
    EXPECT_EQ(p.chart(kXM, 245), kFB.OG);
    EXPECT_EQ(p.chart(315, kYM), kFB.OG);
    EXPECT_EQ(p.chart(0, 100), kFB.GRRAHM);
    // The background is pixel value 0, shown in the colour of GRBKGR7.
    EXPECT_EQ(p.chart(600, 300), 0);
    EXPECT_EQ(p.png.palette[0], platform::ega_rgb(platform::kDefaultEgaPalette[kFB.GRBKGR7]));
    // The course (the only thing in KURS) across the picture: 2 * 230 pixels long at least.
    EXPECT_GT(p.count(kFB.KURS), 460);
    // Every line of position in DH through its foot point (intercept from the centre along the
    // azimuth).
    double sum = 0;
    graphics::MASZSTAB(v.F, v.ASL, v.STLEX, sum);
    for (int k = 0; k <= v.ASL - v.STLEX; ++k) {
      const int fx = kXM + R(v.F[feld::kIntercept][k] * sum * sind(v.F[feld::kAzimuth][k])),
                fy = kYM + R(v.F[feld::kIntercept][k] * sum * cosd(v.F[feld::kAzimuth][k]));
      EXPECT_EQ(p.chart(fx, fy), kFB.DH) << "line " << k + 1;
    }
    // The buttons in the lower right corner: the bar in colour 8 inside a frame in colour 4.
    EXPECT_EQ(p.png.pixels[static_cast<std::size_t>(446 * 640 + 495)], 8);
    EXPECT_EQ(p.png.pixels[static_cast<std::size_t>(445 * 640 + 495)], 4);
  }
};

TEST_F(Plot, TwoLinesShowTheFixWithoutErrorCircleOrEllipse) {
  const auto s = sights({0, 4});
  // The plot is closed with a click on "Quit" (below screen row 455).
  auto r = run(to_results(s) + "\"G\" <Dump> <Click 520,465> <Dump> \"Q\" \"y\"", w.words());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 2u);
  const Picture p = picture(0);
  expect_common_marks(p, rivaztest::chain(w, s));
  EXPECT_EQ(p.count(kFB.ELIPS), 0);
  EXPECT_EQ(p.count(kFB.KREIS), 0);
  EXPECT_FALSE(dumps[1].graphics());
  EXPECT_FALSE(exists("printer.prn"));
}

TEST_F(Plot, ThreeLinesShowTheErrorCircleAndEllipse) {
  const auto s = sights({0, 2, 4});
  auto r = run(to_results(s) + "\"G\" <Dump> \"q\" \"Q\" \"y\"", w.words());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 1u);
  const Picture p = picture(0);
  const navcore::STELVAR v = rivaztest::chain(w, s);
  expect_common_marks(p, v);
  // 73 dots of the ellipse and 181 of the circle (every 2 degrees), each with its ring.
  EXPECT_GT(p.count(kFB.ELIPS), 73);
  EXPECT_GT(p.count(kFB.KREIS), 181);
  // The circle's top dot straight above the fix at the error radius.
  int x = 0, y = 0;
  fix_at(v, x, y);
  double sum = 0;
  graphics::MASZSTAB(v.F, v.ASL, v.STLEX, sum);
  EXPECT_EQ(p.chart(x, y + R(v.F[feld::kErrorFigures][0] * sum / 60)), kFB.KREIS);
}

TEST_F(Plot, PrintSendsTheHardCopyWithoutTheButtons) {
  const auto s = sights({0, 2, 4});
  // A click on "Print" (above screen row 455) prints the picture and closes it.
  auto r = run(to_results(s) + "\"G\" <Dump> <Click 520,450> <Dump> \"Q\" \"y\"", w.words());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_FALSE(dumps[1].graphics());
  const Picture p = picture(0);
  const std::string printed = file("printer.prn");
  const std::string expected = print::GRAPHICDISPLAY_TEXT(p.png.pixels.data());
  ASSERT_EQ(printed.size(), expected.size());
  // Set-up and the bands above the buttons exactly as the picture; the bands of the button rows
  // differ, because the buttons are taken off before printing.
  const std::size_t band = 5 + 640 * 6 + 2, setup = 9;
  EXPECT_EQ(printed.substr(0, setup + 37 * band), expected.substr(0, setup + 37 * band));
  EXPECT_NE(printed.substr(setup + 37 * band, 3 * band), expected.substr(setup + 37 * band, 3 * band));
  EXPECT_EQ(printed.substr(printed.size() - 6), print::GRAPHICDISPLAY_END());
}

TEST_F(Plot, APrinterThatIsNotReadyShowsItsStatusAndThePlotStays) {
  const auto s = sights({0, 4});
  auto r = run(to_results(s) + "\"G\" \"p\" <Dump> \"x\" \"q\" \"Q\" \"y\"", w.words(), {"--printer=none"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 1u);
  // Still the plot after the status text's pause: the buttons are back.
  const Picture p = picture(0);
  EXPECT_EQ(p.png.pixels[static_cast<std::size_t>(446 * 640 + 495)], 8);
}

TEST_F(Plot, WithoutAGraphicsAdapterTheNoticeIsShown) {
  const auto s = sights({0, 4});
  auto r = run(to_results(s) + "\"G\" <Dump> <Esc> \"Q\" \"y\"", w.words(), {"--no-graphics"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_NE(dumps[0].row(13).find(" ....  Graphic output is not possible .... "), std::string::npos);
  EXPECT_EQ(dumps[0].attr(40, 12) >> 4, 4);
}

TEST_F(Plot, WithoutMemoryToKeepTheTextScreenThePlotIsRefused) {
  const auto s = sights({0, 4});
  // Every window of the program fits; the whole screen (2000 cells) does not.
  auto r = run(to_results(s) + "\"G\" <Dump> <Esc> \"Q\" \"y\"", w.words(), {"--save-limit=1500"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_FALSE(dumps[0].graphics());
  EXPECT_NE(dumps[0].row(13).find(" Output is not possible, memory to small !"), std::string::npos);
}

}  // namespace
