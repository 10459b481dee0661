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

namespace {

using Clock = std::chrono::steady_clock;

// The program under test: the suite's platform demo when it is built, else the probe.
#ifdef STELNAV_DEMO
constexpr const char* kProgram = STELNAV_DEMO;
#else
constexpr const char* kProgram = TERM_PROBE;
#endif

std::string run(const std::string& command, int* status = nullptr) {
  std::string out;
  FILE* p = ::popen(command.c_str(), "r");
  if (p == nullptr) return out;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  const int st = ::pclose(p);
  if (status != nullptr) *status = st;
  return out;
}

bool have_tmux() {
  int status = -1;
  run("command -v tmux >/dev/null 2>&1", &status);
  return status == 0;
}

std::vector<std::string> lines_of(const std::string& s) {
  std::vector<std::string> lines;
  std::istringstream in(s);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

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

class Tmux {
 public:
  explicit Tmux(const std::string& term = "tmux-256color") {
    static int counter = 0;
    socket_ = "stelnav-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    dir_ = "/tmp/" + socket_;
    ::mkdir(dir_.c_str(), 0700);
    std::ofstream(dir_ + "/tmux.conf") << "set -g status off\n"
                                       << "set -g default-terminal " << term << "\n"
                                       << "set -g escape-time 0\n";
    // Its own server, even when the tests run inside another tmux.
    tmux_ = "env -u TMUX LC_ALL=C.UTF-8 LANG=C.UTF-8 tmux -L " + socket_ + " -f " + dir_ + "/tmux.conf ";
  }
  ~Tmux() {
    run(tmux_ + "kill-server >/dev/null 2>&1");
    run("rm -rf " + dir_);
  }

  bool start() {
    int status = -1;
    run(tmux_ + "new-session -d -x 80 -y 25 -s t \"env PS1='sh$ ' /bin/sh\" 2>&1", &status);
    return status == 0 && wait_for([](const std::string& s) { return s.find("sh$") != std::string::npos; });
  }

  void keys(const std::string& keys) { run(tmux_ + "send-keys -t t " + keys); }
  void hex(const std::string& bytes) { run(tmux_ + "send-keys -t t -H " + bytes); }
  void type_line(const std::string& text) { run(tmux_ + "send-keys -t t -l '" + text + "' \\; send-keys -t t Enter"); }

  std::string capture(const std::string& flags = "") {
    return run(tmux_ + "capture-pane -t t -p " + flags);
  }
  std::vector<std::string> screen() { return lines_of(capture()); }
  std::string display(const std::string& format) {
    std::string s = run(tmux_ + "display-message -t t -p '" + format + "'");
    while (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
  }
  void resize(int cols, int rows) {
    run(tmux_ + "resize-window -t t -x " + std::to_string(cols) + " -y " + std::to_string(rows));
  }

  bool wait_for(const std::function<bool(const std::string&)>& ok, int timeout_ms = 5000,
                const std::string& flags = "") {
    const auto end = Clock::now() + std::chrono::milliseconds(timeout_ms);
    do {
      if (ok(capture(flags))) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (Clock::now() < end);
    return false;
  }
  bool wait_text(const std::string& text, int timeout_ms = 5000) {
    return wait_for([&](const std::string& s) { return s.find(text) != std::string::npos; },
                    timeout_ms);
  }

  // Row (1-based) of the screen, with trailing blanks cut.
  std::string row(int n) {
    const auto rows = screen();
    if (n < 1 || static_cast<std::size_t>(n) > rows.size()) return {};
    std::string r = rows[static_cast<std::size_t>(n - 1)];
    while (!r.empty() && r.back() == ' ') r.pop_back();
    return r;
  }

  // The pid of the program the pane's shell runs (its only child).
  int program_pid() {
    const std::string shell = display("#{pane_pid}");
    std::ifstream children("/proc/" + shell + "/task/" + shell + "/children");
    int pid = 0;
    children >> pid;
    return pid;
  }

 private:
  std::string socket_;
  std::string dir_;
  std::string tmux_;
};

long cpu_ticks(int pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Fields after the command name in parentheses: state is field 3, utime 14, stime 15.
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream rest(stat.substr(close + 2));
  std::string field;
  long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 14) utime = std::stol(field);
    if (i == 15) stime = std::stol(field);
  }
  return utime + stime;
}

class TerminalInTmux : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!have_tmux()) GTEST_SKIP() << "tmux is not installed: the real-terminal tests need it";
  }

  // Starts the program in the pane; false when its screen did not come.
  bool start_program(Tmux& t, const std::string& args = "") {
    if (!t.start()) return false;
    t.type_line(std::string(kProgram) + " " + args + "; echo exited-$?");
    return t.wait_text("STELNAV platform demo");
  }

  // The last event the program shows on row 24.
  bool shows_last(Tmux& t, const std::string& what) {
    return t.wait_for([&](const std::string& s) {
      const auto rows = lines_of(s);
      return rows.size() >= 24 && column_of(rows[23], "Last: " + what) == 3;
    }, 3000);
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
    if (c.size() == 80 && is_box(c[0]) && is_box(c[79])) bottom = r;
    else break;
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
      {"F1", "key #0,59"},   {"F10", "key #0,68"},  {"M-x", "key #0,45"}, {"M-q", "key #0,16"},
      {"Up", "key #0,72"},   {"Down", "key #0,80"}, {"Left", "key #0,75"}, {"Right", "key #0,77"},
      {"DC", "key #0,83"},   {"Home", "key #0,71"}, {"PPage", "key #0,73"}, {"C-y", "key #25"},
      {"Enter", "key #13"},  {"BSpace", "key #8"},  {"a", "key #97 'a'"}, {"Z", "key #90 'Z'"},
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
    ASSERT_TRUE(t.start());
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
  const long before = cpu_ticks(pid);
  const auto t0 = Clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(2));
  const long after = cpu_ticks(pid);
  const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
  ASSERT_GE(before, 0);
  const double share = static_cast<double>(after - before) /
                       static_cast<double>(::sysconf(_SC_CLK_TCK)) / seconds;
  EXPECT_LT(share, 0.02) << "ticks used: " << after - before;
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
