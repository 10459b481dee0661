// The terminal backend in a real terminal: tmux on a private socket, 80 x 25 with the status line
// off, a shell in the pane that starts the program. Keys go in with send-keys, the screen comes
// back with capture-pane, and tmux's own view of the pane (cursor, mouse and keypad modes) tells
// whether the terminal was left usable.
//
// The program echoes what it gets on row 24 from column 3: "Last: key #N 'c'" for 32..126,
// "Last: key #N" for other ordinary keys, "Last: key #0,S" for extended keys, "Last: mouse C,R
// buttons B". Its frame title is " ► STELNAV platform demo ◄ " and Esc ends it.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/tmux_pane.h"

namespace {

using test_support::have_tmux;
using test_support::lines_of;
using Tmux = test_support::TmuxPane;

// The program under test: the suite's platform demo when it is built, else the probe.
#ifdef STELNAV_DEMO
constexpr const char* kProgram = STELNAV_DEMO;
#else
constexpr const char* kProgram = TERM_PROBE;
#endif

// UTF-8 characters of a line (each one string).
std::vector<std::string> chars_of(const std::string& line) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < line.size();) {
    const unsigned char c = static_cast<unsigned char>(line[i]);
    const std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    out.push_back(line.substr(i, len));
    i += len;
  }
  return out;
}

// The 1-based column where text starts in a screen line, 0 when it is not there.
int column_of(const std::string& line, const std::string& text) {
  const std::size_t at = line.find(text);
  if (at == std::string::npos) return 0;
  return static_cast<int>(chars_of(line.substr(0, at)).size()) + 1;
}

class TerminalInTmux : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!have_tmux()) GTEST_SKIP() << "tmux is not installed: the real-terminal tests need it";
  }

  // Starts the program in the pane; false when its screen did not come.
  bool start_program(Tmux& t, const std::string& args = "") {
    if (!t.start_shell()) return false;
    t.type_line(std::string(kProgram) + " " + args + "; echo exited-$?");
    return t.wait_text("STELNAV platform demo");
  }

  // The last event the program shows on row 24.
  bool shows_last(Tmux& t, const std::string& what) {
    return t.wait_for(
        [&](const std::string& s) {
          const auto rows = lines_of(s);
          return rows.size() >= 24 && column_of(rows[23], "Last: " + what) == 3;
        },
        3000);
  }

  // After the program ended: the shell answers, its typing echoes, no mode of the program is on.
  void expect_usable_terminal(Tmux& t) {
    t.type_line("echo ok-$((6*7))");
    EXPECT_TRUE(t.wait_text("ok-42")) << t.capture();
    EXPECT_NE(t.capture().find("echo ok-$((6*7))"), std::string::npos) << "typing echoes again";
    EXPECT_EQ(t.display("#{cursor_flag}"), "1") << "cursor visible";
    EXPECT_EQ(t.display("#{mouse_any_flag}#{mouse_all_flag}#{mouse_button_flag}"
                        "#{mouse_standard_flag}#{mouse_sgr_flag}"),
              "00000")
        << "no mouse reporting left on";
    EXPECT_EQ(t.display("#{alternate_on}"), "0") << "back on the shell's screen";
    EXPECT_EQ(t.display("#{keypad_cursor_flag}#{keypad_flag}"), "00") << "keypad modes off";
  }
};

// A character of the Unicode box-drawing block (U+2500..U+257F), as the frames are drawn.
bool is_box(const std::string& ch) {
  return ch.size() == 3 && static_cast<unsigned char>(ch[0]) == 0xE2 &&
         (static_cast<unsigned char>(ch[1]) == 0x94 || static_cast<unsigned char>(ch[1]) == 0x95);
}

