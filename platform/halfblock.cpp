#include "platform/halfblock.h"

#include <algorithm>
#include <array>

#include "platform/cp437.h"
#include "platform/font8x8.h"
#include "platform/graphics.h"

namespace platform {
namespace {

// The pixel span [from, to) of part i of n parts of `total` pixels; at least one pixel.
void span(int i, int n, int total, int& from, int& to) {
  from = static_cast<int>(static_cast<long>(i) * total / n);
  to = static_cast<int>(static_cast<long>(i + 1) * total / n);
  if (to <= from) to = from + 1;
  if (to > total) {
    to = total;
    from = total - 1;
  }
}

// What every character picture of a frame needs: the PC colour of each pixel value, the
// background, and the standing text characters with their pixels.
class Picture {
 public:
  explicit Picture(const GraphicsFrame& f) : frame(f) {
    for (std::size_t i = 0; i < 16; ++i) colour_of[i] = static_cast<std::uint8_t>(nearest_pc_colour(f.palette[i]));
    std::array<long, 16> count{};
    for (long i = 0, n = static_cast<long>(f.width) * f.height; i < n; ++i) ++count[colour_of[f.pixels[i] & 15]];
    for (int c = 1; c < 16; ++c)
      if (count[static_cast<std::size_t>(c)] > count[static_cast<std::size_t>(background)]) background = c;
    for (std::size_t r = 0; r < 16; ++r) rank[kColourPriority[r]] = static_cast<std::uint8_t>(r);

    characters = graphics_characters(f);
    if (!characters.empty())
      text_pixel.assign(static_cast<std::size_t>(f.width) * static_cast<std::size_t>(f.height), 0);
    for (const GraphicsCharacter& c : characters) {
      const std::uint8_t* glyph = font8x8_glyph(c.ch);
      for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 8; ++col) {
          if ((glyph[row] & (0x80 >> col)) == 0) continue;
          for (int by = 0; by < c.size; ++by)
            for (int bx = 0; bx < c.size; ++bx) {
              const int x = c.x + col * c.size + bx, y = c.y + row * c.size + by;
              if (x >= 0 && x < f.width && y >= 0 && y < f.height)
                text_pixel[static_cast<std::size_t>(y) * static_cast<std::size_t>(f.width) +
                           static_cast<std::size_t>(x)] = 1;
            }
        }
    }
  }

  // The PC colour of a pixel, or -1 for a pixel of a text shown as characters.
  int colour(int x, int y) const {
    const std::size_t i =
        static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width) + static_cast<std::size_t>(x);
    if (!text_pixel.empty() && text_pixel[i] != 0) return -1;
    return colour_of[frame.pixels[i] & 15];
  }

