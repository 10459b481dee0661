// The two ways the graphics screen reaches a terminal: the sixel stream (checked by decoding it
// again with libsixel's own decoder), the probe reply parser, and the half-block picture.
#include <gtest/gtest.h>
#include <sixel.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/graphics.h"
#include "platform/halfblock.h"
#include "platform/sixel.h"
#include "test_picture.h"
#include "test_scene.h"

namespace {

using platform::GraphicsFrame;
using platform::HalfBlockCell;

struct Decoded {
  int width = 0, height = 0, ncolors = 0;
  std::vector<unsigned char> pixels;
  std::vector<unsigned char> palette;  // RGB triples
};

Decoded decode(const std::string& stream) {
  Decoded d;
  unsigned char* pixels = nullptr;
  unsigned char* palette = nullptr;
  std::string copy = stream;
  const SIXELSTATUS status =
      sixel_decode_raw(reinterpret_cast<unsigned char*>(copy.data()), static_cast<int>(copy.size()), &pixels, &d.width,
                       &d.height, &palette, &d.ncolors, nullptr);
  EXPECT_FALSE(SIXEL_FAILED(status));
  if (pixels != nullptr) {
    d.pixels.assign(pixels, pixels + static_cast<std::size_t>(d.width) * static_cast<std::size_t>(d.height));
    std::free(pixels);
  }
  if (palette != nullptr) {
    d.palette.assign(palette, palette + 3 * static_cast<std::size_t>(d.ncolors));
    std::free(palette);
  }
  return d;
}

// The sixel colour registers are percentages: 0xAA comes back within a step of 255 / 100.
void expect_near(const platform::Rgb& want, const unsigned char* got, int index) {
  SCOPED_TRACE(testing::Message() << "register " << index);
  EXPECT_NEAR(got[0], want.r, 2);
  EXPECT_NEAR(got[1], want.g, 2);
  EXPECT_NEAR(got[2], want.b, 2);
}

class Display : public graphics_test::Device {};

TEST_F(Display, SixelStreamDecodesBackToTheFramebuffersPicture) {
  graphics_test::draw_test_scene(g);
  g.SETBKCOLOR(1);        // value 0 now shows blue
  g.SETPALETTE(6, 0x3F);  // and index 6 white
  const GraphicsFrame frame = g.frame();
  const std::string stream = platform::sixel_encode(frame);
  ASSERT_GE(stream.size(), 4u);
  EXPECT_EQ(stream.substr(0, 2), "\x1BP");
  EXPECT_EQ(stream.substr(stream.size() - 2), "\x1B\\");

  const Decoded d = decode(stream);
  ASSERT_EQ(d.width, 640);
  ASSERT_EQ(d.height, 480);
  ASSERT_GE(d.ncolors, 16);
  // The registers keep the palette indices, so the decoded pixels are the framebuffer itself.
  std::size_t differing = 0;
  for (std::size_t i = 0; i < d.pixels.size(); ++i) differing += d.pixels[i] != frame.pixels[i];
  EXPECT_EQ(differing, 0u);
  for (int i = 0; i < 16; ++i)
    expect_near(frame.palette[static_cast<std::size_t>(i)], &d.palette[3 * static_cast<std::size_t>(i)], i);
  expect_near(platform::Rgb{0, 0, 0xAA}, &d.palette[0], 0);
  expect_near(platform::Rgb{0xFF, 0xFF, 0xFF}, &d.palette[3 * 6], 6);
}

TEST_F(Display, SixelPageDrawsAtTheTopLeftWithoutMovingTheCursor) {
  g.PUTPIXEL(0, 0, 15);
  const std::string page = platform::sixel_page(g.frame());
  const std::string stream = platform::sixel_encode(g.frame());
  EXPECT_EQ(page, "\x1B[?80h" + stream + "\x1B[?80l");
  EXPECT_TRUE(platform::sixel_encode(GraphicsFrame{}).empty());
  EXPECT_TRUE(platform::sixel_page(GraphicsFrame{}).empty());
}

TEST(SixelProbe, ParsesTheDeviceAttributesAndTheGeometryAnswers) {
  struct Case {
    const char* name;
    std::string bytes;
    bool complete, sixel;
    int width, height;
  };
  const Case cases[] = {
      {"VT340-like with sixel", "\x1B[?63;1;2;3;4;6;9;15;16;22;28;29c", true, true, 0, 0},
      {"VT220 with sixel", "\x1B[?62;4c", true, true, 0, 0},
      {"VT420 without sixel", "\x1B[?64;1;2;6;9;15;18;21;22c", true, false, 0, 0},
      {"VT100 with options", "\x1B[?1;2c", true, false, 0, 0},
      {"VT100 whose 4 is no sixel", "\x1B[?1;4c", true, false, 0, 0},
      {"4 as the class only", "\x1B[?4c", true, false, 0, 0},
      {"geometry and attributes", "\x1B[?2;0;800;500S\x1B[?63;1;4c", true, true, 800, 500},
      {"geometry failed", "\x1B[?2;3;0S\x1B[?63;4c", true, true, 0, 0},
      {"another item's answer", "\x1B[?1;0;256S\x1B[?63;4c", true, true, 0, 0},
      {"keys typed before", "ab\x1B[A\x1B[?62;4;6c", true, true, 0, 0},
      {"attributes not yet complete", "\x1B[?2;0;640;480S\x1B[?62;4", false, false, 640, 480},
      {"nothing yet", "", false, false, 0, 0},
      {"a lone escape", "\x1B", false, false, 0, 0},
      {"14 is not 4", "\x1B[?62;14c", true, false, 0, 0},
      {"huge numbers", "\x1B[?2;0;99999999999;1S\x1B[?62c", true, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const platform::SixelProbeReply r = platform::parse_sixel_probe_reply(c.bytes);
    EXPECT_EQ(r.complete, c.complete);
    EXPECT_EQ(r.sixel, c.sixel);
    EXPECT_EQ(r.width, c.width);
    EXPECT_EQ(r.height, c.height);
  }
  EXPECT_EQ(platform::kSixelProbe, "\x1B[?2;1;0S\x1B[c");

  // Keys typed while the answers came are kept, in order; a partial answer at the end is none.
  const std::pair<std::string, std::string> typed[] = {
      {"ab\x1B[A\x1B[?62;4;6c", "ab\x1B[A"},
      {"q\x1BOP\x1B[?2;0;800;500S\x1B[?63;4cz", "q\x1BOPz"},
      {"\x1B[?63;4c\x1B", ""},
      {"x\x1B[?2;0;8", "x"},
      {"x\x1B[", "x"},
      {"\x1B[?1;2R\x1B[?62c", ""},
  };
  for (const auto& [bytes, other] : typed) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    EXPECT_EQ(platform::parse_sixel_probe_reply(bytes).other, other);
  }
}

// A hand-made 16 x 8 frame in the default palette, four cells across and two down: each cell
// is 4 pixels wide and each half 2 rows high.
struct SmallFrame {
  std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(16 * 8, 1);  // blue background
  GraphicsFrame frame() const {
    GraphicsFrame f;
    f.width = 16;
    f.height = 8;
    f.pixels = pixels.data();
    for (std::size_t i = 0; i < 16; ++i) f.palette[i] = platform::ega_rgb(platform::kDefaultEgaPalette[i]);
    return f;
  }
  void set(int x, int y, std::uint8_t v) { pixels[static_cast<std::size_t>(y) * 16 + static_cast<std::size_t>(x)] = v; }
};

TEST(HalfBlocks, AreasAreHalfBlocksThinMarksBrailleDotsEachInTheFirstColourByPriority) {
  SmallFrame s;
  // cell 0: upper half red but for one light grey pixel, which comes first (a thin light grey
  // line crossing a red area stays seen); lower half the background.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) s.set(x, y, 4);
  s.set(3, 1, 7);
  // cell 1: upper half green and light green, half each (light green first); lower half cyan
  // but for two magenta pixels (magenta first).
  for (int x = 4; x < 8; ++x) {
    s.set(x, 0, 2);
    s.set(x, 1, 10);
    s.set(x, 2, 3);
    s.set(x, 3, 3);
  }
  s.set(4, 3, 5);
  s.set(5, 3, 5);
  // cell 2: lower half dark grey.
  for (int x = 8; x < 12; ++x) {
    s.set(x, 2, 8);
    s.set(x, 3, 8);
  }
  // cell 3: no area, two thin marks: yellow top left, red bottom right: braille dots 1 and 8,
  // in yellow, which comes before red.
  s.set(12, 0, 14);
  s.set(15, 3, 4);
  // cell 7: one black pixel, bottom right: black is no background here (blue is), so it is seen.
  s.set(15, 7, 0);
  const std::vector<HalfBlockCell> cells = platform::render_halfblocks(s.frame(), 4, 2);
  const std::vector<HalfBlockCell> want = {
      {7, 1}, {10, 5}, {1, 8}, {14, 1, 0, 0x81}, {1, 1}, {1, 1}, {1, 1}, {0, 1, 0, 0x80},
  };
  EXPECT_EQ(cells, want);
}

TEST(HalfBlocks, PaletteEntriesShowAsTheNearestPcColour) {
  SmallFrame s;
  for (int x = 0; x < 4; ++x) {
    s.set(x, 0, 6);
    s.set(x, 1, 6);
    s.set(x, 2, 7);
    s.set(x, 3, 7);
  }
  GraphicsFrame f = s.frame();
  f.palette[6] = platform::ega_rgb(63);       // white
  f.palette[7] = platform::Rgb{250, 90, 80};  // near light red (12)
  f.palette[1] = platform::Rgb{0, 0, 0};      // the background shows black
  const std::vector<HalfBlockCell> cells = platform::render_halfblocks(f, 4, 2);
  EXPECT_EQ(cells[0], (HalfBlockCell{15, 12}));
  EXPECT_EQ(cells[1], (HalfBlockCell{0, 0}));
  EXPECT_EQ(platform::nearest_pc_colour(platform::Rgb{0x55, 0x55, 0x55}), 8);
  EXPECT_EQ(platform::nearest_pc_colour(platform::Rgb{0xAA, 0x55, 0x00}), 6);
}

TEST_F(Display, HalfBlocksScaleTheScreenToTheCells) {
  // 80 x 25 cells: 8 pixel columns a cell (braille columns of 4); halves of 9 or 10 rows
  // (480 / 50 = 9.6: rows 0..8 upper, 9..18 lower), braille rows of 4 or 5 (0..3, 4..8, 9..13,
  // 14..18).
  g.SETBKCOLOR(1);
  g.PUTPIXEL(8, 0, 14);      // cell 1, 0: the top left dot
  g.PUTPIXEL(15, 9, 10);     //            the right dot of the third row
  g.PUTPIXEL(639, 479, 12);  // the last cell's bottom right dot
  g.SETFILLSTYLE(platform::SOLID_FILL, 4);
  g.BAR(16, 0, 23, 8);  // cell 2, 0: an area, red above ...
  g.SETFILLSTYLE(platform::SOLID_FILL, 7);
  g.BAR(16, 9, 23, 18);  // ... light grey below
  const std::vector<HalfBlockCell> cells = platform::render_halfblocks(g.frame(), 80, 25);
  ASSERT_EQ(cells.size(), 80u * 25);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "cell " << i % 80 << "," << i / 80);
    HalfBlockCell want{1, 1};  // value 0, the background, shows blue after SETBKCOLOR(1)
    if (i == 1) want = {14, 1, 0, 0x01 | 0x20};
    if (i == 2) want = {4, 7};
    if (i == cells.size() - 1) want = {12, 1, 0, 0x80};
    EXPECT_EQ(cells[i], want);
  }
  // A terminal larger than the screen still gives every cell a pixel; none is left out.
  EXPECT_EQ(platform::render_halfblocks(g.frame(), 700, 300).size(), 700u * 300);
  EXPECT_TRUE(platform::render_halfblocks(g.frame(), 0, 25).empty());
}

