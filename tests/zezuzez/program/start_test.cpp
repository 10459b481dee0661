// How a run of the compass check starts, what it refuses before the readings are in, the menu's
// ways (Esc repeats the item before, Input forces the readings again, F1, Alt-X) and its end.
#include <gtest/gtest.h>

#include <string>

#include "tests/zezuzez/program/zezuzez_program.h"

namespace {

using zztest::Row;
using zztest::Voyage;
namespace off = zztest::offset;

class Start : public zztest::ZezuzezProgram {};

TEST_F(Start, TheVoyageScreenOfTheCompassCheck) {
  const Voyage w;
  const auto r = run("<Enter> <Dump> <F10> \"y\" <Dump> \"Q\" \"y\"", w);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 2u);
  const auto& mask = dumps[0];
  EXPECT_EQ(mask.row(2), Row().at(5, "Input data for the calculation of compass check").str());
  EXPECT_EQ(mask.cells(36, 10, 12), "17 h 15 :  0");
  EXPECT_EQ(mask.cells(36, 11, 14), "51 ° 30.00 ` N");
  EXPECT_EQ(mask.cells(35, 12, 15), "  0 °  6.00 ` W");
  // The menu bar of six items at column 3 of row 2, Quit highlighted.
  EXPECT_EQ(dumps[1].row(2), Row().at(3, " Quit  Input  Bearing  Objekt  Result  Print ").str());
  EXPECT_EQ(dumps[1].attr(5, 2), 0x70);   // the highlighted item: black on BKGR7
  EXPECT_EQ(dumps[1].attr(4, 2), 0x7F);   // its hot key in SCHR15
  EXPECT_EQ(dumps[1].attr(11, 2), 0x17);  // the others: SCHR7 on BKGR1
  EXPECT_EQ(dumps[1].attr(10, 2), 0x1F);  // their hot keys (I of Input) in SCHR15
}

TEST_F(Start, ObjektResultAndPrintWaitForTheBearing) {
  const Voyage w;
  const auto r =
      run(zztest::kToMenu + "\"O\" <Dump> <Esc> <Dump> <Esc> \"R\" <Dump> <Esc> \"P\" <Dump> <Esc> \"Q\" \"y\"", w);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 4u);
  const char* says[] = {" Object selection is not possible ! ", " At first go to point \" Bearing \" ! ",
                        " Output is not possible, because there are no inputs !",
                        " Output is not possible, because there are no inputs !"};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const auto& d = dumps[static_cast<std::size_t>(i)];
    EXPECT_NE(d.row(13).find(says[i]), std::string::npos) << d.row(13);
    EXPECT_NE(d.row(14).find(" ... press ESC or right button ! "), std::string::npos);
    // The plain (green) notice box.
    const int x = static_cast<int>(d.row(13).find(says[i]));
    EXPECT_EQ(d.attr(x, 13) >> 4, 2);
  }
  // Quit before Bearing stores nothing: the new file as it was made.
  const auto f = data_file();
  EXPECT_EQ(f.integer(0, off::RECLFD), 1);
  EXPECT_EQ(f.marked(), 1);
  EXPECT_EQ(f.bytes(), zztest::DataFile(0).bytes());
}

TEST_F(Start, EscOnTheBarRunsTheItemBeforeAgain) {
  const Voyage w;
  const auto r =
      run(zztest::kToMenu + zztest::bearing_keys("224", "229", "278", "-2") + "<Esc> <Dump> <F10> \"Q\" \"y\"", w);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 1u);
  // The readings mask again, with its help line; the menu bar is not shown.
  EXPECT_EQ(dumps[0].cells(4, 22, 74), "► cursor in action, RETURN = left button, ESC = right button, F10 - menu ◄");
  EXPECT_EQ(dumps[0].row(2), Row().at(5, "Input data for the compass check").str());
}

TEST_F(Start, InputAfterBearingAsksForTheReadingsAtOnce) {
  const Voyage w;
  const auto r = run(zztest::kToMenu + zztest::bearing_keys("224", "229", "278", "-2") +
                         "\"I\" <F10> \"y\" <Dump> <F10> <Dump> \"Q\" \"y\"",
                     w);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 2u);
  // After the voyage data: the readings mask without the menu, the readings as they were.
  EXPECT_EQ(dumps[0].cells(4, 22, 74), "► cursor in action, RETURN = left button, ESC = right button, F10 - menu ◄");
  EXPECT_EQ(dumps[0].cells(6, 6, 27), "Gyro Course       :   224 °");
  // Then the menu.
  EXPECT_EQ(dumps[1].row(2), Row().at(3, " Quit  Input  Bearing  Objekt  Result  Print ").str());
  // A document is stored (Bearing has run).
  EXPECT_EQ(data_file().integer(1, off::RECLFD), 1);
}

