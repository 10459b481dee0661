#include "platform/font8x8.h"

#include <algorithm>
#include <iterator>

namespace platform {
namespace {
#include "platform/font8x8_glyphs.inc"
}  // namespace

const std::uint8_t* font8x8_glyph(unsigned char cp437) { return kFont8x8[cp437]; }

bool font8x8_has_glyph(unsigned char cp437) {
  const auto* end = std::begin(kFont8x8Missing) + kFont8x8MissingCount;
  return std::find(std::begin(kFont8x8Missing), end, cp437) == end;
}

}  // namespace platform