TEST_F(TerminalInTmux, FrameTitleAndGlyphsShow) {
  Tmux t;
  ASSERT_TRUE(start_program(t)) << t.capture();
  const auto rows = t.screen();
  ASSERT_GE(rows.size(), 25u);
  const auto top = chars_of(rows[0]);
  ASSERT_EQ(top.size(), 80u) << rows[0];
  // The frame: box characters in the corners and along the top, down both sides to its bottom
  // line.
  EXPECT_TRUE(is_box(top[0]) && is_box(top[1]) && is_box(top[79])) << rows[0];
  int bottom = 0;
  for (int r = 2; r <= 25; ++r) {
    const auto c = chars_of(rows[static_cast<std::size_t>(r - 1)]);
    if (c.size() == 80 && is_box(c[0]) && is_box(c[79]))
      bottom = r;
    else
      break;
  }
  EXPECT_GE(bottom, 20) << "the frame's sides reach down to row 20 at least";
  if (bottom > 0) {
    const auto last = chars_of(rows[static_cast<std::size_t>(bottom - 1)]);
    EXPECT_TRUE(is_box(last[1]) && is_box(last[40]) && is_box(last[78]))
        << "bottom line " << rows[static_cast<std::size_t>(bottom - 1)];
  }
  EXPECT_NE(rows[0].find(" ► STELNAV platform demo ◄ "), std::string::npos) << rows[0];
  EXPECT_EQ(column_of(rows[23], "Last:"), 3) << rows[23];
}

