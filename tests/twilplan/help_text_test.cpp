// The help texts of the planner's menu bar: a section for each of the seven items, as the help
// window reads them, none cut.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "uikit/help_file.h"

TEST(PlannerHelpText, EveryMenuItemHasAShortSection) {
  std::ifstream in(std::string(STELNAV_SOURCE_DIR) + "/data/TWILPLAN.TXT", std::ios::binary);
  ASSERT_TRUE(in);
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const char* first_lines[8] = {"",
                                "Ends the planner",
                                "Corrects the voyage data",
                                "The twilight window",
                                "The brightest star",
                                "Mars, Venus",
                                "The star chart",
                                "Prints the protocol"};
  for (int item = 1; item <= 7; ++item) {
    SCOPED_TRACE(item);
    const auto section = uikit::help_section(file, item);
    ASSERT_TRUE(section.has_value());
    EXPECT_GE(section->size(), 3u);
    EXPECT_LE(section->size(), uikit::kHelpLines);
    EXPECT_EQ(section->front().rfind(first_lines[item], 0), 0u) << section->front();
  }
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
