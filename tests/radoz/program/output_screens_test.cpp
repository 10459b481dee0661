// The output screens of the documents program as whole screens (golden text), on documents
// written here cell by cell as the programs store them: sun documents of two sights (the fix of
// the two-line slot, no error radius, no ellipse), of three with the error ellipse, of five with
// one line removed (the residuals, the line under the table), of a fix south of the equator from
// a dead reckoning north of it, one stored as "no fix"; star-sight documents of three stars and of
// eight with six lines removed; morning and evening preparations (a sector without a star, the
// Moon and the planets visible, not visible and not calculated); compass documents of a landmark
// and of a star.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "navcore/twilight.h"
#include "tests/radoz/program/radoz_program.h"
#include "tests/support/data_file.h"

namespace {

namespace off = test_support::offset;
using test_support::DataFile;
using test_support::real_cell;

// The index counts records from zero while the screen counts from one. The golden screens below
// all carry "No.: 3" in the menu bar, so a change here means editing each of them as well.
constexpr int kDoc = 2;  // the record the documents are written to: "No.: 3"

// The voyage data every document begins with.
void voyage(DataFile& f, double day, double month, double year, double time, double lat, double lon, double speed,
            double course, double eye) {
  // The date takes three neighbouring reals, six bytes apart: for 21 June 2024 the 21 lies at
  // RECDATUM, the 6 at RECDATUM + 6 and the 2024 at RECDATUM + 12.
  const double values[] = {day, month, year};
  for (int i = 0; i < 3; ++i) f.set_real(kDoc, off::RECDATUM + 6 * i, values[i]);
  // Times are decimal hours: the 17.25 of the compass documents is shown as "17 h 15 :  0".
  f.set_real(kDoc, off::RECZEIT, time);
  // Positions are signed degrees with north and east positive: a latitude of 51.5 is shown as 51 °
  // 30.00 N, a longitude of -0.1 as 0 ° 6.00 W.
  f.set_real(kDoc, off::RECBREITE, lat);
  f.set_real(kDoc, off::RECLAENGE, lon);
  // The eye height is in metres. It is the last parameter of this function although it is stored
  // before speed and course, so callers must keep to the order of the signature, not to the order
  // of these lines.
  f.set_real(kDoc, off::RECAH, eye);
  // Speed is in knots and course in degrees. The compass screens show both; the golden sight and
  // preparation screens show neither.
  f.set_real(kDoc, off::RECFAHRT, speed);
  f.set_real(kDoc, off::RECKURS, course);
}

// One sight or star of a sight document: its names, time, sextant altitude, azimuth, intercept
// and residual (degrees), its temperatures.
struct Sight {
  // The two names go to different name rows of the same column. The output table prints the line
  // name, which is why the star screens read SIRIUS and not Sirius.
  std::string line_name, input_name;
  // The time is in decimal hours and the rest in degrees, so minutes of arc have to be divided by
  // 60 first. An intercept of 2.4 / 60 is shown as 0 ° 2.40. A residual of 0.3 / 60 is shown as
  // 0.30 NM, because a minute of arc on a great circle is one nautical mile.
  double time, ka, azimuth, intercept, residual;
};

// The fix cells of a sight document.
struct Fix {
  // Positions and direction are in degrees, the time in decimal hours, radius and distance in
  // nautical miles. A radius of 0 leaves the "Error radius" line off the screen; the document
  // without a fix carries -1 instead.
  double dr_lat, dr_lon, lat, lon, radius, time, direction, distance;
  // The two axes in nautical miles and the angle in degrees. They come last and have defaults, so
  // a document without an ellipse ends its initialiser at the distance; the zeros then stored make
  // the screen leave out both ellipse lines.
  double a = 0, b = 0, gamma = 0;
};

// Builds a whole sight document: the voyage data, one column of cells per sight, then the fix in
// cells of its own. The lat and lon parameters are the voyage's position, which differs from the
// dead reckoning in x. The sight screens print the latter, so a program reading the wrong pair
// would not match the golden text.
DataFile sight_document(const std::vector<Sight>& sights, int erased, const Fix& x, double lat = 54.5,
                        double lon = 10.25) {
  DataFile f(kDoc);
  // Only the position varies between the sight documents. Date, voyage time, speed, course and eye
  // height are fixed, and none of them appears on the golden sight screens.
  voyage(f, 21, 6, 2024, 7.0, lat, lon, 12, 45, 10);
  // The position in the vector is the column in the record: sight c has its names, readings, line
  // and temperatures all in column c. The order of the vector is therefore also the order of the
  // lines on the screen.
  for (std::size_t i = 0; i < sights.size(); ++i) {
    const int c = static_cast<int>(i);
    const Sight& s = sights[i];
    f.set_name(kDoc, 0, c, s.line_name);
    f.set_name(kDoc, 1, c, s.input_name);
    // The readings and the line worked out from them lie in different blocks: time and altitude in
    // RECZAHLE, azimuth, intercept and residual in RECZAHLA. The document with one removed line
    // relies on this, since there the lines no longer match the sights of the same column.
    f.set_real(kDoc, real_cell(off::RECZAHLE, 0, c), s.time);
    f.set_real(kDoc, real_cell(off::RECZAHLE, 1, c), s.ka);
    f.set_real(kDoc, real_cell(off::RECZAHLA, 0, c), s.azimuth);
    f.set_real(kDoc, real_cell(off::RECZAHLA, 1, c), s.intercept);
    // Stored for each sight, but the screen has its "Error to position" column only when lines
    // were removed.
    f.set_real(kDoc, real_cell(off::RECZAHLA, 4, c), s.residual);
    // The two temperatures drift apart by two degrees a column: 15.5 and 12.25 for the first
    // sight, 17.5 and 10.25 for the third. They differ from column to column, and the output
    // screen does not print them.
    f.set_real(kDoc, real_cell(off::RECTEMP, 0, c), 15.5 + c);
    f.set_real(kDoc, real_cell(off::RECTEMP, 1, c), 12.25 - c);
  }
  // The order is that of the stored row: dead reckoning, fix, error radius, time of the fix. With
  // the first sun document, column 2 gets the latitude 55 ° 30.59 and column 5 the 14.5 that is
  // shown as "14 h 30 :  0".
  const double cells[] = {x.dr_lat, x.dr_lon, x.lat, x.lon, x.radius, x.time};
  for (int k = 0; k < 6; ++k) f.set_real(kDoc, real_cell(off::RECZAHLA, 2, k), cells[k]);
  // Direction and distance lead from the dead reckoning to the fix and are stored as given, not
  // worked out here. The screen prints them after "FA".
  f.set_real(kDoc, real_cell(off::RECZAHLA, 3, 0), x.direction);
  f.set_real(kDoc, real_cell(off::RECZAHLA, 3, 1), x.distance);
  // The cell holds the column of the last sight, not the number of sights: five sights store 4.
  // The size is turned into a double before the 1 is taken off, so the subtraction is not done in
  // unsigned arithmetic.
  f.set_real(kDoc, real_cell(off::RECZAHLA, 3, 2), static_cast<double>(sights.size()) - 1);
  // The number of removed lines is what shortens the table: five sights with one removed give four
  // rows, eight with six removed give two. Any of these non-zero counts also brings up the
  // residual column and the notice below the table.
  f.set_real(kDoc, real_cell(off::RECZAHLA, 3, 3), erased);
  // The ellipse lies in the RECZAHLE block, apart from the other results of the fix. It is written
  // even when it is zero, so each document has a defined value there.
  f.set_real(kDoc, real_cell(off::RECZAHLE, 4, 0), x.a);
  f.set_real(kDoc, real_cell(off::RECZAHLE, 4, 1), x.b);
  f.set_real(kDoc, real_cell(off::RECZAHLE, 4, 2), x.gamma);
  return f;
}

// A sun sight as the sun-sight program stores it: the line " position line ", the input name
// " n. pos.line ".
Sight sun(int n, double time, double ka, double azimuth, double intercept, double residual = 0) {
  // The blanks around both names belong to the stored text. The number is in the input name only;
  // the "1." of the output table stands in front of the line name, which has none.
  return {" position line ", " " + std::to_string(n) + ". pos.line ", time, ka, azimuth, intercept, residual};
}

// Joins degrees and minutes, or hours and minutes: dm(17, 30.25) is 17 h 30 m 15 s. Both parts
// must be positive and the sign goes before the call. -dm(33, 52.2) is -33.87, while dm(-33, 52.2)
// would give -32.13.
double dm(double degrees, double minutes) { return degrees + minutes / 60; }

// ---- Sun documents ----

const std::vector<Sight> kTwoSights = {sun(1, 7.5, dm(33, 12.4), 95.5, 2.4 / 60),
                                       sun(2, 14.5, dm(45, 5.1), 225.25, -1.8 / 60)};

// The fix lies 3.05 minutes south and 1.73 minutes west of the dead reckoning. At this latitude
// the westing shrinks to about 0.98 NM, which gives the stored 3.2 NM in direction 197.81. The
// radius is 0 and the ellipse is left out, so the right half of the screen stays empty below the
// longitude.
DataFile two_sights() {
  return sight_document(kTwoSights, 0,
                        {dm(55, 33.64), dm(12, 6.04), dm(55, 30.59), dm(12, 4.31), 0, 14.5, 197.81, 3.2});
}

// The first and last sights and the fix are those of the two-sight document, with an 11 h sight
// between them. What the screen gains is the third row, the error radius and the two ellipse
// lines.
DataFile three_sights() {
  return sight_document(
      {sun(1, 7.5, dm(33, 12.4), 95.5, 2.4 / 60), sun(2, 11, dm(57, 40.25), 170.75, 0.5 / 60),
       sun(3, 14.5, dm(45, 5.1), 225.25, -1.8 / 60)},
      0, {dm(55, 33.64), dm(12, 6.04), dm(55, 30.59), dm(12, 4.31), 0.73, 14.5, 197.81, 3.2, 0.88, 0.65, 149.94});
}

// Column 3 joins two different sights: its time and altitude are those of the 13 h sight, its
// azimuth of 225.25 and intercept of -1.8 minutes come from the 14.5 h one. The fourth row of the
// screen must show that line. The residuals here are not zero, so the column "Error to position"
// has values of both signs.
DataFile five_sights_one_removed() {
  // The line of the 13 h sight was removed: the sights stay in their columns, the four lines left
  // stand in columns 0..3 (column 4 empty, as the removal left it).
  return sight_document(
      {sun(1, 7.5, dm(33, 12.4), 95.5, 2.4 / 60, 0.3 / 60), sun(2, 9, dm(47, 1.15), 118.0, 1.1 / 60, -0.45 / 60),
       sun(3, 11, dm(57, 40.25), 170.75, 0.5 / 60, 0.12 / 60), sun(4, 13, dm(53, 20.5), 225.25, -1.8 / 60, -0.06 / 60),
       sun(5, 14.5, dm(45, 5.1), 0, 0, 0)},
      1, {dm(55, 33.64), dm(12, 6.04), dm(55, 30.59), dm(12, 4.31), 0.73, 14.5, 197.81, 3.2, 0.88, 0.65, 149.94});
}

DataFile fix_south_of_the_dead_reckoning() {
  // Near the equator: the dead reckoning 0 01.50 N 0 00.50 W, the fix 0 02.25 S 0 01.00 E.
  return sight_document(kTwoSights, 0, {dm(0, 1.5), -dm(0, 0.5), -dm(0, 2.25), dm(0, 1), 0, 14.5, 153.43, 4.19},
                        dm(0, 30), -dm(1, 15));
}

// The radius is -1 here, where the two-sight fix has 0, and direction and distance are zero. The
// position cells still hold valid degrees, so the program has to recognise the case by something
// other than an empty position. The time of 11 h is still shown.
DataFile no_fix() {
  // Two sights on one azimuth: the lines are parallel, the fix cells hold the dead reckoning.
  return sight_document({sun(1, 11, dm(57, 40.25), 170.75, 0.5 / 60), sun(2, 11, dm(57, 40.25), 170.75, 0.5 / 60)}, 0,
                        {dm(54, 58.2), dm(10, 58.4), dm(54, 58.2), dm(10, 58.4), -1, 11, 0, 0});
}

// ---- Star-sight documents ----

DataFile three_stars() {
  // The star names take the place of " position line " and stand flush right in the table. West
  // longitudes are negative: the -12.6 of the fix is shown as 12 ° 36.00 W, the -12.55 of the dead
  // reckoning as 12 ° 33.00 W.
  return sight_document({{"SIRIUS", "Sirius", dm(18, 40), dm(30, 15), 150, 3.0 / 60, 0},
                         {"CAPELLA", "Capella", dm(18, 42.5), dm(45, 30.5), 30, -1.2 / 60, 0},
                         {"REGULUS", "Regulus", 18.75, dm(60, 5.25), 270, 0.6 / 60, 0}},
                        0, {36.2, -12.55, 36.25, -12.6, 1.25, 18.75, 215.5, 3.6, 1.5, 0.9, 40});
}

// Fills all eight columns by formula and then declares six lines removed. Unlike the five-sight
// document, the columns past the remaining lines keep their values, so the screen is right only if
// the table stops after two rows and ignores what lies in columns 2 to 7.
DataFile eight_stars_six_removed() {
  const char* const names[8] = {"SIRIUS", "CAPELLA",    "REGULUS", "PROCYON",
                                "POLLUX", "BETELGEUSE", "RIGEL",   "ALDEBARAN"};
  std::vector<Sight> s;
  for (int c = 0; c < 8; ++c) {
    std::string typed = names[c];
    // Turns CAPELLA into Capella by shifting every letter but the first. This works only for names
    // made of the capitals A to Z; a blank or a digit in a new name would come out as another
    // character.
    for (std::size_t i = 1; i < typed.size(); ++i) typed[i] = static_cast<char>(typed[i] - 'A' + 'a');
    // The intercepts start below zero and pass through it: -1 minute for column 0, exactly 0 for
    // column 1. The two rows shown thus test a negative value and a zero printed without a sign.
    // The residuals are 0 and 0.1 minutes, shown as 0.00 and 0.10 NM.
    s.push_back({names[c], typed, dm(18, 40 + c), dm(20 + 5 * c, 1.5 * c), 45.0 * c, (c - 1) / 60.0, 0.1 * c / 60});
  }
  // 18 h 47 is the time of the eighth star, 40 + 7 minutes past the hour, although its line is not
  // among those shown. A radius is given but no ellipse, which shows that the two are left out
  // independently of each other.
  return sight_document(s, 6, {36.2, -12.55, 36.25, -12.6, 2.5, dm(18, 47), 215.5, 3.6});
}

// ---- Preparations ----

// The window, the observation time and its position; per sector the recommended star (sector 3
// without one); the Moon and the planets: Mars not worked out, Venus visible, Jupiter not
// visible, Mercury not worked out, the Moon visible.
DataFile preparation(double time, double earliest, double latest, double at, double lat, double lon) {
  // Fills the two halves of a preparation screen: voyage, observation position and time window on
  // the left, the eight sectors with the Moon and the planets on the right. Cells it does not
  // write matter too, since the screen words "was not calculated" for them.
  DataFile f(kDoc);
  // The same position goes to the voyage and, further down, to the observation. Both position
  // blocks on the left of the screen therefore read alike.
  voyage(f, 21, 6, 2024, time, lat, lon, 14, 300, 12);
  // The times are hours of the voyage's day, and the observation time may be negative: -0.25 is 23
  // h 45 of the day before. The earliest limit can also be navcore::kNoLimit, which is shown as
  // "not possible".
  const double cells[] = {5, earliest, latest, at, lat, lon};
  for (int k = 0; k < 6; ++k) f.set_real(kDoc, real_cell(off::RECZAHLE, 0, k), cells[k]);
  const char* const stars[8] = {"KOCHAB", "VEGA", "", "ANTARES", "NUNKI", "FOMALHAUT", "ALTAIR", "DENEB"};
  for (int c = 0; c < 8; ++c) {
    f.set_name(kDoc, 0, c, stars[c]);
    // The sector without a star gets no azimuth or altitude. Its row is still printed, with 0 °
    // 0.00 in both columns, so the numbering of the later sectors does not move up.
    if (c == 2) continue;
    // Each azimuth lies a little past the middle of its 45-degree sector, by a quarter of a degree
    // more each time. Sector 4 (c = 3) gets 22.5 + 135 + 0.75 = 158.25, shown as 158 ° 15.00.
    f.set_real(kDoc, real_cell(off::RECZAHLA, 0, c), 22.5 + 45 * c + 0.25 * c);
    // Six degrees and 7.5 minutes more per sector: for c = 3 this is 33 ° 22.50, for c = 7 it is
    // 57 ° 52.50. No two rows share a value, so a mixed-up column shows at once.
    f.set_real(kDoc, real_cell(off::RECZAHLA, 1, c), dm(15 + 6 * c, 7.5 * c));
  }
  // Row 2 holds the altitudes and row 3 the azimuths, the reverse of the order on the screen. The
  // columns run Mars, Venus, Jupiter, Mercury, Moon; columns 0 and 3 are left unwritten here and
  // appear as "was not calculated !".
  f.set_real(kDoc, real_cell(off::RECZAHLA, 2, 1), dm(12, 30.5));  // Venus
  f.set_real(kDoc, real_cell(off::RECZAHLA, 3, 1), 285.25);
  // The altitude below the horizon is what makes the row read "was not visible !". The azimuth of
  // 40 is stored with it but must not appear on the screen.
  f.set_real(kDoc, real_cell(off::RECZAHLA, 2, 2), -4.5);  // Jupiter
  f.set_real(kDoc, real_cell(off::RECZAHLA, 3, 2), 40.0);
  f.set_real(kDoc, real_cell(off::RECZAHLA, 2, 4), dm(33, 1.25));  // the Moon
  f.set_real(kDoc, real_cell(off::RECZAHLA, 3, 4), 140.5);
  return f;
}

// ---- Compass documents ----

// A compass check of object FALL: GC 100, GB, CC 103, Var -3, the bearing at 17 h 30 m 15 s; Zn
// (TB), GE, AEA, TCrs, CE, Dev as the compass check worked them out with an SEC of -0.5. The
// voyage's course (145) is not the true course of the check.
DataFile compass(int FALL, double Zn, double GB, const std::string& star) {
  // Works the compass calculation forward from the readings, so the stored results agree with each
  // other and the columns on the screen add up. The object number decides how the first value is
  // labelled and whether a star's name is shown.
  DataFile f(kDoc);
  voyage(f, 21, 6, 2024, 17.25, 51.5, -0.1, 14, 145, 15);
  // Each value uses those before it, so their order in this declaration matters. For the landmark:
  // GE = 123.4 - 122 = 1.4, TCrs = 100 + 1.4 = 101.4, CE = 101.4 - 103 = -1.6.
  const double GC = 100, CC = 103, Var = -3, SEC = -0.5, GE = Zn - GB, TCrs = GC + GE, CE = TCrs - CC;
  // The readings fill columns 0 to 4 of the first RECZAHLE row. The last is the time of the
  // bearing, 17 h 30 m 15 s, which differs from the voyage's 17.25 so that the two times on the
  // screen can be told apart.
  const double readings[] = {GC, GB, CC, Var, dm(17, 30.25)};
  for (int k = 0; k < 5; ++k) f.set_real(kDoc, real_cell(off::RECZAHLE, 0, k), readings[k]);
  // Subtracting a negative value raises the result: AEA = 1.4 + 0.5 = 1.9 and Dev = -1.6 + 3 = 1.4
  // for the landmark. For the star, with GE = 1.5, they are 2.0 and 1.5.
  const double results[] = {Zn, GE, GE - SEC, TCrs, CE, CE - Var};
  for (int k = 0; k < 6; ++k) f.set_real(kDoc, real_cell(off::RECZAHLA, 0, k), results[k]);
  // The second row begins with the correction and the object number. An 8 gives the label "TB" and
  // the word Landmark, a 2 gives "Zn" and the line with the star's name.
  f.set_real(kDoc, real_cell(off::RECZAHLA, 1, 0), SEC);
  f.set_real(kDoc, real_cell(off::RECZAHLA, 1, 1), FALL);
  f.set_name(kDoc, 0, 0, star);
  return f;
}

// The output screens, rows 1..25 (the menu bar waits on row 2). The first character of each
// literal is the line end after its opening, which golden() drops.
std::string golden(const char* text) { return text + 1; }

// The comparison covers the whole text, so every blank and frame character counts; a row that is
// edited must keep its width. The closing delimiter stands on a line of its own because the
// expected text has a line end after the last row too.
const char* const kTwoSightsScreen = R"(
╒══════════════════════════════════════════════════════════════════════════════╕
│  Quit  Calc. from  Input data  Output data  Graphic  Print         No.: 3    │
╞══════════════════════════════════════════════════════════════════════════════╡
│                            Fix position                                      │
│   UT1 : 14 h 30 :  0       Lat:  55 °  30.59 ` N   FA : 197.81 ° / 3.20 NM   │
│                            Lon:  12 °   4.31 ` E                             │
│   Dead reckoning position                                                    │
│   Lat:  55 °  33.64 ` N                                                      │
│   Lon:  12 °   6.04 ` E                                                      │
│                                                                              │
│                      Azimuth        Altitude intercept                       │
│                                                                              │
│   1. position line   95 °  30.00 `    0 °   2.40 `                           │
│   2. position line  225 °  15.00 `  - 0 °   1.80 `                           │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│    Output data of a document                                                 │
│                                                                              │
╞══════════════════════════════════════════════════════════════════════════════╡
│                                                                              │
╘══════════════════════════════════════════════════════════════════════════════╛
)";

