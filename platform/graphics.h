// The graphics device: BGI-style operations on a 640 x 480 framebuffer of 16 palette indices,
// the graphics screen of the programs' plot and star chart. While graphics mode is on, the cell
// screen's flush presents this framebuffer instead of the text cells; the text cells are never
// touched, so leaving graphics mode brings the text screen back exactly as it was.
//
// Rules this device follows (coordinates are pixels, x to the right, y downwards, (0, 0) top left;
// every drawing operation takes coordinates relative to the viewport's top left corner):
// - Viewport and clipping: SETVIEWPORT(x1, y1, x2, y2, clip) takes absolute corners, both
//   included. With clipping on nothing is drawn outside the viewport; with it off drawing reaches
//   the whole screen. Nothing is ever drawn outside the screen. GETPIXEL reads relative to the
//   viewport too, and reads 0 outside the screen.
// - Colours: a colour number is taken modulo 16 (the adapter's four planes). The drawing colour
//   (SETCOLOR) draws lines, outlines and text; the fill colour (SETFILLSTYLE) fills bars and pie
//   slices. Pixel value 0 is the background: CLEARDEVICE, CLEARVIEWPORT and the empty fill write 0,
//   and SETBKCOLOR(c) only changes the colour that value 0 shows (that of palette entry c).
// - LINE: the pixels nearest the ideal line, both end points included: one pixel per column for a
//   line more horizontal than vertical (per row otherwise); where the ideal line passes exactly
//   between two pixels the one farther from the start is taken.
// - Line styles: solid (0, pattern 0xFFFF), dotted (1, 0xCCCC), centre (2, 0xF1F8), dashed
//   (3, 0xF8F8) and a user pattern (4). Pixel k of a line (k = 0 at its start) is drawn when bit
//   15 - (k mod 16) of the pattern is set; the pattern starts afresh with every line. Thickness 1
//   or 3: a thick line is the line and its two neighbours one pixel above and below (left and
//   right for a line more vertical than horizontal), each with the pattern.
// - RECTANGLE: the four sides as lines (top, right, bottom, left) with the line style.
// - BAR: the rectangle, both corners included, filled with the fill style; no outline.
// - CIRCLE: the midpoint circle: in each octant the pixel nearest the true circle, one per column
//   (or row), so for x = 0 .. r / sqrt 2 the points (x, round(sqrt(r * r - x * x))) and their seven
//   mirror images. The aspect ratio is 1:1. Circles and arcs ignore the line pattern; thickness 3
//   draws the circles of radius r - 1, r and r + 1.
// - PIESLICE(x, y, start, end, r): angles in degrees counter-clockwise from 3 o'clock; the slice
//   runs from start counter-clockwise to end (a sweep of 360 or more is the whole disc). The fill
//   covers the pixels whose centre is within r of the centre (dx * dx + dy * dy <= r * r) and whose
//   direction lies in the slice; then the outline in the drawing colour, solid with the current
//   thickness: the arc (the circle's pixels in the slice) and the two radii from the centre to
//   (x + Round(r cos start), y - Round(r sin start)) and the same for end. A whole disc keeps its
//   radius line at 0 degrees.
// - Fill styles: empty (0, the background value 0) and solid (1, the fill colour); others are
//   refused with grError.
// - Text: the default 8 x 8 font, horizontal, size n = 1 .. 10 (0 counts as 1): each glyph pixel
//   becomes an n x n block, a character is 8n pixels wide and high. OUTTEXTXY puts the top left
//   corner of the text at the point and draws only the glyphs' set pixels, in the drawing colour,
//   clipped pixel by pixel. Text is code page 437 bytes. Every text drawn is also kept, with its
//   place, size and colour, and handed on with the frame (GraphicsFrame::texts), so that a
//   picture made of terminal characters can show it as characters; clearing the screen forgets
//   them, and a text whose pixels are all drawn over is forgotten when the next one is drawn.
// - Images: GETIMAGE keeps the pixels of a rectangle (outside the screen they read 0); PUTIMAGE
//   puts them back with its top left corner at the point, combined by the operation, clipped like
//   drawing. IMAGESIZE is the memory an image takes: 4 bytes plus one per pixel. An image larger
//   than the memory limit is refused (GETIMAGE returns nothing), as a failed memory request.
// - Palette: 16 entries of EGA colour values 0..63 (bits 0, 1, 2 blue, green, red at two thirds,
//   bits 3, 4, 5 the same at one third), default 0, 1, 2, 3, 4, 5, 20, 7, 56, 57, ..., 63.
// - INITGRAPH with DETECT finds the VGA adapter in its 640 x 480 mode, resets every setting (the
//   defaults: whole-screen viewport with clipping, drawing and fill colour 15, solid thin lines,
//   solid fill, text size 1, background 0, default palette), clears the screen and enters graphics
//   mode. Without an adapter (set_adapter_present(false)) it fails with grNotDetected and stays in
//   text mode. GRAPHRESULT returns the code of the last failed operation and resets it to grOk.
// - RESTORECRTMODE and CLOSEGRAPH go back to text mode. Drawing outside graphics mode does
//   nothing and sets grNoInitGraph.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/screen.h"

