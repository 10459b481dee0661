// The help texts of the sun-sight program's menu bar: a section for each of the seven items, as
// the help window reads them.
#include <gtest/gtest.h>

#include "tests/support/help_text.h"

TEST(HelpText, EveryMenuItemHasAShortSection) { test_support::expect_short_help_sections("rivaz.txt", 7); }
