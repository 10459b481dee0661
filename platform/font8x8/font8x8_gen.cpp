// Build-time generator of the graphics text font: reads an 8 x 8 console font (PSF version 1,
// gzip-compressed, with its Unicode table) and writes, for each of the 256 code page 437 bytes,
// the glyph the font has for that byte's Unicode character.
//
//   font8x8_gen FONT.psf.gz OUTPUT.inc
//
// A character the font lacks is looked up again under a close equivalent (the solid pointers
// U+25BA and U+25C4 under U+25B6 and U+25C0); one still missing gets a blank glyph and is listed
// in the output. The output is C++ source included by platform/font8x8.cpp.
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/cp437.h"

namespace {

std::vector<std::uint8_t> read_gzip(const std::string& path) {
  gzFile f = gzopen(path.c_str(), "rb");
  if (f == nullptr) throw std::runtime_error("cannot open " + path);
  std::vector<std::uint8_t> data;
  std::uint8_t buf[16384];
  int n = 0;
  while ((n = gzread(f, buf, sizeof buf)) > 0) data.insert(data.end(), buf, buf + n);
  const bool failed = n < 0;
  gzclose(f);
  if (failed) throw std::runtime_error("cannot decompress " + path);
  return data;
}

struct Psf1 {
  int glyph_count = 0;
  std::vector<std::uint8_t> bitmaps;  // glyph_count * 8 rows
  std::map<char32_t, int> glyph_of;   // first glyph listed for each code point
};

Psf1 parse_psf1(const std::vector<std::uint8_t>& d, const std::string& path) {
  if (d.size() < 4 || d[0] != 0x36 || d[1] != 0x04) throw std::runtime_error(path + ": not a PSF version 1 font");
  const int mode = d[2];
  const int height = d[3];
  if (height != 8) throw std::runtime_error(path + ": glyphs are not 8 rows high");
  if ((mode & 0x06) == 0) throw std::runtime_error(path + ": the font has no Unicode table");
  Psf1 font;
  font.glyph_count = (mode & 0x01) ? 512 : 256;
  const std::size_t table = 4 + static_cast<std::size_t>(font.glyph_count) * 8;
  if (d.size() < table) throw std::runtime_error(path + ": truncated glyph data");
  font.bitmaps.assign(d.begin() + 4, d.begin() + static_cast<std::ptrdiff_t>(table));
  // Per glyph: 16-bit little-endian code points, then sequences after 0xFFFE, ended by 0xFFFF.
  int glyph = 0;
  bool in_sequence = false;
  for (std::size_t p = table; glyph < font.glyph_count && p + 1 < d.size(); p += 2) {
    const char32_t u = static_cast<char32_t>(d[p] | (d[p + 1] << 8));
    if (u == 0xFFFF) {
      ++glyph;
      in_sequence = false;
    } else if (u == 0xFFFE) {
      in_sequence = true;
    } else if (!in_sequence) {
      font.glyph_of.emplace(u, glyph);
    }
  }
  if (glyph < font.glyph_count) throw std::runtime_error(path + ": truncated Unicode table");
  return font;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: font8x8_gen FONT.psf.gz OUTPUT\n");
    return 2;
  }
  try {
    const std::string font_path = argv[1];
    const Psf1 font = parse_psf1(read_gzip(font_path), font_path);
    const std::map<char32_t, char32_t> equivalents = {{0x25BA, 0x25B6}, {0x25C4, 0x25C0}};

    std::ostringstream out;
    std::vector<int> missing;
    out << "// Generated at build time by font8x8_gen from " << font_path << ".\n"
        << "// Do not edit. One glyph per code page 437 byte: 8 rows, top first, bit 7 leftmost.\n"
        << "inline constexpr std::uint8_t kFont8x8[256][8] = {\n";
    for (int c = 0; c < 256; ++c) {
      const char32_t u = platform::cp437_to_unicode(static_cast<unsigned char>(c));
      auto it = font.glyph_of.find(u);
      if (it == font.glyph_of.end()) {
        auto eq = equivalents.find(u);
        if (eq != equivalents.end()) it = font.glyph_of.find(eq->second);
      }
      char line[96];
      if (it == font.glyph_of.end()) {
        missing.push_back(c);
        std::snprintf(line, sizeof line, "    {0, 0, 0, 0, 0, 0, 0, 0},  // 0x%02X U+%04X (none)\n", c,
                      static_cast<unsigned>(u));
      } else {
        const std::uint8_t* g = &font.bitmaps[static_cast<std::size_t>(it->second) * 8];
        std::snprintf(line, sizeof line,
                      "    {0x%02X, 0x%02X, 0x%02X, 0x%02X, 0x%02X, 0x%02X, 0x%02X, 0x%02X},"
                      "  // 0x%02X U+%04X\n",
                      g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7], c, static_cast<unsigned>(u));
      }
      out << line;
    }
    out << "};\n\n// The code page 437 bytes the font has no glyph for (drawn blank).\n"
        << "inline constexpr unsigned char kFont8x8Missing[] = {";
    for (std::size_t i = 0; i < missing.size(); ++i) out << (i ? ", " : "") << missing[i];
    if (missing.empty()) out << "0";  // keeps the array non-empty; see kFont8x8MissingCount
    out << "};\ninline constexpr int kFont8x8MissingCount = " << missing.size() << ";\n";

    const std::filesystem::path target = argv[2];
    const std::filesystem::path temp = target.string() + ".tmp";
    {
      std::ofstream f(temp, std::ios::binary | std::ios::trunc);
      f << out.str();
      if (!f.flush()) throw std::runtime_error("cannot write " + temp.string());
    }
    std::filesystem::rename(temp, target);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "font8x8_gen: %s\n", e.what());
    return 1;
  }
}
