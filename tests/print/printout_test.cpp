// The virtual printer: the ESC/P reader against the bytes the print frame and the hard copy send,
// codes it does not know, page breaks, and the text and PDF print-outs made from its pages. The
// PDF is read back with poppler's pdftotext and pdftoppm (poppler-utils), which know nothing of
// our code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/escp.h"
#include "platform/graphics.h"
#include "platform/printout.h"
#include "print/gr_p7pl.h"
#include "print/sights.h"
#include "print/steldruk.h"
#include "tests/support/poppler.h"

namespace feld = navcore::feld;

namespace {

using platform::escp::BitImage;
using platform::escp::interpret;
using platform::escp::Paper;
using platform::escp::Printout;
using platform::escp::TextRun;

const Paper kPaper;
constexpr int kLine = platform::escp::kLineUnits;  // 1/6 inch
constexpr int k15 = 48, k10 = 72;                  // pitches of 15 and 10 characters per inch

// The protocol of two sun sights as the print blocks send it.
navcore::STELVAR two_sights() {
  navcore::STELVAR v;
  v.MENUE = 'S';
  v.ASL = 1;
  v.TAG = 20;
  v.MONAT = 3;
  v.JAHR = 2021;
  v.ORTSZEIT = 10;
  v.BG = 54.5;
  v.NBG = 'N';
  v.LG = 10.25;
  v.NLG = 'W';
  v.F[feld::kTime][0] = 9.5;
  v.F[feld::kSextantAltitude][0] = 30.5;
  v.F[feld::kTime][1] = 11.25;
  v.F[feld::kSextantAltitude][1] = 40.0;
  v.F[feld::kAzimuth][0] = 120.25;
  v.F[feld::kIntercept][0] = -0.05;
  v.F[feld::kAzimuth][1] = 190.5;
  v.F[feld::kIntercept][1] = 0.1;
  v.F[feld::kDrLatitude][1] = 54.5;
  v.F[feld::kDrLongitude][1] = -10.25;
  v.N[0][1] = 'N';
  v.N[1][1] = 'W';
  v.F[feld::kFixLatitude][3] = 54.51;
  v.F[feld::kFixLongitude][3] = -10.2;
  v.F[feld::kFixDirection][3] = 45.5;
  v.F[feld::kFixDistance][3] = 2.25;
  return v;
}

std::string protocol(navcore::STELVAR v) {
  return print::PROTOCOL_HEADER_TEXT() + print::DR_EINGABEWERTE_TEXT(v, 'S') + print::DR_EINGABE_STERN_TEXT(v) +
         print::DR_AUSGABE_AZ_DH_TEXT(v, 'S', 0) + print::DR_BER_ORT_TEXT(v);
}

// The lines the raw protocol holds, CR LF taken off.
std::vector<std::string> raw_lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t at; (at = bytes.find("\r\n", from)) != std::string::npos; from = at + 2)
    lines.push_back(bytes.substr(from, at - from));
  return lines;
}

TEST(EscpReader, TheProtocolHeaderIsLetterQuality15PerInchThenTheBanner) {
  const std::string header = print::PROTOCOL_HEADER_TEXT();
  const Printout p = interpret(header);
  EXPECT_EQ(p.skipped, 0);
  ASSERT_EQ(p.pages.size(), 1u);
  const auto& text = p.pages[0].text;
  // ESC "x" 1 and ESC "g" each end their line with CR LF: the rules and the banner stand on
  // lines 3 to 5, at 15 characters per inch from the left margin.
  ASSERT_EQ(text.size(), 3u);
  const int top = kPaper.top;
  EXPECT_EQ(text[0].y, top + 2 * kLine);
  EXPECT_EQ(text[1].y, top + 3 * kLine);
  EXPECT_EQ(text[2].y, top + 4 * kLine);
  for (const TextRun& r : text) {
    EXPECT_EQ(r.x, kPaper.left);
    EXPECT_EQ(r.pitch, k15);
  }
  EXPECT_EQ(text[0].text, std::string(61, '='));
  EXPECT_EQ(text[1].text, "  S T E L N A V   celestial navigation        Version 01.0  1991");
  EXPECT_TRUE(p.pages[0].images.empty());
}