// The ellipse lines share rows 8 and 9 with the dead reckoning. No line was removed, so the table
// has no "Error to position" heading even though there are more sights than a fix needs.
const char* const kThreeSightsWithTheirEllipseScreen = R"(
╒══════════════════════════════════════════════════════════════════════════════╕
│  Quit  Calc. from  Input data  Output data  Graphic  Print         No.: 3    │
╞══════════════════════════════════════════════════════════════════════════════╡
│                            Fix position                                      │
│   UT1 : 14 h 30 :  0       Lat:  55 °  30.59 ` N   FA : 197.81 ° / 3.20 NM   │
│                            Lon:  12 °   4.31 ` E   Error radius: 0.73 NM     │
│   Dead reckoning position                                                    │
│   Lat:  55 °  33.64 ` N    Ellips error : axis  a:  0.88 NM  b:  0.65 NM     │
│   Lon:  12 °   6.04 ` E    Angle betw. meridian & great axis : 149.94 °      │
│                                                                              │
│                      Azimuth        Altitude intercept                       │
│                                                                              │
│   1. position line   95 °  30.00 `    0 °   2.40 `                           │
│   2. position line  170 °  45.00 `    0 °   0.50 `                           │
│   3. position line  225 °  15.00 `  - 0 °   1.80 `                           │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│    Output data of a document                                                 │
│                                                                              │
╞══════════════════════════════════════════════════════════════════════════════╡
│                                                                              │
╘══════════════════════════════════════════════════════════════════════════════╛
)";

