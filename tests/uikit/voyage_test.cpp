#include "uikit/voyage.h"

#include "kit_fixture.h"

namespace {

using kittest::KitRun;

// Every field of the voyage mask typed in order (Return goes on to the next field), then F10.
std::string typed(const std::vector<std::string>& fields) {
  std::string keys;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    keys += "\"" + fields[i] + "\" ";
    keys += i + 1 < fields.size() ? "<Enter> " : "<F10> ";
  }
  return keys;
}

const std::vector<std::string> kVoyage = {"29", "2",  "1984", "12", "30", "15",  "54",  "15.00",
                                          "s",  "10", "30",   "w",  "12", "270", "17.5"};

class VoyageEntry : public KitRun {
 protected:
  void SetUp() override {
    KitRun::SetUp();
    v.FB = navcore::kDayColours;
  }
  // A new machine over `keys` and a fresh voyage state.
  void begin(const std::string& keys) {
    start(keys);
    v = navcore::STELVAR{};
  }
  void enter(int readdisk) {
    kit = std::make_unique<uikit::Kit>(machine->screen(), *mouse, v.FB);
    uikit::STELO_EINGABE(*kit, v, readdisk);
  }
  navcore::STELVAR v;
};

TEST_F(VoyageEntry, MaskOfANewInput) {
  start("");
  until_keys_run_out([&] { enter(0); });
  EXPECT_EQ(row(6), KitRun::line_at(10, "Date          :           __ . __ . ____    (day month year)"));
  EXPECT_EQ(row(10), KitRun::line_at(10, "Time (UT1)    :           __ h __ : __        ( hh . mm : ss)"));
  EXPECT_EQ(row(11), KitRun::line_at(10, "Latitude      :           __ ° _____ ` N    ( deg ° mm ` N/S)"));
  EXPECT_EQ(row(12), KitRun::line_at(10, "Longitude     :          ___ ° _____ ` E    ( deg ° mm ` E/W)"));
  EXPECT_EQ(row(15), KitRun::line_at(10, "Speed         :                     ____   in kt"));
  EXPECT_EQ(row(16), KitRun::line_at(10, "Course        :                    _____   in °"));
  EXPECT_EQ(row(17), KitRun::line_at(10, "Observer's heigth of eye :          ____   in m"));
  EXPECT_EQ(row(20), KitRun::line_at(4, "► cursor in action, RETURN = left button, ESC = right button, F10 - menu ◄"));
  EXPECT_TRUE(attrs_are(4, 77, 20, 0x78));  // FB.SCHR8 on FB.BKGR7
  EXPECT_TRUE(attrs_are(10, 35, 6, 0x1F));  // labels FB.SCHR15 on FB.BKGR1
  EXPECT_TRUE(attrs_are(41, 42, 6, 0x1E));  // fields one colour darker
  EXPECT_EQ(scr().cursor_x(), 36);          // editing the day
  EXPECT_EQ(scr().cursor_y(), 6);
  EXPECT_EQ(v.STELO_EING[8], "N");
  EXPECT_EQ(v.STELO_EING[11], "E");
}

TEST_F(VoyageEntry, TypedValuesGoIntoTheVoyageState) {
  start(typed(kVoyage) + "\"y\"");
  enter(0);
  EXPECT_EQ(v.JAHR, 1984);
  EXPECT_EQ(v.MONAT, 2);
  EXPECT_EQ(v.TAG, 29);  // 1984 is a leap year
  EXPECT_DOUBLE_EQ(v.ORTSZEIT, 12 + 30 / 60.0 + 15 / 3600.0);
  EXPECT_DOUBLE_EQ(v.BG, -54.25);  // lower-case s: south
  EXPECT_EQ(v.NBG, 'S');
  EXPECT_DOUBLE_EQ(v.LG, -10.5);
  EXPECT_EQ(v.NLG, 'W');
  EXPECT_EQ(v.VS, 12);
  EXPECT_EQ(v.RWK, 270);
  EXPECT_EQ(v.AH, 17.5);
  const navcore::EINGDSTYP want = {"29", " 2",  "1984",  "12", "30",   "15",    "54",  "15.00",
                                   "S",  " 10", "   30", "W",  "  12", "  270", "17.5"};
  EXPECT_EQ(v.STELO_EING, want);
  EXPECT_EQ(text(49, 11, 1), "S");
  EXPECT_EQ(text(49, 12, 1), "W");
  EXPECT_EQ(text(41, 12, 5), "   30");
  EXPECT_EQ(row(20), std::string(80, ' '));  // the help line is gone
}

