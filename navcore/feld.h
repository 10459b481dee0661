// The body table F (type FELD): 21 rows by 8 columns of reals, F[row][column]. A row is a
// quantity, a column a sight (the sun-sight and star-sight programs: column c is sight c + 1) or a
// body or observation (the planner and the compass check: their own columns, below). Every
// computation reads and writes it through the shared state (STELVAR::F).
//
// This header is the one map of its rows: a name for each row (and for the single cells the
// planner and the compass check give a meaning of their own), with the row's meaning, its unit
// and the programs that use it. Code indexes F by these names, never by bare numbers:
//     v.F[feld::kDeclination][S]          a row, in the column being computed
//     feld::at(v.F, feld::kGyroCourse)    a single cell
//
// Units and signs: angles in degrees, latitude north and longitude east positive, times in
// decimal hours of UT1, distances in nautical miles (NM).
//
// Row  Name                Meaning and unit                                                          Used by
// ---  ------------------  ------------------------------------------------------------------------  ------------
//  0   kDrLatitude         dead-reckoning latitude at the column's time, degrees (letter N[0][c])    all
//  1   kDrLongitude        dead-reckoning longitude, degrees, -180..180 (letter N[1][c])             all
//  2   kTime               time of the observation, hours UT1 (above 24: the next day); the planner  all
//                          and the compass check: the cells kObservationTime .. kBearingTime
//  3   kMagnitude          visual magnitude of the star being scanned (column 0)                     planner
//  4   kAltitude           computed altitude Hc, degrees; the planner puts the expected sextant      all
//                          altitude (ehs) of the body just computed into column 0
//  5   kAzimuth            true azimuth Zn, degrees from north, 0..360; the compass check: Zn, or    all
//                          a landmark's true bearing TB (kTrueAzimuth)
//  6   kResidual           residual of the line against the least-squares fix, degrees of arc        sun, stars
//      kRightAscension     a star's catalogue right ascension J2000.0, hours                         planner, compass
//  7   kStarDeclination    a star's catalogue declination J2000.0, degrees                           planner, compass
//  8   kProperMotionRa     a star's proper motion in right ascension, seconds of time per year       planner, compass
//  9   kProperMotionDec    a star's proper motion in declination, seconds of arc per year            planner, compass
// 10   kDeclination        declination of the body, degrees                                          all
// 11   kGha                Greenwich hour angle of the body, degrees, 0..360                         all
// 12   kObservedAltitude   observed altitude Ho (the sextant altitude corrected), degrees            sun
//      kStarAzimuth        azimuth of the star recommended for sector c (45 c .. 45 c + 45), degrees planner
//      (cells)             kGyroCourse, kGyroBearing, kGyroError, kGyroErrorLessSec, kTrueCourse     compass
// 13   kSextantAltitude    sextant altitude Ka as typed, degrees                                     sun, stars
//      kStarEhs            expected sextant altitude (ehs) of the star of sector c, degrees          planner
//      (cells)             kCompassCourse, kVariation, kCompassError, kDeviation                     compass
// 14   kIntercept          altitude intercept Ho - Hc, degrees, positive towards the body            sun, stars
//      kStarMagnitude      magnitude of the star of sector c; 3.0 (the threshold) while none         planner
//      (cell)              kSpeedErrorCorrection                                                     compass
// 15   kErrorFigures       error of the fix: the circle error radius (NM) in the fix column (0 in    sun, stars
//                          the two-line slot); the error ellipse in the cells kAxisA, kAxisB, kGamma
//      kBodyEhs            expected sextant altitude of Moon or planet n (columns kMars .. kMoon),   planner
//                          degrees; 0 = not computed, below 0 = not visible
// 16   kFixDirection       direction from the dead-reckoning position to the fix, degrees            sun, stars
//      kBodyAzimuth        azimuth of Moon or planet n, degrees                                      planner
// 17   kFixDistance        distance from the dead-reckoning position to the fix, NM                  sun, stars
// 18   kZoneTime           zone time of the twilight window: kZoneTimeEarliest, kZoneTimeLatest, h   planner
// 19   kFixLatitude        latitude of the fix, degrees                                              sun, stars
// 20   kFixLongitude       longitude of the fix, degrees, -180..180                                  sun, stars
//
// The fix rows (15 .. 17, 19, 20) hold the fix in one column, the fix column (fix_column below).
// "sun" is the sun-sight program, "stars" the star sights of the star-sight program (its
// documents are read and shown here), "planner" the twilight planner with its star choice and
// its Moon and planets, "compass" the compass check, "all" the core routines every program calls
// (dead reckoning, the sun, the stars, the Moon and planets, altitude and azimuth). Rows 3 and
// 7..9, 18 are not used by the sun-sight program.
#pragma once

#include <array>

