/*
 * Checks the printer helpers: turning a status byte into a message, formatting times, angles and
 * rules, and building the protocol header and the block of input values. The functions ending in
 * _TEXT return strings that are compared directly, while DR_LINIE and DR_EINGABEWERTE write to a
 * PrinterPort. The last test reads the written file back to show that both ways give the same
 * bytes.
 */
#include "print/steldruk.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "tests/support/temp_dir.h"

namespace {

// Lines joined with the printer's line end.
std::string lines(std::initializer_list<std::string> ls) {
  std::string s;
  // The line end follows the last line too, so the expected text closes with CR LF.
  for (const auto& l : ls) s += l + "\r\n";
  return s;
}

TEST(Steldruk, StatusTable) {
  struct Case {
    std::uint8_t status;
    bool ready;
    const char* text;
  };
  // Several bits can be set together, so the order of the checks matters: 0x08 alone is an output
  // error, but 0x28 and 0x38 also carry 0x20 and report the paper. 0xFF carries that bit as well
  // and still gives the general message.
  const Case cases[] = {
      {0x10, true, "Printer ok !"},    {0x90, true, "Printer ok !"},    {0xD0, true, "Printer ok !"},
      {0x00, false, "Time out"},       {0xC8, false, "Printer out"},    {0x01, false, "Output error"},
      {0x02, false, "Output error"},   {0x08, false, "Output error"},   {0x20, false, "Paper out"},
      {0x28, false, "Paper out"},      {0x38, false, "Paper out"},      {0x18, false, "On line off"},
      {0x80, false, "Printer not ok"}, {0xFF, false, "Printer not ok"},
  };
  for (const auto& c : cases) {
    // The cast makes the trace show a number; a uint8_t would be streamed as a character.
    SCOPED_TRACE(static_cast<int>(c.status));
    // Starts as the opposite of the expected value, so a call that leaves ready unset fails the
    // case.
    bool ready = !c.ready;
    EXPECT_EQ(print::printer_status_text(c.status, ready), c.text);
    EXPECT_EQ(ready, c.ready);
  }
}

TEST(Steldruk, DrOkAsksTheSecondPortWhenTheFirstAnswersNothing) {
  // "none" answers 0 on LPT1 and LPT2 has no printer: both 0, so the text is the time-out.
  platform::PrinterPort none("none");
  std::string text;
  EXPECT_FALSE(print::DR_OK(none, text));
  EXPECT_EQ(text, "Time out");
  // Declared before the port, so the port is destroyed before the directory object.
  const test_support::TempDir dir;
  platform::PrinterPort file(dir.file("p.prn"));
  EXPECT_TRUE(print::DR_OK(file, text));
  EXPECT_EQ(text, "Printer ok !");
}

TEST(Steldruk, TimeAndAngleFormatters) {
  struct TimeCase {
    double x;
    const char* want;
  };
  const TimeCase times[] = {
      {9.0 + 5.0 / 60 + 7.0 / 3600, " 9 .  5 :  7"},
      {12.999999, "13 .  0 :  0"},  // seconds carry into minutes, minutes into hours
      {0.5, " 0 . 30 :  0"},
  };
  for (const auto& c : times) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(print::DRZEIT_TEXT(c.x), c.want);
  }
  // The sign is dropped and the hemisphere comes from the letter passed in; a blank letter still
  // takes its column.
  EXPECT_EQ(print::DRGRAD_TEXT(-54.5, "S"), " 54 \xF8  30.00 ` S");
  EXPECT_EQ(print::DRGRAD_TEXT(0.0, " "), "  0 \xF8   0.00 `  ");
  EXPECT_EQ(print::DR_LINIE_TEXT('='), std::string(61, '=') + "\r\n");
}