// The notice stands in row 18, which is row 13 of the first line plus the five sights, not plus
// the four lines left. That is why a blank row separates it from the table.
const char* const kFiveSightsOneLineRemovedScreen = R"(
╒══════════════════════════════════════════════════════════════════════════════╕
│  Quit  Calc. from  Input data  Output data  Graphic  Print         No.: 3    │
╞══════════════════════════════════════════════════════════════════════════════╡
│                            Fix position                                      │
│   UT1 : 14 h 30 :  0       Lat:  55 °  30.59 ` N   FA : 197.81 ° / 3.20 NM   │
│                            Lon:  12 °   4.31 ` E   Error radius: 0.73 NM     │
│   Dead reckoning position                                                    │
│   Lat:  55 °  33.64 ` N    Ellips error : axis  a:  0.88 NM  b:  0.65 NM     │
│   Lon:  12 °   6.04 ` E    Angle betw. meridian & great axis : 149.94 °      │
│                                                                              │
│                      Azimuth        Altitude intercept    Error to           │
│                                                           position           │
│   1. position line   95 °  30.00 `    0 °   2.40 `         0.30 NM           │
│   2. position line  118 °   0.00 `    0 °   1.10 `        -0.45 NM           │
│   3. position line  170 °  45.00 `    0 °   0.50 `         0.12 NM           │
│   4. position line  225 °  15.00 `  - 0 °   1.80 `        -0.06 NM           │
│                                                                              │
│   One position line removed  !!!!                                            │
│                                                                              │
│                                                                              │
│    Output data of a document                                                 │
│                                                                              │
╞══════════════════════════════════════════════════════════════════════════════╡
│                                                                              │
╘══════════════════════════════════════════════════════════════════════════════╛
)";