TEST(EscpReader, TheSunProtocolIsItsLinesOnePerLineFeed) {
  const std::string bytes = protocol(two_sights());
  const std::vector<std::string> lines = raw_lines(bytes);
  const Printout p = interpret(bytes);
  EXPECT_EQ(p.skipped, 0);
  ASSERT_EQ(p.pages.size(), 1u);
  // Every line of the protocol but the two of the set-up codes, on its own line at 15 per inch
  // (spaces included: they are printed characters).
  std::size_t run = 0;
  for (std::size_t i = 2; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    SCOPED_TRACE(lines[i]);
    ASSERT_LT(run, p.pages[0].text.size());
    const TextRun& r = p.pages[0].text[run++];
    EXPECT_EQ(r.text, lines[i]);
    EXPECT_EQ(r.y, kPaper.top + static_cast<int>(i) * kLine);
    EXPECT_EQ(r.x, kPaper.left);
    EXPECT_EQ(r.pitch, k15);
  }
  EXPECT_EQ(run, p.pages[0].text.size());
}

// A screen with a mark of every kind of pixel: colour 0 (no dot), 1..8 (the lower dot of its
// pair), 9..15 (both dots), at the corners and in the last band.
std::vector<std::uint8_t> marked_screen() {
  std::vector<std::uint8_t> px(640 * 480, 0);
  auto at = [&](int x, int y) -> std::uint8_t& { return px[static_cast<std::size_t>(y) * 640 + x]; };
  at(0, 0) = 15;
  at(639, 0) = 8;
  at(0, 479) = 9;
  at(639, 479) = 1;
  for (int x = 100; x < 300; ++x) at(x, 240) = 7;
  for (int y = 10; y < 470; ++y) at(320, y) = 12;
  for (int c = 0; c < 16; ++c) at(400 + c, 468) = static_cast<std::uint8_t>(c);
  return px;
}

