// One row of the sight list: every value out of its range is refused with its hint and asked
// again, empty temperatures become 10 degC, and a sight too far from the computed altitude is
// announced and opened for editing, also when the row was only to be checked.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "navcore/stelvar.h"
#include "rivaz/computation.h"
#include "rivaz/sight_list.h"
#include "tests/uikit/kit_fixture.h"

namespace feld = navcore::feld;

namespace {

class SightRow : public kittest::KitRun {
 protected:
  // Voyage data: 21 June 2024, 09:30 UT1 at 54 30 N 10 15 E, lying still, eye 10 m. The sight
  // of row 1 at 10:00:00 with the altitude the program computes for it (this test is about the
  // dialogue, not the sky), in whole minutes with two decimals.
  void SetUp() override {
    KitRun::SetUp();
    v.MENUE = 'S';
    v.TAG = 21, v.MONAT = 6, v.JAHR = 2024, v.ORTSZEIT = 9.5;
    v.BG = 54.5, v.LG = 10.25, v.VS = 0, v.RWK = 0, v.AH = 10;
    v.F[feld::kTime][0] = 10.0;
    double hc = 0;
    rivaz::sight_plausible(v, 1, hc);
    degrees = static_cast<int>(hc);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%5.2f", (hc - degrees) * 60);
    minutes = buf;
    computed = hc;
    sight() = {"10", " 0", " 0", std::to_string(degrees), minutes, "15.00", "18.50"};
  }
  navcore::EINGSOND& sight() { return v.SON_EING[0]; }
  void check_row(const std::string& keys) {
    start(keys);
    rivaz::SON_ZEIT_KA(*kit, v, rivaz::kSightColumnOffset, rivaz::sight_row_offset(1), 1, 1);
  }

  navcore::STELVAR v;
  int degrees = 0;
  std::string minutes;
  double computed = 0;
};

TEST_F(SightRow, AValidRowIsTakenIntoTheBodyTable) {
  check_row("");
  EXPECT_DOUBLE_EQ(v.F[feld::kTime][0], 10.0);
  EXPECT_NEAR(v.F[feld::kSextantAltitude][0], computed, 0.005 / 60 + 1e-12);
  EXPECT_EQ(v.WT[0], 15.0);
  EXPECT_EQ(v.LT[0], 18.5);
  EXPECT_EQ(v.ST_NAMEE[0], " 1. pos.line ");
}

TEST_F(SightRow, EmptyTemperaturesBecomeTenDegrees) {
  sight()[5] = "";
  sight()[6] = "  ";
  check_row("");
  EXPECT_EQ(v.WT[0], 10.0);
  EXPECT_EQ(v.LT[0], 10.0);
  EXPECT_EQ(sight()[5], "10.00");
  EXPECT_EQ(sight()[6], "10.00");
}

TEST_F(SightRow, ARowWithoutAnHourIsEmptiedAndTaken) {
  sight()[0] = "";
  check_row("");
  for (const auto& field : sight()) EXPECT_EQ(field, "");
}

TEST_F(SightRow, EveryValueOutOfItsRangeIsRefusedWithItsHint) {
  struct Case {
    int field;  // 0-based
    const char* text;
    const char* hint;
  };
  const Case cases[] = {
      {0, "48", "(0..47)"},       {0, "-1", "(0..47)"},     {1, "60", " (0..59)"},        {2, "60", " (0..59)"},
      {3, "7", " (8..70)"},       {3, "81", " (8..70)"},    {4, "60.00", "  (0..59.99)"}, {4, "-0.5", "  (0..59.99)"},
      {5, "40.01", "(-10..+40)"}, {5, "-11", "(-10..+40)"}, {6, "60.5", "(-20..+60)"},    {6, "-21", "(-20..+60)"},
      {1, "x", " (0..59)"},
  };
  const navcore::EINGSOND good = sight();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "field " << c.field + 1 << " \"" << c.text << "\"");
    sight() = good;
    sight()[static_cast<std::size_t>(c.field)] = c.text;
    until_keys_run_out([&] { check_row(""); });
    // The red notice on rows 5..8 names the range; the value is asked for again.
    EXPECT_NE(row(6).find(std::string("►  --> value in : ") + c.hint + " ◄"), std::string::npos) << row(6);
  }
}

TEST_F(SightRow, ARefusedValueIsTypedAgainIntoADottedField) {
  sight()[2] = "75";
  // Esc closes the notice; the seconds are typed again and ended with D.
  check_row("<Esc> \"0\" \"D\"");
  EXPECT_DOUBLE_EQ(v.F[feld::kTime][0], 10.0);
  EXPECT_EQ(sight()[2], " 0");
}