// The letters S and E belong to the fix, N and W to the dead reckoning, all with 0 ° in front. The
// second intercept shows the same case for a sign: its minus stands apart from the zero degrees.
const char* const kFixSouthOfTheDeadReckoningScreen = R"(
╒══════════════════════════════════════════════════════════════════════════════╕
│  Quit  Calc. from  Input data  Output data  Graphic  Print         No.: 3    │
╞══════════════════════════════════════════════════════════════════════════════╡
│                            Fix position                                      │
│   UT1 : 14 h 30 :  0       Lat:   0 °   2.25 ` S   FA : 153.43 ° / 4.19 NM   │
│                            Lon:   0 °   1.00 ` E                             │
│   Dead reckoning position                                                    │
│   Lat:   0 °   1.50 ` N                                                      │
│   Lon:   0 °   0.50 ` W                                                      │
│                                                                              │
│                      Azimuth        Altitude intercept                       │
│                                                                              │
│   1. position line   95 °  30.00 `    0 °   2.40 `                           │
│   2. position line  225 °  15.00 `  - 0 °   1.80 `                           │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│    Output data of a document                                                 │
│                                                                              │
╞══════════════════════════════════════════════════════════════════════════════╡
│                                                                              │
╘══════════════════════════════════════════════════════════════════════════════╛
)";

