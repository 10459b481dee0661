// The compass check's dialogues in the process, on the kit's headless screen: the object list
// and its keys and mouse, the star's name (lower case, a wrong name first, the ways out), the
// landmark's true bearing, the stop watch, the star look-up, the readings mask, and the Objekt
// command's checks and their restore.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "navcore/compass.h"
#include "navcore/pascal.h"
#include "navcore/star.h"
#include "tests/support/screen_dump.h"
#include "tests/uikit/kit_fixture.h"
#include "zezuzez/objekt.h"
#include "zezuzez/readings.h"

namespace feld = navcore::feld;

namespace {

class Dialogue : public kittest::KitRun {
 protected:
  void SetUp() override {
    KitRun::SetUp();
    std::filesystem::copy_file(std::string(STELNAV_BINARY_DIR) + "/data/OPTSTERN.DAT", dir_ / "OPTSTERN.DAT");
    // A bearing in the afternoon: 17:15 UT1 on 21 June 2024 at 51 30 N, 0 06 W, 14 kn on 225.
    v.MENUE = 'K';
    v.JAHR = 2024, v.MONAT = 6, v.TAG = 21, v.ORTSZEIT = 17.25;
    v.BG = 51.5, v.LG = -0.1, v.VS = 14, v.RWK = 225;
    v.FB = FB;
  }
  // The screens dumped so far.
  std::vector<test_support::Dump> screens() { return test_support::parse_dumps(read_file("dump.txt"), dir_); }
  // The object dialogue alone; FALL as it leaves it.
  char dialogue(const std::string& keys) {
    start(keys);
    char FALL = '?';
    zezuzez::KP_OBJEKT_EINGABE(*kit, v, in, FALL);
    return FALL;
  }

  navcore::STELVAR v;
  zezuzez::ObjectInput in;
};

TEST_F(Dialogue, TheListAndItsKeys) {
  struct Case {
    const char* keys;
    char FALL;
  };
  const Case cases[] = {
      {"<Enter> \"0\" <F10>", '1'},                // the first item
      {"<Down> <Down> <Enter> \"0\" <F10>", '3'},  // Down moves
      {"<Down> <Down> <Down> <Down> <Down> <Down> <Down> <Down> <Down> <Enter> \"90\" <F10> \"5\" <F10>",
       '8'},                                     // not past item 8 (a landmark: its true bearing, then the stop watch)
      {"<Up> <Up> <Enter> \"0\" <F10>", '1'},    // not above item 1
      {"<Down> <Down> \"5\" \"0\" <F10>", '5'},  // a digit at once
      {"\"9\" \"x\" <Down> <Down> <Enter> \"0\" <F10>", '3'},  // others do nothing
      {"<Esc>", '\x1b'},                                       // Esc cancels
      {"<Down> <F10>", 'D'},                                   // F10 too
      {"<Move 30,16> <Click 30,16> \"0\" <F10>", '5'},         // the pointer's row
      {"<Move 30,14> <RClick 30,14>", '\x1b'},                 // the right button
      {"<Click 30,17> \"0\" <F10>", '6'},                      // a click takes the row under it
      {"<Move 30,17> <Enter> \"0\" <F10>", '6'},               // the highlight follows the pointer
      {"<Click 30,22> <Click 5,14> <Esc>", '\x1b'},            // a click beside the list takes none
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    in = {};
    EXPECT_EQ(dialogue(c.keys), c.FALL);
  }
}

TEST_F(Dialogue, TheWindowAndTheChoice) {
  EXPECT_EQ(dialogue("<Down> <Down> <Enter> \"7\" <F10>"), '3');
  // The window stays: its frame and title, the question, the list in the main colours.
  EXPECT_EQ(text(5, 9, 1) + text(75, 9, 1) + text(5, 21, 1) + text(75, 21, 1), "╒╕╘╛");
  EXPECT_EQ(attr(5, 15), FB.RAHM3);
  EXPECT_NE(text(5, 9, 71).find("> Input of object <"), std::string::npos);
  EXPECT_EQ(text(6, 10, 68), "      Which object has been used for the azimuth observation ?      ");
  EXPECT_EQ(attr(6, 10), static_cast<std::uint8_t>(FB.BKGR4 << 4 | FB.SCHR14));
  const char* items[] = {"1.Sun .........", "2.Star ........", "3.Moon ........", "4.Mars ........",
                         "5.Venus .......", "6.Jupiter .....", "7.Mercur ......", "8.Landmark ...."};
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(text(10, 12 + k, 15), items[k]);
    EXPECT_EQ(attr(10, 12 + k), static_cast<std::uint8_t>(FB.BKGR1 << 4 | FB.SCHR15));
  }
  // The object's name at column 58 of row 12, the stop watch on row 14, the time of the bearing
  // 7 minutes after the voyage's time.
  EXPECT_EQ(text(40, 12, 24), "Object     :      Moon  ");
  EXPECT_EQ(text(30, 14, 40), "Stop time to the bearing  : 00 .  7 : 00");
  EXPECT_NEAR(feld::at(v.F, feld::kBearingTime), 17.25 + 7 / 60.0, 1e-12);
  EXPECT_EQ(v.MI, 7);
}

