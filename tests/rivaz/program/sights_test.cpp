// Sights to a fix through the whole program: two sights (the analytic fix), three (least squares
// with the error ellipse) and five (residuals, erasing lines), the sight list again with Esc,
// new voyage data forcing the output, parallel lines, and too few sights. The sights are what a
// perfect sextant reads at the ship's true position; the fix on the screen must lie close to it,
// and every number on the screen is the one the program's chain gives for the typed values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "navcore/datafile.h"
#include "navcore/layout.h"
#include "rivaz/reduction.h"
#include "tests/rivaz/program/data_file.h"
#include "tests/rivaz/program/documents.h"
#include "tests/rivaz/program/rivaz_program.h"
#include "tests/rivaz/program/voyage.h"
#include "tests/rivaz/screen_row.h"
#include "tests/support/erfa_oracle.h"

namespace feld = navcore::feld;

namespace {

using rivaztest::angle;
using rivaztest::fixed;
using rivaztest::Row;
using rivaztest::TypedSight;
using rivaztest::Voyage;

std::string lat_letter(double x) { return x < 0 ? "S" : "N"; }
std::string lon_letter(double x) { return x < 0 ? "W" : "E"; }

// An angle as written on the screen ("ddd ° mm.mm ` L") back to degrees, negative for S and W.
double parse_angle(const std::string& text) {
  const std::size_t deg = text.find("°");
  const double d = std::atof(text.substr(0, deg).c_str());
  const std::size_t tick = text.find('`');
  const double m = std::atof(text.substr(deg + 2, tick - deg - 2).c_str());
  const char letter = text.at(tick + 2);
  return (letter == 'S' || letter == 'W' ? -1 : 1) * (d + m / 60);
}

class Sights : public rivaztest::StandardVoyageProgram {
 protected:
  // The fix shown in the fix box, and how far it lies from the ship's true position at the last
  // sight.
  double miss_nm(const rivaztest::Dump& d, const std::vector<TypedSight>& s) {
    double lat = 0, lon = 0;
    w.true_position(s.back().time(), lat, lon);
    return oracle::distance_nm(lat, lon, parse_angle(d.cells(42, 6, 16)), parse_angle(d.cells(42, 7, 16)));
  }
  // The result screen's rows 6, 7 and the table, as the chain's values give them.
  void expect_results(const rivaztest::Dump& d, const navcore::STELVAR& v, int fix_column) {
    const int asl = v.ASL;
    EXPECT_EQ(d.cells(6, 6, 22),
              "Lat.: " + angle(v.F[feld::kDrLatitude][asl], lat_letter(v.F[feld::kDrLatitude][asl])));
    EXPECT_EQ(d.cells(6, 7, 22),
              "Lon.: " + angle(v.F[feld::kDrLongitude][asl], lon_letter(v.F[feld::kDrLongitude][asl])));
    const double lat = v.F[feld::kFixLatitude][fix_column], lon = v.F[feld::kFixLongitude][fix_column];
    EXPECT_EQ(d.cells(42, 6, 35),
              angle(lat, lat_letter(lat)) + " Fix adj.: " + fixed(v.F[feld::kFixDirection][fix_column], 6, 2) + " °");
    EXPECT_EQ(d.cells(42, 7, 36), angle(lon, lon_letter(lon)) + std::string(11, ' ') +
                                      fixed(v.F[feld::kFixDistance][fix_column], 6, 2) + " NM");
    for (int k = 0; k <= asl - v.STLEX; ++k) {
      SCOPED_TRACE(k);
      std::string dh = angle(v.F[feld::kIntercept][k], " ");
      if (v.F[feld::kIntercept][k] < 0) dh[0] = '-';
      EXPECT_EQ(d.cells(6, 13 + k, 53), std::to_string(k + 1) + "." + " position line " + std::string(4, ' ') +
                                            angle(v.F[feld::kAzimuth][k], " ") + dh);
    }
    EXPECT_EQ(d.cells(6, 13 + asl - v.STLEX + 1, 53), std::string(53, ' '));
  }
};

TEST_F(Sights, TwoSightsGiveTheAnalyticFix) {
  const auto s = sights({0, 4});
  auto r = run(to_results(s) + "<Dump> \"Q\" <Dump> \"y\"", w.words());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 2u);
  const auto& d = dumps[0];
  expect_results(d, rivaztest::chain(w, s), 3);
  EXPECT_EQ(dumps[1].cells(6, 2, 36), "Output of 2 lines of position at ══>");
  // No error figures for two lines.
  EXPECT_EQ(d.cells(37, 8, 30), std::string(30, ' '));
  EXPECT_EQ(d.cells(6, 21, 50), std::string(50, ' '));
  EXPECT_LT(miss_nm(d, s), 1.2);
}