TEST_F(Start, TheHelpTextsOfTheMenu) {
  const Voyage w;
  const auto r = run(zztest::kToMenu + "<F1> <Dump> <Esc> <Right> <Right> <F1> <Dump> <Esc> \"Q\" \"y\"", w);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_NE(dumps[0].screen().find("> Help <"), std::string::npos);
  EXPECT_NE(dumps[0].screen().find("Ends the compass check after a yes/no question."), std::string::npos);
  EXPECT_NE(dumps[1].screen().find("The compass readings at the moment of the bearing: gyro"), std::string::npos);
}

TEST_F(Start, AltXEndsTheSuite) {
  const Voyage w;
  const auto r = run(zztest::kToMenu + "<Alt-X> \"y\"", w);
  EXPECT_EQ(r.exit_code, 11) << r.err;
}

TEST_F(Start, AltXAfterABearingOffersToStoreTheRun) {
  const Voyage w;
  const std::string bearing = zztest::bearing_keys("100", "103", "8", "-2");
  // Yes: the check is stored as Quit would store it, and the suite still ends.
  auto r = run(zztest::kToMenu + bearing + "<Alt-X> \"y\" <Dump> \"y\"", w);
  EXPECT_EQ(r.exit_code, 11) << r.err;
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_NE(dumps[0].screen().find("Do you store this run as a document ?"), std::string::npos);
  EXPECT_EQ(data_file().integer(1, off::RECLFD), 1);
  EXPECT_EQ(data_file().real(1, zztest::real_cell(off::RECZAHLE, 0, 0)), 100);  // GC
  // No: nothing more is stored.
  const std::string before = file("KOMPASS.DAT");
  r = run(zztest::kToMenuWithFile + bearing + "<Alt-X> \"y\" \"n\"", w);
  EXPECT_EQ(r.exit_code, 11) << r.err;
  EXPECT_EQ(file("KOMPASS.DAT"), before);
  // Before a bearing, and in the middle of one, there is nothing to offer.
  r = run(zztest::kToMenuWithFile + "<Alt-X> \"y\"", w);
  EXPECT_EQ(r.exit_code, 11) << r.err;
  r = run(zztest::kToMenuWithFile + "\"B\" <Ctrl-Y> \"90\" <Alt-X> \"y\"", w);
  EXPECT_EQ(r.exit_code, 11) << r.err;
  EXPECT_EQ(file("KOMPASS.DAT"), before);
}

TEST_F(Start, QuitAsksAndNoGoesOn) {
  const Voyage w;
  const auto r = run(zztest::kToMenu + "\"Q\" \"n\" <Dump> \"Q\" <Esc> <Dump> \"Q\" \"y\"", w);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_EQ(dumps[0].row(2), Row().at(3, " Quit  Input  Bearing  Objekt  Result  Print ").str());
  EXPECT_EQ(dumps[1].row(2), Row().at(3, " Quit  Input  Bearing  Objekt  Result  Print ").str());
}

TEST_F(Start, WithoutTheStarCatalogueTheProgramEnds) {
  std::filesystem::remove(dir.file("OPTSTERN.DAT"));
  const auto r = run("<Enter> <Enter>", Voyage());
  EXPECT_EQ(r.exit_code, 1) << r.err;
}

TEST_F(Start, WithoutAMouseTheKeyboardDoesEverything) {
  const Voyage w;
  const auto r = run("<Dump> <Esc> " + zztest::kToMenu + zztest::bearing_keys("224", "229", "278", "-2") +
                         "\"O\" <Down> <Up> <Enter> \"15\" <F10> \"R\" <Dump> \"Q\" \"y\"",
                     w.words(), {"--no-mouse"}, w.clock());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_NE(dumps[0].row(13).find(">   Mouse is not connected or not available !  <"), std::string::npos);
  EXPECT_EQ(dumps[1].cells(16, 10, 9), "  Zn   : ");
  EXPECT_EQ(data_file().real(1, zztest::real_cell(off::RECZAHLA, 1, 1)), 1);
}

}  // namespace