// The message takes the place of the fix latitude and longitude, and "FA" is gone with them. The
// dead reckoning and both position lines are still listed, which lets the reader see that the two
// azimuths are equal.
const char* const kNoFixScreen = R"(
╒══════════════════════════════════════════════════════════════════════════════╕
│  Quit  Calc. from  Input data  Output data  Graphic  Print         No.: 3    │
╞══════════════════════════════════════════════════════════════════════════════╡
│                            Fix position                                      │
│   UT1 : 11 h  0 :  0       no fix                                            │
│                            (the lines of position are parallel)              │
│   Dead reckoning position                                                    │
│   Lat:  54 °  58.20 ` N                                                      │
│   Lon:  10 °  58.40 ` E                                                      │
│                                                                              │
│                      Azimuth        Altitude intercept                       │
│                                                                              │
│   1. position line  170 °  45.00 `    0 °   0.50 `                           │
│   2. position line  170 °  45.00 `    0 °   0.50 `                           │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│    Output data of a document                                                 │
│                                                                              │
╞══════════════════════════════════════════════════════════════════════════════╡
│                                                                              │
╘══════════════════════════════════════════════════════════════════════════════╛
)";

// The layout is the one of the sun documents; only the names in the table differ. The fix time is
// that of the last star, 18.75 shown as "18 h 45 :  0".
const char* const kThreeStarsScreen = R"(
╒══════════════════════════════════════════════════════════════════════════════╕
│  Quit  Calc. from  Input data  Output data  Graphic  Print         No.: 3    │
╞══════════════════════════════════════════════════════════════════════════════╡
│                            Fix position                                      │
│   UT1 : 18 h 45 :  0       Lat:  36 °  15.00 ` N   FA : 215.50 ° / 3.60 NM   │
│                            Lon:  12 °  36.00 ` W   Error radius: 1.25 NM     │
│   Dead reckoning position                                                    │
│   Lat:  36 °  12.00 ` N    Ellips error : axis  a:  1.50 NM  b:  0.90 NM     │
│   Lon:  12 °  33.00 ` W    Angle betw. meridian & great axis : 40.00 °       │
│                                                                              │
│                      Azimuth        Altitude intercept                       │
│                                                                              │
│   1.        SIRIUS  150 °   0.00 `    0 °   3.00 `                           │
│   2.       CAPELLA   30 °   0.00 `  - 0 °   1.20 `                           │
│   3.       REGULUS  270 °   0.00 `    0 °   0.60 `                           │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│    Output data of a document                                                 │
│                                                                              │
╞══════════════════════════════════════════════════════════════════════════════╡
│                                                                              │
╘══════════════════════════════════════════════════════════════════════════════╛
)";

