/*
 * Checks how parse_key_script turns the text of a key file into tokens, or into one error with its
 * line and column. The small builders below make the wanted tokens, and same_input compares them
 * with the parsed ones; spelling and place are compared apart from that, because the builders
 * leave them unset. Tables of cases drive the larger tests, and SCOPED_TRACE names the case that
 * failed. Each script is parsed on its own, so no state passes from one case to the next.
 */
#include "platform/key_script.h"

#include <gtest/gtest.h>

namespace {

using platform::KeyToken;
using platform::parse_key_script;
using Kind = platform::KeyToken::Kind;
using MouseKind = platform::MouseEvent::Kind;

KeyToken key(int code) {
  KeyToken t;
  t.code = static_cast<std::uint8_t>(code);
  return t;
}
// An extended key is a zero byte followed by a scan code on the PC; here the scan code goes into
// code and the flag stands for the zero. So "<#0,59>" and "<F1>" both equal ext(59), while key(59)
// would be the semicolon.
KeyToken ext(int scan) {
  KeyToken t = key(scan);
  t.extended = true;
  return t;
}
// The button is a bit value, not an index: 1 for Click, 2 for RClick, 4 for MClick, and 0 for a
// Move.
KeyToken mouse(MouseKind kind, int button, int x, int y) {
  KeyToken t;
  t.kind = Kind::Mouse;
  t.mouse = kind;
  t.button = button;
  t.x = x;
  t.y = y;
  return t;
}

// One token of every kind and name, with the PC code it must make.
TEST(KeyScript, EveryTokenKind) {
  struct Case {
    const char* text;
    KeyToken want;
  };
  // Ctrl with a letter gives the letter's place in the alphabet, so Z gives 26. Function keys
  // count up from scan code 59: F9 is 59 + 8 = 67. Names match in either case, and blanks may
  // stand around the numbers.
  const Case cases[] = {
      {"<Enter>", key(13)},
      {"<Esc>", key(27)},
      {"<BS>", key(8)},
      {"<Tab>", key(9)},
      {"<Space>", key(32)},
      {"<Del>", ext(83)},
      {"<Ins>", ext(82)},
      {"<Home>", ext(71)},
      {"<End>", ext(79)},
      {"<PgUp>", ext(73)},
      {"<PgDn>", ext(81)},
      {"<Up>", ext(72)},
      {"<Down>", ext(80)},
      {"<Left>", ext(75)},
      {"<Right>", ext(77)},
      {"<F1>", ext(59)},
      {"<F2>", ext(60)},
      {"<F9>", ext(67)},
      {"<F10>", ext(68)},
      {"<Ctrl-A>", key(1)},
      {"<Ctrl-C>", key(3)},
      {"<Ctrl-Z>", key(26)},
      {"<#121>", key(121)},
      {"<#255>", key(255)},
      {"<#0,59>", ext(59)},
      {"<# 0 , 45 >", ext(45)},
      {"<enter>", key(13)},
      {"<alt-x>", ext(45)},
      {"<Move 10,14>", mouse(MouseKind::Move, 0, 10, 14)},
      {"<Click 1,1>", mouse(MouseKind::Click, 1, 1, 1)},
      {"<RClick 80, 25>", mouse(MouseKind::Click, 2, 80, 25)},
      {"<MClick 639,479>", mouse(MouseKind::Click, 4, 639, 479)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto script = parse_key_script(c.text);
    ASSERT_FALSE(script.error) << script.error->message;
    ASSERT_EQ(script.tokens.size(), 1u);
    EXPECT_TRUE(script.tokens[0].same_input(c.want)) << script.tokens[0];
    // The spelling is kept as written, with its letter case and blanks, even where the name was
    // matched without them.
    EXPECT_EQ(script.tokens[0].spelling, c.text);
  }
  auto dump = parse_key_script("<Dump>");
  ASSERT_EQ(dump.tokens.size(), 1u);
  EXPECT_EQ(dump.tokens[0].kind, Kind::Dump);
}

// Alt with a letter gives the scan code of that letter's key on the PC keyboard.
TEST(KeyScript, AltLettersGiveTheKeyboardScanCodes) {
  const char* rows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  // Scan codes run on without a gap along a row of keys, so the first one and the index are
  // enough: X is the second key of the row from 44, hence 45, as for "<alt-x>" above.
  const int first[] = {16, 30, 44};
  for (int r = 0; r < 3; ++r) {
    for (int i = 0; rows[r][i] != '\0'; ++i) {
      std::string text = std::string("<Alt-") + rows[r][i] + ">";
      SCOPED_TRACE(text);
      auto script = parse_key_script(text);
      ASSERT_EQ(script.tokens.size(), 1u);
      EXPECT_TRUE(script.tokens[0].same_input(ext(first[r] + i)));
    }
  }
}

TEST(KeyScript, StringsCommentsAndPlaces) {
  auto script = parse_key_script(
      "# a comment with \"quotes\" and <Enter>\n"
      "\"a\\\"b\\\\\" <F1> # more\n"
      "  \"°ö►\"<Enter>\r\n"
      "\"\" <#35>");
  ASSERT_FALSE(script.error) << script.error->message;
  // Characters beyond ASCII become their codes in the PC's code page 437: ° is 248, ö is 0x94 and
  // ► is 0x10.
  const struct {
    KeyToken want;
    int line, column;
    const char* spelling;
  } expected[] = {
      {key('a'), 2, 2, "\"a\""},     {key('"'), 2, 3, "\"\\\"\""}, {key('b'), 2, 5, "\"b\""},
      {key('\\'), 2, 6, "\"\\\\\""}, {ext(59), 2, 10, "<F1>"},     {key(248), 3, 4, "\"°\""},
      {key(0x94), 3, 5, "\"ö\""},    {key(0x10), 3, 6, "\"►\""},   {key(13), 3, 8, "<Enter>"},
      {key(35), 4, 4, "<#35>"},
  };
  // Must stop the test on a mismatch, since the loop indexes tokens by the length of the expected
  // table.
  ASSERT_EQ(script.tokens.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    const KeyToken& t = script.tokens[i];
    EXPECT_TRUE(t.same_input(expected[i].want)) << t;
    EXPECT_EQ(t.line, expected[i].line);
    EXPECT_EQ(t.column, expected[i].column);
    EXPECT_EQ(t.spelling, expected[i].spelling);
  }
}

TEST(KeyScript, BadFilesAreReportedWithTheirPlace) {
  struct Case {
    const char* text;
    int line, column;
    const char* message_part;
  };
  // An unfinished string or a bad token is reported where it starts, but a bad character inside a
  // string at its own column. In the last case <Enter> fills columns 1 to 7 and "x" 9 to 11, so
  // the stray character is at 13. Neither a string nor a token may run over a line end.
  const Case cases[] = {
      {"<Enter>\n  <Foo>", 2, 3, "unknown token <Foo>"},
      {"\"abc", 1, 1, "unterminated string"},
      {"\"ab\nc\"", 1, 1, "unterminated string"},
      {"hello", 1, 1, "unknown token hello"},
      {"<Enter", 1, 1, "without its '>'"},
      {"<Enter\n>", 1, 1, "without its '>'"},
      {"\"a\\nb\"", 1, 3, "escapes"},
      {"\"€\"", 1, 2, "U+20AC"},
      {"\"\xC3\"", 1, 2, "UTF-8"},
      {"<#0>", 1, 1, "<#0,S>"},
      {"<#256>", 1, 1, "1..255"},
      {"<#0,256>", 1, 1, "0..255"},
      {"<#1,5>", 1, 1, "<#0,S>"},
      {"<#x>", 1, 1, "<#N>"},
      {"<F11>", 1, 1, "unknown token"},
      {"<F0>", 1, 1, "unknown token"},
      {"<Alt-1>", 1, 1, "unknown token"},
      {"<Ctrl-AB>", 1, 1, "unknown token"},
      {"<Click 10>", 1, 1, "<Click C,R>"},
      {"<Move10,5>", 1, 1, "<Move C,R>"},
      {"<Click -1,5>", 1, 1, "<Click C,R>"},
      {"<Click 123456,5>", 1, 1, "<Click C,R>"},
      {"ö <Enter>", 1, 1, "unknown token ö"},
      {"<Enter> \"x\" €", 1, 13, "unknown token"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto script = parse_key_script(c.text);
    ASSERT_TRUE(script.error);
    EXPECT_EQ(script.error->line, c.line);
    EXPECT_EQ(script.error->column, c.column);
    EXPECT_NE(script.error->message.find(c.message_part), std::string::npos) << script.error->message;
  }
}

TEST(KeyScript, EmptyAndBlankFilesHaveNoTokens) {
  for (const char* text : {"", "   \n\t\n", "# only a comment", "\xEF\xBB\xBF"}) {
    SCOPED_TRACE(text);
    auto script = parse_key_script(text);
    EXPECT_FALSE(script.error);
    EXPECT_TRUE(script.tokens.empty());
  }
  // A byte-order mark in front of the file is no character of the first line.
  auto marked = parse_key_script("\xEF\xBB\xBF<Enter>");
  ASSERT_EQ(marked.tokens.size(), 1u);
  EXPECT_EQ(marked.tokens[0].column, 1);
}

}  // namespace
