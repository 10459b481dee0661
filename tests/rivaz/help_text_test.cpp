// The help texts of the sun-sight program's menu bar: a section for each of the seven items, as
// the help window reads them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "uikit/help_file.h"

TEST(HelpText, EveryMenuItemHasAShortSection) {
  std::ifstream in(std::string(STELNAV_SOURCE_DIR) + "/data/rivaz.txt", std::ios::binary);
  ASSERT_TRUE(in);
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (int item = 1; item <= 7; ++item) {
    SCOPED_TRACE(item);
    const auto section = uikit::help_section(file, item);
    ASSERT_TRUE(section.has_value());
    EXPECT_GE(section->size(), 3u);
    EXPECT_LE(section->size(), uikit::kHelpLines);
  }
  // Nothing is cut: no line is longer than the window shows.
  std::size_t start = 0;
  while (start < file.size()) {
    const std::size_t end = file.find('\n', start);
    const std::string line = file.substr(start, end - start);
    EXPECT_LE(line.size(), uikit::kHelpLineLength) << line;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  EXPECT_FALSE(uikit::help_section(file, 8).has_value());
}
