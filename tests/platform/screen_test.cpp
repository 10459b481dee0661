#include "platform/screen.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "tests/platform/fake_backend.h"

namespace {

using platform::Cell;
using platform::Screen;
using testing_support::FakeBackend;

// The characters of a rectangle (absolute, 1-based), one line per row, as UTF-8.
std::string region(const Screen& s, int x1, int y1, int x2, int y2) {
  std::string out;
  for (int y = y1; y <= y2; ++y) {
    std::string row;
    for (int x = x1; x <= x2; ++x) row += static_cast<char>(s.cell(x, y).ch);
    out += platform::cp437_to_utf8(row) + "\n";
  }
  return out;
}

void fill(Screen& s, char c) {
  for (int y = 1; y <= 25; ++y) {
    for (int x = 1; x <= 80; ++x) s.put_cell(x, y, Cell{static_cast<std::uint8_t>(c), 0x07});
  }
}

class ScreenTest : public ::testing::Test {
 protected:
  FakeBackend backend;
  Screen s{backend};
};

TEST_F(ScreenTest, WritingWrapsAndScrollsInsideTheWindow) {
  fill(s, '.');
  s.WINDOW(3, 2, 7, 4);
  s.SET_TEXTATTR(0x1E);
  s.WRITE("abcdefghijklmnopq");
  EXPECT_EQ(region(s, 1, 1, 9, 5),
            ".........\n"
            "..fghij..\n"
            "..klmno..\n"
            "..pq   ..\n"
            ".........\n");
  EXPECT_EQ(s.WHEREX(), 3);
  EXPECT_EQ(s.WHEREY(), 3);
  EXPECT_EQ(s.cursor_x(), 5);
  EXPECT_EQ(s.cursor_y(), 4);
  // The row scrolled in is blank in the current colours.
  EXPECT_EQ(s.cell(7, 4), (Cell{' ', 0x1E}));
  EXPECT_EQ(s.cell(8, 4), (Cell{'.', 0x07}));
}

TEST_F(ScreenTest, WritingTheLastCellOfTheWindowScrollsIt) {
  s.WINDOW(1, 1, 4, 2);
  s.WRITE("abcdefgh");
  EXPECT_EQ(region(s, 1, 1, 4, 2), "efgh\n    \n");
  EXPECT_EQ(s.WHEREX(), 1);
  EXPECT_EQ(s.WHEREY(), 2);
}

TEST_F(ScreenTest, ControlCharactersMoveTheCursor) {
  fill(s, '.');
  s.WINDOW(5, 5, 14, 8);
  s.WRITE("ab\rX");      // CR: back to the window's first column
  s.WRITE("\ny");        // LF: one row down, same column
  s.WRITE("\b\b\b\bZ");  // BS stops at the first column
  s.WRITE("\a");         // BEL writes nothing
  s.WRITELN("W");
  s.WRITE("v");
  // y went to column 6 of row 6, BS brought the cursor back to column 5 for Z, and W then wrote
  // over y; WRITELN's CR LF took the cursor to the next row's start for v.
  EXPECT_EQ(region(s, 4, 5, 8, 8),
            ".Xb..\n"
            ".ZW..\n"
            ".v...\n"
            ".....\n");
  EXPECT_EQ(backend.bells, 1);
  EXPECT_EQ(s.WHEREX(), 2);
  EXPECT_EQ(s.WHEREY(), 3);
}

TEST_F(ScreenTest, CursorAndWindowRules) {
  s.WINDOW(10, 5, 20, 10);
  EXPECT_EQ(s.cursor_x(), 10);
  EXPECT_EQ(s.cursor_y(), 5);
  s.GOTOXY(12, 6);  // column 12 is outside an 11-column window: ignored
  EXPECT_EQ(s.WHEREX(), 1);
  s.GOTOXY(11, 1);
  EXPECT_EQ(s.WHEREX(), 11);
  EXPECT_EQ(s.cursor_x(), 20);
  s.GOTOXY(0, 1);
  EXPECT_EQ(s.WHEREX(), 11);
  const struct {
    int x1, y1, x2, y2;
  } refused[] = {{0, 1, 80, 25}, {1, 1, 81, 25}, {5, 5, 4, 6}, {5, 5, 6, 4}, {1, 0, 5, 5}};
  for (const auto& r : refused) {
    SCOPED_TRACE(testing::Message() << r.x1 << "," << r.y1 << " " << r.x2 << "," << r.y2);
    s.WINDOW(r.x1, r.y1, r.x2, r.y2);
    EXPECT_EQ(s.window_x1(), 10);
    EXPECT_EQ(s.window_y2(), 10);
  }
}

TEST_F(ScreenTest, ClearingUsesTheCurrentColoursInsideTheWindow) {
  fill(s, '.');
  s.WINDOW(2, 2, 4, 3);
  s.TEXTBACKGROUND(4);
  s.TEXTCOLOR(15);
  s.CLRSCR();
  EXPECT_EQ(region(s, 1, 1, 5, 4), ".....\n.   .\n.   .\n.....\n");
  EXPECT_EQ(s.cell(2, 2), (Cell{' ', 0x4F}));
  s.WRITE("ab");
  s.GOTOXY(2, 1);
  s.CLREOL();
  EXPECT_EQ(region(s, 1, 2, 5, 2), ".a  .\n");
}

TEST_F(ScreenTest, ColoursMakeTheAttribute) {
  struct Case {
    int fg, bg;
    std::uint8_t want;
  };
  const Case cases[] = {
      {14, 1, 0x1E},        // yellow on blue
      {15, 4, 0x4F},        // white on red
      {14, 9, 0x1E},        // the background takes the colour's low three bits
      {14 + 128, 1, 0x9E},  // blink bit
      {31, 2, 0x2F},        // 31 & 0x8F
      {0, 7, 0x70},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fg << " on " << c.bg);
    s.SET_TEXTATTR(0x07);
    s.TEXTCOLOR(c.fg);
    s.TEXTBACKGROUND(c.bg);
    EXPECT_EQ(s.TEXTATTR(), c.want);
    // The order of the two calls does not matter.
    s.SET_TEXTATTR(0x07);
    s.TEXTBACKGROUND(c.bg);
    s.TEXTCOLOR(c.fg);
    EXPECT_EQ(s.TEXTATTR(), c.want);
  }
}