TEST_F(Display, TextsShowAsCharactersWhereTheyStillStand) {
  g.SETBKCOLOR(1);
  g.SETTEXTSTYLE(platform::DEFAULT_FONT, platform::HORIZ_DIR, 1);
  g.SETCOLOR(9);
  g.OUTTEXTXY(100, 200, "Og");  // its first character's centre (104, 204): cell 13, 10
  g.SETCOLOR(7);
  g.OUTTEXTXY(8, 468, "2 NM");  // the blank between its characters is part of it
  // A button: its text in light magenta, the hot letter drawn again over it in light grey, on a
  // dark grey bar.
  g.SETFILLSTYLE(platform::SOLID_FILL, 8);
  g.BAR(490, 445, 620, 470);
  g.SETCOLOR(13);
  g.OUTTEXTXY(500, 449, "Print");
  g.SETCOLOR(7);
  g.OUTTEXTXY(500, 449, "P");
  // A text drawn over by a bar, and one in the background's colour: neither is shown.
  g.SETCOLOR(14);
  g.OUTTEXTXY(300, 100, "gone");
  g.SETFILLSTYLE(platform::SOLID_FILL, 0);
  g.BAR(290, 95, 350, 115);
  g.SETCOLOR(0);
  g.OUTTEXTXY(400, 300, "hidden");
  const std::vector<HalfBlockCell> cells = platform::render_halfblocks(g.frame(), 80, 25);
  auto cell = [&](int c, int r) { return cells[static_cast<std::size_t>(r) * 80 + static_cast<std::size_t>(c)]; };
  EXPECT_EQ(cell(13, 10), (HalfBlockCell{9, 1, 'O'}));
  EXPECT_EQ(cell(14, 10), (HalfBlockCell{9, 1, 'g'}));
  // The text's pixels are not drawn as dots around it.
  EXPECT_EQ(cell(12, 10), (HalfBlockCell{1, 1}));
  EXPECT_EQ(cell(15, 10), (HalfBlockCell{1, 1}));
  EXPECT_EQ(cell(1, 24), (HalfBlockCell{7, 1, '2'}));
  EXPECT_EQ(cell(2, 24), (HalfBlockCell{7, 1, ' '}));
  EXPECT_EQ(cell(3, 24), (HalfBlockCell{7, 1, 'N'}));
  EXPECT_EQ(cell(4, 24), (HalfBlockCell{7, 1, 'M'}));
  EXPECT_EQ(cell(63, 23), (HalfBlockCell{7, 8, 'P'}));
  EXPECT_EQ(cell(64, 23), (HalfBlockCell{13, 8, 'r'}));
  EXPECT_EQ(cell(67, 23), (HalfBlockCell{13, 8, 't'}));
  int yellow_text = 0, black_text = 0;
  for (const HalfBlockCell& c : cells) {
    yellow_text += c.ch != 0 && c.upper == 14;  // "gone"
    black_text += c.ch != 0 && c.upper == 0;    // "hidden"
  }
  EXPECT_EQ(yellow_text, 0);
  EXPECT_EQ(black_text, 0);
  // Which characters stand, as the device tells: "gone" and the first "P" are drawn over.
  std::string standing;
  for (const platform::GraphicsCharacter& c : platform::graphics_characters(g.frame()))
    standing += static_cast<char>(c.ch);
  EXPECT_EQ(standing, "Og2NMrintPhidden");
  // Clearing the screen forgets every text.
  g.CLEARDEVICE();
  EXPECT_TRUE(platform::graphics_characters(g.frame()).empty());
}

