// Code page 437: the characters of the PC text screen. Text in memory is CP437 bytes; conversion
// to Unicode happens only where text leaves the program (terminal, dumps) or enters it as UTF-8
// source text.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The Unicode character shown for a CP437 byte (0x00 shows as a blank; 0x01..0x1F and 0x7F as
// the PC's pictures: 0x10 ►, 0x11 ◄, 0x18 ↑, 0x19 ↓ ...).
char32_t cp437_to_unicode(unsigned char c);

// CP437 bytes to UTF-8.
std::string cp437_to_utf8(std::string_view cp437);

// UTF-8 to CP437 bytes; a character that CP437 lacks becomes '?'. Lets source code write the
// system's texts as they read: cp437("Lat.: 54 ° 30.00 ` N").
std::string cp437(std::string_view utf8);

// The CP437 byte of a Unicode character, or -1. ASCII (control codes included) is its own code;
// the control pictures (☺ ... ▼, ⌂) give the codes 0x01..0x1F and 0x7F.
int unicode_to_cp437(char32_t u);

// Decodes the UTF-8 character that starts at text[i] and moves i past it. Returns -1 for a
// malformed sequence (overlong forms and surrogates included); i then stands one byte further.
// Precondition: i < text.size().
long decode_utf8(std::string_view text, std::size_t& i);

}  // namespace platform
