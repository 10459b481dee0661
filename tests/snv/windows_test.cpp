// The shell's windows, frames and pop-up boxes on the screen: what they draw where, what they put
// back, and the yes/no question.
#include "snv/windows.h"

#include <gtest/gtest.h>

#include "snv/dialogs.h"
#include "tests/snv/shell_fixture.h"

namespace {

class Windows : public snvtest::ShellRun {
 protected:
  // Every cell a letter of its own in attribute 0x1E, so that what a window leaves behind shows.
  void fill() {
    // Neighbours along a row or a column get different letters, so content put back one cell off
    // fails the comparison as surely as content lost.
    for (int y = 1; y <= 25; ++y) {
      for (int x = 1; x <= 80; ++x) scr().put_cell(x, y, {static_cast<std::uint8_t>('a' + (x + y) % 26), 0x1E});
    }
  }
  platform::TextCells filled() {
    fill();
    return scr().cells();
  }
};

TEST_F(Windows, AFrameWithAShadowAroundAnInside) {
  start("");
  const platform::TextCells before = filled();
  // The size given is that of the inside: 16 x 7 grows by the border to 18 columns and 9 rows. The
  // colours follow, background 7 before text 0, which makes attribute 0x70.
  snv::ZEICHNE_RAHMEN(*sh, 26, 2, 16, 7, 7, 0, true, true);
  // Frame columns 26..43, rows 2..10.
  EXPECT_EQ(text(26, 2, 18), "╔════════════════╗");
  EXPECT_EQ(text(26, 10, 18), "╚════════════════╝");
  for (int y = 3; y <= 9; ++y) {
    EXPECT_EQ(text(26, y, 1), "║") << y;
    EXPECT_EQ(text(43, y, 1), "║") << y;
    // The cell vector counts from 0, row after row of 80, so column 30 is offset 29 within its
    // row.
    EXPECT_EQ(scr().cell(30, y), before[static_cast<std::size_t>((y - 1) * 80 + 29)]) << "the inside is untouched";
  }
  EXPECT_TRUE(attrs_are(26, 43, 2, 0x70));
  // The shadow: row 11, columns 27..44, and column 44, rows 3..11 (attributes only).
  EXPECT_TRUE(attrs_are(27, 44, 11, 0x07));
  for (int y = 3; y <= 11; ++y) EXPECT_EQ(attr(44, y), 0x07) << y;
  // The shadow is shifted one cell right and down, so it must miss the cell below the frame's left
  // edge and the one beside its top row.
  EXPECT_EQ(attr(26, 11), 0x1E);
  EXPECT_EQ(attr(45, 5), 0x1E);
  EXPECT_EQ(attr(44, 2), 0x1E);
  EXPECT_EQ(text(27, 11, 1), std::string(1, static_cast<char>('a' + (27 + 11) % 26))) << "characters stay";

  snv::ZEICHNE_RAHMEN(*sh, 1, 15, 2, 1, 0, 15, false, false);
  EXPECT_EQ(text(1, 15, 4), "┌──┐");
  EXPECT_EQ(text(1, 16, 1), "│");
  EXPECT_EQ(text(1, 17, 4), "└──┘");
}

TEST_F(Windows, APlainFrameClearsItsRectangleFirst) {
  start("");
  fill();
  // Here the numbers are the two outer corners, columns 1..80 and rows 8..14, not an inside size.
  // The cursor ends on the first inside cell, 2,9.
  snv::FENSTERRAHMEN(*sh, 1, 8, 80, 14, 1, 7);
  EXPECT_EQ(text(1, 8, 3), "╔══");
  EXPECT_EQ(text(78, 14, 3), "══╝");
  EXPECT_EQ(text(2, 10, 78), std::string(78, ' '));
  EXPECT_TRUE(attrs_are(1, 80, 11, 0x17));
  EXPECT_EQ(scr().cursor_x(), 2);
  EXPECT_EQ(scr().cursor_y(), 9);
}

TEST_F(Windows, WindowsPutBackWhatTheyCoverAndOnlyTheTopOneCloses) {
  start("");
  const platform::TextCells before = filled();
  scr().SET_TEXTATTR(0x4F);
  const int a = snv::W_OPEN(*sh, 0, 0, 10, 5, true);
  // The corner 95,30 lies off the screen; cut to 80,25 it leaves 80 - 5 + 1 = 76 columns and 25 -
  // 3 + 1 = 23 rows.
  const int b = snv::W_OPEN(*sh, 5, 3, 95, 30);
  ASSERT_NE(a, 0);
  ASSERT_NE(b, 0);
  snv::Window* top = snv::top_window(*sh);
  EXPECT_EQ(top->X1, 5);
  EXPECT_EQ(top->XL, 76) << "columns above 80 are cut";
  EXPECT_EQ(top->YL, 23);
  EXPECT_EQ(text(5, 3, 76), std::string(76, ' '));
  EXPECT_TRUE(attrs_are(5, 80, 25, 0x4F));
  // The two windows overlap, and the upper one saved cells of the lower. Closing out of order
  // would later bring those cells back, so only the order b, then a, restores the screen.
  snv::W_CLOSE(*sh, a);  // not the top one: nothing happens
  EXPECT_EQ(snv::top_window(*sh)->id, b);
  snv::W_CLOSE(*sh, b);
  snv::W_CLOSE(*sh, a);
  EXPECT_EQ(snv::top_window(*sh), nullptr);
  EXPECT_EQ(scr().cells(), before);
}

TEST_F(Windows, WritingStaysInsideTheFrame) {
  start("");
  scr().SET_TEXTATTR(0x1F);
  ASSERT_NE(snv::W_OPEN(*sh, 10, 5, 15, 8, true), 0);  // inside 4 x 2
  snv::Window& w = *snv::top_window(*sh);
  snv::W_FRAME(*sh, w, "Long title");
  EXPECT_EQ(text(10, 5, 6), "╔Long╗") << "the title is cut to the inside";
  // "abcd" fills row 6 and "efgh" row 7; with no scrolling, "ijk" then overwrites "efg" and leaves
  // the h.
  snv::W_WRITE(*sh, w, "abcdefghijk");
  // Four characters a row; on the last row the writing stays there.
  EXPECT_EQ(text(11, 6, 4), "abcd");
  EXPECT_EQ(text(11, 7, 4), "ijkh");
  // Positions count from 1 inside the frame: column 9 is cut to 4 and row 0 raised to 1, which is
  // screen cell 14,6.
  snv::W_WRITEXY(*sh, w, 9, 0, "Z");
  EXPECT_EQ(text(14, 6, 1), "Z") << "the position is cut to the inside";
  snv::W_CLEAR(*sh, w);
  EXPECT_EQ(text(11, 6, 4), "    ");
  EXPECT_EQ(text(10, 6, 1), "║");
  snv::W_SAVE(*sh, w);
  snv::W_WRITE(*sh, w, "xy");
  snv::W_RESTORE(*sh, w);
  EXPECT_EQ(text(11, 6, 2), "  ");
}

TEST_F(Windows, APopupCentresItsLinesAndGivesBackTheAttribute) {
  start("");
  const platform::TextCells before = filled();
  scr().SET_TEXTATTR(0x07);
  // Two lines of 2 and 4 characters: the box is 6 x 4 at column 40 - 2, row 12 - 1.
  ASSERT_TRUE(snv::TPOPUP(*sh, "T", 0x2F, "ab^cdef", 0x4E));
  EXPECT_EQ(text(38, 11, 6), "╔═T══╗");
  EXPECT_EQ(text(38, 12, 6), "║ ab ║");
  EXPECT_EQ(text(38, 13, 6), "║cdef║");
  EXPECT_EQ(text(38, 14, 6), "╚════╝");
  EXPECT_EQ(attr(38, 11), 0x2F);
  EXPECT_EQ(attr(40, 12), 0x4E);
  snv::TPOPDOWN(*sh);
  EXPECT_EQ(scr().TEXTATTR(), 0x07);
  EXPECT_EQ(scr().cells(), before);
}

TEST_F(Windows, APopupWithoutMemoryBeepsAndIsNotShown) {
  start("", true, 10);
  const platform::TextCells before = filled();
  // A refused box must leave nothing behind, neither cells on the screen nor an entry among the
  // open popups.
  EXPECT_FALSE(snv::TPOPUP(*sh, "", 0x2F, "no room here", 0x2F));
  EXPECT_EQ(bells(), 1);
  EXPECT_EQ(scr().cells(), before);
  EXPECT_TRUE(sh->popups.empty());
}

TEST_F(Windows, TheQuitQuestion) {
  struct Case {
    const char* keys;
    bool answer;
    int bells;
  };
  // "[Y]es" lies on columns 35..39 of row 14; the box spans columns 24..57.
  const Case cases[] = {
      {"\"y\"", true, 0},
      {"\"Y\"", true, 0},
      {"\"n\"", false, 0},
      {"<Esc>", false, 0},
      {"<Enter> <Del> \"x\" \"y\"", true, 3},
      {"<Click 35,14>", true, 0},
      {"<Click 40,14>", true, 0},
      {"<Click 44,14>", false, 0},
      {"<Click 35,13> <Click 24,14> <RClick 1,1>", false, 2},
      {"<MClick 35,14> \"y\"", true, 1},
  };
  // The bells count the inputs that were refused: Enter, Del and x sound one each before y
  // answers, which makes 3. A right click means no even outside the box, and column 40, just past
  // the word, still means yes.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    start(std::string("<Dump> ") + c.keys);
    const platform::TextCells before = filled();
    EXPECT_EQ(snv::YES(*sh, "Do You want to quit the program?"), c.answer);
    EXPECT_EQ(bells(), c.bells);
    EXPECT_EQ(scr().cells(), before) << "the box is gone";
  }
  // The box itself, as it stood while it waited.
  start("<Dump> \"n\"");
  fill();
  EXPECT_FALSE(snv::YES(*sh, "Do You want to quit the program?"));
  std::istringstream dump(read_file("dump.txt"));
  std::vector<std::string> rows;
  for (std::string line; std::getline(dump, line);) rows.push_back(line);
  // Screen row y is dump line y counted from 0, so row 25 needs at least 26 lines.
  ASSERT_GE(rows.size(), 26u);
  auto cells = [&](int x, int y, int n) {
    // Rows of the dump are UTF-8; the frame characters are three bytes each.
    const std::string& r = rows[static_cast<std::size_t>(y)];
    std::string out;
    int col = 1;
    for (std::size_t i = 0; i < r.size();) {
      const auto b = static_cast<unsigned char>(r[i]);
      // The lead byte gives the length of the character, and the column advances once per
      // character. Counting bytes would put everything after a frame character two columns too far
      // right.
      const std::size_t len = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
      if (col >= x && col < x + n) out += r.substr(i, len);
      i += len;
      ++col;
    }
    return out;
  };
  EXPECT_EQ(cells(24, 11, 34), "╔════════════════════════════════╗");
  EXPECT_EQ(cells(24, 12, 34), "║Do You want to quit the program?║");
  EXPECT_EQ(cells(24, 13, 34), "║                                ║");
  // The 13 characters of the buttons leave 19 blanks in the 32 columns; the odd one goes to the
  // left, 10 against 9.
  EXPECT_EQ(cells(24, 14, 34), "║          [Y]es    [N]o         ║");
  EXPECT_EQ(cells(24, 15, 34), "╚════════════════════════════════╝");
}

