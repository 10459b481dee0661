/*
 * Turns one data file or star catalogue into text, one row for each document or star. export_file
 * sorts the options, settles the kind of the file as a letter, reads the file and builds the whole
 * list of Rows before write_rows turns it into CSV or JSON, so a failed read leaves no partial
 * text. Each document is restored into a fresh STELVAR, and the builder for its kind takes values
 * from there and, for a few cells, from the document itself. Rows of one file must carry the same
 * keys in the same order, because the CSV header comes from the first row alone.
 */
#include "stelnav/export.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <variant>

#include "navcore/compass.h"
#include "navcore/datafile.h"
#include "navcore/feld.h"
#include "navcore/layout.h"
#include "navcore/letters.h"
#include "navcore/real48.h"
#include "navcore/restore.h"
#include "navcore/star.h"
#include "navcore/writers.h"
#include "platform/cp437.h"
#include "platform/errors.h"
#include "stelnav/json.h"

namespace feld = navcore::feld;

namespace almanac {

namespace {

// Being noreturn, it lets kind_by_letter end in a refusal without a return value after it.
[[noreturn]] void refuse(const std::string& message) { throw ExportFailure{2, message}; }

// ---------------------------------------------------------------------------------------------
// A row of named fields; a field without a value is one the document does not have.

using Value = std::variant<double, std::string, bool>;

// An empty value and a number that is not finite differ in JSON: the first drops the key, the
// second is written as null. In CSV both give an empty cell.
struct Field {
  std::string key;
  std::optional<Value> value;
};

// Keeps the fields in the order they were added, which becomes the column order. The value handed
// to number_if is computed before the condition is looked at, so any index in that argument must
// be valid even when the field ends up empty.
class Row {
 public:
  void number(const std::string& key, double x) { fields_.push_back({key, Value{x}}); }
  void text(const std::string& key, const std::string& s) { fields_.push_back({key, Value{s}}); }
  // A name of code page 437, in UTF-8.
  void name(const std::string& key, const std::string& cp437) { text(key, platform::cp437_to_utf8(cp437)); }
  void flag(const std::string& key, bool b) { fields_.push_back({key, Value{b}}); }
  void none(const std::string& key) { fields_.push_back({key, std::nullopt}); }
  // The field's value only when `has` (else none).
  void number_if(bool has, const std::string& key, double x) { has ? number(key, x) : none(key); }

  const std::vector<Field>& fields() const { return fields_; }

