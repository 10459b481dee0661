// The graphics screen as Unicode half blocks, for terminals without sixel graphics (and inside
// tmux or screen): each text cell shows U+2580 (upper half block) with the foreground colour for
// its upper half and the background colour for its lower half.
//
// The frame is scaled to the cells: cell (c, r) of a cols x rows picture covers the pixel columns
// c * W / cols .. (c + 1) * W / cols - 1 and the pixel rows of its halves likewise out of 2 * rows
// (integer division; at least one pixel each). The colours are the 16 PC text colours, each
// palette entry taken as the PC colour nearest it. The colour the frame shows most is its
// background; each half takes the colour most of its pixels show apart from the background, so
// that lines and dots thinner than a cell stay visible, and the background only when it shows
// nothing else. Between equally frequent colours the higher colour number wins.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend.h"

namespace platform {

// The character every cell of the picture shows.
inline constexpr char32_t kUpperHalfBlock = U'\u2580';

struct HalfBlockCell {
  std::uint8_t upper = 0;  // PC colour 0..15 of the upper half: the foreground
  std::uint8_t lower = 0;  // of the lower half: the background
  friend bool operator==(const HalfBlockCell&, const HalfBlockCell&) = default;
};

// The picture as cols x rows cells, row-major. Empty when cols or rows is below 1.
std::vector<HalfBlockCell> render_halfblocks(const GraphicsFrame& frame, int cols, int rows);

// The PC text colour (0..15) nearest to an RGB colour; the first of equally near ones.
int nearest_pc_colour(Rgb c);

// The cells as terminal output from the top left corner: each row starts with a cursor position
// (CSI row ; 1 H), every cell is U+2580 in UTF-8, and the colours are set with 16-colour SGR codes
// (30..37 and 90..97 foreground, 40..47 and 100..107 background) wherever they change; the output
// ends with the attributes reset (CSI 0 m). No line is ended, so nothing scrolls.
std::string halfblock_bytes(const std::vector<HalfBlockCell>& cells, int cols);

// The SGR colour offset of a PC colour: 0 black, 4 blue, 2 green, 6 cyan, 1 red, 5 magenta,
// 3 brown, 7 light grey, plus 60 for the bright colours 8..15 (so 30 + offset is the foreground
// code and 40 + offset the background code).
int sgr_colour_offset(int pc_colour);

}  // namespace platform
