/*
 * Checks write_png and read_png, first against the bytes of the format and then against each
 * other. Frame supplies a small palette picture with known colours, which is written to a
 * temporary folder and read back either raw or through read_png. The failure test expects
 * std::runtime_error from both, and uses libpng directly to make a valid picture that read_png has
 * to refuse.
 */
#include "platform/png.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>

#include "tests/support/temp_dir.h"

namespace {

using test_support::read_file;
using test_support::TempDir;

// Reads a big-endian number; at + 3 must lie inside the string. The casts matter where char is
// signed: 480 is stored as 00 00 01 E0, and E0 would otherwise widen to a negative value and spoil
// the upper bits.
std::uint32_t be32(const std::string& s, std::size_t at) {
  return (std::uint32_t{static_cast<unsigned char>(s[at])} << 24) |
         (std::uint32_t{static_cast<unsigned char>(s[at + 1])} << 16) |
         (std::uint32_t{static_cast<unsigned char>(s[at + 2])} << 8) |
         std::uint32_t{static_cast<unsigned char>(s[at + 3])};
}

struct Frame {
  Frame(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w * h)) {
    for (int i = 0; i < 16; ++i) {
      // 17 * 15 is 255, so red covers the full byte without overflow, and no two entries are
      // alike.
      palette[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(17 * i), static_cast<std::uint8_t>(i), 200};
    }
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i % 16);
  }
  // The result points into pixels, so it must not be used after this Frame is gone.
  platform::GraphicsFrame frame() const { return {width, height, pixels.data(), palette}; }
  int width, height;
  std::vector<std::uint8_t> pixels;
  std::array<platform::Rgb, 16> palette{};
};

// The file itself, read byte by byte as the PNG format lays it out: signature, then the IHDR
// chunk (width, height, bit depth, colour type 3 = palette), then the 16-entry palette.
TEST(Png, FileIsAnIndexedColourPicture) {
  TempDir dir;
  Frame f(640, 480);
  platform::write_png(dir.file("a.png"), f.frame());
  std::string bytes = read_file(dir.file("a.png"));
  // 33 bytes are the 8 of the signature and the 25 of the IHDR chunk: length 4, type 4, data 13,
  // checksum 4. The fixed offsets below rely on them.
  ASSERT_GT(bytes.size(), 33u);
  EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_EQ(bytes.substr(12, 4), "IHDR");
  EXPECT_EQ(be32(bytes, 16), 640u);
  EXPECT_EQ(be32(bytes, 20), 480u);
  int depth = static_cast<unsigned char>(bytes[24]);
  // Sixteen colours fit either depth, so the writer may choose.
  EXPECT_TRUE(depth == 4 || depth == 8) << depth;
  EXPECT_EQ(bytes[25], 3);
  std::size_t plte = bytes.find("PLTE");
  ASSERT_NE(plte, std::string::npos);
  // A chunk's length stands in the four bytes before its name; 16 entries of 3 bytes make 48. The
  // data start 4 bytes after the start of the name.
  EXPECT_EQ(be32(bytes, plte - 4), 48u);
  EXPECT_EQ(static_cast<unsigned char>(bytes[plte + 4 + 3 * 15]), 255);  // red of colour 15
  EXPECT_EQ(static_cast<unsigned char>(bytes[plte + 4 + 3 * 15 + 1]), 15);
  EXPECT_EQ(static_cast<unsigned char>(bytes[plte + 4 + 3 * 15 + 2]), 200);
}

TEST(Png, PixelsComeBackAsWritten) {
  TempDir dir;
  Frame f(13, 7);      // odd sizes: rows of 4-bit pixels end in half a byte
  f.pixels[5] = 0x3C;  // above 15: only the low four bits are a colour
  platform::write_png(dir.file("b.png"), f.frame());
  platform::PngImage image = platform::read_png(dir.file("b.png"));
  EXPECT_EQ(image.width, 13);
  EXPECT_EQ(image.height, 7);
  // 0x3C cut to its low four bits is 0x0C, so the expected picture is changed before the
  // comparison.
  f.pixels[5] = 0x0C;
  EXPECT_EQ(image.pixels, f.pixels);
  EXPECT_EQ(image.palette, f.palette);
}

TEST(Png, FailuresAreReported) {
  TempDir dir;
  Frame f(4, 4);
  EXPECT_THROW(platform::write_png(dir.file("no/such/dir.png"), f.frame()), std::runtime_error);
  EXPECT_THROW(platform::write_png(dir.file("c.png"), platform::GraphicsFrame{}), std::runtime_error);
  test_support::write_file(dir.file("text.png"), "not a picture");
  EXPECT_THROW(platform::read_png(dir.file("text.png")), std::runtime_error);
  EXPECT_THROW(platform::read_png(dir.file("missing.png")), std::runtime_error);

  // A true-colour picture is no palette picture.
  png_image image;
  // libpng's simplified interface wants the structure cleared and the version set before use.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = 2;
  image.height = 2;
  image.format = PNG_FORMAT_RGB;
  const png_byte rgb[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  // A row stride of 0 lets libpng work it out from the width. Success is asserted because a
  // missing file would make read_png throw as well, for the wrong reason.
  ASSERT_NE(png_image_write_to_file(&image, dir.file("rgb.png").c_str(), 0, rgb, 0, nullptr), 0);
  EXPECT_THROW(platform::read_png(dir.file("rgb.png")), std::runtime_error);
}

}  // namespace
