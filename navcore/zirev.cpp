// Field accessors of the star record ZIREV (layout in navcore/document.h). Each field is read and
// written at its byte offset through the one 6-byte real codec.
#include <algorithm>
#include <cstring>
#include <string>

#include "navcore/document.h"
#include "navcore/real48.h"

namespace navcore {
namespace {

constexpr std::size_t kName = 0;       // length byte + 20 characters
constexpr std::size_t kNameChars = 20;
constexpr std::size_t kSsw = 21;
constexpr std::size_t kDelta = 27;
constexpr std::size_t kMssw = 33;
constexpr std::size_t kMdelta = 39;
constexpr std::size_t kGroesze = 45;

double get_real(const std::array<std::uint8_t, ZIREV::kSize>& b, std::size_t off) {
  return real48_decode(b.data() + off);
}

void put_real(std::array<std::uint8_t, ZIREV::kSize>& b, std::size_t off, double v) {
  const Real48Bytes r = real48_encode(v);
  std::memcpy(b.data() + off, r.data(), r.size());
}

}  // namespace

// A length byte beyond 20 (a damaged record) reads as 20 characters: never past the field.
std::string ZIREV::RECNAME() const {
  const std::size_t n = std::min<std::size_t>(bytes[kName], kNameChars);
  return std::string(reinterpret_cast<const char*>(bytes.data() + kName + 1), n);
}

// Cut to 20 characters; the character bytes past the name keep what they held.
void ZIREV::set_RECNAME(const std::string& s) {
  const std::size_t n = std::min(s.size(), kNameChars);
  bytes[kName] = static_cast<std::uint8_t>(n);
  std::memcpy(bytes.data() + kName + 1, s.data(), n);
}

double ZIREV::RECSSW() const { return get_real(bytes, kSsw); }
void ZIREV::set_RECSSW(double v) { put_real(bytes, kSsw, v); }
double ZIREV::RECDELTA() const { return get_real(bytes, kDelta); }
void ZIREV::set_RECDELTA(double v) { put_real(bytes, kDelta, v); }
double ZIREV::RECMSSW() const { return get_real(bytes, kMssw); }
void ZIREV::set_RECMSSW(double v) { put_real(bytes, kMssw, v); }
double ZIREV::RECMDELTA() const { return get_real(bytes, kMdelta); }
void ZIREV::set_RECMDELTA(double v) { put_real(bytes, kMdelta, v); }
double ZIREV::RECGROESZE() const { return get_real(bytes, kGroesze); }
void ZIREV::set_RECGROESZE(double v) { put_real(bytes, kGroesze, v); }

}  // namespace navcore