TEST_F(Dialogue, TheHighlightFollowsTheKeys) {
  start("<Down> <Down> <Dump> <Up> <Dump> <Esc>");
  char FALL = 0;
  zezuzez::KP_OBJEKT_EINGABE(*kit, v, in, FALL);
  EXPECT_EQ(FALL, '\x1b');
  // The pointer went with the highlight, so that the mouse did not take it back (the dumps show
  // no highlight; the cancelled dialogue left nothing chosen).
  EXPECT_EQ(text(40, 12, 24), "Object     :            ");
  int X = 0, Y = 0, BUT = 0;
  mouse->MXYBUTT(X, Y, BUT);
  EXPECT_EQ(Y, 13);
  // After the dialogue the whole list stands in the main colours again, the pointer free.
  for (int row = 12; row <= 19; ++row) EXPECT_EQ(attr(12, row), static_cast<std::uint8_t>(FB.BKGR1 << 4 | FB.SCHR15));
  mouse->MGOTOXYT(80, 25);
  mouse->MXYBUTT(X, Y, BUT);
  EXPECT_EQ(X, 80);
  EXPECT_EQ(Y, 25);
}

TEST_F(Dialogue, AStarTypedInLowerCaseAfterAWrongName) {
  const char FALL = dialogue("\"2\" \"sirus\" <F10> <Dump> <Ctrl-Y> \"sirius\" <F10> \"12\" <F10>");
  EXPECT_EQ(FALL, '2');
  // The wrong name came back in capitals and was asked again.
  const auto d = screens();
  ASSERT_GE(d.size(), 1u);
  EXPECT_EQ(d[0].cells(40, 13, 27), "star name : SIRUS__________");
  EXPECT_EQ(v.SN[0], "SIRIUS");
  EXPECT_EQ(in.STNAMEREC[0], "SIRIUS");
  const auto star = navcore::find_star("OPTSTERN.DAT", "SIRIUS");
  ASSERT_TRUE(star);
  EXPECT_EQ(v.F[feld::kRightAscension][0], star->record.RECSSW());
  EXPECT_EQ(v.F[feld::kStarDeclination][0], star->record.RECDELTA());
  EXPECT_EQ(v.F[feld::kProperMotionRa][0], star->record.RECMSSW());
  EXPECT_EQ(v.F[feld::kProperMotionDec][0], star->record.RECMDELTA());
  // The look-ups paused 3 seconds for the wrong name, 2 for the right one.
  EXPECT_EQ(headless().virtual_milliseconds(), 5000);
  EXPECT_NEAR(feld::at(v.F, feld::kBearingTime), 17.25 + 12 / 60.0, 1e-12);
}

TEST_F(Dialogue, TheStarsNameHasWaysOut) {
  for (const char* keys : {"\"2\" \"sirus\" <Esc>",                   // Esc in the name
                           "\"2\" <RClick 60,20>",                    // the right button
                           "\"2\" <F10>",                             // an empty name and F10
                           "\"2\" \"wega\" <F10> <Ctrl-Y> <F10>"}) {  // a wrong name, then none
    SCOPED_TRACE(keys);
    in = {};
    v.SN[0] = "VEGA";
    EXPECT_EQ(dialogue(keys), '\x1b');
    EXPECT_EQ(v.SN[0], "VEGA");
  }
}

