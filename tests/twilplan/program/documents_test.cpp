// What the planner stores and draws: the document written on Quit read back by its offsets (and
// the same plan as `stelnav plan` gives for the voyage: one computation), a window without
// nautical twilight stored and printed as not possible, and the star chart as the headless run
// dumps it (PNG), with the marks of the plan and its hard copy.
#include <gtest/gtest.h>

#include "graphics/star_chart.h"
#include "navcore/colours.h"
#include "navcore/real48.h"
#include "navcore/twilight.h"
#include "platform/png.h"
#include "print/gr_p7pl.h"
#include "tests/stelnav/json_tree.h"
#include "tests/twilplan/program/twilplan_program.h"

namespace feld = navcore::feld;

namespace {

using rivaztest::real_cell;
using twilplantest::DataFile;
using twilplantest::kToMenu;
using twilplantest::Voyage;
namespace off = rivaztest::offset;

class PlannerDocuments : public twilplantest::TwilplanProgram {};

// The built almanac's plan of the voyage, read back.
almanac_test::Json almanac_plan(const Voyage& w, const test_support::TempDir& dir) {
  char date[32], time[32], lat[32], lon[32], speed[32], course[32];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", w.year, w.month, w.day);
  std::snprintf(time, sizeof time, "%.10g", w.time);
  std::snprintf(lat, sizeof lat, "%.10g", w.lat);
  std::snprintf(lon, sizeof lon, "%.10g", w.lon);
  std::snprintf(speed, sizeof speed, "%g", w.speed);
  std::snprintf(course, sizeof course, "%g", w.course);
  const auto r = test_support::run_program("stelnav/stelnav",
                                           {"--json", "plan", w.letter == 'M' ? "morning" : "evening", date, time, lat,
                                            lon, "--speed", speed, "--course", course},
                                           dir);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  return almanac_test::read_json_tree(r.out).value_or(almanac_test::Json{});
}

TEST_F(PlannerDocuments, QuitStoresThePlanAsTheNextDocumentTheAlmanacGivesTheSame) {
  const Voyage w;
  const auto r = run(std::string(kToMenu) +
                         "\"S\" <Esc> \"M\" <Enter> <Down> <Enter> <Down> <Enter> <Down> <Enter> "
                         "<Down> <Enter> <Esc> \"Q\" \"y\"",
                     w);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  const DataFile f(file("ABBEODAT.DAT"));
  ASSERT_EQ(f.bytes().size(), 8u * 894);
  EXPECT_EQ(f.integer(0, off::RECLFD), 0);
  EXPECT_EQ(f.integer(1, off::RECLFD), 1);
  const int d = 1;
  // The voyage data.
  EXPECT_EQ(f.real(d, off::RECDATUM + 0), 21);
  EXPECT_EQ(f.real(d, off::RECDATUM + 6), 6);
  EXPECT_EQ(f.real(d, off::RECDATUM + 12), 2024);
  EXPECT_EQ(f.real(d, off::RECZEIT), 18);
  EXPECT_EQ(f.real(d, off::RECBREITE), 50);
  EXPECT_EQ(f.real(d, off::RECLAENGE), -10);
  EXPECT_EQ(f.real(d, off::RECFAHRT), 12);
  EXPECT_EQ(f.real(d, off::RECKURS), 45);
  EXPECT_EQ(f.real(d, off::RECAH), 10);
  // The planner's cells against the almanac's plan of the same voyage (6-byte reals: to 1e-9).
  const almanac_test::Json j = almanac_plan(w, dir);
  EXPECT_EQ(f.real(d, real_cell(off::RECZAHLE, 0, 0)), 50);  // the catalogue's stars
  EXPECT_NEAR(f.real(d, real_cell(off::RECZAHLE, 0, 1)), j["window"]["earliest_ut1"].number(), 1e-9);
  EXPECT_NEAR(f.real(d, real_cell(off::RECZAHLE, 0, 2)), j["window"]["latest_ut1"].number(), 1e-9);
  EXPECT_NEAR(f.real(d, real_cell(off::RECZAHLE, 0, 3)), j["observation"]["ut1"].number(), 1e-9);
  EXPECT_NEAR(f.real(d, real_cell(off::RECZAHLE, 0, 4)), j["observation"]["lat"].number(), 1e-9);
  EXPECT_NEAR(f.real(d, real_cell(off::RECZAHLE, 0, 5)), j["observation"]["lon"].number(), 1e-9);
  const auto& sectors = j["sectors"].array();
  ASSERT_EQ(sectors.size(), 8u);
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    const auto& s = sectors[static_cast<std::size_t>(k)];
    if (s["star"].is_null()) {
      EXPECT_EQ(f.name(d, 0, k), " ");
      EXPECT_EQ(f.real(d, real_cell(off::RECZAHLA, 0, k)), 0);
      continue;
    }
    EXPECT_EQ(f.name(d, 0, k), s["star"].string().substr(0, 15));
    EXPECT_NEAR(f.real(d, real_cell(off::RECZAHLA, 0, k)), s["zn"].number(), 1e-9);
    EXPECT_NEAR(f.real(d, real_cell(off::RECZAHLA, 1, k)), s["ehs"].number(), 1e-9);
  }
  const auto& bodies = j["bodies"].array();
  for (int n = 0; n < 5; ++n) {
    SCOPED_TRACE(n);
    EXPECT_NEAR(f.real(d, real_cell(off::RECZAHLA, 2, n)), bodies[static_cast<std::size_t>(n)]["ehs"].number(), 1e-9);
    EXPECT_NEAR(f.real(d, real_cell(off::RECZAHLA, 3, n)), bodies[static_cast<std::size_t>(n)]["zn"].number(), 1e-9);
  }
  EXPECT_EQ(f.real(d, real_cell(off::RECTEMP, 0, 0)), 10);
  EXPECT_EQ(f.real(d, real_cell(off::RECTEMP, 1, 0)), 10);
  // The next start without values loads it.
  const auto again = run("<F10> \"y\" \"Q\" \"y\"", w, {"A"});
  EXPECT_EQ(again.exit_code, 0) << again.err;
}

