// The key decoder and the mouse translator, fed literal inputs: bytes as a terminal sends them and
// key codes as curses hands them over. Expected PC codes are those of the PC keyboard (scan codes
// of the IBM PC/AT keyboard, extended codes of the enhanced BIOS keyboard service).
#include <curses.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/term_input.h"

namespace platform::term {
namespace {

// Inputs that are all "there now"; kNoInput after the last.
class Script final : public InputSource {
 public:
  // The vector is taken by value and moved in, so the script owns its inputs and a caller's
  // temporary may go away.
  explicit Script(std::vector<int> inputs) : inputs_(std::move(inputs)) {}
  // Once the list is used up, kNoInput comes back on every further call and pos_ stays at the
  // size. That keeps the subtraction in left() from wrapping below zero.
  int next() override { return pos_ < inputs_.size() ? inputs_[pos_++] : kNoInput; }
  std::size_t left() const { return inputs_.size() - pos_; }

 private:
  std::vector<int> inputs_;
  std::size_t pos_ = 0;
};

// The loop variable is an unsigned char so that "\xf8" becomes 248 even where plain char is
// signed; as a negative int it would not be the byte a terminal sends. A literal ends at its first
// NUL, which is why the Ctrl-@ case lists {0} instead of calling this.
std::vector<int> bytes(const std::string& s) {
  std::vector<int> v;
  for (unsigned char c : s) v.push_back(c);
  return v;
}

// Every event the inputs decode to, as "#0,45 #97 ...".
std::string decode_all(std::vector<int> inputs) {
  // One decoder and one script serve the whole list, so whatever the decoder keeps back from one
  // key is there for the next.
  Script in(std::move(inputs));
  KeyDecoder d;
  std::ostringstream out;
  // The limit of 100 events ends the test with a wrong string, not a hang, should the decoder
  // never report None. An ignored input is an event of its own and does not stop the loop.
  for (int guard = 0; guard < 100; ++guard) {
    const TermEvent e = d.next(in);
    if (e.kind == TermEvent::Kind::None) break;
    out << (out.tellp() > 0 ? " " : "") << e;
  }
  return out.str();
}

// The inputs are ints because curses key codes such as KEY_F(1) lie above the range of a byte and
// can be mixed with bytes in one list.
struct KeyCase {
  const char* name;
  std::vector<int> inputs;
  const char* expected;
};

TEST(KeyDecoder, OrdinaryKeysAreTheirByte) {
  const KeyCase cases[] = {
      {"letter", bytes("a"), "#97"},
      {"capital and digit", bytes("Z7"), "#90 #55"},
      {"Enter (CR; curses leaves it alone with nonl)", bytes("\r"), "#13"},
      {"keypad Enter", {KEY_ENTER}, "#13"},
      {"Tab", bytes("\t"), "#9"},
      {"Ctrl-A .. Ctrl-Z", bytes("\x01\x19\x1a"), "#1 #25 #26"},
      {"Backspace as DEL", bytes("\x7f"), "#8"},
      {"Backspace as BS", bytes("\x08"), "#8"},
      {"Backspace from the keypad", {KEY_BACKSPACE}, "#8"},
      {"Ctrl-@ is the extended key 3, not a lone #0", {0}, "#0,3"},
      {"blank and tilde", bytes(" ~"), "#32 #126"},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(decode_all(c.inputs), c.expected);
  }
}

// Curses numbers function keys in blocks of twelve per modifier: F13 is 12 + 1, Shift-F1; F34 is
// 24 + 10, Ctrl-F10; F60 is 48 + 12, Alt-F12. The PC codes run on within F1 to F10 (Ctrl-F1 is 94,
// so Ctrl-F10 is 94 + 9 = 103), while F11 and F12 have codes apart from these.
TEST(KeyDecoder, CursesKeyCodesAreExtendedKeys) {
  const KeyCase cases[] = {
      {"F1..F10", {KEY_F(1), KEY_F(2), KEY_F(9), KEY_F(10)}, "#0,59 #0,60 #0,67 #0,68"},
      {"F11, F12", {KEY_F(11), KEY_F(12)}, "#0,133 #0,134"},
      {"Shift-F1 (curses F13), Shift-F12", {KEY_F(13), KEY_F(24)}, "#0,84 #0,136"},
      {"Ctrl-F1 (F25), Ctrl-F10", {KEY_F(25), KEY_F(34)}, "#0,94 #0,103"},
      {"Ctrl-Shift-F1 has no PC code", {KEY_F(37)}, "ignored"},
      {"Alt-F1 (F49), Alt-F12", {KEY_F(49), KEY_F(60)}, "#0,104 #0,140"},
      {"arrows", {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT}, "#0,72 #0,80 #0,75 #0,77"},
      {"Home End PgUp PgDn", {KEY_HOME, KEY_END, KEY_PPAGE, KEY_NPAGE}, "#0,71 #0,79 #0,73 #0,81"},
      {"Ins Del", {KEY_IC, KEY_DC}, "#0,82 #0,83"},
      {"Home and End as Find and Select", {KEY_FIND, KEY_SELECT}, "#0,71 #0,79"},
      {"keypad corners and centre", {KEY_A1, KEY_A3, KEY_B2, KEY_C1, KEY_C3}, "#0,71 #0,73 #0,76 #0,79 #0,81"},
      {"shifted cursor keys read as the keys",
       {KEY_SLEFT, KEY_SRIGHT, KEY_SR, KEY_SF, KEY_SDC},
       "#0,75 #0,77 #0,72 #0,80 #0,83"},
      {"Shift-Tab", {KEY_BTAB}, "#0,15"},
      {"mouse report and resize", {KEY_MOUSE, KEY_RESIZE}, "mouse resize"},
      {"a key the PC lacks", {KEY_HELP}, "ignored"},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(decode_all(c.inputs), c.expected);
  }
}

// The meta form is the key's byte with the top bit set: 0xF8 - 0x80 is 0x78, 'x', and 0x81 leaves
// 1, a control key without an Alt code. Some literals are split after the escape because a hex
// escape takes in every hex digit that follows: "\x1ba" in one piece would be a single, too large
// character.
TEST(KeyDecoder, AltKeysAsEscPrefixAndMetaForm) {
  const KeyCase cases[] = {
      {"Alt-X", bytes("\x1bx"), "#0,45"},
      {"Alt-Q", bytes("\x1bq"), "#0,16"},
      {"Alt with Shift is the same key", bytes("\x1bX"), "#0,45"},
      {"Alt-A Alt-L Alt-Z Alt-M",
       bytes("\x1b"
             "a\x1bl\x1bz\x1bm"),
       "#0,30 #0,38 #0,44 #0,50"},
      {"Alt-P", bytes("\x1bp"), "#0,25"},
      {"Alt-1, Alt-0, Alt-minus, Alt-equals",
       bytes("\x1b"
             "1\x1b"
             "0\x1b-\x1b="),
       "#0,120 #0,129 #0,130 #0,131"},
      {"Alt-comma Alt-period Alt-slash", bytes("\x1b,\x1b.\x1b/"), "#0,51 #0,52 #0,53"},
      {"Alt-Backspace, Alt-Enter", bytes("\x1b\x7f\x1b\r"), "#0,14 #0,28"},
      {"meta form of Alt-x (0xF8)", bytes("\xf8"), "#0,45"},
      {"meta form of Alt-q (0xF1) with a letter after",
       bytes("\xf1"
             "a"),
       "#0,16 #97"},
      {"meta form that looks like a UTF-8 lead (0xE1 = Alt-a)", bytes("\xe1"), "#0,30"},
      {"meta form of a key with no Alt code", bytes("\x81"), "ignored"},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(decode_all(c.inputs), c.expected);
  }
}

// An Esc that does not form an Alt key with what follows must come out as a key, and the following
// input must still be decoded in full: Esc, C3 A4 gives 27 and then 132. "Esc [" and "Esc O" count
// as Alt keys only because nothing comes after them; with more bytes they open a sequence, as the
// next test shows.
TEST(KeyDecoder, EscAloneOrBeforeAnotherKeyLosesNothing) {
  const KeyCase cases[] = {
      {"lone Esc", bytes("\x1b"), "#27"},
      {"Esc Esc is two Escs", bytes("\x1b\x1b"), "#27 #27"},
      {"Esc before a function key", {27, KEY_F(1)}, "#27 #0,59"},
      {"Esc before a control key", bytes("\x1b\x01"), "#27 #1"},
      {"Esc before text", bytes("\x1b\xc3\xa4"), "#27 #132"},
      {"Esc [ alone is Alt-[", bytes("\x1b["), "#0,26"},
      {"Esc O alone is Alt-O", bytes("\x1bO"), "#0,24"},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(decode_all(c.inputs), c.expected);
  }
}

// Each case ends in an ordinary key to show where the swallowing stops. "[1;5D" ends at its letter
// D, so z is left and gives 122. After "[M" three more bytes belong to the report, here a blank
// and two exclamation marks, so only the a is a key. A new Esc breaks off an unfinished sequence
// and is itself kept.
TEST(KeyDecoder, UnknownEscapeSequencesAreSwallowedWhole) {
  const KeyCase cases[] = {
      {"CSI with parameters (Ctrl-Left of xterm)", bytes("\x1b[1;5Dz"), "ignored #122"},
      {"SGR mouse report curses did not take", bytes("\x1b[<0;12;7Mq"), "ignored #113"},
      {"old-style mouse report has three bytes of its own", bytes("\x1b[M !!a"), "ignored #97"},
      {"SS3 key", bytes("\x1bOwk"), "ignored #107"},
      {"cut-off sequence, then a key", {27, '[', '1', 27}, "ignored #27"},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(decode_all(c.inputs), c.expected);
  }
}

// A character without a usable code gives one ignored event for all its bytes, not one for each.
// E2 96 BA is the glyph at place 16 of code page 437, and 16 as a key would be Ctrl-P, so it is
// dropped. C3 followed by a byte that cannot continue it falls back to the meta form: 0xC3 - 0x80
// is 'C', which makes Alt-C, code 46.
TEST(KeyDecoder, Utf8TextBecomesCodePage437) {
  const KeyCase cases[] = {
      {"a umlaut", bytes("\xc3\xa4"), "#132"},
      {"degree sign", bytes("\xc2\xb0"), "#248"},
      {"sharp s (CP437 225)", bytes("\xc3\x9f"), "#225"},
      {"box corner (three bytes)", bytes("\xe2\x95\x94"), "#201"},
      {"a character CP437 lacks", bytes("\xe2\x82\xac"), "ignored"},
      {"a picture character must not become a control key", bytes("\xe2\x96\xba"), "ignored"},
      {"four-byte character", bytes("\xf0\x9f\x98\x80"), "ignored"},
      {"a lead byte cut short is the meta form, the next byte a key",
       bytes("\xc3"
             "a"),
       "#0,46 #97"},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(decode_all(c.inputs), c.expected);
  }
}

TEST(KeyDecoder, ReadsOnlyWhatBelongsToOneKey) {
  // "Alt-x" then "y": the first call must leave "y" for the next.
  Script in(bytes("\x1bxy"));
  KeyDecoder d;
  EXPECT_EQ(d.next(in), TermEvent::extended(45));
  // Exactly "y" must still be in the source; a decoder that had read ahead would leave 0 here.
  EXPECT_EQ(in.left(), 1u);
  EXPECT_EQ(d.next(in), TermEvent::key('y'));
  EXPECT_EQ(d.next(in), TermEvent::of(TermEvent::Kind::None));
  EXPECT_FALSE(d.has_pending());
}

// ---------------------------------------------------------------------------------------------

std::string describe(const std::vector<MouseEvent>& events) {
  std::ostringstream out;
  for (const MouseEvent& e : events) {
    const char* kind = e.kind == MouseEvent::Kind::Move      ? "move"
                       : e.kind == MouseEvent::Kind::Press   ? "press"
                       : e.kind == MouseEvent::Kind::Release ? "release"
                                                             : "click";
    out << (out.tellp() > 0 ? " " : "") << kind << ' ' << e.x << ',' << e.y;
    // Moves carry button 0 and are printed without a "b" part.
    if (e.button) out << " b" << e.button;
  }
  return out.str();
}

// Column and row count from 0; bstate is the curses button mask, which may hold several bits at
// once.
struct Report {
  int col, row;
  unsigned long bstate;
};

// All reports go through the same translator, since a report's meaning depends on the ones before
// it: the buttons held and the last cell. The default geometry is the text screen.
std::string translate(const std::vector<Report>& reports, MouseTranslator::Geometry g = {}) {
  MouseTranslator t;
  t.set_geometry(g);
  std::vector<MouseEvent> out;
  for (const Report& r : reports) t.translate(r.col, r.row, r.bstate, out);
  return describe(out);
}

// Positions are scaled by size over cells and rounded down. In the graphics case column 99 of 100
// over 640 pixels is 99 * 640 / 100 = 633.6, so 633, and row 29 of 30 over 480 is 29 * 16 = 464.
TEST(MouseTranslator, TextCellsBecomeDriverUnits) {
  // Cell (c, r), 0-based, is 8 * c, 8 * r; the last cell 80, 25 is 632, 192, which the driver
  // reads back as text cell 80, 25 (632 div 8 + 1).
  EXPECT_EQ(translate({{0, 0, REPORT_MOUSE_POSITION}}), "move 0,0");
  EXPECT_EQ(translate({{10, 5, REPORT_MOUSE_POSITION}}), "move 80,40");
  EXPECT_EQ(translate({{79, 24, REPORT_MOUSE_POSITION}}), "move 632,192");
  // Beyond the 80 x 25 screen of a larger terminal the pointer stays on its edge.
  EXPECT_EQ(translate({{120, 40, REPORT_MOUSE_POSITION}}), "move 632,192");
  // A graphics picture covering 100 x 30 cells of the terminal over 640 x 480 pixels.
  EXPECT_EQ(translate({{50, 15, REPORT_MOUSE_POSITION}, {99, 29, REPORT_MOUSE_POSITION}}, {100, 30, 640, 480}),
            "move 320,240 move 633,464");
}

// Button numbers are bits: 1 left, 2 right, 4 middle. A press or release carries its own position,
// so no move comes before it. A dropped release or a wheel step still shows where the pointer is,
// but only if the cell is new: two wheel reports on cell 2,2 give a single move.
TEST(MouseTranslator, ButtonsKeepTheirOwnState) {
  struct Case {
    const char* name;
    std::vector<Report> reports;
    const char* expected;
  };
  const Case cases[] = {
      {"press and release of the left button",
       {{3, 2, BUTTON1_PRESSED}, {3, 2, BUTTON1_RELEASED}},
       "press 24,16 b1 release 24,16 b1"},
      {"curses button 3 is the right button, 2 the middle",
       {{0, 0, BUTTON3_PRESSED}, {0, 0, BUTTON3_RELEASED}, {0, 0, BUTTON2_CLICKED}},
       "press 0,0 b2 release 0,0 b2 click 0,0 b4"},
      {"a quick click is one report", {{5, 1, BUTTON1_CLICKED}}, "click 40,8 b1"},
      {"a drag repeats the press: moves, one press",
       {{1, 1, BUTTON1_PRESSED}, {2, 1, BUTTON1_PRESSED}, {3, 1, BUTTON1_PRESSED}, {3, 1, BUTTON1_RELEASED}},
       "press 8,8 b1 move 16,8 move 24,8 release 24,8 b1"},
      {"a release without a press is dropped", {{1, 1, BUTTON1_RELEASED}}, "move 8,8"},
      {"a click after the press was seen completes it",
       {{1, 1, BUTTON1_PRESSED}, {1, 1, BUTTON1_CLICKED}},
       "press 8,8 b1 release 8,8 b1"},
      {"motion reports only when the cell changes",
       {{4, 4, REPORT_MOUSE_POSITION}, {4, 4, REPORT_MOUSE_POSITION}, {5, 4, REPORT_MOUSE_POSITION}},
       "move 32,32 move 40,32"},
      {"the wheel is no button", {{2, 2, BUTTON4_PRESSED}, {2, 2, BUTTON5_PRESSED}}, "move 16,16"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(translate(c.reports), c.expected);
  }
}

TEST(MouseTranslator, HeldButtonsAreForgottenOnRequest) {
  MouseTranslator t;
  std::vector<MouseEvent> out;
  // Both presses arrive in one report and must both be remembered as held.
  t.translate(0, 0, BUTTON1_PRESSED | BUTTON3_PRESSED, out);
  EXPECT_EQ(t.held(), kMouseLeft | kMouseRight);
  t.release_all();
  EXPECT_EQ(t.held(), 0);
  // translate() appends to the vector, so the two earlier presses have to go before the next
  // check.
  out.clear();
  t.translate(0, 0, BUTTON1_PRESSED, out);  // a new press, not a drag
  EXPECT_EQ(describe(out), "press 0,0 b1");
}

}  // namespace
}  // namespace platform::term
