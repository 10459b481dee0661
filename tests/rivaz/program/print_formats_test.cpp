// The program's print-outs for today's printers: the same run printed raw (the printer's bytes),
// as text and as PDF. The PDF is read back with poppler (pdftotext, pdftoppm): its text is the
// text print-out, its pages break where the printer's would, and the hard copy page is the
// plot's picture, dot for dot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/escp.h"
#include "platform/png.h"
#include "platform/printout.h"
#include "tests/rivaz/program/rivaz_program.h"
#include "tests/support/poppler.h"

namespace {

using test_support::have_tool;
using test_support::pdf_text;

// 15 characters per inch (the protocol's pitch), 4.8 points each; the left margin of 0.4 inch
// is 6 of them.
constexpr double kPitch15 = 4.8;
constexpr int kMarginColumns = 6;

class PrintFormats : public rivaztest::StandardVoyageProgram {
 protected:
  // Eight sights from 07:30 to 14:30: a protocol longer than a page.
  std::vector<rivaztest::TypedSight> eight_sights() {
    const int times[8][2] = {{7, 30}, {8, 15}, {9, 0}, {10, 0}, {11, 0}, {12, 0}, {13, 0}, {14, 30}};
    std::vector<rivaztest::TypedSight> out;
    for (const auto& t : times) out.push_back(rivaztest::sky_sight(w, t[0], t[1], 0));
    return out;
  }
  // Prints the protocol of the sights to `sink`, quits, and returns what the sink holds.
  std::string print_protocol(const std::vector<rivaztest::TypedSight>& s, const std::string& sink,
                             const std::vector<std::string>& more = {}) {
    std::filesystem::remove(dir.file("SONNEDAT.DAT"));
    if (sink[0] != '|') std::filesystem::remove(dir.file(sink));  // files are appended to
    std::vector<std::string> options = {"--printer=" + sink};
    options.insert(options.end(), more.begin(), more.end());
    auto r = run(to_results(s) + "\"P\" \"y\" \"Q\" \"y\"", w.words(), options);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    return file(sink);
  }
};

TEST_F(PrintFormats, TheProtocolsPdfReadsAsItsTextPrintoutAndBreaksWhereThePrinterWould) {
  if (!have_tool("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed; scripts/setup installs it";
  for (const auto& s : {sights({0, 2, 4}), eight_sights()}) {
    SCOPED_TRACE(testing::Message() << s.size() << " sights");
    const std::string raw = print_protocol(s, "protocol.prn");
    const std::string text = print_protocol(s, "protocol.txt");
    const std::string pdf = print_protocol(s, "protocol.pdf");
    ASSERT_EQ(pdf.substr(0, 5), "%PDF-");
    // The text print-out is what the printer prints from the raw bytes, and the PDF's text is
    // the text print-out.
    EXPECT_EQ(text, platform::printout_text(platform::escp::interpret(raw)));
    EXPECT_EQ(pdf_text(pdf, kPitch15, kMarginColumns), text);

    // The raw protocol's lines, one line feed of 1/6 inch each from the top margin: a page holds
    // 64 of them. The text's pages begin and end with the first and last line of each 64 that
    // holds something.
    std::vector<std::string> lines;
    for (std::size_t from = 0, at; (at = raw.find("\r\n", from)) != std::string::npos; from = at + 2)
      lines.push_back(raw.substr(from, at - from));
    const std::size_t page_count = (lines.size() + 63) / 64;
    EXPECT_EQ(page_count, s.size() == 8 ? 2u : 1u) << lines.size() << " lines";
    std::vector<std::string> pages;
    for (std::size_t from = 0, at; (at = text.find('\f', from)) != std::string::npos; from = at + 1)
      pages.push_back(text.substr(from, at - from));
    ASSERT_EQ(pages.size(), page_count);
    for (std::size_t p = 0; p < page_count; ++p) {
      SCOPED_TRACE(testing::Message() << "page " << p + 1);
      std::size_t first = 64 * p, last = std::min(lines.size(), 64 * (p + 1)) - 1;
      // Lines of the set-up codes alone print nothing.
      auto blank = [](const std::string& l) { return l.find_first_not_of(' ') == std::string::npos || l[0] == '\x1B'; };
      while (blank(lines[first])) ++first;
      while (blank(lines[last])) --last;
      const std::string& page = pages[p];
      const std::string first_line = page.substr(0, page.find('\n'));
      const std::string last_line = page.substr(page.rfind('\n', page.size() - 2) + 1);
      // As the text print-out writes a line: in UTF-8, without the blanks at its end.
      auto as_text = [](std::string l) {
        while (!l.empty() && l.back() == ' ') l.pop_back();
        return platform::cp437_to_utf8(l);
      };
      EXPECT_EQ(first_line, as_text(lines[first]));
      EXPECT_EQ(last_line, as_text(lines[last]) + "\n");
    }
  }
}

TEST_F(PrintFormats, TheHardCopysPdfPageIsThePlotDotForDot) {
  if (!have_tool("pdftoppm")) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed; scripts/setup installs it";
  const auto s = sights({0, 2, 4});
  auto r = run(to_results(s) + "\"G\" <Dump> \"p\" \"Q\" \"y\"", w.words(), {"--printer=plot.pdf"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 1u);
  ASSERT_TRUE(dumps[0].graphics());
  const platform::PngImage plot = platform::read_png(dumps[0].png);
  const std::string pdf = file("plot.pdf");
  ASSERT_EQ(pdf.substr(0, 5), "%PDF-");
  // One pixel per printer dot: each screen pixel is two columns of its pair of dots, the lower
  // dot for colours 1..8, both for 9..15, none for 0 (the background). The buttons are taken
  // off before the picture is printed: their panel is not compared.
  const test_support::GreyPage page = test_support::pdf_page(pdf, 1, 180);
  ASSERT_GT(page.width, 0);
  const int x0 = 72, y0 = 180;  // the left margin, and the top margin with the set-up's three lines
  long wrong = 0, marks = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (x >= 490 && x <= 620 && y >= 445 && y <= 470) continue;
      const int c = plot.pixels[static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(x)];
      marks += c != 0;
      for (int dx = 0; dx < 2; ++dx) {
        wrong += page.black(x0 + 2 * x + dx, y0 + 2 * y) != (c >= 9);
        wrong += page.black(x0 + 2 * x + dx, y0 + 2 * y + 1) != (c >= 1);
      }
    }
  }
  EXPECT_GT(marks, 3000);  // the frame, the course, the lines, the fix: a picture, not a blank page
  EXPECT_EQ(wrong, 0);
}

TEST_F(PrintFormats, APdfFileHoldsEveryJobOfTheRunEachFromANewPage) {
  if (!have_tool("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed; scripts/setup installs it";
  const auto s = sights({0, 4});
  // The protocol, then the plot's hard copy, then the protocol again.
  auto r = run(to_results(s) + "\"P\" \"y\" \"G\" \"p\" \"P\" \"y\" \"Q\" \"y\"", w.words(), {"--printer=run.pdf"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::string text = pdf_text(file("run.pdf"), kPitch15, kMarginColumns);
  std::vector<std::string> pages;
  for (std::size_t from = 0, at; (at = text.find('\f', from)) != std::string::npos; from = at + 1)
    pages.push_back(text.substr(from, at - from));
  ASSERT_EQ(pages.size(), 3u) << text;
  EXPECT_NE(pages[0].find("> Input values from 2 position lines of sun :"), std::string::npos);
  EXPECT_EQ(pages[1], "");  // the hard copy: dots, no text
  EXPECT_EQ(pages[2], pages[0]);
}

TEST_F(PrintFormats, AFormatForACommandOrByTheEnvironment) {
  const auto s = sights({0, 4});
  // --printer-format for a printing command (as for `--printer='|lp' --printer-format=pdf`).
  print_protocol(s, "|cat > piped.out", {"--printer-format=pdf"});
  EXPECT_EQ(file("piped.out").substr(0, 5), "%PDF-");
  // STELNAV_PRINTER_FORMAT stands in for the option; the option wins.
  ::setenv("STELNAV_PRINTER_FORMAT", "text", 1);
  const std::string text = print_protocol(s, "printer.prn");
  const std::string raw = print_protocol(s, "raw.prn", {"--printer-format=raw"});
  ::unsetenv("STELNAV_PRINTER_FORMAT");
  EXPECT_EQ(text.find('\x1B'), std::string::npos);
  EXPECT_NE(text.find("> Input values from 2 position lines of sun :\n"), std::string::npos);
  EXPECT_EQ(raw.substr(0, 3), "\x1Bx\x01");
}

}  // namespace
