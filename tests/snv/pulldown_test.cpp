// The pull-down menu engine with the shell's tables: keys, hot letters (never an extended key),
// the mouse, boxes with their shadow and colours, and the action procedure.
#include "snv/pulldown.h"

#include <gtest/gtest.h>

#include <vector>

#include "snv/pdinitqz.h"
#include "snv/shell.h"
#include "tests/snv/shell_fixture.h"

namespace {

class Menu : public snvtest::ShellRun {
 protected:
  // Runs the menu over the keys from bar item `akt`, with the shell's action procedure, and
  // records the codes it was called with. Returns false when the keys ran out while the menu
  // still waited: the screen then shows that wait.
  bool menu(const std::string& keys, int akt = 1, bool night = false, std::optional<std::size_t> save_limit = {}) {
    start(keys, true, save_limit);
    sh->CFG.F.TAG = !night;
    codes.clear();
    snv::SETACTIONPROC(*sh, [this](int code, bool& end) {
      codes.push_back(code);
      snv::AKTION(st, code, end);
    });
    AKT = static_cast<std::uint8_t>(akt);
    bool end = false;
    try {
      snv::MENUE(*sh, end, AKT, snv::INIT_MAIN_QZ, snv::INIT_PD_MENUES_QZ);
    } catch (const platform::Halt& h) {
      EXPECT_EQ(h.code, 3);
      return false;
    }
    return true;
  }
  // The attribute of the highlighted bar item (day colours).
  bool highlighted(int column, int length) { return attrs_are(column, column + length - 1, 1, 0x0F); }
  // Whether the box whose frame starts at column x is on the screen.
  bool box_at(int x) { return text(x, 2, 1) == "╔"; }

