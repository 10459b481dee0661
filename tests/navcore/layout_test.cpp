// The document layouts: each kind's writer puts every value into the cell the record's layout
// gives it (checked at the byte offsets of the record, not through its accessors), the readers
// put back what the writers wrote, and record n of a data file can be read whatever its mark.
#include "navcore/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "navcore/datafile.h"
#include "navcore/fix.h"
#include "navcore/real48.h"
#include "tests/support/temp_dir.h"

namespace feld = navcore::feld;

namespace {

using navcore::EINGABE;
using navcore::STELVAR;

// The record's fields at their offsets: element [i][c] at offset + (i * 8 + c) * size.
double zahle(const EINGABE& d, int i, int c) { return navcore::real48_decode(&d.bytes[316 + (i * 8 + c) * 6]); }
double zahla(const EINGABE& d, int i, int c) { return navcore::real48_decode(&d.bytes[556 + (i * 8 + c) * 6]); }
double temp(const EINGABE& d, int i, int c) { return navcore::real48_decode(&d.bytes[796 + (i * 8 + c) * 6]); }
std::string stname(const EINGABE& d, int i, int c) {
  const std::uint8_t* p = &d.bytes[60 + (i * 8 + c) * 16];
  return std::string(reinterpret_cast<const char*>(p + 1), p[0]);
}

// A value that tells row and column apart and survives the file's 39-bit reals exactly.
double mark(int row, int column) { return row * 10 + column + 0.5; }

TEST(DocumentLayout, ThePreparationDocumentHoldsTheWindowTheStarsAndTheBodies) {
  STELVAR v;
  v.MENUE = 'M';
  v.ANZAHL = 49;
  for (int row = 0; row < feld::kRows; ++row)
    for (int c = 0; c < 8; ++c) v.F[row][c] = mark(row, c);
  for (int k = 0; k <= 8; ++k) v.SN[k] = "STAR NUMBER " + std::to_string(k) + " OF EIGHT";
  v.WT[0] = 12.5, v.LT[0] = 20.25;
  EINGABE rec;
  navcore::fill_document(v, rec);

  EXPECT_EQ(zahle(rec, 0, 0), 50.0);        // stars scanned
  EXPECT_EQ(zahle(rec, 0, 1), mark(2, 1));  // earliest UT1 of the window
  EXPECT_EQ(zahle(rec, 0, 2), mark(2, 2));  // latest UT1 of the window
  EXPECT_EQ(zahle(rec, 0, 3), mark(2, 0));  // observation time
  EXPECT_EQ(zahle(rec, 0, 4), mark(0, 0));  // dead-reckoning latitude
  EXPECT_EQ(zahle(rec, 0, 5), mark(1, 0));  // dead-reckoning longitude
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(zahla(rec, 0, k), mark(12, k));  // star azimuth
    EXPECT_EQ(zahla(rec, 1, k), mark(13, k));  // star ehs
    EXPECT_EQ(zahla(rec, 2, k), mark(15, k));  // Moon/planet ehs
    EXPECT_EQ(zahla(rec, 3, k), mark(16, k));  // Moon/planet azimuth
    EXPECT_EQ(stname(rec, 0, k), ("STAR NUMBER " + std::to_string(k + 1) + " OF EIGHT").substr(0, 15));
  }
  EXPECT_EQ(temp(rec, 0, 0), 12.5);
  EXPECT_EQ(temp(rec, 1, 0), 20.25);
  EXPECT_EQ(zahla(rec, 4, 0), 0.0);  // not a planner cell

  STELVAR back;
  navcore::read_preparation_document(rec, back);
  for (const feld::Cell c : {feld::kWindowEarliest, feld::kWindowLatest, feld::kObservationTime})
    EXPECT_EQ(feld::at(back.F, c), feld::at(v.F, c));
  EXPECT_EQ(back.F[feld::kDrLatitude][0], mark(0, 0));
  EXPECT_EQ(back.F[feld::kDrLongitude][0], mark(1, 0));
  for (int k = 0; k < 8; ++k) {
    for (int row : {feld::kStarAzimuth, feld::kStarEhs, feld::kBodyEhs, feld::kBodyAzimuth})
      EXPECT_EQ(back.F[row][k], mark(row, k)) << row << " " << k;
    EXPECT_EQ(back.SN[k + 1], v.SN[k + 1].substr(0, 15));
  }
}

