// The sun-sight program as a navigator meets it: clicks act on what is under the pointer, the
// sight list has no dead end, no run is lost to Ctrl-C or Alt-X, a fresh data file shows no
// sight that nobody took, erased lines stay erased, a refused fix is stored as no fix, and sights
// after 0 h UT are typed as 24 + hours.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/rivaz/program/data_file.h"
#include "tests/rivaz/program/documents.h"
#include "tests/rivaz/program/rivaz_program.h"
#include "tests/rivaz/program/voyage.h"

namespace {

using rivaztest::angle;
using rivaztest::fixed;
using rivaztest::TypedSight;

std::string lat_letter(double x) { return x < 0 ? "S" : "N"; }
std::string lon_letter(double x) { return x < 0 ? "W" : "E"; }

// The keys that type a sight into a row already open in the editor (its hour field first).
std::string typed_fields(const TypedSight& t) {
  const std::string row = rivaztest::row_keys(t);
  return row.substr(row.find(' ') + 1);  // row_keys without the Return that opens the row
}

class Navigator : public rivaztest::StandardVoyageProgram {
 protected:
  // The result screen's dead-reckoning position and fix, and the table of the active
  // lines, as the program's chain gives them for the state v.
  static void expect_results(const rivaztest::Dump& d, const navcore::STELVAR& v) {
    const int asl = v.ASL;
    const int fix = asl == 1 ? 3 : 0;
    EXPECT_EQ(d.cells(6, 6, 22), "Lat.: " + angle(v.F[0][asl], lat_letter(v.F[0][asl])));
    EXPECT_EQ(d.cells(42, 6, 16), angle(v.F[19][fix], lat_letter(v.F[19][fix])));
    EXPECT_EQ(d.cells(42, 7, 16), angle(v.F[20][fix], lon_letter(v.F[20][fix])));
    for (int k = 0; k <= asl - v.STLEX; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(d.cells(6, 13 + k, 37),
                std::to_string(k + 1) + "." + " position line " + std::string(4, ' ') + angle(v.F[5][k], " "));
    }
    EXPECT_EQ(d.cells(6, 13 + asl - v.STLEX + 1, 20), std::string(20, ' '));
  }
};

TEST_F(Navigator, AClickActsOnTheRowAndTheEntryUnderThePointer) {
  const auto s = sights({0, 2, 4});
  // Row 1 typed; row 3 clicked while row 1 is highlighted, and typed; the pointer moved onto
  // row 2 (the highlight follows it at once) and Return opens row 2.
  const std::string keys = "<Enter> <F10> \"y\" \"K\"\n" + rivaztest::row_keys(s[0]) + "<Click 30,16> " +
                           typed_fields(s[2]) + "<Move 40,15> <Enter> " + typed_fields(s[1]) +
                           "<Esc> \"y\" <Dump>\n"
                           // Ka & Time is highlighted on the bar: a click on " Print " prints.
                           "<Click 64,2> <Dump> \"n\" \"Q\" \"y\"";
  auto r = run(keys, w.words());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 2u);
  expect_results(dumps[0], rivaztest::chain(w, s));
  EXPECT_NE(dumps[1].screen().find("Is the printer ready, now ? [N/Y]"), std::string::npos) << dumps[1].screen();
}

}  // namespace

namespace {

TEST_F(Navigator, TheFieldOfAValueTypedAgainSaysHowToLeaveItAndTakesReturn) {
  const auto s = sights({0, 4});
  TypedSight wrong = s[0];
  wrong.h = 25;  // out of range: the hour is typed again
  const std::string keys = "<Enter> <F10> \"y\" \"K\"\n" + rivaztest::row_keys(wrong) +
                           "<Dump> <Esc> <Dump>\n"
                           // Del deletes (it is no "S"), a declined quit types nothing, Return ends.
                           "\"9\" <Del> <Alt-X> \"n\" \"" +
                           std::to_string(s[0].h) + "\" <Enter>\n<Down> " + rivaztest::row_keys(s[1]) +
                           "<Esc> \"y\" <Dump> \"Q\" \"y\"";
  auto r = run(keys, w.words());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 3u);
  EXPECT_NE(dumps[0].screen().find(" --> value in : (0..23)"), std::string::npos) << dumps[0].screen();
  // The dotted field in the hour of row 1, and the status line saying how to leave it (not the
  // list's "RETURN - selection").
  EXPECT_EQ(dumps[1].cells(19, 14, 2), "..");
  EXPECT_EQ(dumps[1].cells(7, 24, 73), " ► Type the value again: RETURN - done, BACKSPACE - delete, ESC - done ◄ ");
  expect_results(dumps[2], rivaztest::chain(w, s));
}

TEST_F(Navigator, CtrlCAtThePrintersQuestionIsNo) {
  const auto s = sights({0, 4});
  auto r = run(to_results(s) + "\"P\" <Ctrl-C> <Dump> \"Q\" \"y\"", w.words());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 1u);
  expect_results(dumps[0], rivaztest::chain(w, s));  // the run goes on
  EXPECT_FALSE(exists("printer.prn"));
  // And is stored when it is quit.
  const rivaztest::DataFile f(file("SONNEDAT.DAT"));
  EXPECT_EQ(f.integer(1, rivaztest::offset::RECLFD), 1);
  EXPECT_EQ(f.real(1, rivaztest::real_cell(rivaztest::offset::RECZAHLA, 3, 2)), 1.0);
}

}  // namespace
