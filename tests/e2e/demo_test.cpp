// The demo program run headless from key files: the screens it must show, and how runs end.
#include <gtest/gtest.h>

#include <sstream>

#include "demo/test_picture.h"
#include "platform/graphics.h"
#include "platform/png.h"
#include "tests/support/process.h"

namespace {

using test_support::ProgramRun;
using test_support::TempDir;

struct Dump {
  std::string header;
  std::vector<std::string> lines;  // 25, or 50 with attributes
};

std::vector<Dump> dumps_of(const std::string& text) {
  std::vector<Dump> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("--- ", 0) == 0) {
      out.push_back({line, {}});
    } else if (!out.empty()) {
      out.back().lines.push_back(line);
    }
  }
  return out;
}

// Rows first..last (1-based) of a dump, each followed by a newline.
std::string rows(const Dump& d, int first, int last) {
  std::string out;
  for (int r = first; r <= last; ++r) out += d.lines.at(static_cast<std::size_t>(r - 1)) + "\n";
  return out;
}

class Demo : public ::testing::Test {
 protected:
  ProgramRun run(const std::string& keys, std::vector<std::string> extra = {}) {
    test_support::write_file(dir.file("keys.txt"), keys);
    std::vector<std::string> words = {"--keys=keys.txt", "--dump=dump.txt"};
    words.insert(words.end(), extra.begin(), extra.end());
    ProgramRun r = test_support::run_program("demo/stelnav-demo", words, dir);
    dumps = dumps_of(test_support::read_file(dir.file("dump.txt")));
    return r;
  }
  TempDir dir;
  std::vector<Dump> dumps;
};

TEST_F(Demo, KeysAreListedAndShownOnTheLastLine) {
  ProgramRun r = run("\"y\" <Ctrl-Y> <F1> <Alt-X> <Dump> <Esc>");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0].header, "--- screen 1 cursor 18,24 ---");
  EXPECT_EQ(rows(dumps[0], 1, 25),
            "╒═════════════════════════ ► STELNAV platform demo ◄ ══════════════════════════╕\n"
            "│ Keys and mouse events:                                                       │\n"
            "│ key #121 'y'                                                                 │\n"
            "│ key #25                                                                      │\n"
            "│ key #0,59                                                                    │\n"
            "│ key #0,45                                                                    │\n"
            "│                                                                              │\n"
            "│                                                                              │\n"
            "│                                                                              │\n"
            "│                                                                              │\n"
            "│                                                                              │\n"
            "│                                                                              │\n"
            "│                                                                              │\n"
            "│                                                                              │\n"
            "│                                                                              │\n"
            "│                                                                              │\n"
            "│                                                                              │\n"
            "│                                                                              │\n"
            "│                                                                              │\n"
            "│                                                                              │\n"
            "│                                                                              │\n"
            "│                                                                              │\n"
            "╘══════════════════════════════════════════════════════════════════════════════╛\n"
            "  Last: key #0,45                                                               \n"
            "  F2 popup window   F3 graphics   Esc end                                       \n");
}

TEST_F(Demo, MouseEventsInTextCells) {
  ProgramRun r = run("<Move 10,5> <Click 20,7> <RClick 80,25> <MClick 1,1> <Move 200,200>");
  EXPECT_EQ(r.exit_code, 3);  // the key file runs out while the demo waits
  ASSERT_EQ(dumps.size(), 1u);
  // A click is seen down at the reading after its token and up at the one after that; here the
  // next token already moved the pointer by then. A pointer sent off the screen stops at its edge.
  EXPECT_EQ(rows(dumps[0], 3, 9),
            "│ mouse 10,5 buttons 0                                                         │\n"
            "│ mouse 20,7 buttons 1                                                         │\n"
            "│ mouse 80,25 buttons 2                                                        │\n"
            "│ mouse 1,1 buttons 4                                                          │\n"
            "│ mouse 80,25 buttons 0                                                        │\n"
            "│                                                                              │\n"
            "│                                                                              │\n");
}

