// The sun-sight program as a navigator meets it: clicks act on what is under the pointer, the
// sight list has no dead end, no run is lost to Ctrl-C or Alt-X, a fresh data file shows no
// sight that nobody took, erased lines stay erased, a refused fix is stored as no fix, and sights
// after 0 h UT are typed as 24 + hours.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "navcore/datafile.h"
#include "navcore/layout.h"
#include "rivaz/reduction.h"
#include "tests/rivaz/program/data_file.h"
#include "tests/rivaz/program/documents.h"
#include "tests/rivaz/program/rivaz_program.h"
#include "tests/rivaz/program/voyage.h"
#include "tests/support/erfa_oracle.h"

namespace {

namespace feld = navcore::feld;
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
    const int fix = feld::fix_column(asl, feld::FixOf::kComputation);
    EXPECT_EQ(d.cells(6, 6, 22),
              "Lat.: " + angle(v.F[feld::kDrLatitude][asl], lat_letter(v.F[feld::kDrLatitude][asl])));
    EXPECT_EQ(d.cells(42, 6, 16), angle(v.F[feld::kFixLatitude][fix], lat_letter(v.F[feld::kFixLatitude][fix])));
    EXPECT_EQ(d.cells(42, 7, 16), angle(v.F[feld::kFixLongitude][fix], lon_letter(v.F[feld::kFixLongitude][fix])));
    for (int k = 0; k <= asl - v.STLEX; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(d.cells(6, 13 + k, 37), std::to_string(k + 1) + "." + " position line " + std::string(4, ' ') +
                                            angle(v.F[feld::kAzimuth][k], " "));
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
  wrong.h = 48;  // out of range: the hour is typed again
  const std::string keys = "<Enter> <F10> \"y\" \"K\"\n" + rivaztest::row_keys(wrong) +
                           "<Dump> <Esc> <Dump>\n"
                           // Del deletes (it is no "S"), a declined quit types nothing, Return ends.
                           "\"9\" <Del> <Alt-X> \"n\" \"" +
                           std::to_string(s[0].h) + "\" <Enter>\n<Down> " + rivaztest::row_keys(s[1]) +
                           "<Esc> \"y\" <Dump> \"Q\" \"y\"";
  auto r = run(keys, w.words());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 3u);
  EXPECT_NE(dumps[0].screen().find(" --> value in : (0..47)"), std::string::npos) << dumps[0].screen();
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

namespace {

// The keys of the Input command that change the latitude degrees (field 7 of the voyage mask)
// and take the new voyage data.
std::string new_latitude_degrees(int degrees) {
  return "\"I\" <Down> <Down> <Down> <Down> <Down> <Down> <Ctrl-Y> \"" + std::to_string(degrees) + "\" <F10> \"y\"\n";
}

TEST_F(Navigator, EscInTheCheckOfTheSightsLeavesTheListForTheMenu) {
  const auto s = sights({0, 4});
  rivaztest::Voyage moved = w;
  moved.lat_deg = 64;  // a slip of the finger: every sight now fails the check
  // Input with the slip, Ka & Time, the list left: the check of row 1 fails; Esc leaves the list
  // for the menu with the results as before; Input puts the latitude right, Ka & Time again.
  const std::string keys = to_results(s) + new_latitude_degrees(64) + "\"K\" <Esc> \"y\" <Dump> <Esc> <Dump>\n" +
                           new_latitude_degrees(54) + "\"K\" <Esc> \"y\" <Dump> \"Q\" \"y\"";
  auto r = run(keys, w.words());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 3u);
  EXPECT_NE(dumps[0].screen().find(" Sextant altitude is not correct ! e.g.: "), std::string::npos)
      << dumps[0].screen();
  EXPECT_NE(dumps[0].screen().find(" RETURN - correct the sight,  ESC - back to the menu "), std::string::npos)
      << dumps[0].screen();
  expect_results(dumps[1], rivaztest::chain(moved, s));  // the results as before, the menu
  EXPECT_NE(dumps[1].row(2).find(" Quit  Input  Ka & Time "), std::string::npos) << dumps[1].row(2);
  expect_results(dumps[2], rivaztest::chain(w, s));
  const rivaztest::DataFile f(file("SONNEDAT.DAT"));
  EXPECT_EQ(f.real(1, rivaztest::offset::RECBREITE), 54.5);
}

TEST_F(Navigator, EscInTheCheckOfTheFirstSightsLeavesNoResults) {
  // The first Ka & Time of a run with a slip in the latitude: Esc at the check goes back to the
  // menu with the voyage data on the screen; Output is refused, as before any sight.
  rivaztest::Voyage slip = w;
  slip.lat_deg = 64;
  const auto s = sights({0, 4});
  // Each sight fails as it is typed: Esc at its notice leaves it as typed, back to the list.
  auto r = run("<Enter> <F10> \"y\" \"K\"\n" + rivaztest::row_keys(s[0]) + "<Esc> <Down> " + rivaztest::row_keys(s[1]) +
                   "<Esc> <Esc> \"y\" <Esc> <Dump> \"O\" <Dump> <Esc> \"Q\" \"y\"",
               slip.words());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_NE(dumps[0].row(2).find(" Quit  Input  Ka & Time "), std::string::npos) << dumps[0].screen();
  EXPECT_NE(dumps[0].screen().find("Latitude      :           64"), std::string::npos) << dumps[0].screen();
  EXPECT_NE(dumps[1].screen().find(" Output is not possible, because no inputs !"), std::string::npos);
  // Nothing to store: the file keeps its empty first record as the latest.
  EXPECT_EQ(rivaztest::DataFile(file("SONNEDAT.DAT")).integer(0, rivaztest::offset::RECLFD), 1);
}

TEST_F(Navigator, AnErasedLineStaysErasedAcrossInput) {
  const auto s = sights({0, 1, 2, 3, 4});
  // The second line erased, then Input taken without a change: the output at once has four lines.
  const std::string keys = to_results(s) + "\"E\" <Down> <Enter> \"I\" <F10> \"y\" <Dump> \"Q\" \"y\"";
  auto r = run(keys, w.words());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 1u);
  navcore::STELVAR v = rivaztest::chain(w, s);
  v.STNR = 1;
  v.STLEX = 1;
  rivaz::STL_TAUSCH(v, v.STLEX);
  v.F[feld::kFixLatitude][0] = 0;
  ASSERT_EQ(navcore::ZUFAELLIGER_FEHLER_RECHNEN(v, v.ASL, v.STLEX, v.ELIPZ), navcore::FixStatus::Ok);
  expect_results(dumps[0], v);
  // The document keeps the line erased.
  const rivaztest::DataFile f(file("SONNEDAT.DAT"));
  EXPECT_EQ(f.real(1, rivaztest::real_cell(rivaztest::offset::RECZAHLA, 3, 3)), 1.0);
  EXPECT_NEAR(f.real(1, rivaztest::real_cell(rivaztest::offset::RECZAHLA, 2, 2)), v.F[feld::kFixLatitude][0], 1e-9);
}