TEST_F(Sights, ThreeSightsGiveTheLeastSquaresFixWithItsErrorEllipse) {
  const auto s = sights({0, 2, 4});
  auto r = run(to_results(s) + "<Dump> \"Q\" \"y\"", w.words());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 1u);
  const auto& d = dumps[0];
  const navcore::STELVAR v = rivaztest::chain(w, s);
  expect_results(d, v, 0);
  EXPECT_EQ(d.cells(37, 8, 28), "Circle error radius: " + fixed(v.F[feld::kErrorFigures][0], 4, 2) + " NM");
  EXPECT_EQ(d.cells(6, 21, 54), "axis a: " + fixed(feld::at(v.F, feld::kAxisA), 5, 2) +
                                    " NM   axis b: " + fixed(feld::at(v.F, feld::kAxisB), 5, 2) +
                                    " NM   gamma : " + fixed(feld::at(v.F, feld::kGamma), 5, 2) + " °");
  EXPECT_EQ(d.cells(63, 11, 9), std::string(9, ' '));  // residuals only from four lines
  EXPECT_LT(miss_nm(d, s), 1.2);
}

TEST_F(Sights, FiveSightsShowResidualsAndLinesCanBeErasedDownToThree) {
  const auto s = sights({0, 1, 2, 3, 4});
  // Erase the second line, then the third of the remaining four; a third erase is refused.
  auto r = run(to_results(s) +
                   "<Dump> \"E\" <Dump> <Down> <Enter> <Dump> \"E\" <Down> <Down> <Enter> <Dump>"
                   " \"E\" <Dump> <Esc> \"Q\" <Dump> \"y\"",
               w.words());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 6u);
  navcore::STELVAR v = rivaztest::chain(w, s);
  expect_results(dumps[0], v, 0);
  EXPECT_EQ(dumps[0].cells(63, 11, 9), " Error to");
  EXPECT_EQ(dumps[0].cells(63, 12, 9), " position");
  for (int k = 0; k < 5; ++k)
    EXPECT_EQ(dumps[0].cells(63, 13 + k, 9), fixed(v.F[feld::kResidual][k] * 60, 6, 2) + " NM") << k;
  EXPECT_LT(miss_nm(dumps[0], s), 1.2);

  // The choice: the help line, the first line highlighted.
  const std::string choice_help = " ► Cursor ↑↓ aktiv, ESC - go on, RETURN - selection, ^C - exit ◄ ";
  EXPECT_EQ(dumps[1].cells(9, 24, 65), choice_help);
  EXPECT_EQ(dumps[1].attr(6, 13) & 0x0F, navcore::kDayColours.SCHR11);
  EXPECT_EQ(dumps[1].attr(6, 14) & 0x0F, navcore::kDayColours.SCHR2);

  // After each erase: the same program chain with the line taken out.
  for (int erase : {1, 2}) {
    v.STNR = erase;
    v.STLEX += 1;
    rivaz::STL_TAUSCH(v, v.STLEX);
    v.F[feld::kFixLatitude][0] = 0;
    ASSERT_EQ(navcore::ZUFAELLIGER_FEHLER_RECHNEN(v, v.ASL, v.STLEX, v.ELIPZ), navcore::FixStatus::Ok);
    const auto& d = dumps[erase == 1 ? 2 : 3];
    SCOPED_TRACE(erase);
    expect_results(d, v, 0);
  }
  // Four lines left after the first erase: residuals; three after the second: none.
  EXPECT_EQ(dumps[2].cells(63, 16, 9).substr(6), " NM");
  EXPECT_EQ(dumps[3].cells(63, 11, 9), std::string(9, ' '));
  EXPECT_NE(dumps[4].row(13).find("> Erase of position line is not possible <"), std::string::npos);
  // The header still counts the five sights taken.
  EXPECT_EQ(dumps[5].cells(6, 2, 36), "Output of 5 lines of position at ══>");
}

