// Calc. from: the list of the eight documents of a file that holds three runs the sun-sight
// program stored, chosen by keys and by the pointer; the document chosen is worked out and shown,
// Esc leaves the one in the buffer.
#include <gtest/gtest.h>

#include <string>

#include "tests/radoz/program/radoz_program.h"
#include "tests/rivaz/screen_row.h"

namespace {

using rivaztest::Row;

// The output screen `output` shows the run whose result screen (of the sun-sight program) is
// `result`: the dead reckoning and the fix are the same (the runs' sights are all at the same
// times).
void expect_output_of(const radoztest::Dump& output, const radoztest::Dump& result) {
  EXPECT_EQ(output.cells(10, 8, 16), result.cells(12, 6, 16));  // the dead reckoning
  EXPECT_EQ(output.cells(10, 9, 16), result.cells(12, 7, 16));
  EXPECT_EQ(output.cells(35, 5, 16), result.cells(42, 6, 16));  // the fix
  EXPECT_EQ(output.cells(35, 6, 16), result.cells(42, 7, 16));
  EXPECT_EQ(output.cells(6, 21, 25), "Output data of a document");
}

class CalcFrom : public radoztest::RadozProgram {
 protected:
  // Three runs of the sun-sight program, each on a voyage of its own; their result screens are
  // kept (results[run]).
  void store_three_runs() {
    const struct {
      int dr_h, dr_m, lat_deg;
      double lat_min;
      int lon_deg;
      double lon_min;
      char ew;
    } voyages[] = {{7, 0, 54, 30.0, 10, 15.0, 'E'}, {6, 45, 50, 12.5, 5, 30.0, 'W'}, {8, 6, 47, 0.0, 2, 0.25, 'E'}};
    for (const auto& voyage : voyages) {
      w.dr_h = voyage.dr_h;
      w.dr_m = voyage.dr_m;
      w.lat_deg = voyage.lat_deg;
      w.lat_min = voyage.lat_min;
      w.lon_deg = voyage.lon_deg;
      w.lon_min = voyage.lon_min;
      w.ew = voyage.ew;
      // Only the first run finds no file, with the notice that Return closes.
      std::string keys = to_results(sights({0, 2, 4}));
      if (!results.empty()) keys = keys.substr(std::string("<Enter> ").size());
      auto r = run(keys + "<Dump> \"Q\" \"y\"", w.words());
      ASSERT_EQ(r.exit_code, 0) << r.err;
      ASSERT_EQ(dumps.size(), 1u);
      results.push_back(dumps[0]);
    }
  }
  std::vector<radoztest::Dump> results;
};

TEST_F(CalcFrom, TheListShowsTheEightDocumentsAndTheOneChosenIsShown) {
  store_three_runs();
  // The list; Down twice and Return: the document of record 2 (the second run); its output.
  auto r = radoz("\"C\" <Dump> <Down> <Down> <Dump> <Enter> <Dump> \"O\" <Dump> \"Q\" \"y\"");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(shown.size(), 4u);
  const auto& list = shown[0];
  EXPECT_EQ(list.row(13), Row(false)
                              .at(1, "╒")
                              .fill(2, 78, "═")
                              .at(80, "╕")
                              .at(9,
                                  "> Date              Time          Latitude"
                                  "          Longitude <")
                              .str());
  const std::string never = " 0 .  0 .    0    0 h  0 :  0    0 °  0.00 ` N     0 °  0.00 ` E";
  EXPECT_EQ(list.cells(10, 14, 64), never);  // record 0, left empty by a new file
  EXPECT_EQ(list.cells(10, 15, 64), "21 .  6 . 2024    7 h  0 :  0   54 ° 30.00 ` N    10 ° 15.00 ` E");
  EXPECT_EQ(list.cells(10, 16, 64), "21 .  6 . 2024    6 h 45 :  0   50 ° 12.50 ` N     5 ° 30.00 ` W");
  EXPECT_EQ(list.cells(10, 17, 64), "21 .  6 . 2024    8 h  6 :  0   47 °  0.00 ` N     2 °  0.25 ` E");
  for (int row = 18; row <= 21; ++row) EXPECT_EQ(list.cells(10, row, 64), never) << row;
  EXPECT_EQ(list.row(22), Row(false).at(1, "╘").fill(2, 78, "═").at(80, "╛").str());
  EXPECT_EQ(list.cells(9, 24, 66), " ► Cursor ↑↓ activ, ESC - go on, RETURN - selection, F10 - menu ◄ ");
  // The first line is current, in SCHR14; the others in SCHR7.
  EXPECT_EQ(list.attr(10, 14) & 0x0F, navcore::kDayColours.SCHR14);
  EXPECT_EQ(list.attr(10, 15) & 0x0F, navcore::kDayColours.SCHR7);
  EXPECT_EQ(shown[1].attr(10, 16) & 0x0F, navcore::kDayColours.SCHR14);
  EXPECT_EQ(shown[1].attr(10, 14) & 0x0F, navcore::kDayColours.SCHR7);

  // The second run's summary, then its output.
  EXPECT_EQ(shown[2].cells(70, 2, 6), "No.: 3");
  EXPECT_EQ(shown[2].cells(5, 6, 24), "UT1 .. :     6 h 45 :  0");
  EXPECT_EQ(shown[2].cells(5, 10, 25), "Lon... :   5 °  30.00 ` W");
  EXPECT_EQ(shown[2].cells(9, 24, 66), std::string(66, ' '));
  expect_output_of(shown[3], results[1]);
}

TEST_F(CalcFrom, ThePointerMovesTheLineAndAClickTakesIt) {
  store_three_runs();
  // The pointer onto the line of record 1; a click on the frame below the lines takes nothing;
  // a click on the line of record 3 takes it.
  auto r = radoz("\"C\" <Move 20,15> <Dump> <Click 30,22> <Dump> <Click 30,17> <Dump> \"O\" <Dump> \"Q\" \"y\"");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0].attr(10, 15) & 0x0F, navcore::kDayColours.SCHR14);
  EXPECT_EQ(shown[0].attr(10, 14) & 0x0F, navcore::kDayColours.SCHR7);
  EXPECT_EQ(shown[1].screen(), shown[0].screen()) << "the list is still open";
  EXPECT_EQ(shown[2].cells(70, 2, 6), "No.: 4");
  expect_output_of(shown[3], results[2]);
}

TEST_F(CalcFrom, EscOrTheSameDocumentLeavesTheDocumentInTheBuffer) {
  store_three_runs();
  // The latest document (record 3) at the start; the list left with Esc and with F10.
  // The same document taken again: its summary as before.
  auto r = radoz(
      "<Dump> \"C\" <Down> <Esc> <Dump> \"C\" <F10> <Dump> \"O\" <Dump> \"C\" <Down> <Down> <Down> <Enter> <Dump> "
      "\"Q\" \"y\"");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(shown.size(), 5u);
  for (int i : {1, 2, 4}) {
    SCOPED_TRACE(i);
    for (int y = 3; y <= 25; ++y) EXPECT_EQ(shown[static_cast<std::size_t>(i)].row(y), shown[0].row(y)) << y;
    EXPECT_EQ(shown[static_cast<std::size_t>(i)].cells(70, 2, 6), "No.: 4");
  }
  expect_output_of(shown[3], results[2]);
}

}  // namespace