TEST_F(TerminalInTmux, KeysArriveAsPcCodes) {
  Tmux t;
  ASSERT_TRUE(start_program(t)) << t.capture();
  struct Case {
    const char* tmux_key;
    const char* shown;
  };
  const Case cases[] = {
      {"F1", "key #0,59"},  {"F10", "key #0,68"},  {"M-x", "key #0,45"},   {"M-q", "key #0,16"},
      {"Up", "key #0,72"},  {"Down", "key #0,80"}, {"Left", "key #0,75"},  {"Right", "key #0,77"},
      {"DC", "key #0,83"},  {"Home", "key #0,71"}, {"PPage", "key #0,73"}, {"C-y", "key #25"},
      {"Enter", "key #13"}, {"BSpace", "key #8"},  {"a", "key #97 'a'"},   {"Z", "key #90 'Z'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tmux_key);
    t.keys(c.tmux_key);
    EXPECT_TRUE(shows_last(t, c.shown)) << t.row(24);
  }
}

TEST_F(TerminalInTmux, MouseReportsArriveAsDriverEvents) {
  Tmux t;
  ASSERT_TRUE(start_program(t)) << t.capture();
  ASSERT_EQ(t.display("#{mouse_all_flag}"), "1") << "any-motion reporting is on";
  // Mouse reports as tmux-256color's terminal sends them: ESC [ M, then 32 + button code,
  // 32 + column, 32 + row (1-based). Left press at 11,6 (0x20 0x2b 0x26), release (code 3).
  t.hex("1b 5b 4d 20 2b 26");
  EXPECT_TRUE(shows_last(t, "mouse 11,6 buttons 1")) << t.row(24);
  t.hex("1b 5b 4d 23 2b 26");
  EXPECT_TRUE(shows_last(t, "mouse 11,6 buttons 0")) << t.row(24);
  // Motion without a button (32 + 35) to 40,20.
  t.hex("1b 5b 4d 43 48 34");
  EXPECT_TRUE(shows_last(t, "mouse 40,20 buttons 0")) << t.row(24);
}

TEST_F(TerminalInTmux, NoMouseLeavesTheTerminalsMouseToTheTerminal) {
  Tmux t;
  ASSERT_TRUE(start_program(t, "--no-mouse")) << t.capture();
  EXPECT_EQ(t.display("#{mouse_any_flag}#{mouse_all_flag}"), "00");
  t.keys("F1");
  EXPECT_TRUE(shows_last(t, "key #0,59")) << t.row(24);
}

TEST_F(TerminalInTmux, ColoursAreTheSixteenPcColours) {
  // The probe's row 5 has the sixteen PC colours 0..15 in order as full blocks on blue. tmux
  // writes the colour changes as SGR: the PC order black, blue, green, cyan, red, magenta, brown,
  // grey is 30 34 32 36 31 35 33 37; the bright half is 90..97 on a 16-colour terminal, bold with
  // 30..37 on an 8-colour one.
  struct Case {
    const char* term;
    const char* row5;
  };
  const Case cases[] = {
      {"tmux-256color",
       "\x1b[30m█\x1b[34m█\x1b[32m█\x1b[36m█\x1b[31m█\x1b[35m█\x1b[33m█\x1b[37m█"
       "\x1b[90m█\x1b[94m█\x1b[92m█\x1b[96m█\x1b[91m█\x1b[95m█\x1b[93m█\x1b[97m█"},
      {"screen",
       "\x1b[30m\x1b[44m█\x1b[34m█\x1b[32m█\x1b[36m█\x1b[31m█\x1b[35m█\x1b[33m█\x1b[37m█"
       "\x1b[1m\x1b[30m█\x1b[34m█\x1b[32m█\x1b[36m█\x1b[31m█\x1b[35m█\x1b[33m█\x1b[37m█"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term);
    Tmux t(c.term);
    ASSERT_TRUE(t.start_shell());
    t.type_line(std::string(TERM_PROBE) + "; echo exited-$?");
    ASSERT_TRUE(t.wait_text("STELNAV platform demo")) << t.capture();
    const std::string screen = t.capture("-e");
    const auto rows = lines_of(screen);
    ASSERT_GE(rows.size(), 5u);
    EXPECT_NE(rows[4].find(c.row5), std::string::npos) << rows[4];
    const std::string before_frame = rows[0].substr(0, rows[0].find("╔"));
    EXPECT_NE(before_frame.find("44m"), std::string::npos)
        << "the frame is on blue from the first cell: " << before_frame;
  }
}

TEST_F(TerminalInTmux, IdleProgramUsesNoCpu) {
  Tmux t;
  ASSERT_TRUE(start_program(t)) << t.capture();
  const int pid = t.program_pid();
  ASSERT_GT(pid, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const double share = test_support::cpu_share_over(pid, std::chrono::seconds(2));
  ASSERT_GE(share, 0.0) << "no CPU time readable for " << pid;
  EXPECT_LT(share, 0.02) << "share of a core: " << share;
  RecordProperty("idle_cpu_share_percent", std::to_string(share * 100.0));
}

TEST_F(TerminalInTmux, TerminalIsUsableAfterEscAndAfterSigterm) {
  {
    Tmux t;
    ASSERT_TRUE(start_program(t)) << t.capture();
    t.keys("Escape");
    EXPECT_TRUE(t.wait_text("exited-0")) << t.capture();
    expect_usable_terminal(t);
  }
  {
    Tmux t;
    ASSERT_TRUE(start_program(t)) << t.capture();
    const int pid = t.program_pid();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    EXPECT_TRUE(t.wait_text("exited-143")) << t.capture();  // 128 + SIGTERM: it died of it
    expect_usable_terminal(t);
  }
}

TEST_F(TerminalInTmux, SmallWindowShowsTheNoticeAndTheScreenComesBack) {
  Tmux t;
  ASSERT_TRUE(start_program(t)) << t.capture();
  t.keys("a");
  ASSERT_TRUE(shows_last(t, "key #97 'a'"));
  t.resize(60, 20);
  // The notice is broken into lines to fit; read as one text it is the whole sentence.
  EXPECT_TRUE(t.wait_for([](const std::string& s) {
    std::string flat;
    for (char c : s) {
      const char d = c == '\n' ? ' ' : c;
      if (!(d == ' ' && !flat.empty() && flat.back() == ' ')) flat += d;
    }
    return flat.find("STELNAV needs a terminal of at least 80 x 25 characters; this one is 60 x 20.") !=
           std::string::npos;
  })) << t.capture();
  t.keys("b");  // typed while small: taken, shown when the screen is back
  t.resize(80, 25);
  EXPECT_TRUE(t.wait_text("STELNAV platform demo")) << t.capture();
  EXPECT_TRUE(shows_last(t, "key #98 'b'")) << t.row(24);
}

}  // namespace
