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
  // by whole records appended by `extra`).
  std::string truncated_copy(std::size_t bytes, const std::vector<ZIREV>& extra = {}) {
    auto raw = file_bytes(catalogue_path());
    raw.resize(bytes);
    for (const auto& r : extra) raw.insert(raw.end(), r.bytes.begin(), r.bytes.end());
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

TEST_F(CatalogueFiles, ShortFileIsDiskReadErrorAtTheFirstMissingRecord) {
  struct Case {
    std::size_t bytes;
    int last_readable;  // -1: none
  };
  const Case cases[] = {{0, -1}, {50, -1}, {49 * 51, 48}, {50 * 51 - 1, 48}};
  for (const auto& c : cases) {
    SCOPED_TRACE("file of " + std::to_string(c.bytes) + " bytes");
    const std::string path = truncated_copy(c.bytes);
    if (c.last_readable >= 0) {
      EXPECT_NO_THROW(navcore::read_star(path, c.last_readable));
    }
    expect_io_error([&] { navcore::read_star(path, c.last_readable + 1); }, 100, "OPTSTERN.DAT");
    expect_io_error([&] { navcore::read_star(path, 49); }, 100, "record 49");
    expect_io_error([&] { navcore::read_catalogue(path); }, 100, "OPTSTERN.DAT");
  }
}

TEST_F(CatalogueFiles, RecordNumbersOutsideTheCatalogueAreRefused) {
  // A longer file still has only records 0..49 for the programs.
  const std::string path = truncated_copy(50 * 51, {ZIREV{}, ZIREV{}});
  EXPECT_THROW(navcore::read_star(path, 50), std::out_of_range);
  EXPECT_THROW(navcore::read_star(path, -1), std::out_of_range);
  EXPECT_NO_THROW(navcore::read_catalogue(path));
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
  // Records 0..9 of the catalogue, then two records both named TWIN, then the rest is missing.
  ZIREV a;
  a.set_RECNAME("TWIN");
  a.set_RECSSW(1.0);
  ZIREV b = a;
  b.set_RECSSW(2.0);
  const std::string path = truncated_copy(10 * 51, {a, b});
  const auto found = navcore::find_star(path, "twin");
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->number, 10);
  EXPECT_EQ(found->record.RECSSW(), 1.0);
  // A name before the end of the short file is found; one that is not there reads past the end.
  EXPECT_TRUE(navcore::find_star(path, "ACHERNAR").has_value());
  expect_io_error([&] { navcore::find_star(path, "VEGA"); }, 100, "record 12");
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
