#include "platform/cp437.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <clocale>
#include <cstdio>
#include <cwchar>
#include <set>
#include <string>

namespace {

using platform::cp437;
using platform::cp437_to_unicode;
using platform::cp437_to_utf8;
using platform::unicode_to_cp437;

// The C library's own IBM437 converter: an outside reference for the upper half of the table.
std::string iconv_ibm437_to_utf8(unsigned char c) {
  iconv_t cd = iconv_open("UTF-8", "IBM437");
  if (cd == reinterpret_cast<iconv_t>(-1)) return {};
  char in[1] = {static_cast<char>(c)};
  char out[8] = {};
  char* inp = in;
  char* outp = out;
  std::size_t inleft = 1;
  std::size_t outleft = sizeof out;
  std::size_t r = iconv(cd, &inp, &inleft, &outp, &outleft);
  iconv_close(cd);
  if (r == static_cast<std::size_t>(-1)) return {};
  return std::string(out, sizeof out - outleft);
}

TEST(Cp437, UpperHalfMatchesTheSystemConverter) {
  ASSERT_FALSE(iconv_ibm437_to_utf8(0x80).empty()) << "no IBM437 converter on this system";
  for (int c = 0x80; c <= 0xFF; ++c) {
    SCOPED_TRACE(c);
    std::string want = iconv_ibm437_to_utf8(static_cast<unsigned char>(c));
    EXPECT_EQ(cp437_to_utf8(std::string(1, static_cast<char>(c))), want);
  }
}

TEST(Cp437, ControlPicturesAndAscii) {
  struct Case {
    unsigned char c;
    char32_t u;
  };
  // The pictures the screen shows for control codes, as the system's screens use them.
  const Case cases[] = {
      {0x00, U' '},      {0x01, U'\u263A'}, {0x07, U'\u2022'}, {0x0D, U'\u266A'}, {0x10, U'\u25BA'}, {0x11, U'\u25C4'},
      {0x18, U'\u2191'}, {0x19, U'\u2193'}, {0x1A, U'\u2192'}, {0x1B, U'\u2190'}, {0x1F, U'\u25BC'}, {0x7F, U'\u2302'},
      {'A', U'A'},       {' ', U' '},       {'~', U'~'},       {0xF8, U'\u00B0'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.c));
    EXPECT_EQ(cp437_to_unicode(c.c), c.u);
  }
}

TEST(Cp437, EveryGlyphIsOneColumnWideAndDistinct) {
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  std::set<char32_t> seen;
  for (int c = 0; c < 256; ++c) {
    SCOPED_TRACE(c);
    char32_t u = cp437_to_unicode(static_cast<unsigned char>(c));
    EXPECT_EQ(::wcwidth(static_cast<wchar_t>(u)), 1);
    if (c != 0) {
      EXPECT_TRUE(seen.insert(u).second) << "glyph shown for two codes";
    }
  }
  std::setlocale(LC_CTYPE, "C");
}

TEST(Cp437, ReverseLookupRoundTrips) {
  for (int c = 1; c < 256; ++c) {
    SCOPED_TRACE(c);
    char32_t u = cp437_to_unicode(static_cast<unsigned char>(c));
    EXPECT_EQ(unicode_to_cp437(u), c);
    EXPECT_EQ(cp437(cp437_to_utf8(std::string(1, static_cast<char>(c)))), std::string(1, static_cast<char>(c)));
  }
  EXPECT_EQ(unicode_to_cp437(U'\u20AC'), -1);  // the euro sign is not on the PC
  EXPECT_EQ(unicode_to_cp437(U'\r'), '\r');    // control codes pass as themselves
}

TEST(Cp437, SourceTextsToScreenBytes) {
  EXPECT_EQ(cp437("Lat.: 54 ° 30.00 ` N"), "Lat.: 54 \xF8 30.00 ` N");
  EXPECT_EQ(cp437(" ► Error ◄ "), " \x10 Error \x11 ");
  EXPECT_EQ(cp437("Fehler beim Fenster eröffnen"),
            "Fehler beim Fenster er\x94"
            "ffnen");
  EXPECT_EQ(cp437("╒═╕│╘╛"), "\xD5\xCD\xB8\xB3\xD4\xBE");
  EXPECT_EQ(cp437("a\r\n\a"), "a\r\n\a");
  // Characters the PC lacks and broken UTF-8 become '?', one per character or stray byte.
  EXPECT_EQ(cp437("1 €"), "1 ?");
  EXPECT_EQ(cp437("x\xC3"), "x?");
  EXPECT_EQ(cp437("\xE2\x82"), "??");
  EXPECT_EQ(cp437("\xC0\xAF"), "??");  // an overlong '/'
}

}  // namespace
