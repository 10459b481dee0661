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

#include "tests/support/tmux_pane.h"

namespace {

TEST(RealTerminal, WaitingYesNoWindowUsesNoCpu) {
  if (!test_support::have_tmux()) GTEST_SKIP() << "tmux is not installed: the real-terminal test needs it";
  const std::string probe = std::string(STELNAV_BINARY_DIR) + "/tests/uikit/yesno_probe";
  test_support::TmuxPane tmux;
  ASSERT_TRUE(tmux.start(probe + " ; echo probe-ended-$?; sleep 30"));
  // Waits until the pane shows `text` (false after 10 s, or when the probe has ended).
  auto wait_for = [&](const std::string& text) {
    return tmux.wait_for(
               [&](const std::string& now) {
                 return now.find(text) != std::string::npos || now.find("probe-ended-") != std::string::npos;
               },
               10000) &&
           tmux.capture().find(text) != std::string::npos;
  };
  const bool shown = wait_for("[Y]es      [N]o");
  if (!shown && tmux.capture().find("terminal backend not built") != std::string::npos) {
    GTEST_SKIP() << "this build has only the headless run (no terminal backend)";
  }
  ASSERT_TRUE(shown) << tmux.capture();
  EXPECT_NE(tmux.capture().find("Do you quit this part of the program ?"), std::string::npos);
  const long pid = tmux.program_pid();
  ASSERT_GT(pid, 0);

  const double share = test_support::cpu_share_over(pid, std::chrono::seconds(2));
  std::printf("CPU of the waiting yes/no window: %.2f %% of a core over 2 s\n", share * 100);
  EXPECT_LT(share, 0.02);

  tmux.keys("y");
  EXPECT_TRUE(wait_for("probe-ended-0")) << tmux.capture();
}

}  // namespace
