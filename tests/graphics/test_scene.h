// The test picture of the display paths (sixel, half blocks, the real-terminal checks and the
// benchmarks): the platform demo's F3 picture, every palette index in a row of bars, a filled
// disc with dotted rings like the star chart, lines thin, thick and dotted, and text of sizes 1
// and 2.
#pragma once

#include "demo/test_picture.h"
#include "platform/graphics.h"

namespace graphics_test {

inline void draw_test_scene(platform::Graphics& g) { demo::draw_test_picture(g); }

}  // namespace graphics_test