TEST_F(Windows, TheKeyboardAsTheShellReadsIt) {
  start("\"a\" <Enter> <Esc> <Del> <Ctrl-S> <Alt-X>");
  struct Want {
    int ch, scan;
    bool extended;
  };
  // A printable key comes in CH with SCAN 0; the others leave CH at 0 and put their code in SCAN.
  // The extended flag then separates Del and Alt-X from control codes such as 13 or 19.
  const Want wants[] = {{'a', 0, false}, {0, 13, false}, {0, 27, false}, {0, 83, true}, {0, 19, false}, {0, 45, true}};
  for (const Want& w : wants) {
    snv::KeyRead k;
    while (!snv::READ_KEYBOARD_BUFFER(*sh, k)) {}
    EXPECT_EQ(k.CH, w.ch);
    EXPECT_EQ(k.SCAN, w.scan);
    EXPECT_EQ(k.extended, w.extended);
  }
}

TEST_F(Windows, TextAtAPlace) {
  start("");
  snv::WRITELOC(*sh, 78, 3, 1, 14, "abcdef");
  EXPECT_EQ(text(78, 3, 3), "abc") << "cut at the right edge";
  EXPECT_TRUE(attrs_are(78, 80, 3, 0x1E));
  EXPECT_EQ(scr().cursor_x(), 78);
  snv::WRITELOC(*sh, 1, 1, 15, 0, "x");
  EXPECT_EQ(attr(1, 1), 0x70) << "background 15 shows as 7";
}

}  // namespace