namespace platform {

class MouseDriver;

// Result codes.
inline constexpr int grOk = 0;
inline constexpr int grNoInitGraph = -1;
inline constexpr int grNotDetected = -2;
inline constexpr int grInvalidDriver = -4;
inline constexpr int grInvalidMode = -10;
inline constexpr int grError = -11;
inline constexpr int grFontNotFound = -8;

// Drivers and modes.
inline constexpr int DETECT = 0;
inline constexpr int VGA = 9;
inline constexpr int VGAHI = 2;

// Line styles and thicknesses.
inline constexpr int SOLID_LN = 0;
inline constexpr int DOTTED_LN = 1;
inline constexpr int CENTER_LN = 2;
inline constexpr int DASHED_LN = 3;
inline constexpr int USERBIT_LN = 4;
inline constexpr int NORM_WIDTH = 1;
inline constexpr int THICK_WIDTH = 3;

// Fill styles.
inline constexpr int EMPTY_FILL = 0;
inline constexpr int SOLID_FILL = 1;

// Text.
inline constexpr int DEFAULT_FONT = 0;
inline constexpr int HORIZ_DIR = 0;

// PUTIMAGE operations.
inline constexpr int COPY_PUT = 0;
inline constexpr int XOR_PUT = 1;
inline constexpr int OR_PUT = 2;
inline constexpr int AND_PUT = 3;
inline constexpr int NOT_PUT = 4;

inline constexpr int kGraphicsWidth = 640;
inline constexpr int kGraphicsHeight = 480;

// The default EGA palette and the colour an EGA colour value (0..63) shows.
inline constexpr std::array<std::uint8_t, 16> kDefaultEgaPalette = {0,  1,  2,  3,  4,  5,  20, 7,
                                                                    56, 57, 58, 59, 60, 61, 62, 63};
Rgb ega_rgb(int value);

// A saved rectangle of pixels.
struct GraphicsImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // row-major palette indices
};

// A character of a frame's texts that still stands on the screen as it was drawn: every pixel of
// its glyph on the screen still shows the text's colour (a blank has no pixels and is never one).
struct GraphicsCharacter {
  int x = 0;  // top left corner of the glyph, pixels
  int y = 0;
  int size = 1;  // the glyph is 8 * size pixels wide and high
  std::uint8_t color = 15;
  unsigned char ch = ' ';  // code page 437
  int text = 0;            // which text of the frame it belongs to
};

// The characters of the frame's texts that stand, in the order they were drawn.
std::vector<GraphicsCharacter> graphics_characters(const GraphicsFrame& frame);

class Graphics : public GraphicsSurface {
 public:
  // A device on its own (tests, benchmarks): nothing is told of mode changes.
  Graphics();
  // The program's device: registers with the screen, so that the screen's flush presents the
  // framebuffer while graphics mode is on, and sets the mouse driver's screen size on every mode
  // change (640 x 480 in graphics, 640 x 200 in text). Both must outlive the device.
  Graphics(Screen& screen, MouseDriver& mouse);
  ~Graphics() override;
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  // Whether INITGRAPH finds an adapter (true unless set otherwise, e.g. by a platform option).
  void set_adapter_present(bool present) { adapter_present_ = present; }
  // Memory for images: a GETIMAGE of more than this many bytes (IMAGESIZE) is refused.
  void set_image_limit(std::size_t bytes) { image_limit_ = bytes; }

