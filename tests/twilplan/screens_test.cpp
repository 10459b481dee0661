// The screens of a twilight plan drawn from given values, in the process: the window of the Time
// command in its three forms, the notice of a day without a window, the heading with the date of
// an observation on another day, the live display of the scan, and the summary of a stored
// preparation (the documents program's screen), with the limit that does not exist.
#include <gtest/gtest.h>

#include "navcore/star_choice.h"
#include "navcore/twilight.h"
#include "navcore/writers.h"
#include "results/twilight.h"
#include "tests/uikit/kit_fixture.h"

namespace feld = navcore::feld;

namespace {

class TwilightScreens : public kittest::KitRun {};

navcore::STELVAR voyage(int y, int m, int d, double t, double lat, double lon) {
  navcore::STELVAR v;
  v.JAHR = y;
  v.MONAT = m;
  v.TAG = d;
  v.ORTSZEIT = t;
  v.BG = lat;
  v.LG = lon;
  v.AH = 10;
  return v;
}

TEST_F(TwilightScreens, TheWindowWithBothLimitsAndItsDates) {
  start("");
  // 30 S 150 E, the morning of 10 March: both limits on 9 March UT, the zone times on the 10th.
  navcore::STELVAR v = voyage(2023, 3, 10, 0.0, -30.0, 150.0);
  const navcore::WindowPass w = navcore::twilight_window(v, navcore::Twilight::kMorning);
  results::show_window(*kit, w, navcore::Twilight::kMorning, 15);
  EXPECT_EQ(text(10, 8, 30), "Earliest time of observation :");
  EXPECT_EQ(text(45, 8, 28), "Latest time of observation :");
  EXPECT_EQ(text(4, 10, 5), " 9. 3");  // the earliest UT1's date
  EXPECT_EQ(text(4, 11, 5), "     ");  // its zone time is on the voyage date
  EXPECT_EQ(text(39, 10, 5), " 9. 3");
  EXPECT_EQ(text(10, 10, 11), "UT1      : ");
  EXPECT_EQ(text(22, 10, 12), navcore::ZEITAUSGABE_TEXT(w.shown[navcore::kEarliestUt].time));
  EXPECT_EQ(text(57, 11, 12), navcore::ZEITAUSGABE_TEXT(w.shown[navcore::kLatestZone].time));
  EXPECT_EQ(attr(10, 8) & 0x0F, 15);
}

TEST_F(TwilightScreens, WithoutNauticalTwilightTheMissingSideSaysSo) {
  start("");
  {
    navcore::STELVAR v = voyage(2024, 6, 21, 21.0, 56.0, 0.0);
    const navcore::WindowPass w = navcore::twilight_window(v, navcore::Twilight::kEvening);
    results::show_window(*kit, w, navcore::Twilight::kEvening, 15);
    EXPECT_EQ(text(10, 8, 30), "Earliest time of observation :");
    EXPECT_EQ(text(45, 10, 25), "Output not possible ,    ");
    EXPECT_EQ(text(45, 11, 24), "Sun is not under -12 ° .");
    EXPECT_EQ(text(45, 8, 28), std::string(28, ' '));
  }
  scr().CLRSCR();
  {
    navcore::STELVAR v = voyage(2024, 6, 21, 0.0, 58.0, 150.0);
    const navcore::WindowPass w = navcore::twilight_window(v, navcore::Twilight::kMorning);
    results::show_window(*kit, w, navcore::Twilight::kMorning, 15);
    EXPECT_EQ(text(10, 10, 29), "Output not possible ,        ");
    EXPECT_EQ(text(10, 11, 24), "Sun is not under -12 ° .");
    EXPECT_EQ(text(45, 8, 28), "Latest time of observation :");
    EXPECT_EQ(text(4, 10, 5), "     ");   // no date for the limit that does not exist
    EXPECT_EQ(text(39, 10, 5), "20. 6");  // the -6 degrees time is on 20 June UT
  }
}

TEST_F(TwilightScreens, TheNoticeOfADayWithoutAWindowIsReadable) {
  start("");
  fill_screen();
  navcore::STELVAR v = voyage(2024, 6, 21, 12.0, 70.0, 0.0);
  const navcore::WindowPass w = navcore::twilight_window(v, navcore::Twilight::kEvening);
  ASSERT_FALSE(w.possible());
  results::no_window_notice(*kit, w);
  EXPECT_EQ(text(10, 10, 49), "Data about the observation time ist not possible,");
  EXPECT_EQ(text(10, 11, 26), "because sun is above -6 °.");
  EXPECT_EQ(text(10, 9, 69), std::string(69, ' '));
  // White on blue (SCHR15 on BKGR1), not the background colour on itself.
  EXPECT_EQ(attr(10, 10), 0x1F);

  navcore::STELVAR night = voyage(2024, 12, 21, 12.0, 80.0, 0.0);
  results::no_window_notice(*kit, navcore::twilight_window(night, navcore::Twilight::kMorning));
  EXPECT_EQ(text(10, 11, 34), "because sun is below -6 ° all day.");
}

TEST_F(TwilightScreens, TheHeadingGivesTheObservationsDateWhenItIsAnotherDay) {
  start("");
  navcore::STELVAR v = voyage(2024, 6, 21, 0, 0, 0);
  feld::at(v.F, feld::kObservationTime) = -0.5;
  results::stars_heading(*kit, v);
  EXPECT_EQ(row(8), line_at(10, "Output of the recommended stars at  UT1 :  23 h 30 :  0     20. 6."));
  feld::at(v.F, feld::kObservationTime) = 21.5;
  scr().CLRSCR();
  results::stars_heading(*kit, v);
  EXPECT_EQ(row(8), line_at(10, "Output of the recommended stars at  UT1 :  21 h 30 :  0"));
}

TEST_F(TwilightScreens, TheLiveDisplayOfTheScan) {
  start("");
  navcore::STELVAR v;
  navcore::RESET_STERN(v);
  v.SN[3] = "ALDEBARAN";
  v.F[feld::kStarAzimuth][2] = 100.5;
  v.F[feld::kStarEhs][2] = 33.25;
  results::recommended_star(*kit, v, 2);
  EXPECT_EQ(row(15), line_at(10, "3.     ALDEBARAN Zn : 100 °  30.00 `   ehs :   33 °  15.00 `  "));
}

TEST_F(TwilightScreens, AStoredPreparationAsTheDocumentsProgramShowsIt) {
  start("");
  navcore::STELVAR v = voyage(2024, 6, 21, 0, 0, 0);
  navcore::RESET_STERN(v);
  feld::at(v.F, feld::kWindowEarliest) = 20.5;
  feld::at(v.F, feld::kWindowLatest) = navcore::kNoLimit;
  feld::at(v.F, feld::kObservationTime) = 24.25;  // 00:15 on the 22nd
  v.F[feld::kDrLatitude][0] = -12.5;
  v.F[feld::kDrLongitude][0] = 150.25;
  v.SN[1] = "KOCHAB";
  v.F[feld::kStarAzimuth][0] = 10.0;
  v.F[feld::kStarEhs][0] = 40.0;
  v.F[feld::kBodyEhs][feld::kVenus] = 12.0;
  v.F[feld::kBodyAzimuth][feld::kVenus] = 280.0;
  v.F[feld::kBodyEhs][feld::kMoon] = -3.0;
  results::AUSGABE_TWILPLAN(*kit, v);
  EXPECT_EQ(text(5, 13, 25), "Lat .. :  12 °  30.00 ` S");
  EXPECT_EQ(text(5, 14, 25), "Lon... : 150 °  15.00 ` E");
  EXPECT_EQ(text(5, 15, 29), "UT1 .. :   0 h 15 :  0 22. 6.");
  EXPECT_EQ(text(5, 18, 18), "from: 20 h 30 :  0");
  EXPECT_EQ(text(5, 19, 18), "to  : not possible");
  EXPECT_EQ(text(32, 7, 17), "1.        KOCHAB ");
  EXPECT_EQ(text(49, 7, 14), " 10 °   0.00 `");
  EXPECT_EQ(text(32, 17, 17 + 14), "2.         Venus 280 °   0.00 `");
  EXPECT_EQ(text(32, 16, 17 + 22), "1.          Mars   was not calculated !");
  EXPECT_EQ(text(32, 20, 17 + 19), "5.          Moon   was not visible !");
  EXPECT_EQ(v.N[0][0], 'S');
  EXPECT_EQ(v.N[1][0], 'E');
}

}  // namespace
