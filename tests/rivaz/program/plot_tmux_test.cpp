// The position-line plot in a terminal without pixel pictures (tmux, which the programs do not ask
// for sixel or kitty pictures): the half-block picture, read back from the pane, must show the
// plot's texts as text ("Og", "Ob", the course, "2 NM", the line numbers, "Print", "Quit") in
// their cells, and every line of position without a gap, at 80 x 25 and in a larger terminal.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "graphics/plot.h"
#include "graphics/stelgraf.h"
#include "navcore/colours.h"
#include "navcore/pascal.h"
#include "platform/graphics.h"
#include "platform/halfblock.h"
#include "platform/png.h"
#include "tests/graphics/tmux_capture.h"
#include "tests/rivaz/program/rivaz_program.h"
#include "tests/support/tmux_pane.h"

namespace feld = navcore::feld;

namespace {

using test_support::TmuxPane;
constexpr int kWait = 10000;
const navcore::FBTYP kFB = navcore::kDayColours;

int R(double x) { return static_cast<int>(navcore::pascal::Round(x)); }
double sind(double d) { return std::sin(d * M_PI / 180); }
double cosd(double d) { return std::cos(d * M_PI / 180); }

// The part (cell column, or half-row) a pixel falls in when `total` pixels are cut into n parts
// as the picture cuts them (part i begins at i * total / n).
int part_of(int pixel, int n, int total) {
  int i = static_cast<int>(static_cast<long>(pixel) * n / total);
  while (i + 1 < n && static_cast<long>(i + 1) * total / n <= pixel) ++i;
  while (i > 0 && static_cast<long>(i) * total / n > pixel) --i;
  return i;
}

class PlotInTmux : public rivaztest::StandardVoyageProgram {
 protected:
  // The run's document with three sights, and the plot's picture as the headless run dumps it.
  void SetUp() override {
    StandardVoyageProgram::SetUp();
    s_ = sights({0, 2, 4});
    auto r = run(to_results(s_) + "\"G\" <Dump> \"q\" \"Q\" \"y\"", w.words());
    ASSERT_EQ(r.exit_code, 0) << r.err;
    ASSERT_EQ(dumps.size(), 1u);
    ASSERT_TRUE(dumps[0].graphics());
    plot_ = platform::read_png(dumps[0].png);
    v_ = rivaztest::chain(w, s_);
  }

  // The pixels of line of position k as the plot draws it, on a screen of its own.
  std::vector<std::pair<int, int>> line_pixels(int k) {
    platform::Graphics g;
    int driver = platform::DETECT, mode = 0;
    g.INITGRAPH(driver, mode, "");
    double sum = 0;
    graphics::MASZSTAB(v_.F, v_.ASL, v_.STLEX, sum);
    const double az = v_.F[feld::kAzimuth][k], dh = v_.F[feld::kIntercept][k];
    const int xp = R(dh * sum * sind(az)), yp = R(dh * sum * cosd(az));
    const int dx = R((479 - 20) * sind(az + 90)), dy = R((479 - 20) * cosd(az + 90));
    graphics::LINE_GM(g, 319 + xp - dx, 239 + yp - dy, 319 + xp + dx, 239 + yp + dy, 15);
    std::vector<std::pair<int, int>> out;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x)
        if (g.pixels()[static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(x)] == 15) out.emplace_back(x, y);
    return out;
  }

  // The plot in a tmux pane of cols x rows: its cells as the pane shows them, and its text.
  void show_in_tmux(int cols, int rows, std::vector<platform::HalfBlockCell>& cells, std::vector<std::string>& text) {
    TmuxPane pane;
    pane.set_key_pause(std::chrono::milliseconds(60));
    ASSERT_TRUE(pane.start(std::string(STELNAV_BINARY_DIR) + "/rivaz/rivaz S; sleep 60", dir.path().string()));
    if (cols != 80 || rows != 25) pane.resize(cols, rows);
    ASSERT_TRUE(pane.wait_text("Input data for the calculation of position", kWait)) << pane.capture();
    pane.keys("F10");
    ASSERT_TRUE(pane.wait_text("Have you change the input data ?", kWait)) << pane.capture();
    pane.text("n");
    ASSERT_TRUE(pane.wait_text("Ka & Time", kWait)) << pane.capture();
    pane.text("G");
    std::optional<std::vector<platform::HalfBlockCell>> got;
    ASSERT_TRUE(pane.wait_for(
        [&](const std::string& s) {
          got = graphics_test::cells_from_capture(s, cols, rows);
          if (!got) return false;
          // The picture, not the text screen before it: cells of blocks and dots, and the
          // buttons' text.
          std::string chars;
          std::size_t picture = 0;
          for (const auto& c : *got) {
            chars += c.ch == 0 ? ' ' : static_cast<char>(c.ch);
            picture += c.ch == 0;
          }
          return 2 * picture > got->size() && chars.find("Quit") != std::string::npos;
        },
        kWait, "-e"))
        << pane.capture("-e");
    cells = *got;
    text = pane.screen();
    pane.text("q");
    pane.text("Q");
    pane.wait_text("Do you quit this part of the program ?", kWait);
    pane.text("y");
  }

