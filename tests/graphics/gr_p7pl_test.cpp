// The graphic hard copy, byte for byte.
#include "print/gr_p7pl.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "test_picture.h"
#include "tests/support/temp_dir.h"

namespace {

const std::string kSetup = std::string("\x1B@", 2) + "\n\n\r\n" +
                           "\x1B"
                           "3" +
                           '\x18';
const std::string kEnd = std::string("\x1B@", 2) + "\n\n\r\n";
const std::string kBandCommand = std::string("\x1B*", 2) + '\x27' + '\x00' + '\x05';  // 39, 1280
constexpr std::size_t kBandSize = 5 + 1280 * 3 + 2;

using HardCopy = graphics_test::Device;

// Offset, in the whole hard copy, of data byte `part` (0..2) of screen column x in band b, for
// its first (copy = 0) or second printer column.
std::size_t offset(int band, int x, int part, int copy) {
  return kSetup.size() + static_cast<std::size_t>(band) * kBandSize + 5 + static_cast<std::size_t>(x) * 6 +
         static_cast<std::size_t>(copy) * 3 + static_cast<std::size_t>(part);
}

TEST_F(HardCopy, BlankScreenGivesFortyBandsOfZeroBytes) {
  std::string want = kSetup;
  for (int b = 0; b < 40; ++b) want += kBandCommand + std::string(3840, '\0') + "\r\n";
  want += kEnd;
  EXPECT_EQ(print::GRAPHICDISPLAY_TEXT(g.pixels()), want);
  EXPECT_EQ(print::GRAPHICDISPLAY_SETUP(), kSetup);
  EXPECT_EQ(print::GRAPHICDISPLAY_END(), kEnd);
}

TEST_F(HardCopy, ColoursUpTo8PrintOneDotAndFrom9BothDots) {
  struct Case {
    int x, y, colour;
    int band, part;
    unsigned char byte;
  };
  const Case cases[] = {
      {0, 0, 8, 0, 0, 0x40},  // top row: the two highest bits, 01
      {0, 0, 9, 0, 0, 0xC0},  // 11
      {0, 0, 1, 0, 0, 0x40},       {0, 0, 15, 0, 0, 0xC0},
      {5, 6, 9, 0, 1, 0x0C},                                     // row 6: middle byte, third pair
      {7, 11, 3, 0, 2, 0x01},                                    // row 11: bottom byte, last pair
      {100, 12, 10, 1, 0, 0xC0},                                 // row 12 starts the second band
      {639, 467, 12, 38, 2, 0x03}, {639, 479, 12, 39, 2, 0x03},  // the last band covers rows 468..479
      {320, 468, 2, 39, 0, 0x40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "colour " << c.colour << " at " << c.x << "," << c.y);
    g.CLEARDEVICE();
    g.PUTPIXEL(c.x, c.y, c.colour);
    const std::string bytes = print::GRAPHICDISPLAY_TEXT(g.pixels());
    ASSERT_EQ(bytes.size(), kSetup.size() + 40 * kBandSize + kEnd.size());
    // Each screen column is printed twice; nothing else is set.
    const std::size_t first = offset(c.band, c.x, c.part, 0);
    const std::size_t second = offset(c.band, c.x, c.part, 1);
    EXPECT_EQ(static_cast<unsigned char>(bytes[first]), c.byte);
    EXPECT_EQ(static_cast<unsigned char>(bytes[second]), c.byte);
    std::size_t others = 0;
    for (int b = 0; b < 40; ++b)
      for (std::size_t i = 0; i < 3840; ++i) {
        const std::size_t at = kSetup.size() + static_cast<std::size_t>(b) * kBandSize + 5 + i;
        if (at != first && at != second && bytes[at] != 0) ++others;
      }
    EXPECT_EQ(others, 0u);
  }
}

TEST_F(HardCopy, EveryBandIsOneCommandWithItsLineEnd) {
  g.SETFILLSTYLE(platform::SOLID_FILL, 15);
  g.BAR(0, 0, 639, 479);
  const std::string bytes = print::GRAPHICDISPLAY_TEXT(g.pixels());
  for (int b = 0; b < 40; ++b) {
    SCOPED_TRACE(testing::Message() << "band " << b);
    const std::string band = bytes.substr(kSetup.size() + static_cast<std::size_t>(b) * kBandSize, kBandSize);
    EXPECT_EQ(band, kBandCommand + std::string(3840, '\xFF') + "\r\n");
    EXPECT_EQ(print::GRAPHICDISPLAY_BAND(g.pixels(), 12 * b), band);
  }
  EXPECT_EQ(bytes.substr(bytes.size() - kEnd.size()), kEnd);
}

TEST_F(HardCopy, GraphicDisplaySendsTheScreenToThePrinterPort) {
  g.SETCOLOR(9);
  g.LINE(0, 0, 639, 479);
  const test_support::TempDir dir;
  const std::string file = dir.file("lpt.prn");
  {
    platform::PrinterPort lpt(file);
    print::GRAPHICDISPLAY(g, lpt);
    lpt.close();
  }
  std::ifstream in(file, std::ios::binary);
  const std::string sent((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(sent, print::GRAPHICDISPLAY_TEXT(g.pixels()));
}

}  // namespace