TEST_F(Dialogue, ALandmarksTrueBearing) {
  EXPECT_EQ(dialogue("\"8\" \"123.4\" <F10> \"0\" <F10>"), '8');
  EXPECT_EQ(feld::at(v.F, feld::kTrueAzimuth), 123.4);
  EXPECT_EQ(feld::at(v.F, feld::kObjectAltitude), 45);
  // The field at column 58 stands over the dots of the text from column 57 on.
  EXPECT_EQ(text(40, 13, 24), "TB  - Landmark : .123.4°");
  // A true bearing out of range is typed again.
  EXPECT_EQ(dialogue("\"8\" \"400\" <F10> <Esc> \"360\" <F10> \"0\" <F10>"), '8');
  EXPECT_EQ(feld::at(v.F, feld::kTrueAzimuth), 360);
}

TEST_F(Dialogue, TheStopWatch) {
  // Stop watch 0: the bearing at the voyage's time; 60 is refused and typed again.
  EXPECT_EQ(dialogue("\"1\" \"0\" <F10>"), '1');
  EXPECT_EQ(feld::at(v.F, feld::kBearingTime), 17.25);
  EXPECT_EQ(dialogue("\"1\" \"60\" <F10> <Esc> \"59\" <F10>"), '1');
  EXPECT_NEAR(feld::at(v.F, feld::kBearingTime), 17.25 + 59 / 60.0, 1e-12);
}

TEST_F(Dialogue, TheStarLookUp) {
  start("");
  EXPECT_TRUE(zezuzez::STERN_VORH(*kit, v, "VEGA"));
  EXPECT_EQ(headless().virtual_milliseconds(), 2000);
  EXPECT_FALSE(zezuzez::STERN_VORH(*kit, v, "WEGA"));
  EXPECT_FALSE(zezuzez::STERN_VORH(*kit, v, ""));
  EXPECT_EQ(headless().virtual_milliseconds(), 8000);
  EXPECT_EQ(row(24), line_at(1, ""));  // the message row is blanked
}

TEST_F(Dialogue, TheReadingsMask) {
  start("\"224\" <Enter> \"229\" <Enter> \"278.5\" <Enter> \"-2\" <Dump> <F10>");
  zezuzez::KP_EINGABE(*kit, v);
  EXPECT_EQ(feld::at(v.F, feld::kGyroCourse), 224);
  EXPECT_EQ(feld::at(v.F, feld::kCompassCourse), 229);
  EXPECT_EQ(feld::at(v.F, feld::kGyroBearing), 278.5);
  EXPECT_EQ(feld::at(v.F, feld::kVariation), -2);
  const auto d = screens();
  ASSERT_GE(d.size(), 1u);
  EXPECT_EQ(d[0].row(2), line_at(5, "Input data for the compass check"));
  EXPECT_EQ(d[0].row(6), line_at(6, "Gyro Course       : 224__ °       Gyro Bearing      : 278.5 °"));
  EXPECT_EQ(d[0].row(7), line_at(6, "Compass Course    : 229__ °       Variation         : -2___ °"));
  EXPECT_EQ(d[0].row(22), line_at(4, "► cursor in action, RETURN = left button, ESC = right button, F10 - menu ◄"));
  EXPECT_EQ(row(22), line_at(1, ""));  // the help line blanked
  // The texts in normal form, right-aligned in the field.
  EXPECT_EQ(v.EINGABEKPDATEN[0], "  224");
  EXPECT_EQ(v.EINGABEKPDATEN[3], "   -2");
}

TEST_F(Dialogue, ReadingsOutOfRangeAreTypedAgain) {
  // 360 and 0 are courses; 360.5 is not, and a variation of 30.5 neither.
  start("\"360.5\" <Enter> \"0\" <Enter> \"360\" <Enter> \"30.5\" <F10> <Esc> \"360\" <F10> <Esc> \"30\" <F10>");
  zezuzez::KP_EINGABE(*kit, v);
  EXPECT_EQ(feld::at(v.F, feld::kGyroCourse), 360);
  EXPECT_EQ(feld::at(v.F, feld::kCompassCourse), 0);
  EXPECT_EQ(feld::at(v.F, feld::kGyroBearing), 360);
  EXPECT_EQ(feld::at(v.F, feld::kVariation), 30);
}

// The Objekt command: the checks' messages in their boxes, and what a cancelled command leaves.
class ObjektCommand : public Dialogue {
 protected:
  bool command(const std::string& keys) {
    start(keys);
    return zezuzez::objekt_command(*kit, v, in);
  }
  // The text of the notice box on row 13 of screen n.
  std::string notice(std::size_t n) {
    const auto d = screens();
    if (n >= d.size()) return "(no screen " + std::to_string(n) + ")";
    std::string r = d[n].row(13);
    return r;
  }
};