TEST(DocumentLayout, TheCompassDocumentHoldsTheReadingsTheErrorsAndTheObject) {
  STELVAR v;
  v.MENUE = 'K';
  for (int row = 0; row < feld::kRows; ++row)
    for (int c = 0; c < 8; ++c) v.F[row][c] = mark(row, c);
  v.FALL = '2';
  v.SN[0] = "ALPHA CENTAURI RIGIL";
  v.WT[0] = 4.75, v.LT[0] = -3.5;
  EINGABE rec;
  navcore::fill_document(v, rec);

  // Each document cell and the cell of F it holds.
  struct Stored {
    bool out;  // RECZAHLA, else RECZAHLE
    int i, c, row, column;
  };
  const Stored cells[] = {
      {false, 0, 0, 12, 0},  // GC
      {false, 0, 1, 12, 1},  // GB
      {false, 0, 2, 13, 0},  // CC
      {false, 0, 3, 13, 2},  // Var
      {false, 0, 4, 2, 0},   // UT1 of the bearing
      {true, 0, 0, 5, 0},    // Zn
      {true, 0, 1, 12, 2},   // GE
      {true, 0, 2, 12, 3},   // AEA
      {true, 0, 3, 12, 4},   // TCrs
      {true, 0, 4, 13, 3},   // CE
      {true, 0, 5, 13, 4},   // Dev
      {true, 1, 0, 14, 0},   // SEC
  };
  for (const Stored& c : cells) {
    EXPECT_EQ(c.out ? zahla(rec, c.i, c.c) : zahle(rec, c.i, c.c), mark(c.row, c.column))
        << (c.out ? "RECZAHLA[" : "RECZAHLE[") << c.i << "][" << c.c << "]";
  }
  EXPECT_EQ(zahla(rec, 1, 1), 2.0);
  EXPECT_EQ(stname(rec, 0, 0), "ALPHA CENTAURI ");
  EXPECT_EQ(temp(rec, 0, 0), 4.75);
  EXPECT_EQ(temp(rec, 1, 0), -3.5);
  EXPECT_EQ(zahle(rec, 0, 5), 0.0);  // not a compass cell

  STELVAR back;
  navcore::read_compass_document(rec, back);
  for (const feld::Cell c : {feld::kGyroCourse, feld::kGyroBearing, feld::kCompassCourse, feld::kVariation,
                             feld::kBearingTime, feld::kTrueAzimuth, feld::kGyroError, feld::kGyroErrorLessSec,
                             feld::kTrueCourse, feld::kCompassError, feld::kDeviation, feld::kSpeedErrorCorrection})
    EXPECT_EQ(feld::at(back.F, c), feld::at(v.F, c)) << c.row << " " << c.column;
  EXPECT_EQ(back.FALL, '2');
  EXPECT_EQ(back.SN[0], "ALPHA CENTAURI ");

  // No object chosen yet: the object number 0.
  v.FALL = 0;
  navcore::fill_compass_document(v, rec);
  EXPECT_EQ(zahla(rec, 1, 1), 0.0);
}