TEST_F(PlannerDocuments, WithoutNauticalTwilightTheMissingLimitIsStoredAndPrintedAsNotPossible) {
  // The morning at 58 N 150 E in midsummer: no -12 degrees; the -6 degrees time of 20 June UT.
  Voyage w;
  w.time = 0;
  w.lat = 58, w.lon = 150;
  w.speed = 0;
  w.letter = 'M';
  const auto r = run(std::string(kToMenu) + "\"T\" <F10> <Dump> \"S\" <Dump> <Esc> \"P\" \"y\" \"Q\" \"y\"", w);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_EQ(dumps[0].cells(10, 10, 29), "Output not possible ,        ");
  EXPECT_EQ(dumps[0].cells(10, 11, 24), "Sun is not under -12 ° .");
  EXPECT_EQ(dumps[0].cells(45, 8, 28), "Latest time of observation :");
  EXPECT_EQ(dumps[0].cells(39, 10, 5), "20. 6");
  EXPECT_EQ(dumps[1].cells(70, 8, 6), "20. 6.");  // the observation on the day before
  const DataFile f(file("MOBEODAT.DAT"));
  EXPECT_EQ(f.real(1, real_cell(off::RECZAHLE, 0, 1)), navcore::kNoLimit);
  const double latest = f.real(1, real_cell(off::RECZAHLE, 0, 2));
  const double obs = f.real(1, real_cell(off::RECZAHLE, 0, 3));
  EXPECT_GT(latest, 14.0);
  EXPECT_NEAR(obs, latest - 24.0, 1e-9);  // unreduced: 20 June UT
  const std::string p = file("printer.prn");
  EXPECT_NE(p.find("\r\nearliest time (UT1) of observation is at :  not possible\r\n"), std::string::npos);
  EXPECT_NE(p.find("  on 20. 6.\r\n"), std::string::npos);
}