namespace navcore {

// Body table: 21 rows (quantities) by 8 columns (sights or bodies): F[row][column].
using FELD = std::array<std::array<double, 8>, 21>;

namespace feld {

inline constexpr int kRows = 21;

// Rows of every program.
inline constexpr int kDrLatitude = 0;
inline constexpr int kDrLongitude = 1;
inline constexpr int kTime = 2;
inline constexpr int kAltitude = 4;
inline constexpr int kAzimuth = 5;
inline constexpr int kDeclination = 10;
inline constexpr int kGha = 11;

// A star's catalogue values (put_star_values), the input of its apparent place, in the star's
// column; the planner's scan also puts the magnitude into column 0 of row 3.
inline constexpr int kMagnitude = 3;
inline constexpr int kRightAscension = 6;
inline constexpr int kStarDeclination = 7;
inline constexpr int kProperMotionRa = 8;
inline constexpr int kProperMotionDec = 9;

// Rows of the sight programs (sun sights, star sights), per sight column.
inline constexpr int kResidual = 6;
inline constexpr int kObservedAltitude = 12;
inline constexpr int kSextantAltitude = 13;
inline constexpr int kIntercept = 14;
// Rows of the fix, in the fix column (fix_column below).
inline constexpr int kErrorFigures = 15;
inline constexpr int kFixDirection = 16;
inline constexpr int kFixDistance = 17;
inline constexpr int kFixLatitude = 19;
inline constexpr int kFixLongitude = 20;

// Rows of the planner: per azimuth sector c (0..7) the recommended star, per Moon or planet n
// (the columns kMars .. kMoon) its expected sextant altitude and azimuth.
inline constexpr int kStarAzimuth = 12;
inline constexpr int kStarEhs = 13;
inline constexpr int kStarMagnitude = 14;
inline constexpr int kBodyEhs = 15;
inline constexpr int kBodyAzimuth = 16;
inline constexpr int kZoneTime = 18;
// The planner's columns of rows kBodyEhs and kBodyAzimuth.
inline constexpr int kMars = 0;
inline constexpr int kVenus = 1;
inline constexpr int kJupiter = 2;
inline constexpr int kMercury = 3;
inline constexpr int kMoon = 4;

// One cell of the body table.
struct Cell {
  int row;
  int column;
};

constexpr double& at(FELD& F, Cell c) { return F[c.row][c.column]; }
constexpr double at(const FELD& F, Cell c) { return F[c.row][c.column]; }

// Cells of the error figures of a least-squares fix with three or more lines: the semi-axes a
// and b of the error ellipse (NM) and its angle gamma, the bearing of the a-axis (degrees). The
// circle error radius stands in the fix column of row kErrorFigures.
inline constexpr Cell kAxisA{kErrorFigures, 2};
inline constexpr Cell kAxisB{kErrorFigures, 4};
inline constexpr Cell kGamma{kErrorFigures, 5};

// Cells of the planner (hours UT1 unless said).
inline constexpr Cell kObservationTime{kTime, 0};       // the time the stars and planets are worked out for
inline constexpr Cell kWindowEarliest{kTime, 1};        // earliest time of the twilight window
inline constexpr Cell kWindowLatest{kTime, 2};          // latest time of the twilight window
inline constexpr Cell kWindowScratch{kTime, 3};         // scratch: local mean time of the sun at -12 degrees
inline constexpr Cell kZoneTimeEarliest{kZoneTime, 0};  // the window's earliest zone time
inline constexpr Cell kZoneTimeLatest{kZoneTime, 1};    // the window's latest zone time

// Cells of the compass check, which works in column 0 (degrees unless said).
inline constexpr Cell kBearingTime{kTime, 0};         // time of the bearing, hours UT1
inline constexpr Cell kObjectAltitude{kAltitude, 0};  // altitude of the object (45 for a landmark)
inline constexpr Cell kTrueAzimuth{kAzimuth, 0};      // Zn, or the landmark's true bearing TB
inline constexpr Cell kGyroCourse{12, 0};             // GC, typed
inline constexpr Cell kGyroBearing{12, 1};            // GB, typed
inline constexpr Cell kGyroError{12, 2};              // GE = Zn - GB
inline constexpr Cell kGyroErrorLessSec{12, 3};       // AEA = GE - SEC
inline constexpr Cell kTrueCourse{12, 4};             // TCrs = GC + GE
inline constexpr Cell kCompassCourse{13, 0};          // CC (magnetic compass), typed
inline constexpr Cell kVariation{13, 2};              // Var, east positive, typed
inline constexpr Cell kCompassError{13, 3};           // CE = TCrs - CC
inline constexpr Cell kDeviation{13, 4};              // Dev = CE - Var
inline constexpr Cell kSpeedErrorCorrection{14, 0};   // SEC of the gyro

// The fix column. The fix of the lines of position stands in one column of the fix rows (and
// its circle error radius in that column of kErrorFigures): column 3 holds the analytic fix of
// two sights (ASL = 1), column 0 the least-squares fix of three or more (ASL >= 2).
inline constexpr int kTwoLineFixColumn = 3;
inline constexpr int kLeastSquaresFixColumn = 0;

// A single sight (ASL = 0) has no fix, and the rule has two answers there; each use keeps its own:
//   kComputation  column 0. The program's rule sends everything but two sights to the
//                 least-squares method (which refuses a single line), and the result screen,
//                 the print-out and the clearing of a refused fix follow the method.
//   kDocument     column 3. The fix cells of a stored document go to and come from the
//                 two-line slot for up to two sights; the position-line plot (which draws stored
//                 documents too) takes the fix from where the document reader put it.
// In the sun-sight program ASL = 0 never reaches the computation (the sight list asks for two
// sights at least); it does reach the reader, with the empty documents of a new file.
enum class FixOf { kComputation, kDocument };

constexpr int fix_column(int ASL, FixOf of) {
  const bool two_lines = of == FixOf::kComputation ? ASL == 1 : ASL <= 1;
  return two_lines ? kTwoLineFixColumn : kLeastSquaresFixColumn;
}

// The program's rule for the method: exactly two sights are fixed by the analytic method (their
// fix in column 3), any other number by least squares.
constexpr bool two_line_fix(int ASL) { return fix_column(ASL, FixOf::kComputation) == kTwoLineFixColumn; }

}  // namespace feld
}  // namespace navcore
