#include "platform/kitty.h"

#include <stdexcept>

#include "platform/png.h"

namespace platform {

std::string base64(std::string_view bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8 |
                       static_cast<unsigned char>(bytes[i + 2]);
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  if (i < bytes.size()) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += i + 1 < bytes.size() ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::string kitty_page(const GraphicsFrame& frame, int cols, int rows) {
  if (frame.width <= 0 || frame.height <= 0 || frame.pixels == nullptr) return {};
  std::string png;
  try {
    png = encode_png(frame);
  } catch (const std::runtime_error&) {
    return {};
  }
  const std::string data = base64(png);
  constexpr std::size_t kChunk = 4096;
  std::string out(kKittyErase);
  out += "\x1B[H";
  for (std::size_t at = 0; at < data.size(); at += kChunk) {
    const bool last = at + kChunk >= data.size();
    out += "\x1B_G";
    if (at == 0) {
      out += "a=T,f=100,i=1,q=2,C=1,";
      if (cols > 0 && rows > 0) out += "c=" + std::to_string(cols) + ",r=" + std::to_string(rows) + ",";
    }
    out += last ? "m=0;" : "m=1;";
    out.append(data, at, kChunk);
    out += "\x1B\\";
  }
  return out;
}

}  // namespace platform
