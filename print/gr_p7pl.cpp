#include "print/gr_p7pl.h"

namespace print {
namespace {

constexpr int kMaxX = 639;
constexpr int kMaxY = 479;
constexpr int kBandRows = 12;

// The two dots of a pixel: 00 for colour 0, 01 for 1..8, 11 for 9..15.
constexpr std::uint8_t dot_pair(std::uint8_t colour) { return colour == 0 ? 0 : (colour <= 8 ? 1 : 3); }

}  // namespace

std::string GRAPHICDISPLAY_SETUP() {
  return std::string(
      "\x1B@\n\n\r\n\x1B"
      "3\x18",
      9);
}

std::string GRAPHICDISPLAY_END() { return std::string("\x1B@\n\n\r\n", 6); }

std::string GRAPHICDISPLAY_BAND(const std::uint8_t* pixels, int Y0) {
  constexpr int columns = kMaxX + 1;
  std::string band;
  band.reserve(5 + columns * 6 + 2);
  band += "\x1B*";
  band += static_cast<char>(39);
  band += static_cast<char>((2 * columns) & 0xFF);  // 1280: low byte 0
  band += static_cast<char>((2 * columns) >> 8);    //       high byte 5
  for (int x = 0; x < columns; ++x) {
    char part[3] = {0, 0, 0};
    for (int j = 0; j < 3; ++j) {
      std::uint8_t byte = 0;
      for (int k = 0; k < 4; ++k) {
        const int y = Y0 + 4 * j + k;
        const std::uint8_t colour = pixels[static_cast<std::size_t>(y) * columns + x];
        byte = static_cast<std::uint8_t>(byte | dot_pair(colour) << (6 - 2 * k));
      }
      part[j] = static_cast<char>(byte);
    }
    band.append(part, 3);
    band.append(part, 3);
  }
  band += "\r\n";
  return band;
}

std::string GRAPHICDISPLAY_TEXT(const std::uint8_t* pixels) {
  std::string out = GRAPHICDISPLAY_SETUP();
  for (int y0 = 0; y0 + kBandRows - 1 <= kMaxY; y0 += kBandRows) out += GRAPHICDISPLAY_BAND(pixels, y0);
  out += GRAPHICDISPLAY_END();
  return out;
}

void GRAPHICDISPLAY(const platform::Graphics& g, platform::PrinterPort& lpt) {
  lpt.write(GRAPHICDISPLAY_SETUP());
  for (int y0 = 0; y0 + kBandRows - 1 <= kMaxY; y0 += kBandRows) lpt.write(GRAPHICDISPLAY_BAND(g.pixels(), y0));
  lpt.write(GRAPHICDISPLAY_END());
}

}  // namespace print