TEST_F(Sights, EscOnTheMenuBarOpensTheSightListAgain) {
  const auto s = sights({0, 4});
  // Esc on the bar repeats Ka & Time; the list shows the sights as typed; Esc and "no" keep them.
  auto r = run(to_results(s) + "<Esc> <Dump> <Esc> \"n\" <Dump> \"Q\" \"y\"", w.words());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 2u);
  const auto& list = dumps[0];
  EXPECT_EQ(list.row(13), Row(false)
                              .at(1, "╒")
                              .fill(2, 78, "═")
                              .at(80, "╕")
                              .at(5, ">  Lfd.Nr.     Time (UT1)    Sextant altitude     Water &  air temp.  <")
                              .str());
  char first[64];
  std::snprintf(first, sizeof first, "%2d h %2d : %2d      %2d ° %s `     10.00 °C  10.00 °C", s[0].h, s[0].m, s[0].s,
                s[0].degrees, s[0].minutes.c_str());
  EXPECT_EQ(list.cells(19, 14, 53), first);
  EXPECT_EQ(list.cells(10, 15, 2), "2.");
  EXPECT_EQ(list.cells(19, 16, 12), "__ h __ : __");
  // The help line of the list.
  EXPECT_EQ(list.cells(7, 24, 66), " ► Cursor ↑↓ aktiv, ESC - go on, RETURN - selection, F10 - menu ◄ ");
  expect_results(dumps[1], rivaztest::chain(w, s), 3);
}

TEST_F(Sights, NewVoyageDataAfterSightsShowTheOutputAtOnce) {
  const auto s = sights({0, 2, 4});
  // Input: the latitude minutes (field 8) become 33.00; the output follows without the menu.
  auto r = run(to_results(s) +
                   "\"I\" <Down> <Down> <Down> <Down> <Down> <Down> <Down> <Ctrl-Y> \"33.00\" <F10> \"y\""
                   " <Dump> \"Q\" \"y\"",
               w.words());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 1u);
  Voyage moved = w;
  moved.lat_min = 33.0;
  // The lines are worked out for the new reckoning: the results are those of the new data.
  expect_results(dumps[0], rivaztest::chain(moved, s), 0);
  EXPECT_NE(dumps[0].cells(6, 6, 22), "Lat.: " + angle(rivaztest::chain(w, s).F[feld::kDrLatitude][2], "N"));
}

TEST_F(Sights, ParallelLinesGiveNoFixAndNoPlotOrPrint) {
  // The same sight twice: both lines have one azimuth.
  const auto one = sights({2});
  const std::vector<TypedSight> s = {one[0], one[0]};
  auto r = run(to_results(s) + "<Dump> <Esc> \"G\" <Dump> <Esc> \"P\" <Dump> <Esc> \"Q\" \"y\"", w.words());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 3u);
  for (const auto& d : dumps) {
    EXPECT_NE(d.row(13).find(" Fix is not possible, the lines of position are parallel !"), std::string::npos)
        << d.row(13);
    EXPECT_FALSE(d.graphics());
  }
  EXPECT_EQ(dumps[0].cells(42, 6, 16), std::string(16, ' '));
  EXPECT_FALSE(exists("printer.prn"));
  // The document holds the sights, and no fix: the dead-reckoning position of the last sight in
  // the fix cells (not 0 N 0 E), distance 0 and the circle error radius -1.
  const rivaztest::DataFile f(file("SONNEDAT.DAT"));
  EXPECT_EQ(f.integer(1, rivaztest::offset::RECLFD), 1);
  EXPECT_EQ(f.real(1, rivaztest::real_cell(rivaztest::offset::RECZAHLA, 3, 2)), 1.0);
  EXPECT_EQ(f.real(1, rivaztest::real_cell(rivaztest::offset::RECZAHLA, 2, 2)),
            f.real(1, rivaztest::real_cell(rivaztest::offset::RECZAHLA, 2, 0)));
  EXPECT_EQ(f.real(1, rivaztest::real_cell(rivaztest::offset::RECZAHLA, 2, 3)),
            f.real(1, rivaztest::real_cell(rivaztest::offset::RECZAHLA, 2, 1)));
  EXPECT_GT(f.real(1, rivaztest::real_cell(rivaztest::offset::RECZAHLA, 2, 0)), 50.0);
  EXPECT_EQ(f.real(1, rivaztest::real_cell(rivaztest::offset::RECZAHLA, 3, 1)), 0.0);
  EXPECT_EQ(f.real(1, rivaztest::real_cell(rivaztest::offset::RECZAHLA, 2, 4)), -1.0);
  EXPECT_FALSE(navcore::sight_document_has_fix(navcore::read_document(dir.file("SONNEDAT.DAT"), 1)));
}

