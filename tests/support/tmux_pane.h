// Real-terminal test support: a tmux pane of 80 x 25 on a private tmux server (status line off,
// no escape delay), driven with send-keys and read back with capture-pane, and the CPU time a
// process used, from /proc/PID/stat. Used by the real-terminal tests of the terminal
// backend, the kit and the programs.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/process.h"

namespace test_support {

inline bool have_tmux() {
  int status = -1;
  run_command("command -v tmux >/dev/null 2>&1", &status);
  return status == 0;
}

// utime + stime of a process, in clock ticks; -1 when it cannot be read.
inline long long cpu_ticks(long pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The command name in parentheses may hold blanks: the fields are counted after its end
  // (state is field 3, utime 14, stime 15).
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream rest(stat.substr(close + 2));
  std::string field;
  long long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 14) utime = std::stoll(field);
    if (i == 15) stime = std::stoll(field);
  }
  return utime + stime;
}

// The share of one core that process pid uses while the caller waits `span`.
inline double cpu_share_over(long pid, std::chrono::milliseconds span) {
  const long long before = cpu_ticks(pid);
  const auto t0 = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(span);
  const long long after = cpu_ticks(pid);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  if (before < 0 || after < 0) return -1;
  return static_cast<double>(after - before) / static_cast<double>(::sysconf(_SC_CLK_TCK)) / seconds;
}

inline std::vector<std::string> lines_of(const std::string& s) {
  std::vector<std::string> lines;
  std::istringstream in(s);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// One pane "t" of 80 x 25 on a tmux server of its own (even when the tests run inside another
// tmux), with UTF-8 and the given terminal type. The server and its folder go with the object.
class TmuxPane {
 public:
  explicit TmuxPane(const std::string& term = "tmux-256color") {
    static int counter = 0;
    socket_ = "stelnav-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    dir_ = "/tmp/" + socket_;
    ::mkdir(dir_.c_str(), 0700);
    std::ofstream(dir_ + "/tmux.conf") << "set -g status off\n"
                                       << "set -g default-terminal " << term << "\n"
                                       << "set -g escape-time 0\n";
    tmux_ = "env -u TMUX LC_ALL=C.UTF-8 LANG=C.UTF-8 tmux -L " + socket_ + " -f " + dir_ + "/tmux.conf ";
  }
  ~TmuxPane() {
    run_command(tmux_ + "kill-server >/dev/null 2>&1");
    run_command("rm -rf " + shell_quoted(dir_));
  }
  TmuxPane(const TmuxPane&) = delete;
  TmuxPane& operator=(const TmuxPane&) = delete;

  // Starts the pane with a shell command line, in folder cwd when one is given.
  bool start(const std::string& command, const std::string& cwd = "") {
    int status = -1;
    run_command(tmux_ + "new-session -d -x 80 -y 25 -s t " + (cwd.empty() ? "" : "-c " + shell_quoted(cwd) + " ") +
                    shell_quoted(command) + " 2>&1",
                &status);
    return status == 0;
  }
  // Starts the pane with an interactive shell and waits for its prompt.
  bool start_shell() {
    return start("env PS1='sh$ ' /bin/sh") &&
           wait_for([](const std::string& s) { return s.find("sh$") != std::string::npos; });
  }

  // A pause after every key or text sent (so that an Esc is never read together with the key
  // after it as an Alt key, for a program that reads slowly).
  void set_key_pause(std::chrono::milliseconds pause) { pause_ = pause; }

  // Keys by tmux's names ("F1", "C-y", "Escape", ...), bytes in hex, a literal text, a line.
  void keys(const std::string& names) { send("send-keys -t t " + names); }
  void hex(const std::string& bytes) { send("send-keys -t t -H " + bytes); }
  // "--": a text that begins with "-" is text, not an option of send-keys.
  void text(const std::string& s) { send("send-keys -t t -l -- " + shell_quoted(s)); }
  void type_line(const std::string& s) {
    send("send-keys -t t -l -- " + shell_quoted(s) + " \\; send-keys -t t Enter");
  }

  // Mouse reports as the pane's terminal sends them to a program that asked for them (the X10
  // encoding: ESC [ M, then 32 + the button code, 32 + column, 32 + row, 1-based): the pointer
  // moved without a button, the left button pressed and released, a whole left click.
  void mouse_move(int column, int row) { mouse_report(32 + 3, column, row); }
  void mouse_press(int column, int row) { mouse_report(0, column, row); }
  void mouse_release(int column, int row) { mouse_report(3, column, row); }
  void click(int column, int row) {
    mouse_move(column, row);
    mouse_press(column, row);
    mouse_release(column, row);
  }

  std::string capture(const std::string& flags = "") { return run_command(tmux_ + "capture-pane -t t -p " + flags); }
  std::vector<std::string> screen() { return lines_of(capture()); }
  // Row n (1-based) of the screen, trailing blanks cut.
  std::string row(int n) {
    const auto rows = screen();
    if (n < 1 || static_cast<std::size_t>(n) > rows.size()) return {};
    std::string r = rows[static_cast<std::size_t>(n - 1)];
    while (!r.empty() && r.back() == ' ') r.pop_back();
    return r;
  }
  // tmux's own view of the pane (display-message formats such as "#{cursor_flag}").
  std::string display(const std::string& format) {
    std::string s = run_command(tmux_ + "display-message -t t -p " + shell_quoted(format));
    while (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
  }
  void resize(int cols, int rows) {
    run_command(tmux_ + "resize-window -t t -x " + std::to_string(cols) + " -y " + std::to_string(rows));
  }

  bool wait_for(const std::function<bool(const std::string&)>& ok, int timeout_ms = 5000,
                const std::string& flags = "") {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    do {
      if (ok(capture(flags))) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < end);
    return false;
  }
  bool wait_text(const std::string& text, int timeout_ms = 5000) {
    return wait_for([&](const std::string& s) { return s.find(text) != std::string::npos; }, timeout_ms);
  }

  // Waits until the pane's program waits for input: its processor time unchanged over 150 ms (at
  // most timeout_ms). Input sent while it still works (a row just written, the pointer not yet
  // taken back onto it) may meet another state than the test means.
  void settle(int timeout_ms = 3000) {
    const int pid = program_pid();
    if (pid == 0) return;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    long long before = cpu_ticks(pid);
    while (std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
      const long long now = cpu_ticks(pid);
      if (now == before) return;
      before = now;
    }
  }

  // The pid of the program the pane's shell runs (its only child), 0 when there is none.
  int program_pid() {
    const std::string shell = display("#{pane_pid}");
    std::ifstream children("/proc/" + shell + "/task/" + shell + "/children");
    int pid = 0;
    children >> pid;
    return pid;
  }

 private:
  void mouse_report(int code, int column, int row) {
    char bytes[32];
    std::snprintf(bytes, sizeof bytes, "1b 5b 4d %02x %02x %02x", 32 + code, 32 + column, 32 + row);
    hex(bytes);
  }
  void send(const std::string& args) {
    run_command(tmux_ + args);
    if (pause_.count() > 0) std::this_thread::sleep_for(pause_);
  }

  std::string socket_, dir_, tmux_;
  std::chrono::milliseconds pause_{0};
};

}  // namespace test_support