// The notice is placed after the number of sights, 13 + 8 = row 21, and so replaces the line
// "Output data of a document" that the other sight screens have there.
const char* const kEightStarsSixLinesRemovedScreen = R"(
╒══════════════════════════════════════════════════════════════════════════════╕
│  Quit  Calc. from  Input data  Output data  Graphic  Print         No.: 3    │
╞══════════════════════════════════════════════════════════════════════════════╡
│                            Fix position                                      │
│   UT1 : 18 h 47 :  0       Lat:  36 °  15.00 ` N   FA : 215.50 ° / 3.60 NM   │
│                            Lon:  12 °  36.00 ` W   Error radius: 2.50 NM     │
│   Dead reckoning position                                                    │
│   Lat:  36 °  12.00 ` N                                                      │
│   Lon:  12 °  33.00 ` W                                                      │
│                                                                              │
│                      Azimuth        Altitude intercept    Error to           │
│                                                           position           │
│   1.        SIRIUS    0 °   0.00 `  - 0 °   1.00 `         0.00 NM           │
│   2.       CAPELLA   45 °   0.00 `    0 °   0.00 `         0.10 NM           │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│   Six position lines removed  !!!!                                           │
│                                                                              │
╞══════════════════════════════════════════════════════════════════════════════╡
│                                                                              │
╘══════════════════════════════════════════════════════════════════════════════╛
)";

// The observation time of -0.25 is shown as 23 h 45 with "20. 6." behind it, the day before the
// voyage's 21 June. The latest limit is stored as 23.75 and carries no date.
const char* const kMorningScreen = R"(
╒══════════════════════════════════════════════════════════════════════════════╕
│  Quit  Calc. from  Input data  Output data  Graphic  Print         No.: 3    │
╞══════════════════════════════════════════════════════════════════════════════╡
│                                                                              │
│   Data from : 21 . 6 . 2024                     Azimuth        ehs           │
│   UT1 .. :     2 h  0 :  0                                                   │
│                              1.        KOCHAB  22 °  30.00 `  15 °   0.00 `  │
│   Dead reckoning position    2.          VEGA  67 °  45.00 `  21 °   7.50 `  │
│   Lat... :  55 °  10.00 ` N  3.                 0 °   0.00 `   0 °   0.00 `  │
│   Lon... :  20 °  30.00 ` E  4.       ANTARES 158 °  15.00 `  33 °  22.50 `  │
│                              5.         NUNKI 203 °  30.00 `  39 °  30.00 `  │
│   Dead reckoning position    6.     FOMALHAUT 248 °  45.00 `  45 °  37.50 `  │
│   Lat .. :  55 °  10.00 ` N  7.        ALTAIR 294 °   0.00 `  51 °  45.00 `  │
│   Lon... :  20 °  30.00 ` E  8.         DENEB 339 °  15.00 `  57 °  52.50 `  │
│   UT1 .. :  23 h 45 :  0 20. 6.                                              │
│                              1.          Mars   was not calculated !         │
│   Time of observation        2.         Venus 285 °  15.00 `  12 °  30.50 `  │
│   from: not possible         3.       Jupiter   was not visible !            │
│   to  : 23 h 45 :  0         4.        Mercur   was not calculated !         │
│                              5.          Moon 140 °  30.00 `  33 °   1.25 `  │
│                                                                              │
│                                                                              │
╞══════════════════════════════════════════════════════════════════════════════╡
│                                                                              │
╘══════════════════════════════════════════════════════════════════════════════╛
)";

