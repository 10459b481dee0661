// The planner's print-out blocks byte for byte: the window and the stars for an evening and a
// morning, a limit that does not exist, an observation time on the day before, and the Moon and
// planet block in its three forms.
#include "print/twilight.h"

#include <gtest/gtest.h>

#include "navcore/twilight.h"

namespace feld = navcore::feld;

namespace {

std::string lines(std::initializer_list<std::string> ls) {
  std::string s;
  for (const auto& l : ls) s += l + "\r\n";
  return s;
}

const std::string dash(61, '-');

// An evening preparation on 21 June 2024: the window 20:30:00 .. 21:15:00 UT1, observation at its
// start from 50 00 N 10 15 W, stars in sectors 1, 2 and 8.
navcore::STELVAR evening() {
  navcore::STELVAR v;
  v.TAG = 21;
  v.MONAT = 6;
  v.JAHR = 2024;
  feld::at(v.F, feld::kWindowEarliest) = 20.5;
  feld::at(v.F, feld::kWindowLatest) = 21.25;
  feld::at(v.F, feld::kObservationTime) = 20.5;
  v.F[feld::kDrLatitude][0] = 50.0;
  v.F[feld::kDrLongitude][0] = -10.25;
  for (std::size_t k = 1; k <= 8; ++k) v.SN[k] = " ";
  v.SN[1] = "VEGA";
  v.F[feld::kStarAzimuth][0] = 30.5;
  v.F[feld::kStarEhs][0] = 45.25;
  v.SN[2] = "ALPHECCA";
  v.F[feld::kStarAzimuth][1] = 80.125;
  v.F[feld::kStarEhs][1] = 62.0;
  v.SN[8] = "KOCHAB";
  v.F[feld::kStarAzimuth][7] = 350.0;
  v.F[feld::kStarEhs][7] = 59.99999;  // minutes that round to 60 carry into the degrees
  return v;
}

const std::string kZero = "  0 \xF8   0.00 `  ";

TEST(PlannerPrintout, WindowAndStarsOfAnEvening) {
  EXPECT_EQ(print::DR_TWILPLAN_AUSGABE_TEXT(evening(), 'A'),
            lines({"",
                   dash,
                   "> Output values to the preperation of evening observation  :",
                   dash,
                   "",
                   "earliest time (UT1) of observation is at :  20 . 30 :  0",
                   "latest time (UT1) of observation is at :  21 . 15 :  0",
                   "",
                   "The calculation of ehs and of the azimuths of stars take",
                   "place .......  to  UT1 at :  20 . 30 :  0",
                   "",
                   "dead reckoning position is       ---> lat :  50 \xF8   0.00 ` N",
                   "                                      lon :  10 \xF8  15.00 ` W",
                   "",
                   "The recommended stars and the values are :",
                   "",
                   "1.          VEGA  Zn:  30 \xF8  30.00 `   ehs:  45 \xF8  15.00 `  ",
                   "2.      ALPHECCA  Zn:  80 \xF8   7.50 `   ehs:  62 \xF8   0.00 `  ",
                   "3.                Zn: " + kZero + " ehs: " + kZero,
                   "4.                Zn: " + kZero + " ehs: " + kZero,
                   "5.                Zn: " + kZero + " ehs: " + kZero,
                   "6.                Zn: " + kZero + " ehs: " + kZero,
                   "7.                Zn: " + kZero + " ehs: " + kZero,
                   "8.        KOCHAB  Zn: 350 \xF8   0.00 `   ehs:  60 \xF8   0.00 `  ",
                   "",
                   "",
                   dash}));
}

TEST(PlannerPrintout, AMorningWithoutNauticalTwilightAndAnObservationTheDayBefore) {
  navcore::STELVAR v = evening();
  feld::at(v.F, feld::kWindowEarliest) = navcore::kNoLimit;  // the sun does not reach -12 degrees
  feld::at(v.F, feld::kWindowLatest) = 23.75;
  feld::at(v.F, feld::kObservationTime) = -0.5;  // 23:30 on the 20th
  const std::string text = print::DR_TWILPLAN_AUSGABE_TEXT(v, 'M');
  EXPECT_NE(text.find("> Output values to the preperation of morning observation  :\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nearliest time (UT1) of observation is at :  not possible\r\n"
                      "latest time (UT1) of observation is at :  23 . 45 :  0\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("\r\nplace .......  to  UT1 at :  23 . 30 :  0  on 20. 6.\r\n"), std::string::npos);
  // An observation time past midnight on the last day of a month: the next month's first.
  v.TAG = 30;
  feld::at(v.F, feld::kObservationTime) = 24.75;
  EXPECT_NE(
      print::DR_TWILPLAN_AUSGABE_TEXT(v, 'A').find("\r\nplace .......  to  UT1 at :   0 . 45 :  0  on  1. 7.\r\n"),
      std::string::npos);
}

TEST(PlannerPrintout, MoonAndPlanetsInTheirThreeForms) {
  navcore::STELVAR v = evening();
  // Stars printed before any Moon & Planets command.
  EXPECT_EQ(print::moon_and_planets_letter(v.F), 'N');
  EXPECT_EQ(print::DR_TWIL_PLANETEN_TEXT(v, 'N'),
            lines({"Planets and the moon were not prepared.", "", std::string(61, '=')}));
  // Only the Moon computed, below the horizon.
  v.F[feld::kBodyEhs][feld::kMoon] = -3.5;
  v.F[feld::kBodyAzimuth][feld::kMoon] = 12.0;
  EXPECT_EQ(print::moon_and_planets_letter(v.F), 'J');
  EXPECT_EQ(print::DR_TWIL_PLANETEN_TEXT(v, 'J'),
            lines({"1.          Mars ...  celestrial object was not calculated.",
                   "2.         Venus ...  celestrial object was not calculated.",
                   "3.       Jupiter ...  celestrial object was not calculated.",
                   "4.        Mercur ...  celestrial object was not calculated.",
                   "5.          Moon ...  celestrial object is not visible. ", "", "", std::string(61, '=')}));
  // Venus visible.
  v.F[feld::kBodyEhs][feld::kVenus] = 12.5;
  v.F[feld::kBodyAzimuth][feld::kVenus] = 290.25;
  EXPECT_NE(print::DR_TWIL_PLANETEN_TEXT(v, 'J').find(
                "2.         Venus  Zn: 290 \xF8  15.00 `  ehs :  12 \xF8  30.00 `  \r\n"),
            std::string::npos);
}

TEST(PlannerPrintout, TheProtocolEndsWithARuleOfDoubleLines) {
  const navcore::STELVAR v = evening();
  const std::string p = print::TWILPLAN_PROTOCOL_TEXT(v, 'A', 'N');
  EXPECT_EQ(p, print::DR_TWILPLAN_AUSGABE_TEXT(v, 'A') + print::DR_TWIL_PLANETEN_TEXT(v, 'N') +
                   std::string(61, '\xCD') + "\r\n\r\n");
}

}  // namespace