TEST_F(Demo, WithoutAMouseOnlyKeysArrive) {
  ProgramRun r = run("<Click 20,7> \"k\" <Move 3,3> <Dump> <Esc>", {"--no-mouse"});
  EXPECT_EQ(r.exit_code, 0);
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(rows(dumps[0], 3, 4),
            "│ key #107 'k'                                                                 │\n"
            "│                                                                              │\n");
  EXPECT_EQ(rows(dumps[0], 25, 25),
            "  F2 popup window   F3 graphics   Esc end   (no mouse)                          \n");
}

TEST_F(Demo, PopupWindowPutsBackTheCellsUnderIt) {
  ProgramRun r = run("\"a\" <F2> <Dump> \"b\" <F2> <Dump> <Esc>");
  EXPECT_EQ(r.exit_code, 0);
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_EQ(rows(dumps[0], 3, 16),
            "│ key #97 'a'                                                                  │\n"
            "│ key #0,60                                                                    │\n"
            "│                                                                              │\n"
            "│                                                                              │\n"
            "│                                                                              │\n"
            "│                  ╒════════════════ Popup ════════════════╕                   │\n"
            "│                  │                                       │                   │\n"
            "│                  │  A saved window over the list.        │                   │\n"
            "│                  │                                       │                   │\n"
            "│                  │  F2 closes it and puts back           │                   │\n"
            "│                  │  the cells under it.                  │                   │\n"
            "│                  │                                       │                   │\n"
            "│                  ╘═══════════════════════════════════════╛                   │\n"
            "│                                                                              │\n");
  // While the popup is open an event shows only on the last line; after closing, the list is as
  // it was, with the closing F2 added.
  EXPECT_EQ(rows(dumps[1], 3, 16),
            "│ key #97 'a'                                                                  │\n"
            "│ key #0,60                                                                    │\n"
            "│ key #0,60                                                                    │\n"
            "│                                                                              │\n"
            "│                                                                              │\n"
            "│                                                                              │\n"
            "│                                                                              │\n"
            "│                                                                              │\n"
            "│                                                                              │\n"
            "│                                                                              │\n"
            "│                                                                              │\n"
            "│                                                                              │\n"
            "│                                                                              │\n"
            "│                                                                              │\n");
  EXPECT_EQ(rows(dumps[0], 24, 24),
            "  Last: key #0,60                                                               \n");
}

TEST_F(Demo, TheListScrollsInsideItsWindow) {
  ProgramRun r = run("\"abcdefghijklmnopqrstuvwxy\" <Dump> <Esc>");
  EXPECT_EQ(r.exit_code, 0);
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(rows(dumps[0], 2, 4),
            "│ Keys and mouse events:                                                       │\n"
            "│ key #104 'h'                                                                 │\n"
            "│ key #105 'i'                                                                 │\n");
  EXPECT_EQ(rows(dumps[0], 20, 23),
            "│ key #121 'y'                                                                 │\n"
            "│                                                                              │\n"
            "│                                                                              │\n"
            "╘══════════════════════════════════════════════════════════════════════════════╛\n");
}

TEST_F(Demo, AttributesOfTheFrameAndTitle) {
  ProgramRun r = run("<Dump> <Esc>", {"--attrs"});
  EXPECT_EQ(r.exit_code, 0);
  ASSERT_EQ(dumps.size(), 1u);
  ASSERT_EQ(dumps[0].lines.size(), 50u);
  const std::string& row1 = dumps[0].lines[25];
  std::string want;
  for (int c = 1; c <= 80; ++c) want += (c >= 27 && c <= 53) ? "1f" : "1e";  // title at 27..53
  EXPECT_EQ(row1, want);
}

// The device's framebuffer with the demo's picture drawn on it, as a test builds it for itself.
struct Picture {
  Picture() {
    int driver = platform::DETECT, mode = 0;
    g.INITGRAPH(driver, mode, "");
    demo::draw_test_picture(g);
  }
  platform::Graphics g;
};

// Pixels of the PNG that differ from the framebuffer (all of them when the sizes differ), and the
// palette compared entry by entry.
std::size_t differing_pixels(const platform::PngImage& png, const platform::Graphics& g) {
  const platform::GraphicsFrame f = g.frame();
  const std::size_t n = static_cast<std::size_t>(f.width) * static_cast<std::size_t>(f.height);
  if (png.width != f.width || png.height != f.height || png.pixels.size() != n) return n;
  std::size_t differing = 0;
  for (std::size_t i = 0; i < n; ++i) differing += png.pixels[i] != f.pixels[i];
  for (std::size_t i = 0; i < 16; ++i) {
    SCOPED_TRACE(testing::Message() << "palette entry " << i);
    EXPECT_EQ(png.palette[i], f.palette[i]);
  }
  return differing;
}

