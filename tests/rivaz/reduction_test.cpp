#include "rivaz/reduction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace feld = navcore::feld;

namespace {

// Standard almanac corrections for the sun's lower limb, to check the reduction against: dip
// 1.76' * sqrt(h metres), Bennett's refraction cot(h + 7.31 / (h + 4.4)) minutes, parallax
// 0.15' * cos h, the sun's semi-diameter of the month.
double almanac_lower_limb(double ka, double height_of_eye, double semi_diameter_minutes) {
  const double d2r = 3.14159265358979323846 / 180;
  double dip = 1.76 * std::sqrt(height_of_eye) / 60;
  double ha = ka - dip;
  double refraction = 1.0 / std::tan((ha + 7.31 / (ha + 4.4)) * d2r) / 60;
  double parallax = 0.15 * std::cos(ha * d2r) / 60;
  return ha - refraction + parallax + semi_diameter_minutes / 60;
}

TEST(SunReduction, AgreesWithTheAlmanacCorrections) {
  struct Case {
    double ka, eye;
    int month;
    double sd;  // the sun's semi-diameter of the month, minutes
  };
  const Case cases[] = {
      {30, 16, 3, 16.1}, {10, 4, 1, 16.3}, {55, 25, 7, 15.8}, {8.5, 35, 12, 16.3}, {70, 1, 9, 15.9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ka);
    navcore::STELVAR v;
    v.AH = c.eye;
    v.MONAT = c.month;
    v.WT[0] = v.LT[0] = 10;
    v.F[feld::kSextantAltitude][0] = c.ka;
    v.F[feld::kAltitude][0] = c.ka - 0.1;
    rivaz::HB_GB_DH(v, 0);
    double want = almanac_lower_limb(c.ka, c.eye, c.sd);
    EXPECT_NEAR((v.F[feld::kObservedAltitude][0] - want) * 60, 0, 0.25);  // within a quarter of a minute
    EXPECT_DOUBLE_EQ(v.F[feld::kIntercept][0], v.F[feld::kObservedAltitude][0] - v.F[feld::kAltitude][0]);
  }
}

TEST(SunReduction, ColdWaterUnderWarmAirRaisesTheDipAndLowAltitudesAreClamped) {
  navcore::STELVAR v;
  v.AH = 9;
  v.MONAT = 4;
  v.F[feld::kSextantAltitude][0] = v.F[feld::kSextantAltitude][1] = 20;
  v.WT[0] = 10, v.LT[0] = 10;
  v.WT[1] = 20, v.LT[1] = 10;  // water 10 degrees warmer: dip 0.36' * 10 larger
  rivaz::HB_GB_DH(v, 0);
  rivaz::HB_GB_DH(v, 1);
  EXPECT_NEAR((v.F[feld::kObservedAltitude][0] - v.F[feld::kObservedAltitude][1]) * 60, 3.6, 0.01);
  v.F[feld::kSextantAltitude][2] = 0.4;
  rivaz::HB_GB_DH(v, 2);
  EXPECT_EQ(v.F[feld::kSextantAltitude][2], 1.0);
}

TEST(SunReduction, SemiDiameterByMonth) {
  const double minutes[] = {0.3, 0.2, 0.1, 0, -0.2, -0.2, -0.2, -0.2, -0.1, 0.1, 0.2, 0.3};
  for (int m = 1; m <= 12; ++m) EXPECT_NEAR(rivaz::semi_diameter_change(m) * 60, minutes[m - 1], 1e-12) << m;
}

TEST(EraseLine, TheSecondOfFiveMovesTheLaterOnesUp) {
  navcore::STELVAR v;
  v.ASL = 4;
  for (int i = 0; i < 5; ++i) {
    v.SN[i] = "line " + std::to_string(i + 1);
    v.F[feld::kIntercept][i] = i + 1;
    v.F[feld::kAzimuth][i] = 10 * (i + 1);
    v.F[feld::kTime][i] = 100 + i;
  }
  v.STNR = 1;
  rivaz::STL_TAUSCH(v, 1);
  EXPECT_EQ(v.SN[0], "line 1");
  EXPECT_EQ(v.SN[1], "line 3");
  EXPECT_EQ(v.SN[2], "line 4");
  EXPECT_EQ(v.SN[3], "line 5");
  EXPECT_EQ(v.F[feld::kIntercept][3], 5);
  EXPECT_EQ(v.F[feld::kAzimuth][1], 30);
  EXPECT_EQ(v.F[feld::kTime][1], 101);  // other rows stay where they are
}

TEST(EraseLine, LastOfEightReadsNothingPastTheTable) {
  navcore::STELVAR v;
  v.ASL = 7;
  for (int i = 0; i < 8; ++i) v.F[feld::kIntercept][i] = i;
  v.STNR = 0;
  rivaz::STL_TAUSCH(v, 1);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(v.F[feld::kIntercept][i], i + 1);
}

// Five sights, line k with azimuth 10 (k + 1) and intercept k + 1, named after its sight.
navcore::STELVAR five_lines() {
  navcore::STELVAR v;
  v.ASL = 4;
  for (int i = 0; i < 5; ++i) {
    v.SN[i] = "line " + std::to_string(i + 1);
    v.F[feld::kIntercept][i] = i + 1;
    v.F[feld::kAzimuth][i] = 10 * (i + 1);
  }
  return v;
}

TEST(EraseLine, ErasedSightsAreKeptOutWhenTheLinesAreWorkedOutAgain) {
  // Erasing line 2 (sight 2), then line 3 of the four left (sight 4): the same active lines as
  // dropping sights 2 and 4 from all five worked out anew.
  navcore::STELVAR erased_twice = five_lines();
  rivaz::ErasedSights erased{};
  for (const int line : {1, 2}) {
    const int sight = rivaz::sight_of_line(erased, erased_twice.ASL, line);
    erased[static_cast<std::size_t>(sight)] = true;
    erased_twice.STNR = line;
    erased_twice.STLEX += 1;
    rivaz::STL_TAUSCH(erased_twice, erased_twice.STLEX);
  }
  EXPECT_TRUE(erased[1]);
  EXPECT_TRUE(erased[3]);
  navcore::STELVAR again = five_lines();
  rivaz::drop_erased_lines(again, erased);
  EXPECT_EQ(again.STLEX, 2);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(again.SN[k], erased_twice.SN[k]);
    EXPECT_EQ(again.F[feld::kAzimuth][k], erased_twice.F[feld::kAzimuth][k]);
    EXPECT_EQ(again.F[feld::kIntercept][k], erased_twice.F[feld::kIntercept][k]);
  }
  EXPECT_EQ(again.SN[2], "line 5");
  EXPECT_EQ(rivaz::sight_of_line(erased, 4, 3), -1);  // only three lines are active
  // Nothing erased: all lines, STLEX 0.
  navcore::STELVAR all = five_lines();
  rivaz::drop_erased_lines(all, rivaz::ErasedSights{});
  EXPECT_EQ(all.STLEX, 0);
  EXPECT_EQ(all.SN[4], "line 5");

  // The erased sights of a stored run told from its active lines.
  navcore::STELVAR loaded = erased_twice;
  rivaz::ErasedSights found{};
  ASSERT_TRUE(rivaz::find_erased_sights(loaded, five_lines(), found));
  EXPECT_EQ(found, erased);
  // Lines that are not those of the sights (other voyage data): not told, nothing changed.
  loaded.F[feld::kIntercept][1] += 0.5;
  rivaz::ErasedSights untouched{};
  EXPECT_FALSE(rivaz::find_erased_sights(loaded, five_lines(), untouched));
  EXPECT_EQ(untouched, rivaz::ErasedSights{});
  // The last sight erased: found after the matched lines.
  navcore::STELVAR last = five_lines();
  last.STNR = 4;
  last.STLEX = 1;
  rivaz::STL_TAUSCH(last, 1);
  ASSERT_TRUE(rivaz::find_erased_sights(last, five_lines(), found));
  EXPECT_EQ(found, (rivaz::ErasedSights{false, false, false, false, true, false, false, false}));
}

}  // namespace