TEST(HalfBlocks, BytesPlaceEachRowAndSetColoursOnlyWhereTheyChange) {
  const std::vector<HalfBlockCell> cells = {{14, 1}, {14, 1}, {0, 15}, {4, 8}, {7, 1, 0, 0x47}, {15, 8, 0xF8, 0}};
  const std::string upper = "\xE2\x96\x80";
  EXPECT_EQ(platform::halfblock_bytes(cells, 2),
            "\x1B[1;1H\x1B[93;44m" + upper + upper +  // yellow on blue, twice
                "\x1B[2;1H\x1B[30;107m" + upper +     // black on white
                "\x1B[31;100m" + upper +              // red on dark grey
                "\x1B[3;1H\x1B[37;44m\xE2\xA1\x87" +  // braille dots 1, 2, 3 and 7 (U+2847)
                "\x1B[97;100m\xC2\xB0" +              // the text character 248, the degree sign
                "\x1B[0m");
  // The SGR numbers of the 16 PC colours.
  const int want[16] = {0, 4, 2, 6, 1, 5, 3, 7, 60, 64, 62, 66, 61, 65, 63, 67};
  for (int c = 0; c < 16; ++c) EXPECT_EQ(platform::sgr_colour_offset(c), want[c]) << c;
  EXPECT_TRUE(platform::halfblock_bytes(cells, 0).empty());
}

}  // namespace
