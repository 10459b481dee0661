// How a run of the planner starts and ends: the letter of the command line (morning, evening),
// the window worked out after the voyage data, Quit before any calculation storing nothing, a day
// without a window, and the help window of the bar.
#include <gtest/gtest.h>

#include "tests/rivaz/screen_row.h"
#include "tests/twilplan/program/twilplan_program.h"

namespace {

using rivaztest::Row;
using twilplantest::kToMenu;
using twilplantest::Voyage;

class PlannerStart : public twilplantest::TwilplanProgram {};

TEST_F(PlannerStart, TheLetterChoosesMorningOrEveningAndItsDataFile) {
  struct Case {
    std::string word;
    const char* file;
    const char* title;
  };
  const Case cases[] = {{"M", "MOBEODAT.DAT", "Input data for the preparation of the morning observation"},
                        {"A", "ABBEODAT.DAT", "Input data for the preparation of the evening observation"},
                        {"xyz", "ABBEODAT.DAT", "Input data for the preparation of the evening observation"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    std::filesystem::remove(dir.file("MOBEODAT.DAT"));
    std::filesystem::remove(dir.file("ABBEODAT.DAT"));
    Voyage w;
    std::vector<std::string> words = w.words();
    words.back() = c.word;
    const auto r = run(std::string("<Enter> <Dump> ") + kToMenu + "<Dump> \"Q\" \"y\"", w, words);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0].row(2), Row().at(5, c.title).str());
    EXPECT_TRUE(exists(c.file));
    // The menu bar after the voyage data, the mask drawn again under it.
    EXPECT_EQ(dumps[1].cells(5, 2, 60), " Quit  Input  Time  Stars  Moon & Planets  Graphic  Print   ");
    EXPECT_EQ(dumps[1].cells(10, 6, 15), "Date          :");
  }
}

TEST_F(PlannerStart, QuitRightAfterTheStartStoresNothing) {
  const Voyage w;
  const auto r = run(std::string(kToMenu) + "\"Q\" \"y\"", w);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  const twilplantest::DataFile f(file("ABBEODAT.DAT"));
  // The new file as created: record 0 marked, every other byte 0.
  EXPECT_EQ(f.bytes(), twilplantest::DataFile(0).bytes());
}

TEST_F(PlannerStart, ADayWithoutAWindowIsSaidAndTheVoyageDataComeBack) {
  // 70 N at midsummer: the sun does not get 6 degrees below the horizon.
  Voyage w;
  w.lat = 70;
  // The notice stands until Esc; the voyage data then; 50 N typed in the latitude field.
  const auto r = run(std::string(kToMenu) +
                         "<Dump> <Esc> <Dump> <Down> <Down> <Down> <Down> <Down> <Down> <Ctrl-Y> \"50\" <F10> \"y\" "
                         "<Dump> \"Q\" \"y\"",
                     w);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 3u);
  const auto& notice = dumps[0];
  EXPECT_EQ(notice.cells(10, 10, 49), "Data about the observation time ist not possible,");
  EXPECT_EQ(notice.cells(10, 11, 26), "because sun is above -6 °.");
  // Readable: white on blue, not blue on blue.
  EXPECT_EQ(notice.attr(10, 10), 0x1F);
  EXPECT_EQ(dumps[1].row(2), Row().at(5, "Input data for the preparation of the evening observation").str());
  EXPECT_EQ(dumps[2].cells(5, 2, 6), " Quit ");
}

TEST_F(PlannerStart, AltXInTheStarChoiceEndsTheSuiteAndStoresNothing) {
  const Voyage w;
  const auto r = run(std::string(kToMenu) + "\"S\" <Alt-X> <Dump> \"y\"", w);
  EXPECT_EQ(r.exit_code, 11);
  ASSERT_GE(dumps.size(), 1u);
  EXPECT_NE(dumps[0].screen().find("Do you quite the program ?"), std::string::npos) << dumps[0].screen();
  EXPECT_EQ(file("ABBEODAT.DAT"), twilplantest::DataFile(0).bytes());
}

TEST_F(PlannerStart, WithoutAMouseItsNoticeComesFirst) {
  const Voyage w;
  const auto r = run(std::string("<Dump> <Esc> ") + kToMenu + "\"Q\" \"y\"", w, {}, {"--no-mouse"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_GE(dumps.size(), 1u);
  EXPECT_NE(dumps[0].row(13).find(">  Mouse is out of order  <"), std::string::npos) << dumps[0].screen();
}

TEST_F(PlannerStart, F1OnTheBarShowsTheHelpOfTheItem) {
  const Voyage w;
  const auto r = run(std::string(kToMenu) + "<Right> <Right> <F1> <Dump> <Esc> <Esc> \"Q\" \"y\"", w);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_GE(dumps.size(), 1u);
  EXPECT_NE(dumps[0].screen().find("The twilight window: the sun between 12 and 6 degrees"), std::string::npos)
      << dumps[0].screen();
}

}  // namespace
