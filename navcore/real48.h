// The 6-byte real of the data files: little-endian bytes b0..b5; b0 is the exponent biased by
// 129 (b0 = 0 means the value 0, whatever the other bytes hold); bit 7 of b5 is the sign; the
// 39 bits (b5 & 0x7F) << 32 | b4 << 24 | b3 << 16 | b2 << 8 | b1 are the fraction after an
// implicit leading 1: value = (-1)^sign * 2^(b0 - 129) * (1 + m / 2^39).
//
// The one place where reals cross the file boundary; everything in memory is double.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>

namespace navcore {

using Real48Bytes = std::array<std::uint8_t, 6>;

// A value that the 6-byte format cannot hold (NaN, infinity, beyond about 1.7e38).
class Real48RangeError : public std::domain_error {
 public:
  using std::domain_error::domain_error;
};

// Decodes six bytes. Exact: every 6-byte real is a double.
double real48_decode(const std::uint8_t* bytes);

// Encodes a double, rounding the fraction to 39 bits (halves to even). Values too small for the
// format become 0. Throws Real48RangeError for NaN, infinity and values too large.
Real48Bytes real48_encode(double value);

}  // namespace navcore
