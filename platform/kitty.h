// The graphics screen for terminals that take the kitty graphics protocol (kitty, Ghostty,
// WezTerm, Konsole): the 640 x 480 picture as a PNG, sent in the terminal's own escape codes.
// Pure functions: a frame in, bytes out; the terminal backend writes them.
#pragma once

#include <string>
#include <string_view>

#include "platform/backend.h"

namespace platform {

// The question whether the terminal takes kitty pictures: a query for a 1 x 1 picture (id 31)
// that the terminal answers with APC G i=31;OK ST when it does, sent before the device
// attributes request of the sixel probe, whose answer ends the reply (a terminal that does not
// know the protocol passes the query over in silence).
inline constexpr std::string_view kKittyQuery = "\x1B_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1B\\";

// Takes the picture off the screen and out of the terminal's memory (the picture's id is 1).
inline constexpr std::string_view kKittyErase = "\x1B_Ga=d,d=I,i=1,q=2\x1B\\";

// The frame as a full-screen page: the picture before it taken away (kKittyErase), the cursor
// to the top left corner, then the PNG sent and shown there as picture 1 (a=T, f=100), without
// moving the cursor (C=1) and without answers from the terminal (q=2), base64 in chunks of at
// most 4096 characters (m=1 on every chunk but the last). With cols and rows above 0 the picture
// is shown scaled onto that many cells (c=, r=), otherwise at its own size in pixels. Empty for
// an empty frame.
std::string kitty_page(const GraphicsFrame& frame, int cols = 0, int rows = 0);

// Standard base64 (RFC 4648, with padding).
std::string base64(std::string_view bytes);

}  // namespace platform
