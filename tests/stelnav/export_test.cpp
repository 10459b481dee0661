// stelnav export: every field of every document of a data file of each kind (and of every star
// of the catalogue), in JSON and in CSV, read back and compared with the file's cells decoded by
// their offsets here. The documents are filled with values of every sign and size, so that a
// cell exported from the wrong place cannot agree by chance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "navcore/real48.h"
#include "tests/stelnav/almanac_support.h"
#include "tests/support/data_file.h"
#include "tests/support/temp_dir.h"

namespace {

namespace off = test_support::offset;
using almanac_test::JsonObject;
using almanac_test::JsonValue;
using test_support::DataFile;
using test_support::real_cell;

// The fields of one exported document, as texts (CSV) or read from JSON.
using Fields = std::map<std::string, std::string>;

// The JSON lines of the output as field texts (numbers in their shortest decimal form).
std::vector<Fields> json_rows(const std::string& out) {
  // Each non-empty piece that getline yields is read as one JSON object on its own. A line that
  // fails to parse is reported and skipped, so the rows after it move up by one; the callers'
  // check of the row count then stops the test before a row is compared with the wrong record.
  std::vector<Fields> rows;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    const std::optional<JsonObject> o = almanac_test::read_json(line);
    EXPECT_TRUE(o.has_value()) << line;
    if (!o) continue;
    Fields f;
    for (const auto& [key, value] : *o) {
      if (const double* x = std::get_if<double>(&value)) {
        char buf[64];
        // Seventeen significant digits are enough for strtod to give back the same double, which
        // Expect::real relies on. A whole number comes out without a point (3 becomes "3"), so
        // Expect::integer can compare it as text with std::to_string.
        std::snprintf(buf, sizeof buf, "%.17g", *x);
        f[key] = buf;
      } else if (const std::string* s = std::get_if<std::string>(&value)) {
        f[key] = *s;
      } else if (const bool* b = std::get_if<bool>(&value)) {
        // Booleans become the words that the CSV cells are expected to hold, so one set of checks
        // serves both forms.
        f[key] = *b ? "true" : "false";
      }
    }
    rows.push_back(f);
  }
  return rows;
}

// The CSV rows (header first, CR LF line ends, no quoted fields in these files) as fields; an
// empty cell is a field the document does not have.
std::vector<Fields> csv_rows(const std::string& out) {
  std::vector<std::vector<std::string>> table;
  std::size_t start = 0;
  while (start < out.size()) {
    const std::size_t end = out.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
    // Without a closing CR LF the rest of the output has no row; the loop must stop here, since
    // npos + 2 would wrap round to a small start and read the text again.
    if (end == std::string::npos) break;
    std::vector<std::string> cells;
    std::stringstream line(out.substr(start, end - start));
    for (std::string cell; std::getline(line, cell, ',');) cells.push_back(cell);
    // getline gives no cell after a final comma: "1,2," yields only "1" and "2". The empty last
    // cell is added by hand so that the row is as long as the header. The test for an empty line
    // comes first, because out[end - 1] would then lie before the line.
    if (!out.substr(start, end - start).empty() && out[end - 1] == ',') cells.emplace_back();
    table.push_back(cells);
    start = end + 2;
  }
  std::vector<Fields> rows;
  // Row 0 is the header and gives the keys. With an empty table the loop does not run, so table[0]
  // is not touched.
  for (std::size_t r = 1; r < table.size(); ++r) {
    EXPECT_EQ(table[r].size(), table[0].size()) << "row " << r;
    Fields f;
    // Both bounds are needed: a row of the wrong length has only been reported above, not dropped,
    // and must not be read past its end.
    for (std::size_t c = 0; c < table[0].size() && c < table[r].size(); ++c) {
      if (!table[r][c].empty()) f[table[0][c]] = table[r][c];
    }
    rows.push_back(f);
  }
  return rows;
}

// The checks of one document's fields against its cells.
class Expect {
 public:
  // The row and the file are kept by reference and must outlive this object; the tests build one
  // for each row, inside the loop over the records.
  Expect(const Fields& f, const DataFile& file, int record) : f_(f), file_(file), r_(record) {}

