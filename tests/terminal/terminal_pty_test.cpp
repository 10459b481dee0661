// The terminal backend on a pseudo terminal: the bytes it sends, the keys and mouse reports it
// reads, the notice of a small terminal, the hand-over to a child program, the waiting without
// CPU, and the terminal put back when the program dies of a signal.
//
// The expected escape sequences are those of the xterm-256color terminal description (infocmp
// xterm-256color): smkx \E[?1h\E=, civis \E[?25l, cnorm \E[?12l\E[?25h, cvvis \E[?12;25h,
// rmcup \E[?1049l, setaf for colours 8..15 \E[9Nm, setab \E[4Nm, cup \E[R;CH.
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/kitty.h"
#include "platform/machine.h"
#include "platform/sixel.h"
#include "platform/term_backend.h"

// curses does not free the screen it began to set up when the terminal type is unknown (1.6 kB,
// once, in a program that then ends): not a fault of the backend, so the leak check skips it.
extern "C" const char* __lsan_default_suppressions() { return "leak:new_prescr\n"; }

namespace platform {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using Clock = std::chrono::steady_clock;

constexpr const char* kTerm = "xterm-256color";

// Reads what the terminal got until it has been quiet for quiet_ms.
std::string drain(int fd, int quiet_ms = 60) {
  std::string out;
  char buf[4096];
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, quiet_ms) <= 0) break;
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n <= 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  return out;
}

void type(int fd, const std::string& bytes) {
  ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
}

