// The suite in a real terminal: tmux on a private socket, 80 x 25 without its status line. The
// shell starts the sun-sight program, which ends; the shell's screen and its mouse come back; the
// waiting shell uses no CPU to speak of; Alt-X in the sun-sight program ends the whole suite; and
// the terminal is the user's again afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"
#include "tests/support/tmux_pane.h"

namespace {

using Pane = test_support::TmuxPane;
constexpr int kWait = 10000;  // milliseconds for a screen to come
const std::string kLogoText = "Calculation for compass check";

// A left click (press and release) on a cell, as tmux-256color's terminal reports it.
void click(Pane& pane, int column, int row) {
  char press[64], release[64];
  std::snprintf(press, sizeof press, "1b 5b 4d 20 %02x %02x", 32 + column, 32 + row);
  std::snprintf(release, sizeof release, "1b 5b 4d 23 %02x %02x", 32 + column, 32 + row);
  pane.hex(press);
  pane.hex(release);
}

TEST(SuiteInATerminal, TheShellStartsRivazGetsItsTerminalBackAndAltXEndsTheSuite) {
  if (!test_support::have_tmux()) GTEST_SKIP() << "tmux is not installed: the real-terminal test needs it";
  test_support::TempDir bin, work;
  for (const char* p : {"snv/snv", "rivaz/rivaz"}) {
    const std::filesystem::path from = std::string(STELNAV_BINARY_DIR) + "/" + p;
    std::filesystem::copy_file(from, bin.path() / from.filename());
  }
  std::filesystem::copy_file(std::string(STELNAV_BINARY_DIR) + "/data/OPTSTERN.DAT", work.file("OPTSTERN.DAT"));

  Pane pane;
  pane.set_key_pause(std::chrono::milliseconds(60));
  // The shell's words (the voyage's time, position, speed and course) go to the first rivaz.
  ASSERT_TRUE(
      pane.start((bin.path() / "snv").string() + " Z=7 B=54.5 L=10.25 V=12 K=45; echo snv-ended-$?; stty -a; sleep 60",
                 work.path()));
  ASSERT_TRUE(pane.wait_text(kLogoText, kWait)) << pane.capture();
  EXPECT_EQ(pane.row(1).substr(0, 69), "Quit Config Prepare Obs. Documents Sunposition Calculate Obs. Compass");
  EXPECT_EQ(pane.display("#{alternate_on}#{mouse_all_flag}"), "11") << "the shell's screen, any-motion mouse";

  // The shell waiting in its menu uses no CPU to speak of.
  const int pid = pane.program_pid();
  ASSERT_GT(pid, 0);
  const double share = test_support::cpu_share_over(pid, std::chrono::seconds(2));
  std::printf("CPU of snv waiting in its menu: %.2f %% of a core\n", share * 100);
  EXPECT_LT(share, 0.02);

  // Sunposition: rivaz gets the terminal, makes its data file and shows the voyage data, valid
  // from the words.
  pane.text("S");
  ASSERT_TRUE(pane.wait_text("is not available.", kWait)) << pane.capture();
  pane.keys("Enter");
  ASSERT_TRUE(pane.wait_text("Input data for the calculation of position", kWait)) << pane.capture();
  pane.keys("F10");
  ASSERT_TRUE(pane.wait_text("Have you change the input data ?", kWait)) << pane.capture();
  pane.text("y");
  ASSERT_TRUE(pane.wait_text("Ka & Time", kWait)) << pane.capture();
  pane.text("Q");
  ASSERT_TRUE(pane.wait_text("Do you quit this part of the program ?", kWait)) << pane.capture();
  pane.text("y");

  // rivaz has ended: the shell's screen and its modes are back, and its mouse works.
  ASSERT_TRUE(pane.wait_text(kLogoText, kWait)) << pane.capture();
  EXPECT_TRUE(pane.wait_for([&](const std::string&) { return pane.display("#{mouse_all_flag}") == "1"; }, kWait))
      << "any-motion reporting again after the child";
  EXPECT_EQ(pane.display("#{alternate_on}"), "1");
  click(pane, 30, 1);  // Documents highlighted
  click(pane, 30, 1);  // and opened
  ASSERT_TRUE(pane.wait_text("Print OPTSTERN", kWait)) << pane.capture();
  pane.keys("Escape");
  ASSERT_TRUE(pane.wait_for([](const std::string& s) { return s.find("Print OPTSTERN") == std::string::npos; }, kWait))
      << pane.capture();
  EXPECT_EQ(pane.program_pid(), pid) << "the same shell all along";

  // Sunposition again; Alt-X there, confirmed, ends rivaz with 11 and the whole suite.
  pane.text("S");
  ASSERT_TRUE(pane.wait_text("Input data for the calculation of position", kWait)) << pane.capture();
  pane.keys("M-x");
  ASSERT_TRUE(pane.wait_text("Do you quite the program ?", kWait)) << pane.capture();
  pane.text("y");
  ASSERT_TRUE(pane.wait_text("snv-ended-0", kWait)) << pane.capture();

  // The terminal is the user's again: normal screen, no mouse modes, cursor shown, keypad off,
  // a cooked line discipline.
  EXPECT_EQ(pane.display("#{alternate_on}"), "0");
  EXPECT_EQ(pane.display("#{mouse_any_flag}#{mouse_all_flag}#{mouse_button_flag}#{mouse_standard_flag}"
                         "#{mouse_sgr_flag}"),
            "00000");
  EXPECT_EQ(pane.display("#{cursor_flag}"), "1");
  EXPECT_EQ(pane.display("#{keypad_cursor_flag}#{keypad_flag}"), "00");
  ASSERT_TRUE(pane.wait_text("icanon", kWait)) << pane.capture();
  const std::string after = pane.capture();
  EXPECT_NE(after.find(" icanon"), std::string::npos) << after;
  EXPECT_EQ(after.find("-icanon"), std::string::npos) << after;
  EXPECT_EQ(after.find("-echo "), std::string::npos) << after;
  EXPECT_EQ(after.find("-isig"), std::string::npos) << after;
}

}  // namespace
