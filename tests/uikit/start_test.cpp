// The start of a working program for the letters of the programs still to come: the letter's
// data file, mouse notice and voyage title, and how the voyage data came.
#include "uikit/start.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "kit_fixture.h"

namespace {

using kittest::KitRun;

class ProgramStart : public KitRun {
 protected:
  void SetUp() override {
    KitRun::SetUp();
    // The star catalogue the build makes: the start checks it whole.
    std::ifstream in(STELNAV_BINARY_DIR "/data/OPTSTERN.DAT", std::ios::binary);
    write_file("OPTSTERN.DAT", {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
  }
  // The screens dumped so far, each as one text.
  std::string dumped(std::size_t n) {
    const auto screens = dumps();
    std::string s;
    for (const auto& line : screens.at(n)) s += line + "\n";
    return s;
  }
};

TEST_F(ProgramStart, TheMorningPlannerGetsItsFileItsMouseNoticeAndItsTitle) {
  // No mouse: the planner's notice, closed with Esc; the missing data file is announced and made
  // after Return; then the voyage data screen waits for input.
  start("<Dump> <Esc> <Dump> <Enter> <Dump>", kittest::RunOptions::without_mouse());
  uikit::WorkingProgram p(*machine);
  until_keys_run_out([&] { uikit::start_working_program(p, 'M', {"M"}, p.v.FB.SCHR15); });
  EXPECT_NE(dumped(0).find(">  Mouse is out of order  <"), std::string::npos);
  EXPECT_NE(dumped(1).find("Datei of data :   MOBEODAT.DAT is not available."), std::string::npos);
  EXPECT_NE(dumped(2).find("Input data for the preparation of the morning observation"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists("MOBEODAT.DAT"));
  EXPECT_EQ(p.v.MENUE, 'M');
  EXPECT_EQ(p.v.DATEINAME, "MOBEODAT.DAT");
  // No parameters: the latest document, which in a new file holds nothing: a new input.
  EXPECT_EQ(p.v.READDISK, 2);
  EXPECT_EQ(p.v.WT[8], 10.0);
  EXPECT_EQ(p.v.STNR, navcore::kNoLineChosen);
}

TEST_F(ProgramStart, TheCompassCheckWithParametersStartsFromThemInAClearedState) {
  start("<Enter> <Dump>");
  uikit::WorkingProgram p(*machine);
  p.v.F[navcore::feld::kGyroCourse.row][0] = 99;  // whatever a state held before is cleared
  p.v.EINGABEKPDATEN[0] = "99";
  until_keys_run_out([&] { uikit::start_working_program(p, 'K', {"Z=7", "B=54.5", "L=10.25", "V=12", "K=45", "K"}); });
  EXPECT_NE(dumped(0).find("Input data for the calculation of compass check"), std::string::npos);
  EXPECT_EQ(dumped(0).find("Mouse"), std::string::npos);
  EXPECT_EQ(p.v.DATEINAME, "KOMPASS.DAT");
  EXPECT_EQ(p.v.READDISK, 2);
  EXPECT_EQ(p.v.STELO_EING[3], " 7");  // the prefilled hour
  EXPECT_EQ(navcore::feld::at(p.v.F, navcore::feld::kGyroCourse), 0.0);
  EXPECT_EQ(p.v.EINGABEKPDATEN[0], "");
}

}  // namespace
