#include "platform/halfblock.h"

#include <array>

#include "platform/graphics.h"

namespace platform {
namespace {

// The colour a half shows from its histogram: the most frequent apart from the background.
std::uint8_t choose(const std::array<int, 16>& count, int background) {
  int best = -1;
  for (int c = 15; c >= 0; --c) {
    if (c == background || count[static_cast<std::size_t>(c)] == 0) continue;
    if (best < 0 || count[static_cast<std::size_t>(c)] > count[static_cast<std::size_t>(best)]) best = c;
  }
  return static_cast<std::uint8_t>(best < 0 ? background : best);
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
  if (cols < 1 || rows < 1 || frame.width < 1 || frame.height < 1 || frame.pixels == nullptr) return cells;
  const int w = frame.width, h = frame.height;

  std::array<std::uint8_t, 16> colour_of{};
  for (std::size_t i = 0; i < 16; ++i) colour_of[i] = static_cast<std::uint8_t>(nearest_pc_colour(frame.palette[i]));

  std::array<long, 16> frame_count{};
  for (long i = 0, n = static_cast<long>(w) * h; i < n; ++i) ++frame_count[colour_of[frame.pixels[i] & 15]];
  int background = 0;
  for (int c = 1; c < 16; ++c)
    if (frame_count[static_cast<std::size_t>(c)] > frame_count[static_cast<std::size_t>(background)]) background = c;

  auto span = [](int i, int n, int total, int& from, int& to) {
    from = static_cast<int>(static_cast<long>(i) * total / n);
    to = static_cast<int>(static_cast<long>(i + 1) * total / n);
    if (to <= from) to = from + 1;
    if (to > total) {
      to = total;
      from = total - 1;
    }
  };

  cells.resize(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows));
  for (int r = 0; r < rows; ++r) {
    int halves[2][2];
    span(2 * r, 2 * rows, h, halves[0][0], halves[0][1]);
    span(2 * r + 1, 2 * rows, h, halves[1][0], halves[1][1]);
    for (int c = 0; c < cols; ++c) {
      int x0 = 0, x1 = 0;
      span(c, cols, w, x0, x1);
      std::uint8_t chosen[2];
      for (int half = 0; half < 2; ++half) {
        std::array<int, 16> count{};
        for (int y = halves[half][0]; y < halves[half][1]; ++y) {
          const std::uint8_t* row = frame.pixels + static_cast<long>(y) * w;
          for (int x = x0; x < x1; ++x) ++count[colour_of[row[x] & 15]];
        }
        chosen[half] = choose(count, background);
      }
      cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(c)] =
          HalfBlockCell{chosen[0], chosen[1]};
    }
  }
  return cells;
}

int sgr_colour_offset(int pc_colour) {
  static constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kAnsi[pc_colour & 7] + ((pc_colour & 8) != 0 ? 60 : 0);
}

std::string halfblock_bytes(const std::vector<HalfBlockCell>& cells, int cols) {
  std::string out;
  if (cols < 1) return out;
  out.reserve(cells.size() * 4 + 64);
  int fg = -1, bg = -1;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i % static_cast<std::size_t>(cols) == 0)
      out += "\x1B[" + std::to_string(i / static_cast<std::size_t>(cols) + 1) + ";1H";
    const HalfBlockCell& c = cells[i];
    if (c.upper != fg || c.lower != bg) {
      out += "\x1B[" + std::to_string(30 + sgr_colour_offset(c.upper)) + ';' +
             std::to_string(40 + sgr_colour_offset(c.lower)) + 'm';
      fg = c.upper;
      bg = c.lower;
    }
    out += "\xE2\x96\x80";  // U+2580
  }
  out += "\x1B[0m";
  return out;
}

}  // namespace platform