  snv::SnvState st;
  std::vector<int> codes;
  std::uint8_t AKT = 1;
};

TEST_F(Menu, TheBarInTheDayColours) {
  EXPECT_FALSE(menu(""));
  EXPECT_EQ(text(1, 1, 69), "Quit Config Prepare Obs. Documents Sunposition Calculate Obs. Compass");
  EXPECT_TRUE(highlighted(1, 4)) << "Quit highlighted, no hot letter";
  EXPECT_TRUE(attrs_are(7, 11, 1, 0x70));
  EXPECT_EQ(attr(6, 1), 0x74) << "C of Config";
  EXPECT_EQ(attr(13, 1), 0x74);
  EXPECT_EQ(attr(58, 1), 0x74) << "the O of Obs.";
  EXPECT_EQ(attr(48, 1), 0x70);
  EXPECT_EQ(attr(65, 1), 0x74) << "the m of Compass";
  EXPECT_EQ(attr(5, 1), 0x07) << "the gaps are not the bar's";
}

TEST_F(Menu, TheBarAndABoxInTheNightColours) {
  EXPECT_FALSE(menu("\"c\"", 1, true));
  EXPECT_TRUE(attrs_are(6, 11, 1, 0x7F)) << "Config highlighted";
  EXPECT_TRUE(attrs_are(14, 24, 1, 0x02));
  EXPECT_EQ(attr(13, 1), 0x0A);
  // The Config box: rows and frame 2 on 0, hot letters 10 on 0, the marked text 0 on 7.
  EXPECT_EQ(text(6, 2, 15), "╔═════════════╗");
  EXPECT_EQ(attr(6, 2), 0x02);
  EXPECT_TRUE(attrs_are(8, 16, 3, 0x70)) << "Day/Night marked";
  EXPECT_EQ(attr(7, 3), 0x02);
  EXPECT_EQ(attr(8, 4), 0x0A) << "H of Height";
  EXPECT_EQ(attr(9, 4), 0x02);
}

TEST_F(Menu, ABoxWithItsShadowAndMarkedRow) {
  EXPECT_FALSE(menu("\"d\""));
  EXPECT_TRUE(highlighted(26, 9));
  // Frame columns 26..43 (inside 16: the longest text and two), rows 2..10.
  EXPECT_EQ(text(26, 2, 18), "╔════════════════╗");
  EXPECT_EQ(text(26, 3, 18), "║ ABBEODAT       ║");
  EXPECT_EQ(text(26, 5, 18), "║ SUNDAT         ║");
  EXPECT_EQ(text(26, 9, 18), "║ Print OPTSTERN ║");
  EXPECT_EQ(text(26, 10, 18), "╚════════════════╝");
  EXPECT_TRUE(attrs_are(26, 43, 2, 0x70));
  EXPECT_TRUE(attrs_are(28, 35, 3, 0x07)) << "the first row's text marked";
  EXPECT_EQ(attr(27, 3), 0x70);
  EXPECT_EQ(attr(36, 3), 0x70);
  EXPECT_EQ(attr(30, 5), 0x74) << "SUNDAT's hot letter is its third";
  EXPECT_TRUE(attrs_are(27, 44, 11, 0x07)) << "shadow below";
  for (int y = 3; y <= 11; ++y) EXPECT_EQ(attr(44, y), 0x07) << "shadow on the right, row " << y;
}

TEST_F(Menu, RightFromABoxHighlightsTheNextItemAndReturnChoosesIt) {
  EXPECT_FALSE(menu("\"d\" <Right>"));
  EXPECT_FALSE(box_at(26));
  EXPECT_TRUE(highlighted(36, 11)) << "Sunposition, which has no box";
  EXPECT_TRUE(codes.empty());
  EXPECT_TRUE(menu("\"d\" <Right> <Enter>"));
  EXPECT_EQ(codes, std::vector<int>{5});
  EXPECT_EQ(st.MENUEINDEXGLB, 5);
  EXPECT_EQ(AKT, 5) << "the highlighted item survives the menu";
}

TEST_F(Menu, AHotLetterInABoxChoosesItsRow) {
  EXPECT_TRUE(menu("\"d\" \"n\""));
  EXPECT_EQ(codes, std::vector<int>{43});
  EXPECT_FALSE(box_at(26)) << "every box closes after the choice";
  EXPECT_TRUE(menu("\"p\" \"E\""));
  EXPECT_EQ(codes, std::vector<int>{32});
  EXPECT_TRUE(menu("\"D\" <Down> <Down> <Down> <Enter>"));
  EXPECT_EQ(codes, std::vector<int>{44});
}

TEST_F(Menu, MovesStopAtTheEnds) {
  EXPECT_FALSE(menu("\"d\" <Up>"));
  EXPECT_TRUE(attrs_are(28, 35, 3, 0x07)) << "still the first row";
  EXPECT_TRUE(menu("\"d\" <Down> <Down> <Down> <Down> <Down> <Down> <Down> <Down> <Enter>"));
  EXPECT_EQ(codes, std::vector<int>{47}) << "Down on the last row does nothing";
  EXPECT_FALSE(menu("<Right>", 7));
  EXPECT_TRUE(highlighted(63, 7)) << "Right on Compass does nothing";
  EXPECT_FALSE(menu("<Left>", 1));
  EXPECT_TRUE(highlighted(1, 4)) << "Left on Quit does nothing";
}

TEST_F(Menu, EscOnTheBarEndsWithoutAnAction) {
  EXPECT_TRUE(menu("<Right> <Esc>"));
  EXPECT_TRUE(codes.empty());
  EXPECT_FALSE(sh->pd.leave_for_quit);
  EXPECT_EQ(AKT, 2);
  // Alt-X, the suite's quit key, leaves the menu as well, from the bar or a box.
  EXPECT_TRUE(menu("<Alt-X>"));
  EXPECT_TRUE(codes.empty());
  EXPECT_TRUE(sh->pd.leave_for_quit);
  EXPECT_TRUE(menu("\"c\" <Alt-X>"));
  EXPECT_TRUE(codes.empty());
  EXPECT_TRUE(sh->pd.leave_for_quit);
}

TEST_F(Menu, AnExtendedKeyIsNeverAHotLetter) {
  // Del is scan 83 = 'S' (Sunposition), Down 80 = 'P' (Prepare Obs.), F10 68 = 'D' (Documents),
  // Alt-O 24, PgDn 81 = 'Q' (Quit): on the bar none of them chooses anything.
  EXPECT_FALSE(menu("<Del> <Down> <F10> <PgDn> <#0,67>"));
  EXPECT_TRUE(codes.empty());
  EXPECT_TRUE(highlighted(1, 4));
  EXPECT_FALSE(box_at(13));
  EXPECT_FALSE(box_at(26));
  EXPECT_EQ(bells(), 5) << "keys the bar does not take ring the bell";
  // In the Config box Up is 72 = 'H' (Height) and Del 83 = 'S' (Speed error): Up moves the mark,
  // Del closes the box like any other key; neither chooses a row.
  EXPECT_FALSE(menu("\"c\" <Down> <Up>"));
  EXPECT_TRUE(box_at(6));
  EXPECT_TRUE(codes.empty());
  EXPECT_FALSE(menu("\"c\" <Del>"));
  EXPECT_FALSE(box_at(6));
  EXPECT_TRUE(codes.empty());
  // The letters themselves do choose.
  EXPECT_TRUE(menu("\"c\" \"s\""));
  EXPECT_EQ(codes, std::vector<int>{23});
  EXPECT_TRUE(menu("\"s\""));
  EXPECT_EQ(codes, std::vector<int>{5});
}

TEST_F(Menu, OnceABoxWasOpenTheNeighboursOpenUntilEsc) {
  EXPECT_FALSE(menu("\"c\" <Right>"));
  EXPECT_TRUE(box_at(13)) << "Prepare Obs. opened at once";
  EXPECT_FALSE(box_at(6));
  EXPECT_FALSE(menu("\"c\" <Right> <Right>"));
  EXPECT_TRUE(box_at(26));
  EXPECT_FALSE(menu("\"c\" <Right> <Right> <Left>"));
  EXPECT_TRUE(box_at(13));
  // Esc closes the box and ends the mode: moving on the bar then only highlights.
  EXPECT_FALSE(menu("\"c\" <Esc> <Right>"));
  EXPECT_FALSE(box_at(13));
  EXPECT_TRUE(highlighted(13, 12));
  // Any other key closes a box without ending the mode.
  EXPECT_FALSE(menu("\"c\" \"x\" <Right>"));
  EXPECT_TRUE(box_at(13));
}

TEST_F(Menu, TheMouseHighlightsWithOneClickAndChoosesWithTheSecond) {
  EXPECT_FALSE(menu("<Click 30,1>"));
  EXPECT_TRUE(highlighted(26, 9)) << "Documents spans columns 26..35";
  EXPECT_FALSE(box_at(26));
  EXPECT_FALSE(menu("<Click 30,1> <Click 35,1>"));
  EXPECT_TRUE(box_at(26));
  EXPECT_FALSE(menu("<Click 30,1> <Click 35,1> <Click 30,5>"));
  EXPECT_TRUE(attrs_are(28, 33, 5, 0x07)) << "SUNDAT marked";
  EXPECT_TRUE(menu("<Click 30,1> <Click 35,1> <Click 30,5> <Click 40,5>"));
  EXPECT_EQ(codes, std::vector<int>{43});
  // The last item spans to the end of the row; a click on Quit, highlighted, chooses it.
  EXPECT_FALSE(menu("<Click 80,1>"));
  EXPECT_TRUE(highlighted(63, 7));
  EXPECT_TRUE(menu("<Click 2,1>"));
  EXPECT_EQ(codes, std::vector<int>{1});
}

TEST_F(Menu, ClicksOutsideABoxAndTheRightButtonCloseIt) {
  EXPECT_FALSE(menu("\"d\" <Click 60,20>"));
  EXPECT_FALSE(box_at(26));
  EXPECT_FALSE(menu("\"d\" <Click 26,6>"));
  EXPECT_TRUE(box_at(26)) << "a click on the frame is inside the box";
  EXPECT_FALSE(menu("\"d\" <RClick 30,5>"));
  EXPECT_FALSE(box_at(26));
  EXPECT_TRUE(menu("\"d\" <RClick 30,5> <RClick 30,1>"));
  EXPECT_TRUE(codes.empty()) << "the right button on the bar leaves the menu";
}

TEST_F(Menu, ABoxWithoutMemoryStaysClosedAndTheBarGoesOn) {
  EXPECT_TRUE(menu("\"d\" <Right> <Enter>", 1, false, 50));
  EXPECT_EQ(bells(), 1);
  EXPECT_EQ(codes, std::vector<int>{5});
}

TEST_F(Menu, TheActionProcedureDecidesWhetherTheMenuEnds) {
  struct Case {
    int code;
    bool ends;
  };
  const Case cases[] = {{1, true},   {2, false},  {5, true},  {6, true},   {7, true},
                        {20, false}, {21, true},  {23, true}, {24, false}, {31, true},
                        {32, true},  {33, false}, {41, true}, {47, true},  {48, false}};
  for (const Case& c : cases) {
    snv::SnvState s;
    s.MENUEINDEXGLB = 99;
    bool end = !c.ends;
    snv::AKTION(s, c.code, end);
    EXPECT_EQ(end, c.ends) << c.code;
    EXPECT_EQ(s.MENUEINDEXGLB, c.ends ? c.code : 0) << c.code;
  }
}

}  // namespace
