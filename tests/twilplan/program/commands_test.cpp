// The planner's commands through the built program: the Time command with and without a typed
// time, Input forcing the Time command, an observation time on the day before, the Stars command
// repeated by Esc, a sector's star replaced, the Moon and planets, Graphic refused before a
// calculation, the printer not ready, and the print-out byte for byte.
#include <gtest/gtest.h>

#include "navcore/pascal.h"
#include "navcore/writers.h"
#include "platform/cp437.h"
#include "print/steldruk.h"
#include "print/twilight.h"
#include "tests/rivaz/screen_row.h"
#include "tests/twilplan/program/twilplan_program.h"

namespace feld = navcore::feld;

namespace {

using rivaztest::Row;
using twilplantest::kToMenu;
using twilplantest::Voyage;

class PlannerCommands : public twilplantest::TwilplanProgram {};

std::string zeit(double t) { return navcore::ZEITAUSGABE_TEXT(t); }
// An angle as the screens write it, in UTF-8 as the dumps hold it.
std::string grad(double x, const std::string& letter) {
  return platform::cp437_to_utf8(navcore::GRADAUSGABE_TEXT(x, letter));
}

TEST_F(PlannerCommands, TimeShowsTheWindowAndTheEarliestTimeStandsWithoutATypedOne) {
  const Voyage w;  // 50 N 10 W, 12 kn on 045 from 18:00 UT1, 21 June 2024
  const navcore::STELVAR plan = w.plan();
  const auto r = run(std::string(kToMenu) + "\"T\" <F10> <Dump> \"Q\" \"y\"", w);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 1u);
  const auto& d = dumps[0];
  EXPECT_EQ(d.row(4), Row().at(10, "Dead reckoning position         :").str());
  EXPECT_EQ(d.cells(10, 6, 5), "Lat.:");
  EXPECT_EQ(d.cells(17, 6, 16), grad(plan.F[feld::kDrLatitude][0], "N"));
  EXPECT_EQ(d.cells(52, 6, 16), grad(plan.F[feld::kDrLongitude][0], "W"));
  EXPECT_EQ(d.cells(10, 8, 30), "Earliest time of observation :");
  EXPECT_EQ(d.cells(45, 8, 28), "Latest time of observation :");
  EXPECT_EQ(d.cells(10, 10, 24), "UT1      :  " + zeit(feld::at(plan.F, feld::kWindowEarliest)));
  EXPECT_EQ(d.cells(10, 11, 24), "ZZ       :  " + zeit(feld::at(plan.F, feld::kZoneTimeEarliest)));
  EXPECT_EQ(d.cells(45, 10, 24), "UT1      :  " + zeit(feld::at(plan.F, feld::kWindowLatest)));
  EXPECT_EQ(d.cells(10, 14, 49),
            "The new UT1 preparation time is   :  " + zeit(feld::at(plan.F, feld::kObservationTime)));
  EXPECT_EQ(d.row(16), Row().at(10, "For the selection of the recommended stars will be set ").str());
  EXPECT_EQ(d.row(17), Row().at(10, "the earliest observation time.").str());
}

TEST_F(PlannerCommands, ATypedTimeIsTheObservationAndThePositionIsReckonedToIt) {
  const Voyage w;
  const navcore::STELVAR plan = w.plan(22.25);
  const auto r =
      run(std::string(kToMenu) + "\"T\" \"22\" <Enter> \"15\" <F10> <Dump> \"S\" <Dump> <Esc> \"Q\" \"y\"", w);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_EQ(dumps[0].row(4), Row().at(10, "Dead reckoning position to the observation :").str());
  EXPECT_EQ(dumps[0].cells(17, 6, 16), grad(plan.F[feld::kDrLatitude][0], "N"));
  EXPECT_EQ(dumps[0].cells(47, 14, 2), "22");
  EXPECT_EQ(dumps[0].cells(52, 14, 2), "15");
  EXPECT_EQ(dumps[1].cells(10, 8, 55), "Output of the recommended stars at  UT1 :  22 h 15 :  0");
  // The sectors of the plan at 22:15.
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(dumps[1].cells(10, 12 + k, 20),
              " " + std::to_string(k + 1) + ". " + navcore::pascal::Pad(plan.SN[static_cast<std::size_t>(k) + 1], 16));
  }
}