  // A number field equals the cell at `at`: the same 6-byte real.
  void real(const std::string& key, int at) {
    SCOPED_TRACE(key);
    // ASSERT leaves only this helper, so the test goes on to the next field. The key is not
    // entered in seen_ in that case, which does no harm, as all_seen looks only at keys the row
    // has.
    ASSERT_TRUE(f_.count(key)) << "missing";
    const double x = std::strtod(f_.at(key).c_str(), nullptr);
    // Both sides are encoded to the 6-byte form before they are compared. The text may be a short
    // decimal that differs from the decoded cell in its last double digits, and it still passes if
    // it rounds to the same six bytes.
    EXPECT_EQ(navcore::real48_encode(x), navcore::real48_encode(file_.real(r_, at))) << f_.at(key);
    seen_.push_back(key);
  }
  void integer(const std::string& key, long long n) { text(key, std::to_string(n)); }
  void text(const std::string& key, const std::string& s) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(f_.count(key)) << "missing";
    EXPECT_EQ(f_.at(key), s);
    seen_.push_back(key);
  }
  void absent(const std::string& key) { EXPECT_FALSE(f_.count(key)) << key; }
  // No field was left unchecked.
  void all_seen() {
    // This is the other half of the comparison: the calls before it show that the expected fields
    // are there, this one that there are no more. It must come last, after every check of the row,
    // or fields still to be checked are reported.
    for (const auto& [key, value] : f_) {
      EXPECT_NE(std::find(seen_.begin(), seen_.end(), key), seen_.end()) << "unchecked field " << key;
    }
  }

 private:
  const Fields& f_;
  const DataFile& file_;
  int r_;
  std::vector<std::string> seen_;
};

// Pads to two digits but does not cut: 7 gives "07" and 123 gives "123". The callers pass no
// negative number, which would come out as "0-1".
std::string two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// A data file of eight documents, each with every real cell set (values of either sign up to a
// few hundred, some with long fractions), the names set, the first and the last left
// unwritten (date 0); document `latest` marked.
DataFile filled_file(unsigned seed, int latest, const std::vector<int>& counts_asl,
                     const std::vector<int>& counts_stlex, double object) {
  DataFile f(latest);
  // The fixed seed makes the cells the same on each run with the same library, so a failure can be
  // repeated.
  std::mt19937 gen(seed);
  std::uniform_real_distribution<double> any(-400, 400);
  for (int r = 0; r < 8; ++r) {
    // One real takes 6 bytes, hence the step. The values are rounded to six decimals; the second
    // loop adds a third in the odd records, so that some cells have no short decimal form. That
    // loop stops before RECLFD, which leaves the mark of the latest document as the constructor
    // set it.
    for (int at = 0; at < off::RECSTNAME; at += 6) f.set_real(r, at, std::round(any(gen) * 1e6) / 1e6);
    for (int at = off::RECZAHLE; at < off::RECLFD; at += 6) {
      f.set_real(r, at, std::round(any(gen) * 1e6) / 1e6 + (r % 2 ? 1.0 / 3 : 0));
    }
    for (int i = 0; i < 2; ++i) {
      // The digits are record, row and column: "N312" is record 3, row 1, column 2. No two names
      // in the file are alike, so a name taken from another place shows.
      for (int c = 0; c < 8; ++c) f.set_name(r, i, c, "N" + std::to_string(r) + std::to_string(i) + std::to_string(c));
    }
    const bool written = r != 0 && r != 7;
    // From here on chosen values replace the random ones, so these lines must follow the fill.
    // Record 3 gets day 10, month 4, year 2023.
    f.set_real(r, off::RECDATUM + 0, written ? 1 + r * 3 : 0);
    f.set_real(r, off::RECDATUM + 6, written ? 1 + r : 0);
    f.set_real(r, off::RECDATUM + 12, written ? 2020 + r : 0);
    // Multiples of a quarter hour, from 0.5 for record 0 to 19.75 for record 7, so the time stays
    // within the day and falls on a whole second.
    f.set_real(r, off::RECZEIT, 0.5 + r * 2.75);
    // Both count vectors are indexed by record and so need eight entries. The cells are written
    // for every kind of file, although what they hold depends on the kind: in a preparation file
    // [3][2] and [3][3] are the azimuths of jupiter and mercury.
    f.set_real(r, real_cell(off::RECZAHLA, 3, 2), counts_asl[static_cast<std::size_t>(r)]);
    f.set_real(r, real_cell(off::RECZAHLA, 3, 3), counts_stlex[static_cast<std::size_t>(r)]);
    f.set_real(r, real_cell(off::RECZAHLA, 1, 1), object);
  }
  return f;
}

