// The generated catalogue OPTSTERN.DAT against its source table, the star record's byte layout,
// the record readers' errors on missing and short files, and the look-up by name.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "navcore/document.h"
#include "navcore/funktion.h"
#include "navcore/star.h"
#include "platform/errors.h"
#include "source_table.h"

namespace feld = navcore::feld;

namespace {

using navcore::ZIREV;
using stars_test::catalogue_path;
using stars_test::source_table;

// Relative resolution of the 6-byte real: 39 fraction bits.
double real48_tolerance(double x) { return std::fabs(x) * std::ldexp(1.0, -39); }

std::vector<unsigned char> file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(StarCatalogueFile, HoldsFiftyRecordsOf51Bytes) {
  ASSERT_TRUE(std::filesystem::exists(catalogue_path())) << catalogue_path();
  EXPECT_EQ(std::filesystem::file_size(catalogue_path()), 50u * 51u);
}

TEST(StarCatalogueFile, RecordsReadBackTheSourceTable) {
  const auto table = source_table();
  ASSERT_EQ(table.size(), 50u);
  const auto records = navcore::read_catalogue(catalogue_path());
  const auto raw = file_bytes(catalogue_path());
  ASSERT_EQ(raw.size(), 50u * 51u);
  for (std::size_t k = 0; k < table.size(); ++k) {
    const auto& s = table[k];
    const ZIREV& r = records[k];
    SCOPED_TRACE("record " + std::to_string(k) + " " + s.name);
    EXPECT_EQ(r.RECNAME(), s.name);
    EXPECT_NEAR(r.RECSSW(), s.ra_h, real48_tolerance(s.ra_h));
    EXPECT_NEAR(r.RECDELTA(), s.dec_deg, real48_tolerance(s.dec_deg));
    // The record holds d(alpha)/dt in seconds of time per year; the source gives
    // mu_alpha* = d(alpha)/dt cos(dec) in mas of great circle per year.
    const double cos_dec = std::cos(s.dec_deg * std::numbers::pi / 180.0);
    const double pmra_back = r.RECMSSW() * 15.0 * 1000.0 * cos_dec;
    EXPECT_NEAR(pmra_back, s.pmra, 1e-6 + real48_tolerance(s.pmra) * 4) << r.RECMSSW() << " s/yr";
    EXPECT_NEAR(r.RECMDELTA() * 1000.0, s.pmdec, 1e-6 + real48_tolerance(s.pmdec) * 4);
    EXPECT_NEAR(r.RECGROESZE(), s.vmag, real48_tolerance(s.vmag) + 1e-15);
    // Record k is the 51 bytes at offset 51 k of the file, read alone or with the others.
    const auto at = raw.begin() + static_cast<long>(k * 51);
    EXPECT_TRUE(std::equal(r.bytes.begin(), r.bytes.end(), at));
    EXPECT_EQ(navcore::read_star(catalogue_path(), static_cast<int>(k)).bytes, r.bytes);
  }
}

// The compass check finds a star by the typed name in capitals through a 15-character field, and
// the first record of a name wins: every name must be in capitals, short enough and unique.
TEST(StarCatalogueFile, NamesAreCapitalsOfAtMostFifteenCharactersAndUnique) {
  std::set<std::string> seen;
  for (const auto& r : navcore::read_catalogue(catalogue_path())) {
    const std::string name = r.RECNAME();
    SCOPED_TRACE(name);
    std::string upper = name;
    navcore::UPCASESTR(upper);
    EXPECT_EQ(upper, name);
    EXPECT_GE(name.size(), 1u);
    EXPECT_LE(name.size(), 15u);
    EXPECT_TRUE(seen.insert(name).second) << "given twice";
  }
}

// Byte positions of the fields, with the 6-byte patterns of the file format's own examples.
TEST(StarRecord, FieldsLieAtTheirOffsets) {
  ZIREV r;
  r.set_RECNAME("VEGA");
  r.set_RECSSW(10.0);
  r.set_RECDELTA(-23.5);
  r.set_RECMSSW(1.0);
  r.set_RECMDELTA(-1.0);
  r.set_RECGROESZE(0.5);
  const std::vector<unsigned char> want = {4,    'V',  'E',  'G',  'A',  0,    0, 0, 0, 0, 0,
                                           0,    0,    0,    0,    0,    0,    0, 0, 0, 0,  // RECNAME
                                           0x84, 0x00, 0x00, 0x00, 0x00, 0x20,              // RECSSW 10.0
                                           0x85, 0x00, 0x00, 0x00, 0x00, 0xBC,              // RECDELTA -23.5
                                           0x81, 0x00, 0x00, 0x00, 0x00, 0x00,              // RECMSSW 1.0
                                           0x81, 0x00, 0x00, 0x00, 0x00, 0x80,              // RECMDELTA -1.0
                                           0x80, 0x00, 0x00, 0x00, 0x00, 0x00};             // RECGROESZE 0.5
  ASSERT_EQ(want.size(), ZIREV::kSize);
  EXPECT_TRUE(std::equal(want.begin(), want.end(), r.bytes.begin()));
  EXPECT_EQ(r.RECNAME(), "VEGA");
  EXPECT_EQ(r.RECSSW(), 10.0);
  EXPECT_EQ(r.RECDELTA(), -23.5);
  EXPECT_EQ(r.RECMSSW(), 1.0);
  EXPECT_EQ(r.RECMDELTA(), -1.0);
  EXPECT_EQ(r.RECGROESZE(), 0.5);
}

TEST(StarRecord, NameIsCutToTwentyAndADamagedLengthNeverReadsPastTheField) {
  ZIREV r;
  r.bytes.fill(0xEE);
  r.set_RECNAME("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(r.bytes[0], 20);
  EXPECT_EQ(r.RECNAME(), "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(r.bytes[21], 0xEE) << "the name must not spill into RECSSW";
  r.set_RECNAME("AB");
  EXPECT_EQ(r.RECNAME(), "AB");
  EXPECT_EQ(r.bytes[3], 'C') << "bytes past the name keep what they held";

  r.bytes[0] = 200;  // damaged length byte
  const std::string name = r.RECNAME();
  EXPECT_EQ(name, "ABCDEFGHIJKLMNOPQRST");
}

// Files made by the tests, removed afterwards.
class CatalogueFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("stelnav-stars-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // A file of the first `bytes` bytes of the generated catalogue (bytes may exceed its size only
  // by whole records appended by `extra`), with the bytes `tail` after them.
  std::string truncated_copy(std::size_t bytes, const std::vector<ZIREV>& extra = {},
                             const std::vector<unsigned char>& tail = {}) {
    auto raw = file_bytes(catalogue_path());
    raw.resize(bytes);
    for (const auto& r : extra) raw.insert(raw.end(), r.bytes.begin(), r.bytes.end());
    raw.insert(raw.end(), tail.begin(), tail.end());
    return write(raw);
  }
  // The generated catalogue with some records replaced: {record number, record}.
  std::string catalogue_with(const std::vector<std::pair<int, ZIREV>>& records) {
    auto raw = file_bytes(catalogue_path());
    for (const auto& [k, r] : records) std::copy(r.bytes.begin(), r.bytes.end(), raw.begin() + k * 51);
    return write(raw);
  }
  std::string write(const std::vector<unsigned char>& raw) {
    const std::string path = (dir_ / "OPTSTERN.DAT").string();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(raw.data()), static_cast<std::streamsize>(raw.size()));
    return path;
  }

  std::filesystem::path dir_;
};

template <typename F>
void expect_io_error(F&& f, int number, const std::string& in_message) {
  try {
    f();
    ADD_FAILURE() << "no platform::IoError";
  } catch (const platform::IoError& e) {
    EXPECT_EQ(e.number(), number) << e.what();
    EXPECT_NE(std::string(e.what()).find(in_message), std::string::npos) << e.what();
  }
}

TEST_F(CatalogueFiles, MissingFileIsFileNotFound) {
  const std::string path = (dir_ / "OPTSTERN.DAT").string();
  expect_io_error([&] { navcore::read_star(path, 0); }, 2, path);
  expect_io_error([&] { navcore::read_catalogue(path); }, 2, path);
  expect_io_error([&] { navcore::find_star(path, "VEGA"); }, 2, path);
}

// A catalogue cut short was read up to its end, and one with bytes appended was taken: every
// reader now refuses a file that is not exactly 50 records of 51 bytes, also for a star that
// lies before the damage.
TEST_F(CatalogueFiles, AFileOfAnyOtherSizeIsADamagedCatalogueForEveryReader) {
  const std::size_t sizes[] = {0, 50, 47 * 51, 49 * 51, 50 * 51 - 1, 50 * 51 + 1, 52 * 51};
  for (const std::size_t size : sizes) {
    SCOPED_TRACE("file of " + std::to_string(size) + " bytes");
    const std::string path = size <= 50 * 51
                                 ? truncated_copy(size)
                                 : truncated_copy(50 * 51, {}, std::vector<unsigned char>(size - 50 * 51, 0));
    const std::string what = "it holds " + std::to_string(size) + " bytes instead of 2550 (50 records of 51 bytes)";
    expect_io_error([&] { navcore::read_star(path, 0); }, 100, what);
    expect_io_error([&] { navcore::read_catalogue(path); }, 100, what);
    expect_io_error([&] { navcore::find_star(path, "ACHERNAR"); }, 100, "OPTSTERN.DAT: disk read error");
    try {
      navcore::read_catalogue(path);
    } catch (const navcore::CatalogueDamaged& e) {
      EXPECT_EQ(e.reason(), what);
    }
  }
}

TEST_F(CatalogueFiles, RecordNumbersOutsideTheCatalogueAreRefused) {
  const std::string path = truncated_copy(50 * 51);
  EXPECT_THROW(navcore::read_star(path, 50), std::out_of_range);
  EXPECT_THROW(navcore::read_star(path, -1), std::out_of_range);
  EXPECT_NO_THROW(navcore::read_star(path, 49));
}

// Values out of their ranges gave wrong star places with no word (a declination of 200 degrees
// was computed with): every record is checked, and a bad value names its record and field.
TEST_F(CatalogueFiles, AValueOutOfItsRangeIsADamagedCatalogue) {
  struct Case {
    const char* what;
    void (*damage)(ZIREV&);
    const char* reason;  // empty: the value is taken
  };
  const Case cases[] = {
      {"declination 200", [](ZIREV& r) { r.set_RECDELTA(200); }, "declination 200.00 degrees is not -90..90"},
      {"declination -90.01", [](ZIREV& r) { r.set_RECDELTA(-90.01); }, "declination -90.01 degrees is not -90..90"},
      {"declination 90", [](ZIREV& r) { r.set_RECDELTA(90); }, ""},
      {"right ascension 24", [](ZIREV& r) { r.set_RECSSW(24); }, "right ascension 24.00 h is not 0..24 h"},
      {"right ascension -0.5", [](ZIREV& r) { r.set_RECSSW(-0.5); }, "right ascension -0.50 h is not 0..24 h"},
      {"right ascension 1e30", [](ZIREV& r) { r.set_RECSSW(1e30); }, "right ascension 1.00000E+30 h is not"},
      {"right ascension 0", [](ZIREV& r) { r.set_RECSSW(0); }, ""},
      {"right ascension 23.99", [](ZIREV& r) { r.set_RECSSW(23.99); }, ""},
      // 1 s/year of right ascension is 15"/year on the equator, 0.2"/year beside the pole.
      {"RA motion on the equator",
       [](ZIREV& r) {
         r.set_RECDELTA(0);
         r.set_RECMSSW(1);
       },
       "proper motion in right ascension 1.00 s/year is beyond 11\"/year on the sky"},
      {"RA motion near the pole",
       [](ZIREV& r) {
         r.set_RECDELTA(89.26);
         r.set_RECMSSW(1);
       },
       ""},
      {"declination motion 12", [](ZIREV& r) { r.set_RECMDELTA(-12); }, "proper motion in declination -12.00\"/year"},
      {"declination motion 10.3", [](ZIREV& r) { r.set_RECMDELTA(10.3); }, ""},
      {"magnitude 8", [](ZIREV& r) { r.set_RECGROESZE(8); }, "magnitude 8.00 is not -2..7"},
      {"magnitude -3", [](ZIREV& r) { r.set_RECGROESZE(-3); }, "magnitude -3.00 is not -2..7"},
      {"magnitude -1.46", [](ZIREV& r) { r.set_RECGROESZE(-1.46); }, ""},
      {"no name", [](ZIREV& r) { r.bytes[0] = 0; }, "its name has 0 characters, not 1..20"},
      {"name length 21", [](ZIREV& r) { r.bytes[0] = 21; }, "its name has 21 characters, not 1..20"},
      {"control code in the name", [](ZIREV& r) { r.bytes[2] = 0x07; },
       "character 2 of its name is not printable (code 7)"},
      {"0xFF in the name", [](ZIREV& r) { r.bytes[1] = 0xFF; }, "character 1 of its name is not printable (code 255)"},
      {"a zeroed record", [](ZIREV& r) { r.bytes.fill(0); }, "its name has 0 characters"},
  };
  const auto whole = navcore::read_catalogue(catalogue_path());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ZIREV bad = whole[7];
    c.damage(bad);
    const std::string path = catalogue_with({{7, bad}});
    if (c.reason[0] == '\0') {
      EXPECT_NO_THROW(navcore::read_catalogue(path));
      EXPECT_EQ(navcore::check_star_record(bad, 7), "");
      continue;
    }
    const std::string record = "record 7 (star 8";
    expect_io_error([&] { navcore::read_catalogue(path); }, 100, c.reason);
    expect_io_error([&] { navcore::find_star(path, whole[0].RECNAME()); }, 100, record);
    expect_io_error([&] { navcore::read_star(path, 0); }, 100, record);
    EXPECT_NE(navcore::check_star_record(bad, 7).find(c.reason), std::string::npos);
  }
  // The record's name is given with the reason when it can be written.
  ZIREV named = whole[7];
  named.set_RECDELTA(200);
  EXPECT_EQ(navcore::check_star_record(named, 7),
            "record 7 (star 8, " + named.RECNAME() + "): declination 200.00 degrees is not -90..90");
}

TEST(StarLookUp, TypedNameInAnyCaseFindsItsRecord) {
  const auto table = source_table();
  ASSERT_EQ(table.size(), 50u);
  auto index_of = [&](const std::string& name) {
    for (std::size_t k = 0; k < table.size(); ++k)
      if (table[k].name == name) return static_cast<int>(k);
    return -1;
  };
  struct Case {
    const char* typed;
    const char* expected;  // nullptr: not in the catalogue
  };
  const Case cases[] = {
      {"vega", "VEGA"},
      {"Rigil Kentaurus", "RIGIL KENTAURUS"},
      {"al na'ir", "AL NA'IR"},
      {"POLARIS", "POLARIS"},
      {"Achernar", "ACHERNAR"},
      {"vega ", nullptr},  // compared exactly: a trailing blank is another name
      {"VEG", nullptr},
      {"SOL", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
    const auto found = navcore::find_star(catalogue_path(), c.typed);
    if (c.expected == nullptr) {
      EXPECT_FALSE(found.has_value());
      continue;
    }
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->record.RECNAME(), c.expected);
    EXPECT_EQ(found->number, index_of(c.expected));
    ASSERT_GE(found->number, 0);
    EXPECT_NEAR(found->record.RECSSW(), table[static_cast<std::size_t>(found->number)].ra_h, 1e-9);
  }
}

TEST_F(CatalogueFiles, LookUpStopsAtTheFirstMatch) {
  // Records 10 and 11 of the catalogue replaced by two records both named TWIN.
  ZIREV a = navcore::read_star(catalogue_path(), 10);
  a.set_RECNAME("TWIN");
  a.set_RECSSW(1.0);
  ZIREV b = a;
  b.set_RECSSW(2.0);
  const std::string path = catalogue_with({{10, a}, {11, b}});
  const auto found = navcore::find_star(path, "twin");
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->number, 10);
  EXPECT_EQ(found->record.RECSSW(), 1.0);
  EXPECT_TRUE(navcore::find_star(path, "ACHERNAR").has_value());
  EXPECT_TRUE(navcore::find_star(path, "VEGA").has_value());
}

TEST(StarLookUp, PutsTheCatalogueValuesIntoTheColumn) {
  const auto found = navcore::find_star(catalogue_path(), "sirius");
  ASSERT_TRUE(found.has_value());
  navcore::STELVAR v;
  for (auto& row : v.F) row.fill(-999.0);
  navcore::put_star_values(v, 4, found->record);
  EXPECT_EQ(v.F[feld::kRightAscension][4], found->record.RECSSW());
  EXPECT_EQ(v.F[feld::kStarDeclination][4], found->record.RECDELTA());
  EXPECT_EQ(v.F[feld::kProperMotionRa][4], found->record.RECMSSW());
  EXPECT_EQ(v.F[feld::kProperMotionDec][4], found->record.RECMDELTA());
  EXPECT_EQ(v.F[feld::kMagnitude][4], -999.0) << "the magnitude is not part of the star's values";
  EXPECT_EQ(v.F[feld::kRightAscension][3], -999.0);
  EXPECT_EQ(v.F[feld::kRightAscension][5], -999.0);
}

}  // namespace
