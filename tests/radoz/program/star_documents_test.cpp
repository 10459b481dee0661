// Star-sight documents of the star-sight program (outside the suite), written here cell by cell
// as that program stores them in STARSDAT.DAT: three stars with their least-squares fix and error
// ellipse. Shown on the output screen with the stars' line names, plotted, and printed with the
// star texts of the sight protocol.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "graphics/plot.h"
#include "navcore/colours.h"
#include "navcore/pascal.h"
#include "platform/png.h"
#include "tests/radoz/program/radoz_program.h"
#include "tests/support/data_file.h"

namespace {

namespace off = test_support::offset;
namespace feld = navcore::feld;
using test_support::DataFile;
using test_support::real_cell;
using test_support::Row;

const std::string nl = "\r\n";
const std::string deg = "\xF8";
std::string line(char c) { return std::string(61, c) + nl; }
std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

const char* const kStars[3] = {"SIRIUS", "CAPELLA", "REGULUS"};
const char* const kTyped[3] = {"Sirius", "Capella", "Regulus"};
const double kTime[3] = {18 + 40 / 60.0, 18 + 42.5 / 60.0, 18.75};
const double kKa[3] = {30.25, 45 + 30.5 / 60, 60 + 5.25 / 60};
const double kAzimuth[3] = {150, 30, 270};
const double kIntercept[3] = {3.0 / 60, -1.2 / 60, 0.6 / 60};

// Record `r` of STARSDAT.DAT: voyage data of 12 March 2023, 18:30 UT1 at 36 15 N 12 30 W, three
// sights to the fix 36 15 N 12 36 W with its error figures.
DataFile star_document(int r) {
  DataFile f(r);
  f.set_real(r, off::RECDATUM + 0, 12);
  f.set_real(r, off::RECDATUM + 6, 3);
  f.set_real(r, off::RECDATUM + 12, 2023);
  f.set_real(r, off::RECZEIT, 18.5);
  f.set_real(r, off::RECBREITE, 36.25);
  f.set_real(r, off::RECLAENGE, -12.5);
  f.set_real(r, off::RECAH, 15);
  f.set_real(r, off::RECFAHRT, 10);
  f.set_real(r, off::RECKURS, 270);
  for (int c = 0; c < 3; ++c) {
    f.set_name(r, 0, c, kStars[c]);
    f.set_name(r, 1, c, kTyped[c]);
    f.set_real(r, real_cell(off::RECZAHLE, 0, c), kTime[c]);
    f.set_real(r, real_cell(off::RECZAHLE, 1, c), kKa[c]);
    f.set_real(r, real_cell(off::RECZAHLA, 0, c), kAzimuth[c]);
    f.set_real(r, real_cell(off::RECZAHLA, 1, c), kIntercept[c]);
    f.set_real(r, real_cell(off::RECTEMP, 0, c), 14.5 + c);
    f.set_real(r, real_cell(off::RECTEMP, 1, c), 12 - c);
  }
  f.set_real(r, real_cell(off::RECZAHLA, 2, 0), 36.2);
  f.set_real(r, real_cell(off::RECZAHLA, 2, 1), -12.55);
  f.set_real(r, real_cell(off::RECZAHLA, 2, 2), 36.25);
  f.set_real(r, real_cell(off::RECZAHLA, 2, 3), -12.6);
  f.set_real(r, real_cell(off::RECZAHLA, 2, 4), 1.25);
  f.set_real(r, real_cell(off::RECZAHLA, 2, 5), 18.75);
  f.set_real(r, real_cell(off::RECZAHLA, 3, 0), 215.5);
  f.set_real(r, real_cell(off::RECZAHLA, 3, 1), 3.6);
  f.set_real(r, real_cell(off::RECZAHLA, 3, 2), 2);
  f.set_real(r, real_cell(off::RECZAHLE, 4, 0), 1.5);
  f.set_real(r, real_cell(off::RECZAHLE, 4, 1), 0.9);
  f.set_real(r, real_cell(off::RECZAHLE, 4, 2), 40);
  return f;
}

class StarDocuments : public radoztest::RadozProgram {};

TEST_F(StarDocuments, ShownWithTheirStarsPlottedAndPrinted) {
  put("STARSDAT.DAT", star_document(4).bytes());
  auto r = radoz("<Dump> \"O\" <Dump> \"G\" <Dump> <Esc> \"P\" \"y\" \"Q\" \"y\"", {"F"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(shown.size(), 3u);

  // The summary: the stars as typed, their times and sextant altitudes.
  const auto& summary = shown[0];
  EXPECT_EQ(summary.cells(70, 2, 6), "No.: 5");
  EXPECT_EQ(summary.cells(5, 5, 25), "Data from : 12 . 3 . 2023");
  EXPECT_EQ(summary.cells(32, 7, 47), "1.        Sirius  18 h 40 :  0   30 °  15.00 ` ");
  EXPECT_EQ(summary.cells(32, 8, 47), "2.       Capella  18 h 42 : 30   45 °  30.50 ` ");
  EXPECT_EQ(summary.cells(32, 9, 47), "3.       Regulus  18 h 45 :  0   60 °   5.25 ` ");
  EXPECT_EQ(summary.cells(5, 17, 22), "Water  :      14.50 °C");

  // The output screen with the stars' line names and the stored fix (the whole screen is the
  // golden one of output_screens_test).
  const auto& d = shown[1];
  EXPECT_EQ(d.row(5),
            Row().at(5, "UT1 : 18 h 45 :  0").at(30, "Lat:  36 °  15.00 ` N").at(54, "FA : 215.50 ° / 3.60 NM").str());
  EXPECT_EQ(d.row(6), Row().at(30, "Lon:  12 °  36.00 ` W").at(54, "Error radius: 1.25 NM").str());
  EXPECT_EQ(d.row(8),
            Row().at(5, "Lat:  36 °  12.00 ` N").at(30, "Ellips error : axis  a:  1.50 NM  b:  0.90 NM").str());
  EXPECT_EQ(d.row(9), Row().at(5, "Lon:  12 °  33.00 ` W").at(30, "Angle betw. meridian & great axis : 40.00 °").str());
  EXPECT_EQ(d.row(13), Row().at(5, "1.        SIRIUS  150 °   0.00 `    0 °   3.00 `").str());
  EXPECT_EQ(d.row(14), Row().at(5, "2.       CAPELLA   30 °   0.00 `  - 0 °   1.20 `").str());
  EXPECT_EQ(d.row(15), Row().at(5, "3.       REGULUS  270 °   0.00 `    0 °   0.60 `").str());

  // The plot: the fix cross where the stored fix lies at the plot's scale, the lines through
  // their foot points, the error ellipse and circle.
  ASSERT_TRUE(shown[2].graphics());
  const platform::PngImage p = platform::read_png(shown[2].png);
  navcore::FELD F{};
  for (int c = 0; c < 3; ++c) {
    F[feld::kAzimuth][c] = kAzimuth[c];
    F[feld::kIntercept][c] = kIntercept[c];
  }
  F[feld::kFixDirection][0] = 215.5;
  F[feld::kFixDistance][0] = 3.6;
  F[feld::kErrorFigures][0] = 1.25;
  double sum = 0;
  graphics::MASZSTAB(F, 2, 0, sum);
  auto chart = [&p](int x, int y) { return p.pixels.at(static_cast<std::size_t>((479 - y) * 640 + x)); };
  auto R = [](double x) { return static_cast<int>(navcore::pascal::Round(x)); };
  const double rad = M_PI / 180;
  const int fx = 319 + R(3.6 / 60 * sum * std::sin(215.5 * rad)), fy = 239 + R(3.6 / 60 * sum * std::cos(215.5 * rad));
  const navcore::FBTYP& FB = navcore::kDayColours;
  EXPECT_EQ(chart(fx, fy), FB.OB);
  EXPECT_EQ(chart(fx - 5, fy), FB.OB);
  EXPECT_EQ(chart(fx, fy + 4), FB.OB);
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(chart(319 + R(kIntercept[c] * sum * std::sin(kAzimuth[c] * rad)),
                    239 + R(kIntercept[c] * sum * std::cos(kAzimuth[c] * rad))),
              FB.DH)
        << kStars[c];
  }
  int ellipse = 0, circle = 0;
  for (auto px : p.pixels) {
    ellipse += px == FB.ELIPS;
    circle += px == FB.KREIS;
  }
  EXPECT_GT(ellipse, 73);
  EXPECT_GT(circle, 181);

  // The protocol with the star texts: one temperature, the stars as typed, the reference of the
  // computation to the last sight.
  const std::string want =
      "\x1Bx\x01" + nl + "\x1Bg" + nl + line('=') + "  S T E L N A V   celestial navigation        Version 01.0  1991" +
      nl + line('=') + nl + nl + line('-') + "> Input values from 3 position lines of stars :" + nl + line('-') + nl +
      "    DATE   :  12 .  3 . 2023" + blanks(11) + "UT1    : 18 . 30 :  0" + nl + nl + "    Lat.   :  36 " + deg +
      "  15.00 ` N" + blanks(10) + "TCrs   : 270.00 " + deg + " " + nl + nl + "    Lon    :  12 " + deg +
      "  30.00 ` W" + blanks(10) + "speed  :  10.00 kt" + nl + nl + blanks(19) +
      "observers's height of eye  :  15.00 m" + nl + nl + nl + "Temperature --> of 3 sextant altitude's :" + nl +
      "1   Water  :  14.50   Air    :  12.00" + nl + nl + "1         Sirius  UT1 :  18 . 40 :  0      Ka :  30 " + deg +
      "  15.00 `  " + nl + "2        Capella  UT1 :  18 . 42 : 30      Ka :  45 " + deg + "  30.50 `  " + nl +
      "3        Regulus  UT1 :  18 . 45 :  0      Ka :  60 " + deg + "   5.25 `  " + nl + nl + line('-') +
      "> Output values from 3 position lines of stars :" + nl + line('-') + nl + blanks(21) + "azimuth" + blanks(14) +
      "a" + nl + nl + "1         SIRIUS   150 " + deg + "   0.00 `     0 " + deg + "   3.00 `  " + nl +
      "2        CAPELLA    30 " + deg + "   0.00 `  -  0 " + deg + "   1.20 `  " + nl + "3        REGULUS   270 " +
      deg + "   0.00 `     0 " + deg + "   0.60 `  " + nl + nl + "Calculation of a's and of azimuths  " + nl +
      "----------------------------------- " + nl + "was to the last ................ UT1 :  18 . 45 :  0" + nl +
      "and to the dead reconing position lat:  36 " + deg + "  12.00 ` N" + nl + blanks(34) + "lon:  12 " + deg +
      "  33.00 ` W" + nl + nl + "Calculation of the fix position reference to :" + nl +
      "-------------------------------------------------" + nl + "* accidentaly error part's :" + nl + nl +
      "     Lat :  36 " + deg + "  15.00 ` N   fix adjustment : 215.50 " + deg + nl + "     Lon :  12 " + deg +
      "  36.00 ` W" + blanks(22) + "3.60 NM" + nl + nl + blanks(10) + "circle error  :  1.25 NM" + nl + nl + line('=');
  EXPECT_EQ(file("radoz.prn"), want);
  // Nothing was written to the data file.
  EXPECT_EQ(file("STARSDAT.DAT"), star_document(4).bytes());
}

TEST_F(StarDocuments, NoPlotWithoutAGraphicsAdapterOrWithoutMemoryForTheTextScreen) {
  put("STARSDAT.DAT", star_document(4).bytes());
  auto r = radoz("\"G\" <Dump> <Esc> \"Q\" \"y\"", {"F"}, {"--no-graphics"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_FALSE(shown[0].graphics());
  EXPECT_NE(shown[0].screen().find(" ....  Graphic output is not possible .... "), std::string::npos)
      << shown[0].screen();
  // The whole text screen cannot be kept while the plot is shown.
  r = radoz("\"G\" <Dump> <Esc> \"Q\" \"y\"", {"F"}, {"--save-limit=1000"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_FALSE(shown[0].graphics());
  EXPECT_NE(shown[0].screen().find(" Memory to small "), std::string::npos) << shown[0].screen();
}

}  // namespace
