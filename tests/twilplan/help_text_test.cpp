// The help texts of the planner's menu bar: a section for each of the seven items, as the help
// window reads them, none cut.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/help_text.h"

TEST(PlannerHelpText, EveryMenuItemHasAShortSection) {
  const char* first_lines[8] = {"",
                                "Ends the planner",
                                "Corrects the voyage data",
                                "The twilight window",
                                "The brightest star",
                                "Mars, Venus",
                                "The star chart",
                                "Prints the protocol"};
  test_support::expect_short_help_sections("TWILPLAN.TXT", 7, [&](int item, const std::string& line) {
    EXPECT_EQ(line.rfind(first_lines[item], 0), 0u) << line;
  });
}
