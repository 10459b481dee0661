// The layout of a stored document: which value of a run goes into which cell of the 894-byte
// record (EINGABE, navcore/document.h), for each kind of document (navcore/letters.h), with the
// writer and the reader of each kind side by side. The tables below are what the writers and
// readers work from, so that a cell cannot be written in one place and read from another.
//
// Every document also holds the voyage data (RECDATUM, RECZEIT, RECBREITE, RECLAENGE, RECAH,
// RECFAHRT, RECKURS) and the mark RECLFD; write_next_document (navcore/datafile.h) puts those in
// with the ring step, then calls the program's own fill. Cells a kind does not fill keep the
// content of the previous latest document.
//
// Sight documents (letters S and F; c = sight column 0..7):
//   RECSTNAME[0][c]  SN[c]        line name          RECSTNAME[1][c]  ST_NAMEE[c]  input name
//   RECTEMP[0][c]    WT[c]        water temperature  RECTEMP[1][c]    LT[c]        air temperature
//   RECZAHLE[0][c]   F[kTime][c]            sight time, hours UT1
//   RECZAHLE[1][c]   F[kSextantAltitude][c] sextant altitude, degrees
//   RECZAHLA[0][c]   F[kAzimuth][c]         azimuth of line c
//   RECZAHLA[1][c]   F[kIntercept][c]       altitude intercept of line c, degrees
//   RECZAHLA[4][c]   F[kResidual][c]        residual of line c, degrees
//   RECZAHLA[2][0]   F[kDrLatitude][ASL]    dead-reckoning latitude at the last sight
//   RECZAHLA[2][1]   F[kDrLongitude][ASL]   dead-reckoning longitude at the last sight
//   RECZAHLA[2][2]   F[kFixLatitude][k]     fix latitude          (k = fix_column(ASL, kDocument):
//   RECZAHLA[2][3]   F[kFixLongitude][k]    fix longitude          3 for up to two sights,
//   RECZAHLA[2][4]   F[kErrorFigures][k]    circle error radius, NM (0 for two sights; -1: no fix)
//   RECZAHLA[2][5]   F[kTime][ASL]          time of the last sight
//   RECZAHLA[3][0]   F[kFixDirection][k]    direction to the fix   0 for three or more)
//   RECZAHLA[3][1]   F[kFixDistance][k]     distance to the fix, NM
//   RECZAHLA[3][2]   ASL                    index of the last sight
//   RECZAHLA[3][3]   STLEX                  number of erased lines
//   RECZAHLE[4][0]   kAxisA                 error ellipse semi-axis a, NM (0: no ellipse)
//   RECZAHLE[4][1]   kAxisB                 error ellipse semi-axis b, NM
//   RECZAHLE[4][2]   kGamma                 error ellipse angle gamma, degrees
//
// Preparation documents (letters M and A; c = azimuth sector 0..7, n = Moon or planet in the
// columns kMars .. kMoon):
//   RECZAHLE[0][0]   ANZAHL + 1             number of catalogue stars scanned (50)
//   RECZAHLE[0][1]   kWindowEarliest        earliest UT1 of the twilight window
//   RECZAHLE[0][2]   kWindowLatest          latest UT1 of the twilight window
//   RECZAHLE[0][3]   kObservationTime       the time the stars and planets were worked out for
//   RECZAHLE[0][4]   F[kDrLatitude][0]      dead-reckoning latitude at that time
//   RECZAHLE[0][5]   F[kDrLongitude][0]     dead-reckoning longitude at that time
//   RECSTNAME[0][c]  SN[c + 1]              the recommended star of sector c (15 characters)
//   RECZAHLA[0][c]   F[kStarAzimuth][c]     its azimuth
//   RECZAHLA[1][c]   F[kStarEhs][c]         its expected sextant altitude
//   RECZAHLA[2][n]   F[kBodyEhs][n]         expected sextant altitude of Moon or planet n
//   RECZAHLA[3][n]   F[kBodyAzimuth][n]     its azimuth
//   RECTEMP[0][0]    WT[0]                  water temperature
//   RECTEMP[1][0]    LT[0]                  air temperature
//
// Compass documents (letter K; the compass check works in column 0):
//   RECZAHLE[0][0]   kGyroCourse            GC         RECZAHLA[0][0]   kTrueAzimuth           Zn or TB
//   RECZAHLE[0][1]   kGyroBearing           GB         RECZAHLA[0][1]   kGyroError             GE
//   RECZAHLE[0][2]   kCompassCourse         CC         RECZAHLA[0][2]   kGyroErrorLessSec      AEA
//   RECZAHLE[0][3]   kVariation             Var        RECZAHLA[0][3]   kTrueCourse            TCrs
//   RECZAHLE[0][4]   kBearingTime           UT1        RECZAHLA[0][4]   kCompassError          CE
//   RECZAHLA[1][0]   kSpeedErrorCorrection  SEC        RECZAHLA[0][5]   kDeviation             Dev
//   RECZAHLA[1][1]   the object of the bearing 1..8 (the digit FALL; 0 when none was chosen)
//   RECSTNAME[0][0]  SN[0]                  the star's name (15 characters)
//   RECTEMP[0][0]    WT[0]                  water temperature
//   RECTEMP[1][0]    LT[0]                  air temperature
//
// The star-sight documents are written by the star-sight program, outside this suite; the suite
// reads them with the sight layout (their ellipse and fix cells as the sun's, their sight
// columns hold star names, times and sextant altitudes).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "navcore/document.h"
#include "navcore/feld.h"
#include "navcore/stelvar.h"