TEST_F(ScreenTest, SavedWindowsRestoreInReverseOrder) {
  fill(s, '.');
  const auto base = s.cells();
  auto outer = s.SAVEWINDOW(5, 5, 30, 12);
  ASSERT_TRUE(outer);
  s.WINDOW(5, 5, 30, 12);
  s.SET_TEXTATTR(0x1F);
  s.CLRSCR();
  s.WRITE("outer window");
  const auto with_outer = s.cells();
  auto inner = s.SAVEWINDOW(20, 10, 40, 15);  // overlaps the outer one and the screen around it
  ASSERT_TRUE(inner);
  s.WINDOW(20, 10, 40, 15);
  s.SET_TEXTATTR(0x4F);
  s.CLRSCR();
  s.WRITE("inner");
  s.RESTOREWINDOW(*inner);
  EXPECT_EQ(s.cells(), with_outer);
  s.RESTOREWINDOW(*outer);
  EXPECT_EQ(s.cells(), base);
}

TEST_F(ScreenTest, SavesAreClippedToTheScreenAndLimited) {
  fill(s, '.');
  auto corner = s.SAVEWINDOW(0, 0, 2, 2);  // a frame one cell outside the screen
  ASSERT_TRUE(corner);
  EXPECT_EQ(corner->cells.size(), 4u);
  s.put_cell(1, 1, Cell{'X', 0x07});
  s.RESTOREWINDOW(*corner);
  EXPECT_EQ(s.cell(1, 1).ch, '.');
  auto off = s.SAVEWINDOW(81, 1, 90, 3);
  ASSERT_TRUE(off);
  EXPECT_TRUE(off->cells.empty());
  s.RESTOREWINDOW(*off);  // nothing to put back, nothing touched

  s.set_save_limit(12);
  EXPECT_TRUE(s.SAVEWINDOW(1, 1, 4, 3));    // 12 cells
  EXPECT_FALSE(s.SAVEWINDOW(1, 1, 13, 1));  // 13 cells: refused
  EXPECT_FALSE(s.SAVEWINDOW(1, 1, 80, 25));
}

