// The catalogue generator on tables it must refuse: it fails with a message and leaves an
// existing catalogue as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/process.h"

namespace {

namespace fs = std::filesystem;

using test_support::read_file;

// The star lines of the shipped table.
std::vector<std::string> shipped_stars() {
  std::ifstream in(STELNAV_SOURCE_DIR "/data/stars.tsv");
  std::vector<std::string> out;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] != '#' && line.rfind("name\t", 0) != 0) out.push_back(line);
  }
  return out;
}

std::string table_of(const std::vector<std::string>& stars) {
  std::string t = "# a comment\nname\tra_h\tdec_deg\tpmra\tpmdec\tvmag\n";
  for (const auto& s : stars) t += s + "\n";
  return t;
}

class Generator : public ::testing::Test {
 protected:
  // Runs the generator on `table`; returns its exit code, its message in `err`.
  int run(const std::string& table, std::string& err) {
    { std::ofstream(dir_ / "stars.tsv") << table; }
    const test_support::ProgramRun r = test_support::run_program_at(
        STELNAV_BINARY_DIR "/data/mkcatalog", {dir_.file("stars.tsv"), dir_.file("OPTSTERN.DAT")});
    err = r.err;
    return r.exit_code;
  }

  test_support::TempDir dir_;
};

TEST_F(Generator, ShippedTableGivesTheBuiltCatalogue) {
  std::string err;
  ASSERT_EQ(run(table_of(shipped_stars()), err), 0) << err;
  EXPECT_EQ(read_file(dir_ / "OPTSTERN.DAT"), read_file(STELNAV_BINARY_DIR "/data/OPTSTERN.DAT"));
}

TEST_F(Generator, RefusesBadTablesAndKeepsTheOldCatalogue) {
  const std::vector<std::string> good = shipped_stars();
  ASSERT_EQ(good.size(), 50u);
  // The shipped stars with the first one replaced by `line` (removed when empty).
  auto first_replaced = [&](const std::string& line) {
    std::vector<std::string> t = good;
    if (line.empty()) {
      t.erase(t.begin());
    } else {
      t.front() = line;
    }
    return table_of(t);
  };
  std::vector<std::string> more = good;
  more.push_back("EXTRA\t1.0\t1.0\t0\t0\t3.0");
  struct Case {
    const char* what;
    std::string table;
    const char* message;
  };
  const Case cases[] = {
      {"49 stars", first_replaced(""), "50 stars expected, 49 found"},
      {"51 stars", table_of(more), "50 stars expected, 51 found"},
      {"a star twice", first_replaced("VEGA\t18.6\t38.8\t0\t0\t0.03"), "given twice"},
      {"a field missing", first_replaced("ACHERNAR\t1.6\t-57.2\t88.02\t-40.08"), "6 tab-separated fields"},
      {"not a number", first_replaced("ACHERNAR\t1.6x\t-57.2\t88.02\t-40.08\t0.45"), "is not a number"},
      {"right ascension 24 h", first_replaced("ACHERNAR\t24.0\t-57.2\t88.02\t-40.08\t0.45"), "right ascension"},
      {"declination at the pole", first_replaced("ACHERNAR\t1.6\t-90.0\t88.02\t-40.08\t0.45"), "declination"},
      {"name of 21 characters", first_replaced("ABCDEFGHIJKLMNOPQRSTU\t1.6\t-57.2\t88.02\t-40.08\t0.45"), "name"},
  };
  const std::string old_catalogue = "an older catalogue";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    { std::ofstream(dir_ / "OPTSTERN.DAT", std::ios::binary) << old_catalogue; }
    std::string err;
    EXPECT_EQ(run(c.table, err), 1);
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
    EXPECT_EQ(read_file(dir_ / "OPTSTERN.DAT"), old_catalogue);
  }
}

}  // namespace
