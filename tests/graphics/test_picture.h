// Helpers of the graphics tests: the device in graphics mode, and parts of its framebuffer as
// small text pictures ('.' for 0, the hex digit of any other palette index), so that an expected
// image can be written literally in a test.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "platform/graphics.h"

namespace graphics_test {

using Points = std::set<std::pair<int, int>>;

inline void enter_graphics(platform::Graphics& g) {
  int driver = platform::DETECT, mode = 0;
  g.INITGRAPH(driver, mode, "");
  ASSERT_EQ(g.GRAPHRESULT(), platform::grOk);
}

// Absolute pixel value, independent of the viewport.
inline int at(const platform::Graphics& g, int x, int y) {
  return g.pixels()[static_cast<std::size_t>(y) * platform::kGraphicsWidth + static_cast<std::size_t>(x)];
}

// The rows y1..y2 of columns x1..x2, each row ended by '\n'.
inline std::string picture(const platform::Graphics& g, int x1, int y1, int x2, int y2) {
  std::string s;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) s += at(g, x, y) == 0 ? '.' : "0123456789ABCDEF"[at(g, x, y)];
    s += '\n';
  }
  return s;
}

// Every pixel that is not 0.
inline Points lit(const platform::Graphics& g) {
  Points p;
  for (int y = 0; y < platform::kGraphicsHeight; ++y)
    for (int x = 0; x < platform::kGraphicsWidth; ++x)
      if (at(g, x, y) != 0) p.insert({x, y});
  return p;
}

class Device : public ::testing::Test {
 protected:
  void SetUp() override { enter_graphics(g); }
  platform::Graphics g;
};

}  // namespace graphics_test