class Export : public ::testing::Test {
 protected:
  // The export of `name` in both forms, each read back.
  void export_both(const std::string& name, std::vector<Fields>& json, std::vector<Fields>& csv,
                   const std::vector<std::string>& more = {}) {
    std::vector<std::string> words = {"export", dir.file(name)};
    words.insert(words.end(), more.begin(), more.end());
    auto o = almanac_test::run(words);
    // A failed ASSERT returns from this helper but not from the test. The vectors then stay empty
    // or half filled, and the size checks after each call end the test.
    ASSERT_EQ(o.code, 0) << o.err;
    csv = csv_rows(o.out);
    // The first run names no form and is read as CSV; the same words with --json added give the
    // second.
    words.push_back("--json");
    o = almanac_test::run(words);
    ASSERT_EQ(o.code, 0) << o.err;
    json = json_rows(o.out);
  }
  // The fields of every document: record, mark, date, voyage data.
  void voyage(Expect& e, const DataFile& f, int r) {
    // The record counts from 0 and the number from 1, so record 3 is number 4.
    e.integer("record", r);
    e.integer("number", r + 1);
    e.text("latest", f.integer(r, off::RECLFD) == 1 ? "true" : "false");
    // The day cell alone decides whether a document counts as written. Its other fields are
    // expected either way; only the date is left out.
    const bool written = f.real(r, off::RECDATUM) != 0;
    e.text("written", written ? "true" : "false");
    if (written) {
      e.text("date", std::to_string(static_cast<int>(f.real(r, off::RECDATUM + 12))) + "-" +
                         two(static_cast<int>(f.real(r, off::RECDATUM + 6))) + "-" +
                         two(static_cast<int>(f.real(r, off::RECDATUM))));
    } else {
      e.absent("date");
    }
    e.real("ut1", off::RECZEIT);
    const double t = f.real(r, off::RECZEIT);
    // Rounding to whole seconds before splitting keeps a time just under a full minute from
    // showing 60 seconds. For record 1, 3.25 h is 11700 s, which gives 03:15:00.
    const long long s = std::llround(t * 3600);
    e.text("time", two(static_cast<int>(s / 3600)) + ":" + two(static_cast<int>(s / 60 % 60)) + ":" +
                       two(static_cast<int>(s % 60)));
    e.real("lat", off::RECBREITE);
    e.real("lon", off::RECLAENGE);
    e.real("speed", off::RECFAHRT);
    e.real("course", off::RECKURS);
    e.real("height_of_eye", off::RECAH);
  }

  test_support::TempDir dir;
};

