#include "uikit/mnuleist.h"

#include "kit_fixture.h"

namespace {

using kittest::KitRun;
using uikit::MNU_EINTRAG;

// The sun-sight program's bar: at column 5 of row 2, labels touching each other.
//   " Quit " 5..10, " Input " 11..17, " Ka & Time " 18..28, " Output " 29..36,
//   " Erase Pos.Line " 37..52, " Graphic " 53..61, " Print " 62..68.
const std::vector<MNU_EINTRAG> kBar = {
    {" Quit ", 1, 2, "kommentar 7"},   {" Input ", 2, 2, "kommentar 1"},          {" Ka & Time ", 3, 2, "kommentar 2"},
    {" Output ", 4, 2, "kommentar 3"}, {" Erase Pos.Line ", 5, 2, "kommentar 4"}, {" Graphic ", 6, 2, "kommentar 5"},
    {" Print ", 7, 2, "kommentar 6"},
};

const char* kHelp =
    "Help texts of the test program\r\n"
    "1@: Quit\r\n"
    "Ends the program.\r\n"
    "2@: Input\r\n"
    "Voyage data:\r\n"
    "date, time, position,\r\n"
    "course and speed.\r\n"
    "3@: Ka & Time\r\n"
    "4@: Output -- no text\r\n"
    "6@: Graphic\r\n"
    "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n"
    "7@: Print\r\n"
    "Prints the protocol\r\n"
    "of the run.\r\n";

class MenuBar : public KitRun {
 protected:
  // Runs the bar with the colours of the sun-sight program (labels 7 on 1, hot keys 15, the
  // highlighted entry 0 on 7).
  void bar(int& nr, char& ch, int count = 7, const std::vector<MNU_EINTRAG>& table = kBar) {
    uikit::MNU_LEISTE(*kit, 5, 2, count, "> Help <", "rivaz.txt", 7, 1, 15, 0, 7, table, nr, ch);
  }
};

TEST_F(MenuBar, KeysThatLeaveTheBar) {
  struct Case {
    const char* keys;
    int nr_in;
    int nr_out;
    char ch_out;
  };
  const Case cases[] = {
      {"\"i\"", 1, 2, 'I'},  // hot key in lower case leaves at once, upper-cased
      {"\"G\"", 1, 6, 'G'},
      {"<Enter>", 3, 3, 13},
      {"<Right> <Right> <Enter>", 1, 3, 13},
      {"<Left> <Enter>", 1, 7, 13},   // wraps from the first entry to the last
      {"<Right> <Enter>", 7, 1, 13},  // and from the last to the first
      {"<Right> <Esc>", 4, 4, 27},    // Esc keeps the code of the start
      {"\"z\" <Esc>", 4, 4, 27},      // lower case without hot key keeps the bar open
      {"\"Z\"", 4, 4, 'Z'},           // upper case without hot key leaves, code unchanged
      {"<Right> \"5\"", 4, 4, '5'},
      {"<Enter>", 0, 1, 13},  // out of range: the first entry
      {"<Enter>", 9, 1, 13},
      {"<Up> <Down> <PgUp> <PgDn> <Enter>", 2, 2, 13},  // no vertical movement on a bar
      {"<RClick 30,2>", 2, 2, 27},
      {"<Click 12,2>", 1, 2, 13},              // a click takes the entry under the pointer
      {"<Click 63,2>", 3, 7, 13},              // " Print " clicked while " Ka & Time " is highlighted
      {"<Click 69,2>", 1, 7, 13},              // the column past the last entry is the last entry's
      {"<Move 30,2> <Click 12,2>", 1, 2, 13},  // the pointer moves the highlight, the click acts
      {"<Move 30,2> <Move 30,2> <Click 18,2>", 1, 3, 13},
      {"<Move 63,2> <Enter>", 1, 7, 13},  // the highlight goes to the entry under the pointer at once
      {"<Move 40,2> <Move 20,2> <Enter>", 7, 3, 13},
      {"<Move 5,2> <Enter>", 2, 1, 13},
      {"<Move 11,2> <Enter>", 1, 1, 13},  // on the next entry's first column: still inside
      {"<Move 11,2> <Enter>", 2, 2, 13},  // on its own first column: inside
      // A terminal's pointer off the bar is read on the bar's row: it points at no entry.
      {"<Move 63,10> <Enter>", 1, 1, 13},
      {"<Click 63,10> <Esc>", 3, 3, 27},
      {"<Click 63,10> <RClick 40,12>", 3, 3, 27},  // the right button is Esc wherever it is
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    start(c.keys);
    int nr = c.nr_in;
    char ch = 0;
    bar(nr, ch);
    EXPECT_EQ(nr, c.nr_out);
    EXPECT_EQ(ch, c.ch_out);
  }
}

TEST_F(MenuBar, DrawsTheEntriesAndPutsTheRowBack) {
  start("<Right>");
  fill_screen();
  const std::string before = row(2);
  int nr = 1;
  char ch = 0;
  until_keys_run_out([&] { bar(nr, ch); });
  EXPECT_EQ(text(5, 2, 64), " Quit  Input  Ka & Time  Output  Erase Pos.Line  Graphic  Print ");
  // Entry 2 highlighted (0 on 7, hot key 15 on 7), the others 7 on 1 with the hot key 15 on 1.
  EXPECT_TRUE(attrs_are(5, 5, 2, 0x17));
  EXPECT_EQ(attr(6, 2), 0x1F);  // Q
  EXPECT_TRUE(attrs_are(7, 10, 2, 0x17));
  EXPECT_EQ(attr(11, 2), 0x70);
  EXPECT_EQ(attr(12, 2), 0x7F);  // I
  EXPECT_TRUE(attrs_are(13, 17, 2, 0x70));
  EXPECT_EQ(attr(19, 2), 0x1F);  // K
  EXPECT_EQ(attr(62, 2), 0x17);
  EXPECT_EQ(attr(63, 2), 0x1F);  // P
  EXPECT_TRUE(attrs_are(64, 68, 2, 0x17));
  EXPECT_EQ(attr(69, 2), kPatternAttr);  // the column after the bar is saved, not drawn

  start("<Right> <Enter>");
  fill_screen();
  bar(nr, ch);
  EXPECT_EQ(row(2), before);
}

TEST_F(MenuBar, PointerFollowsTheHighlight) {
  struct Case {
    const char* keys;
    int column;  // of the pointer afterwards
  };
  const Case cases[] = {
      {"", 5},                         // the first column of the entry on entry
      {"<Right>", 11},                 // moved right: the new entry's first column
      {"<Right> <Right> <Left>", 18},  // moved left: the column just right of the new entry
      {"<Left>", 62},                  // wrapped to the last entry
      {"<Right> <Left>", 11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    start(c.keys);
    int nr = 1;
    char ch = 0;
    until_keys_run_out([&] { bar(nr, ch); });
    int x = 0, y = 0, but = 0;
    mouse->MXYBUTT(x, y, but);
    EXPECT_EQ(x, c.column);
    EXPECT_EQ(y, 2);
  }
  // Released to the whole screen and put on 1,1 when the bar is left.
  start("<Right> <Enter> <Move 80,25>");
  int nr = 1;
  char ch = 0;
  bar(nr, ch);
  int x = 0, y = 0, but = 0;
  mouse->MXYBUTT(x, y, but);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 1);
  EXPECT_FALSE(mouse->VSBLMOUSE);
  EXPECT_FALSE(scr().KEYPRESSED());  // takes the move: the pointer reaches the corner
  mouse->MXYBUTT(x, y, but);
  EXPECT_EQ(x, 80);
  EXPECT_EQ(y, 25);
}

TEST_F(MenuBar, InvalidKeysRingTheBell) {
  start("\"#\" <F5> <Del> <Enter>");
  int nr = 1;
  char ch = 0;
  bar(nr, ch);
  EXPECT_EQ(bells(), 3);
  EXPECT_EQ(nr, 1);
}

TEST_F(MenuBar, HelpWindowShowsTheSectionOfTheHighlightedEntry) {
  write_file("rivaz.txt", kHelp);
  start("<Right> <F1>");
  fill_screen();
  int nr = 1;
  char ch = 0;
  until_keys_run_out([&] { bar(nr, ch); });
  // Three lines, the longest 21: left column Round(39 - 10.5) = 29, top row Round(11 - 1.5) = 10,
  // framed from column 28 to 52 and row 9 to 15.
  EXPECT_EQ(text(28, 9, 25), "╒═══════> Help <════════╕");
  EXPECT_EQ(text(28, 10, 25), "│                       │");
  EXPECT_EQ(text(28, 11, 25), "│Voyage data:           │");
  EXPECT_EQ(text(28, 12, 25), "│date, time, position,  │");
  EXPECT_EQ(text(28, 13, 25), "│course and speed.      │");
  EXPECT_EQ(text(28, 14, 25), "│                       │");
  EXPECT_EQ(text(28, 15, 25), "╘═══════════════════════╛");
  EXPECT_EQ(attr(28, 9), 0x07);  // frame and title in the label colour
  EXPECT_EQ(attr(36, 9), 0x07);
  EXPECT_EQ(attr(29, 11), 0x17);                // text 7 on the bar's background
  EXPECT_EQ(text(27, 11, 1), pattern(27, 11));  // nothing outside the frame is touched
}

TEST_F(MenuBar, HelpWindowClosesAndTheBarGoesOn) {
  write_file("rivaz.txt", kHelp);
  start("<Right> <F1> <Esc> <Right> <MClick 20,2> <Enter> <Enter>");
  fill_screen();
  int nr = 1;
  char ch = 0;
  bar(nr, ch);
  EXPECT_EQ(nr, 3);
  EXPECT_EQ(ch, 13);
  EXPECT_EQ(text(28, 11, 25), pattern(28, 11, 25));  // put back
}

TEST_F(MenuBar, MiddleButtonShowsTheHelpOfTheEntryUnderThePointer) {
  write_file("rivaz.txt", kHelp);
  // " Quit " highlighted, the middle button on " Input ": the help of Input, which is then
  // highlighted; Return after the help takes it.
  start("<MClick 14,2> <Dump> <Esc> <Enter>");
  fill_screen();
  int nr = 1;
  char ch = 0;
  bar(nr, ch);
  const auto d = dumps();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_NE(d[0][10].find("│Voyage data:"), std::string::npos) << d[0][10];
  EXPECT_EQ(nr, 2);
  EXPECT_EQ(ch, 13);
}

TEST_F(MenuBar, HelpSections) {
  struct Case {
    const char* keys;
    int x;  // frame's left column and top row
    int y;
    std::vector<std::string> rows;  // the window, frame included
  };
  const Case cases[] = {
      // A section that runs to the end of the file keeps its last line. Two lines, the longest
      // 19: left column Round(39 - 9.5) = 30, top row 10.
      {"<Left> <F1>",
       29,
       9,
       {"╒══════> Help <═══════╕", "│                     │", "│Prints the protocol  │", "│of the run.          │",
        "│                     │", "╘═════════════════════╛"}},
      // A header directly followed by the next one: an empty framed window (its title cut to
      // the frame).
      {"<Right> <Right> <Right> <F1>", 38, 10, {"╒> ╕", "│  │", "│  │", "╘══╛"}},
      // More than nine lines: the first nine.
      {"<Left> <Left> <F1>",
       38,
       6,
       {"╒> H╕", "│   │", "│1  │", "│2  │", "│3  │", "│4  │", "│5  │", "│6  │", "│7  │", "│8  │", "│9  │", "│   │",
        "╘═══╛"}},
  };
  write_file("rivaz.txt", kHelp);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    start(c.keys);
    int nr = 1;
    char ch = 0;
    until_keys_run_out([&] { bar(nr, ch); });
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(text(c.x, c.y + static_cast<int>(i), chars(c.rows[i])), c.rows[i]) << "row " << i;
    }
    EXPECT_EQ(text(c.x, c.y + static_cast<int>(c.rows.size()), 1), " ");
  }
}