namespace navcore {

// The real arrays of a document.
enum class Block { kRECZAHLE, kRECZAHLA, kRECTEMP };

// One real cell of a document: element [i][c] of its block.
struct DocCell {
  Block block;
  int i;
  int c;
};

double get(const EINGABE& d, DocCell cell);
void put(EINGABE& d, DocCell cell, double x);

// ---- The tables ----

// The cells [i][first], [i][first + 1], ... of a block that hold the listed cells of the body
// table, the same every time.
template <std::size_t N>
struct CellRun {
  Block block;
  int i;
  int first;
  std::array<feld::Cell, N> f;
};

// Row i of a block that holds, column for column, one row of the body table.
struct RowLink {
  Block block;
  int i;
  int row;
};

// The sight documents' rows: per sight column, written for all eight columns; read back for the
// sights 0 .. ASL (kSightRows) and for the active lines 0 .. ASL - STLEX (kLineRows).
inline constexpr std::array<RowLink, 2> kSightRows{{
    {Block::kRECZAHLE, 0, feld::kTime},
    {Block::kRECZAHLE, 1, feld::kSextantAltitude},
}};
inline constexpr std::array<RowLink, 3> kLineRows{{
    {Block::kRECZAHLA, 0, feld::kAzimuth},
    {Block::kRECZAHLA, 1, feld::kIntercept},
    {Block::kRECZAHLA, 4, feld::kResidual},
}};

// Where a sight document's single cell takes its column of the body table from.
enum class SightColumn {
  kLastSight,  // ASL
  kFix,        // fix_column(ASL, FixOf::kDocument)
  kEllipse,    // the column of the error-ellipse cell itself (kAxisA, kAxisB, kGamma)
};

struct SightCellLink {
  DocCell doc;
  int row;
  SightColumn column;
  int ellipse_column;  // for kEllipse
};

// The circle error radius of the fix, RECZAHLA[2][4] (kNoFixRadius when the lines gave no fix).
inline constexpr DocCell kCircleErrorCell{Block::kRECZAHLA, 2, 4};

// The single cells of a sight document, in the order the reader puts them back (the time of the
// last sight from RECZAHLA[2][5] after the sight columns, so that this cell wins where the two
// differ).
inline constexpr std::array<SightCellLink, 11> kSightCells{{
    {{Block::kRECZAHLA, 2, 0}, feld::kDrLatitude, SightColumn::kLastSight, 0},
    {{Block::kRECZAHLA, 2, 1}, feld::kDrLongitude, SightColumn::kLastSight, 0},
    {{Block::kRECZAHLA, 2, 2}, feld::kFixLatitude, SightColumn::kFix, 0},
    {{Block::kRECZAHLA, 2, 3}, feld::kFixLongitude, SightColumn::kFix, 0},
    {kCircleErrorCell, feld::kErrorFigures, SightColumn::kFix, 0},
    {{Block::kRECZAHLA, 3, 0}, feld::kFixDirection, SightColumn::kFix, 0},
    {{Block::kRECZAHLA, 3, 1}, feld::kFixDistance, SightColumn::kFix, 0},
    {{Block::kRECZAHLA, 2, 5}, feld::kTime, SightColumn::kLastSight, 0},
    {{Block::kRECZAHLE, 4, 0}, feld::kAxisA.row, SightColumn::kEllipse, feld::kAxisA.column},
    {{Block::kRECZAHLE, 4, 1}, feld::kAxisB.row, SightColumn::kEllipse, feld::kAxisB.column},
    {{Block::kRECZAHLE, 4, 2}, feld::kGamma.row, SightColumn::kEllipse, feld::kGamma.column},
}};
// The counts: RECZAHLA[3][2] = ASL, RECZAHLA[3][3] = STLEX.
inline constexpr DocCell kLastSightCell{Block::kRECZAHLA, 3, 2};
inline constexpr DocCell kErasedLinesCell{Block::kRECZAHLA, 3, 3};

// The preparation documents' cells: RECZAHLE[0][1..5] = the window, the observation time, the
// dead-reckoning position; per sector and per body the kPreparationRows.
inline constexpr DocCell kStarCountCell{Block::kRECZAHLE, 0, 0};  // ANZAHL + 1
inline constexpr CellRun<5> kPreparationCells{Block::kRECZAHLE,
                                              0,
                                              1,
                                              {feld::kWindowEarliest, feld::kWindowLatest, feld::kObservationTime,
                                               feld::Cell{feld::kDrLatitude, 0}, feld::Cell{feld::kDrLongitude, 0}}};
inline constexpr std::array<RowLink, 4> kPreparationRows{{
    {Block::kRECZAHLA, 0, feld::kStarAzimuth},
    {Block::kRECZAHLA, 1, feld::kStarEhs},
    {Block::kRECZAHLA, 2, feld::kBodyEhs},
    {Block::kRECZAHLA, 3, feld::kBodyAzimuth},
}};

// The compass documents' cells: RECZAHLE[0][0..4] = GC, GB, CC, Var, UT1 of the bearing;
// RECZAHLA[0][0..5] = Zn, GE, AEA, TCrs, CE, Dev; RECZAHLA[1][0] = SEC; RECZAHLA[1][1] = the
// object.
inline constexpr CellRun<5> kCompassReadings{
    Block::kRECZAHLE,
    0,
    0,
    {feld::kGyroCourse, feld::kGyroBearing, feld::kCompassCourse, feld::kVariation, feld::kBearingTime}};
inline constexpr CellRun<6> kCompassResults{Block::kRECZAHLA,
                                            0,
                                            0,
                                            {feld::kTrueAzimuth, feld::kGyroError, feld::kGyroErrorLessSec,
                                             feld::kTrueCourse, feld::kCompassError, feld::kDeviation}};
inline constexpr CellRun<1> kCompassCorrection{Block::kRECZAHLA, 1, 0, {feld::kSpeedErrorCorrection}};
inline constexpr DocCell kObjectCell{Block::kRECZAHLA, 1, 1};  // the object of the bearing 1..8

// Writes the cells of F into the run's document cells, and reads them back.
template <std::size_t N>
void put_cells(EINGABE& d, const CellRun<N>& run, const FELD& F) {
  for (std::size_t k = 0; k < N; ++k)
    put(d, {run.block, run.i, run.first + static_cast<int>(k)}, feld::at(F, run.f[k]));
}
template <std::size_t N>
void get_cells(const EINGABE& d, const CellRun<N>& run, FELD& F) {
  for (std::size_t k = 0; k < N; ++k)
    feld::at(F, run.f[k]) = get(d, {run.block, run.i, run.first + static_cast<int>(k)});
}

// ---- Sight documents (S, F) ----

// The run's own cells of a sight document (the sun-sight program's NEUE_DATENEINGABE): every
// column 0..7, used or not, then the cells of the last sight, the fix and the counts.
void fill_sight_document(const STELVAR& v, EINGABE& rec);

// Whether a stored sight document (letters S and F) holds a fix: it has two sights or more
// (RECZAHLA[3][2] = ASL >= 1) and its circle error radius RECZAHLA[2][4] is not negative. A fix
// that the lines did not give (parallel lines) is stored as "no fix": the dead-reckoning position
// of the last sight in the fix cells RECZAHLA[2][2], [2][3], direction and distance RECZAHLA[3][0],
// [3][1] 0, and the radius kNoFixRadius (-1, navcore/fix.h). A reader shows such a document as
// "no fix".
bool sight_document_has_fix(const EINGABE& d);

// The counts of a sight document, checked before anything indexes the body table with them.
struct SightCounts {
  int ASL = 0;    // round(RECZAHLA[3][2]), 0..7
  int STLEX = 0;  // round(RECZAHLA[3][3]), 0..32767
};
// Throws DataFileDamaged (naming `file`) when a count lies outside its range.
SightCounts sight_counts(const EINGABE& d, const std::string& file);

// round(x) of a count stored in the latest document of `file`; DataFileDamaged ("<file> is
// damaged: the latest document's <what> is x, not lo..hi") when it lies outside lo..hi.
int checked_count(double x, int lo, int hi, const std::string& file, const char* what);

// The sight columns 0 .. ASL back into the run: WT, LT, SN, ST_NAMEE and the kSightRows.
void read_sight_columns(const EINGABE& d, STELVAR& v, int ASL);

// The results back into the run: the kSightCells (columns by ASL), the hemisphere letters
// N[0][ASL], N[1][ASL] of the dead-reckoning position by its signs, STLEX, and the kLineRows of
// the active lines 0 .. ASL - STLEX. ELLIPZ := 'J' when the document has an error ellipse
// (kAxisA > 0) and more than two sights; otherwise it is left. ASL and STLEX must have been
// checked (sight_counts).
void read_sight_results(const EINGABE& d, STELVAR& v, int ASL, int STLEX, char& ELLIPZ);

// ---- Preparation documents (M, A) ----

// The planner's cells: the count ANZAHL + 1, the window and observation time, the
// dead-reckoning position, per sector the recommended star (SN[c + 1], azimuth, ehs), per Moon
// and planet the ehs and azimuth, the temperatures WT[0], LT[0].
void fill_preparation_document(const STELVAR& v, EINGABE& rec);

// The planner's cells back into F and the star names SN[1..8] (the count and the temperatures
// are not read back).
void read_preparation_document(const EINGABE& d, STELVAR& v);

// ---- Compass documents (K) ----

// The compass check's cells: the readings, the bearing time, Zn, the errors, the object number
// (the digit FALL, 0 when none was chosen), the star name SN[0], the temperatures WT[0], LT[0].
void fill_compass_document(const STELVAR& v, EINGABE& rec);

// The compass cells back into F; FALL := the stored object digit when it is 1..8 (otherwise FALL
// is left), and for a star (FALL '2') SN[0] := the stored name. The temperatures are not read
// back (the program sets them at its start).
void read_compass_document(const EINGABE& d, STELVAR& v);

// ---- The ranges of the stored values ----
//
// A loaded document is checked before anything of it is taken (check_document): every value its
// program letter's reader takes back, and the voyage data, must lie in its range below; a value
// outside (or NaN, or infinite) makes the document damaged. The ranges are what the programs can
// store there, with room to spare, and 0 (a new file's records are zeros): no document a program
// stored lies outside them, and a value outside is one no program could go on with (an intercept
// of 1e20 degrees, a temperature of absolute zero).
struct ValueRange {
  double lo;
  double hi;
  bool holds(double x) const { return x >= lo && x <= hi; }  // false for NaN
};

// Times, hours UT1: the voyage data's 0..24; a sight after 0 h of the next day is typed and
// stored as 24 + its hours (0..48), and a time of the day before or after stays within two days.
inline constexpr ValueRange kTimeRange{-48, 48};
// Latitudes: the voyage data's are typed below 90; one reckoned on from them to a sight may run
// past a pole.
inline constexpr ValueRange kLatitudeRange{-90, 90};
inline constexpr ValueRange kReckonedLatitudeRange{-180, 180};
// Longitudes, east positive: the voyage data's and a fix's lie in -180..180; one reckoned on to a
// sight was brought back by one turn at most in documents of earlier versions.
inline constexpr ValueRange kLongitudeRange{-180, 180};
inline constexpr ValueRange kReckonedLongitudeRange{-540, 540};
// Directions (azimuths, courses, the bearing of the ellipse's axis): 0..360.
inline constexpr ValueRange kDirectionRange{0, 360};
// Altitudes: sextant altitudes (of an artificial horizon too) 0..180; expected altitudes and
// altitude intercepts, differences of two altitudes, within a turn.
inline constexpr ValueRange kSextantAltitudeRange{0, 180};
inline constexpr ValueRange kAltitudeRange{-180, 180};
inline constexpr ValueRange kInterceptRange{-360, 360};
// Water and air temperatures, degC (the entry takes -10..40 and -20..60).
inline constexpr ValueRange kTemperatureRange{-100, 100};
// The compass errors and courses: sums and differences of up to four readings of one turn each
// (no result is brought into a range).
inline constexpr ValueRange kCompassAngleRange{-1440, 1440};
// Results of the fix and of the speed-error correction that no range bounds: the fix latitude,
// the distance to the fix, the residuals, the error figures (degrees or NM), the correction and
// the gyro error less it. The fix computations refuse lines whose determinant is below 1e-9, so
// that with intercepts within a turn their results stay below 1e14; the correction divides by the
// cosine of a latitude the entry keeps below 90 degrees.
inline constexpr ValueRange kResultRange{-1e15, 1e15};
inline constexpr ValueRange kResultMagnitudeRange{0, 1e15};
// The circle error radius, NM: -1 (kNoFixRadius, navcore/fix.h) marks a fix the lines did not give.
inline constexpr ValueRange kCircleErrorRange{-1, 1e15};

// A row of a document block checked for some of its columns.
enum class CheckedColumns {
  kSights,  // the sight columns 0 .. ASL
  kLines,   // the active lines 0 .. ASL - STLEX
  kAll,     // the columns 0..7
};
struct RowRange {
  Block block;
  int i;
  CheckedColumns columns;
  ValueRange range;
  const char* what;  // followed by the column number from 1 in the report
};
struct CellRange {
  DocCell cell;
  ValueRange range;
  const char* what;
};

// Sight documents (S, F): the rows of the sight columns and lines, and the single cells.
inline constexpr std::array<RowRange, 7> kSightRowRanges{{
    {Block::kRECTEMP, 0, CheckedColumns::kSights, kTemperatureRange, "water temperature of sight"},
    {Block::kRECTEMP, 1, CheckedColumns::kSights, kTemperatureRange, "air temperature of sight"},
    {Block::kRECZAHLE, 0, CheckedColumns::kSights, kTimeRange, "time of sight"},
    {Block::kRECZAHLE, 1, CheckedColumns::kSights, kSextantAltitudeRange, "sextant altitude of sight"},
    {Block::kRECZAHLA, 0, CheckedColumns::kLines, kDirectionRange, "azimuth of line"},
    {Block::kRECZAHLA, 1, CheckedColumns::kLines, kInterceptRange, "altitude intercept of line"},
    {Block::kRECZAHLA, 4, CheckedColumns::kLines, kResultRange, "residual of line"},
}};
inline constexpr std::array<CellRange, 11> kSightCellRanges{{
    {{Block::kRECZAHLA, 2, 0}, kReckonedLatitudeRange, "dead-reckoning latitude"},
    {{Block::kRECZAHLA, 2, 1}, kReckonedLongitudeRange, "dead-reckoning longitude"},
    {{Block::kRECZAHLA, 2, 2}, kResultRange, "fix latitude"},
    {{Block::kRECZAHLA, 2, 3}, kLongitudeRange, "fix longitude"},
    {{Block::kRECZAHLA, 2, 4}, kCircleErrorRange, "circle error radius"},
    {{Block::kRECZAHLA, 2, 5}, kTimeRange, "time of the last sight"},
    {{Block::kRECZAHLA, 3, 0}, kDirectionRange, "direction to the fix"},
    {{Block::kRECZAHLA, 3, 1}, kResultMagnitudeRange, "distance to the fix"},
    {{Block::kRECZAHLE, 4, 0}, kResultMagnitudeRange, "error ellipse's axis a"},
    {{Block::kRECZAHLE, 4, 1}, kResultMagnitudeRange, "error ellipse's axis b"},
    {{Block::kRECZAHLE, 4, 2}, kDirectionRange, "error ellipse's angle gamma"},
}};

// Preparation documents (M, A): the window, the observation time and the position then; per
// sector the star's azimuth and expected altitude, per Moon and planet the same.
inline constexpr std::array<CellRange, 5> kPreparationCellRanges{{
    {{Block::kRECZAHLE, 0, 1}, kTimeRange, "earliest time of the window"},
    {{Block::kRECZAHLE, 0, 2}, kTimeRange, "latest time of the window"},
    {{Block::kRECZAHLE, 0, 3}, kTimeRange, "observation time"},
    {{Block::kRECZAHLE, 0, 4}, kReckonedLatitudeRange, "dead-reckoning latitude"},
    {{Block::kRECZAHLE, 0, 5}, kReckonedLongitudeRange, "dead-reckoning longitude"},
}};
inline constexpr std::array<RowRange, 4> kPreparationRowRanges{{
    {Block::kRECZAHLA, 0, CheckedColumns::kAll, kDirectionRange, "azimuth of the star of sector"},
    {Block::kRECZAHLA, 1, CheckedColumns::kAll, kAltitudeRange, "expected altitude of the star of sector"},
    {Block::kRECZAHLA, 2, CheckedColumns::kAll, kAltitudeRange, "expected altitude of body"},
    {Block::kRECZAHLA, 3, CheckedColumns::kAll, kDirectionRange, "azimuth of body"},
}};

// Compass documents (K): the readings as typed (courses and bearing 0..360, variation -30..30),
// the time of the bearing, the true azimuth and the errors. The object number is not checked:
// a number outside 1..8 leaves the object as it was.
inline constexpr ValueRange kVariationRange{-180, 180};
inline constexpr std::array<CellRange, 12> kCompassCellRanges{{
    {{Block::kRECZAHLE, 0, 0}, kDirectionRange, "gyro course"},
    {{Block::kRECZAHLE, 0, 1}, kDirectionRange, "gyro bearing"},
    {{Block::kRECZAHLE, 0, 2}, kDirectionRange, "compass course"},
    {{Block::kRECZAHLE, 0, 3}, kVariationRange, "variation"},
    {{Block::kRECZAHLE, 0, 4}, kTimeRange, "time of the bearing"},
    {{Block::kRECZAHLA, 0, 0}, kDirectionRange, "true azimuth"},
    {{Block::kRECZAHLA, 0, 1}, kCompassAngleRange, "gyro error"},
    {{Block::kRECZAHLA, 0, 2}, kResultRange, "gyro error less the speed-error correction"},
    {{Block::kRECZAHLA, 0, 3}, kCompassAngleRange, "true course"},
    {{Block::kRECZAHLA, 0, 4}, kCompassAngleRange, "compass error"},
    {{Block::kRECZAHLA, 0, 5}, kCompassAngleRange, "deviation"},
    {{Block::kRECZAHLA, 1, 0}, kResultRange, "speed-error correction"},
}};

// The voyage data of every document: day 0..31, month 0..12, year 0..9999 (a new file's zeros,
// or a date of the entry or of the system's clock), time, latitude, longitude, height of eye
// 0..100 m, speed 0..100 kn, course 0..360.
inline constexpr ValueRange kDayRange{0, 31};
inline constexpr ValueRange kMonthRange{0, 12};
inline constexpr ValueRange kYearRange{0, 9999};
inline constexpr ValueRange kHeightOfEyeRange{0, 100};
inline constexpr ValueRange kSpeedRange{0, 100};

// check_document: the latest document `d` of `file` checked for the program letter MENUE before
// it is loaded: for the letters F, K and S the counts (sight_counts), for the others ASL as an
// integer; then the voyage data and every value of the letter's kind against its range above
// (the sight columns 0 .. ASL and the lines 0 .. ASL - STLEX of a sight document).
// Returned: the counts (STLEX 0 for the letters without sights).
// Throws DataFileDamaged ("<file> is damaged: the latest document's <what> <cell> is <x>, not
// <lo>..<hi>", as checked_count words it) for the first value out of its range; nothing is
// changed.
SightCounts check_document(const EINGABE& d, char MENUE, const std::string& file);

// ---- By the program letter ----

// The own cells of the document kind of v.MENUE (nothing for letters without documents): the
// fill a program passes to write_next_document.
void fill_document(const STELVAR& v, EINGABE& rec);

}  // namespace navcore
