// GR_P7PL: the hard copy of the graphics screen on a 24-pin dot-matrix printer (ESC/P commands).
//
// The 640 x 480 screen is printed in 40 bands of 12 screen rows; every screen row becomes two
// printer dots high and every screen column two printer columns wide (24-pin triple density,
// 1280 columns a band). A pixel prints by its palette index, not its colour: 0 white (no dot),
// 1..8 one dot (the lower of its two), 9..15 both dots. The whole screen is printed, whatever the
// viewport.
//
// Bytes sent: ESC "@", LF LF CR LF, ESC "3" 24 (line spacing 24/180 inch); per band ESC "*" 39 0 5
// (1280 columns), for each screen column its three bytes (rows Y0..Y0+3, Y0+4..Y0+7, Y0+8..Y0+11,
// two bits per row, the top row in the two highest bits) twice, then CR LF; at the end ESC "@",
// LF LF CR LF.
#pragma once

#include <cstdint>
#include <string>

#include "platform/graphics.h"
#include "platform/printer.h"

namespace print {

// The set-up sent before the first band and the reset sent after the last.
std::string GRAPHICDISPLAY_SETUP();
std::string GRAPHICDISPLAY_END();

// The printer command of the band whose top screen row is Y0 (0, 12, ..., 468), over a
// framebuffer of 640 x 480 palette indices: 5 command bytes, 1280 x 3 data bytes, CR LF.
std::string GRAPHICDISPLAY_BAND(const std::uint8_t* pixels, int Y0);

// Everything GRAPHICDISPLAY sends for the framebuffer.
std::string GRAPHICDISPLAY_TEXT(const std::uint8_t* pixels);

// Prints the device's current screen: the set-up, then each band as one write, then the reset.
// Throws platform::IoError when the port fails.
void GRAPHICDISPLAY(const platform::Graphics& g, platform::PrinterPort& lpt);

}  // namespace print