// The string with control characters visible, for failure messages.
std::string visible(const std::string& s) {
  std::string out;
  for (unsigned char c : s) {
    if (c == 0x1b)
      out += "\\e";
    else if (c < 0x20 || c == 0x7f) {
      out += '^';
      out += static_cast<char>(c ^ 0x40);
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

struct Frame {
  TextCells cells{};
  Frame() {
    for (Cell& c : cells) c = Cell{' ', 0x07};
  }
  void text(int x, int y, const std::string& cp437, std::uint8_t attr = 0x07) {
    for (std::size_t i = 0; i < cp437.size(); ++i) {
      cells[static_cast<std::size_t>((y - 1) * 80 + (x - 1) + static_cast<int>(i))] =
          Cell{static_cast<std::uint8_t>(cp437[i]), attr};
    }
  }
  TextFrame at(int cx, int cy, CursorShape shape = CursorShape::Normal) const {
    return TextFrame{&cells, cx, cy, shape};
  }
};

class RecordingSink final : public MouseSink {
 public:
  void mouse_event(const MouseEvent& e) override { events.push_back(e); }
  std::vector<MouseEvent> events;
};

class TerminalOnPty : public ::testing::Test {
 protected:
  void SetUp() override {
    ::unsetenv("LINES");
    ::unsetenv("COLUMNS");
    winsize ws{25, 80, 0, 0};
    ASSERT_EQ(::openpty(&master_, &slave_, nullptr, nullptr, &ws), 0);
  }
  void TearDown() override {
    backend_.reset();
    drain(master_, 10);
    ::close(slave_);
    ::close(master_);
  }

  Backend& start(TerminalConfig config = {}) {
    config.in_fd = slave_;
    config.out_fd = slave_;
    config.term = kTerm;
    backend_ = make_terminal_backend(config);
    return *backend_;
  }

  void resize(int cols, int rows) {
    winsize ws{static_cast<unsigned short>(rows), static_cast<unsigned short>(cols), 0, 0};
    ASSERT_EQ(::ioctl(master_, TIOCSWINSZ, &ws), 0);
    // The terminal sends SIGWINCH to the programs it is the controlling terminal of; this
    // process is none, so it sends the signal itself.
    ::raise(SIGWINCH);
  }

  // Polls like a program waiting for input, until n key bytes came or the time is up.
  std::vector<int> keys(std::size_t n, int timeout_ms = 1000) {
    std::vector<int> got;
    const auto end = Clock::now() + std::chrono::milliseconds(timeout_ms);
    while (got.size() < n && Clock::now() < end) {
      if (backend_->key_waiting()) got.push_back(backend_->read_key());
    }
    return got;
  }

  int master_ = -1;
  int slave_ = -1;
  std::unique_ptr<Backend> backend_;
};

TEST_F(TerminalOnPty, StartTurnsOnModesAndTheFirstPictureDrawsGlyphsAndColours) {
  Backend& b = start();
  const std::string start_bytes = drain(master_);
  EXPECT_THAT(start_bytes, HasSubstr("\x1b[?1h\x1b="));  // keypad
  EXPECT_THAT(start_bytes, HasSubstr("\x1b[?1036h"));    // Esc for Meta: Alt-x as Esc x
  EXPECT_THAT(start_bytes, HasSubstr("\x1b[?1003h"));    // any-motion mouse reports
  EXPECT_TRUE(b.has_mouse());

  Frame f;
  f.text(1, 1, "\xC9\xCD \x10 Title \x11 \xCD\xBB", 0x1E);  // yellow on blue
  f.text(3, 5, "54 \xF8 30.0 \x18\x19", 0x07);
  f.text(80, 25, "\xBC", 0x0C);  // the terminal's last cell
  b.present_text(f.at(3, 5));
  const std::string out = drain(master_);
  SCOPED_TRACE(visible(out));
  for (const char* glyph : {"╔═ ► Title ◄ ═╗", "54 ° 30.0 ↑↓", "╝"}) {
    EXPECT_THAT(out, HasSubstr(glyph));
  }
  EXPECT_THAT(out, HasSubstr("\x1b[93m"));  // bright yellow foreground (colour 11)
  EXPECT_THAT(out, HasSubstr("\x1b[44m"));  // blue background (colour 4)
  EXPECT_THAT(out, HasSubstr("\x1b[91m"));  // light red (colour 9) for attribute 0x0C
  EXPECT_GT(out.rfind("\x1b[5;3H"), out.rfind("╝")) << "cursor left at column 3, row 5";
}

TEST_F(TerminalOnPty, OnlyChangedCellsAreSent) {
  Backend& b = start();
  Frame f;
  for (int y = 1; y <= 25; ++y) f.text(1, y, std::string(80, 'x'), 0x17);
  b.present_text(f.at(1, 1));
  const std::string full = drain(master_);
  EXPECT_GT(full.size(), 2000u);

  // The same picture again: nothing to send.
  b.present_text(f.at(1, 1));
  EXPECT_EQ(drain(master_), "");

  // One cell: the glyph, its colour, and the cursor moves; nothing of the rest.
  f.text(40, 12, "\xDB", 0x4E);
  b.present_text(f.at(1, 1));
  const std::string one = drain(master_);
  SCOPED_TRACE(visible(one));
  RecordProperty("one_cell_update_bytes", static_cast<int>(one.size()));
  EXPECT_THAT(one, HasSubstr("█"));
  EXPECT_THAT(one, Not(HasSubstr("x")));
  EXPECT_LT(one.size(), 64u);

  // Only the cursor moves.
  b.present_text(f.at(10, 20));
  const std::string cursor = drain(master_);
  EXPECT_EQ(cursor, "\x1b[20;10H") << visible(cursor);
}

TEST_F(TerminalOnPty, CursorShapes) {
  Backend& b = start();
  Frame f;
  b.present_text(f.at(1, 1, CursorShape::Normal));
  drain(master_);
  struct Case {
    CursorShape shape;
    const char* bytes;
  };
  for (const Case& c : {Case{CursorShape::Hidden, "\x1b[?25l"}, Case{CursorShape::Fat, "\x1b[?12;25h"},
                        Case{CursorShape::Normal, "\x1b[?12l\x1b[?25h"}}) {
    b.present_text(f.at(1, 1, c.shape));
    const std::string out = drain(master_);
    SCOPED_TRACE(visible(c.bytes));
    EXPECT_THAT(out, HasSubstr(c.bytes)) << visible(out);
  }
}

TEST_F(TerminalOnPty, KeysAsTheTerminalSendsThem) {
  start();
  drain(master_);
  struct Case {
    const char* name;
    std::string sent;
    std::vector<int> pc;
  };
  const Case cases[] = {
      {"F1", "\x1bOP", {0, 59}},
      {"F10", "\x1b[21~", {0, 68}},
      {"Up (keypad mode)", "\x1bOA", {0, 72}},
      {"Left", "\x1bOD", {0, 75}},
      {"Del", "\x1b[3~", {0, 83}},
      {"PgDn", "\x1b[6~", {0, 81}},
      {"Home", "\x1bOH", {0, 71}},
      {"Alt-X", "\x1bx", {0, 45}},
      {"Alt-X in the meta form", "\xf8", {0, 45}},
      {"Esc alone", "\x1b", {27}},
      {"Enter", "\r", {13}},
      {"Backspace", "\x7f", {8}},
      {"Ctrl-Y", "\x19", {25}},
      {"Ctrl-C is a key in raw mode", "\x03", {3}},
      {"a letter", "q", {'q'}},
      {"a umlaut as UTF-8", "\xc3\xa4", {0x84}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    type(master_, c.sent);
    EXPECT_EQ(keys(c.pc.size()), c.pc);
    EXPECT_FALSE(backend_->key_waiting()) << "nothing more";
  }
}

TEST_F(TerminalOnPty, MouseReportsReachTheSinkInDriverUnits) {
  Backend& b = start();
  RecordingSink sink;
  b.set_mouse_sink(&sink);
  drain(master_);
  // SGR reports (xterm-256color's kmous): button;column;row, 1-based, M press / m release.
  type(master_, "\x1b[<0;11;6M");
  keys(1, 200);
  type(master_, "\x1b[<0;11;6m");
  keys(1, 200);
  type(master_, "\x1b[<35;80;25M");  // motion, no button, to the last cell
  keys(1, 200);
  type(master_, "\x1b[<2;1;1M");  // right button
  keys(1, 200);
  ASSERT_EQ(sink.events.size(), 4u);
  const MouseEvent want[] = {
      {MouseEvent::Kind::Press, 80, 40, kMouseLeft},
      {MouseEvent::Kind::Release, 80, 40, kMouseLeft},
      {MouseEvent::Kind::Move, 632, 192, 0},
      {MouseEvent::Kind::Press, 0, 0, kMouseRight},
  };
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(sink.events[i].kind, want[i].kind);
    EXPECT_EQ(sink.events[i].x, want[i].x);
    EXPECT_EQ(sink.events[i].y, want[i].y);
    EXPECT_EQ(sink.events[i].button, want[i].button);
  }
  EXPECT_FALSE(b.key_waiting()) << "mouse reports are no keys";
}

TEST_F(TerminalOnPty, WithoutMouseTheTerminalsMouseIsLeftAlone) {
  TerminalConfig c;
  c.mouse = false;
  Backend& b = start(c);
  const std::string out = drain(master_);
  EXPECT_FALSE(b.has_mouse());
  EXPECT_THAT(out, Not(HasSubstr("\x1b[?1003h")));
  EXPECT_THAT(out, Not(HasSubstr("\x1b[?1000h")));
  EXPECT_THAT(out, Not(HasSubstr("1006;1000h")));
}

TEST_F(TerminalOnPty, TerminalWithoutMouseReportingOrColours) {
  // vt100: no mouse report (kmous), no colours: still a usable screen.
  TerminalConfig c;
  c.in_fd = slave_;
  c.out_fd = slave_;
  c.term = "vt100";
  backend_ = make_terminal_backend(c);
  EXPECT_FALSE(backend_->has_mouse());
  Frame f;
  f.text(1, 1, "plain text", 0x1E);
  backend_->present_text(f.at(1, 1));
  const std::string out = drain(master_);
  EXPECT_THAT(out, HasSubstr("plain text"));
  EXPECT_THAT(out, Not(HasSubstr("\x1b[?1003h")));
  EXPECT_THAT(out, Not(HasSubstr("\x1b[?1000h")));
}

TEST_F(TerminalOnPty, StartSetsAUtf8CharacterSetAndLeavesNumberFormattingAlone) {
  // A user locale for everything, and one without UTF-8 for the characters.
  struct Env {
    const char* name;
    std::string old;
    bool had;
  };
  Env env[] = {{"LC_ALL", "", false}, {"LC_CTYPE", "", false}, {"LC_NUMERIC", "", false}, {"LANG", "", false}};
  for (Env& e : env) {
    if (const char* v = std::getenv(e.name)) {
      e.old = v;
      e.had = true;
    }
  }
  ::unsetenv("LC_ALL");
  ::setenv("LC_CTYPE", "C", 1);
  ::setenv("LC_NUMERIC", "C.UTF-8", 1);
  ::setenv("LANG", "C.UTF-8", 1);
  start();
  const std::string numeric = std::setlocale(LC_NUMERIC, nullptr);
  const std::string codeset = ::nl_langinfo(CODESET);
  for (const Env& e : env) {
    if (e.had)
      ::setenv(e.name, e.old.c_str(), 1);
    else
      ::unsetenv(e.name);
  }
  EXPECT_EQ(numeric, "C") << "Str and Val rely on the decimal point of the C locale";
  EXPECT_EQ(codeset, "UTF-8") << "the glyphs need UTF-8 even where the user's locale lacks it";
  Frame f;
  f.text(1, 1, "\xC9\xF8");
  backend_->present_text(f.at(1, 1));
  EXPECT_THAT(drain(master_), HasSubstr("╔°"));
}

TEST_F(TerminalOnPty, BellRings) {
  Backend& b = start();
  drain(master_);
  b.bell();
  EXPECT_EQ(drain(master_), "\a");
}

TEST_F(TerminalOnPty, SmallTerminalGetsANoticeAndTheScreenComesBackWhenLarger) {
  Backend& b = start();
  Frame f;
  f.text(5, 5, "before");
  b.present_text(f.at(1, 1));
  drain(master_);

  resize(60, 20);
  b.key_waiting();
  const std::string notice = drain(master_);
  // Broken at a blank to fit 60 columns.
  EXPECT_THAT(notice, HasSubstr("STELNAV needs a terminal of at least 80 x 25 characters;"));
  EXPECT_THAT(notice, HasSubstr("this one is 60 x 20.")) << visible(notice);
  EXPECT_THAT(notice, Not(HasSubstr("characters; this")));

  // While too small nothing of the program's screen is drawn.
  f.text(5, 6, "while small");
  b.present_text(f.at(1, 1));
  EXPECT_THAT(drain(master_), Not(HasSubstr("while small")));

  // Larger than 80 x 25: everything again, at the top left.
  resize(100, 30);
  b.key_waiting();
  const std::string back = drain(master_);
  SCOPED_TRACE(visible(back));
  EXPECT_THAT(back, HasSubstr("before"));
  EXPECT_THAT(back, HasSubstr("while small"));
  EXPECT_THAT(back, HasSubstr("\x1b[5;5H")) << "row 5 column 5 from the top left";
}

TEST_F(TerminalOnPty, ChildProgramGetsTheTerminalAndTheScreenIsRedrawnAfter) {
  Backend& b = start();
  Frame f;
  f.text(10, 10, "menu");
  b.present_text(f.at(1, 1));
  drain(master_);

  b.suspend();
  const std::string handed = drain(master_);
  EXPECT_THAT(handed, HasSubstr("\x1b[?1003l"));
  EXPECT_THAT(handed, HasSubstr("\x1b[?1036l"));
  EXPECT_THAT(handed, HasSubstr("\x1b[?1049l"));  // the user's screen
  termios t{};
  ASSERT_EQ(::tcgetattr(slave_, &t), 0);
  EXPECT_TRUE(t.c_lflag & ICANON) << "the child gets a cooked terminal";
  EXPECT_TRUE(t.c_lflag & ECHO);

  b.resume();
  const std::string back = drain(master_);
  SCOPED_TRACE(visible(back));
  EXPECT_THAT(back, HasSubstr("menu"));
  const std::size_t menu = back.find("menu");
  const std::size_t motion = back.rfind("\x1b[?1003h");
  ASSERT_NE(motion, std::string::npos);
  EXPECT_GT(motion, menu) << "any-motion mode follows curses' own mouse mode";
  EXPECT_THAT(back, HasSubstr("\x1b[?1036h"));
  ASSERT_EQ(::tcgetattr(slave_, &t), 0);
  EXPECT_FALSE(t.c_lflag & (ICANON | ECHO)) << "raw again";
}

TEST_F(TerminalOnPty, WaitingSleepsAfterTheFirstEmptyPollAndWakesOnInput) {
  TerminalConfig c;
  c.idle_sleep_ms = 40;
  Backend& b = start(c);
  int flushes = 0;
  b.set_flush_hook([&] { ++flushes; });
  drain(master_);

  type(master_, "a");
  ASSERT_EQ(keys(1), std::vector<int>{'a'});
  // Activity just now: the first empty poll answers at once, the next one sleeps.
  auto t0 = Clock::now();
  EXPECT_FALSE(b.key_waiting());
  const auto first = Clock::now() - t0;
  t0 = Clock::now();
  EXPECT_FALSE(b.key_waiting());
  const auto second = Clock::now() - t0;
  EXPECT_LT(first, std::chrono::milliseconds(15));
  EXPECT_GE(second, std::chrono::milliseconds(35));
  EXPECT_GT(flushes, 2) << "every key_waiting presents the picture first";

  // A program that draws between its polls is at work: a changed picture counts as activity.
  Frame f;
  f.text(1, 1, "busy");
  b.present_text(f.at(1, 1));
  t0 = Clock::now();
  EXPECT_FALSE(b.key_waiting());
  EXPECT_LT(Clock::now() - t0, std::chrono::milliseconds(15));
  t0 = Clock::now();
  b.present_text(f.at(1, 1));  // nothing new
  EXPECT_FALSE(b.key_waiting());
  EXPECT_GE(Clock::now() - t0, std::chrono::milliseconds(35));

  // A program polling in a loop for a while costs almost no CPU.
  rusage r0{}, r1{};
  ::getrusage(RUSAGE_THREAD, &r0);
  t0 = Clock::now();
  while (Clock::now() - t0 < std::chrono::milliseconds(600)) b.key_waiting();
  ::getrusage(RUSAGE_THREAD, &r1);
  const auto cpu_us = [](const rusage& r) {
    return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000000LL + r.ru_utime.tv_usec + r.ru_stime.tv_usec;
  };
  const double wall_us = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
  EXPECT_LT(static_cast<double>(cpu_us(r1) - cpu_us(r0)) / wall_us, 0.02);

  // Reading the mouse driver in a loop sleeps the same way.
  t0 = Clock::now();
  for (int i = 0; i < 5; ++i) b.mouse_polled();
  EXPECT_GE(Clock::now() - t0, std::chrono::milliseconds(4 * 35));
}

TEST_F(TerminalOnPty, InputEndsTheSleepAtOnce) {
  TerminalConfig c;
  c.idle_sleep_ms = 2000;
  Backend& b = start(c);
  drain(master_);
  b.key_waiting();  // the first empty poll
  std::thread typist([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    type(master_, "z");
  });
  const auto t0 = Clock::now();
  bool got = false;
  while (!got && Clock::now() - t0 < std::chrono::seconds(5)) got = b.key_waiting();
  const auto waited = Clock::now() - t0;
  typist.join();
  EXPECT_TRUE(got);
  EXPECT_EQ(b.read_key(), 'z');
  EXPECT_LT(waited, std::chrono::milliseconds(600));
}

TEST_F(TerminalOnPty, DelayPresentsThenSleepsForReal) {
  Backend& b = start();
  int flushes = 0;
  b.set_flush_hook([&] { ++flushes; });
  const auto t0 = Clock::now();
  b.delay(120);
  EXPECT_GE(Clock::now() - t0, std::chrono::milliseconds(120));
  EXPECT_EQ(flushes, 1);
}

TEST_F(TerminalOnPty, ClockOptionStartsTheRunsClockThere) {
  TerminalConfig c;
  c.clock = DateTime{2024, 2, 29, 4, 23, 59, 58, 50};
  Backend& b = start(c);
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  const DateTime t = b.now();
  // 23:59:58.50 plus the time gone by (150 ms and a little): still 29 February, 23:59:58 or 59.
  EXPECT_EQ(t.year, 2024);
  EXPECT_EQ(t.month, 2);
  EXPECT_EQ(t.day, 29);
  EXPECT_EQ(t.hour, 23);
  EXPECT_EQ(t.minute, 59);
  EXPECT_TRUE(t.second == 58 || t.second == 59) << t.second;
  EXPECT_TRUE(t.second == 59 || t.hundredths >= 65) << t.hundredths;
}

TEST_F(TerminalOnPty, GraphicsGoThroughTheEncoderAndTextComesBackWhole) {
  TerminalConfig c;
  int calls = 0;
  c.graphics = [&](const GraphicsFrame& g, int cols, int rows) {
    ++calls;
    EXPECT_EQ(cols, 80);
    EXPECT_EQ(rows, 25);
    EXPECT_EQ(g.pixels[0], 3);
    return TerminalPicture{"<picture>", 80, 25};
  };
  Backend& b = start(c);
  RecordingSink sink;
  b.set_mouse_sink(&sink);
  Frame f;
  f.text(2, 2, "text screen");
  b.present_text(f.at(1, 1));
  drain(master_);

  std::vector<std::uint8_t> pixels(640 * 480, 3);
  b.present_graphics(GraphicsFrame{640, 480, pixels.data(), {}});
  const std::string pic = drain(master_);
  EXPECT_EQ(calls, 1);
  EXPECT_THAT(pic, HasSubstr("<picture>\x1b[0m"));

  // Over the picture the pointer is in pixels: cell 41, 13 of 80 x 25 is 320, 230.
  type(master_, "\x1b[<35;41;13M");
  b.key_waiting();
  b.key_waiting();
  ASSERT_FALSE(sink.events.empty());
  EXPECT_EQ(sink.events.back().x, 320);
  EXPECT_EQ(sink.events.back().y, 230);

  b.present_text(f.at(1, 1));
  const std::string text = drain(master_);
  EXPECT_THAT(text, HasSubstr("text screen"));
  EXPECT_THAT(text, HasSubstr("\x1b[H\x1b[2J")) << "the picture is cleared away";
}

TEST_F(TerminalOnPty, ProgramsShowGraphicsAsHalfBlocks) {
  // The configuration every program gets: a graphics screen of one colour (the PC's red, palette
  // entry 4 = AA0000) fills the 80 x 25 cells with upper half blocks in red on red.
  TerminalConfig c = terminal_config(Options{});
  Backend& b = start(c);
  drain(master_);
  std::vector<std::uint8_t> pixels(640 * 480, 4);
  GraphicsFrame g{640, 480, pixels.data(), {}};
  g.palette[4] = Rgb{0xAA, 0x00, 0x00};
  b.present_graphics(g);
  const std::string out = drain(master_);
  std::size_t blocks = 0;
  for (std::size_t at = out.find("▀"); at != std::string::npos; at = out.find("▀", at + 1)) {
    ++blocks;
  }
  EXPECT_EQ(blocks, 80u * 25u);
  EXPECT_THAT(out, HasSubstr("\x1b[31;41m")) << "red upper half on red lower half";
  EXPECT_THAT(out, HasSubstr("\x1b[25;1H")) << "rows placed from the top left";
}

TEST(HalfBlockEncoder, FillsALargerTerminal) {
  // A terminal of 120 x 40 cells shows the picture over all of them, finer than over 80 x 25; a
  // smaller one still gets the text screen's 80 x 25.
  std::vector<std::uint8_t> pixels(640 * 480, 4);
  const GraphicsFrame frame{640, 480, pixels.data(), {}};
  const TerminalPicture large = halfblock_encoder()(frame, 120, 40);
  EXPECT_EQ(large.cols, 120);
  EXPECT_EQ(large.rows, 40);
  std::size_t blocks = 0;
  for (std::size_t at = large.bytes.find("▀"); at != std::string::npos; at = large.bytes.find("▀", at + 1)) ++blocks;
  EXPECT_EQ(blocks, 120u * 40u);
  EXPECT_THAT(large.bytes, HasSubstr("\x1b[40;1H")) << "the last row of the terminal";
  const TerminalPicture small = halfblock_encoder()(frame, 70, 20);
  EXPECT_EQ(small.cols, 80);
  EXPECT_EQ(small.rows, 25);
}

TEST_F(TerminalOnPty, WithoutAnEncoderGraphicsShowNothing) {
  Backend& b = start();
  drain(master_);
  std::vector<std::uint8_t> pixels(640 * 480, 1);
  b.present_graphics(GraphicsFrame{640, 480, pixels.data(), {}});
  EXPECT_EQ(drain(master_), "");
}

// ---------------------------------------------------------------------------------------------
// The sixel probe at start-up. The terminal's side is played by a thread on the pty's master: it
// waits for the probe and answers it (or not).

class SixelProbe : public TerminalOnPty {
 protected:
  // Starts the backend while the terminal answers `answer` to the probe (nothing when empty).
  // Returns what the terminal got before it answered.
  std::string start_answering(TerminalConfig config, const std::string& answer) {
    std::string got;
    std::thread terminal([&] {
      const auto end = Clock::now() + std::chrono::seconds(3);
      while (got.find(kSixelProbe) == std::string::npos && Clock::now() < end) got += drain(master_, 20);
      if (!answer.empty()) type(master_, answer);
    });
    const auto t0 = Clock::now();
    start(config);
    started_in = Clock::now() - t0;
    terminal.join();
    return got;
  }

  // The pixel a pointer report on cell (col, row), 1-based, arrives as.
  std::pair<int, int> pointer_at(int col, int row) {
    RecordingSink sink;
    backend_->set_mouse_sink(&sink);
    type(master_, "\x1b[<35;" + std::to_string(col) + ";" + std::to_string(row) + "M");
    keys(1, 200);
    backend_->set_mouse_sink(nullptr);
    if (sink.events.empty()) return {-1, -1};
    return {sink.events.back().x, sink.events.back().y};
  }

  // A graphics screen shown; what the terminal got.
  std::string show_picture(std::uint8_t colour = 4) {
    pixels_.assign(640 * 480, colour);
    GraphicsFrame g{640, 480, pixels_.data(), {}};
    g.palette[4] = Rgb{0xAA, 0x00, 0x00};
    backend_->present_graphics(g);
    return drain(master_);
  }

  void set_window(int cols, int rows, int xpixel, int ypixel) {
    winsize ws{static_cast<unsigned short>(rows), static_cast<unsigned short>(cols),
               static_cast<unsigned short>(xpixel), static_cast<unsigned short>(ypixel)};
    ASSERT_EQ(::ioctl(master_, TIOCSWINSZ, &ws), 0);
  }

  std::chrono::steady_clock::duration started_in{};
  std::vector<std::uint8_t> pixels_;
};

const std::string kXtermVt340 = "\x1b[?63;1;2;4;6;9;15;16;22;28c";

TEST_F(SixelProbe, ASixelTerminalGetsSixelPagesAndPointerPixelsFromItsCellSize) {
  struct Case {
    const char* name;
    int cols, rows, xpixel, ypixel;  // the window
    std::string answer;
    int col, row;  // a pointer report on this cell (1-based) ...
    int x, y;      // ... is this pixel
  };
  const Case cases[] = {
      {"10 x 20 cells from the window's pixel size (with its border)", 80, 25, 804, 504,
       "\x1b[?2;0;800;500S" + kXtermVt340, 31, 11, 300, 200},
      {"10 x 20 cells from the sixel area", 80, 25, 0, 0, "\x1b[?2;0;800;500S" + kXtermVt340, 31, 11, 300, 200},
      {"a sixel area smaller than the window is not its size", 120, 40, 1204, 804, "\x1b[?2;0;1000;800S" + kXtermVt340,
       65, 25, 640, 480},
      {"a sixel area smaller than the window is not its size (inside)", 120, 40, 1204, 804,
       "\x1b[?2;0;1000;800S" + kXtermVt340, 8, 3, 70, 40},
      {"no size told: the picture over the 80 x 25 cells", 80, 25, 0, 0, "\x1b[?62;4c", 41, 13, 320, 230},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    set_window(c.cols, c.rows, c.xpixel, c.ypixel);
    TerminalConfig config;
    config.sixel = SixelUse::Detect;
    config.graphics = [](const GraphicsFrame&, int, int) { return TerminalPicture{"<half blocks>", 80, 25}; };
    const std::string before = start_answering(config, c.answer);
    EXPECT_EQ(before.substr(0, kSixelProbe.size()), kSixelProbe) << visible(before);
    EXPECT_LT(started_in, std::chrono::milliseconds(150)) << "an answer ends the wait";
    Frame f;
    f.text(1, 1, "text");
    backend_->present_text(f.at(1, 1));
    drain(master_);

    const std::string first = show_picture();
    SCOPED_TRACE(visible(first.substr(0, 80)));
    const std::size_t page = first.find("\x1b[?80h\x1bP");
    ASSERT_NE(page, std::string::npos) << "a sixel page";
    EXPECT_EQ(first.find("<half blocks>"), std::string::npos);
    EXPECT_NE(first.substr(0, page).find("\x1b[H\x1b[2J"), std::string::npos)
        << "the text screen is cleared away first";
    EXPECT_THAT(first, HasSubstr("\x1b\\\x1b[?80l\x1b[0m")) << "the page ends in plain attributes";
    const std::pair<int, int> want{c.x, c.y};
    EXPECT_EQ(pointer_at(c.col, c.row), want);

    // A changed picture replaces the one on show without clearing the screen.
    const std::string second = show_picture(2);
    EXPECT_THAT(second, HasSubstr("\x1b[?80h\x1bP"));
    EXPECT_THAT(second, Not(HasSubstr("\x1b[2J")));
    backend_.reset();
    drain(master_, 10);
  }
}

TEST_F(SixelProbe, NoAnswerOrNoSixelKeepsTheGivenEncoderWithoutHanging) {
  struct Case {
    const char* name;
    SixelUse use;
    std::string answer;
    bool sixel;
  };
  const Case cases[] = {
      {"a terminal that never answers", SixelUse::Detect, "", false},
      {"a VT420 without sixel", SixelUse::Detect, "\x1b[?64;1;2;6;9;15;18;21;22c", false},
      {"a geometry answer alone is no sixel", SixelUse::Detect, "\x1b[?2;0;800;500S", false},
      {"sixel forced on a terminal that never answers", SixelUse::Always, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TerminalConfig config;
    config.sixel = c.use;
    config.graphics = [](const GraphicsFrame&, int, int) { return TerminalPicture{"<half blocks>", 80, 25}; };
    start_answering(config, c.answer);
    EXPECT_LT(started_in, std::chrono::milliseconds(700)) << "the probe gives up after 200 ms";
    const std::string out = show_picture();
    EXPECT_EQ(out.find("\x1b[?80h\x1bP") != std::string::npos, c.sixel) << visible(out.substr(0, 80));
    EXPECT_EQ(out.find("<half blocks>") != std::string::npos, !c.sixel);
    backend_.reset();
    drain(master_, 10);
  }
}

TEST_F(SixelProbe, KeysTypedWhileTheProbeWaitsAreKept) {
  TerminalConfig config;
  config.sixel = SixelUse::Detect;
  // "q" and F1 typed before the answer came, "z" right after it.
  start_answering(config, "q\x1bOP\x1b[?2;0;800;500S" + kXtermVt340 + "z");
  EXPECT_EQ(keys(4, 500), (std::vector<int>{'q', 0, 59, 'z'}));
  EXPECT_FALSE(backend_->key_waiting()) << "the answer itself is no key";
}

TEST_F(SixelProbe, AnAnswerTooLateForTheProbeIsNoKey) {
  TerminalConfig config;
  config.sixel = SixelUse::Detect;
  config.probe_timeout_ms = 50;
  start_answering(config, "");
  type(master_, kXtermVt340 + "k");
  EXPECT_EQ(keys(2, 300), std::vector<int>{'k'});
}

TEST_F(SixelProbe, AKittyTerminalGetsKittyPagesAndTheTextComesBackWithoutThePicture) {
  struct Case {
    const char* name;
    SixelUse sixel;
    KittyUse kitty;
    std::string answer;
    const char* picture;  // "kitty", "sixel" or "half blocks"
  };
  const Case cases[] = {
      {"kitty answers its query", SixelUse::Detect, KittyUse::Detect, "\x1b_Gi=31;OK\x1b\\\x1b[?62;22c", "kitty"},
      {"a terminal that takes both draws sixel", SixelUse::Detect, KittyUse::Detect,
       "\x1b_Gi=31;OK\x1b\\" + kXtermVt340, "sixel"},
      {"an error to the query is no", SixelUse::Detect, KittyUse::Detect, "\x1b_Gi=31;EINVAL\x1b\\\x1b[?62;22c",
       "half blocks"},
      {"kitty forced on a terminal that never answers", SixelUse::Never, KittyUse::Always, "", "kitty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    set_window(80, 25, 800, 500);
    TerminalConfig config;
    config.sixel = c.sixel;
    config.kitty = c.kitty;
    config.graphics = [](const GraphicsFrame&, int, int) { return TerminalPicture{"<half blocks>", 80, 25}; };
    const std::string before = start_answering(config, c.answer);
    EXPECT_EQ(before.substr(0, kKittyQuery.size()), kKittyQuery) << visible(before);
    Frame f;
    f.text(1, 1, "text");
    backend_->present_text(f.at(1, 1));
    drain(master_);
    const std::string shown = show_picture();
    const bool kitty = shown.find("\x1b_Ga=T,f=100,i=1,q=2,C=1,m=") != std::string::npos;
    EXPECT_EQ(kitty, std::string(c.picture) == "kitty") << visible(shown.substr(0, 120));
    EXPECT_EQ(shown.find("\x1b[?80h\x1bP") != std::string::npos, std::string(c.picture) == "sixel");
    EXPECT_EQ(shown.find("<half blocks>") != std::string::npos, std::string(c.picture) == "half blocks");
    if (kitty) {
      // The pointer reads pixels through the cell size of 10 x 20.
      const std::pair<int, int> want{300, 200};
      EXPECT_EQ(pointer_at(31, 11), want);
    }
    // Back to text: the kitty picture is taken away (it is not part of the text cells).
    backend_->present_text(f.at(1, 1));
    const std::string back = drain(master_);
    EXPECT_EQ(back.find(kKittyErase) != std::string::npos, kitty) << visible(back.substr(0, 80));
    EXPECT_THAT(back, HasSubstr("text"));
    backend_.reset();
    drain(master_, 10);
  }
}

TEST(TerminalConfig, GraphicsChoiceFromTheEnvironmentAndTheOptions) {
  struct Case {
    const char* name;
    const char* graphics;  // STELNAV_GRAPHICS, nullptr: not set
    const char* tmux;      // TMUX
    const char* sty;       // STY
    bool no_graphics;
    SixelUse want;
    KittyUse kitty;
  };
  const Case cases[] = {
      {"a plain terminal is asked", nullptr, nullptr, nullptr, false, SixelUse::Detect, KittyUse::Detect},
      {"inside tmux", nullptr, "/tmp/tmux-0/default,123,0", nullptr, false, SixelUse::Never, KittyUse::Never},
      {"inside screen", nullptr, nullptr, "123.pts-0.host", false, SixelUse::Never, KittyUse::Never},
      {"an empty TMUX is none", nullptr, "", nullptr, false, SixelUse::Detect, KittyUse::Detect},
      {"forced sixel, even inside tmux", "sixel", "/tmp/tmux-0/default,123,0", nullptr, false, SixelUse::Always,
       KittyUse::Never},
      {"forced kitty, even inside tmux", "kitty", "/tmp/tmux-0/default,123,0", nullptr, false, SixelUse::Never,
       KittyUse::Always},
      {"forced half blocks", "halfblocks", nullptr, nullptr, false, SixelUse::Never, KittyUse::Never},
      {"an unknown choice is no choice", "pixels", nullptr, nullptr, false, SixelUse::Detect, KittyUse::Detect},
      {"no graphics adapter: nothing to ask", nullptr, nullptr, nullptr, true, SixelUse::Never, KittyUse::Never},
      {"no graphics adapter, sixel forced", "sixel", nullptr, nullptr, true, SixelUse::Never, KittyUse::Never},
      {"no graphics adapter, kitty forced", "kitty", nullptr, nullptr, true, SixelUse::Never, KittyUse::Never},
  };
  const char* names[] = {"STELNAV_GRAPHICS", "TMUX", "STY"};
  std::optional<std::string> saved[3];
  for (int i = 0; i < 3; ++i)
    if (const char* v = std::getenv(names[i])) saved[i] = v;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const char* values[] = {c.graphics, c.tmux, c.sty};
    for (int i = 0; i < 3; ++i) {
      if (values[i] != nullptr)
        ::setenv(names[i], values[i], 1);
      else
        ::unsetenv(names[i]);
    }
    Options o;
    o.no_graphics = c.no_graphics;
    const TerminalConfig config = terminal_config(o);
    EXPECT_EQ(config.sixel, c.want);
    EXPECT_EQ(config.kitty, c.kitty);
    EXPECT_TRUE(config.graphics) << "half blocks unless the terminal takes sixel or kitty pictures";
  }
  for (int i = 0; i < 3; ++i) {
    if (saved[i])
      ::setenv(names[i], saved[i]->c_str(), 1);
    else
      ::unsetenv(names[i]);
  }
}

TEST(TerminalBackend, RefusesWhatIsNotATerminal) {
  int p[2];
  ASSERT_EQ(::pipe(p), 0);
  TerminalConfig c;
  c.in_fd = p[0];
  c.out_fd = p[1];
  c.term = kTerm;
  EXPECT_THROW(make_terminal_backend(c), std::runtime_error);
  ::close(p[0]);
  ::close(p[1]);
}

TEST(TerminalBackend, RefusesAnUnknownTerminalType) {
  int master = -1, slave = -1;
  ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  TerminalConfig c;
  c.in_fd = slave;
  c.out_fd = slave;
  c.term = "no-such-terminal-type";
  EXPECT_THROW(make_terminal_backend(c), std::runtime_error);
  // The failed start leaves the terminal free for the next one.
  c.term = kTerm;
  EXPECT_NO_THROW(make_terminal_backend(c));
  drain(master, 10);
  ::close(slave);
  ::close(master);
}

// ---------------------------------------------------------------------------------------------
// The program dies with the terminal in raw mode, mouse reporting on, alternate screen: the
// terminal must come back usable.

enum class Ending { Signal, Fault, Exit };

struct EndCase {
  const char* name;
  Ending how;
  int sig;
};

void run_child_until_killed(int ready_fd, Ending how, int sig) {
  ::unsetenv("LINES");
  ::unsetenv("COLUMNS");
  TerminalConfig c;
  c.term = kTerm;
  auto b = make_terminal_backend(c);
  Frame f;
  f.text(1, 1, "child up");
  b->present_text(f.at(1, 1, CursorShape::Hidden));
  if (::write(ready_fd, "r", 1) != 1) ::_exit(90);
  if (how == Ending::Exit) std::exit(5);  // no destructor runs
  if (how == Ending::Fault) {
    void* page = ::mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    *static_cast<volatile int*>(page) = 1;  // a real fault of the processor
  }
  if (how == Ending::Signal && (sig == SIGABRT || sig == SIGSEGV)) ::raise(sig);
  for (;;) b->key_waiting();
}

TEST(TerminalRestore, TerminalIsUsableAfterTheProgramDies) {
  const EndCase cases[] = {
      {"SIGTERM", Ending::Signal, SIGTERM},
      {"SIGINT", Ending::Signal, SIGINT},
      {"SIGHUP", Ending::Signal, SIGHUP},
      {"SIGQUIT", Ending::Signal, SIGQUIT},
      {"abort()", Ending::Signal, SIGABRT},
      {"SIGSEGV raised", Ending::Signal, SIGSEGV},
      {"a real segmentation fault", Ending::Fault, SIGSEGV},
      {"exit() past the destructors", Ending::Exit, 0},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    winsize ws{25, 80, 0, 0};
    int master = -1;
    const pid_t pid = ::forkpty(&master, nullptr, nullptr, &ws);
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(ready[0]);
      run_child_until_killed(ready[1], c.how, c.sig);
      ::_exit(91);
    }
    ::close(ready[1]);
    std::string out;
    char r = 0;
    pollfd p{ready[0], POLLIN, 0};
    // Keep reading the terminal while the child starts, so it never blocks on a full buffer.
    for (int i = 0; i < 100 && ::poll(&p, 1, 0) == 0; ++i) out += drain(master, 50);
    ASSERT_EQ(::read(ready[0], &r, 1), 1) << "child did not start";
    ::close(ready[0]);
    out += drain(master, 50);
    ASSERT_THAT(out, HasSubstr("child up"));
    ASSERT_THAT(out, HasSubstr("\x1b[?1003h"));

    if (c.how == Ending::Signal && c.sig != SIGABRT && c.sig != SIGSEGV) ::kill(pid, c.sig);
    int status = 0;
    pid_t ended = 0;
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while ((ended = ::waitpid(pid, &status, WNOHANG)) == 0 && Clock::now() < deadline) {
      out += drain(master, 10);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    out += drain(master, 50);
    termios t{};
    const bool got_modes = ::tcgetattr(master, &t) == 0;
    ::close(master);
    if (ended != pid) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      ADD_FAILURE() << "child did not end";
      continue;
    }

    if (c.how == Ending::Exit) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 5);
    } else if (c.how == Ending::Signal && c.sig != SIGSEGV) {
      EXPECT_TRUE(WIFSIGNALED(status)) << "status " << status;
      if (WIFSIGNALED(status)) {
        EXPECT_EQ(WTERMSIG(status), c.sig);
      }
    } else {
      // A crash ends with the signal, or with the sanitizer's report and its exit code.
      EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) != 0));
    }
    const std::size_t reset = out.rfind("\x1b[?1003l");
    ASSERT_NE(reset, std::string::npos) << visible(out.substr(out.size() > 300 ? out.size() - 300 : 0));
    const std::string tail = out.substr(reset);
    for (const char* mode : {"\x1b[?1000l", "\x1b[?1006l", "\x1b[?1036l", "\x1b[?1l", "\x1b[?25h", "\x1b[?1049l"}) {
      EXPECT_THAT(tail, HasSubstr(mode)) << visible(mode);
    }
    ASSERT_TRUE(got_modes);
    EXPECT_TRUE(t.c_lflag & ICANON);
    EXPECT_TRUE(t.c_lflag & ECHO);
    EXPECT_TRUE(t.c_lflag & ISIG);
    EXPECT_TRUE(t.c_iflag & ICRNL);
  }
}

