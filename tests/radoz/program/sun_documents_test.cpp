// Sun documents the sun-sight program stores (two sights with the analytic fix, three with the
// least-squares fix and its error ellipse, five of which one was erased), shown by the documents
// program: the summary and the output screen against the stored cells (the fix, the
// dead-reckoning position and the time of the last sight from their columns), the plot against
// the program's own plot (the same pixels), the reprint against the program's own print-out (the
// same bytes).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/png.h"
#include "radoz/commands.h"
#include "tests/radoz/program/radoz_program.h"
#include "tests/rivaz/program/data_file.h"
#include "tests/rivaz/screen_row.h"

namespace {

namespace off = rivaztest::offset;
using rivaztest::angle;
using rivaztest::DataFile;
using rivaztest::fixed;
using rivaztest::real_cell;
using rivaztest::Row;

std::string lat_letter(double x) { return x < 0 ? "S" : "N"; }
std::string lon_letter(double x) { return x < 0 ? "W" : "E"; }

// A time as the screen's time writer shows it: "hh h mm : ss", the seconds rounded.
std::string hms(double t) {
  const long long s = std::llround(t * 3600);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%2lld h %2lld : %2lld", s / 3600, s / 60 % 60, s % 60);
  return buf;
}

struct Case {
  const char* what;
  std::vector<int> sights;  // of the standard voyage
  std::string erase;        // keys on the result screen before the run is stored
  int erased;
};

class SunDocuments : public radoztest::RadozProgram, public testing::WithParamInterface<Case> {
 protected:
  // The sun-sight program: its result screen, the print-out, the plot, the run stored.
  void store_run(const Case& c) {
    auto r = run(to_results(sights_of(c)) + c.erase + "<Dump> \"P\" \"y\" \"G\" <Dump> \"q\" \"Q\" \"y\"", w.words());
    ASSERT_EQ(r.exit_code, 0) << r.err;
    ASSERT_EQ(dumps.size(), 2u);
    ASSERT_TRUE(dumps[1].graphics());
  }
  std::vector<rivaztest::TypedSight> sights_of(const Case& c) {
    std::vector<rivaztest::TypedSight> s;
    for (int i : c.sights) s.push_back(sights({i})[0]);
    return s;
  }
};

TEST_P(SunDocuments, ShownPlottedAndPrintedAsTheProgramDid) {
  const Case& c = GetParam();
  store_run(c);
  const DataFile f(file("SONNEDAT.DAT"));
  const int doc = 1;  // the first document of a new file
  ASSERT_EQ(f.integer(doc, off::RECLFD), 1);
  const int asl = static_cast<int>(c.sights.size()) - 1;
  ASSERT_EQ(f.real(doc, real_cell(off::RECZAHLA, 3, 2)), asl);
  ASSERT_EQ(f.real(doc, real_cell(off::RECZAHLA, 3, 3)), c.erased);

  // At the start the latest document's summary; Output data; Graphic; Print; Quit.
  auto r = radoz("<Dump> \"O\" <Dump> \"G\" <Dump> \"q\" \"P\" \"y\" \"Q\" \"y\"");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(shown.size(), 3u);

  // The summary: the voyage data and every sight, from the stored cells.
  const radoztest::Dump& summary = shown[0];
  EXPECT_EQ(summary.cells(70, 2, 6), "No.: 2");
  EXPECT_EQ(summary.cells(5, 5, 25), "Data from : 21 . 6 . 2024");
  EXPECT_EQ(summary.cells(5, 6, 24), "UT1 .. :    " + hms(f.real(doc, off::RECZEIT)));
  EXPECT_EQ(summary.cells(5, 8, 23), "Dead reckoning position");
  const double lat = f.real(doc, off::RECBREITE), lon = f.real(doc, off::RECLAENGE);
  EXPECT_EQ(summary.cells(5, 9, 25), "Lat... : " + angle(lat, lat_letter(lat)));
  EXPECT_EQ(summary.cells(5, 10, 25), "Lon... : " + angle(lon, lon_letter(lon)));
  EXPECT_EQ(summary.cells(5, 12, 22), "Speed  : " + fixed(f.real(doc, off::RECFAHRT), 10, 2) + " kt");
  EXPECT_EQ(summary.cells(5, 13, 21), "Course : " + fixed(f.real(doc, off::RECKURS), 10, 2) + " °");
  EXPECT_EQ(summary.cells(5, 14, 21), "Height : " + fixed(f.real(doc, off::RECAH), 10, 2) + " m");
  EXPECT_EQ(summary.cells(5, 17, 22), "Water  : " + fixed(f.real(doc, real_cell(off::RECTEMP, 0, 0)), 10, 2) + " °C");
  EXPECT_EQ(summary.cells(5, 18, 22), "Air    : " + fixed(f.real(doc, real_cell(off::RECTEMP, 1, 0)), 10, 2) + " °C");
  EXPECT_EQ(summary.cells(49, 5, 29), " UT1 of obs.    Sext.altitude");
  for (int s = 0; s <= asl; ++s) {
    SCOPED_TRACE(s);
    char name[32];
    std::snprintf(name, sizeof name, "%d.%14s ", s + 1, f.name(doc, 1, s).c_str());
    EXPECT_EQ(summary.cells(32, 7 + s, 17), name);
    EXPECT_EQ(summary.cells(50, 7 + s, 12), hms(f.real(doc, real_cell(off::RECZAHLE, 0, s))));
    EXPECT_EQ(summary.cells(64, 7 + s, 15), angle(f.real(doc, real_cell(off::RECZAHLE, 1, s)), ""));
  }
  EXPECT_EQ(summary.cells(32, 8 + asl, 17), std::string(17, ' '));

  // The output: the document's own screen, every value from the stored cells, in their places.
  const radoztest::Dump& output = shown[1];
  auto cell = [&](int block, int i, int col) { return f.real(doc, real_cell(block, i, col)); };
  const double fix_lat = cell(off::RECZAHLA, 2, 2), fix_lon = cell(off::RECZAHLA, 2, 3);
  const double dr_lat = cell(off::RECZAHLA, 2, 0), dr_lon = cell(off::RECZAHLA, 2, 1);
  EXPECT_EQ(output.row(4), Row().at(30, "Fix position").str());
  EXPECT_EQ(output.row(5), Row()
                               .at(5, "UT1 : ")
                               .at(11, hms(cell(off::RECZAHLA, 2, 5)))
                               .at(30, "Lat: " + angle(fix_lat, lat_letter(fix_lat)))
                               .at(54, "FA : " + fixed(cell(off::RECZAHLA, 3, 0), 5, 2) + " ° / " +
                                           fixed(cell(off::RECZAHLA, 3, 1), 4, 2) + " NM")
                               .str());
  Row lon_row = Row().at(30, "Lon: " + angle(fix_lon, lon_letter(fix_lon)));
  Row dr_lat_row = Row().at(5, "Lat: " + angle(dr_lat, lat_letter(dr_lat)));
  Row dr_lon_row = Row().at(5, "Lon: " + angle(dr_lon, lon_letter(dr_lon)));
  if (asl >= 2) {
    // The error radius, and the ellipse the least-squares fix gave.
    ASSERT_GT(cell(off::RECZAHLE, 4, 0), 0);
    lon_row.at(54, "Error radius:" + fixed(cell(off::RECZAHLA, 2, 4), 5, 2) + " NM");
    dr_lat_row.at(30, "Ellips error : axis  a: " + fixed(cell(off::RECZAHLE, 4, 0), 5, 2) +
                          " NM  b: " + fixed(cell(off::RECZAHLE, 4, 1), 5, 2) + " NM");
    dr_lon_row.at(30, "Angle betw. meridian & great axis : " + fixed(cell(off::RECZAHLE, 4, 2), 5, 2) + " °");
  }
  EXPECT_EQ(output.row(6), lon_row.str());
  EXPECT_EQ(output.row(7), Row().at(5, "Dead reckoning position").str());
  EXPECT_EQ(output.row(8), dr_lat_row.str());
  EXPECT_EQ(output.row(9), dr_lon_row.str());
  Row headings = Row().at(23, " Azimuth").at(39, "Altitude intercept");
  if (asl > 3) headings.at(58, "   Error to");
  EXPECT_EQ(output.row(11), headings.str());
  EXPECT_EQ(output.row(12), asl > 3 ? Row().at(58, "   position").str() : Row().str());
  const int lines = asl - c.erased + 1;
  for (int line = 0; line < lines; ++line) {
    SCOPED_TRACE(line);
    const double a = cell(off::RECZAHLA, 1, line);
    Row row = Row()
                  .at(5, std::to_string(line + 1) + ". position line ")
                  .at(23, angle(cell(off::RECZAHLA, 0, line), ""))
                  .at(39, angle(a, ""));
    if (a < 0) row.at(39, "-");
    if (asl > 3) row.at(57, fixed(cell(off::RECZAHLA, 4, line) * 60, 9, 2) + " NM");
    EXPECT_EQ(output.row(13 + line), row.str());
  }
  for (int y = 13 + lines; y <= 22; ++y) {
    SCOPED_TRACE(y);
    Row row;
    if (y == 14 + asl && c.erased > 0) row.at(5, "One position line removed  !!!! ");
    if (y == 21) row.at(6, "Output data of a document");
    EXPECT_EQ(output.row(y), row.str());
  }
  EXPECT_EQ(output.cells(70, 2, 6), "No.: 2");

  // The plot: the sun-sight program's own, pixel for pixel.
  ASSERT_TRUE(output.graphics() == false);
  ASSERT_TRUE(shown[2].graphics());
  const platform::PngImage mine = platform::read_png(shown[2].png);
  const platform::PngImage theirs = platform::read_png(dumps[1].png);
  ASSERT_EQ(mine.width, 640);
  ASSERT_EQ(mine.height, 480);
  EXPECT_EQ(mine.palette, theirs.palette);
  EXPECT_TRUE(mine.pixels == theirs.pixels) << "the re-drawn plot differs from the original";

  // The reprint: the sun-sight program's own print-out, byte for byte.
  EXPECT_FALSE(file("printer.prn").empty());
  EXPECT_EQ(file("radoz.prn"), file("printer.prn"));
}

INSTANTIATE_TEST_SUITE_P(Sights, SunDocuments,
                         testing::Values(Case{"TwoSights", {0, 4}, "", 0}, Case{"ThreeSights", {0, 2, 4}, "", 0},
                                         Case{"FiveSightsOneErased", {0, 1, 2, 3, 4}, "\"E\" <Down> <Enter> ", 1}),
                         [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.what); });

