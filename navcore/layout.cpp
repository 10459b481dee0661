/*
 * Copies values between a run (STELVAR) and a stored record (EINGABE), driven by the link tables
 * so that writer and reader agree on each cell. fill_document picks the writer by the program
 * letter, and check_document uses the same document kind to test a loaded record. The readers
 * index with the counts they are given and test no ranges, so the check has to come first. For
 * sights, read_sight_columns runs before read_sight_results, whose single cells overwrite part of
 * what the columns brought in.
 */
#include "navcore/layout.h"

#include <cmath>
#include <cstddef>
#include <span>

#include "navcore/datafile.h"
#include "navcore/funktion.h"
#include "navcore/letters.h"
#include "navcore/pascal.h"

namespace navcore {

using pascal::Round;
using pascal::Str;
using pascal::StrValue;

double get(const EINGABE& d, DocCell cell) {
  switch (cell.block) {
    case Block::kRECZAHLE:
      return d.RECZAHLE(cell.i, cell.c);
    case Block::kRECZAHLA:
      return d.RECZAHLA(cell.i, cell.c);
    case Block::kRECTEMP:
      return d.RECTEMP(cell.i, cell.c);
  }
  // Reached only with a Block value outside the three enumerators; put writes nothing in that
  // case.
  return 0.0;
}

void put(EINGABE& d, DocCell cell, double x) {
  switch (cell.block) {
    case Block::kRECZAHLE:
      d.set_RECZAHLE(cell.i, cell.c, x);
      break;
    case Block::kRECZAHLA:
      d.set_RECZAHLA(cell.i, cell.c, x);
      break;
    case Block::kRECTEMP:
      d.set_RECTEMP(cell.i, cell.c, x);
      break;
  }
}

namespace {

constexpr int kColumns = 8;

// A negative index would turn into a huge one here, so callers must keep it at 0 or above.
std::size_t u(int i) { return static_cast<std::size_t>(i); }

// Writer and reader both resolve the column here, so a document comes back into the columns it was
// taken from as long as the same ASL is used. The ellipse cells have a fixed column and ignore
// ASL.
int sight_column(const SightCellLink& l, int ASL) {
  switch (l.column) {
    case SightColumn::kLastSight:
      return ASL;
    case SightColumn::kFix:
      return feld::fix_column(ASL, feld::FixOf::kDocument);
    case SightColumn::kEllipse:
      return l.ellipse_column;
  }
  return 0;
}

}  // namespace

int checked_count(double x, int lo, int hi, const std::string& file, const char* what) {
  // Values too large to round, infinities and NaN are replaced by a number just outside the range,
  // so they fail the test below: with 0..7, 1e20 and NaN become 8 and -1e20 becomes -1. A value
  // such as 6.8 passes as 7.
  const long long r = std::fabs(x) < 1e9 ? Round(x) : (x < 0 ? lo - 1LL : hi + 1LL);
  if (r < lo || r > hi) {
    throw DataFileDamaged(file + " is damaged: the latest document's " + what + " is " + StrValue(x) + ", not " +
                          std::to_string(lo) + ".." + std::to_string(hi));
  }
  return static_cast<int>(r);
}

namespace {

const char* block_name(Block b) {
  switch (b) {
    case Block::kRECZAHLE:
      return "RECZAHLE";
    case Block::kRECZAHLA:
      return "RECZAHLA";
    case Block::kRECTEMP:
      return "RECTEMP";
  }
  return "";
}

// An end of a range: a whole number as it stands, a wild one in the scientific form.
std::string range_end(double x) {
  // The size limit keeps the cast within long long: 360 prints as a plain integer, while the 1e15
  // of the result ranges goes to StrValue.
  if (x == std::trunc(x) && std::fabs(x) < 1e6) return Str(static_cast<long long>(x));
  return StrValue(x);
}

// Throws DataFileDamaged when x lies outside r (or is not a number).
void check_value(double x, ValueRange r, const std::string& what, const std::string& cell, const std::string& file) {
  if (r.holds(x)) return;
  throw DataFileDamaged(file + " is damaged: the latest document's " + what + " " + cell + " is " + StrValue(x) +
                        ", not " + range_end(r.lo) + ".." + range_end(r.hi));
}

void check_cell(const EINGABE& d, DocCell cell, ValueRange range, const std::string& what, const std::string& file) {
  check_value(get(d, cell), range, what,
              std::string(block_name(cell.block)) + "[" + std::to_string(cell.i) + "][" + std::to_string(cell.c) + "]",
              file);
}

void check_cells(const EINGABE& d, std::span<const CellRange> cells, const std::string& file) {
  for (const CellRange& c : cells) check_cell(d, c.cell, c.range, c.what, file);
}

void check_rows(const EINGABE& d, std::span<const RowRange> rows, const SightCounts& n, const std::string& file) {
  for (const RowRange& row : rows) {
    // With ASL 4 and STLEX 2 the sight rows are checked in columns 0..4 and the line rows in 0..2.
    // If STLEX exceeds ASL, last is negative and no line is checked.
    const int last = row.columns == CheckedColumns::kSights  ? n.ASL
                     : row.columns == CheckedColumns::kLines ? n.ASL - n.STLEX
                                                             : kColumns - 1;
    for (int c = 0; c <= last && c < kColumns; ++c) {
      // The label counts from 1 but the cell name from 0, so the first sight's time is reported as
      // "time of sight 1 RECZAHLE[0][0]".
      check_cell(d, {row.block, row.i, c}, row.range, std::string(row.what) + " " + std::to_string(c + 1), file);
    }
  }
}

// The voyage data have accessors of their own and no Block, so get cannot reach them; hence this
// separate list with the cell names written out.
void check_voyage(const EINGABE& d, const std::string& file) {
  const struct {
    double x;
    ValueRange range;
    const char* what;
    const char* cell;
  } voyage[] = {
      {d.RECDATUM(0), kDayRange, "day", "RECDATUM[0]"},
      {d.RECDATUM(1), kMonthRange, "month", "RECDATUM[1]"},
      {d.RECDATUM(2), kYearRange, "year", "RECDATUM[2]"},
      {d.RECZEIT(), kTimeRange, "time", "RECZEIT"},
      {d.RECBREITE(), kLatitudeRange, "latitude", "RECBREITE"},
      {d.RECLAENGE(), kLongitudeRange, "longitude", "RECLAENGE"},
      {d.RECAH(), kHeightOfEyeRange, "height of eye", "RECAH"},
      {d.RECFAHRT(), kSpeedRange, "speed", "RECFAHRT"},
      {d.RECKURS(), kDirectionRange, "course", "RECKURS"},
  };
  for (const auto& v : voyage) check_value(v.x, v.range, v.what, v.cell, file);
}

}  // namespace

// ---- Sight documents ----

void fill_sight_document(const STELVAR& v, EINGABE& rec) {
  // Unused columns are written too, so no column of these rows keeps a value from the previous
  // document.
  for (int c = 0; c < kColumns; ++c) {
    rec.set_RECTEMP(0, c, v.WT[u(c)]);
    rec.set_RECTEMP(1, c, v.LT[u(c)]);
    rec.set_RECSTNAME(0, c, v.SN[u(c)]);
    rec.set_RECSTNAME(1, c, v.ST_NAMEE[u(c)]);
    for (const RowLink& l : kSightRows) put(rec, {l.block, l.i, c}, v.F[u(l.row)][u(c)]);
    for (const RowLink& l : kLineRows) put(rec, {l.block, l.i, c}, v.F[u(l.row)][u(c)]);
  }
  // Needs the ASL of the computed fix: it selects both the last sight's column and the fix column.
  for (const SightCellLink& l : kSightCells) put(rec, l.doc, v.F[u(l.row)][u(sight_column(l, v.ASL))]);
  put(rec, kLastSightCell, v.ASL);
  put(rec, kErasedLinesCell, v.STLEX);
}

bool sight_document_has_fix(const EINGABE& d) {
  // The count test matters for a record of zeros, whose radius 0 alone would pass as a fix. A NaN
  // in either cell makes the comparison false, so the answer is no fix.
  return std::round(get(d, kLastSightCell)) >= 1.0 && get(d, kCircleErrorCell) >= 0.0;
}

SightCounts sight_counts(const EINGABE& d, const std::string& file) {
  SightCounts n;
  n.ASL = checked_count(get(d, kLastSightCell), 0, kColumns - 1, file, "last-sight index RECZAHLA[3][2]");
  // STLEX is not compared with ASL here; when it is larger, the loops over the active lines simply
  // do not run.
  n.STLEX = checked_count(get(d, kErasedLinesCell), 0, 32767, file, "count of erased lines RECZAHLA[3][3]");
  return n;
}

void read_sight_columns(const EINGABE& d, STELVAR& v, int ASL) {
  // Columns above ASL keep what the run held before. ASL must be at most 7, which sight_counts
  // ensures.
  for (int c = 0; c <= ASL; ++c) {
    v.WT[u(c)] = d.RECTEMP(0, c);
    v.LT[u(c)] = d.RECTEMP(1, c);
    v.SN[u(c)] = d.RECSTNAME(0, c);
    v.ST_NAMEE[u(c)] = d.RECSTNAME(1, c);
    for (const RowLink& l : kSightRows) v.F[u(l.row)][u(c)] = get(d, {l.block, l.i, c});
  }
}

void read_sight_results(const EINGABE& d, STELVAR& v, int ASL, int STLEX, char& ELLIPZ) {
  for (const SightCellLink& l : kSightCells) v.F[u(l.row)][u(sight_column(l, ASL))] = get(d, l.doc);
  // Tests the axis that the loop above has just loaded, so it cannot move ahead of it. ELLIPZ is
  // never reset here; the caller must set its starting value.
  if (feld::at(v.F, feld::kAxisA) > 0.0 && ASL > 1) ELLIPZ = 'J';
  const std::size_t a = u(ASL);
  v.N[0][a] = latitude_letter(v.F[feld::kDrLatitude][a]);
  v.N[1][a] = longitude_letter(v.F[feld::kDrLongitude][a]);
  v.STLEX = STLEX;
  for (int c = 0; c <= ASL - STLEX; ++c) {
    for (const RowLink& l : kLineRows) v.F[u(l.row)][u(c)] = get(d, {l.block, l.i, c});
  }
}

// ---- Preparation documents ----

void fill_preparation_document(const STELVAR& v, EINGABE& rec) {
  put(rec, kStarCountCell, v.ANZAHL + 1);
  put_cells(rec, kPreparationCells, v.F);
  for (int c = 0; c < kColumns; ++c) {
    for (const RowLink& l : kPreparationRows) put(rec, {l.block, l.i, c}, v.F[u(l.row)][u(c)]);
    // Sector c goes with name c + 1: sector 0 takes SN[1] and sector 7 takes SN[8]. SN[0] is not
    // part of this document, and the reader applies the same shift.
    rec.set_RECSTNAME(0, c, v.SN[u(c) + 1]);
  }
  rec.set_RECTEMP(0, 0, v.WT[0]);
  rec.set_RECTEMP(1, 0, v.LT[0]);
}

void read_preparation_document(const EINGABE& d, STELVAR& v) {
  // The position goes into column 0 of the dead-reckoning rows, whatever ASL is.
  get_cells(d, kPreparationCells, v.F);
  for (int c = 0; c < kColumns; ++c) {
    for (const RowLink& l : kPreparationRows) v.F[u(l.row)][u(c)] = get(d, {l.block, l.i, c});
    v.SN[u(c) + 1] = d.RECSTNAME(0, c);
  }
}

// ---- Compass documents ----

void fill_compass_document(const STELVAR& v, EINGABE& rec) {
  put_cells(rec, kCompassReadings, v.F);
  put_cells(rec, kCompassResults, v.F);
  put_cells(rec, kCompassCorrection, v.F);
  // The digit is stored as its number, '3' as 3, and any other character as 0, which the reader
  // ignores.
  put(rec, kObjectCell, v.FALL >= '1' && v.FALL <= '8' ? v.FALL - '0' : 0);
  rec.set_RECSTNAME(0, 0, v.SN[0]);
  rec.set_RECTEMP(0, 0, v.WT[0]);
  rec.set_RECTEMP(1, 0, v.LT[0]);
}

void read_compass_document(const EINGABE& d, STELVAR& v) {
  get_cells(d, kCompassReadings, v.F);
  get_cells(d, kCompassResults, v.F);
  get_cells(d, kCompassCorrection, v.F);
  const double object = get(d, kObjectCell);
  // The limits are tested before rounding, so wild values and NaN never reach Round and the result
  // is one digit: 2.7 gives '3'. check_document does not test this cell, so this is its only
  // guard.
  if (object > 0.5 && object < 8.5) v.FALL = static_cast<char>('0' + Round(object));
  // Looks at FALL after the update above; if the stored number was ignored, the earlier FALL
  // decides whether the name is taken.
  if (v.FALL == '2') v.SN[0] = d.RECSTNAME(0, 0);
}

// ---- By the program letter ----

SightCounts check_document(const EINGABE& d, char MENUE, const std::string& file) {
  const DocumentKind kind = program_letter(MENUE).document;
  SightCounts n;
  if (kind == DocumentKind::kSights || kind == DocumentKind::kCompass) {
    n = sight_counts(d, file);
  } else {
    // In a preparation document this cell belongs to the row of body azimuths, so 213.6 is a valid
    // content and gives 214. The limit of 0..7 would reject such documents, and the resulting ASL
    // must not be used as a column index.
    n.ASL = checked_count(get(d, kLastSightCell), -32768, 32767, file, "RECZAHLA[3][2]");
  }
  // The counts are tested before the voyage data and those before the tables, which fixes the
  // error reported when several values are bad.
  check_voyage(d, file);
  switch (kind) {
    case DocumentKind::kSights:
      check_rows(d, kSightRowRanges, n, file);
      check_cells(d, kSightCellRanges, file);
      break;
    case DocumentKind::kPreparation:
      check_cells(d, kPreparationCellRanges, file);
      check_rows(d, kPreparationRowRanges, n, file);
      break;
    case DocumentKind::kCompass:
      check_cells(d, kCompassCellRanges, file);
      break;
    case DocumentKind::kNone:
      break;
  }
  return n;
}

void fill_document(const STELVAR& v, EINGABE& rec) {
  // A new document kind needs a case here and in check_document, otherwise its cells are neither
  // written nor checked.
  switch (program_letter(v.MENUE).document) {
    case DocumentKind::kSights:
      fill_sight_document(v, rec);
      break;
    case DocumentKind::kPreparation:
      fill_preparation_document(v, rec);
      break;
    case DocumentKind::kCompass:
      fill_compass_document(v, rec);
      break;
    case DocumentKind::kNone:
      break;
  }
}

}  // namespace navcore