TEST_F(PlannerCommands, BackToTheEarliestTimeTheStarsAreWorkedOutAgain) {
  // Stars at a typed 22:15, then Time with the hours emptied: the earliest time again, and the
  // next Stars command scans for it (the scan of 22:15 is not kept for another time).
  const Voyage w;
  const navcore::STELVAR earliest = w.plan(), late = w.plan(22.25);
  ASSERT_NE(earliest.F[feld::kStarAzimuth][0], late.F[feld::kStarAzimuth][0]);
  const auto r = run(std::string(kToMenu) +
                         "\"T\" \"22\" <Enter> \"15\" <F10> \"S\" <Esc> \"T\" <Ctrl-Y> <F10> \"S\" "
                         "<Dump> <Esc> \"Q\" \"y\"",
                     w);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0].cells(10, 8, 55),
            "Output of the recommended stars at  UT1 :  " + zeit(feld::at(earliest.F, feld::kObservationTime)));
  EXPECT_EQ(dumps[0].cells(35, 12, 15), grad(earliest.F[feld::kStarAzimuth][0], ""));
}

TEST_F(PlannerCommands, InputForcesTheTimeCommandWithoutATypedTime) {
  const Voyage w;
  // A typed time first; after Input the window comes at once, with the earliest time.
  const auto r =
      run(std::string(kToMenu) + "\"T\" \"22\" <Enter> \"15\" <F10> \"I\" <F10> \"y\" <Dump> \"Q\" \"y\"", w);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0].row(16), Row().at(10, "For the selection of the recommended stars will be set ").str());
  EXPECT_EQ(dumps[0].cells(10, 14, 49),
            "The new UT1 preparation time is   :  " + zeit(feld::at(w.plan().F, feld::kObservationTime)));
  // The menu bar came back over the Time screen's title.
  EXPECT_EQ(dumps[0].cells(5, 2, 6), " Quit ");
}

TEST_F(PlannerCommands, AnObservationTimeTheDayBeforeShowsReducedWithItsDate) {
  // The morning of 10 March at 30 S 150 E is on 9 March UT; 23:30 typed is half an hour before
  // midnight of the voyage date: -0.5 h.
  Voyage w;
  w.year = 2023, w.month = 3, w.day = 10;
  w.time = 0;
  w.lat = -30, w.lon = 150;
  w.speed = 0;
  w.letter = 'M';
  const auto r =
      run(std::string(kToMenu) + "\"T\" <Dump> \"23\" <Enter> \"30\" <F10> <Dump> \"S\" <Dump> <Esc> \"Q\" \"y\"", w);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 3u);
  // The window's UT1 limits on the 9th.
  EXPECT_EQ(dumps[0].cells(4, 10, 5), " 9. 3");
  EXPECT_EQ(dumps[0].cells(39, 10, 5), " 9. 3");
  EXPECT_EQ(dumps[1].cells(61, 14, 6), " 9. 3.");
  EXPECT_EQ(dumps[2].cells(10, 8, 55), "Output of the recommended stars at  UT1 :  23 h 30 :  0");
  EXPECT_EQ(dumps[2].cells(70, 8, 6), " 9. 3.");
}

TEST_F(PlannerCommands, EscOnTheBarRepeatsStarsAndASectorsStarIsReplaced) {
  const Voyage w;
  const navcore::STELVAR plan = w.plan();
  // Sector 2 (45..90) has several candidates at this time: take its first one.
  ASSERT_GE(plan.NR1[1], 1);
  const std::string first = plan.STN[1][0];
  const auto r = run(std::string(kToMenu) +
                         "\"S\" <Down> <Enter> <Dump> <Enter> <Dump> <Esc> <Esc> <Dump> <Esc> "
                         "\"P\" \"y\" \"Q\" \"y\"",
                     w);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 3u);
  // The candidate list of sector 2 over the sectors.
  EXPECT_EQ(dumps[0].cells(11, 12, 17), "1" + navcore::pascal::Pad(first, 16));
  // Taken: sector 2's line names it.
  EXPECT_EQ(dumps[1].cells(10, 13, 20), " 2. " + navcore::pascal::Pad(first, 16));
  // Esc on the bar: the Stars command again, its sectors with the choice kept.
  EXPECT_EQ(dumps[2].cells(10, 13, 20), " 2. " + navcore::pascal::Pad(first, 16));
  EXPECT_EQ(dumps[2].cells(9, 24, 20), " ► Cursor ↑↓ aktiv, ");
  // The print-out has it.
  EXPECT_NE(file("printer.prn").find("2." + navcore::pascal::Pad(first, 14) + "  Zn: "), std::string::npos);
  // Stars alone: no Moon or planet line.
  EXPECT_NE(file("printer.prn").find("\r\nPlanets and the moon were not prepared.\r\n\r\n===="), std::string::npos);
}

