/*
 * Encodes a palette-indexed frame as sixel bytes through libsixel, and separately interprets what
 * a terminal answers to the probe. sixel_page wraps the result of sixel_encode in display-mode
 * sequences. The parser keeps no state between calls, so it has to be given all the bytes received
 * so far, not just the newest piece.
 */
#include "platform/sixel.h"

#include <sixel.h>

#include <vector>

namespace platform {
namespace {

// A parameter beyond any real answer's range; it matches nothing.
constexpr long kTooLarge = 1000000;

// libsixel hands over its output in pieces; priv is the string given to sixel_output_new, and each
// piece is appended to it.
int append_to_string(char* data, int size, void* priv) {
  static_cast<std::string*>(priv)->append(data, static_cast<std::size_t>(size));
  return size;
}

}  // namespace

std::string sixel_encode(const GraphicsFrame& frame) {
  std::string out;
  if (frame.width <= 0 || frame.height <= 0 || frame.pixels == nullptr) return out;

  // libsixel takes the pixels as writable memory; give it a copy rather than the framebuffer.
  std::vector<unsigned char> pixels(
      frame.pixels, frame.pixels + static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height));
  unsigned char palette[16 * 3];
  for (std::size_t i = 0; i < 16; ++i) {
    palette[3 * i] = frame.palette[i].r;
    palette[3 * i + 1] = frame.palette[i].g;
    palette[3 * i + 2] = frame.palette[i].b;
  }

  sixel_output_t* output = nullptr;
  sixel_dither_t* dither = nullptr;
  if (SIXEL_FAILED(sixel_output_new(&output, append_to_string, &out, nullptr))) return {};
  if (SIXEL_FAILED(sixel_dither_new(&dither, 16, nullptr))) {
    // The output object already exists here and must be released on this path too.
    sixel_output_unref(output);
    return {};
  }
  sixel_output_set_palette_type(output, SIXEL_PALETTETYPE_RGB);
  sixel_dither_set_palette(dither, palette);
  sixel_dither_set_pixelformat(dither, SIXEL_PIXELFORMAT_PAL8);
  sixel_dither_set_optimize_palette(dither, 1);  // keep the registers as the palette indices
  // The argument types lead to libsixel's function of the same name, so this is not recursion. Its
  // status is tested only after both objects are released, and a failure discards any partial
  // output.
  const SIXELSTATUS status = sixel_encode(pixels.data(), frame.width, frame.height, 0, dither, output);
  sixel_dither_unref(dither);
  sixel_output_unref(output);
  if (SIXEL_FAILED(status)) return {};
  return out;
}

std::string sixel_page(const GraphicsFrame& frame) {
  std::string stream = sixel_encode(frame);
  // An empty result stays empty, so callers do not get mode switches without a picture.
  if (stream.empty()) return stream;
  return "\x1B[?80h" + stream + "\x1B[?80l";
}

SixelProbeReply parse_sixel_probe_reply(std::string_view bytes) {
  SixelProbeReply reply;
  constexpr std::string_view kAnswer = "\x1B[?";
  std::size_t p = 0;
  constexpr std::string_view kKittyAnswer = "\x1B_G";
  // Each pass consumes one whole answer or one foreign byte. Breaking out leaves an unfinished
  // tail out of the reply, to be seen again when more bytes have come.
  while (p < bytes.size()) {
    const std::string_view rest = bytes.substr(p);
    if (rest.substr(0, kKittyAnswer.size()) == kKittyAnswer) {
      // The kitty graphics answer: APC G i=31;OK ST (or an error message instead of OK).
      const std::size_t end = rest.find("\x1B\\");
      if (end == std::string_view::npos) break;  // not fully arrived
      const std::string_view body = rest.substr(kKittyAnswer.size(), end - kKittyAnswer.size());
      const std::size_t semicolon = body.find(';');
      if (semicolon != std::string_view::npos) {
        const std::string_view keys = body.substr(0, semicolon);
        // The comma in the prefix keeps an id such as 310 from matching.
        if ((keys == "i=31" || keys.rfind("i=31,", 0) == 0) && body.substr(semicolon + 1) == "OK") reply.kitty = true;
      }
      p += end + 2;
      continue;
    }
    // A lone ESC at the end may begin either kind of answer, so it waits here.
    if (rest.size() < kKittyAnswer.size() && kKittyAnswer.substr(0, rest.size()) == rest) break;
    if (rest.substr(0, kAnswer.size()) != kAnswer) {
      if (rest.size() < kAnswer.size() && kAnswer.substr(0, rest.size()) == rest) break;  // the start of an answer
      // Taking a single byte lets an answer right behind a keystroke still be found.
      reply.other += bytes[p++];
      continue;
    }
    // Parameters: digits separated by ';', up to the final byte.
    std::vector<long> params;
    long value = 0;
    bool have_digit = false;
    std::size_t q = p + kAnswer.size();
    for (; q < bytes.size(); ++q) {
      const char c = bytes[q];
      if (c >= '0' && c <= '9') {
        // Capping stops long digit runs from overflowing: 65535 followed by 9 gives 655359, and
        // further digits give kTooLarge. Such values become -1 below and match nothing.
        value = value > 65535 ? kTooLarge : value * 10 + (c - '0');
        have_digit = true;
      } else if (c == ';') {
        params.push_back(have_digit ? value : 0);
        value = 0;
        have_digit = false;
      } else {
        break;
      }
    }
    if (q >= bytes.size()) break;  // the answer has not fully arrived
    // Pushed even without digits, so params[0] always exists.
    params.push_back(have_digit ? value : 0);
    for (long& v : params)
      if (v > 65535) v = -1;
    const char final_byte = bytes[q];
    if (final_byte == 'c') {
      reply.complete = true;
      // A later attributes answer replaces an earlier one. Parameters 62;4 set sixel; 6;4 does
      // not, as 6 is out of range.
      reply.sixel = false;
      if (params[0] >= 62 && params[0] <= 69)
        for (std::size_t i = 1; i < params.size(); ++i) reply.sixel |= params[i] == 4;
    } else if (final_byte == 'S' && params.size() == 4 && params[0] == 2 && params[1] == 0 && params[2] > 0 &&
               params[3] > 0) {
      reply.width = static_cast<int>(params[2]);
      reply.height = static_cast<int>(params[3]);
    }
    // Answers with other final bytes are skipped whole and do not reach other.
    p = q + 1;
  }
  return reply;
}

}  // namespace platform