  // The colour a block of pixels shows: the first in the priority of those present apart from
  // the background, else the background.
  std::uint8_t shown(int x0, int x1, int y0, int y1) const {
    unsigned present = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const int c = colour(x, y);
        if (c >= 0) present |= 1u << c;
      }
    return lit_colour(present);
  }
  std::uint8_t lit_colour(unsigned present) const {
    present &= ~(1u << background);
    int best = -1;
    for (int c = 0; c < 16; ++c)
      if ((present & (1u << c)) != 0 &&
          (best < 0 || rank[static_cast<std::size_t>(c)] < rank[static_cast<std::size_t>(best)]))
        best = c;
    return static_cast<std::uint8_t>(best < 0 ? background : best);
  }

  // The colour most of a block's pixels show apart from text: what a character stands on (the
  // background when they are all text).
  std::uint8_t behind(int x0, int x1, int y0, int y1) const {
    std::array<int, 16> count{};
    bool any = false;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const int c = colour(x, y);
        if (c < 0) continue;
        ++count[static_cast<std::size_t>(c)];
        any = true;
      }
    if (!any) return static_cast<std::uint8_t>(background);
    int best = 0;
    for (int c = 1; c < 16; ++c)
      if (count[static_cast<std::size_t>(c)] > count[static_cast<std::size_t>(best)]) best = c;
    return static_cast<std::uint8_t>(best);
  }

  // Calls at(cell, character, colour, colour behind) for each standing character in the cell it
  // goes to, in the order they were drawn (so a later one takes the cell).
  template <typename At>
  void place_texts(int cols, int rows, At at) const {
    const long w = frame.width, h = frame.height;
    auto floor_div = [](long a, long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    int last_text = -1;
    long last_index = 0;
    for (const GraphicsCharacter& c : characters) {
      const GraphicsText& t = (*frame.texts)[static_cast<std::size_t>(c.text)];
      const long n = c.size;
      const long index = (c.x - t.x) / (8 * n);
      const long col0 = floor_div((t.x + 4 * n) * cols, w);
      const long row = floor_div((t.y + 4 * n) * rows, h);
      auto put = [&](long i, unsigned char ch) {
        const long col = col0 + i;
        if (col < 0 || col >= cols || row < 0 || row >= rows) return;
        // What the character stands on: the pixels of its own box.
        const long bx = t.x + 8 * n * i, by = t.y;
        const std::uint8_t on =
            behind(static_cast<int>(std::clamp(bx, 0L, w - 1)), static_cast<int>(std::clamp(bx + 8 * n, 1L, w)),
                   static_cast<int>(std::clamp(by, 0L, h - 1)), static_cast<int>(std::clamp(by + 8 * n, 1L, h)));
        at(static_cast<std::size_t>(row) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(col), ch,
           colour_of[c.color & 15], on);
      };
      // The blanks between two characters of a text are part of it ("2 NM").
      if (c.text == last_text) {
        bool blanks = true;
        for (long i = last_index + 1; i < index; ++i) blanks = blanks && t.text[static_cast<std::size_t>(i)] == ' ';
        if (blanks)
          for (long i = last_index + 1; i < index; ++i) put(i, ' ');
      }
      put(index, c.ch);
      last_text = c.text;
      last_index = index;
    }
  }

  const GraphicsFrame& frame;
  std::array<std::uint8_t, 16> colour_of{};
  std::array<std::uint8_t, 16> rank{};
  int background = 0;
  std::vector<GraphicsCharacter> characters;
  std::vector<std::uint8_t> text_pixel;  // 1 for a pixel of a standing character
};

bool usable(const GraphicsFrame& frame, int cols, int rows) {
  return cols >= 1 && rows >= 1 && frame.width >= 1 && frame.height >= 1 && frame.pixels != nullptr;
}

void append_utf8(std::string& out, char32_t u) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}

// The terminal bytes of a picture of cells: a cursor position at each row's start, the colours
// where they change, each cell's character.
template <typename Cell, typename Glyph>
std::string picture_bytes(const std::vector<Cell>& cells, int cols, Glyph glyph) {
  std::string out;
  if (cols < 1) return out;
  out.reserve(cells.size() * 4 + 64);
  int fg = -1, bg = -1;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i % static_cast<std::size_t>(cols) == 0)
      out += "\x1B[" + std::to_string(i / static_cast<std::size_t>(cols) + 1) + ";1H";
    int f = 0, b = 0;
    const char32_t u = glyph(cells[i], f, b);
    if (f != fg || b != bg) {
      out +=
          "\x1B[" + std::to_string(30 + sgr_colour_offset(f)) + ';' + std::to_string(40 + sgr_colour_offset(b)) + 'm';
      fg = f;
      bg = b;
    }
    append_utf8(out, u);
  }
  out += "\x1B[0m";
  return out;
}

// A text character as the terminal shows it: its Unicode glyph (a control picture or a blank is
// taken as it is).
char32_t text_glyph(std::uint8_t ch) {
  const char32_t u = cp437_to_unicode(ch);
  return u == 0 ? U' ' : u;
}

}  // namespace

int nearest_pc_colour(Rgb c) {
  int best = 0;
  long best_distance = -1;
  for (int i = 0; i < 16; ++i) {
    const Rgb p = ega_rgb(kDefaultEgaPalette[static_cast<std::size_t>(i)]);
    const long dr = static_cast<long>(c.r) - p.r, dg = static_cast<long>(c.g) - p.g, db = static_cast<long>(c.b) - p.b;
    const long d = dr * dr + dg * dg + db * db;
    if (best_distance < 0 || d < best_distance) {
      best = i;
      best_distance = d;
    }
  }
  return best;
}