TEST_F(Export, EveryFieldOfSunDocumentsIsItsCell) {
  // asl holds the index of the last sight, not the number of sights, and stlex the number of
  // erased lines. Record 5 with 7 and 5 has 8 sights and 7 - 5 + 1 = 3 active lines. The values
  // cover one sight, two, more, and the full eight.
  const std::vector<int> asl = {0, 1, 2, 3, 4, 7, 5, 1}, stlex = {0, 0, 0, 1, 2, 5, 0, 0};
  DataFile f = filled_file(1, 4, asl, stlex, 0);
  // Record 3 stored as "no fix" (the circle error radius -1), record 4 with its fix.
  f.set_real(3, real_cell(off::RECZAHLA, 2, 4), -1);
  // With the last-sight index 4 this record is also expected to show its error radius. The records
  // not set here keep a random radius, whose sign decides whether they have a fix.
  f.set_real(4, real_cell(off::RECZAHLA, 2, 4), 0.5);
  test_support::write_file(dir.file("SONNEDAT.DAT"), f.bytes());
  std::vector<Fields> json, csv;
  export_both("SONNEDAT.DAT", json, csv);
  ASSERT_EQ(json.size(), 8u);
  ASSERT_EQ(csv.size(), 8u);
  for (const auto* rows : {&json, &csv}) {
    for (int r = 0; r < 8; ++r) {
      SCOPED_TRACE(testing::Message() << (rows == &json ? "json" : "csv") << " record " << r);
      const Fields& row = (*rows)[static_cast<std::size_t>(r)];
      Expect e(row, f, r);
      voyage(e, f, r);
      const int a = asl[static_cast<std::size_t>(r)], x = stlex[static_cast<std::size_t>(r)];
      e.integer("sights", a + 1);
      e.integer("erased_lines", x);
      e.integer("active_lines", a - x + 1);
      e.real("last_sight_ut1", real_cell(off::RECZAHLA, 2, 5));
      e.real("dr_lat", real_cell(off::RECZAHLA, 2, 0));
      e.real("dr_lon", real_cell(off::RECZAHLA, 2, 1));
      // A fix: two sights or more, and a circle error radius that is not the -1 of "no fix".
      const bool fix = a >= 1 && f.real(r, real_cell(off::RECZAHLA, 2, 4)) >= 0;
      e.text("fix", fix ? "true" : "false");
      if (fix) {
        e.real("fix_lat", real_cell(off::RECZAHLA, 2, 2));
        e.real("fix_lon", real_cell(off::RECZAHLA, 2, 3));
        e.real("fix_direction", real_cell(off::RECZAHLA, 3, 0));
        e.real("fix_distance_nm", real_cell(off::RECZAHLA, 3, 1));
      } else {
        // Two of the four fix fields are enough here: all_seen reports the other two if they turn
        // up.
        e.absent("fix_lat");
        e.absent("fix_distance_nm");
      }
      // The radius needs a third sight. Records 1 and 7, with an index of 1, can have a fix but
      // must show no radius.
      if (fix && a >= 2) {
        e.real("error_radius_nm", real_cell(off::RECZAHLA, 2, 4));
      } else {
        e.absent("error_radius_nm");
      }
      // The ellipse has a condition of its own on top of the radius: its first axis must be above
      // zero.
      if (fix && a >= 2 && f.real(r, real_cell(off::RECZAHLE, 4, 0)) > 0) {
        e.real("ellipse_a_nm", real_cell(off::RECZAHLE, 4, 0));
        e.real("ellipse_b_nm", real_cell(off::RECZAHLE, 4, 1));
        e.real("ellipse_gamma", real_cell(off::RECZAHLE, 4, 2));
      } else {
        e.absent("ellipse_a_nm");
      }
      for (int c = 0; c <= a; ++c) {
        const std::string s = "sight" + std::to_string(c + 1) + "_";
        e.text(s + "name", f.name(r, 1, c));
        e.text(s + "line_name", f.name(r, 0, c));
        e.real(s + "ut1", real_cell(off::RECZAHLE, 0, c));
        e.real(s + "sextant_altitude", real_cell(off::RECZAHLE, 1, c));
        e.real(s + "water", real_cell(off::RECTEMP, 0, c));
        e.real(s + "air", real_cell(off::RECTEMP, 1, c));
        const double t = f.real(r, real_cell(off::RECZAHLE, 0, c));
        // The random sight times run from -400 to 400. A negative one has no clock text, though
        // its ut1 field is still exported; a large one is not wrapped at 24, so 100.5 is expected
        // as "100:30:00".
        if (t >= 0) {
          const long long sec = std::llround(t * 3600);
          e.text(s + "time", two(static_cast<int>(sec / 3600)) + ":" + two(static_cast<int>(sec / 60 % 60)) + ":" +
                                 two(static_cast<int>(sec % 60)));
        } else {
          e.absent(s + "time");
        }
      }
      // The first sight past the end must not appear: with a = 3 the sights are 1 to 4 and this
      // asks for sight5.
      e.absent("sight" + std::to_string(a + 2) + "_ut1");
      for (int c = 0; c <= a - x; ++c) {
        const std::string l = "line" + std::to_string(c + 1) + "_";
        e.real(l + "azimuth", real_cell(off::RECZAHLA, 0, c));
        e.real(l + "intercept", real_cell(off::RECZAHLA, 1, c));
        e.real(l + "residual", real_cell(off::RECZAHLA, 4, c));
      }
      e.absent("line" + std::to_string(a - x + 2) + "_azimuth");
      e.all_seen();
    }
  }
  EXPECT_EQ(json[3].at("fix"), "false");
  EXPECT_EQ(json[4].at("fix"), "true");
  EXPECT_EQ(json[0].at("fix"), "false") << "one sight";
}