TEST_F(MenuBar, NoHelpWithoutFileOrSection) {
  for (const bool file : {false, true}) {
    SCOPED_TRACE(file);
    if (file) write_file("rivaz.txt", "1@: only the first\r\nQuit\r\n");
    start("<Right> <Right> <Right> <Right> <F1>");  // entry 5 has no section
    fill_screen();
    const auto before = scr().cells();
    int nr = 1;
    char ch = 0;
    until_keys_run_out([&] { bar(nr, ch); });
    for (int y = 3; y <= 25; ++y)
      EXPECT_EQ(row(y),
                [&] {
                  std::string bytes;
                  for (int x = 1; x <= 80; ++x)
                    bytes += static_cast<char>(before[static_cast<std::size_t>((y - 1) * 80 + x - 1)].ch);
                  return platform::cp437_to_utf8(bytes);
                }())
          << "row " << y;
  }
}

TEST_F(MenuBar, PositionTenSearchesThreeCharacters) {
  std::vector<MNU_EINTRAG> ten;
  for (int i = 1; i <= 10; ++i) ten.push_back({" " + std::string(1, static_cast<char>('A' + i - 1)) + " ", i, 2, ""});
  write_file("rivaz.txt", "10@ the tenth\r\nTen\r\n1@: first\r\nOne\r\n");
  start("<Left> <F1>");
  int nr = 1;
  char ch = 0;
  until_keys_run_out([&] { bar(nr, ch, 10, ten); });
  EXPECT_EQ(text(37, 12, 5), "│Ten ");  // window from Round(39 - 1.5) = 38, Round(11 - 0.5) = 11
}

TEST_F(MenuBar, AltXAsksToQuitEvenInTheHelpWindow) {
  write_file("rivaz.txt", kHelp);
  start("<F1> <Alt-X> \"n\" <Esc> <Alt-X> \"y\"");
  int nr = 1;
  char ch = 0;
  expect_halt(11, [&] { bar(nr, ch); });
}

TEST_F(MenuBar, WithoutMouseTheKeysStillWork) {
  start("<Right> <Right> <Enter>", kittest::RunOptions::without_mouse());
  int nr = 1;
  char ch = 0;
  bar(nr, ch);
  EXPECT_EQ(nr, 3);
}

TEST_F(MenuBar, RowThatCannotBeSavedIsReportedAndTheBarWorks) {
  start("\"i\"", kittest::RunOptions::saving_at_most(10));
  scr().GOTOXY(1, 24);
  int nr = 1;
  char ch = 0;
  bar(nr, ch);
  EXPECT_EQ(nr, 2);
  EXPECT_EQ(row(24), KitRun::line_at(1, "Fehler beim Fenster eröffnen. Zu wenig Speicherplatz"));
  EXPECT_EQ(text(5, 2, 7), " Quit  ");  // not put back
}

}  // namespace
