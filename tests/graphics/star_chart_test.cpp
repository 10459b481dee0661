// The star chart in the framebuffer: the projection (zenith in the centre, horizon on the rim,
// north up, east right), the marks of candidates and recommended stars, bodies below the horizon
// left out, the course arrow, and what a stored preparation shows.
#include "graphics/star_chart.h"

#include <gtest/gtest.h>

#include <cmath>

#include "navcore/colours.h"
#include "navcore/star_choice.h"

namespace feld = navcore::feld;

namespace {

// Colours that tell the chart's parts apart.
navcore::FBTYP chart_colours() {
  navcore::FBTYP fb = navcore::kDayColours;
  fb.GRBKGR7 = 0;
  fb.GRBKGR0 = 0;
  fb.GRRAHM = 1;
  fb.HRICH = 2;
  fb.KURS = 3;
  fb.OG = 4;
  fb.ST = 5;
  fb.PL = 7;
  return fb;
}

struct Chart {
  platform::Graphics g;
  navcore::FBTYP fb = chart_colours();

  Chart() {
    int d = platform::DETECT, m = 0;
    g.INITGRAPH(d, m, "");
  }
  // Chart coordinates (y upwards) to the framebuffer.
  int at(int x, int y) const { return g.GETPIXEL(x, 479 - y); }
  // Pixels of a colour in the square of half side r around chart (x, y).
  int around(int x, int y, int r, int color) const {
    int n = 0;
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx) n += at(x + dx, y + dy) == color;
    return n;
  }
  int count(int color) const {
    int n = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) n += g.GETPIXEL(x, y) == color;
    return n;
  }
};

TEST(StarChart, ProjectionZenithInTheCentreHorizonOnTheRimNorthUpEastRight) {
  struct Case {
    double az, alt;
    int x, y;
  };
  const Case cases[] = {
      {0, 90, 239, 239},    // the zenith
      {0, 0, 239, 478},     // north on the horizon: the top of the rim
      {90, 0, 478, 239},    // east: right
      {180, 45, 239, 120},  // south, halfway: 119.5 pixels below the centre, rounded away
      {270, 30, 80, 239},   // west at 30 degrees: 60 degrees of zenith distance
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.az << " / " << c.alt);
    const graphics::ChartPoint p = graphics::chart_point(c.az, c.alt);
    EXPECT_EQ(p.x, c.x);
    EXPECT_EQ(p.y, c.y);
  }
}

TEST(StarChart, CandidatesHaveFiveDotsRecommendedStarsThirteen) {
  Chart a, b;
  graphics::STERN(a.g, a.fb, 100, 300, 90);
  graphics::STERN(b.g, b.fb, 100, 300, 30);
  // Each dot is a pixel with a circle of radius 1 round it; the centre pixel too.
  EXPECT_EQ(a.at(100, 300), 5);
  EXPECT_EQ(a.at(100, 303), 5);  // the first dot straight above
  EXPECT_GT(b.around(100, 300, 5, 5), a.around(100, 300, 5, 5));
  EXPECT_EQ(a.count(5), a.around(100, 300, 5, 5));  // nothing elsewhere
}

TEST(StarChart, MarksOfThePlanStarsBodiesAndWhatIsLeftOut) {
  navcore::STELVAR v;
  navcore::RESET_STERN(v);
  v.NR1.fill(-1);
  // Sector 2: two candidates, the first recommended; sector 6: a candidate with ehs 0.
  v.NR1[1] = 1;
  v.STD[0][1][0] = 60, v.STD[1][1][0] = 30;
  v.STD[0][1][1] = 80, v.STD[1][1][1] = 50;
  v.F[feld::kStarAzimuth][1] = 60, v.F[feld::kStarEhs][1] = 30;
  v.NR1[5] = 0;
  v.STD[0][5][0] = 250, v.STD[1][5][0] = 0;
  // Venus visible in the west, the Moon below the horizon, Mars not calculated.
  v.F[feld::kBodyEhs][feld::kVenus] = 20, v.F[feld::kBodyAzimuth][feld::kVenus] = 280;
  v.F[feld::kBodyEhs][feld::kMoon] = -2, v.F[feld::kBodyAzimuth][feld::kMoon] = 100;

  Chart plan, stored;
  graphics::draw_star_chart(plan.g, plan.fb, 0, v, graphics::ChartStars::kCandidatesToo);
  graphics::draw_star_chart(stored.g, stored.fb, 0, v, graphics::ChartStars::kRecommendedOnly);

  const auto rec = graphics::chart_point(60, 30), cand = graphics::chart_point(80, 50);
  const auto zero = graphics::chart_point(250, 0), venus = graphics::chart_point(280, 20);
  const auto moon = graphics::chart_point(100, -2);
  EXPECT_EQ(plan.at(rec.x, rec.y), 5);
  EXPECT_EQ(plan.at(cand.x, cand.y), 5);
  // The recommended star drawn over its candidate mark: more dots than a candidate alone.
  EXPECT_GT(plan.around(rec.x, rec.y, 5, 5), plan.around(cand.x, cand.y, 5, 5));
  EXPECT_EQ(plan.around(zero.x, zero.y, 5, 5), 0);  // ehs 0: not drawn
  EXPECT_GT(plan.around(venus.x, venus.y, 11, 7), 0);
  EXPECT_EQ(plan.around(moon.x, moon.y, 11, 7), 0);  // below the horizon: not drawn
  // A stored preparation keeps no candidates: the recommended star only.
  EXPECT_EQ(stored.at(rec.x, rec.y), 5);
  EXPECT_EQ(stored.around(cand.x, cand.y, 5, 5), 0);
  EXPECT_GT(stored.around(venus.x, venus.y, 11, 7), 0);
}