TEST_F(SightRow, ASightFarFromTheComputedAltitudeIsOpenedForEditingUntilItPasses) {
  // One degree too high: the notice gives the computed altitude; Return opens the row in the mask
  // editor although it was only to be checked. The degrees are put right (fourth field) and F10
  // ends the editing.
  sight()[3] = std::to_string(degrees + 1);
  char hc[16];
  std::snprintf(hc, sizeof hc, "%6.2f", computed);
  until_keys_run_out([&] { check_row("<Dump> <Enter> <Dump>"); });
  auto d = dumps();
  ASSERT_GE(d.size(), 2u);
  EXPECT_NE(d[0][12].find(std::string(" Sextant altitude is not correct ! e.g.: ") + hc + "°"), std::string::npos)
      << d[0][12];
  EXPECT_NE(d[0][13].find(" RETURN - correct the sight,  ESC - back to the menu "), std::string::npos) << d[0][13];
  // The editor stands in the hour field of row 1 (screen row 14, column 19): black on grey.
  EXPECT_EQ(attr(19, 14), 0x70);

  start("<Enter> <Down> <Down> <Down> <Ctrl-Y> \"" + std::to_string(degrees) + "\" <F10>");
  EXPECT_TRUE(rivaz::SON_ZEIT_KA(*kit, v, rivaz::kSightColumnOffset, rivaz::sight_row_offset(1), 1, 1));
  EXPECT_EQ(sight()[3], std::to_string(degrees));
  EXPECT_NEAR(v.F[feld::kSextantAltitude][0], computed, 0.005 / 60 + 1e-12);
}

TEST_F(SightRow, EscAtASightThatFailsLeavesTheRowAsItStands) {
  // The notice of a sight that fails offers the way out, in the check (mode 1: back to the menu)
  // and while the row is edited (mode 0: back to the list); Return opens the row (again).
  sight()[3] = std::to_string(degrees + 1);
  const navcore::EINGSOND wrong = sight();
  struct Case {
    int mode;
    const char* keys;
    const char* choices;
  };
  const Case cases[] = {
      {1, "<Dump> <Esc>", " RETURN - correct the sight,  ESC - back to the menu "},
      {1, "<RClick 40,13>", nullptr},
      {1, "<Enter> <F10> <Esc>", nullptr},
      {0, "<F10> <Dump> <Esc>", " RETURN - correct the sight,  ESC - back to the list "},
      {0, "<F10> <Enter> <F10> <Esc>", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    sight() = wrong;
    start(c.keys);
    EXPECT_FALSE(rivaz::SON_ZEIT_KA(*kit, v, rivaz::kSightColumnOffset, rivaz::sight_row_offset(1), 1, c.mode));
    EXPECT_EQ(sight()[3], wrong[3]);
    if (c.choices != nullptr) {
      const auto d = dumps();
      ASSERT_EQ(d.size(), 1u);
      EXPECT_NE(d[0][13].find(c.choices), std::string::npos) << d[0][13];
    }
  }
  sight() = wrong;
  start("<F10> <Enter> <Dump>");
  until_keys_run_out([&] { rivaz::SON_ZEIT_KA(*kit, v, rivaz::kSightColumnOffset, rivaz::sight_row_offset(1), 1, 0); });
  EXPECT_EQ(attr(19, 14), 0x70);  // the editor again
}

TEST_F(SightRow, HoursAfterMidnightUtAreTheNextDay) {
  // 24 h 30 is 00:30 UT on the day after the voyage data's date: the time is 24.5 hours, and the
  // sight is checked against the sun of that moment (in the Pacific, where it is the afternoon).
  v.LG = -150.0;
  v.ORTSZEIT = 23.0;
  v.F[feld::kTime][0] = 24.5;
  double hc = 0;
  rivaz::sight_plausible(v, 1, hc);
  const int d = static_cast<int>(hc);
  char m[16];
  std::snprintf(m, sizeof m, "%5.2f", (hc - d) * 60);
  sight() = {"24", "30", " 0", std::to_string(d), m, "", ""};
  check_row("");
  EXPECT_DOUBLE_EQ(v.F[feld::kTime][0], 24.5);
  EXPECT_EQ(sight()[0], "24");
  sight()[0] = "47";
  sight()[1] = "59";
  v.F[feld::kTime][0] = 47 + 59 / 60.0;
  rivaz::sight_plausible(v, 1, hc);
  const int d2 = static_cast<int>(hc);
  std::snprintf(m, sizeof m, "%5.2f", (hc - d2) * 60);
  sight()[3] = std::to_string(d2);
  sight()[4] = m;
  check_row("");
  EXPECT_DOUBLE_EQ(v.F[feld::kTime][0], 47 + 59 / 60.0);
}

}  // namespace

