// The check of a program's help file (data/NAME of the source tree) as the help window reads it:
// a short section for each item of the menu bar, none for the item after the last, no line cut.
// Header-only.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "uikit/help_file.h"

namespace test_support {

// Checks the help file data/`name`: items 1..`items` each have a section of 3 to kHelpLines lines
// (and first_line, where given, checks the section's first line), item `items` + 1 has none, and
// no line of the file is longer than the window shows.
inline void expect_short_help_sections(const std::string& name, int items,
                                       const std::function<void(int item, const std::string& line)>& first_line = {}) {
  std::ifstream in(std::string(STELNAV_SOURCE_DIR) + "/data/" + name, std::ios::binary);
  ASSERT_TRUE(in);
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (int item = 1; item <= items; ++item) {
    SCOPED_TRACE(item);
    const auto section = uikit::help_section(file, item);
    ASSERT_TRUE(section.has_value());
    EXPECT_GE(section->size(), 3u);
    EXPECT_LE(section->size(), uikit::kHelpLines);
    if (first_line) first_line(item, section->front());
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
  EXPECT_FALSE(uikit::help_section(file, items + 1).has_value());
}

}  // namespace test_support