// Found by fuzzing a stored preparation: a body's ehs or azimuth (or a star's, or the course)
// far out of range put its mark past the range of a long long, which ended the program; a value
// short of that wrapped the int of the place. Such marks now lie off the screen, and the rest of
// the chart is drawn as it was.
TEST(StarChart, WildValuesOfAStoredPreparationDrawOffTheScreen) {
  for (const double wild : {3.0e9, 1.0e30, std::nan("")}) {
    SCOPED_TRACE(wild);
    navcore::STELVAR v;
    navcore::RESET_STERN(v);
    v.F[feld::kStarEhs][0] = 1.0e30, v.F[feld::kStarAzimuth][0] = 45;
    v.F[feld::kStarEhs][1] = 30, v.F[feld::kStarAzimuth][1] = wild;
    v.F[feld::kBodyEhs][feld::kMars] = 1.0e25, v.F[feld::kBodyAzimuth][feld::kMars] = 90;
    v.F[feld::kBodyEhs][feld::kVenus] = 20, v.F[feld::kBodyAzimuth][feld::kVenus] = wild;
    v.F[feld::kBodyEhs][feld::kMoon] = 20, v.F[feld::kBodyAzimuth][feld::kMoon] = 280;
    Chart c;
    graphics::draw_star_chart(c.g, c.fb, wild, v, graphics::ChartStars::kRecommendedOnly);
    EXPECT_GT(c.count(c.fb.GRRAHM), 0) << "the frame is drawn";
    EXPECT_GT(c.count(c.fb.HRICH), 0) << "the circles are drawn";
    const auto moon = graphics::chart_point(280, 20);
    EXPECT_GT(c.around(moon.x, moon.y, 11, c.fb.PL), 0) << "the Moon is drawn";
    const auto far = graphics::chart_point(90, 1.0e25);
    EXPECT_TRUE(far.x > 100000 || far.x < -100000 || far.y > 100000 || far.y < -100000);
  }
}

TEST(StarChart, CourseArrowPointsAlongTheCourse) {
  for (double course : {0.0, 90.0}) {
    SCOPED_TRACE(course);
    Chart c;
    graphics::STERNKREISBILD(c.g, c.fb, course);
    if (course == 0.0) {
      // Up to the top (229 pixels above the centre) and its head 10 further.
      EXPECT_EQ(c.at(239, 239 + 229), 3);
      EXPECT_EQ(c.at(239, 239 + 239), 3);
      EXPECT_EQ(c.at(239, 239 - 229), 3);  // the tail across the chart
      EXPECT_NE(c.at(239 + 229, 239), 3);
    } else {
      EXPECT_EQ(c.at(239 + 229, 239), 3);
      EXPECT_EQ(c.at(239 + 239, 239), 3);
      EXPECT_NE(c.at(239, 239 + 229), 3);
    }
    // The observer's cross and the horizon's dots.
    EXPECT_EQ(c.at(239, 239 + 5), 4);
    EXPECT_EQ(c.at(239, 239 + 239 - 0), course == 0.0 ? 3 : 2);  // the horizon's top dot (or the arrow over it)
    EXPECT_EQ(c.at(239 - 239, 239), 2);                          // the horizon's dot in the west
  }
}

}  // namespace
