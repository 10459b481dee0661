// The JSON quoting of the almanac's answers and the export: the text is always valid JSON, whatever
// bytes a file name or a damaged document brings.
#include "stelnav/json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(JsonString, EscapesWhatJsonAsksAndKeepsUtf8AndReplacesWhatIsNoUtf8) {
  struct Case {
    std::string in;
    std::string want;
  };
  const Case cases[] = {
      {"SONNEDAT.DAT", "\"SONNEDAT.DAT\""},
      {"a\"b\\c", "\"a\\\"b\\\\c\""},
      {std::string("\n\x01", 2), "\"\\u000a\\u0001\""},
      {"45\xC2\xB0 N \xE2\x95\x90", "\"45\xC2\xB0 N \xE2\x95\x90\""},  // degree sign, a box line
      // A file name in code page 437 or Latin-1, a cut sequence, an overlong form, a surrogate.
      {"K\x94mpass", "\"K\xEF\xBF\xBDmpass\""},
      {"end\xE2\x95", "\"end\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    const std::string q = almanac::json_string(c.in);
    EXPECT_EQ(q, c.want);
  }
}

}  // namespace
