// The print protocol frame that every program's protocol shares: the printer status check, the
// protocol header, the block of voyage input values and the line formatters. Output goes to the
// printer port as a text stream of CP437 bytes; every line ends with CR LF.
//
// The text builders (..._TEXT) return exactly the bytes their writer sends, so protocols can be
// checked byte for byte; the writers send them to the port.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "navcore/stelvar.h"
#include "platform/printer.h"

namespace print {

inline constexpr std::string_view kLineEnd = "\r\n";
// The line end as a string, for the text builders' concatenations.
inline const std::string nl(kLineEnd);

// The text of a printer status byte and whether printing may start.
//   10h, 90h, D0h -> "Printer ok !" (ready); 00h "Time out"; C8h "Printer out";
//   01h, 02h, 08h "Output error"; 20h, 28h, 38h "Paper out"; 18h "On line off";
//   any other "Printer not ok".
std::string printer_status_text(std::uint8_t status, bool& ready);

// Reads the status of LPT1, or of LPT2 when LPT1 answers 0; true when printing may start.
// DR_ERROR receives the status text.
bool DR_OK(platform::PrinterPort& lpt, std::string& DR_ERROR);

// 61 copies of X and the line end.
std::string DR_LINIE_TEXT(char X);
// A block's heading between two rules of "-": the rule, the heading and the line end, the rule,
// an empty line.
std::string rule_heading_text(std::string_view heading);
// A time as hours (2 columns), " . ", minutes (2), " : ", seconds (2); seconds rounded half away
// from zero, 60 seconds carried into the minutes and 60 minutes into the hours. No line end.
std::string DRZEIT_TEXT(double X);
// |X| as degrees (3 columns), " ° ", minutes (6 columns, 2 decimals), " ` " and S. No line end.
std::string DRGRAD_TEXT(double X, std::string_view S);

// The protocol header sent once when the printer is ready: letter quality on (ESC "x" 1),
// 15 characters per inch (ESC "g"), the banner between two rules of "=", an empty line.
std::string PROTOCOL_HEADER_TEXT();

// The block of voyage input values for the program letter MENUE ('M', 'A', 'S', 'F', 'K').
std::string DR_EINGABEWERTE_TEXT(const navcore::STELVAR& v, char MENUE);

// Writers to the printer port (IoError when the port fails).
void DR_LINIE(platform::PrinterPort& lpt, char X);
void DR_EINGABEWERTE(platform::PrinterPort& lpt, const navcore::STELVAR& v, char MENUE);

}  // namespace print