TEST_F(Export, EveryFieldOfPreparationDocumentsIsItsCell) {
  const std::vector<int> zero(8, 0);
  DataFile f = filled_file(2, 6, zero, zero, 0);
  // The states of the bodies: visible, not visible, not calculated.
  f.set_real(3, real_cell(off::RECZAHLA, 2, 1), 0);
  f.set_real(3, real_cell(off::RECZAHLA, 2, 2), -5);
  f.set_real(3, real_cell(off::RECZAHLA, 2, 3), 12.5);
  test_support::write_file(dir.file("MOBEODAT.DAT"), f.bytes());
  std::vector<Fields> json, csv;
  export_both("MOBEODAT.DAT", json, csv);
  ASSERT_EQ(json.size(), 8u);
  ASSERT_EQ(csv.size(), 8u);
  // The order is that of the columns in rows 2 and 3 of RECZAHLA, so the index n below picks both
  // the name and the cell.
  const char* const bodies[] = {"mars", "venus", "jupiter", "mercury", "moon"};
  for (const auto* rows : {&json, &csv}) {
    for (int r = 0; r < 8; ++r) {
      SCOPED_TRACE(testing::Message() << (rows == &json ? "json" : "csv") << " record " << r);
      Expect e((*rows)[static_cast<std::size_t>(r)], f, r);
      voyage(e, f, r);
      e.real("stars_scanned", real_cell(off::RECZAHLE, 0, 0));
      e.real("earliest_ut1", real_cell(off::RECZAHLE, 0, 1));
      e.real("latest_ut1", real_cell(off::RECZAHLE, 0, 2));
      e.real("observation_ut1", real_cell(off::RECZAHLE, 0, 3));
      e.real("dr_lat", real_cell(off::RECZAHLE, 0, 4));
      e.real("dr_lon", real_cell(off::RECZAHLE, 0, 5));
      for (int c = 0; c < 8; ++c) {
        const std::string s = "star" + std::to_string(c + 1) + "_";
        e.text(s + "name", f.name(r, 0, c));
        e.real(s + "azimuth", real_cell(off::RECZAHLA, 0, c));
        e.real(s + "ehs", real_cell(off::RECZAHLA, 1, c));
      }
      for (int n = 0; n < 5; ++n) {
        const std::string b = std::string(bodies[n]) + "_";
        const double ehs = f.real(r, real_cell(off::RECZAHLA, 2, n));
        // The state has no cell of its own but follows from the sign of the ehs. In record 3, 0
        // for venus, -5 for jupiter and 12.5 for mercury give the three states in turn.
        e.text(b + "state", ehs > 0 ? "visible" : ehs < 0 ? "not visible" : "not calculated");
        e.real(b + "ehs", real_cell(off::RECZAHLA, 2, n));
        e.real(b + "azimuth", real_cell(off::RECZAHLA, 3, n));
      }
      e.real("water", real_cell(off::RECTEMP, 0, 0));
      e.real("air", real_cell(off::RECTEMP, 1, 0));
      e.all_seen();
    }
  }
  EXPECT_EQ(json[3].at("venus_state"), "not calculated");
  EXPECT_EQ(json[3].at("jupiter_state"), "not visible");
  EXPECT_EQ(json[3].at("mercury_state"), "visible");
}