namespace {

class SightList : public SightRow {};

TEST_F(SightList, ThePointerStaysOnTheRowJustEdited) {
  // Row 1 is edited (F10 at once: the prefilled row is taken); the list then waits. The value
  // reader moved the pointer away; the list puts it back on row 1 (screen row 14), so that it is
  // not taken for Up or Down. The same on row 2 after Down.
  const navcore::EINGSOND first = sight();
  v.SON_EING[1] = first;
  until_keys_run_out([&] {
    start("<Enter> <F10>");
    int asl = 0;
    rivaz::BEOBDATEN_RIVAZ(*kit, v, asl);
  });
  int buttons = 0, x = 0, y = 0;
  machine->mouse().position(buttons, x, y);
  EXPECT_EQ(y / 8 + 1, 14);
  EXPECT_EQ(x / 8 + 1, 10);
  until_keys_run_out([&] {
    start("<Down> <Enter> <F10>");
    int asl = 0;
    rivaz::BEOBDATEN_RIVAZ(*kit, v, asl);
  });
  machine->mouse().position(buttons, x, y);
  EXPECT_EQ(y / 8 + 1, 15);
  // Still row 2 highlighted (SCHR10), row 1 in the normal colour.
  EXPECT_EQ(attr(19, 15) & 0x0F, FB.SCHR10);
  EXPECT_EQ(attr(19, 14) & 0x0F, FB.SCHR15);
}

TEST_F(SightList, TheHighlightFollowsThePointerAndAClickOpensTheRowUnderIt) {
  struct Case {
    const char* keys;
    int highlighted;  // the row in the highlight colour afterwards (0: none)
    int editing;      // the row whose hour field stands in the editor (0: none)
  };
  const Case cases[] = {
      {"<Move 30,17>", 4, 0},               // onto row 4 at once, not one row per reading
      {"<Move 30,17> <Move 30,13>", 4, 0},  // the frame is no row: the highlight stays
      {"<Move 30,17> <Move 75,15>", 2, 0},  // anywhere along a row
      {"<Click 30,16>", 0, 3},              // row 3 clicked while row 1 is highlighted: row 3 opens
      {"<Down> <Down> <Click 12,14>", 0, 1},
      {"<Click 30,5>", 1, 0},  // a terminal's pointer above the list: no row clicked
      {"<Move 30,17> <Enter>", 0, 4},
  };
  // Every row holds a sight, so that the editor shows the hour of the row it stands in.
  for (auto& row : v.SON_EING) row = sight();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    until_keys_run_out([&] {
      start(c.keys);
      int asl = 0;
      rivaz::BEOBDATEN_RIVAZ(*kit, v, asl);
    });
    for (int row = 1; row <= 8; ++row) {
      SCOPED_TRACE(row);
      const int y = 13 + row;
      if (row == c.editing) {
        EXPECT_EQ(attr(19, y), 0x70);  // the editor: black on grey
      } else {
        EXPECT_NE(attr(19, y), 0x70);
        EXPECT_EQ(attr(19, y) & 0x0F, row == c.highlighted ? FB.SCHR10 : FB.SCHR15);
      }
    }
  }
}

}  // namespace

namespace {

class LineChoice : public kittest::KitRun {
 protected:
  // Four active lines in the result table (n = 3).
  void choose(const std::string& keys) {
    v.MENUE = 'S';
    v.ASL = 3;
    for (int k = 0; k < 4; ++k) v.F[feld::kAzimuth][k] = 40.0 * k, v.F[feld::kIntercept][k] = k / 60.0;
    start(keys);
    rivaz::STL_AUSSUCHEN(*kit, v, 'S', v.STNR, 3, go);
  }
  navcore::STELVAR v;
  bool go = false;
};

TEST_F(LineChoice, DownAndReturnChooseALineAndTheHighlightStopsAtTheEnds) {
  struct Case {
    const char* keys;
    int line;
  };
  const Case cases[] = {{"<Enter>", 1},
                        {"<Down> <Enter>", 2},
                        {"<Down> <Down> <Down> <Down> <Down> <Enter>", 4},
                        {"<Up> <Enter>", 1},
                        {"<Down> <Down> <Up> <Enter>", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    v.STNR = 10;
    choose(c.keys);
    EXPECT_TRUE(go);
    EXPECT_EQ(v.STNR, c.line);
  }
}

TEST_F(LineChoice, TheHighlightFollowsThePointerAndAClickChoosesTheLineUnderIt) {
  struct Case {
    const char* keys;
    bool go;
    int line;
  };
  // The lines stand on rows 13..16.
  const Case cases[] = {
      {"<Click 20,15>", true, 3},         // line 3 clicked while line 1 is highlighted
      {"<Move 20,16> <Enter>", true, 4},  // the highlight follows the pointer at once
      {"<Down> <Click 8,13>", true, 1},   {"<Click 20,5> <Esc>", false, 10},  // a click on the fix box chooses no line
      {"<Click 10,17> <Esc>", false, 10},                                     // nor one below the lines
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    v.STNR = 10;
    choose(c.keys);
    EXPECT_EQ(go, c.go);
    EXPECT_EQ(v.STNR, c.line);
  }
}

TEST_F(LineChoice, EscOrCtrlCLeaveWithoutAChoice) {
  for (const char* keys : {"<Esc>", "<Ctrl-C>", "<Down> <Ctrl-C>"}) {
    SCOPED_TRACE(keys);
    v.STNR = 10;
    choose(keys);
    EXPECT_FALSE(go);
    EXPECT_EQ(v.STNR, 10);
    // The help line is cleared afterwards.
    EXPECT_EQ(text(9, 24, 68), std::string(68, ' '));
  }
}

}  // namespace