std::vector<HalfBlockCell> render_halfblocks(const GraphicsFrame& frame, int cols, int rows) {
  std::vector<HalfBlockCell> cells;
  if (!usable(frame, cols, rows)) return cells;
  const Picture p(frame);
  // The braille dots of the 2 x 4 grid, by row and column.
  static constexpr std::uint8_t kDot[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};
  cells.resize(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows));
  for (int r = 0; r < rows; ++r) {
    int half[2][2];
    span(2 * r, 2 * rows, frame.height, half[0][0], half[0][1]);
    span(2 * r + 1, 2 * rows, frame.height, half[1][0], half[1][1]);
    int quarter[4][2];
    for (int q = 0; q < 4; ++q) span(4 * r + q, 4 * rows, frame.height, quarter[q][0], quarter[q][1]);
    for (int c = 0; c < cols; ++c) {
      int x0 = 0, x1 = 0;
      span(c, cols, frame.width, x0, x1);
      // Each half: the colours it shows, and whether one of them fills it (an area, not a mark).
      unsigned present[2] = {0, 0};
      bool area = false;
      for (int h = 0; h < 2; ++h) {
        std::array<int, 16> count{};
        int total = 0;
        for (int y = half[h][0]; y < half[h][1]; ++y)
          for (int x = x0; x < x1; ++x) {
            const int pc = p.colour(x, y);
            if (pc < 0) continue;
            ++count[static_cast<std::size_t>(pc)];
            ++total;
            present[h] |= 1u << pc;
          }
        for (int pc = 0; pc < 16; ++pc)
          if (pc != p.background && total > 0 && 2 * count[static_cast<std::size_t>(pc)] >= total) area = true;
      }
      HalfBlockCell& cell =
          cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(c)];
      if (area) {
        cell = HalfBlockCell{p.lit_colour(present[0]), p.lit_colour(present[1]), 0, 0};
        continue;
      }
      // Marks thinner than a half: braille dots where they are, in the first of their colours.
      std::uint8_t dots = 0;
      int xs[3] = {x0, 0, x1};
      xs[1] = std::clamp(static_cast<int>(static_cast<long>(2 * c + 1) * frame.width / (2 * cols)), x0 + 1,
                         std::max(x0 + 1, x1 - 1));
      for (int q = 0; q < 4; ++q)
        for (int d = 0; d < 2; ++d) {
          bool lit = false;
          for (int y = quarter[q][0]; y < quarter[q][1] && !lit; ++y)
            for (int x = xs[d]; x < xs[d + 1] && !lit; ++x) {
              const int pc = p.colour(x, y);
              lit = pc >= 0 && pc != p.background;
            }
          if (lit) dots |= kDot[q][d];
        }
      const auto bg = static_cast<std::uint8_t>(p.background);
      cell =
          dots == 0 ? HalfBlockCell{bg, bg, 0, 0} : HalfBlockCell{p.lit_colour(present[0] | present[1]), bg, 0, dots};
    }
  }
  p.place_texts(cols, rows, [&](std::size_t i, std::uint8_t ch, std::uint8_t colour, std::uint8_t behind) {
    if (behind != colour) cells[i] = HalfBlockCell{colour, behind, ch, 0};
  });
  return cells;
}

int sgr_colour_offset(int pc_colour) {
  static constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kAnsi[pc_colour & 7] + ((pc_colour & 8) != 0 ? 60 : 0);
}

std::string halfblock_bytes(const std::vector<HalfBlockCell>& cells, int cols) {
  return picture_bytes(cells, cols, [](const HalfBlockCell& c, int& fg, int& bg) {
    fg = c.upper;
    bg = c.lower;
    if (c.ch != 0) return text_glyph(c.ch);
    if (c.dots != 0) return static_cast<char32_t>(kBraille + c.dots);
    return kUpperHalfBlock;
  });
}

}  // namespace platform