TEST_F(VoyageEntry, DayRangeFollowsTheMonthAndTheLeapYear) {
  struct Case {
    const char* day;
    const char* month;
    const char* year;
    const char* hint;  // the range notice, or "" when the day is taken
  };
  const Case cases[] = {
      {"29", "2", "1984", ""},  {"29", "2", "1985", "day (1..28)"}, {"31", "4", "2000", "day (1..30)"},
      {"31", "12", "2050", ""}, {"0", "1", "1990", "day (1..31)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.day) + "." + c.month + "." + c.year);
    auto fields = kVoyage;
    fields[0] = c.day;
    fields[1] = c.month;
    fields[2] = c.year;
    begin(typed(fields) + "\"y\"");
    if (*c.hint == 0) {
      enter(0);
      EXPECT_EQ(v.TAG, std::stod(c.day));
      continue;
    }
    until_keys_run_out([&] { enter(0); });
    const std::string line = " ►  --> value in : " + std::string(c.hint) + " ◄ ";
    const int width = chars(line) + 2;
    EXPECT_EQ(text(40 - width / 2 + 1, 6, chars(line)), line);
  }
}

TEST_F(VoyageEntry, HemisphereLettersAreForced) {
  auto fields = kVoyage;
  fields[8] = "x";
  fields[11] = "E";
  start(typed(fields) + "\"y\"");
  until_keys_run_out([&] { enter(0); });
  EXPECT_EQ(text(23, 13, 35), "│>  Enter letter N/S  <           │");
  EXPECT_EQ(attr(23, 12), 47);  // the plain (green) notice
  EXPECT_EQ(text(49, 11, 1), "X");

  begin(typed(fields) + "\"y\" <Esc> \"q\" <Esc> \"n\"");
  enter(0);
  EXPECT_EQ(v.NBG, 'N');
  EXPECT_DOUBLE_EQ(v.BG, 54.25);
  EXPECT_EQ(v.STELO_EING[8], "N");
  EXPECT_EQ(v.NLG, 'E');
  EXPECT_DOUBLE_EQ(v.LG, 10.5);
  EXPECT_EQ(text(49, 11, 1), "N");
}

TEST_F(VoyageEntry, AnExtendedKeyIsNoHemisphereLetter) {
  // Del has the scan code of 'S', Alt-X that of '-': neither is typed as a letter; the notice
  // comes again until N is typed.
  auto fields = kVoyage;
  fields[8] = "x";
  begin(typed(fields) + "\"y\" <Esc> <Del> <Esc> <Alt-X> \"n\" <Esc> \"n\"");
  enter(0);
  EXPECT_EQ(v.NBG, 'N');
  EXPECT_DOUBLE_EQ(v.BG, 54.25);
}

TEST_F(VoyageEntry, AnsweringNoPutsTheMaskOfTheStartBack) {
  start("\"07\" <Enter> \"11\" <F10> \"n\"");
  v.STELO_EING = {"15", "3", "1991", "9", "5", "7", "54", "30.00", "N", "10", "15.00", "E", "12.0", "270.0", "17.0"};
  enter(2);
  EXPECT_EQ(v.TAG, 15);
  EXPECT_EQ(v.MONAT, 3);
  EXPECT_EQ(v.STELO_EING[0], "15");
  EXPECT_EQ(text(36, 6, 2), "15");  // every field is read and written again
  EXPECT_EQ(text(41, 6, 2), " 3");
  EXPECT_DOUBLE_EQ(v.ORTSZEIT, 9 + 5 / 60.0 + 7 / 3600.0);

  start("\"07\" <F10> \"y\"");
  v.STELO_EING = {"15", "3", "1991", "9", "5", "7", "54", "30.00", "N", "10", "15.00", "E", "12.0", "270.0", "17.0"};
  enter(2);
  EXPECT_EQ(v.TAG, 7);
}

TEST_F(VoyageEntry, QuestionClosedWithEscGoesBackToTheMask) {
  start("<F10> <Esc> \"07\" <F10> <RClick 40,7> <Click 60,20> \"y\"");
  v.STELO_EING = {"15", "3", "1991", "9", "5", "7", "54", "30.00", "N", "10", "15.00", "E", "12.0", "270.0", "17.0"};
  enter(2);
  EXPECT_EQ(v.TAG, 7);
}

TEST_F(VoyageEntry, ValuesOutOfRangeAreAskedAgain) {
  auto fields = kVoyage;
  fields[13] = "361";  // course
  fields[14] = "0.5";  // height of eye
  start(typed(fields) + "\"y\" <Esc> \"360\" \"D\" <Esc> \"35\" \"D\"");
  enter(0);
  EXPECT_EQ(v.RWK, 360);
  EXPECT_EQ(v.AH, 35);
  EXPECT_EQ(v.STELO_EING[13], "  360");
}

}  // namespace