TEST(EscpReader, TheHardCopyIsOneImageOfTheScreensDots) {
  const std::vector<std::uint8_t> px = marked_screen();
  const std::string bytes = print::GRAPHICDISPLAY_TEXT(px.data());
  const Printout p = interpret(bytes);
  EXPECT_EQ(p.skipped, 0);
  ASSERT_EQ(p.pages.size(), 1u);
  EXPECT_TRUE(p.pages[0].text.empty());
  // The 40 bands, each ESC "*" 39 and 1280 columns followed by CR LF at a line spacing of
  // 24/180 inch, are one image of 1280 x 960 dots of 1/180 inch, below the three line feeds of
  // the set-up.
  ASSERT_EQ(p.pages[0].images.size(), 1u);
  const BitImage& image = p.pages[0].images[0];
  EXPECT_EQ(image.x, kPaper.left);
  EXPECT_EQ(image.y, kPaper.top + 3 * kLine);
  EXPECT_EQ(image.columns, 1280);
  EXPECT_EQ(image.rows, 960);
  EXPECT_EQ(image.dot_width, 4);
  EXPECT_EQ(image.dot_height, 4);
  // Every screen pixel is two columns of its two dots.
  long wrong = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      const int c = px[static_cast<std::size_t>(y) * 640 + x];
      const int upper = c >= 9 ? 1 : 0, lower = c >= 1 ? 1 : 0;
      for (int dx = 0; dx < 2; ++dx) {
        const std::size_t col = static_cast<std::size_t>(2 * x + dx);
        wrong += image.dots[static_cast<std::size_t>(2 * y) * 1280 + col] != upper;
        wrong += image.dots[static_cast<std::size_t>(2 * y + 1) * 1280 + col] != lower;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(EscpReader, CodesNotUnderstoodAreSkippedAndCountedNeverFatal) {
  struct Case {
    const char* name;
    std::string bytes;
    int skipped;
    std::string printed;  // the text of the first line
  };
  const Case cases[] = {
      {"bold on and off",
       "A\x1B"
       "EB\x1B"
       "FC\r\n",
       2, "ABC"},
      {"a parameter byte",
       "A\x1B"
       "t\x01"
       "B\r\n",
       1, "AB"},
      {"ESC ( with its data", std::string("A\x1B(U\x02\x00XYB\r\n", 10), 1, "AB"},
      {"9-pin image data", std::string("A\x1B^\x00\x02\x00wxyzB\r\n", 12), 1, "AB"},
      // Three bytes a column, as for the 24-pin densities it lies among.
      {"an image density not known", std::string("A\x1B*\x63\x01\x00xyzB\r\n", 12), 1, "AB"},
      {"tabs ended by NUL",
       std::string("A\x1B"
                   "D\x08\x10\x00"
                   "B\r\n",
                   8),
       1, "AB"},
      {"an unknown letter", "A\x1B~B\r\n", 1, "AB"},
      {"a control character",
       "A\x01\x1C"
       "B\r\n",
       2, "AB"},
      {"NUL, BEL, DC1, DC3 do nothing",
       std::string("A\x00\x07\x11\x13"
                   "B\r\n",
                   8),
       0, "AB"},
      {"cut off after ESC", "AB\x1B", 1, "AB"},
      {"image data cut off", std::string("AB\x1B*\x27\x05\x00\x01\x02", 9), 1, "AB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Printout p = interpret(c.bytes);
    EXPECT_EQ(p.skipped, c.skipped);
    ASSERT_EQ(p.pages.size(), 1u);
    ASSERT_FALSE(p.pages[0].text.empty());
    std::string first;
    for (const TextRun& r : p.pages[0].text)
      if (r.y == kPaper.top) first += r.text;
    EXPECT_EQ(first, c.printed);
  }
  // Any bytes at all: never more than a count.
  std::string noise;
  for (int i = 0; i < 4096; ++i) noise += static_cast<char>((i * 7919 + i / 13) & 0xFF);
  EXPECT_NO_THROW(interpret(noise));
}

TEST(EscpReader, PitchesSpacingsAndMoves) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<TextRun> runs;  // on the first page
  };
  const int L = kPaper.left, T = kPaper.top;
  const Case cases[] = {
      {"10 per inch at the start, 15 after ESC g, 12 after ESC M, 10 after ESC P",
       "a\x1Bgb\x1BMc\x1BPd",
       {{L, T, k10, "a"}, {L + k10, T, k15, "b"}, {L + k10 + k15, T, 60, "c"}, {L + k10 + k15 + 60, T, k10, "d"}}},
      {"condensed by SI, cancelled by DC2; double width",
       "\x0F"
       "a\x12"
       "b\x1BW\x01"
       "c",
       {{L, T, 42, "a"}, {L + 42, T, k10, "b"}, {L + 42 + k10, T, 144, "c"}}},
      {"ESC ! selects 12 per inch condensed",
       "\x1B!\x05"
       "ab",
       {{L, T, 36, "ab"}}},
      {"CR goes back, LF down and back", "ab\rc\nd", {{L, T, k10, "ab"}, {L, T, k10, "c"}, {L, T + kLine, k10, "d"}}},
      {"line spacings: ESC 3 24, ESC A 12, ESC 0",
       "a\x1B"
       "3\x18\na\x1B"
       "A\x0C\na\x1B"
       "0\na",
       {{L, T, k10, "a"}, {L, T + 96, k10, "a"}, {L, T + 96 + 144, k10, "a"}, {L, T + 96 + 144 + 90, k10, "a"}}},
      {"ESC J moves down without going back",
       "ab\x1BJ\x1E"
       "c",
       {{L, T, k10, "ab"}, {L + 2 * k10, T + 120, k10, "c"}}},
      {"HT to the next 8 characters, BS one back",
       "a\tb\bc",
       {{L, T, k10, "a"}, {L + 8 * k10, T, k10, "b"}, {L + 8 * k10, T, k10, "c"}}},
      {"ESC $ to a place from the left margin",
       std::string("a\x1B$\x3C\x00"
                   "b",
                   6),
       {{L, T, k10, "a"}, {L + 720, T, k10, "b"}}},
      {"ESC @ resets the pitch, not the place", "\x1Bga\x1B@b", {{L, T, k15, "a"}, {L + k15, T, k10, "b"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Printout p = interpret(c.bytes);
    EXPECT_EQ(p.skipped, 0);
    ASSERT_EQ(p.pages.size(), 1u);
    const auto& got = p.pages[0].text;
    ASSERT_EQ(got.size(), c.runs.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(got[i].x, c.runs[i].x);
      EXPECT_EQ(got[i].y, c.runs[i].y);
      EXPECT_EQ(got[i].pitch, c.runs[i].pitch);
      EXPECT_EQ(got[i].text, c.runs[i].text);
    }
  }
}

TEST(EscpReader, APageHolds64LinesAndTheNextOneGoesOnAtItsTop) {
  // A4 with half an inch above and below: 64 lines of 1/6 inch.
  std::string bytes;
  for (int i = 1; i <= 140; ++i) bytes += "line " + std::to_string(i) + "\r\n";
  bytes +=
      "\x0C"
      "after the form feed\r\n";
  const Printout p = interpret(bytes);
  ASSERT_EQ(p.pages.size(), 4u);
  EXPECT_EQ(p.pages[0].text.size(), 64u);
  EXPECT_EQ(p.pages[0].text.back().text, "line 64");
  EXPECT_EQ(p.pages[1].text.front().text, "line 65");
  EXPECT_EQ(p.pages[1].text.front().y, kPaper.top);
  EXPECT_EQ(p.pages[2].text.back().text, "line 140");
  ASSERT_EQ(p.pages[3].text.size(), 1u);
  EXPECT_EQ(p.pages[3].text[0].text, "after the form feed");
  // A job that prints nothing has no page; a form feed at the end adds none.
  EXPECT_TRUE(interpret("\x1B@\x1Bx\x01").pages.empty());
  EXPECT_EQ(interpret("a\r\n\x0C").pages.size(), 1u);
}

TEST(PrintoutText, LinesColumnsPagesAndWhatIsLeftOut) {
  std::string bytes = "\x1Bg  first \xF8 line   \r\n\r\n\r\nafter two empty lines\r\n";
  bytes += "\xDA\xC4\xBF\r\n";  // box characters
  // A line spacing of 12/60 inch, then the hard copy (its reset and three line feeds): the image
  // begins 4.2 lines below.
  bytes +=
      "\x0C\x1B\x41\x0C"
      "12 per inch? no: 1/60 spacing\r\n";
  bytes += print::GRAPHICDISPLAY_TEXT(marked_screen().data());
  bytes += "\x1B~";
  EXPECT_EQ(platform::printout_text(interpret(bytes)),
            "  first ° line\n"
            "\n"
            "\n"
            "after two empty lines\n"
            "┌─┐\n"
            "\f"
            "12 per inch? no: 1/60 spacing\n"
            "\n"
            "\n"
            "\n"
            "[bit image of 1280 x 960 dots left out]\n"
            "\f"
            "[1 printer codes not understood were skipped]\n");
}

// --- The PDF, read back by poppler ---

using test_support::have_tool;
using test_support::pdf_text;

TEST(PrintoutPdf, ItsTextIsTheTextPrintoutOfTheSunProtocol) {
  if (!have_tool("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed; scripts/setup installs it";
  // Two sights, and eight (two pages).
  navcore::STELVAR eight = two_sights();
  eight.ASL = 7;
  for (int i = 0; i < 8; ++i) {
    eight.F[feld::kTime][i] = 8 + i * 0.5;
    eight.F[feld::kSextantAltitude][i] = 30 + i;
    eight.F[feld::kAzimuth][i] = 45.0 * i;
    eight.F[feld::kIntercept][i] = 0.01 * (i - 3);
    eight.WT[static_cast<std::size_t>(i)] = 15;
    eight.LT[static_cast<std::size_t>(i)] = 20;
  }
  eight.F[feld::kFixLatitude][0] = 54.49;
  eight.F[feld::kFixLongitude][0] = -10.3;
  eight.F[feld::kErrorFigures][0] = 0.4;
  for (const navcore::STELVAR& v : {two_sights(), eight}) {
    SCOPED_TRACE(v.ASL + 1);
    const Printout p = interpret(protocol(v));
    const std::string text = platform::printout_text(p);
    // 15 characters per inch: 4.8 points a character, and the 0.4 inch margin is 6 of them.
    EXPECT_EQ(pdf_text(platform::printout_pdf({p}), 4.8, 6), text);
    EXPECT_EQ(p.pages.size(), v.ASL == 7 ? 2u : 1u);
  }
}

TEST(PrintoutPdf, TheHardCopyRasterisedAtItsDotsIsTheScreensMarks) {
  if (!have_tool("pdftoppm")) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed; scripts/setup installs it";
  const std::vector<std::uint8_t> px = marked_screen();
  const std::string pdf = platform::printout_pdf({interpret(print::GRAPHICDISPLAY_TEXT(px.data()))});
  // 180 pixels per inch: one pixel per dot.
  const test_support::GreyPage g = test_support::pdf_page(pdf, 1, 180);
  ASSERT_EQ(g.width, 1489);  // A4 at 180 per inch, rounded up
  ASSERT_EQ(g.height, 2105);
  // The image's top left dot: the left margin (72 dots) and the top margin with three lines
  // (90 + 90 dots).
  const int x0 = 72, y0 = 180;
  long wrong = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      const int c = px[static_cast<std::size_t>(y) * 640 + x];
      const bool upper = c >= 9, lower = c >= 1;
      for (int dx = 0; dx < 2; ++dx) {
        wrong += g.black(x0 + 2 * x + dx, y0 + 2 * y) != upper;
        wrong += g.black(x0 + 2 * x + dx, y0 + 2 * y + 1) != lower;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
  // Nothing else is printed on the page. (pdftoppm rounds the image's right and bottom edge
  // outwards: the pixel line just past a black dot of the last column or row may be black too.)
  long outside = 0;
  for (int y = 0; y < g.height; ++y)
    for (int x = 0; x < g.width; ++x)
      if ((x < x0 || x > x0 + 1280 || y < y0 || y > y0 + 960) && g.black(x, y)) ++outside;
  EXPECT_EQ(outside, 0);
}

}  // namespace