  // Initialisation and mode.
  void DETECTGRAPH(int& driver, int& mode) const;
  void INITGRAPH(int& driver, int& mode, std::string_view path);
  int GRAPHRESULT();
  void GRAPHDEFAULTS();
  void RESTORECRTMODE();
  void CLOSEGRAPH();
  int GETMAXX() const { return kGraphicsWidth - 1; }
  int GETMAXY() const { return kGraphicsHeight - 1; }
  int GETMAXCOLOR() const { return 15; }

  // Screen and viewport.
  void CLEARDEVICE();
  void SETVIEWPORT(int x1, int y1, int x2, int y2, bool clip);
  void CLEARVIEWPORT();

  // Colours and palette.
  void SETBKCOLOR(int color);
  int GETBKCOLOR() const { return bkcolor_; }
  void SETCOLOR(int color);
  int GETCOLOR() const { return color_; }
  void SETPALETTE(int index, int ega_value);
  // Entries of -1 are left as they are.
  void SETALLPALETTE(const std::array<int, 16>& ega_values);
  std::array<std::uint8_t, 16> GETPALETTE() const { return palette_; }

  // Lines and shapes.
  void SETLINESTYLE(int style, std::uint16_t pattern, int thickness);
  void LINE(int x1, int y1, int x2, int y2);
  void RECTANGLE(int left, int top, int right, int bottom);
  void SETFILLSTYLE(int pattern, int color);
  void BAR(int left, int top, int right, int bottom);
  void CIRCLE(int x, int y, int radius);
  void PIESLICE(int x, int y, int start_angle, int end_angle, int radius);
  void PUTPIXEL(int x, int y, int color);
  int GETPIXEL(int x, int y) const;

  // Text.
  void SETTEXTSTYLE(int font, int direction, int charsize);
  void OUTTEXTXY(int x, int y, std::string_view cp437_text);
  int TEXTWIDTH(std::string_view cp437_text) const;
  int TEXTHEIGHT(std::string_view cp437_text) const;

  // Images.
  std::size_t IMAGESIZE(int x1, int y1, int x2, int y2) const;
  std::optional<GraphicsImage> GETIMAGE(int x1, int y1, int x2, int y2);
  void PUTIMAGE(int x, int y, const GraphicsImage& image, int op);

  // GraphicsSurface: graphics mode is on, the picture as it stands, and a number (never 0) that
  // changes whenever the picture changes (a pixel or a shown colour), so that the screen's flush
  // sends a picture only when there is something new.
  bool active() const override { return active_; }
  GraphicsFrame frame() const override;
  std::uint64_t revision() const override { return revision_; }

  // The framebuffer: kGraphicsWidth * kGraphicsHeight palette indices, row-major.
  const std::uint8_t* pixels() const { return pixels_.data(); }

 private:
  bool drawing();                               // false (and grNoInitGraph) outside graphics mode
  void plot(int x, int y, std::uint8_t value);  // viewport-relative, clipped
  void thin_line(int x1, int y1, int x2, int y2, std::uint16_t pattern);
  void styled_line(int x1, int y1, int x2, int y2, std::uint16_t pattern);
  void circle_points(int x, int y, int radius, const std::function<void(int, int)>& at) const;
  void fill_rect(int left, int top, int right, int bottom, std::uint8_t value);
  void mode_changed();
  void remember_text(int x, int y, std::string_view cp437_text);

  std::vector<std::uint8_t> pixels_;
  std::uint64_t revision_ = 1;
  std::array<std::uint8_t, 16> palette_ = kDefaultEgaPalette;
  bool active_ = false;
  bool adapter_present_ = true;
  int result_ = grOk;
  std::size_t image_limit_ = static_cast<std::size_t>(-1);
  std::vector<GraphicsText> texts_;  // drawn since the screen was last cleared, oldest first

  int vx1_ = 0, vy1_ = 0, vx2_ = kGraphicsWidth - 1, vy2_ = kGraphicsHeight - 1;
  bool clip_ = true;
  std::uint8_t color_ = 15;
  std::uint8_t bkcolor_ = 0;
  int line_style_ = SOLID_LN;
  std::uint16_t line_pattern_ = 0xFFFF;
  int thickness_ = NORM_WIDTH;
  int fill_style_ = SOLID_FILL;
  std::uint8_t fill_color_ = 15;
  int text_size_ = 1;

  Screen* screen_ = nullptr;
  std::function<void(int, int)> screen_size_changed_;
};

}  // namespace platform