TEST_F(Sights, TheListIsNotLeftWithFewerThanTwoSights) {
  const auto s = sights({0, 4});
  // One sight, then Esc: the notice, the list again; the second sight added in row 2.
  auto r = run("<Enter> <F10> \"y\" \"K\"\n" + rivaztest::row_keys(s[0]) + "<Esc> \"y\" <Dump> <Esc> <Down>\n" +
                   rivaztest::row_keys(s[1]) + "<Esc> \"y\" <Dump> \"Q\" \"y\"",
               w.words());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_NE(dumps[0].row(13).find("The minimal configuration are two objects !"), std::string::npos);
  expect_results(dumps[1], rivaztest::chain(w, s), 3);
}

}  // namespace

namespace {

class StoredSights : public rivaztest::RivazProgram {};

// Degrees and minutes (two decimals) of an altitude, as typed.
std::pair<std::string, std::string> typed(double altitude) {
  const int d = static_cast<int>(altitude);
  char m[16];
  std::snprintf(m, sizeof m, "%.2f", (altitude - d) * 60);
  return {std::to_string(d), m};
}

TEST_F(StoredSights, SightsThatFailTheCheckAreOpenedForEditingUntilTheyPass) {
  // The stored two-line document's sights (10:30 UT1 40 30', 11:15 UT1 50 15' at 0 N 0 E on
  // 20 March 2021) are far from the sun's altitudes there. Ka & Time, leaving the list at once:
  // the check of row 1 fails, Return opens the row in the editor; the degrees and minutes (fields 4
  // and 5) are put right; then the same for row 2.
  put("SONNEDAT.DAT", rivaztest::two_line_document(5).bytes());
  navcore::STELVAR v;
  v.TAG = 20, v.MONAT = 3, v.JAHR = 2021, v.ORTSZEIT = 10.0;
  v.F[feld::kTime][0] = 10.5, v.F[feld::kTime][1] = 11.25;
  double hc1 = 0, hc2 = 0;
  rivaz::sight_plausible(v, 1, hc1);
  rivaz::sight_plausible(v, 2, hc2);
  ASSERT_GT(std::fabs(hc1 - 40.5), 0.8);
  const auto [d1, m1] = typed(hc1);
  const auto [d2, m2] = typed(hc2);
  const std::string fix_row =
      " <Enter> <Down> <Down> <Down> <Ctrl-Y> \"" + d1 + "\" <Enter> <Ctrl-Y> \"" + m1 + "\" <F10>";
  const std::string fix_row2 =
      " <Enter> <Down> <Down> <Down> <Ctrl-Y> \"" + d2 + "\" <Enter> <Ctrl-Y> \"" + m2 + "\" <F10>";
  auto r = run("<F10> \"y\" \"K\" <Esc> \"y\" <Dump>" + fix_row + fix_row2 + " <Dump> \"Q\" \"y\"");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 2u);
  char want[64];
  std::snprintf(want, sizeof want, " Sextant altitude is not correct ! e.g.: %6.2f°", hc1);
  EXPECT_NE(dumps[0].row(13).find(want), std::string::npos) << dumps[0].row(13);
  EXPECT_EQ(dumps[1].cells(6, 13, 2), "1.");
  EXPECT_EQ(dumps[1].cells(6, 14, 2), "2.");
  // The corrected sights are stored with the next document.
  const rivaztest::DataFile f(file("SONNEDAT.DAT"));
  EXPECT_NEAR(f.real(6, rivaztest::real_cell(rivaztest::offset::RECZAHLE, 1, 0)), hc1, 0.006 / 60);
  EXPECT_NEAR(f.real(6, rivaztest::real_cell(rivaztest::offset::RECZAHLE, 1, 1)), hc2, 0.006 / 60);
}

TEST_F(StoredSights, F1OnTheBarShowsTheHelpOfTheHighlightedItem) {
  put("SONNEDAT.DAT", rivaztest::two_line_document(5).bytes());
  std::filesystem::copy_file(std::string(STELNAV_SOURCE_DIR) + "/data/rivaz.txt", dir.file("rivaz.txt"));
  // Right twice: Ka & Time highlighted; F1 opens its help.
  auto r = run("<F10> \"y\" <Right> <Right> <F1> <Dump> <Esc> \"Q\" \"y\"");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 1u);
  const std::string screen = dumps[0].screen();
  EXPECT_NE(screen.find("> Help <"), std::string::npos);
  EXPECT_NE(screen.find("The sight list: up to eight sights of the sun's lower"), std::string::npos) << screen;
}

}  // namespace
