// The shell's support modules: the configuration record out of QUAV.CFG (read only, and only a
// file of exactly 10 bytes), file existence and size, the multi-line text helpers, the trace log.
#include "snv/support.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "navcore/real48.h"
#include "tests/snv/shell_fixture.h"
#include "tests/support/unprivileged.h"

namespace {

using snvtest::ShellRun;

class QuavCfg : public ShellRun {
 protected:
  // The configuration starts from its defaults, so after a load that skips the file each field
  // still holds its default and the caller can tell the two outcomes apart.
  snv::CFGTYPE load(std::uint8_t& code) {
    snv::CFGTYPE cfg;
    snv::INITCONFIGURATION(cfg);
    code = 77;  // poisoned: a skipped file must not touch it
    snv::LOADCONFIGURATION(cfg, code);
    return cfg;
  }
};

std::string record(std::uint8_t tag, std::uint8_t depth, std::uint8_t wind, std::uint8_t autocalc, double vhyst) {
  // The brace form takes the characters one by one, so a tag of 0 stays in the string as a byte;
  // taken as a C string, the record would end there. These four bytes and the six of the real
  // below make up the 10.
  std::string r = {static_cast<char>(tag), static_cast<char>(depth), static_cast<char>(wind),
                   static_cast<char>(autocalc)};
  const navcore::Real48Bytes b = navcore::real48_encode(vhyst);
  r.append(reinterpret_cast<const char*>(b.data()), b.size());
  return r;
}

TEST_F(QuavCfg, TheDefaultsBeforeAnyFile) {
  snv::CFGTYPE cfg;
  snv::INITCONFIGURATION(cfg);
  EXPECT_TRUE(cfg.F.TAG);
  EXPECT_EQ(cfg.F.EINHEIT_TIEFE, 1);
  EXPECT_EQ(cfg.F.EINHEIT_WIND, 1);
  EXPECT_TRUE(cfg.F.AUTOCALC);
  EXPECT_EQ(cfg.F.VHYST, 0);
  EXPECT_EQ(cfg.V.CFGFILENAME, "QUAV.CFG");
  EXPECT_EQ(cfg.V.CNR, 2);
  EXPECT_EQ(cfg.V.BDRATE, 4800);
  EXPECT_EQ(cfg.V.BITS, 8);
  EXPECT_EQ(cfg.V.STOPBITS, 1);
  EXPECT_TRUE(cfg.V.PGMPATH.empty() && cfg.V.TMPPATH.empty());
}

TEST_F(QuavCfg, ARecordOfTenBytesIsReadWholeAndNeverWritten) {
  // Each of the five values differs from its default, so a field the loader left alone would fail
  // its check.
  write_file("QUAV.CFG", record(0, 3, 4, 0, 2.5));
  ::chmod("QUAV.CFG", 0444);  // a read-only file is found and read
  std::uint8_t code = 0;
  const snv::CFGTYPE cfg = load(code);
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(cfg.F.TAG) << "first byte 0: night colours";
  EXPECT_EQ(cfg.F.EINHEIT_TIEFE, 3);
  EXPECT_EQ(cfg.F.EINHEIT_WIND, 4);
  EXPECT_FALSE(cfg.F.AUTOCALC);
  EXPECT_EQ(cfg.F.VHYST, 2.5);
  EXPECT_EQ(read_file("QUAV.CFG"), record(0, 3, 4, 0, 2.5));
}

TEST_F(QuavCfg, AFileOfAnotherSizeOrNoneLeavesTheDefaults) {
  // 9 and 11 bytes, one on each side of the accepted size. The longer file begins with a complete
  // record, yet none of it may be taken.
  for (const std::string& content : {record(0, 3, 4, 0, 2.5).substr(0, 9), record(0, 3, 4, 0, 2.5) + "x"}) {
    SCOPED_TRACE(content.size());
    write_file("QUAV.CFG", content);
    std::uint8_t code = 0;
    const snv::CFGTYPE cfg = load(code);
    EXPECT_TRUE(cfg.F.TAG);
    EXPECT_EQ(cfg.F.EINHEIT_TIEFE, 1);
    EXPECT_EQ(code, 77) << "the error code is not touched";
  }
  std::filesystem::remove("QUAV.CFG");
  std::uint8_t code = 0;
  EXPECT_TRUE(load(code).F.TAG);
  EXPECT_EQ(code, 77);
  // A directory of that name is no file.
  std::filesystem::create_directory("QUAV.CFG");
  EXPECT_FALSE(snv::EXIST("QUAV.CFG"));
  EXPECT_EQ(snv::SIZEOFFILE("QUAV.CFG"), 0);
  EXPECT_TRUE(load(code).F.TAG);
}

TEST_F(QuavCfg, AFileThatCannotBeReadReportsItsCode) {
  write_file("QUAV.CFG", record(0, 3, 4, 0, 2.5));
  ::chmod("QUAV.CFG", 0000);
  test_support::where_permissions_bind(std::filesystem::current_path(), [&] {
    std::uint8_t code = 0;
    const snv::CFGTYPE cfg = load(code);
    // The result counts failed expectations: code 5 with the day colours gives 0, and each
    // departure adds 1.
    return int(code != 5) + int(!cfg.F.TAG);  // access denied; the day colours
  });
}

TEST_F(QuavCfg, ReadingPastTheEndIsCode251) {
  write_file("short.dat", "abc");
  snv::TypedFile f;
  f.name = "short.dat";
  std::uint8_t code = 99;
  // Opening with a record size of 10 succeeds on a 3-byte file; the shortage shows only at READ_F.
  snv::RESET_F(f, 10, code);
  ASSERT_EQ(code, 0);
  std::uint8_t buffer[10] = {};
  snv::READ_F(f, buffer, code);
  EXPECT_EQ(code, snv::kNoRecord);
  snv::CLOSE_F(f, code);
  EXPECT_EQ(code, 0);
  f.name = "missing.dat";
  snv::RESET_F(f, 10, code);
  EXPECT_EQ(code, 2) << "file not found";
}

TEST(Struti, LinesOfAMultiLineText) {
  struct Case {
    const char* text;
    int lines, width;
  };
  // A caret separates lines, so a trailing one opens an empty line: "ab^abcd^" has 3. The width is
  // that of the longest line: in the last case the buttons, 5 + 4 + 4 = 13, beat the 12 of the
  // question.
  const Case cases[] = {{"", 1, 0}, {"ab^abcd^", 3, 4}, {"ab^abcd", 2, 4}, {"Do You want?^^[Y]es    [N]o", 3, 13}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    int lines = -1, width = -1;
    snv::GETLINEINFO(c.text, lines, width);
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(width, c.width);
  }
  std::string line;
  // Line numbers count from 1 and are held to the lines there are: 0 gives the first, 5 the last.
  for (auto [n, want] : {std::pair{0, "first"}, {1, "first"}, {2, "second"}, {5, "second"}}) {
    snv::GETLINE(line, "first^second", n);
    EXPECT_EQ(line, want) << n;
  }
  // The variable still holds "second" here, so an empty middle line has to clear it.
  snv::GETLINE(line, "a^^c", 2);
  EXPECT_EQ(line, "");
}

TEST(Struti, BlanksAndDelimiters) {
  std::string s = "  two words  ";
  EXPECT_EQ(snv::BLANKCOUNT(s), 5);
  snv::SKIPLEADINGBLANKS(s);
  EXPECT_EQ(s, "two words  ");
  snv::SKIPTRAILINGBLANKS(s);
  EXPECT_EQ(s, "two words");
  std::string blanks = "   ";
  snv::SKIPTRAILINGBLANKS(blanks);
  EXPECT_EQ(blanks, "");
  std::bitset<256> d;
  d.set('^');
  d.set(',');
  EXPECT_EQ(snv::DELIMCOUNT("a^b,c^", d), 3);
}

TEST_F(QuavCfg, OnlyTraceEntriesOfLevelZeroAreLogged) {
  snv::ENTER_LOG("kept", 0);
  snv::ENTER_LOG("dropped", 2);
  // A failing file operation traces at level 2: still no log.
  std::uint8_t retry = 1;
  // The count is an unsigned byte: 1 drops to 0, and one more decrement would wrap it to 255,
  // hence the second call.
  snv::ERROR_HANDLING(2, retry);
  EXPECT_EQ(retry, 0);
  snv::ERROR_HANDLING(2, retry);
  EXPECT_EQ(retry, 0) << "a count of 0 stays 0";
  EXPECT_EQ(read_file("snv.log"), "kept\n");
}

}  // namespace