TEST_F(Export, EveryFieldOfCompassDocumentsIsItsCell) {
  const std::vector<int> zero(8, 0);
  // One file is written for each case: 2 is a star, 8 a landmark and 0 no object. Only the star
  // case may export a star name, even though the name cell is filled in all three.
  for (int object : {2, 8, 0}) {
    SCOPED_TRACE(object);
    const DataFile f = filled_file(3, 1, zero, zero, object);
    test_support::write_file(dir.file("KOMPASS.DAT"), f.bytes());
    std::vector<Fields> json, csv;
    export_both("KOMPASS.DAT", json, csv);
    ASSERT_EQ(json.size(), 8u);
    ASSERT_EQ(csv.size(), 8u);
    for (const auto* rows : {&json, &csv}) {
      for (int r = 0; r < 8; ++r) {
        SCOPED_TRACE(r);
        Expect e((*rows)[static_cast<std::size_t>(r)], f, r);
        voyage(e, f, r);
        if (object != 0) {
          e.real("object", real_cell(off::RECZAHLA, 1, 1));
          e.text("object_name", object == 2 ? "Star" : "Landmark");
        } else {
          e.absent("object");
          e.absent("object_name");
        }
        if (object == 2) {
          e.text("star", f.name(r, 0, 0));
        } else {
          e.absent("star");
        }
        e.real("bearing_ut1", real_cell(off::RECZAHLE, 0, 4));
        const double t = f.real(r, real_cell(off::RECZAHLE, 0, 4));
        // There is no absent() for a negative time, but all_seen would report a bearing_time that
        // was exported all the same.
        if (t >= 0) {
          const long long s = std::llround(t * 3600);
          e.text("bearing_time", two(static_cast<int>(s / 3600)) + ":" + two(static_cast<int>(s / 60 % 60)) + ":" +
                                     two(static_cast<int>(s % 60)));
        }
        // The position in each list is the column of the cell, so the order must not change: "cc"
        // is column 2 of RECZAHLE row 0.
        const char* readings[] = {"gc", "gb", "cc", "variation"};
        for (int c = 0; c < 4; ++c) e.real(readings[c], real_cell(off::RECZAHLE, 0, c));
        const char* results[] = {"zn", "ge", "aea", "tcrs", "ce", "dev"};
        for (int c = 0; c < 6; ++c) e.real(results[c], real_cell(off::RECZAHLA, 0, c));
        e.real("sec", real_cell(off::RECZAHLA, 1, 0));
        e.real("water", real_cell(off::RECTEMP, 0, 0));
        e.real("air", real_cell(off::RECTEMP, 1, 0));
        e.all_seen();
      }
    }
  }
}

