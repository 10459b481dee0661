/*
 * Compares the sight printout's text blocks with expected strings: the list of sights, the table
 * of azimuths and intercepts, and the fix. The tests fill a STELVAR by hand and call functions
 * that return the text, so no printer port takes part. ASL holds the index of the last sight, one
 * less than their number, and it also decides which slot the fix is read from.
 */
#include "print/sights.h"

#include <gtest/gtest.h>

namespace feld = navcore::feld;

namespace {

// Each line gets its own CR LF, the last one included, so an empty element stands for a blank line
// and a text without a final line end does not match.
std::string lines(std::initializer_list<std::string> ls) {
  std::string s;
  for (const auto& l : ls) s += l + "\r\n";
  return s;
}

// Angles and times are decimal: 9.5 prints as 9 . 30 :  0 and an intercept of -0.05 degrees as
// 3.00 minutes with the minus ahead of the 0 degrees.
navcore::STELVAR two_sights() {
  navcore::STELVAR v;
  v.MENUE = 'S';
  v.ASL = 1;
  v.F[feld::kTime][0] = 9.5;
  v.F[feld::kSextantAltitude][0] = 30.5;
  v.F[feld::kTime][1] = 11.25;
  v.F[feld::kSextantAltitude][1] = 40.0;
  v.F[feld::kAzimuth][0] = 120.25;
  v.F[feld::kIntercept][0] = -0.05;
  v.F[feld::kAzimuth][1] = 190.5;
  v.F[feld::kIntercept][1] = 0.1;
  // The dead reckoning is filled for the last sight only, since the printout quotes the last
  // position.
  v.F[feld::kDrLatitude][1] = 54.5;
  v.F[feld::kDrLongitude][1] = -10.25;
  v.N[0][1] = 'N';
  v.N[1][1] = 'W';
  // With two sights the fix is read from slot 3; with three, the fix test below fills slot 0
  // instead.
  v.F[feld::kFixLatitude][3] = 54.51;
  v.F[feld::kFixLongitude][3] = -10.2;
  v.F[feld::kFixDirection][3] = 45.5;
  v.F[feld::kFixDistance][3] = 2.25;
  return v;
}

TEST(SightPrintout, ListOfSunSights) {
  EXPECT_EQ(print::DR_EINGABE_STERN_TEXT(two_sights()),
            lines({"", "1    observation  UT1 :   9 . 30 :  0      Ka :  30 \xF8  30.00 `  ",
                   "2    observation  UT1 :  11 . 15 :  0      Ka :  40 \xF8   0.00 `  "}));
}

TEST(SightPrintout, AzimuthsAndInterceptsOfTwoSunLines) {
  auto v = two_sights();
  const std::string dash(61, '-');
  EXPECT_EQ(print::DR_AUSGABE_AZ_DH_TEXT(v, 'S', 0),
            lines({"", dash, "> Output values from 2 position lines of sun :", dash, "",
                   "                     azimuth              a", "",
                   "1.   observation   120 \xF8  15.00 `  -  0 \xF8   3.00 `  ",
                   "2.   observation   190 \xF8  30.00 `     0 \xF8   6.00 `  ", "",
                   "The calculation of a's and of azimuths take place at the ", "above time's of observation.", "",
                   "The fix positioning take place with reference to the",
                   "last dead reconing position .    lat:  54 \xF8  30.00 ` N",
                   "                                 lon:  10 \xF8  15.00 ` W"}));
  // The call leaves the row label in the caller's record, which is why v is a modifiable variable
  // here.
  EXPECT_EQ(v.SN[0], ".   observation");
}

TEST(SightPrintout, ResidualColumnOnlyWithResidualsOfTheCurrentFix) {
  navcore::STELVAR v;
  v.MENUE = 'S';
  v.ASL = 4;
  for (int k = 0; k < 5; ++k) v.F[feld::kResidual][k] = 0.01 * (k + 1);
  // Five sights, none removed: the column is there.
  std::string all = print::DR_AUSGABE_AZ_DH_TEXT(v, 'S', 0);
  EXPECT_NE(all.find("Error to fix"), std::string::npos);
  // The first residual is 0.01 degrees, and 0.01 * 60 gives 0.60 NM.
  EXPECT_NE(all.find("     0.60 NM\r\n"), std::string::npos);
  // Four sights: no column although the screen shows residuals.
  v.ASL = 3;
  EXPECT_EQ(print::DR_AUSGABE_AZ_DH_TEXT(v, 'S', 0).find("Error to fix"), std::string::npos);
  // Five sights with two removed: three active lines have no residuals, so no stale column.
  v.ASL = 4;
  // The last argument is the number of removed lines: 5 - 2 leaves three numbered rows and adds
  // the removal notice.
  std::string two_removed = print::DR_AUSGABE_AZ_DH_TEXT(v, 'S', 2);
  EXPECT_EQ(two_removed.find("Error to fix"), std::string::npos);
  EXPECT_NE(two_removed.find("\r\n2 ...position line(s) removed  !!!! .......\r\n"), std::string::npos);
  EXPECT_EQ(two_removed.find("4.   observation"), std::string::npos);
}

TEST(SightPrintout, AnalyticAndLeastSquaresFix) {
  auto v = two_sights();
  EXPECT_EQ(print::DR_BER_ORT_TEXT(v),
            lines({"", "analysised with the analytical method     :", "-------------------------------------------",
                   "      lat:  54 \xF8  30.60 ` N    fix adjustment:  45.50 \xF8",
                   "      lon:  10 \xF8  12.00 ` W                      2.25 NM", "", std::string(61, '=')}));
  v.ASL = 2;
  // 0.005 * 60 gives 0.30 minutes with 0 degrees, so the hemisphere shows only in the letter. The
  // record still holds N and W for the dead reckoning, while S and E are expected here.
  v.F[feld::kFixLatitude][0] = -0.005;  // the fix crossed the equator: its own letter
  v.F[feld::kFixLongitude][0] = 179.9;
  v.F[feld::kFixDirection][0] = 200;
  v.F[feld::kFixDistance][0] = 12.5;
  v.F[feld::kErrorFigures][0] = 0.81;
  EXPECT_EQ(
      print::DR_BER_ORT_TEXT(v),
      lines({"", "Calculation of the fix position reference to :", "-------------------------------------------------",
             "* accidentaly error part's :", "", "     Lat :   0 \xF8   0.30 ` S   fix adjustment : 200.00 \xF8",
             "     Lon : 179 \xF8  54.00 ` E                     12.50 NM", "", "          circle error  :  0.81 NM",
             "", std::string(61, '=')}));
}

}  // namespace
