// The compass errors, the checks of a worked-out object and the texts of the stored readings:
// the worked examples of the compass check, the sound range rules, and the edges of the checks.
#include "navcore/compass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "navcore/pascal.h"

namespace feld = navcore::feld;

namespace {

using navcore::pascal::Str;

// The tables below fill this by position, so the order of the fields matters: true azimuth, gyro
// bearing, gyro course, compass course, variation, all in degrees.
struct Readings {
  double Zn, GB, GC, CC, Var;
};

// Builds the input of KP_AUSGABE_RECHNEN. The defaults leave the speed error correction switched
// off ("N"), so a caller that passes readings alone gets SEC 0 and AEA equal to GE.
navcore::STELVAR state(const Readings& r, const char* FBK = "N", double VS = 0, double RWK = 0, double lat = 0) {
  navcore::STELVAR v;
  for (auto& row : v.F) row.fill(-777.0);  // poisoned: a result left unwritten shows
  feld::at(v.F, feld::kTrueAzimuth) = r.Zn;
  feld::at(v.F, feld::kGyroBearing) = r.GB;
  feld::at(v.F, feld::kGyroCourse) = r.GC;
  feld::at(v.F, feld::kCompassCourse) = r.CC;
  feld::at(v.F, feld::kVariation) = r.Var;
  // The latitude is set by row in column 0, while the readings above go through feld::Cell, which
  // carries both row and column.
  v.F[feld::kDrLatitude][0] = lat;
  v.FBK_STR = FBK;
  v.VS = VS;
  v.RWK = RWK;
  return v;
}

// The six results as the result window writes them: two decimals.
std::string results(const navcore::STELVAR& v) {
  std::string s;
  // The order of this list is the order of the numbers in each `want` string: GE SEC AEA TCrs CE
  // Dev. Every number is followed by a blank, the last one too, so the expected texts end in a
  // blank.
  for (feld::Cell c : {feld::kGyroError, feld::kSpeedErrorCorrection, feld::kGyroErrorLessSec, feld::kTrueCourse,
                       feld::kCompassError, feld::kDeviation}) {
    s += Str(feld::at(v.F, c), 0, 2) + " ";
  }
  return s;
}

TEST(CompassErrors, TheWorkedExamples) {
  struct Case {
    const char* what;
    Readings r;
    const char* FBK;
    double VS, RWK, lat;
    const char* want;  // GE SEC AEA TCrs CE Dev
  };
  // The first case by hand: GE = 10 - 8 = 2, TCrs = 100 + 2 = 102, CE = 102 - 103 = -1, Dev = -1 -
  // (-2) = 1. With "Y", 20 kt and course 0 at the equator, SEC = -57.3 * 20 / 900 = -1.27 and AEA
  // = 2 + 1.27 = 3.27. At latitude 60 the cosine 0.5 in the divisor doubles SEC to -2.55. TCrs, CE
  // and Dev stay the same throughout, because the true course is taken from GE and not from AEA.
  const Case cases[] = {
      {"no correction", {10, 8, 100, 103, -2}, "N", 20, 0, 0, "2.00 0.00 2.00 102.00 -1.00 1.00 "},
      {"with the correction, 20 kt north at the equator",
       {10, 8, 100, 103, -2},
       "Y",
       20,
       0,
       0,
       "2.00 -1.27 3.27 102.00 -1.00 1.00 "},
      {"lower-case y works too", {10, 8, 100, 103, -2}, "yes", 20, 0, 0, "2.00 -1.27 3.27 102.00 -1.00 1.00 "},
      {"south: the correction changes sign",
       {10, 8, 100, 103, -2},
       "Y",
       20,
       180,
       0,
       "2.00 1.27 0.73 102.00 -1.00 1.00 "},
      {"at 60 degrees latitude it doubles",
       {10, 8, 100, 103, -2},
       "Y",
       20,
       0,
       60,
       "2.00 -2.55 4.55 102.00 -1.00 1.00 "},
      {"course 90: no correction whatever the speed",
       {10, 8, 100, 103, -2},
       "Y",
       35,
       90,
       0,
       "2.00 0.00 2.00 102.00 -1.00 1.00 "},
      {"course 270 likewise", {10, 8, 100, 103, -2}, "Y", 35, 270, 50, "2.00 0.00 2.00 102.00 -1.00 1.00 "},
      {"any other letter: none", {10, 8, 100, 103, -2}, "no", 20, 0, 0, "2.00 0.00 2.00 102.00 -1.00 1.00 "},
      {"an empty letter: none", {10, 8, 100, 103, -2}, "", 20, 0, 0, "2.00 0.00 2.00 102.00 -1.00 1.00 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    navcore::STELVAR v = state(c.r, c.FBK, c.VS, c.RWK, c.lat);
    navcore::KP_AUSGABE_RECHNEN(v);
    EXPECT_EQ(results(v), c.want);
  }
}

// The errors are signed angles in (-180, 180], the true course a direction in [0, 360): no
// result of a bearing near north comes out near 360.
TEST(CompassErrors, ResultsAreReducedToTheirRanges) {
  struct Case {
    const char* what;
    Readings r;
    const char* want;  // GE SEC AEA TCrs CE Dev
  };
  // The first case by hand: 0.5 - 359.5 = -359, reduced to GE 1; TCrs = 120 + 1 = 121, CE = 121 -
  // 118 = 3, Dev = 3 - 1 = 2. In the "-180" case 0 - 180 is turned to +180, TCrs = 180 + 180 = 360
  // becomes 0, and CE = 0 - 180 becomes +180 again.
  const Case cases[] = {
      {"Zn 0.5 with GB 359.5: a gyro error of +1, not -359",
       {0.5, 359.5, 120, 118, 1},
       "1.00 0.00 1.00 121.00 3.00 2.00 "},
      {"Zn 359.5 with GB 0.5: -1, not +359", {359.5, 0.5, 120, 118, 1}, "-1.00 0.00 -1.00 119.00 1.00 0.00 "},
      {"the true course across north upwards", {0.5, 359.5, 359.5, 1, -3}, "1.00 0.00 1.00 0.50 -0.50 2.50 "},
      {"the true course across north downwards", {359.5, 0.5, 0.5, 358, 3}, "-1.00 0.00 -1.00 359.50 1.50 -1.50 "},
      {"compass error across north", {10, 9, 359, 2, 0}, "1.00 0.00 1.00 0.00 -2.00 -2.00 "},
      {"deviation across the half turn", {10, 10, 100, 100, -30}, "0.00 0.00 0.00 100.00 0.00 30.00 "},
      {"exactly half a turn is +180", {180, 0, 0, 0, 0}, "180.00 0.00 180.00 180.00 180.00 180.00 "},
      {"and -180 is +180 too", {0, 180, 180, 180, 0}, "180.00 0.00 180.00 0.00 180.00 180.00 "},
      {"360 and 0 are one direction", {360, 0, 360, 0, 0}, "0.00 0.00 0.00 0.00 0.00 0.00 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    navcore::STELVAR v = state(c.r);
    navcore::KP_AUSGABE_RECHNEN(v);
    EXPECT_EQ(results(v), c.want);
    for (feld::Cell e : {feld::kGyroError, feld::kGyroErrorLessSec, feld::kCompassError, feld::kDeviation}) {
      // The lower bound is excluded and the upper one included, so half a turn has one form only,
      // +180.
      EXPECT_GT(feld::at(v.F, e), -180.0);
      EXPECT_LE(feld::at(v.F, e), 180.0);
      EXPECT_FALSE(std::signbit(feld::at(v.F, e)) && feld::at(v.F, e) == 0.0) << "-0 shows as -0.00";
    }
    EXPECT_GE(feld::at(v.F, feld::kTrueCourse), 0.0);
    EXPECT_LT(feld::at(v.F, feld::kTrueCourse), 360.0);
  }
}

// The worked column adds up line by line, modulo whole turns.
TEST(CompassErrors, TheWorkedColumnAddsUp) {
  // The uneven steps give 8 azimuths by 6 bearings, 48 columns with fractions in them. The other
  // readings are derived from the same two numbers; the variation stays from -30 up to, but not
  // including, 30.
  for (double Zn = 0; Zn < 360; Zn += 47.3) {
    for (double GB = 0.25; GB < 360; GB += 61.7) {
      navcore::STELVAR v = state({Zn, GB, std::fmod(Zn * 3, 360), std::fmod(GB * 5, 360), std::fmod(Zn, 60) - 30}, "Y",
                                 17, std::fmod(GB * 7, 360), -45);
      navcore::KP_AUSGABE_RECHNEN(v);
      auto at = [&](feld::Cell c) { return feld::at(v.F, c); };
      // std::remainder takes the nearest whole turn away, so -359 and 1 count as equal, and so do
      // two values a rounding error apart on either side of north. A plain difference would fail
      // there.
      auto same = [](double a, double b) { return std::fabs(std::remainder(a - b, 360.0)) < 1e-9; };
      EXPECT_TRUE(same(at(feld::kTrueAzimuth) - at(feld::kGyroBearing), at(feld::kGyroError)));
      EXPECT_TRUE(same(at(feld::kGyroError) - at(feld::kSpeedErrorCorrection), at(feld::kGyroErrorLessSec)));
      // The true course uses the whole gyro error, before the speed error correction is taken off.
      EXPECT_TRUE(same(at(feld::kGyroCourse) + at(feld::kGyroError), at(feld::kTrueCourse)));
      EXPECT_TRUE(same(at(feld::kTrueCourse) - at(feld::kCompassCourse), at(feld::kCompassError)));
      EXPECT_TRUE(same(at(feld::kCompassError) - at(feld::kVariation), at(feld::kDeviation)));
    }
  }
}

// The correction is switched on here so that all six results are really computed, SEC with a value
// other than 0.
TEST(CompassErrors, OnlyTheResultCellsAreWritten) {
  navcore::STELVAR v = state({10, 8, 100, 103, -2}, "Y", 20, 0, 0);
  navcore::FELD before = v.F;
  navcore::KP_AUSGABE_RECHNEN(v);
  for (feld::Cell c : {feld::kGyroError, feld::kSpeedErrorCorrection, feld::kGyroErrorLessSec, feld::kTrueCourse,
                       feld::kCompassError, feld::kDeviation}) {
    // The six result cells are copied into the old picture, so the comparison of the whole array
    // below fails on a change in any other cell, the readings and the poisoned ones included.
    before[c.row][c.column] = v.F[c.row][c.column];
  }
  EXPECT_EQ(before, v.F);
}

TEST(CompassErrors, SpeedErrorCorrectionFormula) {
  // -57.3 * VS * cos(course) / (cos(latitude) * 900), degrees.
  EXPECT_NEAR(navcore::speed_error_correction(20, 0, 0), -57.3 * 20 / 900, 1e-12);
  // sqrt(0.5) is the cosine of 45 degrees, sqrt(0.75) that of 30.
  EXPECT_NEAR(navcore::speed_error_correction(12, 45, 30), -57.3 * 12 * std::sqrt(0.5) / (std::sqrt(0.75) * 900), 1e-9);
  // Course 180 has the cosine -1, which turns the sign; latitude -30 counts like 30.
  EXPECT_NEAR(navcore::speed_error_correction(12, 180, -30), 57.3 * 12 / (std::sqrt(0.75) * 900), 1e-9);
  // Exactly 0 is demanded: the cosine of 90 degrees worked in radians comes out near 6e-17, so the
  // bare formula would leave a tiny remainder.
  EXPECT_EQ(navcore::speed_error_correction(35, 90, 10), 0.0);
  EXPECT_EQ(navcore::speed_error_correction(35, 270, 10), 0.0);
  EXPECT_EQ(navcore::speed_error_correction(35, -90, 10), 0.0);
  // -57.3 times a speed of 0 is -0 in floating point, which would be printed as "-0.00".
  EXPECT_FALSE(std::signbit(navcore::speed_error_correction(0, 0, 0)));
  // The first character decides, in either case; a leading blank is not skipped, so " Y" means
  // off.
  EXPECT_TRUE(navcore::speed_error_correction_on("Y"));
  EXPECT_TRUE(navcore::speed_error_correction_on("yes"));
  EXPECT_FALSE(navcore::speed_error_correction_on("N"));
  EXPECT_FALSE(navcore::speed_error_correction_on(""));
  EXPECT_FALSE(navcore::speed_error_correction_on(" Y"));
}

TEST(CompassAngles, SignedFullCircleAndDifference) {
  struct Case {
    double x, sign, circle;
  };
  // Each case is the angle, its signed form in (-180, 180] and its direction in [0, 360). For 725,
  // two turns come off and 5 is left; -725 gives -5 and 355. The last case is the trap: -1e-15 +
  // 360 rounds to 360.0 in a double, which is outside the range, so the direction must be 0.
  for (const Case c : {Case{0, 0, 0}, Case{180, 180, 180}, Case{-180, 180, 180}, Case{181, -179, 181},
                       Case{-181, 179, 179}, Case{359, -1, 359}, Case{360, 0, 0}, Case{-360, 0, 0}, Case{725, 5, 5},
                       Case{-725, -5, 355}, Case{540, 180, 180}, Case{-1e-15, -1e-15, 0}}) {
    SCOPED_TRACE(c.x);
    EXPECT_DOUBLE_EQ(navcore::signed_angle(c.x), c.sign);
    EXPECT_DOUBLE_EQ(navcore::full_circle(c.x), c.circle);
    EXPECT_LT(navcore::full_circle(c.x), 360.0);
  }
  // The difference has no sign and goes the short way round: 359.5 and 0.5 are 1 apart in either
  // order, and 180 is the largest value.
  EXPECT_DOUBLE_EQ(navcore::angular_difference(359.5, 0.5), 1.0);
  EXPECT_DOUBLE_EQ(navcore::angular_difference(0.5, 359.5), 1.0);
  EXPECT_DOUBLE_EQ(navcore::angular_difference(10, 190), 180.0);
  EXPECT_DOUBLE_EQ(navcore::angular_difference(100, 97), 3.0);
}

// Sets the three cells that the cases below vary; the object's kind is passed to the check
// separately, as FALL.
navcore::STELVAR checked(double altitude, double Zn, double GB) {
  navcore::STELVAR v;
  feld::at(v.F, feld::kObjectAltitude) = altitude;
  feld::at(v.F, feld::kTrueAzimuth) = Zn;
  feld::at(v.F, feld::kGyroBearing) = GB;
  return v;
}

TEST(ObjectChecks, TheirEdgesAndOrder) {
  struct Case {
    const char* what;
    char FALL;
    double altitude, Zn, GB;
    bool out_of_sight, too_high, azimuth_wrong;
  };
  // The limits themselves: out of sight up to and including 1 degree, too high above 65, azimuth
  // wrong above 3 degrees of difference. Out of sight ends the checks: at altitude 0.5 with 120
  // against 200 only the first flag is set. Too high does not, so at 70 degrees with 120 against
  // 130 both later flags are set. Across north, 358 and 2 are 4 apart and raise the alarm.
  const Case cases[] = {
      {"a good bearing", '1', 20, 120, 121, false, false, false},
      {"at 1 degree the object is out of sight", '1', 1.0, 120, 121, true, false, false},
      {"just above 1 degree it is not", '1', 1.01, 120, 121, false, false, false},
      {"below the horizon", '3', -20, 120, 300, true, false, false},
      {"out of sight: no further check", '4', 0.5, 120, 200, true, false, false},
      {"exactly 65 degrees: no warning", '1', 65.0, 120, 121, false, false, false},
      {"65.01 degrees: too high", '1', 65.01, 120, 121, false, true, false},
      {"too high and off in azimuth", '5', 70, 120, 130, false, true, true},
      {"3.0 degrees off: no alarm", '2', 30, 120, 123, false, false, false},
      {"3.01 degrees off: the azimuth is not correct", '2', 30, 120, 123.01, false, false, true},
      {"across north: 359.5 and 0.5 are 1 degree apart", '1', 30, 359.5, 0.5, false, false, false},
      {"across north the other way", '6', 30, 0.5, 359.5, false, false, false},
      {"across north and really off", '7', 30, 358.0, 2.0, false, false, true},
      {"a landmark is never checked in azimuth", '8', 45, 123.4, 300, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const navcore::ObjectChecks k = navcore::KP_OBJEKT_PRUEFEN(checked(c.altitude, c.Zn, c.GB), c.FALL);
    EXPECT_EQ(k.out_of_sight, c.out_of_sight);
    EXPECT_EQ(k.too_high, c.too_high);
    EXPECT_EQ(k.azimuth_wrong, c.azimuth_wrong);
  }
}

// The keys '1' to '8' stand for the objects in this order. The texts have fixed widths, 13
// characters in the list and 12 in print, so a changed text must keep its padding.
TEST(BearingObjects, TheListOfEight) {
  const char* list[] = {"Sun .........", "Star ........", "Moon ........", "Mars ........",
                        "Venus .......", "Jupiter .....", "Mercur ......", "Landmark ...."};
  const char* printed[] = {"S u n       ", "S t a r     ", "M o o n     ", "M a r s     ",
                           "V e n u s   ", "Jupiter     ", "M e r c u r ", "Landmark    "};
  for (int k = 0; k < 8; ++k) {
    const auto o = navcore::bearing_object(static_cast<char>('1' + k));
    // An ASSERT, because the lines below dereference the optional.
    ASSERT_TRUE(o.has_value());
    EXPECT_EQ(o->list_text, list[k]);
    EXPECT_EQ(o->list_text.size(), 13u);
    EXPECT_EQ(o->printed_name, printed[k]);
    EXPECT_EQ(o->printed_name.size(), 12u);
  }
  // '0' and '9' are the neighbours just outside the valid keys.
  for (char none : {'\0', ' ', '0', '9', '\x1b', 'D'}) EXPECT_FALSE(navcore::bearing_object(none).has_value());
  EXPECT_TRUE(navcore::is_landmark('8'));
  EXPECT_FALSE(navcore::is_landmark('1'));
  EXPECT_FALSE(navcore::is_landmark(' '));
}

// A stored reading comes back in its field of 5 with the shortest text that gives the value back:
// "12.34" stays "12.34" on every reload, and is never cut to "12.3".
TEST(ReadingText, TheShortestTextThatFitsTheField) {
  struct Case {
    double x;
    const char* want;
  };
  // 123.45 needs six characters, so one decimal is dropped and it becomes "123.5", while -2.25
  // just fits in five. -10.25 is an exact tie in binary and goes away from zero, to "-10.3".
  // Trailing zeros are not written: 12.0 is "12".
  for (const Case c : {Case{12.34, "12.34"}, Case{12.3, "12.3"}, Case{12.0, "12"}, Case{0.0, "0"}, Case{360.0, "360"},
                       Case{359.5, "359.5"}, Case{123.45, "123.5"}, Case{-10.2, "-10.2"}, Case{-10.25, "-10.3"},
                       Case{-2.25, "-2.25"}, Case{0.05, "0.05"}, Case{99.99, "99.99"}}) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(navcore::reading_text(c.x), c.want);
  }
  // Reloading what was shown gives the same text again.
  for (double x : {12.34, 7.5, 123.45, -29.99, 359.99}) {
    std::string shown = navcore::reading_text(x);
    for (int reload = 0; reload < 3; ++reload) {
      double back = 0;
      int code = 0;
      navcore::pascal::Val(shown, back, code);
      ASSERT_EQ(code, 0) << shown;
      // The comparison is with the first text and not with x, since the first showing may round:
      // 123.45 becomes "123.5", and from then on 123.5 must stay "123.5".
      EXPECT_EQ(navcore::reading_text(back), shown);
    }
  }
}

}  // namespace