// The observation falls on the voyage's own day, so no date follows its time. The latest limit, 8
// h 36.5 m, is shown with its seconds as "8 h 36 : 30".
const char* const kEveningScreen = R"(
╒══════════════════════════════════════════════════════════════════════════════╕
│  Quit  Calc. from  Input data  Output data  Graphic  Print         No.: 3    │
╞══════════════════════════════════════════════════════════════════════════════╡
│                                                                              │
│   Data from : 21 . 6 . 2024                     Azimuth        ehs           │
│   UT1 .. :     7 h  0 :  0                                                   │
│                              1.        KOCHAB  22 °  30.00 `  15 °   0.00 `  │
│   Dead reckoning position    2.          VEGA  67 °  45.00 `  21 °   7.50 `  │
│   Lat... :  33 °  52.20 ` S  3.                 0 °   0.00 `   0 °   0.00 `  │
│   Lon... : 151 °  12.60 ` E  4.       ANTARES 158 °  15.00 `  33 °  22.50 `  │
│                              5.         NUNKI 203 °  30.00 `  39 °  30.00 `  │
│   Dead reckoning position    6.     FOMALHAUT 248 °  45.00 `  45 °  37.50 `  │
│   Lat .. :  33 °  52.20 ` S  7.        ALTAIR 294 °   0.00 `  51 °  45.00 `  │
│   Lon... : 151 °  12.60 ` E  8.         DENEB 339 °  15.00 `  57 °  52.50 `  │
│   UT1 .. :   7 h 45 :  0                                                     │
│                              1.          Mars   was not calculated !         │
│   Time of observation        2.         Venus 285 °  15.00 `  12 °  30.50 `  │
│   from:  7 h 45 :  0         3.       Jupiter   was not visible !            │
│   to  :  8 h 36 : 30         4.        Mercur   was not calculated !         │
│                              5.          Moon 140 °  30.00 `  33 °   1.25 `  │
│                                                                              │
│                                                                              │
╞══════════════════════════════════════════════════════════════════════════════╡
│                                                                              │
╘══════════════════════════════════════════════════════════════════════════════╛
)";

// The course of 145.00 on the left and the TCrs of 101.40 on the right come from different cells
// and must not be exchanged. The row for the star's name stays blank.
const char* const kLandmarkScreen = R"(
╒══════════════════════════════════════════════════════════════════════════════╕
│  Quit  Calc. from  Input data  Output data  Graphic  Print         No.: 3    │
╞══════════════════════════════════════════════════════════════════════════════╡
│                                                                              │
│   Data from : 21 . 6 . 2024        TB   : 123.40 °        GC   : 100.00 °    │
│   UT1 .. :    17 h 15 :  0       - GB   : 122.00 °      + GE   :   1.40 °    │
│                                 -----------------      -----------------     │
│   Dead reckoning position          GE   :   1.40 °        TCrs : 101.40 °    │
│   Lat... :  51 °  30.00 ` N      - SEC  :  -0.50 °      - CC   : 103.00 °    │
│   Lon... :   0 °   6.00 ` W     -----------------      -----------------     │
│                                    AEA  :   1.90 °        CE   :  -1.60 °    │
│   Speed  :      14.00 kt        =================       - Var  :  -3.00 °    │
│   Course :     145.00 °                                -----------------     │
│   Height :      15.00 m                                   Dev  :   1.40 °    │
│                                                        =================     │
│   Bear.object: Landmark                                                      │
│                                                                              │
│   Bear. time : 17 h 30 : 15                                                  │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
╞══════════════════════════════════════════════════════════════════════════════╡
│                                                                              │
╘══════════════════════════════════════════════════════════════════════════════╛
)";

// Differs from the landmark's screen in the label "Zn", in the values that follow from the bearing
// and in the row with the star's name. CE and Dev are -1.50 and 1.50: 101.5 - 103, then less the
// -3 of the variation.
const char* const kStarScreen = R"(
╒══════════════════════════════════════════════════════════════════════════════╕
│  Quit  Calc. from  Input data  Output data  Graphic  Print         No.: 3    │
╞══════════════════════════════════════════════════════════════════════════════╡
│                                                                              │
│   Data from : 21 . 6 . 2024        Zn   : 264.75 °        GC   : 100.00 °    │
│   UT1 .. :    17 h 15 :  0       - GB   : 263.25 °      + GE   :   1.50 °    │
│                                 -----------------      -----------------     │
│   Dead reckoning position          GE   :   1.50 °        TCrs : 101.50 °    │
│   Lat... :  51 °  30.00 ` N      - SEC  :  -0.50 °      - CC   : 103.00 °    │
│   Lon... :   0 °   6.00 ` W     -----------------      -----------------     │
│                                    AEA  :   2.00 °        CE   :  -1.50 °    │
│   Speed  :      14.00 kt        =================       - Var  :  -3.00 °    │
│   Course :     145.00 °                                -----------------     │
│   Height :      15.00 m                                   Dev  :   1.50 °    │
│                                                        =================     │
│   Bear.object: S t a r                                                       │
│   Star ..... : SIRIUS                                                        │
│   Bear. time : 17 h 30 : 15                                                  │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
╞══════════════════════════════════════════════════════════════════════════════╡
│                                                                              │
╘══════════════════════════════════════════════════════════════════════════════╛
)";

// Ties a document to the program that shows it. The letter and the file name must belong together,
// because the letter is what the program is started with and the file is where the test puts the
// record.
struct Case {
  const char* what;
  char letter;
  const char* file;
  // A function rather than a finished document, so each one is built only while its own test runs.
  DataFile (*document)();
  const char* screen;  // the output screen (golden)
};

