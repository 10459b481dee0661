// The graphics screen as a sixel picture, for terminals that draw sixel graphics, and the probe
// that finds out whether the terminal does.
//
// Pure functions: a frame in, bytes out; the reply bytes in, what they say out. The terminal
// backend writes and reads the terminal.
#pragma once

#include <string>
#include <string_view>

#include "platform/backend.h"

namespace platform {

// The frame as a sixel stream (DCS ... ST, 7-bit): colour registers 0..15 are the frame's 16
// palette colours (RGB), every pixel is drawn with the register of its palette index, nothing is
// dithered or re-quantised. Empty for an empty frame.
std::string sixel_encode(const GraphicsFrame& frame);

// The frame as a full-screen page: sixel display mode set (CSI ? 80 h: the picture goes to the
// top left corner and the text cursor stays where it is), the stream, sixel display mode reset.
std::string sixel_page(const GraphicsFrame& frame);

// The probe to send: the graphics geometry query (CSI ? 2 ; 1 ; 0 S), then the primary device
// attributes request (CSI c), whose answer ends the reply.
inline constexpr std::string_view kSixelProbe = "\x1B[?2;1;0S\x1B[c";

struct SixelProbeReply {
  bool complete = false;  // the device attributes answer has arrived
  bool sixel = false;     // the terminal is a VT220 or later (62..69) listing feature 4, sixel
  bool kitty = false;     // the terminal answered the kitty graphics query (kitty.h) with OK
  int width = 0;          // the sixel area in pixels from the geometry answer; 0 when unknown
  int height = 0;
  std::string other;  // the bytes that belong to no answer (keys typed meanwhile), in order
};

// Reads the bytes the terminal answered so far (anything else in between, such as keys typed
// meanwhile, is passed over and kept in `other`; an answer not yet complete at the end is
// neither). The geometry answer CSI ? 2 ; 0 ; W ; H S gives the size; any
// other geometry answer leaves it unknown. The device attributes answer is CSI ? P1 ; ... c. The
// kitty graphics answer to the query of kitty.h is APC G i=31 ; OK ST (APC = ESC _, ST = ESC \);
// any other message in it is a no.
SixelProbeReply parse_sixel_probe_reply(std::string_view bytes);

}  // namespace platform
