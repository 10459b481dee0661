// The Print command: the protocol as the printer receives it, byte for byte, written here from
// the protocol's rules (header, voyage values, sights, azimuths and intercepts, fix) for stored
// documents whose values are known: two lines with their analytic fix, and three active lines
// of four with the least-squares fix.
#include <gtest/gtest.h>

#include <string>

#include "tests/rivaz/program/documents.h"
#include "tests/rivaz/program/rivaz_program.h"

namespace {

// Each expected line must end in carriage return plus line feed, because the comparisons below are
// on raw printer bytes and not on text lines.
const std::string nl = "\r\n";
const std::string deg = "\xF8";  // the degree sign in code page 437
// A rule is 61 characters and already carries its line end, so a protocol that closes with
// line('=') has no nl after it.
std::string line(char c) { return std::string(61, c) + nl; }
// n must not be negative: the cast would turn -1 into a huge length and the string constructor
// would throw.
std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// This has to stay below nl and line(), since globals of one file are initialised in the order
// they are defined. The two escape sequences stand on lines of their own: they print nothing, but
// each still costs a line feed. The hex escapes end where they should because neither 'x' nor 'g'
// is a hex digit.
const std::string kHeader = "\x1Bx\x01" + nl + "\x1Bg" + nl + line('=') +
                            "  S T E L N A V   celestial navigation        Version 01.0  1991" + nl + line('=') + nl;

// Built on the plain program fixture, since the sights come from a stored document and are not
// typed in.
class Print : public rivaztest::RivazProgram {};

// The fix can be checked by hand. Azimuth 0 with intercept 2.00 moves the position 2' north, and
// azimuth 90 with intercept 1.00 moves it 1' east, which at latitude 0 is also 1' of longitude.
// The adjustment is therefore sqrt(4 + 1) = 2.24 NM in direction atan(1/2) = 26.57 degrees.
TEST_F(Print, TwoLinesProtocol) {
  // The document must be in place before the run starts, because the program loads it from there.
  put("SONNEDAT.DAT", rivaztest::two_line_document(5).bytes());
  // Loaded and printed at once: the printer is ready (a file).
  auto r = run("<F10> \"y\" \"P\" \"y\" \"Q\" \"y\"");
  // A non-fatal check, so that after a bad exit the protocol is still compared and the difference
  // shown.
  EXPECT_EQ(r.exit_code, 0) << r.err;
  // kHeader, a std::string, comes first so that every following + joins strings. The wording,
  // spelling and padding are the program's own output, and changing a single blank here fails the
  // test.
  const std::string want =
      kHeader +
      // Voyage values.
      nl + line('-') + "> Input values from 2 position lines of sun :" + nl + line('-') + nl +
      "    DATE   :  20 .  3 . 2021" + blanks(11) + "UT1    : 10 .  0 :  0" + nl + nl + "    Lat.   :   0 " + deg +
      "   0.00 ` N" + blanks(10) + "TCrs   :  90.00 " + deg + " " + nl + nl + "    Lon    :   0 " + deg +
      "   0.00 ` E" + blanks(10) + "speed  :   0.00 kt" + nl + nl + blanks(19) +
      "observers's height of eye  :  12.00 m" + nl + nl + nl + "Temperature --> of 2 sextant altitude's :" + nl +
      "1   Water  :  15.00   Air    :  20.00" + nl + "2   Water  :  16.00   Air    :  21.00" + nl +
      // The sights.
      nl + "1    observation  UT1 :  10 . 30 :  0      Ka :  40 " + deg + "  30.00 `  " + nl +
      "2    observation  UT1 :  11 . 15 :  0      Ka :  50 " + deg + "  15.00 `  " + nl +
      // Azimuths and intercepts.
      nl + line('-') + "> Output values from 2 position lines of sun :" + nl + line('-') + nl + blanks(21) + "azimuth" +
      blanks(14) + "a" + nl + nl + "1.   observation     0 " + deg + "   0.00 `     0 " + deg + "   2.00 `  " + nl +
      "2.   observation    90 " + deg + "   0.00 `     0 " + deg + "   1.00 `  " + nl + nl +
      "The calculation of a's and of azimuths take place at the " + nl + "above time's of observation." + nl + nl +
      "The fix positioning take place with reference to the" + nl + "last dead reconing position .    lat:   0 " + deg +
      "   0.00 ` N" + nl + blanks(33) + "lon:   0 " + deg + "   0.00 ` E" + nl +
      // The fix.
      nl + "analysised with the analytical method     :" + nl + "-------------------------------------------" + nl +
      "      lat:   0 " + deg + "   2.00 ` N    fix adjustment:  26.57 " + deg + nl + "      lon:   0 " + deg +
      "   1.00 ` E" + blanks(22) + "2.24 NM" + nl + nl + line('=');
  // Equality covers the end as well: any byte after the closing rule, such as a form feed, would
  // fail.
  EXPECT_EQ(file("printer.prn"), want);
}

// The three active lines have azimuths 0, 120 and 240 and zero intercepts, so they all pass
// through the dead-reckoning position. The least-squares fix must then be that same position, 33
// degrees 30.00 S and 70 degrees 45.00 W, with an adjustment of 0.00 NM.
TEST_F(Print, LeastSquaresProtocolWithAnErasedLine) {
  put("SONNEDAT.DAT", rivaztest::erased_line_document(2).bytes());
  // Output first (the fix worked out again from the three active lines), then the print-out.
  auto r = run("<F10> \"y\" \"O\" \"P\" \"y\" \"Q\" \"y\"");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  // The counts differ on purpose: both headings, the temperatures and the sights cover all 4
  // lines, while the azimuth list has only 3 rows, followed by the notice that 1 was removed.
  const std::string want =
      kHeader + nl + line('-') + "> Input values from 4 position lines of sun :" + nl + line('-') + nl +
      "    DATE   :   5 . 11 . 1999" + blanks(11) + "UT1    : 12 . 45 :  0" + nl + nl + "    Lat.   :  33 " + deg +
      "  30.00 ` S" + blanks(10) + "TCrs   :   0.00 " + deg + " " + nl + nl + "    Lon    :  70 " + deg +
      "  45.00 ` W" + blanks(10) + "speed  :   0.00 kt" + nl + nl + blanks(19) +
      "observers's height of eye  :   8.50 m" + nl + nl + nl + "Temperature --> of 4 sextant altitude's :" + nl +
      "1   Water  :   5.00   Air    :   1.00" + nl + "2   Water  :   6.00   Air    :   2.00" + nl +
      "3   Water  :   7.00   Air    :   3.00" + nl + "4   Water  :   8.00   Air    :   4.00" + nl + nl +
      "1    observation  UT1 :  13 .  0 :  0      Ka :  30 " + deg + "   0.00 `  " + nl +
      "2    observation  UT1 :  13 . 30 :  0      Ka :  31 " + deg + "  30.00 `  " + nl +
      "3    observation  UT1 :  14 .  0 :  0      Ka :  32 " + deg + "  15.00 `  " + nl +
      "4    observation  UT1 :  14 . 15 :  0      Ka :  33 " + deg + "   0.00 `  " + nl + nl + line('-') +
      "> Output values from 4 position lines of sun :" + nl + line('-') + nl + blanks(21) + "azimuth" + blanks(14) +
      "a" + nl + nl + "1.   observation     0 " + deg + "   0.00 `     0 " + deg + "   0.00 `  " + nl +
      "2.   observation   120 " + deg + "   0.00 `     0 " + deg + "   0.00 `  " + nl + "3.   observation   240 " +
      deg + "   0.00 `     0 " + deg + "   0.00 `  " + nl + nl + "1 ...position line(s) removed  !!!! ......." + nl +
      "The calculation of a's and of azimuths take place at the " + nl + "above time's of observation." + nl + nl +
      "The fix positioning take place with reference to the" + nl + "last dead reconing position .    lat:  33 " + deg +
      "  30.00 ` S" + nl + blanks(33) + "lon:  70 " + deg + "  45.00 ` W" + nl + nl +
      "Calculation of the fix position reference to :" + nl + "-------------------------------------------------" + nl +
      "* accidentaly error part's :" + nl + nl + "     Lat :  33 " + deg + "  30.00 ` S   fix adjustment :   0.00 " +
      deg + nl + "     Lon :  70 " + deg + "  45.00 ` W" + blanks(22) + "0.00 NM" + nl + nl + blanks(10) +
      "circle error  :  0.81 NM" + nl + nl + line('=');
  EXPECT_EQ(file("printer.prn"), want);
}

TEST_F(Print, AnsweringNoSendsNothing) {
  put("SONNEDAT.DAT", rivaztest::two_line_document(5).bytes());
  // The "n" declines the print-out and returns to where "Q" is accepted, so the run still ends
  // normally.
  auto r = run("<F10> \"y\" \"P\" \"n\" \"Q\" \"y\"");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  // The file must not even exist: an empty one would mean the printer had been opened before the
  // answer was known.
  EXPECT_FALSE(exists("printer.prn"));
}

}  // namespace
