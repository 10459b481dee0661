#include "navcore/pascal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

using namespace navcore::pascal;

TEST(Pascal, RoundHalvesAwayFromZero) {
  EXPECT_EQ(Round(22.5), 23);
  EXPECT_EQ(Round(-22.5), -23);
  EXPECT_EQ(Round(8.5), 9);
  EXPECT_EQ(Round(2.4999), 2);
  EXPECT_EQ(Trunc(-2.7), -2);
  EXPECT_DOUBLE_EQ(Frac(-2.75), -0.75);
  EXPECT_DOUBLE_EQ(Int(-2.75), -2.0);
}

TEST(Pascal, RoundAndTruncRefuseWhatNoIntegerHolds) {
  EXPECT_EQ(Trunc(-9.2e18), -9200000000000000000LL);
  for (double x : {1e19, -1e19, 1.7e38, std::nan(""), HUGE_VAL}) {
    SCOPED_TRACE(x);
    EXPECT_THROW(Round(x), std::range_error);
    EXPECT_THROW(Trunc(x), std::range_error);
  }
}

TEST(Pascal, FixedPoint) {
  struct Case {
    double x;
    int w, d;
    const char* want;
  };
  const Case cases[] = {
      {1.234, 5, 2, " 1.23"},       {30.0, 6, 2, " 30.00"},   {7, 2, 0, " 7"},
      {0.125, 0, 2, "0.13"},                                // an exact half rounds away from zero
      {-0.125, 0, 2, "-0.13"},      {2.675, 0, 2, "2.67"},  // 2.675 is below the half in binary
      {9.995, 6, 2, "  9.99"},      {9.9951, 6, 2, " 10.00"}, {270, 5, 1, "270.0"},
      {12345.678, 3, 1, "12345.7"},  // never cut
      {-54.5, 0, 0, "-55"},         {0.0, 6, 2, "  0.00"},    {1e20, 0, 0, "100000000000000000000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(Str(c.x, c.w, c.d), c.want);
  }
}

TEST(Pascal, IntegersStringsAndScientific) {
  EXPECT_EQ(Str(5LL, 3), "  5");
  EXPECT_EQ(Str(-12LL), "-12");
  EXPECT_EQ(Pad("ab", 4), "  ab");
  EXPECT_EQ(Pad("abcdef", 4), "abcdef");
  EXPECT_EQ(StrSci(12.345), " 1.2345000000E+01");
  EXPECT_EQ(StrSci(-0.001), "-1.0000000000E-03");
}

TEST(Pascal, ValAcceptsNumbersAndRefusesGarbage) {
  struct Case {
    const char* text;
    int code;
    double x;
  };
  const Case cases[] = {
      {"12.5", 0, 12.5}, {"  -54.25", 0, -54.25},
      {"+3", 0, 3},      {"1E3", 0, 1000},
      {".5", 0, 0.5},    {"5.", 0, 5},
      {"", 1, 0},        {"   ", 4, 0},
      {"12a", 3, 0},     {"12.5 ", 5, 0},
      {"-", 2, 0},       {"1e", 3, 0},
      {"1.2.3", 4, 0},   {"__", 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    double x = -1;
    int code = -1;
    Val(c.text, x, code);
    EXPECT_EQ(code, c.code);
    EXPECT_DOUBLE_EQ(x, c.x);
  }
  long long i = -1;
  int code = -1;
  Val("2.5", i, code);
  EXPECT_EQ(code, 2);
  Val(" 42", i, code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(i, 42);
}

}  // namespace