TEST_F(ObjektCommand, OutOfSightAsksAgainAndACancelRestoresTheObjectBefore) {
  // Two in the morning in June at 51 N: the sun is below the horizon.
  v.ORTSZEIT = 2.0;
  v.FALL = '5';
  v.SN[0] = "VEGA";
  feld::at(v.F, feld::kTrueAzimuth) = 111.11;
  feld::at(v.F, feld::kGyroBearing) = 112;
  const navcore::FELD before = v.F;
  EXPECT_FALSE(command("\"1\" \"0\" <F10> <Dump> <Esc> <Dump> <Esc>"));
  EXPECT_NE(notice(0).find(" The object is out of sight. Please a new input ! "), std::string::npos) << notice(0);
  // The dialogue again, then Esc: the object, its cells and the star's name as before the command.
  EXPECT_NE(screens()[1].row(9).find("> Input of object <"), std::string::npos);
  EXPECT_EQ(v.FALL, '5');
  EXPECT_EQ(v.F, before);
  EXPECT_EQ(v.SN[0], "VEGA");
}

TEST_F(ObjektCommand, ABearingFarFromTheAzimuthIsReportedWithTheCorrectAzimuth) {
  feld::at(v.F, feld::kGyroBearing) = 260;
  EXPECT_TRUE(command("\"1\" \"15\" <F10> <Dump> <Esc> <Dump> <Esc>"));
  EXPECT_EQ(v.FALL, '1');
  const double Zn = feld::at(v.F, feld::kTrueAzimuth);
  EXPECT_NEAR(Zn, 279, 1);
  EXPECT_NE(notice(0).find(" Azimuth of the object is not correct ! "), std::string::npos) << notice(0);
  EXPECT_NE(notice(1).find(" correct azimuth :       " + navcore::pascal::Str(Zn, 6, 2) + " °   "), std::string::npos)
      << notice(1);
  // A bearing 2 degrees off passes without a word.
  feld::at(v.F, feld::kGyroBearing) = navcore::full_circle(Zn + 2);
  EXPECT_TRUE(command("\"1\" \"15\" <F10> <Dump>"));
  EXPECT_EQ(notice(0).find("Azimuth"), std::string::npos);
}

TEST_F(ObjektCommand, NoFalseAlarmAcrossNorth) {
  // Polaris from 51 N: within a degree of north. The gyro bearing 1.5 degrees on the other side
  // of north is 1.5 degrees off, not 358.
  EXPECT_TRUE(command("\"2\" \"polaris\" <F10> \"0\" <F10> <Dump>"));
  const double Zn = feld::at(v.F, feld::kTrueAzimuth);
  ASSERT_LT(navcore::angular_difference(Zn, 0), 1.5);
  feld::at(v.F, feld::kGyroBearing) = navcore::full_circle(Zn < 180 ? Zn - 1.5 : Zn + 1.5);
  ASSERT_GT(std::fabs(Zn - feld::at(v.F, feld::kGyroBearing)), 300);
  in = {};
  EXPECT_TRUE(command("\"2\" \"polaris\" <F10> \"0\" <F10> <Dump>"));
  EXPECT_EQ(notice(0).find("Azimuth"), std::string::npos) << notice(0);
}

TEST_F(ObjektCommand, TooHighIsAWarningAndTheResultsStand) {
  // The sun at noon in June at 20 N, about 86 degrees high.
  v.ORTSZEIT = 12.0;
  v.BG = 20, v.LG = 0, v.VS = 0;
  EXPECT_TRUE(command("\"1\" \"0\" <F10> <Dump> <Esc> <Esc> <Esc>"));
  EXPECT_NE(notice(0).find(" The object is to high. Attention, values incorrect ! "), std::string::npos) << notice(0);
  EXPECT_GT(feld::at(v.F, feld::kObjectAltitude), 65);
}

TEST_F(ObjektCommand, ALandmarkIsNeverCheckedInAzimuth) {
  feld::at(v.F, feld::kGyroBearing) = 300;
  EXPECT_TRUE(command("\"8\" \"123.4\" <F10> \"0\" <F10> <Dump>"));
  EXPECT_EQ(feld::at(v.F, feld::kTrueAzimuth), 123.4);
  EXPECT_EQ(feld::at(v.F, feld::kObjectAltitude), 45);
  EXPECT_EQ(notice(0).find("Azimuth"), std::string::npos);
}

}  // namespace