class NoFix : public radoztest::RadozProgram {};

TEST_F(NoFix, ARunWhoseLinesGaveNoFixIsShownAsNoFixAndNeitherPlottedNorPrinted) {
  // The same sight twice: both lines have one azimuth, the sun-sight program refuses the fix and
  // stores the run as "no fix".
  const auto one = sights({2});
  auto r = run(to_results({one[0], one[0]}) + "<Esc> \"Q\" \"y\"", w.words());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const test_support::DataFile f(file("SONNEDAT.DAT"));
  ASSERT_EQ(f.real(1, real_cell(off::RECZAHLA, 2, 4)), -1) << "stored as no fix";

  r = radoz("\"O\" <Dump> \"G\" <Dump> <Esc> \"P\" <Dump> <Esc> \"Q\" \"y\"");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(shown.size(), 3u);
  // "no fix" where the fix would stand, nothing of its direction and error; the dead reckoning
  // and the two lines as stored.
  EXPECT_EQ(shown[0].row(5), Row().at(5, "UT1 : ").at(11, "11 h  0 :  0").at(30, "no fix").str());
  EXPECT_EQ(shown[0].row(6), Row().at(30, "(the lines of position are parallel)").str());
  const double lat = f.real(1, real_cell(off::RECZAHLA, 2, 0));
  EXPECT_EQ(shown[0].row(8), Row().at(5, "Lat: " + angle(lat, lat_letter(lat))).str());
  EXPECT_EQ(shown[0].cells(5, 13, 18), "1. position line  ");
  EXPECT_EQ(shown[0].cells(5, 14, 18), "2. position line  ");
  for (int i = 1; i <= 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(shown[static_cast<std::size_t>(i)].graphics());
    EXPECT_NE(shown[static_cast<std::size_t>(i)].screen().find(std::string(radoz::kNoFixNotice)), std::string::npos)
        << shown[static_cast<std::size_t>(i)].screen();
  }
  EXPECT_FALSE(exists("radoz.prn"));
}

}  // namespace
