/*
 * Supplies the shared parts of the print protocols: the printer check, rules and headings, time
 * and angle fields, and the block of voyage inputs. DR_OK decides whether a job may start; the
 * text builders then return finished byte strings that larger blocks join together. The field
 * formatters return no line end, so their callers add it, while the rule and heading builders
 * include theirs.
 */
#include "print/steldruk.h"

#include "navcore/letters.h"
#include "navcore/pascal.h"
#include "navcore/writers.h"

namespace print {

using navcore::pascal::Pad;
using navcore::pascal::Str;

std::string printer_status_text(std::uint8_t status, bool& ready) {
  ready = false;
  // The status is matched as a whole byte, not bit by bit, so a combination that is not listed,
  // such as 0x30, ends in the default text and leaves ready false.
  switch (status) {
    case 0x10:
    case 0x90:
    case 0xD0:
      ready = true;
      return "Printer ok !";
    case 0x00:
      return "Time out";
    case 0xC8:
      return "Printer out";
    case 0x01:
    case 0x02:
    case 0x08:
      return "Output error";
    case 0x20:
    case 0x28:
    case 0x38:
      return "Paper out";
    case 0x18:
      return "On line off";
    default:
      return "Printer not ok";
  }
}

bool DR_OK(platform::PrinterPort& lpt, std::string& DR_ERROR) {
  std::uint8_t status = lpt.status(0);
  // Only an answer of 0 leads to the second port. An error such as 0x20 on the first is reported
  // as it is, and 0 from both gives "Time out".
  if (status == 0) status = lpt.status(1);
  bool ready = false;
  DR_ERROR = printer_status_text(status, ready);
  return ready;
}

std::string DR_LINIE_TEXT(char X) {
  std::string s(61, X);
  s += kLineEnd;
  return s;
}

std::string rule_heading_text(std::string_view heading) {
  return DR_LINIE_TEXT('-') + std::string(heading) + nl + DR_LINIE_TEXT('-') + nl;
}

std::string DRZEIT_TEXT(double X) {
  // Splitting comes before formatting because it carries rounded seconds upwards; rounding each
  // field on its own could print 60. For example, 12.5 gives "12 . 30 :  0".
  navcore::HMS t = navcore::split_time(X);
  return Str(t.h, 2, 0) + " . " + Str(t.m, 2, 0) + " : " + Str(t.s, 2, 0);
}

// The printed angle is the screen writer's text.
std::string DRGRAD_TEXT(double X, std::string_view S) { return navcore::GRADAUSGABE_TEXT(X, S); }

std::string PROTOCOL_HEADER_TEXT() {
  std::string s;
  // The hex escape ends at "x", which is not a hex digit, and likewise at "g" below. A command
  // letter from a to f would be absorbed into the escape and need a split literal.
  s += "\x1Bx\x01";
  s += kLineEnd;
  s += "\x1Bg";
  s += kLineEnd;
  s += DR_LINIE_TEXT('=');
  s += "  S T E L N A V   celestial navigation        Version 01.0  1991";
  s += kLineEnd;
  s += DR_LINIE_TEXT('=');
  s += kLineEnd;
  return s;
}

std::string DR_EINGABEWERTE_TEXT(const navcore::STELVAR& v, char MENUE) {
  const navcore::ProgramLetter& p = navcore::program_letter(MENUE);
  // The title brings its own leading blank, so the headings join it directly to the count or to
  // "the".
  const std::string title(p.print_title);
  const bool sights = p.document == navcore::DocumentKind::kSights;
  std::string s = nl;
  s += rule_heading_text(sights ? "> Input values from " + Str(static_cast<long long>(v.ASL) + 1) + title + " :"
                                : "> Input values to the" + title + " :");
  s += Pad("DATE   :  ", 14) + Str(v.TAG, 2, 0) + " . " + Str(v.MONAT, 2, 0) + " . " + Str(v.JAHR, 4, 0) +
       Pad("UT1    : ", 20) + DRZEIT_TEXT(v.ORTSZEIT) + nl;
  s += nl;
  // The letter comes from the stored NBG, and NLG for the longitude, not from the sign of the
  // value, so the two must agree in the state.
  s += Pad("Lat.   : ", 13) + DRGRAD_TEXT(v.BG, std::string(1, v.NBG)) + Pad("TCrs   : ", 19) + Str(v.RWK, 6, 2) +
       " \xF8 " + nl;
  s += nl;
  s += Pad("Lon    : ", 13) + DRGRAD_TEXT(v.LG, std::string(1, v.NLG)) + Pad("speed  : ", 19) + Str(v.VS, 6, 2) +
       " kt" + nl;
  s += nl;
  s += Pad("observers's height of eye  : ", 48) + Str(v.AH, 6, 2) + " m" + nl;
  s += nl;
  if (p.printed_temperatures != navcore::PrintedTemperatures::kNone) {
    s += nl;
    s += "Temperature --> of " + Str(static_cast<long long>(v.ASL) + 1) + " sextant altitude's :" + nl;
    // Any kind other than kEverySight prints the first pair of temperatures alone, although the
    // heading above still names ASL + 1 altitudes.
    int last = p.printed_temperatures == navcore::PrintedTemperatures::kEverySight ? v.ASL : 0;
    // The limit is an index, so at most nine rows print: ASL = 10 is cut to 8 and gives rows 1 to
    // 9.
    if (last > 8) last = 8;
    for (int i = 0; i <= last; ++i) {
      s += Str(static_cast<long long>(i) + 1) + Pad("  Water  : ", 12) + Str(v.WT[static_cast<std::size_t>(i)], 6, 2) +
           Pad("  Air    : ", 12) + Str(v.LT[static_cast<std::size_t>(i)], 6, 2) + nl;
    }
  }
  return s;
}

void DR_LINIE(platform::PrinterPort& lpt, char X) { lpt.write(DR_LINIE_TEXT(X)); }

void DR_EINGABEWERTE(platform::PrinterPort& lpt, const navcore::STELVAR& v, char MENUE) {
  lpt.write(DR_EINGABEWERTE_TEXT(v, MENUE));
}

}  // namespace print
