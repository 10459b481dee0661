// The printer as a reader of ESC/P: the bytes of a print job turned into the pages a 24-pin
// dot-matrix printer would have printed, for the sinks that render them (text and PDF).
//
// The paper is A4, fed as single sheets from the top of the first page: the top and bottom
// margins are half an inch, the left one 0.4 inch. Positions and sizes are in units of 1/720 inch (so that every
// pitch, line spacing and dot size of the command set is a whole number of units; a unit is a
// tenth of a PDF point), measured from the top left corner of the page.
//
// What the printer does with the bytes:
// - Characters (0x20..0x7E, 0x80..0xFF; code page 437) print at the current position and move
//   it right by the pitch: 10 characters per inch at the start, ESC "P" 10, ESC "M" 12, ESC "g"
//   15; condensed (SI or ESC SI, cancelled by DC2) makes 10 and 12 into 17.14 and 20; double
//   width (ESC "W" 1, cancelled by ESC "W" 0) doubles the pitch; ESC "!" n selects 12 (bit 0),
//   condensed (bit 2) and double width (bit 5) at once. A character that would pass the right
//   edge of the printable width (a quarter inch from the paper's edge) goes to the next line.
// - CR goes back to the left margin; LF goes down one line (line spacing 1/6 inch at the start;
//   ESC "0" 1/8, ESC "1" 7/72, ESC "2" 1/6, ESC "3" n n/180, ESC "A" n n/60, ESC "+" n n/360)
//   and back to the left margin; ESC "J" n goes down n/180 inch without going back; FF starts a
//   new page; VT is LF; HT goes to the next multiple of 8 characters, BS one character back;
//   ESC "$" nL nH goes to (nL + 256 nH)/60 inch from the left margin.
// - A move down that leaves less than one line of 1/6 inch above the bottom margin goes on at the
//   top of the next page (the printer skips over the perforation).
// - Bit images: ESC "*" m nL nH and nL + 256 nH columns of data; m = 32, 33, 38, 39, 40 are the
//   24-pin densities (60, 120, 90, 180 and 360 dots per inch across, three bytes a column, dots
//   1/180 inch apart down), m = 0, 1, 2, 3, 4, 5, 6, 7 the 8-pin ones (60, 120, 120, 240, 80, 72,
//   90, 144 dots per inch, one byte a column, dots 1/60 inch apart); ESC "K", "L", "Y", "Z" are
//   the 8-pin modes 0, 1, 2, 3. The top dot is the highest bit. The image starts at the current
//   position, which then moves right past it. Images that follow each other without a gap, at
//   the same left edge, density and width (a hard copy's bands), are one image.
// - ESC "@" resets pitch, condensed, double width and line spacing (the paper does not move).
//   ESC "x" n (letter quality or draft) is taken and changes nothing on the page. NUL, BEL, DC1
//   and DC3 do nothing.
// - Every other code (another control character, an escape sequence not listed, with its
//   parameters where its length is known: ESC "(" c nL nH and its data, ESC "^" and its data,
//   the tab and margin settings ...) is skipped and counted; none is ever fatal. A sequence cut
//   off by the end of the job is counted too.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::escp {

inline constexpr int kUnitsPerInch = 720;

struct Paper {
  int width = 5953;   // A4, 210 mm
  int height = 8419;  // 297 mm
  int left = 288;     // margins: 0.4 inch (a whole number of characters at 10 and 15 per inch)
  int top = 360;      // half an inch
  int bottom = 360;
  int right = 180;  // the printable width ends a quarter inch from the right edge
};

// Characters printed side by side on one line at one pitch.
struct TextRun {
  int x = 0;         // left edge of the first character
  int y = 0;         // top of the line
  int pitch = 72;    // units from one character to the next
  std::string text;  // code page 437
};

// A bit image: columns x rows dots, row-major, 1 where a dot is printed.
struct BitImage {
  int x = 0;           // left edge of the first column
  int y = 0;           // top of the first row
  int dot_width = 4;   // units from one column to the next
  int dot_height = 4;  // units from one row to the next
  int columns = 0;
  int rows = 0;
  std::vector<std::uint8_t> dots;
};

struct Page {
  std::vector<TextRun> text;
  std::vector<BitImage> images;
};

struct Printout {
  std::vector<Page> pages;  // a job that prints nothing has none
  int skipped = 0;          // codes not understood, skipped
};

// The pages one print job prints, from the top of a fresh page.
Printout interpret(std::string_view bytes, const Paper& paper = {});

// The units of one line at the printer's start: 1/6 inch.
inline constexpr int kLineUnits = kUnitsPerInch / 6;

}  // namespace platform::escp
