// The planner in a real terminal: tmux on a private socket, 80 x 25 without its status line.
// Started with the navigation values of an evening, the voyage data taken, the Stars command's
// sectors read back from the pane, the star chart shown in half blocks and closed, and the
// program quit: the plan is the next document of ABBEODAT.DAT.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/rivaz/program/data_file.h"
#include "tests/support/tmux_pane.h"

namespace {

using Pane = test_support::TmuxPane;
constexpr int kWait = 10000;  // milliseconds for a screen to come

int count(const std::string& s, const std::string& what) {
  int n = 0;
  for (std::size_t i = s.find(what); i != std::string::npos; i = s.find(what, i + what.size())) ++n;
  return n;
}

TEST(TwilplanInATerminal, StarsTheChartInHalfBlocksAndQuitStoringTheDocument) {
  if (!test_support::have_tmux()) GTEST_SKIP() << "tmux is not installed: the real-terminal test needs it";

  const std::string dir = ::testing::TempDir() + "twilplan_tmux_" + std::to_string(::getpid());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::filesystem::copy_file(std::string(STELNAV_BINARY_DIR) + "/data/OPTSTERN.DAT", dir + "/OPTSTERN.DAT");
  std::string first_star;
  {
    Pane pane;
    pane.set_key_pause(std::chrono::milliseconds(60));
    ASSERT_TRUE(pane.start("STELNAV_GRAPHICS=halfblocks " + std::string(STELNAV_BINARY_DIR) +
                               "/twilplan/twilplan Z=18 B=50 L=-10 V=12 K=45 A; echo twilplan-ended-$?; sleep 60",
                           dir));
    const bool started = pane.wait_text("is not available.", kWait);
    if (!started && pane.capture().find("terminal backend not built") != std::string::npos) {
      GTEST_SKIP() << "this build has only the headless run";
    }
    ASSERT_TRUE(started) << pane.capture();
    pane.keys("Enter");  // the new data file
    ASSERT_TRUE(pane.wait_text("Input data for the preparation of the evening observation", kWait)) << pane.capture();
    pane.keys("F10");
    ASSERT_TRUE(pane.wait_text("Have you change the input data ?", kWait)) << pane.capture();
    pane.text("y");
    ASSERT_TRUE(pane.wait_text("Moon & Planets", kWait)) << pane.capture();

    pane.text("S");
    ASSERT_TRUE(pane.wait_text("RETURN - selection,  ESC,F10 - Menu", kWait)) << pane.capture();
    // The first sector's line: " 1. " and the star's name right-aligned in 16.
    const std::string row = pane.row(12);
    const std::size_t at = row.find(" 1. ");
    ASSERT_NE(at, std::string::npos) << pane.capture();
    first_star = row.substr(at + 4, 16);
    first_star.erase(0, first_star.find_first_not_of(' '));
    EXPECT_FALSE(first_star.empty());
    EXPECT_EQ(count(pane.capture(), " Zn :"), 8) << pane.capture();
    // Waiting in the dialogue (keys and the pointer in turn) uses no CPU to speak of.
    const int pid = pane.program_pid();
    ASSERT_GT(pid, 0);
    const double share = test_support::cpu_share_over(pid, std::chrono::seconds(2));
    std::printf("CPU of twilplan waiting in the star choice: %.2f %% of a core\n", share * 100);
    EXPECT_LT(share, 0.02);
    pane.keys("Escape");
    ASSERT_TRUE(pane.wait_for([](const std::string& s) { return s.find(" Zn :") == std::string::npos; }, kWait))
        << pane.capture();

    // The chart: the whole pane in half blocks.
    pane.text("G");
    ASSERT_TRUE(pane.wait_for(
        [](const std::string& s) { return count(s, "\xE2\x96\x80") + count(s, "\xE2\x96\x84") > 500; }, kWait))
        << pane.capture();
    pane.text("q");
    ASSERT_TRUE(pane.wait_text("Output of the recommended stars at  UT1 :", kWait)) << pane.capture();

    pane.text("Q");
    ASSERT_TRUE(pane.wait_text("Do you quit this part of the program ?", kWait)) << pane.capture();
    pane.text("y");
    EXPECT_TRUE(pane.wait_text("twilplan-ended-0", kWait)) << pane.capture();
  }

  std::ifstream in(dir + "/ABBEODAT.DAT", std::ios::binary);
  const rivaztest::DataFile f(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
  ASSERT_EQ(f.bytes().size(), 8u * 894u);
  EXPECT_EQ(f.marked(), 1);
  EXPECT_EQ(f.integer(1, rivaztest::offset::RECLFD), 1);
  EXPECT_EQ(f.name(1, 0, 0), first_star.substr(0, 15));
  EXPECT_EQ(f.real(1, rivaztest::offset::RECBREITE), 50.0);
  EXPECT_EQ(f.real(1, rivaztest::real_cell(rivaztest::offset::RECZAHLE, 0, 0)), 50.0);
  std::filesystem::remove_all(dir);
}

}  // namespace
