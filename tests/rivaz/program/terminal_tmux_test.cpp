// The sun-sight program in a real terminal: tmux on a private socket, 80 x 25 without its status
// line. The voyage data and three sights are typed as a user types them, the result screen is
// read back from the pane, the program is quit, and the run is the next document of
// SONNEDAT.DAT.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "tests/rivaz/program/data_file.h"
#include "tests/rivaz/program/voyage.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string sh(const std::string& command, int* status = nullptr) {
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

// utime + stime of a process, in clock ticks.
long cpu_ticks(int pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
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

class Pane {
 public:
  explicit Pane(const std::string& dir) : dir_(dir) {
    socket_ = "stelnav-rivaz-" + std::to_string(::getpid());
    std::ofstream(dir_ + "/tmux.conf") << "set -g status off\nset -g default-terminal tmux-256color\n"
                                       << "set -g escape-time 0\n";
    tmux_ = "env -u TMUX LC_ALL=C.UTF-8 LANG=C.UTF-8 tmux -L " + socket_ + " -f " + dir_ + "/tmux.conf ";
  }
  ~Pane() { sh(tmux_ + "kill-server >/dev/null 2>&1"); }

  bool start(const std::string& command) {
    int status = -1;
    sh(tmux_ + "new-session -d -x 80 -y 25 -s t -c " + dir_ + " \"" + command + "; echo rivaz-ended-\\$?; sleep 60\"",
       &status);
    return status == 0;
  }
  // One key (tmux's name for it) or a literal text; a short pause after each, so that an Esc is
  // never read together with the key after it as an Alt key.
  void key(const std::string& name) {
    sh(tmux_ + "send-keys -t t " + name);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
  }
  void text(const std::string& s) {
    sh(tmux_ + "send-keys -t t -l '" + s + "'");
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
  }
  std::string capture() { return sh(tmux_ + "capture-pane -t t -p"); }
  // The program the pane's shell runs (its only child).
  int program_pid() {
    std::string shell = sh(tmux_ + "display-message -t t -p '#{pane_pid}'");
    while (!shell.empty() && shell.back() == '\n') shell.pop_back();
    std::ifstream children("/proc/" + shell + "/task/" + shell + "/children");
    int pid = 0;
    children >> pid;
    return pid;
  }
  bool wait_text(const std::string& text, int timeout_ms = 10000) {
    const auto end = Clock::now() + std::chrono::milliseconds(timeout_ms);
    do {
      if (capture().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
    } while (Clock::now() < end);
    return false;
  }

 private:
  std::string dir_, socket_, tmux_;
};

TEST(RivazInATerminal, VoyageDataAndThreeSightsToTheResultScreenAndTheDocument) {
  int status = -1;
  sh("command -v tmux >/dev/null 2>&1", &status);
  if (status != 0) GTEST_SKIP() << "tmux is not installed: the real-terminal test needs it";

  const std::string dir = ::testing::TempDir() + "rivaz_tmux_" + std::to_string(::getpid());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::filesystem::copy_file(std::string(STELNAV_BINARY_DIR) + "/data/OPTSTERN.DAT", dir + "/OPTSTERN.DAT");
  {
    Pane pane(dir);
    ASSERT_TRUE(pane.start(std::string(STELNAV_BINARY_DIR) + "/rivaz/rivaz S"));
    const bool started = pane.wait_text("is not available.");
    if (!started && pane.capture().find("terminal backend not built") != std::string::npos) {
      GTEST_SKIP() << "this build has only the headless run";
    }
    ASSERT_TRUE(started) << pane.capture();
    pane.key("Enter");  // the new data file
    ASSERT_TRUE(pane.wait_text("Input data for the calculation of position")) << pane.capture();

    // The voyage data, field by field: each field emptied (Ctrl-Y) and typed.
    const rivaztest::Voyage w;
    const std::string fields[15] = {"21", "6", "2024", "7", "0", "0", "54", "30.00", "N", "10", "15.00", "E",
                                    "12", "45", "10"};
    for (const auto& f : fields) {
      pane.key("C-y");
      pane.text(f);
      pane.key("Enter");
    }
    pane.key("F10");
    ASSERT_TRUE(pane.wait_text("Have you change the input data ?")) << pane.capture();
    pane.text("y");
    ASSERT_TRUE(pane.wait_text("Ka & Time")) << pane.capture();

    pane.text("K");
    ASSERT_TRUE(pane.wait_text("Lfd.Nr.")) << pane.capture();
    // Waiting in the sight list (keys and the pointer in turn) uses no CPU to speak of.
    const int pid = pane.program_pid();
    ASSERT_GT(pid, 0);
    const long before = cpu_ticks(pid);
    const auto t0 = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    const double share = static_cast<double>(cpu_ticks(pid) - before) / static_cast<double>(::sysconf(_SC_CLK_TCK)) / seconds;
    std::printf("CPU of rivaz waiting in the sight list: %.2f %% of a core\n", share * 100);
    EXPECT_LT(share, 0.02);
    std::vector<rivaztest::TypedSight> sights = {rivaztest::sky_sight(w, 7, 30, 0), rivaztest::sky_sight(w, 11, 0, 0),
                                                 rivaztest::sky_sight(w, 14, 30, 0)};
    for (std::size_t i = 0; i < sights.size(); ++i) {
      if (i > 0) pane.key("Down");
      const auto& s = sights[i];
      pane.key("Enter");
      // Each field emptied first: the first row of a fresh file comes with the zeros of its empty
      // document. The temperatures are left empty (10 degC).
      for (const std::string& f : {std::to_string(s.h), std::to_string(s.m), std::to_string(s.s),
                                   std::to_string(s.degrees), s.minutes, std::string(), std::string()}) {
        pane.key("C-y");
        if (!f.empty()) pane.text(f);
        pane.key("Enter");
      }
      pane.key("F10");
    }
    pane.key("Escape");
    ASSERT_TRUE(pane.wait_text("Have you change the input data ?")) << pane.capture();
    pane.text("y");
    ASSERT_TRUE(pane.wait_text("Circle error radius")) << pane.capture();

    // The result screen as the terminal shows it.
    const navcore::STELVAR v = rivaztest::chain(w, sights);
    const std::string screen = pane.capture();
    const std::string lat = rivaztest::angle(v.F[19][0], v.F[19][0] < 0 ? "S" : "N");
    const std::string lon = rivaztest::angle(v.F[20][0], v.F[20][0] < 0 ? "W" : "E");
    EXPECT_NE(screen.find("Lat.:" + lat + " Fix adj.: " + rivaztest::fixed(v.F[16][0], 6, 2) + " °"),
              std::string::npos)
        << screen;
    EXPECT_NE(screen.find("Lon.:" + lon), std::string::npos) << screen;
    EXPECT_NE(screen.find("3. position line"), std::string::npos);
    EXPECT_NE(screen.find("axis a: "), std::string::npos);

    pane.text("Q");
    ASSERT_TRUE(pane.wait_text("Do you quit this part of the program ?")) << pane.capture();
    pane.text("y");
    EXPECT_TRUE(pane.wait_text("rivaz-ended-0")) << pane.capture();
  }

  std::ifstream in(dir + "/SONNEDAT.DAT", std::ios::binary);
  const rivaztest::DataFile f(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
  ASSERT_EQ(f.bytes().size(), 8u * 894u);
  EXPECT_EQ(f.marked(), 1);
  EXPECT_EQ(f.integer(1, rivaztest::offset::RECLFD), 1);
  EXPECT_EQ(f.real(1, rivaztest::real_cell(rivaztest::offset::RECZAHLA, 3, 2)), 2.0);  // three sights
  EXPECT_EQ(f.real(1, rivaztest::offset::RECBREITE), 54.5);
  EXPECT_EQ(f.real(1, rivaztest::offset::RECKURS), 45.0);
  std::filesystem::remove_all(dir);
}

}  // namespace
