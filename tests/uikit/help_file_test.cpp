#include "uikit/help_file.h"

#include <gtest/gtest.h>

namespace {

using uikit::help_section;
using Lines = std::vector<std::string>;

TEST(HelpFile, SearchKeys) {
  EXPECT_EQ(uikit::help_key(3), "3@:");
  EXPECT_EQ(uikit::help_key(10), "10@");  // the colon is cut off
}

TEST(HelpFile, Sections) {
  struct Case {
    const char* what;
    std::string file;
    int nr;
    std::optional<Lines> want;
  };
  const std::string long_line(70, 'x');
  const Case cases[] = {
      {"between headers", "intro\r\n1@: one\r\nA\r\nB\r\n2@: two\r\nC\r\n", 1, Lines{"A", "B"}},
      {"at the end of the file", "1@: one\r\nA\r\n2@: two\r\nC\r\nD\r\n", 2, Lines{"C", "D"}},
      {"without a final line end", "2@:\nC\nD", 2, Lines{"C", "D"}},
      {"LF line ends", "1@:\nA\n2@:\n", 1, Lines{"A"}},
      {"key anywhere in the header", "-- help of 2@: Input --\r\nA\r\n", 2, Lines{"A"}},
      {"empty section", "1@:\r\n2@:\r\nA\r\n", 1, Lines{}},
      {"ended by any line with @", "1@:\r\nA\r\nmail @ sea\r\nB\r\n", 1, Lines{"A"}},
      {"position ten", "1@: x\r\nA\r\n10@ y\r\nT\r\n", 10, Lines{"T"}},
      {"no section", "1@:\r\nA\r\n", 3, std::nullopt},
      {"empty file", "", 1, std::nullopt},
      {"lines cut to 60", "1@:\r\n" + long_line + "\r\n", 1, Lines{std::string(60, 'x')}},
      {"key past column 60 is not seen", std::string(60, ' ') + "1@:\r\nA\r\n", 1, std::nullopt},
      {"first header wins", "1@: a\r\nA\r\n1@: b\r\nB\r\n", 1, Lines{"A"}},
      {"at most nine lines", "1@:\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n2@:\n", 1,
       Lines{"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
      {"blank lines count", "1@:\r\n\r\nA\r\n", 1, Lines{"", "A"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(help_section(c.file, c.nr), c.want);
  }
}

}  // namespace