TEST_F(PlannerCommands, ClicksTakeTheSectorTheStarAndTheBodyUnderThePointer) {
  const Voyage w;
  const navcore::STELVAR plan = w.plan();
  ASSERT_GE(plan.NR1[1], 1);
  const std::string first = plan.STN[1][0];
  // Stars: a click on sector 2 (row 13) while sector 1 is highlighted opens its candidates; a
  // click on the first one (row 12) takes it. Moon & Planets: a click on the Moon (row 18) while
  // Mars is highlighted works it out. Clicks beside the lists take nothing.
  const auto r = run(std::string(kToMenu) +
                         "\"S\" <Click 40,5> <Click 30,13> <Dump> <Click 30,12> <Dump> <Esc> "
                         "\"M\" <Click 40,5> <Click 20,18> <Dump> <Esc> \"Q\" \"y\"",
                     w);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 3u);
  EXPECT_EQ(dumps[0].cells(11, 12, 17), "1" + navcore::pascal::Pad(first, 16));  // sector 2's candidates
  EXPECT_EQ(dumps[1].cells(10, 13, 20), " 2. " + navcore::pascal::Pad(first, 16));
  EXPECT_EQ(dumps[2].cells(11, 18, 50),
            "      Moon  Zn :   " + navcore::pascal::Str(plan.F[feld::kBodyAzimuth][feld::kMoon], 6, 2) +
                " °       ehs :   " + navcore::pascal::Str(plan.F[feld::kBodyEhs][feld::kMoon], 6, 2) + " °");
  EXPECT_EQ(dumps[2].cells(11, 14, 50), "      Mars" + std::string(40, ' '));  // not worked out
}

TEST_F(PlannerCommands, ASectorWithoutStarsSaysSo) {
  // Sector 1 of a morning at 60 S is empty (the north is below the pole).
  Voyage w;
  w.lat = -60;
  w.lon = 0;
  w.letter = 'M';
  w.time = 0;
  const navcore::STELVAR plan = w.plan();
  int empty = -1;
  for (int k = 0; k < 8 && empty < 0; ++k) {
    if (plan.NR1[static_cast<std::size_t>(k)] < 0) empty = k;
  }
  ASSERT_GE(empty, 0) << "no empty sector in this plan";
  std::string keys = std::string(kToMenu) + "\"S\" ";
  for (int k = 0; k < empty; ++k) keys += "<Down> ";
  keys += "<Enter> <Dump> <Esc> \"Q\" \"y\"";
  const auto r = run(keys, w);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_GE(dumps.size(), 1u);
  // The notice stands 1.5 s, then the sectors come back; the dump shows them with the blank name.
  EXPECT_EQ(dumps[0].cells(10, 12 + empty, 20), " " + std::to_string(empty + 1) + ".                 ");
}