TEST_F(Demo, F3ShowsTheTestPictureWithThePointerInPixelsAndTheTextScreenComesBack) {
  ProgramRun r = run("<Move 10,5> <Dump> <F3> <Dump> <Move 300,200> <Dump> <Click 639,479> <Dump> \"x\" <Dump> <Esc>",
                     {"--attrs"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 5u);
  EXPECT_EQ(dumps[1].header, "--- graphics 2 dump.txt.2.png ---");
  EXPECT_EQ(dumps[2].header, "--- graphics 3 dump.txt.3.png ---");
  EXPECT_EQ(dumps[3].header, "--- graphics 4 dump.txt.4.png ---");

  // On the graphics screen the pointer is in pixels; a click reads as down once.
  struct Shot {
    const char* file;
    int x, y, buttons;  // the pointer written on the picture; x < 0: none yet
  };
  const Shot shots[] = {{"dump.txt.2.png", -1, 0, 0}, {"dump.txt.3.png", 300, 200, 0}, {"dump.txt.4.png", 639, 479, 1}};
  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.file);
    Picture want;
    if (shot.x >= 0) demo::draw_pointer(want.g, shot.x, shot.y, shot.buttons);
    EXPECT_EQ(differing_pixels(platform::read_png(dir.file(shot.file)), want.g), 0u);
  }

  // The text screen as it was, with F3 listed; the pointer's moves over the picture are not.
  EXPECT_EQ(dumps[0].header, "--- screen 1 cursor 29,24 ---");
  EXPECT_EQ(dumps[4].header, "--- screen 5 cursor 18,24 ---");
  ASSERT_EQ(dumps[4].lines.size(), 50u);
  ASSERT_EQ(dumps[0].lines.size(), 50u);
  for (std::size_t i = 0; i < 50; ++i) {
    SCOPED_TRACE(testing::Message() << "dump line " << i + 1);
    if (i == 3) {
      EXPECT_EQ(dumps[4].lines[i], "│ key #0,61                                                                    │");
      EXPECT_EQ(dumps[0].lines[i], "│                                                                              │");
    } else if (i == 23) {
      EXPECT_EQ(dumps[4].lines[i], "  Last: key #0,61                                                               ");
    } else {
      EXPECT_EQ(dumps[4].lines[i], dumps[0].lines[i]);
    }
  }
  EXPECT_EQ(rows(dumps[4], 3, 3), "│ mouse 10,5 buttons 0                                                         │\n");
}

TEST_F(Demo, F3WithoutAGraphicsAdapterShowsANotice) {
  ProgramRun r = run("<F3> <Dump> <Esc>", {"--no-graphics"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0].header, "--- screen 1 cursor 18,24 ---");
  EXPECT_EQ(rows(dumps[0], 2, 3),
            "│ Keys and mouse events:                               F3: no graphics adapter │\n"
            "│ key #0,61                                                                    │\n");
}

TEST_F(Demo, KeysFromStandardInputAndDumpsToStandardOutput) {
  test_support::write_file(dir.file("in.txt"), "\"q\" <Dump> <Esc>");
  ProgramRun r = test_support::run_program("demo/stelnav-demo", {"--keys=-"}, dir, dir.file("in.txt"));
  EXPECT_EQ(r.exit_code, 0);
  auto d = dumps_of(r.out);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(rows(d[0], 3, 3), "│ key #113 'q'                                                                 │\n");
}

TEST_F(Demo, BadKeyFileIsRefusedBeforeTheProgramStarts) {
  ProgramRun r = run("<Enter>\n  \"ok\" <Clik 3,4>\n");
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_EQ(r.err, "stelnav-demo: keys.txt:2:8: unknown token <Clik 3,4>\n");
  EXPECT_TRUE(dumps.empty());
  r = run("<Esc>", {"--frobnicate"});
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_EQ(r.err, "stelnav-demo: unknown option --frobnicate (--help lists the options)\n");
}

}  // namespace