TEST_F(PlannerDocuments, TheStarChartWithTheMarksOfThePlan) {
  const Voyage w;
  const navcore::STELVAR plan = w.plan();
  // Stars, the Moon, then the chart; a key that is not P or Q leaves it open; P prints it.
  const auto r = run(std::string(kToMenu) +
                         "\"S\" <Esc> \"M\" <Down> <Down> <Down> <Down> <Enter> <Esc> \"G\" <Dump> \"x\" <Dump> \"p\" "
                         "<Dump> \"Q\" \"y\"",
                     w);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 3u);
  ASSERT_TRUE(dumps[0].graphics());
  ASSERT_TRUE(dumps[1].graphics());   // still the chart after "x"
  EXPECT_FALSE(dumps[2].graphics());  // printed and closed
  const platform::PngImage png = platform::read_png(dumps[0].png);
  ASSERT_EQ(png.pixels.size(), 640u * 480u);
  const navcore::FBTYP& fb = navcore::kDayColours;
  auto chart = [&](int x, int y) {
    return static_cast<int>(png.pixels.at(static_cast<std::size_t>((479 - y) * 640 + x)));
  };
  auto around = [&](int x, int y, int r, int colour) {
    int n = 0;
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx) n += chart(x + dx, y + dy) == colour;
    return n;
  };
  // Every recommended star: its centre pixel and its ring of 13 dots (more than a candidate's 5).
  for (int k = 0; k < 8; ++k) {
    const auto c = static_cast<std::size_t>(k);
    if (plan.F[feld::kStarEhs][c] <= 0) continue;
    SCOPED_TRACE(plan.SN[c + 1]);
    const graphics::ChartPoint p = graphics::chart_point(plan.F[feld::kStarAzimuth][c], plan.F[feld::kStarEhs][c]);
    EXPECT_EQ(chart(p.x, p.y), fb.ST);
    EXPECT_GE(around(p.x, p.y, 4, fb.ST), 20);
  }
  // A candidate that is not recommended: the centre and a sparse ring.
  bool candidate_checked = false;
  for (int k = 0; k < 8 && !candidate_checked; ++k) {
    const auto c = static_cast<std::size_t>(k);
    for (int i = 0; i <= plan.NR1[c] && !candidate_checked; ++i) {
      if (plan.STN[c][static_cast<std::size_t>(i)] == plan.SN[c + 1]) continue;
      const graphics::ChartPoint p = graphics::chart_point(plan.STD[0][c][static_cast<std::size_t>(i)],
                                                           plan.STD[1][c][static_cast<std::size_t>(i)]);
      EXPECT_EQ(chart(p.x, p.y), fb.ST);
      candidate_checked = true;
    }
  }
  EXPECT_TRUE(candidate_checked);
  // The Moon (the crescent in the bodies' colour) where its ehs and azimuth put it.
  ASSERT_GT(plan.F[feld::kBodyEhs][feld::kMoon], 0.0);
  const graphics::ChartPoint moon =
      graphics::chart_point(plan.F[feld::kBodyAzimuth][feld::kMoon], plan.F[feld::kBodyEhs][feld::kMoon]);
  EXPECT_GT(around(moon.x - 5, moon.y, 6, fb.PL), 5);
  // The course arrow of 045 and the observer's cross.
  EXPECT_EQ(chart(239 + 100, 239 + 100), fb.KURS);
  EXPECT_EQ(chart(239, 239 + 5), fb.OG);
  // The hard copy of the chart as the device had it (without the buttons).
  const std::string printed = file("printer.prn");
  ASSERT_FALSE(printed.empty());
  EXPECT_EQ(printed.rfind(print::GRAPHICDISPLAY_SETUP(), 0), 0u);
}

}  // namespace