TEST(DocumentLayout, TheSightReadersPutBackWhatTheWriterStored) {
  struct Case {
    int ASL, STLEX;
  };
  for (const Case c : {Case{1, 0}, Case{2, 0}, Case{4, 1}, Case{7, 2}}) {
    SCOPED_TRACE(c.ASL);
    STELVAR v;
    v.MENUE = 'S';
    v.ASL = c.ASL;
    v.STLEX = c.STLEX;
    for (int row = 0; row < feld::kRows; ++row)
      for (int k = 0; k < 8; ++k) v.F[row][k] = mark(row, k);
    for (int k = 0; k < 8; ++k) {
      v.WT[k] = k + 0.25, v.LT[k] = k + 0.75;
      v.SN[k] = "line " + std::to_string(k), v.ST_NAMEE[k] = "sight " + std::to_string(k);
    }
    EINGABE rec;
    navcore::fill_document(v, rec);
    const int fix = c.ASL <= 1 ? 3 : 0;
    EXPECT_EQ(zahla(rec, 2, 2), mark(19, fix));
    EXPECT_EQ(zahla(rec, 3, 2), c.ASL);

    STELVAR back;
    char ellipz = 'N';
    const navcore::SightCounts n = navcore::sight_counts(rec, "SONNEDAT.DAT");
    ASSERT_EQ(n.ASL, c.ASL);
    ASSERT_EQ(n.STLEX, c.STLEX);
    navcore::read_sight_columns(rec, back, n.ASL);
    navcore::read_sight_results(rec, back, n.ASL, n.STLEX, ellipz);
    for (int k = 0; k <= c.ASL; ++k) {
      EXPECT_EQ(back.F[feld::kSextantAltitude][k], mark(13, k));
      EXPECT_EQ(back.ST_NAMEE[k], v.ST_NAMEE[k]);
      EXPECT_EQ(back.WT[k], v.WT[k]);
    }
    for (int k = 0; k <= c.ASL - c.STLEX; ++k) {
      EXPECT_EQ(back.F[feld::kAzimuth][k], mark(5, k));
      EXPECT_EQ(back.F[feld::kIntercept][k], mark(14, k));
      EXPECT_EQ(back.F[feld::kResidual][k], mark(6, k));
    }
    EXPECT_EQ(back.F[feld::kAzimuth][c.ASL - c.STLEX + 1], 0.0);  // erased slots are not read
    for (int row :
         {feld::kFixLatitude, feld::kFixLongitude, feld::kFixDirection, feld::kFixDistance, feld::kErrorFigures})
      EXPECT_EQ(back.F[row][fix], mark(row, fix)) << row;
    EXPECT_EQ(back.F[feld::kDrLatitude][c.ASL], mark(0, c.ASL));
    EXPECT_EQ(back.F[feld::kTime][c.ASL], mark(2, c.ASL));
    EXPECT_EQ(feld::at(back.F, feld::kGamma), mark(15, 5));
    EXPECT_EQ(back.STLEX, c.STLEX);
    EXPECT_EQ(ellipz, c.ASL > 1 ? 'J' : 'N');
  }
}

TEST(DocumentLayout, LettersWithoutDocumentsFillNothing) {
  STELVAR v;
  v.F[feld::kTime][0] = 9.5;
  for (char letter : {'D', 'O', '\0'}) {
    v.MENUE = letter;
    EINGABE rec;
    navcore::fill_document(v, rec);
    EXPECT_EQ(rec.bytes, EINGABE{}.bytes) << int(letter);
  }
}

// ---- The ranges of the stored values ----

// The message of check_document for d under a letter, or "" when the document passes.
std::string damage(const EINGABE& d, char letter) {
  try {
    navcore::check_document(d, letter, "SONNEDAT.DAT");
    return "";
  } catch (const navcore::DataFileDamaged& e) {
    return e.what();
  }
}

std::string cell_name(navcore::DocCell c) {
  const char* block = c.block == navcore::Block::kRECZAHLE   ? "RECZAHLE"
                      : c.block == navcore::Block::kRECZAHLA ? "RECZAHLA"
                                                             : "RECTEMP";
  return std::string(block) + "[" + std::to_string(c.i) + "][" + std::to_string(c.c) + "]";
}

// A value just outside the range on either side.
double above(navcore::ValueRange r) { return r.hi + std::max(1.0, std::fabs(r.hi) * 0.01); }
double below(navcore::ValueRange r) { return r.lo - std::max(1.0, std::fabs(r.lo) * 0.01); }

// The record of a new file passes for every letter: every range holds 0.
TEST(DocumentRanges, ANewFilesRecordPassesForEveryLetter) {
  for (char letter : {'S', 'F', 'K', 'M', 'A', 'D'}) EXPECT_EQ(damage(EINGABE{}, letter), "") << letter;
}

