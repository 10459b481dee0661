// The help texts of the compass check's menu bar: a section for each of the six items, as the
// help window reads them, none cut.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/help_text.h"

TEST(HelpText, EveryMenuItemOfTheCompassCheckHasAShortSection) {
  const char* first_lines[] = {"Ends the compass check after a yes/no question.",
                               "Corrects the voyage data: date, time UT1, dead reckoning",
                               "The compass readings at the moment of the bearing: gyro",
                               "Which object was the bearing taken of: sun, a star (its",
                               "The gyro error, its speed error correction (when the",
                               "Prints the protocol: voyage data, the compass readings,"};
  test_support::expect_short_help_sections(
      "kompass.txt", 6, [&](int item, const std::string& line) { EXPECT_EQ(line, first_lines[item - 1]); });
}