TEST_F(Navigator, AnErasedLineOfAStoredRunStaysErasedAcrossInput) {
  const auto s = sights({0, 1, 2, 3, 4});
  // The run with the second line erased is stored; the next run loads it, takes Input without a
  // change and shows the output: four lines still.
  auto first = run(to_results(s) + "\"E\" <Down> <Enter> \"Q\" \"y\"", w.words());
  ASSERT_EQ(first.exit_code, 0) << first.err;
  auto r = run("<F10> \"y\" \"I\" <F10> \"y\" \"O\" <Dump> \"Q\" \"y\"");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 1u);
  navcore::STELVAR v = rivaztest::chain(w, s);
  v.STNR = 1;
  v.STLEX = 1;
  rivaz::STL_TAUSCH(v, v.STLEX);
  ASSERT_EQ(navcore::ZUFAELLIGER_FEHLER_RECHNEN(v, v.ASL, v.STLEX, v.ELIPZ), navcore::FixStatus::Ok);
  expect_results(dumps[0], v);
}

TEST_F(Navigator, AStoredRunWithoutAFixIsShownAsNoFixAndNotPlotted) {
  // Parallel lines (the same sight twice) stored; the next run loads the document: the plot and
  // the print-out are refused at once, as in the run that stored it.
  const auto one = sights({2});
  auto first = run(to_results({one[0], one[0]}) + "<Esc> \"Q\" \"y\"", w.words());
  ASSERT_EQ(first.exit_code, 0) << first.err;
  EXPECT_FALSE(navcore::sight_document_has_fix(navcore::read_document(dir.file("SONNEDAT.DAT"), 1)));
  auto r = run("<F10> \"y\" \"G\" <Dump> <Esc> \"P\" <Dump> <Esc> \"Q\" \"y\"");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 2u);
  for (const auto& d : dumps) {
    EXPECT_FALSE(d.graphics());
    EXPECT_NE(d.screen().find(" Fix is not possible, the lines of position are parallel !"), std::string::npos)
        << d.screen();
  }
  EXPECT_FALSE(exists("printer.prn"));
}