TEST(DocumentRanges, NaNAndInfinityLieInNoRange) {
  for (const navcore::ValueRange r : {navcore::kResultRange, navcore::kTimeRange, navcore::kDirectionRange}) {
    EXPECT_FALSE(r.holds(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(r.holds(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(r.holds(-std::numeric_limits<double>::infinity()));
  }
}

// Each value a letter's reader takes back, at the ends of its range and just outside; the report
// names the value, its cell and the range.
TEST(DocumentRanges, EveryCheckedValueJustOutsideItsRangeIsDamage) {
  struct Kind {
    char letter;
    std::vector<navcore::CellRange> cells;
  };
  std::vector<Kind> kinds = {{'S', {}}, {'F', {}}, {'M', {}}, {'A', {}}, {'K', {}}};
  for (auto& k : kinds) {
    if (k.letter == 'S' || k.letter == 'F') {
      k.cells.assign(navcore::kSightCellRanges.begin(), navcore::kSightCellRanges.end());
      // The rows in the last column of the eight sights (ASL 7, no line erased).
      for (const auto& row : navcore::kSightRowRanges) {
        k.cells.push_back({{row.block, row.i, 7}, row.range, row.what});
      }
    } else if (k.letter == 'K') {
      k.cells.assign(navcore::kCompassCellRanges.begin(), navcore::kCompassCellRanges.end());
    } else {
      k.cells.assign(navcore::kPreparationCellRanges.begin(), navcore::kPreparationCellRanges.end());
      for (const auto& row : navcore::kPreparationRowRanges) {
        k.cells.push_back({{row.block, row.i, 7}, row.range, row.what});
      }
    }
  }
  EINGABE base;
  base.set_RECZAHLA(3, 2, 7);  // ASL: the sight documents' eight columns are read
  for (const auto& k : kinds) {
    for (const auto& c : k.cells) {
      SCOPED_TRACE(testing::Message() << k.letter << " " << cell_name(c.cell) << " " << c.what);
      for (const double x : {c.range.lo, c.range.hi}) {
        EINGABE d = base;
        navcore::put(d, c.cell, x);
        EXPECT_EQ(damage(d, k.letter), "") << x;
      }
      for (const double x : {below(c.range), above(c.range)}) {
        EINGABE d = base;
        navcore::put(d, c.cell, x);
        const std::string why = damage(d, k.letter);
        EXPECT_EQ(why.rfind("SONNEDAT.DAT is damaged: the latest document's ", 0), 0u) << why;
        EXPECT_NE(why.find(std::string(c.what)), std::string::npos) << why;
        EXPECT_NE(why.find(" " + cell_name(c.cell) + " is "), std::string::npos) << why;
      }
    }
  }
}

TEST(DocumentRanges, TheReportsAsTheyRead) {
  struct Case {
    char letter;
    navcore::DocCell cell;
    double x;
    const char* want;
  };
  const Case cases[] = {
      {'S',
       {navcore::Block::kRECZAHLA, 1, 0},
       1e20,
       "the latest document's altitude intercept of line 1 RECZAHLA[1][0] is 1.00000E+20, not -360..360"},
      {'S',
       {navcore::Block::kRECTEMP, 1, 2},
       -273.15,
       "the latest document's air temperature of sight 3 RECTEMP[1][2] is -273.15, not -100..100"},
      {'F',
       {navcore::Block::kRECZAHLE, 4, 0},
       -0.5,
       "the latest document's error ellipse's axis a RECZAHLE[4][0] is -0.50, not 0..1.00000E+15"},
      {'K',
       {navcore::Block::kRECZAHLE, 0, 1},
       400,
       "the latest document's gyro bearing RECZAHLE[0][1] is 400.00, not 0..360"},
      {'M',
       {navcore::Block::kRECZAHLA, 2, 4},
       -190,
       "the latest document's expected altitude of body 5 RECZAHLA[2][4] is -190.00, not -180..180"},
  };
  for (const auto& c : cases) {
    EINGABE d;
    d.set_RECZAHLA(3, 2, 7);
    navcore::put(d, c.cell, c.x);
    EXPECT_EQ(damage(d, c.letter), std::string("SONNEDAT.DAT is damaged: ") + c.want);
  }
  // The voyage data of every letter.
  EINGABE d;
  d.set_RECAH(-2);
  EXPECT_EQ(damage(d, 'A'), "SONNEDAT.DAT is damaged: the latest document's height of eye RECAH is -2.00, not 0..100");
  d = EINGABE{};
  d.set_RECDATUM(1, 13);
  EXPECT_NE(damage(d, 'K').find("month RECDATUM[1] is 13.00, not 0..12"), std::string::npos);
}

// Only what the reader takes back is checked: the sight columns after the last sight and the
// lines past the erased ones may hold anything (the star-sight program's unused columns).
TEST(DocumentRanges, ColumnsTheReaderLeavesAreNotChecked) {
  EINGABE d;
  d.set_RECZAHLA(3, 2, 2);  // sights 0..2
  d.set_RECZAHLA(3, 3, 1);  // lines 0..1
  d.set_RECZAHLE(0, 3, 1e30);
  d.set_RECTEMP(1, 5, -500);
  d.set_RECZAHLA(1, 2, 1e30);
  d.set_RECZAHLA(0, 7, -1);
  EXPECT_EQ(damage(d, 'S'), "");
  d.set_RECZAHLA(1, 1, 1e30);
  EXPECT_NE(damage(d, 'S').find("line 2 RECZAHLA[1][1] is"), std::string::npos);
}

TEST(DataFileRecords, AnyRecordCanBeReadWhateverItsMark) {
  test_support::TempDir dir;
  const auto file = dir / "SONNEDAT.DAT";
  navcore::create_data_file(file);
  STELVAR v;
  v.MENUE = 'S';
  // Three documents: records 1, 2, 3, each with its own time; record 3 is marked.
  navcore::find_latest_document(file, v.EINGABEDATEN);
  for (int k = 1; k <= 3; ++k) {
    v.ORTSZEIT = k + 0.5;
    navcore::store_document(file, v);
  }
  for (int n = 0; n < 8; ++n) {
    SCOPED_TRACE(n);
    const EINGABE d = navcore::read_document(file, n);
    EXPECT_EQ(d.RECZEIT(), n >= 1 && n <= 3 ? n + 0.5 : 0.0);
    EXPECT_EQ(d.RECLFD(), n == 3 ? 1 : 0);
  }
  const auto all = navcore::read_documents(file);
  EXPECT_EQ(all[2].RECZEIT(), 2.5);
  EXPECT_THROW(navcore::read_document(file, 8), std::out_of_range);
  EXPECT_THROW(navcore::read_document(file, -1), std::out_of_range);

  test_support::write_bytes(file, std::vector<std::uint8_t>(894 * 7, 0));
  EXPECT_THROW(navcore::read_document(file, 0), navcore::DataFileDamaged);
  EXPECT_THROW(navcore::read_document(dir / "MISSING.DAT", 0), platform::IoError);
}

}  // namespace

namespace {

TEST(DocumentLayout, ARefusedFixIsStoredAsNoFix) {
  // Parallel lines at the last sight's dead-reckoning position 33 30 S 70 45 W, three sights:
  // the fix cells hold that position with distance 0 and the radius -1, and the document says it
  // holds no fix; the fix of other documents is a fix.
  for (const int asl : {1, 2}) {
    SCOPED_TRACE(asl);
    STELVAR v;
    v.MENUE = 'S';
    v.ASL = asl;
    v.F[feld::kDrLatitude][asl] = -33.5;
    v.F[feld::kDrLongitude][asl] = -70.75;
    const int k = feld::fix_column(asl, feld::FixOf::kComputation);
    v.F[feld::kFixLatitude][k] = 12.0, v.F[feld::kFixDistance][k] = 5.0, v.F[feld::kErrorFigures][k] = 0.8;
    v.F[feld::kResidual][0] = 0.01;
    navcore::clear_fix(v);
    EINGABE d;
    navcore::fill_sight_document(v, d);
    EXPECT_EQ(zahla(d, 2, 2), -33.5);  // fix latitude and longitude: the dead-reckoning position
    EXPECT_EQ(zahla(d, 2, 3), -70.75);
    EXPECT_EQ(zahla(d, 3, 0), 0.0);  // direction and distance
    EXPECT_EQ(zahla(d, 3, 1), 0.0);
    EXPECT_EQ(zahla(d, 2, 4), navcore::kNoFixRadius);
    EXPECT_EQ(zahle(d, 4, 0), 0.0);  // no ellipse
    EXPECT_EQ(zahla(d, 4, 0), 0.0);  // no residual
    EXPECT_FALSE(navcore::sight_document_has_fix(d));
    v.F[feld::kErrorFigures][k] = asl == 1 ? 0.0 : 0.81;  // a fix: the two-line slot's radius is 0
    navcore::fill_sight_document(v, d);
    EXPECT_TRUE(navcore::sight_document_has_fix(d));
  }
  EXPECT_FALSE(navcore::sight_document_has_fix(EINGABE{}));  // a new file's empty record
}

}  // namespace
