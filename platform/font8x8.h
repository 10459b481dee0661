// The 8 x 8 font of the graphics text: one glyph per code page 437 byte, converted at build time
// from the system's VGA8 console font (platform/font8x8/), never typed by hand.
#pragma once

#include <cstdint>

namespace platform {

// 8 rows, top first; bit 7 of a row is its leftmost pixel. The five characters the console font
// lacks (0x9E, 0xA9, 0xEC, 0xEF, 0xF0 with the Uni2 font) are blank.
const std::uint8_t* font8x8_glyph(unsigned char cp437);

// False for the characters the console font has no glyph for.
bool font8x8_has_glyph(unsigned char cp437);

}  // namespace platform
