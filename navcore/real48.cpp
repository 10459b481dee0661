#include "navcore/real48.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <string>

namespace navcore {

double real48_decode(const std::uint8_t* b) {
  if (b[0] == 0) return 0.0;
  const std::uint64_t m = (static_cast<std::uint64_t>(b[5] & 0x7F) << 32) | (static_cast<std::uint64_t>(b[4]) << 24) |
                          (static_cast<std::uint64_t>(b[3]) << 16) | (static_cast<std::uint64_t>(b[2]) << 8) |
                          static_cast<std::uint64_t>(b[1]);
  // The same number as a double, put together bit by bit: its exponent 2^(b0 - 129) is within
  // the double's normal range (biased 895..1149) and the 39 bits of the fraction are the top
  // ones of the double's 52.
  const std::uint64_t sign = (b[5] & 0x80) ? std::uint64_t{1} << 63 : 0;
  const std::uint64_t exponent = static_cast<std::uint64_t>(static_cast<int>(b[0]) - 129 + 1023) << 52;
  return std::bit_cast<double>(sign | exponent | (m << 13));
}

Real48Bytes real48_encode(double value) {
  if (std::isnan(value) || std::isinf(value)) {
    throw Real48RangeError("a 6-byte real cannot hold " + std::to_string(value));
  }
  Real48Bytes out{};
  if (value == 0.0) return out;
  bool negative = std::signbit(value);
  double a = std::fabs(value);
  int e = 0;
  double frac = std::frexp(a, &e);  // a = frac * 2^e, 0.5 <= frac < 1
  // a = (1 + m / 2^39) * 2^(e - 1): the fraction after the leading 1 has 39 bits.
  double scaled = std::ldexp(frac * 2.0 - 1.0, 39);  // exact: frac has at most 53 bits
  double rounded = std::nearbyint(scaled);           // current rounding mode: halves to even
  std::uint64_t m = static_cast<std::uint64_t>(rounded);
  if (m == (std::uint64_t{1} << 39)) {  // rounding carried into the next power of two
    m = 0;
    ++e;
  }
  int biased = e - 1 + 129;
  if (biased <= 0) return out;  // too small for the format: 0
  if (biased > 255) {
    throw Real48RangeError("a 6-byte real cannot hold " + std::to_string(value) + " (too large)");
  }
  out[0] = static_cast<std::uint8_t>(biased);
  out[1] = static_cast<std::uint8_t>(m & 0xFF);
  out[2] = static_cast<std::uint8_t>((m >> 8) & 0xFF);
  out[3] = static_cast<std::uint8_t>((m >> 16) & 0xFF);
  out[4] = static_cast<std::uint8_t>((m >> 24) & 0xFF);
  out[5] = static_cast<std::uint8_t>(((m >> 32) & 0x7F) | (negative ? 0x80 : 0x00));
  return out;
}

}  // namespace navcore