 private:
  std::vector<Field> fields_;
};

// A number with the fewest decimals that read back to the same 6-byte real: the precision the
// file holds, so that 0.45 is written 0.45 and not as the nearest double of its 6-byte form.
// A value of no decimal form below 16 decimals is written in the shortest form that reads back
// to the same double; none for a value that is no number.
std::optional<std::string> number_text(double x) {
  if (!std::isfinite(x)) return std::nullopt;
  // Below this bound the text has at most a sign, 16 digits, a point and 15 decimals, which fits
  // the buffer.
  if (std::fabs(x) < 1e15) {
    const navcore::Real48Bytes stored = navcore::real48_encode(x);
    // Tries 0 decimals first and stops at the first text that encodes to the same six bytes. For
    // 0.45, no decimals and one decimal encode to other bytes, and two decimals give 0.45, which
    // matches.
    for (int decimals = 0; decimals <= 15; ++decimals) {
      char buf[64];
      std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
      if (navcore::real48_encode(std::strtod(buf, nullptr)) == stored) {
        std::string t = buf;
        // A negative zero already matches at 0 decimals, so this is the one spelling of it that
        // can turn up here.
        if (t == "-0") t = "0";
        return t;
      }
    }
  }
  // Reached by magnitudes of 1e15 and more and by tiny ones such as 1e-20, whose 15 decimals are
  // all zero. The result may carry an exponent, which JSON allows too.
  char buf[32];
  const auto res = std::to_chars(buf, buf + sizeof buf, x);
  return std::string(buf, res.ptr);
}

// Two digits are the least width, not a limit: 7 gives 07, and 123 stays 123.
std::string two(long long n) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%02lld", n);
  return buf;
}

// A time of decimal hours as HH:MM:SS (the seconds rounded, 60 carried); none for a time that is
// negative or too large to be one.
std::optional<std::string> time_text(double hours) {
  // Written as a negated range so that a NaN, which fails both comparisons, is turned away as
  // well.
  if (!(hours >= 0 && hours < 1e6)) return std::nullopt;
  const navcore::HMS t = navcore::split_time(hours);
  return two(std::llround(t.h)) + ":" + two(std::llround(t.m)) + ":" + two(std::llround(t.s));
}

// Enters the key in either case, so that the columns of all rows stay aligned.
void time_field(Row& row, const std::string& key, double hours) {
  if (auto t = time_text(hours)) {
    row.text(key, *t);
  } else {
    row.none(key);
  }
}

// ---------------------------------------------------------------------------------------------
// The documents.

constexpr int kColumns = 8;

std::size_t u(int i) { return static_cast<std::size_t>(i); }

// The fields every document has.
void voyage_fields(Row& row, int record, const navcore::EINGABE& d, const navcore::STELVAR& v, bool latest) {
  row.number("record", record);
  row.number("number", record + 1);
  row.flag("latest", latest);
  // A zero in RECDATUM(0) means no date was stored. Only the date depends on it; the other voyage
  // fields are written regardless.
  const bool written = d.RECDATUM(0) != 0.0;
  row.flag("written", written);
  // The limits keep the rounding and the date buffer within bounds; a NaN fails them and leaves
  // the date empty.
  const bool date_ok = written && std::fabs(v.TAG) < 100 && std::fabs(v.MONAT) < 100 && std::fabs(v.JAHR) < 1e5;
  if (date_ok) {
    char date[48];
    std::snprintf(date, sizeof date, "%04lld-%s-%s", std::llround(v.JAHR), two(std::llround(v.MONAT)).c_str(),
                  two(std::llround(v.TAG)).c_str());
    row.text("date", date);
  } else {
    row.none("date");
  }
  row.number("ut1", v.ORTSZEIT);
  time_field(row, "time", v.ORTSZEIT);
  row.number("lat", v.BG);
  row.number("lon", v.LG);
  row.number("speed", v.VS);
  row.number("course", v.RWK);
  row.number("height_of_eye", v.AH);
}

// A sight's own cell of the sight rows (navcore::kSightRows): the time and the sextant altitude
// as stored for the sight. (In the restored state the last sight's time is the time of the last
// sight of the fix cells, which the programs store equal to it.)
double sight_cell(const navcore::EINGABE& d, int row, int c) {
  // Looks up which block and index of the document hold this row, then reads column c there. A row
  // that kSightRows does not list yields 0.
  for (const navcore::RowLink& l : navcore::kSightRows) {
    if (l.row == row) return navcore::get(d, {l.block, l.i, c});
  }
  return 0.0;
}

void sight_fields(Row& row, const navcore::EINGABE& d, const navcore::STELVAR& v, bool has) {
  // ASL is the index of the last sight and STLEX the number of erased lines, so this is the index
  // of the last line still in use. With ASL 4 and STLEX 1 there are 5 sights and 4 active lines,
  // in columns 0 to 3.
  const int active_last = v.ASL - v.STLEX;
  row.number_if(has, "sights", v.ASL + 1);
  row.number_if(has, "erased_lines", v.STLEX);
  row.number_if(has, "active_lines", active_last + 1);
  row.number_if(has, "last_sight_ut1", v.F[feld::kTime][u(v.ASL)]);
  row.number_if(has, "dr_lat", v.F[feld::kDrLatitude][u(v.ASL)]);
  row.number_if(has, "dr_lon", v.F[feld::kDrLongitude][u(v.ASL)]);
  // A document whose lines gave no fix (or with fewer than two sights) has no fix fields.
  const bool fix = has && navcore::sight_document_has_fix(d);
  if (has) {
    row.flag("fix", fix);
  } else {
    row.none("fix");
  }
  // The column of the fix cells depends on the number of sights; the radius of error below is
  // given only when it is the least squares column.
  const int k = feld::fix_column(v.ASL, feld::FixOf::kDocument);
  row.number_if(fix, "fix_lat", v.F[feld::kFixLatitude][u(k)]);
  row.number_if(fix, "fix_lon", v.F[feld::kFixLongitude][u(k)]);
  row.number_if(fix, "fix_direction", v.F[feld::kFixDirection][u(k)]);
  row.number_if(fix, "fix_distance_nm", v.F[feld::kFixDistance][u(k)]);
  row.number_if(fix && k == feld::kLeastSquaresFixColumn, "error_radius_nm", v.F[feld::kErrorFigures][u(k)]);
  const bool ellipse = fix && v.ELIPZ == 'J';
  row.number_if(ellipse, "ellipse_a_nm", feld::at(v.F, feld::kAxisA));
  row.number_if(ellipse, "ellipse_b_nm", feld::at(v.F, feld::kAxisB));
  row.number_if(ellipse, "ellipse_gamma", feld::at(v.F, feld::kGamma));
  // Runs over all eight columns whatever the number of sights, so that a document with two sights
  // has the same keys as one with eight.
  for (int c = 0; c < kColumns; ++c) {
    const std::string s = "sight" + std::to_string(c + 1) + "_";
    const bool sight = has && c <= v.ASL;
    if (sight) {
      row.name(s + "name", v.ST_NAMEE[u(c)]);
      row.name(s + "line_name", v.SN[u(c)]);
      const double t = sight_cell(d, feld::kTime, c);
      row.number(s + "ut1", t);
      time_field(row, s + "time", t);
      row.number(s + "sextant_altitude", sight_cell(d, feld::kSextantAltitude, c));
      row.number(s + "water", v.WT[u(c)]);
      row.number(s + "air", v.LT[u(c)]);
    } else {
      // These names must match the keys of the branch above in spelling and order; otherwise the
      // cells of this row would slip under the wrong headings.
      for (const char* f : {"name", "line_name", "ut1", "time", "sextant_altitude", "water", "air"}) row.none(s + f);
    }
  }
  for (int c = 0; c < kColumns; ++c) {
    const std::string l = "line" + std::to_string(c + 1) + "_";
    const bool line = has && c <= active_last;
    row.number_if(line, l + "azimuth", v.F[feld::kAzimuth][u(c)]);
    row.number_if(line, l + "intercept", v.F[feld::kIntercept][u(c)]);
    row.number_if(line, l + "residual", v.F[feld::kResidual][u(c)]);
  }
}

// The order is that of the columns of kBodyEhs and kBodyAzimuth; the names also become the key
// prefixes.
const char* const kBodies[] = {"mars", "venus", "jupiter", "mercury", "moon"};

void preparation_fields(Row& row, const navcore::EINGABE& d, const navcore::STELVAR& v, bool has) {
  row.number_if(has, "stars_scanned", d.RECZAHLE(0, 0));
  row.number_if(has, "earliest_ut1", feld::at(v.F, feld::kWindowEarliest));
  row.number_if(has, "latest_ut1", feld::at(v.F, feld::kWindowLatest));
  row.number_if(has, "observation_ut1", feld::at(v.F, feld::kObservationTime));
  row.number_if(has, "dr_lat", v.F[feld::kDrLatitude][0]);
  row.number_if(has, "dr_lon", v.F[feld::kDrLongitude][0]);
  for (int c = 0; c < kColumns; ++c) {
    const std::string s = "star" + std::to_string(c + 1) + "_";
    if (has) {
      // The names sit one column higher than the figures: star1_name comes from SN[1],
      // star1_azimuth from column 0.
      row.name(s + "name", v.SN[u(c) + 1]);
    } else {
      row.none(s + "name");
    }
    row.number_if(has, s + "azimuth", v.F[feld::kStarAzimuth][u(c)]);
    row.number_if(has, s + "ehs", v.F[feld::kStarEhs][u(c)]);
  }
  for (int n = 0; n < 5; ++n) {
    const std::string b = std::string(kBodies[n]) + "_";
    // The sign carries the state: 12.5 reads as visible, -1 as not visible, and exactly 0 as not
    // calculated. The figure itself is exported beside the word.
    const double ehs = v.F[feld::kBodyEhs][u(n)];
    if (has) {
      row.text(b + "state", ehs > 0 ? "visible" : ehs < 0 ? "not visible" : "not calculated");
    } else {
      row.none(b + "state");
    }
    row.number_if(has, b + "azimuth", v.F[feld::kBodyAzimuth][u(n)]);
    row.number_if(has, b + "ehs", ehs);
  }
  row.number_if(has, "water", v.WT[0]);
  row.number_if(has, "air", v.LT[0]);
}

void compass_fields(Row& row, const navcore::STELVAR& v, bool has) {
  const auto object = navcore::bearing_object(v.FALL);
  // FALL is a digit character, so '2' becomes the number 2; that is also the one object with a
  // star name.
  row.number_if(has && object.has_value(), "object", v.FALL - '0');
  if (has && object) {
    row.text("object_name", std::string(object->name));
  } else {
    row.none("object_name");
  }
  if (has && v.FALL == '2') {
    row.name("star", v.SN[0]);
  } else {
    row.none("star");
  }
  row.number_if(has, "bearing_ut1", feld::at(v.F, feld::kBearingTime));
  if (has) {
    time_field(row, "bearing_time", feld::at(v.F, feld::kBearingTime));
  } else {
    row.none("bearing_time");
  }
  // Pairs each key with its cell; the order here is the column order.
  const struct {
    const char* key;
    feld::Cell cell;
  } cells[] = {{"gc", feld::kGyroCourse},
               {"gb", feld::kGyroBearing},
               {"cc", feld::kCompassCourse},
               {"variation", feld::kVariation},
               {"zn", feld::kTrueAzimuth},
               {"ge", feld::kGyroError},
               {"sec", feld::kSpeedErrorCorrection},
               {"aea", feld::kGyroErrorLessSec},
               {"tcrs", feld::kTrueCourse},
               {"ce", feld::kCompassError},
               {"dev", feld::kDeviation}};
  for (const auto& c : cells) row.number_if(has, c.key, feld::at(v.F, c.cell));
  row.number_if(has, "water", v.WT[0]);
  row.number_if(has, "air", v.LT[0]);
}

// The row of document `record` of the data file `file` of the letter `letter`.
Row document_row(int record, const navcore::EINGABE& d, char letter, const std::string& file, bool latest) {
  navcore::STELVAR v;
  v.MENUE = letter;
  std::string damaged;
  try {
    // Throws when the counts of the document are out of range. One damaged document then costs
    // only its own fields, and the export goes on with the next.
    navcore::restore_document(d, v, file);
  } catch (const navcore::DataFileDamaged& e) {
    damaged = e.what();
    // The voyage data is read again without the rest of the document, so that date, position and
    // course can still be shown.
    navcore::read_voyage_data(d, v);
  }
  Row row;
  voyage_fields(row, record, d, v, latest);
  if (damaged.empty()) {
    row.none("damaged");
  } else {
    row.text("damaged", damaged);
  }
  // A damaged document still runs through the builder of its kind, which enters every key without
  // a value.
  const bool has = damaged.empty();
  switch (navcore::program_letter(letter).document) {
    case navcore::DocumentKind::kSights:
      sight_fields(row, d, v, has);
      break;
    case navcore::DocumentKind::kPreparation:
      preparation_fields(row, d, v, has);
      break;
    case navcore::DocumentKind::kCompass:
      compass_fields(row, v, has);
      break;
    case navcore::DocumentKind::kNone:
      break;
  }
  return row;
}

Row star_row(int record, const navcore::ZIREV& s) {
  Row row;
  row.number("number", record + 1);
  row.name("name", s.RECNAME());
  row.number("ra_h", s.RECSSW());
  row.number("dec", s.RECDELTA());
  row.number("pm_ra_s_per_year", s.RECMSSW());
  row.number("pm_dec_arcsec_per_year", s.RECMDELTA());
  row.number("magnitude", s.RECGROESZE());
  return row;
}

// ---------------------------------------------------------------------------------------------
// The two forms.

std::string json_line(const Row& row) {
  std::string s;
  for (const Field& f : row.fields()) {
    // Skipping happens before the separator is added, so an absent field leaves no stray comma.
    if (!f.value) continue;
    std::string value;
    if (const double* x = std::get_if<double>(&*f.value)) {
      value = number_text(*x).value_or("null");
    } else if (const std::string* t = std::get_if<std::string>(&*f.value)) {
      value = json_string(*t);
    } else {
      value = std::get<bool>(*f.value) ? "true" : "false";
    }
    s += (s.empty() ? "" : ", ") + json_string(f.key) + ": " + value;
  }
  return "{" + s + "}\n";
}

// Quotes only a text that holds a comma, a quote or a line break, and doubles the quotes inside: a
// "b" becomes "a ""b""".
std::string csv_cell(const std::string& s) {
  if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
  std::string q = "\"";
  for (char c : s) {
    if (c == '"') q += '"';
    q += c;
  }
  return q + "\"";
}

std::string csv_line(const Row& row, bool header) {
  std::string s;
  // A separate flag is needed because the text can still be empty after the first cell, when that
  // cell has no value.
  bool first = true;
  for (const Field& f : row.fields()) {
    if (!first) s += ',';
    first = false;
    if (header) {
      s += f.key;
    } else if (f.value) {
      if (const double* x = std::get_if<double>(&*f.value)) {
        s += number_text(*x).value_or("");
      } else if (const std::string* t = std::get_if<std::string>(&*f.value)) {
        s += csv_cell(*t);
      } else {
        s += std::get<bool>(*f.value) ? "true" : "false";
      }
    }
  }
  return s + "\r\n";
}

std::string write_rows(const std::vector<Row>& rows, bool as_json) {
  std::string out;
  // The names come from the first row, so an empty list gives no header.
  if (!as_json && !rows.empty()) out += csv_line(rows.front(), true);
  for (const Row& r : rows) out += as_json ? json_line(r) : csv_line(r, false);
  return out;
}

// ---------------------------------------------------------------------------------------------
// The kind of the file.

constexpr char kCatalogueLetter = 'O';

// Changes the letters a to z only and leaves other bytes alone, independent of the locale.
std::string upper(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

// Compares the last part of the path only, in capitals, and returns 0 when no name fits.
char kind_by_name(const std::string& file) {
  const std::string name = upper(std::filesystem::path(file).filename().string());
  if (name == navcore::kStarCatalogueFile) return kCatalogueLetter;
  for (const navcore::ProgramLetter& p : navcore::kProgramLetters) {
    // Letters without a data file have an empty name and must not match a path that ends in a
    // slash.
    if (!p.data_file.empty() && name == p.data_file) return p.letter;
  }
  return 0;
}

char kind_by_letter(const std::string& word) {
  const std::string letter = upper(word);
  if (letter.size() == 1) {
    if (letter[0] == kCatalogueLetter) return kCatalogueLetter;
    if (!navcore::program_letter(letter[0]).data_file.empty()) return letter[0];
  }
  refuse("bad --as='" + word + "': a program letter S, F, M, A or K (O for a star catalogue)");
}

}  // namespace

// The second test asks whether the word begins with --as=; a bare --as is not an option of the
// export.
bool is_export_option(const std::string& word) { return word == "--csv" || word.rfind("--as=", 0) == 0; }

std::string export_file(const std::vector<std::string>& words, bool as_json) {
  const std::string form = "export FILE [--csv|--json] [--as=LETTER]";
  std::vector<std::string> w;
  bool as_csv = false;
  std::optional<char> kind;
  for (const std::string& word : words) {
    if (word == "--csv") {
      // CSV is the default, so this is remembered only to refuse it together with --json.
      as_csv = true;
    } else if (word.rfind("--as=", 0) == 0) {
      if (kind) refuse("option '--as' given twice");
      kind = kind_by_letter(word.substr(5));
    } else {
      w.push_back(word);
    }
  }
  if (as_csv && as_json) refuse("--csv and --json: one of the two");
  // The command word itself is among the words, hence two: export and the file.
  if (w.size() != 2) refuse("usage: stelnav " + form);
  const std::string& file = w[1];
  // A letter given by option wins over the name, so a renamed file can still be exported.
  const char letter = kind ? *kind : kind_by_name(file);
  if (letter == 0) {
    refuse("'" + file +
           "': a file of no known kind (ABBEODAT.DAT, MOBEODAT.DAT, SONNEDAT.DAT, STARSDAT.DAT, KOMPASS.DAT or "
           "OPTSTERN.DAT); name its kind with --as=LETTER");
  }

  std::vector<Row> rows;
  try {
    if (letter == kCatalogueLetter) {
      const auto stars = navcore::read_catalogue(file);
      for (int i = 0; i < navcore::kStarCount; ++i) rows.push_back(star_row(i, stars[u(i)]));
    } else {
      const auto docs = navcore::read_documents(file);
      for (int r = 0; r < navcore::kRecordsPerFile; ++r) {
        const navcore::EINGABE& d = docs[u(r)];
        rows.push_back(document_row(r, d, letter, file, d.RECLFD() == 1));
      }
    }
  } catch (const platform::IoError& e) {
    // The number of the read error becomes the exit code.
    throw ExportFailure{e.number(), e.what()};
  }
  return write_rows(rows, as_json);
}

}  // namespace almanac