TEST(TerminalRestore, ASignalWhileAChildProgramHasTheTerminalLeavesItsModesAlone) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  winsize ws{25, 80, 0, 0};
  int master = -1;
  const pid_t pid = ::forkpty(&master, nullptr, nullptr, &ws);
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::close(ready[0]);
    ::unsetenv("LINES");
    ::unsetenv("COLUMNS");
    TerminalConfig c;
    c.term = kTerm;
    auto b = make_terminal_backend(c);
    b->suspend();
    // What a child program would do with the terminal: its own modes.
    const char child[] = "child-program\x1b[?1049h\x1b[?1000h";
    if (::write(1, child, sizeof child - 1) < 0 || ::write(ready[1], "r", 1) != 1) ::_exit(90);
    for (;;) ::pause();
  }
  ::close(ready[1]);
  std::string out;
  pollfd p{ready[0], POLLIN, 0};
  for (int i = 0; i < 100 && ::poll(&p, 1, 0) == 0; ++i) out += drain(master, 50);
  char r = 0;
  ASSERT_EQ(::read(ready[0], &r, 1), 1);
  ::close(ready[0]);
  ::kill(pid, SIGTERM);
  int status = 0;
  ::waitpid(pid, &status, 0);
  out += drain(master, 50);
  ::close(master);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
  const std::size_t child = out.find("child-program");
  ASSERT_NE(child, std::string::npos);
  EXPECT_EQ(out.find("\x1b[?1049l", child), std::string::npos) << visible(out.substr(child));
  EXPECT_EQ(out.find("\x1b[?1000l", child), std::string::npos) << visible(out.substr(child));
}

}  // namespace
}  // namespace platform