TEST_F(Navigator, AltXAfterSightsOffersToStoreTheRun) {
  const auto s = sights({0, 4});
  struct Case {
    const char* keys;  // after the results
    bool stored;
  };
  const Case cases[] = {
      {"<Alt-X> \"y\" <Dump> \"y\"", true},   // the quit confirmed, the run stored
      {"<Alt-X> \"y\" <Dump> \"n\"", false},  // confirmed, not stored
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    std::filesystem::remove(dir.file("SONNEDAT.DAT"));
    auto r = run(to_results(s) + c.keys, w.words());
    EXPECT_EQ(r.exit_code, 11) << r.err;
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_NE(dumps[0].screen().find("Do you store this run as a document ?"), std::string::npos) << dumps[0].screen();
    const rivaztest::DataFile f(file("SONNEDAT.DAT"));
    EXPECT_EQ(f.integer(1, rivaztest::offset::RECLFD), c.stored ? 1 : 0);
  }
  // Nothing is offered in the middle of Ka & Time (the sights of the list are not worked out),
  // nor before any sight.
  std::filesystem::remove(dir.file("SONNEDAT.DAT"));
  auto in_list = run(to_results(s) + "\"K\" <Alt-X> \"y\"", w.words());
  EXPECT_EQ(in_list.exit_code, 11) << in_list.err;
  EXPECT_EQ(rivaztest::DataFile(file("SONNEDAT.DAT")).integer(1, rivaztest::offset::RECLFD), 0);
  std::filesystem::remove(dir.file("SONNEDAT.DAT"));
  auto r = run("<Enter> <F10> \"y\" <Alt-X> \"y\"", w.words());
  EXPECT_EQ(r.exit_code, 11) << r.err;
  EXPECT_EQ(rivaztest::DataFile(file("SONNEDAT.DAT")).marked(), 1);
  EXPECT_EQ(rivaztest::DataFile(file("SONNEDAT.DAT")).integer(0, rivaztest::offset::RECLFD), 1);
}

}  // namespace

namespace {

class FreshDataFile : public rivaztest::RivazProgram {};
class StoredDocument : public rivaztest::RivazProgram {};

TEST_F(StoredDocument, TheRowsPutBackAreShownBeforeTheyAreChecked) {
  // The stored two-line document's sights fail the check (they are far from the sun's altitudes
  // at 0 N 0 E on 20 March 2021). Ka & Time: row 3 typed with a sight that passes, then Esc and
  // "no": the rows of the start come back and are checked; the check of row 1 fails and shows
  // them, row 3 empty again.
  put("SONNEDAT.DAT", rivaztest::two_line_document(5).bytes());
  navcore::STELVAR v;
  v.TAG = 20, v.MONAT = 3, v.JAHR = 2021, v.ORTSZEIT = 10.0, v.AH = 12;
  v.F[feld::kTime][2] = 10.75;
  double hc = 0;
  rivaz::sight_plausible(v, 3, hc);
  const int d = static_cast<int>(hc);
  char m[16];
  std::snprintf(m, sizeof m, "%.2f", (hc - d) * 60);
  const TypedSight third{10, 45, 0, d, m};
  auto r = run("<F10> \"y\" \"K\" <Down> <Down> " + rivaztest::row_keys(third) +
               "<Dump> <Esc> \"n\" <Dump> <Esc> \"Q\" \"y\"");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_GE(dumps.size(), 2u);
  EXPECT_EQ(dumps[0].cells(19, 16, 12), "10 h 45 :  0");  // taken into row 3
  EXPECT_NE(dumps[1].screen().find(" Sextant altitude is not correct ! e.g.: "), std::string::npos);
  EXPECT_EQ(dumps[1].cells(19, 16, 12), "__ h __ : __");  // row 3 as it was, not as typed
}

TEST_F(FreshDataFile, ShowsNoSightThatNobodyTookAndTheConfiguredHeightOfEye) {
  put("snv_conf.dat",
      "observer's heigth [m]  : 12.5\r\nspeed error correction : No\r\nday / night            : Day\r\n");
  const rivaztest::Voyage w;
  const rivaztest::TypedSight s1 = rivaztest::sky_sight(w, 7, 30, 0), s2 = rivaztest::sky_sight(w, 14, 30, 0);
  // The voyage data typed into the empty document's mask (the height of eye left as it comes),
  // then the two sights, typed into empty rows with the temperatures left empty.
  std::string keys = "<Enter> <Dump>\n";
  const char* fields[14] = {"21", "6", "2024", "7", "0", "0", "54", "30.00", "N", "10", "15.00", "E", "12", "45"};
  for (const char* f : fields) keys += "<Ctrl-Y> \"" + std::string(f) + "\" <Enter> ";
  keys += "<F10> \"y\" \"K\" <Dump>\n" + rivaztest::row_keys(s1) + "<Down> " + rivaztest::row_keys(s2) +
          "<Esc> \"y\" \"Q\" \"y\"";
  auto r = run(keys);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_EQ(dumps[0].cells(46, 17, 4), "12.5");           // the configured height of eye
  EXPECT_EQ(dumps[1].cells(19, 14, 12), "__ h __ : __");  // row 1 empty
  EXPECT_EQ(dumps[1].cells(54, 14, 5), "_____");
  const rivaztest::DataFile f(file("SONNEDAT.DAT"));
  EXPECT_EQ(f.real(1, rivaztest::offset::RECAH), 12.5);
  for (int c = 0; c < 2; ++c) {
    EXPECT_EQ(f.real(1, rivaztest::real_cell(rivaztest::offset::RECTEMP, 0, c)), 10.0) << c;
    EXPECT_EQ(f.real(1, rivaztest::real_cell(rivaztest::offset::RECTEMP, 1, c)), 10.0) << c;
  }
}

}  // namespace

