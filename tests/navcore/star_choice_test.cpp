// The choice of the recommended stars: the expected sextant altitude against the navigator's
// tables, the altitude band and the sectors, the magnitude threshold (with a small catalogue of
// its own: every star of the shipped one is brighter than 3.0), the candidate lists and their
// capacity, taking another candidate, the reset, and the scan over the shipped catalogue.
#include "navcore/star_choice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "navcore/star.h"
#include "navcore/sun.h"
#include "navcore/twilight.h"

namespace {

namespace feld = navcore::feld;

// A star just computed in column 0, as the scan leaves it for the sector test.
void star_in_column_0(navcore::STELVAR& v, const std::string& name, double magnitude, double ehs, double zn) {
  v.SN[0] = name;
  v.F[feld::kMagnitude][0] = magnitude;
  v.F[feld::kAltitude][0] = ehs;
  v.F[feld::kAzimuth][0] = zn;
}

navcore::STELVAR reset_state() {
  navcore::STELVAR v;
  navcore::RESET_STERN(v);
  v.NR1.fill(-1);  // as the scan starts
  return v;
}

TEST(ExpectedSextantAltitude, StarsGetDipAndRefractionOfTheNavigatorsTables) {
  // The altitude correction tables of the nautical almanacs: dip 5.6' for a height of eye of
  // 10 m, 3.1' for 3 m, 10.4' for 35 m; mean refraction 5.3' at 10 degrees, 1.7' at 30, 0.6' at
  // 60 (10 degC, 1010 hPa). Both are added: the sextant reads above the visible horizon.
  struct Case {
    double eye, hc, dip, refraction;
  };
  const Case cases[] = {{10, 10, 5.6, 5.3}, {10, 30, 5.6, 1.7}, {3, 60, 3.1, 0.6}, {35, 30, 10.4, 1.7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.eye << " m, Hc " << c.hc);
    navcore::STELVAR v;
    v.AH = c.eye;
    v.WT[0] = v.LT[0] = 10;
    v.F[feld::kAltitude][0] = c.hc;
    navcore::ERWARTETER_KA(v, 'S', 0, 0, 0);
    EXPECT_NEAR((v.F[feld::kAltitude][0] - c.hc) * 60.0, c.dip + c.refraction, 0.15);
  }
}

TEST(ExpectedSextantAltitude, TheMoonLosesParallaxAndSemiDiameter) {
  // The Moon at 30 degrees with HP 57' and SD 15.5': the lower limb reads about 57 cos 30 = 49.4'
  // plus 15.5' lower than a star there.
  navcore::STELVAR v;
  v.AH = 10;
  v.WT[0] = v.LT[0] = 10;
  v.F[feld::kAltitude][0] = 30;
  navcore::ERWARTETER_KA(v, 'S', 0, 0, 0);
  const double star = v.F[feld::kAltitude][0];
  v.F[feld::kAltitude][0] = 30;
  navcore::ERWARTETER_KA(v, 'O', 0, 57.0, 15.5);
  EXPECT_NEAR((star - v.F[feld::kAltitude][0]) * 60.0, 57.0 * std::cos(30.0 * M_PI / 180.0) + 15.5, 0.2);
}

TEST(ExpectedSextantAltitude, ABodyAtOrBelowOneDegreeIsTakenAtOneAndComesOutNotVisible) {
  for (double hc : {1.0, 0.5, -20.0}) {
    SCOPED_TRACE(hc);
    navcore::STELVAR v;
    v.AH = 10;
    v.WT[0] = v.LT[0] = 10;
    v.F[feld::kAltitude][0] = hc;
    navcore::ERWARTETER_KA(v, 'M', 0, 0.3, 0.1);
    const double at_one = v.F[feld::kAltitude][0];
    EXPECT_LT(at_one, 0.0);  // the refraction formula's cubic term wins below 2 degrees
    v.F[feld::kAltitude][0] = 1.0;
    navcore::ERWARTETER_KA(v, 'M', 0, 0.3, 0.1);
    EXPECT_EQ(v.F[feld::kAltitude][0], at_one);
  }
}

TEST(StarChoice, AltitudeBandAndSectors) {
  struct Case {
    double ehs, zn;
    int sector;  // -1: ignored
  };
  const Case cases[] = {
      {10.0, 100, 2},                                       // ehs exactly 10 is taken
      {70.0, 100, -1},                                      // exactly 70 is not
      {9.999, 100, -1}, {69.999, 100, 2}, {30, 0.0, 0},     // azimuth 0 is sector 1
      {30, 45.0, 1},                                        // exactly 45 is sector 2
      {30, 44.999, 0},  {30, 359.999, 7}, {30, 360.0, -1},  // a Zn of exactly 360 falls in no sector
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ehs " << c.ehs << " Zn " << c.zn);
    navcore::STELVAR v = reset_state();
    star_in_column_0(v, "VEGA", 0.03, c.ehs, c.zn);
    const int k = navcore::STERN_AUSSUCHEN(v);
    EXPECT_EQ(k, c.sector);
    for (int s = 0; s < 8; ++s) {
      EXPECT_EQ(v.NR1[static_cast<std::size_t>(s)], s == c.sector ? 0 : -1);
    }
    if (c.sector >= 0) {
      const auto s = static_cast<std::size_t>(c.sector);
      EXPECT_EQ(v.SN[s + 1], "VEGA");
      EXPECT_EQ(v.F[feld::kStarAzimuth][s], c.zn);
      EXPECT_EQ(v.F[feld::kStarEhs][s], c.ehs);
      EXPECT_EQ(v.F[feld::kStarMagnitude][s], 0.03);
      EXPECT_EQ(v.STN[s][0], "VEGA");
      EXPECT_EQ(v.STD[navcore::kCandidateAzimuth][s][0], c.zn);
      EXPECT_EQ(v.STD[navcore::kCandidateEhs][s][0], c.ehs);
    }
  }
}

TEST(StarChoice, TheBrightestBelowMagnitudeThreeIsRecommendedTiesKeepTheEarlier) {
  navcore::STELVAR v = reset_state();
  // Sector 4 (135..180): a faint star first, then two of equal magnitude, then one of exactly 3.0.
  star_in_column_0(v, "FAINT", 3.4, 20, 150);
  EXPECT_EQ(navcore::STERN_AUSSUCHEN(v), -1);
  EXPECT_EQ(v.SN[4], " ");  // listed, but above the threshold: no recommendation
  star_in_column_0(v, "FIRST", 1.5, 25, 140);
  EXPECT_EQ(navcore::STERN_AUSSUCHEN(v), 3);
  star_in_column_0(v, "SECOND", 1.5, 35, 170);
  EXPECT_EQ(navcore::STERN_AUSSUCHEN(v), -1);
  star_in_column_0(v, "THREE", 3.0, 45, 160);
  EXPECT_EQ(navcore::STERN_AUSSUCHEN(v), -1);
  EXPECT_EQ(v.SN[4], "FIRST");
  EXPECT_EQ(v.F[feld::kStarAzimuth][3], 140);
  EXPECT_EQ(v.NR1[3], 3);
  EXPECT_EQ(v.STN[3][0], "FAINT");
  EXPECT_EQ(v.STN[3][3], "THREE");

  // A sector of stars at or above 3.0 only keeps its list without a recommendation.
  navcore::STELVAR w = reset_state();
  star_in_column_0(w, "THREE", 3.0, 45, 300);
  EXPECT_EQ(navcore::STERN_AUSSUCHEN(w), -1);
  EXPECT_EQ(w.NR1[6], 0);
  EXPECT_EQ(w.SN[7], " ");
  EXPECT_EQ(w.F[feld::kStarEhs][6], 0);
}

TEST(StarChoice, AFullListKeepsItsElevenBrightestInCatalogueOrder) {
  navcore::STELVAR v = reset_state();
  // Fourteen stars in sector 1, magnitudes 2.0, 2.1, ... with two bright late ones.
  std::vector<std::pair<std::string, double>> stars;
  for (int i = 0; i < 12; ++i) stars.push_back({"S" + std::to_string(i), 2.0 + 0.1 * i});
  stars.push_back({"BRIGHT", 0.5});
  stars.push_back({"DIM", 2.85});
  for (const auto& [name, mag] : stars) {
    star_in_column_0(v, name, mag, 30, 10);
    navcore::STERN_AUSSUCHEN(v);
  }
  ASSERT_EQ(v.NR1[0], navcore::kCandidatesPerSector - 1);
  std::vector<std::string> names(v.STN[0].begin(), v.STN[0].end());
  // The list is full with S0 .. S10 (2.0 .. 3.0); S11 (3.1) is fainter than all and stays out;
  // BRIGHT (0.5) takes the place of S10 (3.0), DIM (2.85) that of S9 (2.9).
  const std::vector<std::string> want = {"S0", "S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "BRIGHT", "DIM"};
  EXPECT_EQ(names, want);
  EXPECT_EQ(v.SN[1], "BRIGHT");  // the recommendation is in the list
  EXPECT_EQ(v.STD[navcore::kCandidateMagnitude][0][9], 0.5);
}

TEST(StarChoice, TakingACandidateReplacesNameAzimuthAndEhsButNotTheMagnitude) {
  navcore::STELVAR v = reset_state();
  star_in_column_0(v, "ALTAIR", 0.77, 40, 200);
  navcore::STERN_AUSSUCHEN(v);
  star_in_column_0(v, "NUNKI", 2.02, 22, 210);
  navcore::STERN_AUSSUCHEN(v);
  ASSERT_EQ(v.SN[5], "ALTAIR");
  navcore::take_candidate(v, 4, 1);
  EXPECT_EQ(v.SN[5], "NUNKI");
  EXPECT_EQ(v.F[feld::kStarAzimuth][4], 210);
  EXPECT_EQ(v.F[feld::kStarEhs][4], 22);
  EXPECT_EQ(v.F[feld::kStarMagnitude][4], 0.77);
  EXPECT_THROW(navcore::take_candidate(v, 4, 2), std::out_of_range);
  EXPECT_THROW(navcore::take_candidate(v, 8, 0), std::out_of_range);
  EXPECT_THROW(navcore::take_candidate(v, 0, 0), std::out_of_range);  // sector 1 has none
}

TEST(StarChoice, ResetEmptiesTheChoiceAndTheMoonAndPlanets) {
  navcore::STELVAR v;
  v.F[feld::kBodyEhs][4] = 12.5;
  v.F[feld::kBodyAzimuth][4] = 95;
  v.SN[3] = "CAPELLA";
  v.F[feld::kStarEhs][2] = 40;
  v.STD[1][2][5] = 7;
  navcore::RESET_STERN(v);
  for (std::size_t k = 0; k < 8; ++k) {
    EXPECT_EQ(v.F[feld::kStarMagnitude][k], 3.0);
    EXPECT_EQ(v.F[feld::kStarAzimuth][k], 0);
    EXPECT_EQ(v.F[feld::kStarEhs][k], 0);
    EXPECT_EQ(v.F[feld::kBodyEhs][k], 0);
    EXPECT_EQ(v.F[feld::kBodyAzimuth][k], 0);
    EXPECT_EQ(v.SN[k + 1], " ");
    EXPECT_EQ(v.NR1[k], 0);
    for (std::size_t i = 0; i < 11; ++i) {
      EXPECT_EQ(v.STN[k][i], std::string(15, ' '));
      EXPECT_EQ(v.STD[1][k][i], 0);
    }
  }
}

// A catalogue record.
navcore::ZIREV record(const std::string& name, double ra_h, double dec, double mag) {
  navcore::ZIREV r;
  r.set_RECNAME(name);
  r.set_RECSSW(ra_h);
  r.set_RECDELTA(dec);
  r.set_RECMSSW(0);
  r.set_RECMDELTA(0);
  r.set_RECGROESZE(mag);
  return r;
}

// An evening at 50 N 10 W, 21 June 2024, at the window's earliest time.
navcore::STELVAR evening_at_fifty_north() {
  navcore::STELVAR v;
  v.JAHR = 2024;
  v.MONAT = 6;
  v.TAG = 21;
  v.ORTSZEIT = 21.0;
  v.BG = 50.0;
  v.LG = -10.0;
  v.AH = 10;
  v.MENUE = 'A';
  navcore::twilight_window(v, navcore::Twilight::kEvening);
  navcore::RESET_STERN(v);
  return v;
}

TEST(CatalogueScan, MagnitudeThresholdWithASmallCatalogue) {
  // Four stars on the meridian at the observation time, 40 to 43 degrees high: of magnitudes
  // 3.5, 3.0, 2.99 and 3.2 only the 2.99 one can be recommended.
  navcore::STELVAR v = evening_at_fifty_north();
  // Right ascension of the meridian at the observation time: the star stands due south at
  // altitude 90 - 50 + dec.
  navcore::STELVAR probe = v;
  navcore::GSW_Y_U_GRT_DELTA(probe, 0, probe.MOZ);
  const double lst_deg = std::fmod(probe.GRYT + v.F[feld::kDrLongitude][0] + 720.0, 360.0);
  const double ra = lst_deg / 15.0;
  const std::vector<navcore::ZIREV> stars = {record("MAG35", ra, 0, 3.5), record("MAG30", ra, 1, 3.0),
                                             record("MAG299", ra, 2, 2.99), record("MAG32", ra, 3, 3.2)};
  std::vector<int> shown;
  navcore::scan_catalogue(v, stars, [&](int k) { shown.push_back(k); });
  // Due south: sector 4 (135..180) or 5 (180..225) by a hair; find it.
  int sector = -1;
  for (int k = 0; k < 8; ++k) {
    if (v.NR1[static_cast<std::size_t>(k)] >= 0) sector = k;
  }
  ASSERT_TRUE(sector == 3 || sector == 4) << sector;
  EXPECT_EQ(v.NR1[static_cast<std::size_t>(sector)], 3);  // all four listed
  EXPECT_EQ(v.SN[static_cast<std::size_t>(sector) + 1], "MAG299");
  EXPECT_EQ(shown, std::vector<int>{sector});  // the live display showed one recommendation
  // Every other sector had no star: -1, as the scan starts.
  for (int k = 0; k < 8; ++k) {
    if (k != sector) {
      EXPECT_EQ(v.NR1[static_cast<std::size_t>(k)], -1);
    }
  }
  EXPECT_NEAR(v.F[feld::kStarEhs][static_cast<std::size_t>(sector)], 40.0 + 2.0 + 0.09 + 0.02, 0.2);
}

TEST(CatalogueScan, TheShippedCatalogueGivesAStarInMostSectors) {
  navcore::STELVAR v = evening_at_fifty_north();
  const auto stars = navcore::read_catalogue(std::string(STELNAV_BINARY_DIR) + "/data/OPTSTERN.DAT");
  navcore::scan_catalogue(v, stars);
  int recommended = 0;
  std::set<std::string> names;
  for (std::size_t k = 0; k < 8; ++k) {
    if (v.SN[k + 1] != " ") {
      ++recommended;
      names.insert(v.SN[k + 1]);
      EXPECT_GE(v.F[feld::kStarEhs][k], 10.0);
      EXPECT_LT(v.F[feld::kStarEhs][k], 70.0);
      EXPECT_EQ(navcore::sector_of(v.F[feld::kStarAzimuth][k]), static_cast<int>(k));
    }
    // The list holds every candidate with its values, the recommendation among them.
    for (int i = 0; i <= v.NR1[k]; ++i) {
      EXPECT_EQ(navcore::sector_of(v.STD[0][k][static_cast<std::size_t>(i)]), static_cast<int>(k));
    }
  }
  EXPECT_GE(recommended, 6);
  EXPECT_EQ(names.size(), static_cast<std::size_t>(recommended));
  // A summer evening in the northern hemisphere: Vega high in the east.
  EXPECT_TRUE(names.count("VEGA") == 1 || names.count("ARCTURUS") == 1);
}

}  // namespace