// The case by its name in the test's messages.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

// The put, radoz, shown and file used below come from the base class; the parameter supplies the
// document and the screen expected of it.
class OutputScreens : public radoztest::RadozProgram, public testing::WithParamInterface<Case> {};

// Stores the document, opens its output screen, takes one dump and quits. The golden text checks
// what is shown, the last comparison that looking at a document changes nothing.
TEST_P(OutputScreens, AsTheirLayoutPlacesThem) {
  const Case& c = GetParam();
  // Kept for the whole test, because its bytes are needed twice: as the data file before the run
  // and as the expected file after it.
  const DataFile f = c.document();
  put(c.file, f.bytes());
  // The "y" confirms leaving the program. Without it the run would not come to the exit code
  // checked next.
  auto r = radoz("\"O\" <Dump> \"Q\" \"y\"", {std::string(1, c.letter)});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // Has to stop the test, since the next line reads the first dump.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].screen(), golden(c.screen));
  // Nothing was written to the data file.
  EXPECT_EQ(file(c.file), f.bytes());
}

// A morning without nautical twilight (no earliest limit), the observation at the -6 degrees time
// before midnight of the voyage's day; an evening south of the equator.
DataFile morning() { return preparation(2, navcore::kNoLimit, dm(23, 45), -0.25, dm(55, 10), dm(20, 30)); }
// The observation time equals the earliest limit, so both lines of the screen read 7 h 45. The
// southern latitude needs the minus in front of dm, which makes it -33.87.
DataFile evening() { return preparation(7, dm(7, 45), dm(8, 36.5), dm(7, 45), -dm(33, 52.2), dm(151, 12.6)); }
// GE is 1.4 here and 1.5 in the star's document, so the two compass screens differ in their worked
// columns and not just in their labels.
DataFile landmark() { return compass(8, 123.4, 122, ""); }
DataFile star() { return compass(2, 264.75, 263.25, "SIRIUS"); }

// The text in "what" becomes the name of each test. It therefore has to be unique in this list and
// may contain only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Documents, OutputScreens,
                         testing::Values(Case{"TwoSights", 'S', "SONNEDAT.DAT", two_sights, kTwoSightsScreen},
                                         Case{"ThreeSightsWithTheirEllipse", 'S', "SONNEDAT.DAT", three_sights,
                                              kThreeSightsWithTheirEllipseScreen},
                                         Case{"FiveSightsOneLineRemoved", 'S', "SONNEDAT.DAT", five_sights_one_removed,
                                              kFiveSightsOneLineRemovedScreen},
                                         Case{"FixSouthOfTheDeadReckoning", 'S', "SONNEDAT.DAT",
                                              fix_south_of_the_dead_reckoning, kFixSouthOfTheDeadReckoningScreen},
                                         Case{"NoFix", 'S', "SONNEDAT.DAT", no_fix, kNoFixScreen},
                                         Case{"ThreeStars", 'F', "STARSDAT.DAT", three_stars, kThreeStarsScreen},
                                         Case{"EightStarsSixLinesRemoved", 'F', "STARSDAT.DAT", eight_stars_six_removed,
                                              kEightStarsSixLinesRemovedScreen},
                                         Case{"Morning", 'M', "MOBEODAT.DAT", morning, kMorningScreen},
                                         Case{"Evening", 'A', "ABBEODAT.DAT", evening, kEveningScreen},
                                         Case{"Landmark", 'K', "KOMPASS.DAT", landmark, kLandmarkScreen},
                                         Case{"Star", 'K', "KOMPASS.DAT", star, kStarScreen}),
                         [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.what); });

// A fixture of its own because these runs depend on program options and not on a document and its
// golden screen.
class ChartOfAPreparation : public radoztest::RadozProgram {};

// Asks for the chart of the evening preparation twice, each time under a condition that prevents
// it. In both runs the program must stay in text mode, say why and go on to quit normally.
TEST_F(ChartOfAPreparation, NotDrawnWithoutAGraphicsAdapterOrWithoutMemoryForTheTextScreen) {
  put("ABBEODAT.DAT", evening().bytes());
  // The Esc closes the notice before the quit keys are sent, as the notice is still open when the
  // dump is taken.
  auto r = radoz("\"G\" <Dump> <Esc> \"Q\" \"y\"", {"A"}, {"--no-graphics"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_FALSE(shown[0].graphics());
  // Only the message is looked for, since its place on the screen is not the point here. The whole
  // screen is printed if it is missing.
  EXPECT_NE(shown[0].screen().find(" ....  Graphic output is not possible .... "), std::string::npos)
      << shown[0].screen();
  // The data file put for the first run is still used. The limit keeps the program from saving the
  // text screen behind the chart, and the second dump, after Esc, is there to look at what the
  // notice leaves behind.
  r = radoz("\"G\" <Dump> <Esc> <Dump> \"Q\" \"y\"", {"A"}, {"--save-limit=1000"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // Two dumps and not three: the list holds those of the latest run only, so index 0 is now the
  // notice of this run.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_FALSE(shown[0].graphics());
  // The text is matched exactly as the program writes it, its spelling and the blanks around it
  // included.
  EXPECT_NE(shown[0].screen().find(" Memory to small "), std::string::npos) << shown[0].screen();
  // The notice closed, the summary as it was.
  EXPECT_EQ(shown[1].cells(5, 5, 25), "Data from : 21 . 6 . 2024");
}

}  // namespace
