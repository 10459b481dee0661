// The help texts of the compass check's menu bar: a section for each of the six items, as the
// help window reads them, none cut.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "uikit/help_file.h"

TEST(HelpText, EveryMenuItemOfTheCompassCheckHasAShortSection) {
  std::ifstream in(std::string(STELNAV_SOURCE_DIR) + "/data/kompass.txt", std::ios::binary);
  ASSERT_TRUE(in);
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const char* first_lines[] = {"Ends the compass check after a yes/no question.",
                               "Corrects the voyage data: date, time UT1, dead reckoning",
                               "The compass readings at the moment of the bearing: gyro",
                               "Which object was the bearing taken of: sun, a star (its",
                               "The gyro error, its speed error correction (when the",
                               "Prints the protocol: voyage data, the compass readings,"};
  for (int item = 1; item <= 6; ++item) {
    SCOPED_TRACE(item);
    const auto section = uikit::help_section(file, item);
    ASSERT_TRUE(section.has_value());
    EXPECT_GE(section->size(), 3u);
    EXPECT_LE(section->size(), uikit::kHelpLines);
    EXPECT_EQ(section->front(), first_lines[item - 1]);
  }
  std::size_t start = 0;
  while (start < file.size()) {
    const std::size_t end = file.find('\n', start);
    const std::string line = file.substr(start, end - start);
    EXPECT_LE(line.size(), uikit::kHelpLineLength) << line;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  EXPECT_FALSE(uikit::help_section(file, 7).has_value());
}
