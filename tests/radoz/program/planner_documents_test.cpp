// Preparation documents the twilight planner stores, of the morning and of the evening, with the
// Moon and the planets worked out: the plan on the documents program's screen against the stored
// cells, the star chart against the planner's own (the same pixels but for the candidate stars,
// which a document does not keep, and the buttons, whose texts stand without their box), and the
// reprint against the planner's own print-out, byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "platform/png.h"
#include "tests/radoz/program/radoz_program.h"
#include "tests/support/data_file.h"

namespace {

namespace off = test_support::offset;
using test_support::DataFile;
using test_support::real_cell;

struct Case {
  const char* what;
  char letter;
  const char* file;
  double time;  // UT1 of the voyage data
};

class PlannerDocuments : public radoztest::RadozPlannerProgram, public testing::WithParamInterface<Case> {};

TEST_P(PlannerDocuments, ShownChartedAndPrintedAsThePlannerDid) {
  const Case& c = GetParam();
  twilplantest::Voyage w;
  w.letter = c.letter;
  w.time = c.time;
  // Stars, every body of Moon & Planets, the chart, the print-out, Quit storing the plan.
  auto r = run(std::string(twilplantest::kToMenu) +
                   "\"S\" <Esc> \"M\" <Enter> <Down> <Enter> <Down> <Enter> <Down> <Enter> <Down> <Enter> <Esc> "
                   "\"G\" <Dump> \"q\" \"P\" \"y\" \"Q\" \"y\"",
               w);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 1u);
  ASSERT_TRUE(dumps[0].graphics());
  const DataFile f(file(c.file));
  const int d = 1;
  ASSERT_EQ(f.integer(d, off::RECLFD), 1);

  r = radoz("\"O\" <Dump> \"G\" <Dump> \"q\" \"P\" \"y\" \"Q\" \"y\"", {std::string(1, c.letter)});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(shown.size(), 2u);

  // The plan beside the summary, from the stored cells.
  const auto& s = shown[0];
  EXPECT_EQ(s.cells(70, 2, 6), "No.: 2");
  EXPECT_EQ(s.cells(5, 5, 25), "Data from : 21 . 6 . 2024");
  EXPECT_EQ(s.cells(5, 12, 23), "Dead reckoning position");
  const double lat = f.real(d, real_cell(off::RECZAHLE, 0, 4)), lon = f.real(d, real_cell(off::RECZAHLE, 0, 5));
  EXPECT_EQ(s.cells(5, 13, 25), "Lat .. : " + rivaztest::angle(lat, lat < 0 ? "S" : "N"));
  EXPECT_EQ(s.cells(5, 14, 25), "Lon... : " + rivaztest::angle(lon, lon < 0 ? "W" : "E"));
  EXPECT_EQ(s.cells(5, 17, 20), "Time of observation ");
  EXPECT_EQ(s.cells(49, 5, 20), "  Azimuth        ehs");
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    char name[32];
    std::snprintf(name, sizeof name, "%d.%14s ", k + 1, f.name(d, 0, k).c_str());
    EXPECT_EQ(s.cells(32, 7 + k, 17), name);
    EXPECT_EQ(s.cells(49, 7 + k, 15), rivaztest::angle(f.real(d, real_cell(off::RECZAHLA, 0, k)), ""));
    EXPECT_EQ(s.cells(64, 7 + k, 15), rivaztest::angle(f.real(d, real_cell(off::RECZAHLA, 1, k)), ""));
  }
  const char* const bodies[] = {"Mars", "Venus", "Jupiter", "Mercur", "Moon"};
  int visible = 0;
  for (int n = 0; n < 5; ++n) {
    SCOPED_TRACE(bodies[n]);
    char name[32];
    std::snprintf(name, sizeof name, "%d.%14s ", n + 1, bodies[n]);
    EXPECT_EQ(s.cells(32, 16 + n, 17), name);
    const double ehs = f.real(d, real_cell(off::RECZAHLA, 2, n));
    if (ehs > 0) {
      ++visible;
      EXPECT_EQ(s.cells(49, 16 + n, 15), rivaztest::angle(f.real(d, real_cell(off::RECZAHLA, 3, n)), ""));
      EXPECT_EQ(s.cells(64, 16 + n, 15), rivaztest::angle(ehs, ""));
    } else {
      EXPECT_EQ(s.cells(49, 16 + n, 22), ehs < 0 ? "  was not visible !   " : "  was not calculated !");
    }
  }

  // The chart: the planner's own where it does not show a candidate; the candidates are all that
  // differs, and the recommended stars and the bodies are there. The buttons are their texts
  // alone: where the planner's panel has its bar (colour 8) and frame (colour 4) the documents
  // program's chart has the screen's background, the texts are the same.
  ASSERT_TRUE(shown[1].graphics());
  const platform::PngImage mine = platform::read_png(shown[1].png);
  const platform::PngImage theirs = platform::read_png(dumps[0].png);
  ASSERT_EQ(mine.pixels.size(), theirs.pixels.size());
  const navcore::FBTYP& FB = navcore::kDayColours;
  int differ = 0, candidate_pixels = 0, panel = 0, button_texts = 0;
  const auto background = mine.pixels[430 * 640 + 600];  // beside the panel
  for (std::size_t i = 0; i < mine.pixels.size(); ++i) {
    const int x = static_cast<int>(i % 640), y = static_cast<int>(i / 640);
    if (x >= 490 && x <= 620 && y >= 445 && y <= 470) {
      SCOPED_TRACE(testing::Message() << "panel pixel " << x << "," << y);
      if (theirs.pixels[i] == 8 || theirs.pixels[i] == 4) {
        ++panel;
        EXPECT_EQ(mine.pixels[i], background);
      } else {
        button_texts += mine.pixels[i] != background;
        EXPECT_EQ(mine.pixels[i], theirs.pixels[i]);
      }
      continue;
    }
    if (mine.pixels[i] == theirs.pixels[i]) continue;
    ++differ;
    candidate_pixels += theirs.pixels[i] == FB.ST && mine.pixels[i] != FB.ST;
  }
  EXPECT_GT(panel, 2000) << "the planner's panel has its box";
  EXPECT_GT(button_texts, 20) << "the texts \"Print\" and \"Quit\"";
  EXPECT_GT(differ, 0) << "the planner's chart shows candidates";
  EXPECT_EQ(differ, candidate_pixels) << "only the candidates' marks differ";
  int stars = 0, bodies_pixels = 0;
  for (auto p : mine.pixels) {
    stars += p == FB.ST;
    bodies_pixels += p == FB.PL;
  }
  EXPECT_GT(stars, 13 * 4);
  if (visible > 0) {
    EXPECT_GT(bodies_pixels, 100);  // the legend's symbols and the bodies
  }

  // The reprint: the planner's own print-out.
  EXPECT_FALSE(file("printer.prn").empty());
  EXPECT_EQ(file("radoz.prn"), file("printer.prn"));
}

INSTANTIATE_TEST_SUITE_P(Twilights, PlannerDocuments,
                         testing::Values(Case{"Evening", 'A', "ABBEODAT.DAT", 18.0},
                                         Case{"Morning", 'M', "MOBEODAT.DAT", 2.0}),
                         [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.what); });

}  // namespace
