// The graphics screen as terminal characters, for terminals that draw no pixel pictures (and
// inside tmux or screen): the half-block picture. A cell that holds part of an area (a half that
// one colour other than the background fills at least half of) shows U+2580 (upper half block)
// with the foreground colour for its upper half and the background colour for its lower half. A
// cell that holds only marks thinner than that (lines, dots, the frame) shows them as braille
// dots (a 2 x 4 grid a cell) in their colour on the background, four times finer than half
// blocks, so that a line keeps its slope and the dots of a circle stay dots. Compared on the
// position-line plot, half blocks alone made every line a staircase a cell wide and ran the fix's
// cross, error circle and ellipse into one patch; braille alone turned the areas (the button
// panel) into dot patterns and could show only one colour where a line crosses an area.
//
// The frame is scaled to the cells: cell (c, r) of a cols x rows picture covers the pixel columns
// c * W / cols .. (c + 1) * W / cols - 1 and the pixel rows of its halves likewise out of 2 * rows
// (integer division; at least one pixel each), its braille rows out of 4 * rows and columns out
// of 2 * cols. The colours are the 16 PC text colours, each palette entry taken as the PC colour
// nearest it. The colour the frame shows most is its background. A half (or the dots of a cell)
// shows the background only when none of its pixels shows anything else; otherwise the colour of
// its pixels that comes first in kColourPriority, so that lines and dots thinner than a cell
// never vanish, and where two lines cross the one of the higher colour is seen.
//
// Text the programs drew (GraphicsFrame::texts, where it still stands: graphics_characters) is
// shown as text: each character in a cell of its own, in its colour, on the colour most of the
// other pixels of its 8 x 8 box show. A text starts in the cell under the centre of its first character and
// goes on to the right, a character a cell (a blank between two characters of it too); a
// character drawn later takes the cell from an earlier one. The text's own pixels are left out
// of the picture around it. A character in the colour of its background is not shown.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend.h"

namespace platform {

// The character every cell of the picture shows where it shows no text.
inline constexpr char32_t kUpperHalfBlock = U'\u2580';

// Which colour a half (or the dots of a cell) shows when its pixels show several: the first of these
// PC colours. The bright marks first (white, light magenta, yellow, light red), then light grey,
// the usual colour of lines, then the other bright colours, then the dark ones; dark grey
// (dotted guide lines) and blue and black (the pictures' backgrounds) last.
inline constexpr std::array<std::uint8_t, 16> kColourPriority = {15, 13, 14, 12, 7, 11, 10, 9, 5, 2, 6, 4, 3, 8, 1, 0};

// Braille patterns: U+2800 plus the dots' bits (left column rows 0..2 bits 0..2, right column
// rows 0..2 bits 3..5, row 3 bits 6 and 7).
inline constexpr char32_t kBraille = U'\u2800';

struct HalfBlockCell {
  std::uint8_t upper = 0;  // PC colour 0..15 of the upper half (of a text character or the dots: theirs)
  std::uint8_t lower = 0;  // of the lower half (of a text character or the dots: the colour behind)
  std::uint8_t ch = 0;     // a text character (code page 437), or 0
  std::uint8_t dots = 0;   // braille dots, or 0 for the half block
  friend bool operator==(const HalfBlockCell&, const HalfBlockCell&) = default;
};

// The picture as cols x rows cells, row-major. Empty when cols or rows is below 1.
std::vector<HalfBlockCell> render_halfblocks(const GraphicsFrame& frame, int cols, int rows);

// The PC text colour (0..15) nearest to an RGB colour; the first of equally near ones.
int nearest_pc_colour(Rgb c);

// The cells as terminal output from the top left corner: each row starts with a cursor position
// (CSI row ; 1 H), every cell is U+2580, its braille pattern or its text character in UTF-8, and the colours are set
// with 16-colour SGR codes (30..37 and 90..97 foreground, 40..47 and 100..107 background) wherever
// they change; the output ends with the attributes reset (CSI 0 m). No line is ended, so nothing
// scrolls.
std::string halfblock_bytes(const std::vector<HalfBlockCell>& cells, int cols);

// The SGR colour offset of a PC colour: 0 black, 4 blue, 2 green, 6 cyan, 1 red, 5 magenta,
// 3 brown, 7 light grey, plus 60 for the bright colours 8..15 (so 30 + offset is the foreground
// code and 40 + offset the background code).
int sgr_colour_offset(int pc_colour);

}  // namespace platform