  // The text at cell (c, r) of the pane, n characters.
  static std::string at(const std::vector<platform::HalfBlockCell>& cells, int cols, int c, int r, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) {
      const auto& cell =
          cells.at(static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(c + i));
      s += cell.ch == 0 ? '#' : static_cast<char>(cell.ch);
    }
    return s;
  }

  void expect_readable_plot(int cols, int rows) {
    SCOPED_TRACE(testing::Message() << cols << " x " << rows);
    std::vector<platform::HalfBlockCell> cells;
    std::vector<std::string> text;
    show_in_tmux(cols, rows, cells, text);
    ASSERT_EQ(cells.size(), static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows));
    std::string screen;
    for (const auto& l : text) screen += l + "\n";
    // Where a text drawn at screen pixel (x, y) starts: the cell under its first character's centre.
    auto cell_of = [&](int x, int y, int size = 1) {
      return std::pair<int, int>{part_of(x + 4 * size, cols, 640), part_of(y + 4 * size, rows, 480)};
    };
    auto expect_text = [&](const std::string& what, int chart_x, int chart_y) {
      SCOPED_TRACE(what);
      const auto [c, r] = cell_of(chart_x, 479 - chart_y);
      EXPECT_EQ(at(cells, cols, c, r, static_cast<int>(what.size())), what) << screen;
    };
    double sum = 0;
    graphics::MASZSTAB(v_.F, v_.ASL, v_.STLEX, sum);
    // The dead-reckoning mark's "Og", the fix's "Ob", the course, the scale, the line numbers,
    // the buttons: each as text where the plot drew it.
    expect_text("Og", 325, 230);
    const int k = v_.ASL > 1 ? 0 : 3;
    const double r = v_.F[feld::kFixDistance][k] / 60;
    const int fx = R(r * sum * sind(v_.F[feld::kFixDirection][k])),
              fy = R(r * sum * cosd(v_.F[feld::kFixDirection][k]));
    expect_text("Ob", 319 + fx + 5, 239 + fy - 4);
    const int x1 = R(230 * sind(v_.RWK)), y1 = R(230 * cosd(v_.RWK));
    expect_text("Course:", 319 + x1, 239 + y1);
    expect_text(navcore::pascal::Str(v_.RWK, 3, 1), 319 + x1 + 70, 239 + y1);
    expect_text("2 NM", R(2.0 / 60.0 * sum + 13), 11);
    for (int i = 0; i <= v_.ASL - v_.STLEX; ++i) {
      const int a = R((239 - 20) * sind(v_.F[feld::kAzimuth][i])), b = R((239 - 20) * cosd(v_.F[feld::kAzimuth][i]));
      expect_text(std::to_string(i + 1), 319 + a + 5, 239 + b + 5);
    }
    expect_text("Print", 500, 30);
    expect_text("Quit", 500, 20);
    EXPECT_NE(screen.find("Print"), std::string::npos);

    // Every line of position is continuous: wherever its pixels still show its colour (outside
    // the buttons), the picture shows it: as a braille dot or a half in its colour or one that
    // comes before it, or under a text.
    const int dh = 7;  // kFB.DH as the PC colour it shows
    ASSERT_EQ(kFB.DH, dh);
    std::set<std::uint8_t> before;
    for (std::uint8_t c : platform::kColourPriority) {
      if (c == dh) break;
      before.insert(c);
    }
    for (int i = 0; i <= v_.ASL - v_.STLEX; ++i) {
      SCOPED_TRACE(testing::Message() << "line " << i + 1);
      int halves = 0, gaps = 0;  // dots of the picture the line passes, and those that miss it
      std::set<std::pair<int, int>> seen;
      for (const auto& [x, y] : line_pixels(i)) {
        if (x >= 490 && x <= 620 && y >= 445 && y <= 470) continue;
        if (plot_.pixels[static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(x)] != kFB.DH) continue;
        static constexpr int kDot[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};
        const int c = part_of(x, cols, 640), r = part_of(y, rows, 480);
        const int dx = part_of(x, 2 * cols, 640) - 2 * c, dy = part_of(y, 4 * rows, 480) - 4 * r;
        if (!seen.insert({part_of(x, 2 * cols, 640), part_of(y, 4 * rows, 480)}).second) continue;
        const auto& cell =
            cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(c)];
        ++halves;
        if (cell.ch != 0) continue;
        std::uint8_t shown = 0;
        if (cell.dots != 0) {
          shown = (cell.dots & kDot[dy][dx]) != 0 ? cell.upper : cell.lower;
        } else {
          shown = part_of(y, 2 * rows, 480) % 2 == 0 ? cell.upper : cell.lower;
        }
        if (shown != dh && before.count(shown) == 0) {
          ++gaps;
          ADD_FAILURE() << "gap at cell " << c << "," << r << " dot " << dx << "," << dy << ": colour " << int(shown);
        }
      }
      EXPECT_GT(halves, cols);  // the line crosses the picture
      EXPECT_EQ(gaps, 0);
    }
  }

  std::vector<rivaztest::TypedSight> s_;
  platform::PngImage plot_;
  navcore::STELVAR v_;
};

TEST_F(PlotInTmux, TextsAreReadableAndLinesOfPositionContinuousAt80x25) {
  if (!test_support::have_tmux()) GTEST_SKIP() << "tmux is not installed: the real-terminal test needs it";
  expect_readable_plot(80, 25);
}

TEST_F(PlotInTmux, ALargerTerminalShowsTheWholePictureFiner) {
  if (!test_support::have_tmux()) GTEST_SKIP() << "tmux is not installed: the real-terminal test needs it";
  expect_readable_plot(160, 50);
}

}  // namespace