namespace {

// A sight at h:m:s hours after 0 h UT of the voyage's date, h up to 47: the sky of the day after
// for h >= 24 (the oracle takes a time of day). Only for dates well inside their month.
TypedSight sight_after_midnight(const rivaztest::Voyage& w, int h, int m, int s) {
  if (h < 24) return rivaztest::sky_sight(w, h, m, s);
  rivaztest::Voyage next = w;
  next.day += 1;
  next.dr_h -= 24;  // the same reckoning, counted from the next day's 0 h
  TypedSight t = rivaztest::sky_sight(next, h - 24, m, s);
  t.h = h;
  return t;
}

// Angles written as "ddd ° mm.mm ` L" back to degrees, negative for S and W.
double parse_angle(const std::string& text) {
  const std::size_t deg = text.find("°");
  const std::size_t tick = text.find('`');
  const double value =
      std::atof(text.substr(0, deg).c_str()) + std::atof(text.substr(deg + 2, tick - deg - 2).c_str()) / 60;
  const char letter = text.at(tick + 2);
  return letter == 'S' || letter == 'W' ? -value : value;
}

class PacificNoon : public rivaztest::RivazProgram {};

TEST_F(PacificNoon, SightsAcrossZeroHoursUtAreTypedAs24PlusHours) {
  // A noon sequence at 10 S 165 W on 21 June: the sun crosses the meridian near 23:00 UT, so the
  // sights run from 21:30 UT to 00:40 UT of the 22nd, typed 24 h 40.
  rivaztest::Voyage w;
  w.dr_h = 21, w.dr_m = 0;
  w.lat_deg = 10, w.lat_min = 0, w.ns = 'S';
  w.lon_deg = 165, w.lon_min = 0, w.ew = 'W';
  const std::vector<TypedSight> s = {sight_after_midnight(w, 21, 30, 0), sight_after_midnight(w, 22, 40, 0),
                                     sight_after_midnight(w, 23, 50, 0), sight_after_midnight(w, 24, 40, 0)};
  auto r = run("<Enter> <F10> \"y\" \"K\"\n" + rivaztest::list_keys(s) + "<Dump> \"P\" \"y\" \"Q\" <Dump> \"y\"\n",
               w.words());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 2u);
  const rivaztest::Dump& d = dumps[0];
  // The result screen: the time of the last sight, the fix near the truth at that time.
  EXPECT_EQ(dumps[1].cells(49, 2, 17), "UT1 :24 h 40 :  0");  // the time written from column 54
  double lat = 0, lon = 0;
  w.true_position(s.back().time(), lat, lon);
  const double miss = oracle::distance_nm(lat, lon, parse_angle(d.cells(42, 6, 16)), parse_angle(d.cells(42, 7, 16)));
  std::printf("fix across 0 h UT: %.2f NM from the true position\n", miss);
  EXPECT_LT(miss, 1.2);
  // The print-out and the document count the hours as typed.
  EXPECT_NE(file("printer.prn").find("4    observation  UT1 :  24 . 40 :  0"), std::string::npos)
      << file("printer.prn");
  const rivaztest::DataFile f(file("SONNEDAT.DAT"));
  EXPECT_NEAR(f.real(1, rivaztest::real_cell(rivaztest::offset::RECZAHLE, 0, 3)), 24 + 40 / 60.0, 1e-9);

  // Loaded again, the list shows 24 h 40.
  auto again = run("<F10> \"y\" \"K\" <Dump> <Esc> \"y\" \"Q\" \"y\"");
  EXPECT_EQ(again.exit_code, 0) << again.err;
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0].cells(19, 17, 12), "24 h 40 :  0");
}

}  // namespace