TEST_F(Export, EveryStarOfTheCatalogue) {
  const std::string catalogue = test_support::read_file(std::string(STELNAV_BINARY_DIR) + "/data/OPTSTERN.DAT");
  test_support::write_file(dir.file("OPTSTERN.DAT"), catalogue);
  std::vector<Fields> json, csv;
  export_both("OPTSTERN.DAT", json, csv);
  ASSERT_EQ(json.size(), 50u);
  ASSERT_EQ(csv.size(), 50u);
  auto real_at = [&catalogue](int record, int at) {
    // A catalogue record is 51 bytes: a length byte and room for a 20-byte name, then five 6-byte
    // reals from offset 21. The dec of record 2 is at 2 * 51 + 21 + 6 = 129.
    return navcore::real48_decode(reinterpret_cast<const std::uint8_t*>(catalogue.data()) + record * 51 + at);
  };
  for (const auto* rows : {&json, &csv}) {
    for (int i = 0; i < 50; ++i) {
      const Fields& f = (*rows)[static_cast<std::size_t>(i)];
      SCOPED_TRACE(i);
      EXPECT_EQ(f.at("number"), std::to_string(i + 1));
      // The first byte of the record is the length of the name, so whatever follows the name in
      // its field is not compared. The cast to unsigned keeps the length from turning negative.
      EXPECT_EQ(f.at("name"),
                catalogue.substr(static_cast<std::size_t>(i * 51 + 1),
                                 static_cast<unsigned char>(catalogue[static_cast<std::size_t>(i * 51)])));
      const char* keys[] = {"ra_h", "dec", "pm_ra_s_per_year", "pm_dec_arcsec_per_year", "magnitude"};
      for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(navcore::real48_encode(std::strtod(f.at(keys[k]).c_str(), nullptr)),
                  navcore::real48_encode(real_at(i, 21 + 6 * k)))
            << keys[k];
      }
      // Number, name and the five reals: a further field would fail here, as this test does not
      // use Expect.
      EXPECT_EQ(f.size(), 7u);
    }
  }
  // The values as the source table gives them, to its digits.
  EXPECT_EQ(csv[0].at("ra_h"), "1.62856849");
  EXPECT_EQ(csv[0].at("dec"), "-57.23675744");
  EXPECT_EQ(csv[0].at("magnitude"), "0.45");
}

TEST_F(Export, TheKindByNameOrByLetterAndTheFilesItRefuses) {
  const std::vector<int> zero(8, 0);
  DataFile f = filled_file(4, 2, zero, zero, 1);
  // Document 5's count of sights is out of range: it is named damaged, the others are exported.
  f.set_real(5, real_cell(off::RECZAHLA, 3, 2), 9);
  test_support::write_file(dir.file("sun-2024.dat"), f.bytes());
  // The name "sun-2024.dat" does not tell the export its kind, so without --as it is refused; the
  // same file is accepted below with a lower-case letter.
  auto o = almanac_test::run({"export", dir.file("sun-2024.dat")});
  EXPECT_EQ(o.code, 2);
  EXPECT_NE(o.err.find("name its kind with --as=LETTER"), std::string::npos) << o.err;
  o = almanac_test::run({"export", dir.file("sun-2024.dat"), "--as=s", "--json"});
  // One damaged document does not make the export fail: the exit code is still 0 and all eight
  // rows are there.
  ASSERT_EQ(o.code, 0) << o.err;
  const auto rows = json_rows(o.out);
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows[2].at("latest"), "true");
  EXPECT_NE(rows[5].at("damaged").find("the document's last-sight index RECZAHLA[3][2] is 9.00, not 0..7"),
            std::string::npos)
      << rows[5].at("damaged");
  EXPECT_FALSE(rows[5].count("sights"));
  EXPECT_EQ(rows[4].count("damaged"), 0u);
  EXPECT_EQ(rows[4].at("sights"), "1");

  // SONNEDAT.DAT is not written in this test, which is what makes the second case a missing file.
  const struct {
    std::vector<std::string> words;
    int code;
    const char* message;
  } refused[] = {
      {{"export"}, 2, "usage: stelnav export FILE"},
      {{"export", dir.file("SONNEDAT.DAT")}, 2, "No such file or directory"},
      {{"export", dir.file("sun-2024.dat"), "--as=X"}, 2, "bad --as='X'"},
      {{"export", dir.file("sun-2024.dat"), "--as=S", "--csv", "--json"}, 2, "one of the two"},
      {{"sun", "2024-01-01", "12", "--csv"}, 2, "belongs to the command export"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(testing::PrintToString(c.words));
    o = almanac_test::run(c.words);
    EXPECT_EQ(o.code, c.code);
    EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
    EXPECT_TRUE(o.out.empty());
  }
  // A data file that is not a ring of eight documents: the disk read error, 100.
  test_support::write_file(dir.file("KOMPASS.DAT"), f.bytes().substr(0, 894 * 7));
  o = almanac_test::run({"export", dir.file("KOMPASS.DAT")});
  EXPECT_EQ(o.code, 100);
  EXPECT_NE(o.err.find("is damaged"), std::string::npos) << o.err;
}

}  // namespace
