#include "navcore/writers.h"

#include <gtest/gtest.h>

namespace {

using navcore::GRADAUSGABE_TEXT;
using navcore::ZEITAUSGABE_TEXT;

TEST(Writers, TimeTextWithTheCarriesOfTheSeconds) {
  struct Case {
    double x;
    const char* text;
  };
  const Case cases[] = {
      {14.75, "14 h 45 :  0"},
      {11.0 - 0.3 / 3600.0, "11 h  0 :  0"},  // 0.3 s before 11 h: s and m both carry
      {0.25, " 0 h 15 :  0"},
      {9.0 + 59.0 / 60.0 + 29.4 / 3600.0, " 9 h 59 : 29"},
      {23.0 + 59.0 / 60.0 + 59.6 / 3600.0, "24 h  0 :  0"},
      {0.0, " 0 h  0 :  0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(ZEITAUSGABE_TEXT(c.x), c.text);
  }
}

TEST(Writers, TimeSplitWithTheSecondsCut) {
  struct Case {
    double x;
    double h, m, s;
  };
  const Case cases[] = {
      {23.9999, 23, 59, 59},  // 23:59:59.64 stays in the day
      {23.0 + 59.0 / 60.0 + 59.6 / 3600.0, 23, 59, 59},
      {12.1, 12, 6, 0},  // just below 12.1 in binary
      {7.0 + 30.0 / 60.0 + 0.999 / 3600.0, 7, 30, 0},
      {0.0, 0, 0, 0},
      {-1.5, -1, -30, 0},    // negative times split with negative parts
      {1e300, 1e300, 0, 0},  // no overflow for a wild value
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    const navcore::HMS t = navcore::split_time_cut(c.x);
    EXPECT_EQ(t.h, c.h);
    EXPECT_EQ(t.m, c.m);
    EXPECT_EQ(t.s, c.s);
  }
}

TEST(Writers, AngleTextMagnitudeWithTheMinutesCarriedIntoTheDegrees) {
  struct Case {
    double x;
    const char* s;
    const char* text;
  };
  const Case cases[] = {
      {-54.5, "S", " 54 \xF8  30.00 ` S"},
      {0.0, " ", "  0 \xF8   0.00 `  "},
      {123.5078125, "E", "123 \xF8  30.47 ` E"},  // 30.46875 minutes
      // Minutes that round to 60.00 are the next degree ("34 ° 60.00 `" was written before).
      {54.0 + 59.999 / 60.0, "N", " 55 \xF8   0.00 ` N"},
      {-34.0 - 59.996 / 60.0, "S", " 35 \xF8   0.00 ` S"},
      {359.0 + 59.9951 / 60.0, " ", "360 \xF8   0.00 `  "},
      {34.0 + 59.994 / 60.0, "E", " 34 \xF8  59.99 ` E"},  // just below: no carry
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(GRADAUSGABE_TEXT(c.x, c.s), c.text);
  }
}

}  // namespace
