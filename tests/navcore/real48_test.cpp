#include "navcore/real48.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using navcore::real48_decode;
using navcore::real48_encode;
using navcore::Real48Bytes;

struct Known {
  double value;
  Real48Bytes bytes;
};

// The byte patterns of the file format's own examples, and a few more worked by hand.
const Known kKnown[] = {
    {1.0, {0x81, 0x00, 0x00, 0x00, 0x00, 0x00}},   {10.0, {0x84, 0x00, 0x00, 0x00, 0x00, 0x20}},
    {-23.5, {0x85, 0x00, 0x00, 0x00, 0x00, 0xBC}}, {0.5, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {-1.0, {0x81, 0x00, 0x00, 0x00, 0x00, 0x80}},  {0.0, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
};

TEST(Real48, KnownPatterns) {
  for (const auto& k : kKnown) {
    SCOPED_TRACE(k.value);
    EXPECT_EQ(real48_encode(k.value), k.bytes);
    EXPECT_EQ(real48_decode(k.bytes.data()), k.value);
  }
}

TEST(Real48, ExponentZeroIsZeroWhateverFollows) {
  const Real48Bytes b{0x00, 0xFF, 0x12, 0x34, 0x56, 0xFF};
  EXPECT_EQ(real48_decode(b.data()), 0.0);
}

TEST(Real48, RoundTripKeepsElevenDigits) {
  const double values[] = {54.25, -54.25, 0.0000001, 3.14159265359,   359.999999,
                           1e-30, 1.7e38, 12.999999, -0.000123456789, 51544.5};
  for (double v : values) {
    SCOPED_TRACE(v);
    double back = real48_decode(real48_encode(v).data());
    EXPECT_NEAR(back, v, std::fabs(v) * std::ldexp(1.0, -39));
    // Encoding what was decoded gives the same bytes again.
    EXPECT_EQ(real48_encode(back), real48_encode(v));
  }
}

TEST(Real48, RoundingCarriesIntoTheExponent) {
  // Just below 2: the 39-bit fraction rounds up to 2.0 exactly.
  double v = 2.0 - std::ldexp(1.0, -45);
  EXPECT_EQ(real48_decode(real48_encode(v).data()), 2.0);
}

TEST(Real48, TooSmallBecomesZero) { EXPECT_EQ(real48_encode(1e-50), (Real48Bytes{})); }

TEST(Real48, RefusesWhatTheFormatCannotHold) {
  EXPECT_THROW(real48_encode(std::numeric_limits<double>::quiet_NaN()), navcore::Real48RangeError);
  EXPECT_THROW(real48_encode(std::numeric_limits<double>::infinity()), navcore::Real48RangeError);
  EXPECT_THROW(real48_encode(-std::numeric_limits<double>::infinity()), navcore::Real48RangeError);
  EXPECT_THROW(real48_encode(1e39), navcore::Real48RangeError);
}

}  // namespace