TEST_F(ScreenTest, FramesWithCentredTitles) {
  fill(s, '.');
  s.GOTOXY(40, 20);
  s.FRAMEWINDOW(2, 2, 13, 5, 0x1E, 0x4F, " Hi ");
  EXPECT_EQ(region(s, 1, 1, 14, 6),
            "..............\n"
            ".┌─── Hi ───┐.\n"
            ".│..........│.\n"
            ".│..........│.\n"
            ".└──────────┘.\n"
            "..............\n");
  EXPECT_EQ(s.cell(2, 2).attr, 0x1E);
  EXPECT_EQ(s.cell(13, 3).attr, 0x1E);
  EXPECT_EQ(s.cell(7, 2).attr, 0x4F);  // title in the header attribute
  EXPECT_EQ(s.cell(6, 2).attr, 0x4F);
  EXPECT_EQ(s.cell(10, 2).attr, 0x1E);
  EXPECT_EQ(s.cursor_x(), 40);  // the cursor stays where it was
  EXPECT_EQ(s.cursor_y(), 20);

  // Odd space left over goes to the right; a title too long for the border is cut between the
  // corners; the frame characters can be changed.
  s.SETFRAMECHARS(0xB3, 0xCD, 0xBE, 0xB8, 0xD4, 0xD5);
  s.FRAMEWINDOW(20, 2, 30, 4, 0x07, 0x07, "Abc");
  s.FRAMEWINDOW(40, 2, 45, 4, 0x07, 0x07, "Too long");
  EXPECT_EQ(region(s, 20, 2, 30, 4),
            "╒═══Abc═══╕\n"
            "│.........│\n"
            "╘═════════╛\n");
  EXPECT_EQ(region(s, 40, 2, 45, 4),
            "╒Too ╕\n"
            "│....│\n"
            "╘════╛\n");
}

TEST_F(ScreenTest, FlushSendsOnlyAChangedPicture) {
  s.KEYPRESSED();
  EXPECT_EQ(backend.text_presents, 1);
  s.KEYPRESSED();
  s.KEYPRESSED();
  EXPECT_EQ(backend.text_presents, 1);  // nothing new: nothing sent
  s.GOTOXY(5, 6);
  s.KEYPRESSED();
  EXPECT_EQ(backend.text_presents, 2);
  EXPECT_EQ(backend.last_cursor_x, 5);
  EXPECT_EQ(backend.last_cursor_y, 6);
  s.WRITE("x");
  s.DELAY(100);  // a pause shows what was drawn before it
  EXPECT_EQ(backend.text_presents, 3);
  EXPECT_EQ(backend.delayed, 100);
  s.FATCURSOR();
  s.flush();
  EXPECT_EQ(backend.text_presents, 4);
  // The backend's own flush hook (used before its dumps and waits) is the same flush.
  s.put_cell(1, 1, Cell{'a', 7});
  backend.hook_();
  EXPECT_EQ(backend.text_presents, 5);
}

class FakeSurface : public platform::GraphicsSurface {
 public:
  bool active() const override { return on; }
  platform::GraphicsFrame frame() const override { return {}; }
  std::uint64_t revision() const override { return rev; }
  bool on = false;
  std::uint64_t rev = 1;
};

TEST_F(ScreenTest, GraphicsSurfaceIsPresentedWhileActive) {
  FakeSurface g;
  s.set_graphics_surface(&g);
  s.flush();
  EXPECT_EQ(backend.text_presents, 1);
  g.on = true;
  s.flush();
  s.flush();
  EXPECT_EQ(backend.graphics_presents, 1);
  g.rev = 2;
  s.flush();
  EXPECT_EQ(backend.graphics_presents, 2);
  g.rev = 0;  // a surface that does not track changes is sent every time
  s.flush();
  s.flush();
  EXPECT_EQ(backend.graphics_presents, 4);
  g.on = false;  // back to text: the text screen is sent again though no cell changed
  s.flush();
  EXPECT_EQ(backend.text_presents, 2);
  s.set_graphics_surface(nullptr);
}

TEST_F(ScreenTest, ReadkeyWaitsForAKeyAndFlushesFirst) {
  backend.when_empty = {[] {}, [] {}, [this] { backend.keys = {0, 59}; }};
  EXPECT_EQ(s.READKEY(), 0);
  EXPECT_EQ(s.READKEY(), 59);
  EXPECT_EQ(backend.key_polls, 4);
  EXPECT_EQ(backend.text_presents, 1);
  EXPECT_FALSE(s.KEYPRESSED());
}

TEST_F(ScreenTest, CellsOffTheScreen) {
  EXPECT_THROW(s.cell(0, 1), std::out_of_range);
  EXPECT_THROW(s.cell(1, 26), std::out_of_range);
  s.put_cell(81, 1, Cell{'x', 7});  // ignored
  s.put_cell(0, 0, Cell{'x', 7});
  for (const Cell& c : s.cells()) EXPECT_EQ(c, Cell{});
}

}  // namespace
