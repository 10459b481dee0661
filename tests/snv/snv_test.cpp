// The shell's main module in the test: the pass-through words and the command tail, the launch
// table, and the logo in the day and night colours.
#include "snv/shell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/snv/shell_fixture.h"

namespace {

TEST(PassThrough, WordsEachFollowedByABlankAndOnlyWholeWords) {
  EXPECT_EQ(snv::par_str_of({}), "");
  EXPECT_EQ(snv::par_str_of({"Z12.5", "B54.3"}), "Z12.5 B54.3 ");
  EXPECT_EQ(snv::tail_words(snv::par_str_of({"Z12.5", "B54.3"}) + "S"),
            (std::vector<std::string>{"Z12.5", "B54.3", "S"}));
  EXPECT_EQ(snv::tail_words("S"), std::vector<std::string>{"S"});
  // Thirteen words of nine characters are 130 with their blanks: the thirteenth does not fit, and
  // the program's letter stays a word of its own.
  std::vector<std::string> words(13, "Z=1.23456");
  const std::string s = snv::par_str_of(words);
  EXPECT_EQ(s.size(), 120u);
  const std::vector<std::string> tail = snv::tail_words(s + "S");
  ASSERT_EQ(tail.size(), 13u);
  EXPECT_EQ(tail.back(), "S");
  // One word longer than the whole text leaves nothing.
  EXPECT_EQ(snv::par_str_of({std::string(200, 'Z')}), "");
}

TEST(LaunchTable, EveryCodeItsProgramAndLetter) {
  struct Case {
    int code;
    const char* program;
    const char* key;
  };
  const Case cases[] = {{5, "rivaz", "S"},     {6, "zirev", "F"},  {7, "zezuzez", "K"}, {31, "twilplan", "M"},
                        {32, "twilplan", "A"}, {41, "radoz", "A"}, {42, "radoz", "M"},  {43, "radoz", "S"},
                        {44, "radoz", "F"},    {45, "radoz", "K"}, {46, "radoz", "O"},  {47, "radoz", "D"}};
  for (const Case& c : cases) {
    const snv::LaunchEntry* e = snv::launch_entry(c.code);
    ASSERT_NE(e, nullptr) << c.code;
    EXPECT_STREQ(e->program, c.program);
    EXPECT_STREQ(e->key, c.key);
  }
  for (int code : {0, 1, 2, 21, 22, 23, 40, 48}) EXPECT_EQ(snv::launch_entry(code), nullptr) << code;
}

class Logo : public snvtest::ShellRun {};

TEST_F(Logo, DayAndNightColours) {
  struct Case {
    bool day;
    int txtc, bkgr;
    std::uint8_t text, keys;
  };
  for (const Case& c : {Case{true, 7, 1, 0x17, 0x1D}, Case{false, 2, 0, 0x02, 0x0A}}) {
    SCOPED_TRACE(c.day ? "day" : "night");
    start("");
    sh->CFG.F.TAG = c.day;
    int TXTC = -1, BKGR = -1;
    snv::MAINLOGO(*sh, TXTC, BKGR);
    EXPECT_EQ(TXTC, c.txtc);
    EXPECT_EQ(BKGR, c.bkgr);
    EXPECT_TRUE(attrs_are(1, 80, 5, c.text));
    EXPECT_TRUE(attrs_are(1, 80, 23, c.text));
    EXPECT_TRUE(attrs_are(9, 80, 12, c.text));
    for (int y : {12, 14, 16, 18, 21}) EXPECT_EQ(attr(8, y), c.keys) << y;
    EXPECT_EQ(text(8, 18, 1), "O");
    EXPECT_EQ(scr().TEXTATTR(), c.txtc) << "text colour of the logo on background 0 after it";
  }
}

}  // namespace