TEST_F(PlannerCommands, MoonAndPlanetsOneAtATimeTheMoonTwice) {
  const Voyage w;
  const navcore::STELVAR plan = w.plan();
  // Mars, then the Moon twice.
  const auto r = run(std::string(kToMenu) +
                         "\"M\" <Enter> <Down> <Down> <Down> <Down> <Enter> <Enter> <Dump> <Esc> <Dump> "
                         "\"P\" \"y\" \"Q\" \"y\"",
                     w);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 2u);
  const auto& d = dumps[0];
  EXPECT_EQ(d.cells(9, 11, 63), "╒════════>>  Selection of planets and of the moon  <<═════════╕");
  ASSERT_LE(plan.F[feld::kBodyEhs][feld::kMars], 0.0);  // below the horizon at this time
  EXPECT_EQ(d.cells(11, 14, 50), "      Mars      .... object  is not visible     !!");
  EXPECT_EQ(d.cells(11, 18, 50),
            "      Moon  Zn :   " + navcore::pascal::Str(plan.F[feld::kBodyAzimuth][feld::kMoon], 6, 2) +
                " °       ehs :   " + navcore::pascal::Str(plan.F[feld::kBodyEhs][feld::kMoon], 6, 2) + " °");
  EXPECT_EQ(d.cells(11, 15, 10), "     Venus");  // not computed
  EXPECT_EQ(d.cells(9, 24, 59), " ► Cursor ↑↓ activ,  RETURN - selection,  F10,ESC - menu ◄ ");
  // Leaving clears the window and the help line.
  EXPECT_EQ(dumps[1].cells(9, 14, 60), std::string(60, ' '));
  EXPECT_EQ(dumps[1].cells(9, 24, 60), std::string(60, ' '));
  // Only Mars and the Moon in the print-out; no Stars command: blank stars.
  const std::string p = file("printer.prn");
  EXPECT_NE(p.find("1.          Mars ...  celestrial object is not visible. \r\n"
                   "2.         Venus ...  celestrial object was not calculated.\r\n"),
            std::string::npos);
  EXPECT_NE(p.find("5.          Moon  Zn: "), std::string::npos);
}

TEST_F(PlannerCommands, GraphicIsRefusedBeforeACalculation) {
  const Voyage w;
  const auto r = run(std::string(kToMenu) + "\"G\" <Dump> <Esc> \"Q\" \"y\"", w);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_NE(dumps[0].row(13).find(" You haven't made a new calculation "), std::string::npos) << dumps[0].screen();
  EXPECT_EQ(dumps[0].attr(30, 13) >> 4, 2);  // the green box
}

TEST_F(PlannerCommands, APrinterNotReadyPrintsNothing) {
  const Voyage w;
  const auto r =
      run(std::string(kToMenu) + "\"S\" <Esc> \"P\" \"y\" <Dump> \"y\" \"y\" \"Q\" \"y\"", w, {}, {"--printer=none"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_NE(dumps[0].row(12).find("...... Printer is not ready  ! Time out"), std::string::npos) << dumps[0].screen();
  EXPECT_FALSE(exists("printer.prn"));
}

TEST_F(PlannerCommands, ThePrintOutByteForByte) {
  const Voyage w;
  navcore::STELVAR plan = w.plan();
  // The print-out after Stars and the Moon alone.
  const auto r = run(
      std::string(kToMenu) + "\"S\" <Esc> \"M\" <Down> <Down> <Down> <Down> <Enter> <Esc> \"P\" \"y\" \"Q\" \"y\"", w);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  for (int n = 0; n < 4; ++n) {
    plan.F[feld::kBodyEhs][static_cast<std::size_t>(n)] = 0;
    plan.F[feld::kBodyAzimuth][static_cast<std::size_t>(n)] = 0;
  }
  ASSERT_EQ(print::moon_and_planets_letter(plan.F), 'J');
  EXPECT_EQ(file("printer.prn"), print::PROTOCOL_HEADER_TEXT() + print::DR_EINGABEWERTE_TEXT(plan, 'A') +
                                     print::TWILPLAN_PROTOCOL_TEXT(plan, 'A', 'J'));
  // Some lines as they stand.
  const std::string p = file("printer.prn");
  EXPECT_NE(p.find("> Output values to the preperation of evening observation  :\r\n"), std::string::npos);
  EXPECT_NE(p.find("earliest time (UT1) of observation is at :  " +
                   print::DRZEIT_TEXT(feld::at(plan.F, feld::kWindowEarliest)) + "\r\n"),
            std::string::npos);
  EXPECT_NE(p.find("\r\n" + std::string(61, '\xCD') + "\r\n\r\n"), std::string::npos);
}

}  // namespace
