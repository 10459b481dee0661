#include "platform/png.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

namespace {

// The frame as libpng's simplified interface takes it: one index byte a pixel and the colour map.
struct IndexedPicture {
  std::vector<png_byte> indices;
  png_byte colormap[16 * 3] = {};
  png_image image{};

  explicit IndexedPicture(const GraphicsFrame& frame) {
    const std::size_t count = static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height);
    indices.assign(frame.pixels, frame.pixels + count);
    for (png_byte& p : indices) p &= 0x0F;
    for (int i = 0; i < 16; ++i) {
      colormap[3 * i] = frame.palette[static_cast<std::size_t>(i)].r;
      colormap[3 * i + 1] = frame.palette[static_cast<std::size_t>(i)].g;
      colormap[3 * i + 2] = frame.palette[static_cast<std::size_t>(i)].b;
    }
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(frame.width);
    image.height = static_cast<png_uint_32>(frame.height);
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = 16;
  }
};

}  // namespace

std::string encode_png(const GraphicsFrame& frame) {
  if (frame.width <= 0 || frame.height <= 0 || frame.pixels == nullptr) throw std::runtime_error("no picture");
  IndexedPicture picture(frame);
  png_alloc_size_t size = 0;
  // The first call tells the size, the second writes.
  if (png_image_write_to_memory(&picture.image, nullptr, &size, 0, picture.indices.data(), frame.width,
                                picture.colormap) == 0) {
    const std::string message = picture.image.message;
    png_image_free(&picture.image);
    throw std::runtime_error("cannot make a PNG: " + message);
  }
  std::string out(size, '\0');
  const int ok = png_image_write_to_memory(&picture.image, out.data(), &size, 0, picture.indices.data(), frame.width,
                                           picture.colormap);
  const std::string message = picture.image.message;
  png_image_free(&picture.image);
  if (ok == 0) throw std::runtime_error("cannot make a PNG: " + message);
  out.resize(size);
  return out;
}

void write_png(const std::string& path, const GraphicsFrame& frame) {
  if (frame.width <= 0 || frame.height <= 0 || frame.pixels == nullptr) {
    throw std::runtime_error("no picture to write to " + path);
  }
  const std::size_t count = static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height);
  std::vector<png_byte> indices(frame.pixels, frame.pixels + count);
  for (png_byte& p : indices) p &= 0x0F;
  png_byte colormap[16 * 3];
  for (int i = 0; i < 16; ++i) {
    colormap[3 * i] = frame.palette[static_cast<std::size_t>(i)].r;
    colormap[3 * i + 1] = frame.palette[static_cast<std::size_t>(i)].g;
    colormap[3 * i + 2] = frame.palette[static_cast<std::size_t>(i)].b;
  }

  // The simplified interface reports errors through its return value (no longjmp through C++).
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(frame.width);
  image.height = static_cast<png_uint_32>(frame.height);
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.colormap_entries = 16;
  int ok = png_image_write_to_file(&image, path.c_str(), 0, indices.data(), frame.width, colormap);
  std::string message = image.message;
  png_image_free(&image);
  if (ok == 0) throw std::runtime_error("cannot write " + path + ": " + message);
}

namespace {

// libpng's default handlers print to standard error; the caller gets the failure instead.
[[noreturn]] void quiet_error(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void quiet_warning(png_structp, png_const_charp) {}

struct ReadState {
  std::FILE* file = nullptr;
  png_structp png = nullptr;
  png_infop info = nullptr;
};

// Reads with libpng's own error handling (longjmp back here); every C++ object this jumps over
// was made before setjmp, so nothing is left without its destructor.
bool read_into(ReadState& s, PngImage& out, std::vector<png_bytep>& rows, std::string& why) {
  if (setjmp(png_jmpbuf(s.png))) {
    why = "not a readable PNG";
    return false;
  }
  png_init_io(s.png, s.file);
  png_read_info(s.png, s.info);
  png_uint_32 width = png_get_image_width(s.png, s.info);
  png_uint_32 height = png_get_image_height(s.png, s.info);
  if (png_get_color_type(s.png, s.info) != PNG_COLOR_TYPE_PALETTE) {
    why = "not a palette picture";
    return false;
  }
  png_colorp palette = nullptr;
  int entries = 0;
  if (png_get_PLTE(s.png, s.info, &palette, &entries) == 0 || entries > 16 || width > 1u << 14 || height > 1u << 14) {
    why = "not a picture of at most 16 colours";
    return false;
  }
  png_set_packing(s.png);  // one byte per pixel
  png_read_update_info(s.png, s.info);
  out.width = static_cast<int>(width);
  out.height = static_cast<int>(height);
  for (int i = 0; i < entries; ++i) {
    out.palette[static_cast<std::size_t>(i)] = Rgb{palette[i].red, palette[i].green, palette[i].blue};
  }
  out.pixels.assign(static_cast<std::size_t>(width) * height, 0);
  rows.resize(height);
  for (png_uint_32 y = 0; y < height; ++y) rows[y] = out.pixels.data() + std::size_t{y} * width;
  png_read_image(s.png, rows.data());
  png_read_end(s.png, nullptr);
  return true;
}

}  // namespace

PngImage read_png(const std::string& path) {
  ReadState s;
  s.file = std::fopen(path.c_str(), "rb");
  if (s.file == nullptr) throw std::runtime_error("cannot open " + path);
  s.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, quiet_error, quiet_warning);
  if (s.png != nullptr) s.info = png_create_info_struct(s.png);
  PngImage out;
  std::vector<png_bytep> rows;
  std::string why = "out of memory";
  bool ok = s.info != nullptr && read_into(s, out, rows, why);
  png_destroy_read_struct(&s.png, s.info != nullptr ? &s.info : nullptr, nullptr);
  std::fclose(s.file);
  if (!ok) throw std::runtime_error(path + ": " + why);
  return out;
}

}  // namespace platform
