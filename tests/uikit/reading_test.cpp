#include "uikit/reading.h"

#include "kit_fixture.h"
#include "uikit/zeichnen.h"

namespace {

using kittest::KitRun;

class ValueReader : public KitRun {};

TEST_F(ValueReader, ValidTextIsTakenWithoutDialog) {
  struct Case {
    const char* text;
    int width;
    double lo, hi;
    double want;
    const char* normal;  // field and WERT afterwards
  };
  const Case cases[] = {
      {"1.234", 5, 0, 59.99, 1.234, " 1.23"},  // at most two decimals, as many as typed
      {"7", 2, 0, 59, 7, " 7"},
      {" 12.5", 5, 0, 35, 12.5, " 12.5"},      // leading blanks are skipped
      {"59.99", 5, 0, 59.99, 59.99, "59.99"},  // both ends of the range are allowed
      {"1980", 4, 1980, 2050, 1980, "1980"},
      {"-3.", 5, -10, 40, -3, "   -3"},
      {"270.0", 5, 0, 360, 270, "270.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    start("");
    std::string wert = c.text;
    EXPECT_DOUBLE_EQ(uikit::READ_REAL(*kit, 41, 10, c.width, wert, "minute (0..59)", c.lo, c.hi), c.want);
    EXPECT_EQ(wert, c.normal);
    EXPECT_EQ(text(41, 10, c.width), c.normal);
    EXPECT_TRUE(kit->OK);
    EXPECT_EQ(kit->TOGGLE, 0);
  }
}

TEST_F(ValueReader, OutOfRangeShowsTheRangeAndAsksAgain) {
  start("");
  std::string wert = "61";
  until_keys_run_out([&] { uikit::READ_REAL(*kit, 41, 10, 2, wert, "minute (0..59)", 0, 59); });
  // " ► " + " --> value in : minute (0..59)" + " ◄ " is 36 wide: the box spans 38 columns from
  // 40 - 19 = 21.
  EXPECT_EQ(text(21, 5, 38), "╒═════════════► Error ◄══════════════╕");
  EXPECT_EQ(text(21, 6, 38), "│ ►  --> value in : minute (0..59) ◄ │");
  EXPECT_EQ(text(21, 7, 38), "│... press ESC or right button       │");
  EXPECT_EQ(text(21, 8, 38), "╘════════════════════════════════════╛");
  EXPECT_EQ(attr(21, 5), 79);
  EXPECT_EQ(attr(30, 6), 0x4F);  // text FB.SCHR15 on red

  // Esc closes the box; the value is typed again into a dotted field.
  start("<Esc> \"6\"");
  wert = "61";
  until_keys_run_out([&] { uikit::READ_REAL(*kit, 41, 10, 2, wert, "minute (0..59)", 0, 59); });
  EXPECT_EQ(text(41, 10, 2), "6.");
  EXPECT_EQ(text(21, 6, 3), "   ");  // the box is gone

  start("<Esc> \"12\" \"D\"");
  wert = "61";
  EXPECT_EQ(uikit::READ_REAL(*kit, 41, 10, 2, wert, "minute (0..59)", 0, 59), 12);
  EXPECT_EQ(wert, "12");
  EXPECT_EQ(kit->TOGGLE, 0);
}

TEST_F(ValueReader, UnreadableTextOutsideTheRangeShowsTheBoxTwice) {
  start("<Esc>");
  std::string wert = "x1";
  until_keys_run_out([&] { uikit::READ_REAL(*kit, 41, 10, 2, wert, "month (1..12)", 1, 12); });
  EXPECT_EQ(text(22, 6, 37), "│ ►  --> value in : month (1..12) ◄ │");
  EXPECT_FALSE(kit->OK);

  start("<Esc> <Esc> \"5\" \"D\"");
  wert = "x1";
  EXPECT_EQ(uikit::READ_REAL(*kit, 41, 10, 2, wert, "month (1..12)", 1, 12), 5);
  EXPECT_TRUE(kit->OK);
  // Unreadable but 0 in range: one box only.
  start("<Esc> \"5\" \"D\"");
  wert = "x1";
  EXPECT_EQ(uikit::READ_REAL(*kit, 41, 10, 2, wert, "(0..59)", 0, 59), 5);
}

TEST_F(ValueReader, DottedFieldEntry) {
  struct Case {
    const char* keys;
    const char* want;
    int bells;
  };
  const Case cases[] = {
      {"\"12\" \"D\"", "12", 0},
      {"\"1\" <Enter> \"2\" <F10>", "1", 0},      // Return ends
      {"\"n\" \"N\" <Esc>", "N", 1},              // lower case refused
      {"\"+-.E\" \"S\" \"D\"", "+-.E", 1},        // the field is full at 4
      {"\"123\" \"K\" \"4\" \"D\"", "124", 0},    // K deletes the last character
      {"\"123\" <Left> <Ctrl-G> \"D\"", "1", 0},  // so do Left and Ctrl-G
      {"\"1\" \"K\" \"K\" \"W\" \"D\"", "W", 1},  // nothing left to delete: bell
      {"\"5\" <RClick 1,1>", "5", 0},
      {"\"5\" <Click 1,1> \"D\"", "5", 0},                           // the left button is Return: it ends
      {"\"12\" <Del> <BS> \"7\" <F10>", "7", 0},                     // Del and Backspace delete the last character
      {"\"1\" <Alt-X> \"n\" \"2\" <Enter>", "12", 0},                // a declined question types nothing
      {"\"1\" <Up> <Down> <Right> <#0,78> \"2\" <Enter>", "12", 4},  // other extended keys ring
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    start(c.keys);
    std::string s = "old";
    uikit::STR_BEGR(*kit, 20, 8, 4, s);
    EXPECT_EQ(s, c.want);
    EXPECT_EQ(bells(), c.bells);
    EXPECT_EQ(text(20, 8, 4), std::string(4 - std::string(c.want).size(), ' ') + c.want);  // right-aligned
  }
}

TEST_F(ValueReader, TheStatusLineSaysHowToLeaveTheDottedField) {
  start("\"12\"");
  fill_screen();
  const std::string before = row(24);
  std::string s;
  until_keys_run_out([&] { uikit::STR_BEGR(*kit, 20, 8, 5, s); });
  const std::string help = " ► Type the value again: RETURN - done, BACKSPACE - delete, ESC - done ◄ ";
  EXPECT_EQ(text(7, 24, chars(help)), help);
  EXPECT_EQ(attr(7, 24), (FB.BKGR7 << 4) | FB.SCHR8);
  start("\"12\" <Enter>");
  fill_screen();
  uikit::STR_BEGR(*kit, 20, 8, 5, s);
  EXPECT_EQ(row(24), before);  // put back
}

TEST_F(ValueReader, DottedFieldWhileTyping) {
  start("\"12\"");
  std::string s;
  until_keys_run_out([&] { uikit::STR_BEGR(*kit, 20, 8, 5, s); });
  EXPECT_EQ(text(20, 8, 5), "12...");
  start("\"123\" \"K\"");
  until_keys_run_out([&] { uikit::STR_BEGR(*kit, 20, 8, 5, s); });
  EXPECT_EQ(text(20, 8, 5), "12...");
}

class Windows : public KitRun {};

TEST_F(Windows, YesNoAnswers) {
  struct Case {
    const char* keys;
    bool yes;
    char ch1;
  };
  // "Do you quite the program ?": the window spans columns 24..55 of rows 5..8; "[Y]" is on
  // columns 32..34 of row 7, "[N]" on 43..45.
  const Case cases[] = {
      {"\"y\"", true, 13},
      {"\"Y\"", true, 13},
      {"\"n\"", false, 13},
      {"\"N\"", false, 13},
      {"<Esc>", false, 27},
      {"<RClick 30,6>", false, 27},
      {"<Click 32,7>", true, 13},
      {"<Click 34,7>", true, 13},
      {"<Click 43,7>", false, 13},
      {"<Click 45,7>", false, 13},
      {"<Click 38,7> <Click 33,6> \"x\" <Enter> \"y\"", true, 13},  // beside the answers: nothing
      {"<Click 33,20> \"n\"", false, 13},  // the pointer is kept in the window, off the answers
      {"<Click 36,7>", true, 13},          // the words "[Y]es" and "[N]o" are the answers
      {"<Click 46,7>", false, 13},
      {"<#0,121> <#0,89> \"n\"", false, 13},  // extended keys of the codes of y and Y answer nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    start(c.keys);
    char ch1 = 0;
    EXPECT_EQ(uikit::YESNOWIND(*kit, "Do you quite the program ?", true, ch1), c.yes);
    EXPECT_EQ(ch1, c.ch1);
  }
}

TEST_F(Windows, YesNoWindowIsDrawnAndPutBack) {
  for (const bool error : {true, false}) {
    SCOPED_TRACE(error);
    start("");
    fill_screen();
    char ch1 = 0;
    until_keys_run_out([&] { uikit::YESNOWIND(*kit, "Do you quite the program ?", error, ch1); });
    EXPECT_EQ(text(24, 5, 32), "╒══════════════════════════════╕");
    EXPECT_EQ(text(24, 6, 32), "│  Do you quite the program ?  │");
    EXPECT_EQ(text(24, 7, 32), "│       [Y]es      [N]o        │");
    EXPECT_EQ(text(24, 8, 32), "╘══════════════════════════════╛");
    const std::uint8_t colour = error ? 0x4F : 0x2F;
    EXPECT_TRUE(attrs_are(24, 55, 5, colour));
    EXPECT_TRUE(attrs_are(24, 55, 7, colour));
    EXPECT_EQ(text(23, 6, 1), pattern(23, 6));
    EXPECT_EQ(text(56, 6, 1), pattern(56, 6));
  }
  start("\"n\"");
  fill_screen();
  const auto before = scr().cells();
  char ch1 = 0;
  uikit::YESNOWIND(*kit, "Have you change the input data ?", false, ch1);
  EXPECT_EQ(scr().cells(), before);
  EXPECT_EQ(scr().TEXTATTR(), 0x1E);  // FB.BKGR1 and FB.SCHR14
}

TEST_F(Windows, ShortTextsGetAWindowWideEnoughForTheAnswers) {
  start("");
  char ch1 = 0;
  until_keys_run_out([&] { uikit::YESNOWIND(*kit, "Quit ?", false, ch1); });
  EXPECT_EQ(text(24, 6, 32), "│  Quit ?                      │");
  EXPECT_EQ(text(24, 7, 32), "│       [Y]es      [N]o        │");

  start("");
  int tgl = 0;
  until_keys_run_out([&] { uikit::WERTANZEIGE(*kit, "(0..59)", tgl); });
  EXPECT_EQ(tgl, 1);
  EXPECT_EQ(text(24, 6, 32), "│ ► (0..59) ◄                  │");
  EXPECT_EQ(text(24, 7, 32), "│... press ESC or right button │");
}

TEST_F(Windows, RangeNoticeWaitsForEscOrTheRightButton) {
  start("<Enter> \"x\" <Click 30,6> <RClick 30,6>");
  fill_screen();
  const auto before = scr().cells();
  int tgl = 0;
  uikit::WERTANZEIGE(*kit, "latitude ['] 0..59.99", tgl);
  EXPECT_EQ(tgl, 1);
  EXPECT_EQ(scr().cells(), before);
}

TEST_F(Windows, OneLineQuestion) {
  struct Case {
    char standard;
    const char* keys;
    char want;
    int notices;  // "Only Letter [Y] or [N] allowed" shown
  };
  // "Is the printer ready, now ? " at 10,10: "[" on column 38, the default letter on 39, the
  // other on 41.
  const Case cases[] = {
      {'N', "<Enter>", 'N', 0},
      {'J', "<Enter>", 'J', 0},
      {'N', "\"y\"", 'J', 0},
      {'J', "\"n\"", 'N', 0},
      {'N', "<Click 41,10>", 'J', 0},
      {'N', "<Click 39,10>", 'N', 0},
      {'J', "<Click 41,10>", 'N', 0},
      {'N', "\"x\" <Esc> \"Y\"", 'J', 1},
      {'N', "<Click 40,10> <Esc> <Enter>", 'N', 1},       // the "/" between the letters
      {'J', "<Click 5,20> <Click 60,10> \"n\"", 'N', 0},  // a click off the question answers nothing
      {'N', "<#0,89> <Esc> \"n\"", 'N', 1},               // nor an extended key of the code of Y
      {'J', "<Alt-X> \"n\" \"n\"", 'N', 0},               // the quit question declined: asked again
      {'J', "<Ctrl-C>", 'N', 0},                          // Ctrl-C is no
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    start(c.keys);
    EXPECT_EQ(uikit::JA_NEIN(*kit, 10, 10, "Is the printer ready, now ? ", c.standard), c.want);
    EXPECT_EQ(headless().virtual_milliseconds(), 1500 * c.notices);
  }
}

TEST_F(Windows, OneLineQuestionShowsTheDefaultFirst) {
  start("");
  until_keys_run_out([&] { uikit::JA_NEIN(*kit, 10, 10, "Is the printer ready, now ? ", 'N'); });
  EXPECT_EQ(row(10), KitRun::line_at(10, "Is the printer ready, now ? [N/Y]"));
  EXPECT_EQ(scr().cursor_x(), 39);
  start("\"x\"");
  until_keys_run_out([&] { uikit::JA_NEIN(*kit, 10, 10, "Is the printer ready, now ? ", 'J'); });
  EXPECT_EQ(text(10, 10, 33), "Is the printer ready, now ? [X/N]");  // the key echoed
  EXPECT_EQ(text(21, 6, 38), "│ ► Only Letter [Y] or [N] allowed ◄ │");
}

TEST_F(Windows, AltXQuitsFromEveryWait) {
  start("<Alt-X> \"y\"");
  char ch1 = 0;
  expect_halt(11, [&] { uikit::YESNOWIND(*kit, "Do you quit this part of the program ?", false, ch1); });
  start("<Alt-X> <Esc> \"n\"");  // the question closed with Esc does not quit
  EXPECT_FALSE(uikit::YESNOWIND(*kit, "Do you quit this part of the program ?", false, ch1));
  start("<Alt-X> \"y\"");
  std::string s;
  expect_halt(11, [&] { uikit::STR_BEGR(*kit, 10, 10, 4, s); });
  start("<Alt-X> \"y\"");
  expect_halt(11, [&] { uikit::ERROR_WIND(*kit, " Memory to small ", true); });
}

TEST_F(Windows, GraphicsWaitReportsDriverUnitsAndNoQuestion) {
  start("<Alt-X> <Click 10,5>");
  char c = 0;
  int i = -1, x = 0, y = 0, but = 0;
  uikit::GR_LIESZEICHEN(*kit, c, i, x, y, but);
  EXPECT_EQ(uikit::code_of(c), 45);
  EXPECT_EQ(i, 2);
  uikit::GR_LIESZEICHEN(*kit, c, i, x, y, but);
  EXPECT_EQ(c, 13);
  EXPECT_EQ(i, 0);
  EXPECT_EQ(x, 72);  // 8 units per text cell
  EXPECT_EQ(y, 32);
  EXPECT_EQ(but, 1);
}

TEST_F(Windows, KeyWaitReportsKeysAndClicks) {
  struct Case {
    const char* keys;
    int c, i, x, y, but;
  };
  const Case cases[] =
      {
          {"\"a\"", 'a', 1, 7, 3, 0},  // a key: the cursor's place
          {"<F1>", 59, 2, 7, 3, 0},
          {"<Alt-X> \"n\"", 45, 2, 7, 3, 0},
          {"<Click 20,9>", 13, 0, 20, 9, 1},
          {"<RClick 1,25>", 27, 0, 1, 25, 2},
          {"<MClick 5,5> \"b\"", 'b', 1, 7, 3, 0},  // the middle button does not end the wait
      };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    start(c.keys);
    scr().GOTOXY(7, 3);
    char ch = 0;
    int i = -1, x = 0, y = 0, but = -1;
    uikit::LIESZEICHEN_3(*kit, ch, i, x, y, but);
    EXPECT_EQ(uikit::code_of(ch), c.c);
    EXPECT_EQ(i, c.i);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
    EXPECT_EQ(but, c.but);
  }
}

}  // namespace
