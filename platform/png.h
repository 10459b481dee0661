// Graphics pictures as indexed-colour PNG files: the headless run's graphics dumps, and pictures
// that tests compare.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend.h"

namespace platform {

// Writes the frame as an 8-bit palette PNG with the frame's 16 colours. Pixel values are palette
// indices; one above 15 is written as its low four bits. Throws std::runtime_error when the file
// cannot be written or the frame has no pixels.
void write_png(const std::string& path, const GraphicsFrame& frame);

// The same PNG in memory (for terminals that take PNG pictures). Throws std::runtime_error for a
// frame without pixels.
std::string encode_png(const GraphicsFrame& frame);

// A palette PNG read back: indices row-major, and its palette (unused entries black).
struct PngImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
  std::array<Rgb, 16> palette{};
};

// Reads a palette PNG of at most 16 colours (as write_png makes them). Throws std::runtime_error
// for a file that cannot be read or is not such a picture.
PngImage read_png(const std::string& path);

}  // namespace platform