TEST(Steldruk, ProtocolHeaderBytes) {
  std::string h = print::PROTOCOL_HEADER_TEXT();
  // The explicit length 9 counts both escape sequences and their line ends. Neither x nor g is a
  // hex digit, so each \x1B ends before it.
  std::string want_start = std::string("\x1Bx\x01\r\n\x1Bg\r\n", 9) + std::string(61, '=') + "\r\n";
  // Has to stop the test here, because the substr that takes the rest throws when its start lies
  // beyond the end of the string.
  ASSERT_GE(h.size(), want_start.size());
  EXPECT_EQ(h.substr(0, want_start.size()), want_start);
  // Banner line, then the second rule and an empty line.
  std::string rest = h.substr(want_start.size());
  std::size_t eol = rest.find("\r\n");
  // Without this stop, npos + 2 would wrap round to 1 and the last comparison would look at the
  // wrong text.
  ASSERT_NE(eol, std::string::npos);
  std::string banner = rest.substr(0, eol);
  EXPECT_NE(banner.find("01.0"), std::string::npos);
  EXPECT_NE(banner.find("1991"), std::string::npos);
  EXPECT_EQ(rest.substr(eol + 2), std::string(61, '=') + "\r\n\r\n");
}

// ASL 2 means three sights, so just the first three of the nine temperature pairs are printed.
// Those pairs differ, which exposes a mixed-up index or a swap of water and air.
navcore::STELVAR sun_voyage() {
  navcore::STELVAR v;
  v.TAG = 5;
  v.MONAT = 3;
  v.JAHR = 1991;
  v.ORTSZEIT = 9.0 + 5.0 / 60 + 7.0 / 3600;
  v.BG = -54.5;
  v.NBG = 'S';
  v.LG = 10.25;
  v.NLG = 'E';
  v.RWK = 270;
  v.VS = 12;
  v.AH = 17;
  v.ASL = 2;
  v.WT = {10, 12.5, -3, 10, 10, 10, 10, 10, 10};
  v.LT = {10, 20, 5.25, 10, 10, 10, 10, 10, 10};
  return v;
}

TEST(Steldruk, InputValuesOfSunSights) {
  const std::string dash(61, '-');
  const std::string want = lines({
      "",
      dash,
      "> Input values from 3 position lines of sun :",
      dash,
      "",
      "    DATE   :   5 .  3 . 1991           UT1    :  9 .  5 :  7",
      "",
      "    Lat.   :  54 \xF8  30.00 ` S          TCrs   : 270.00 \xF8 ",
      "",
      "    Lon    :  10 \xF8  15.00 ` E          speed  :  12.00 kt",
      "",
      "                   observers's height of eye  :  17.00 m",
      "",
      "",
      "Temperature --> of 3 sextant altitude's :",
      "1   Water  :  10.00   Air    :  10.00",
      "2   Water  :  12.50   Air    :  20.00",
      "3   Water  :  -3.00   Air    :   5.25",
  });
  EXPECT_EQ(print::DR_EINGABEWERTE_TEXT(sun_voyage(), 'S'), want);
}

TEST(Steldruk, InputValuesOfOtherProgramsHaveNoTemperatures) {
  auto v = sun_voyage();
  // The program letter selects the heading and how many temperatures follow: S lists all three
  // sights, F the first, M none. The F heading still counts three position lines.
  std::string text = print::DR_EINGABEWERTE_TEXT(v, 'M');
  EXPECT_NE(text.find("> Input values to the preperation of morning observation :\r\n"), std::string::npos);
  EXPECT_EQ(text.find("Temperature"), std::string::npos);
  // Star sights list only the first sight's temperatures.
  text = print::DR_EINGABEWERTE_TEXT(v, 'F');
  EXPECT_NE(text.find("> Input values from 3 position lines of stars :"), std::string::npos);
  EXPECT_NE(text.find("1   Water  :  10.00"), std::string::npos);
  EXPECT_EQ(text.find("2   Water"), std::string::npos);
}

TEST(Steldruk, WritersSendTheTextToThePort) {
  const test_support::TempDir dir;
  const std::string path = dir.file("out.prn");
  {
    // The inner block destroys the port before the file is opened for reading.
    platform::PrinterPort lpt(path);
    print::DR_LINIE(lpt, '*');
    print::DR_EINGABEWERTE(lpt, sun_voyage(), 'K');
  }
  // Binary mode keeps the CR LF pairs as they were written, on platforms that would otherwise
  // translate them.
  std::ifstream in(path, std::ios::binary);
  std::stringstream got;
  got << in.rdbuf();
  EXPECT_EQ(got.str(), print::DR_LINIE_TEXT('*') + print::DR_EINGABEWERTE_TEXT(sun_voyage(), 'K'));
}

}  // namespace
