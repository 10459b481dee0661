// The kit in a real terminal: a dialogue waiting for its answer uses no CPU. The probe program
// runs in a tmux pane of 80 x 25 on a private server; its CPU time comes from /proc/PID/stat.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

std::string run(const std::string& command, int* status = nullptr) {
  std::string out;
  if (FILE* p = ::popen(command.c_str(), "r")) {
    char buf[4096];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    const int s = ::pclose(p);
    if (status) *status = s;
  }
  return out;
}

// utime + stime of a process, in clock ticks.
long long cpu_ticks(long pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The command name in parentheses may hold blanks: the fields are counted after its end.
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  long long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) utime = std::stoll(field);
    if (i == 15) stime = std::stoll(field);
  }
  return utime + stime;
}

class Tmux {
 public:
  explicit Tmux(const std::string& command) {
    dir_ = ::testing::TempDir() + "kit_tmux_" + std::to_string(::getpid());
    run("mkdir -p " + dir_);
    std::ofstream(dir_ + "/tmux.conf") << "set -g status off\nset -g default-terminal tmux-256color\n";
    tmux_ = "LC_ALL=C.UTF-8 LANG=C.UTF-8 tmux -L kit" + std::to_string(::getpid()) + " -f " + dir_ +
            "/tmux.conf ";
    run(tmux_ + "new-session -d -x 80 -y 25 -s t '" + command + "; sleep 30' 2>&1");
  }
  ~Tmux() {
    run(tmux_ + "kill-server >/dev/null 2>&1");
    run("rm -rf " + dir_);
  }
  std::string screen() { return run(tmux_ + "capture-pane -t t -p"); }
  void keys(const std::string& keys) { run(tmux_ + "send-keys -t t " + keys); }
  // Waits until the pane shows `text` (false after `seconds`, or when the probe has ended).
  bool wait_for(const std::string& text, double seconds = 10) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
      const std::string now = screen();
      if (now.find(text) != std::string::npos) return true;
      if (now.find("probe-ended-") != std::string::npos) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  // The process id of the program whose command line contains `name`.
  long pid_of(const std::string& name) {
    const std::string out = run("pgrep -n -f '^" + name + "'");
    return out.empty() ? 0 : std::stol(out);
  }

 private:
  std::string dir_;
  std::string tmux_;
};

TEST(RealTerminal, WaitingYesNoWindowUsesNoCpu) {
  int status = 0;
  run("command -v tmux >/dev/null 2>&1", &status);
  if (status != 0) GTEST_SKIP() << "tmux is not installed: the real-terminal test needs it";
  const std::string probe = std::string(STELNAV_BINARY_DIR) + "/tests/uikit/yesno_probe";
  Tmux tmux(probe + " ; echo probe-ended-$?");
  const bool shown = tmux.wait_for("[Y]es      [N]o");
  if (!shown && tmux.screen().find("terminal backend not built") != std::string::npos) {
    GTEST_SKIP() << "this build has only the headless run (no terminal backend)";
  }
  ASSERT_TRUE(shown) << tmux.screen();
  EXPECT_NE(tmux.screen().find("Do you quit this part of the program ?"), std::string::npos);
  const long pid = tmux.pid_of(probe);
  ASSERT_GT(pid, 0);

  const long long before = cpu_ticks(pid);
  const auto start = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(2));
  const long long ticks = cpu_ticks(pid) - before;
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double share = static_cast<double>(ticks) / static_cast<double>(::sysconf(_SC_CLK_TCK)) / seconds;
  std::printf("CPU of the waiting yes/no window: %.2f %% of a core over %.1f s\n", share * 100, seconds);
  EXPECT_LT(share, 0.02);

  tmux.keys("y");
  EXPECT_TRUE(tmux.wait_for("probe-ended-0")) << tmux.screen();
}

}  // namespace
