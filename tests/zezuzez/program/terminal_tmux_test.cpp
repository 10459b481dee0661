// The compass check in a real terminal: tmux on a private socket, 80 x 25 without its status
// line. A sun bearing in the afternoon is typed as a navigator types it (the voyage data from the
// shell's parameters, the readings, the object and the stop watch), the result window is read
// back from the pane against the real sky, the program is quit, and the check is the next
// document of KOMPASS.DAT.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/tmux_pane.h"
#include "tests/zezuzez/program/zezuzez_program.h"

namespace {

using Pane = test_support::TmuxPane;
constexpr int kWait = 10000;  // milliseconds for a screen to come
namespace off = zztest::offset;

// The number after `label` on the captured screen.
double after(const std::string& screen, const std::string& label) {
  const std::size_t at = screen.find(label);
  if (at == std::string::npos) return std::nan("");
  return std::stod(screen.substr(at + label.size(), 7));
}

TEST(ZezuzezInATerminal, ASunBearingToTheResultAndTheStoredDocument) {
  if (!test_support::have_tmux()) GTEST_SKIP() << "tmux is not installed: the real-terminal test needs it";

  const std::string dir = ::testing::TempDir() + "zezuzez_tmux_" + std::to_string(::getpid());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::filesystem::copy_file(std::string(STELNAV_BINARY_DIR) + "/data/OPTSTERN.DAT", dir + "/OPTSTERN.DAT");
  const zztest::Voyage w;  // 17:15 UT1 on 21 June 2024 at 51 30 N 0 06 W, 14 kn on 225
  const oracle::Place sun = oracle::erfa_sun(w.mjd(17.5));
  const double Zn = zztest::real_azimuth(w, 15, sun);
  const double GB = std::round((Zn - 1.0) * 10) / 10;  // the gyro reads a degree short
  {
    Pane pane;
    pane.set_key_pause(std::chrono::milliseconds(60));
    std::string command = std::string(STELNAV_BINARY_DIR) + "/zezuzez/zezuzez " + w.clock();
    for (const std::string& word : w.words()) command += " " + word;
    ASSERT_TRUE(pane.start(command + "; echo zezuzez-ended-$?; sleep 60", dir));
    const bool started = pane.wait_text("is not available.", kWait);
    if (!started && pane.capture().find("terminal backend not built") != std::string::npos) {
      GTEST_SKIP() << "this build has only the headless run";
    }
    ASSERT_TRUE(started) << pane.capture();
    pane.keys("Enter");  // the new data file
    ASSERT_TRUE(pane.wait_text("Input data for the calculation of compass check", kWait)) << pane.capture();
    pane.keys("F10");
    ASSERT_TRUE(pane.wait_text("Have you change the input data ?", kWait)) << pane.capture();
    pane.text("y");
    ASSERT_TRUE(pane.wait_text("Bearing  Objekt  Result", kWait)) << pane.capture();

    // The readings: gyro course 224, compass course 229, the gyro bearing, variation 2 W.
    pane.text("B");
    ASSERT_TRUE(pane.wait_text("Input data for the compass check", kWait)) << pane.capture();
    for (const std::string& f : {std::string("224"), std::string("229"), zztest::typed(GB), std::string("-2")}) {
      pane.text(f);
      pane.keys("Enter");
    }
    pane.keys("F10");
    // The object: the sun, 15 minutes on the stop watch.
    pane.text("O");
    ASSERT_TRUE(pane.wait_text("Which object has been used", kWait)) << pane.capture();
    // Waiting in the object list (keys and the pointer in turn) uses no CPU to speak of.
    const int pid = pane.program_pid();
    ASSERT_GT(pid, 0);
    const double share = test_support::cpu_share_over(pid, std::chrono::seconds(2));
    std::printf("CPU of zezuzez waiting in the object list: %.2f %% of a core\n", share * 100);
    EXPECT_LT(share, 0.02);
    pane.keys("Enter");
    ASSERT_TRUE(pane.wait_text("Stop time to the bearing", kWait)) << pane.capture();
    pane.text("15");
    pane.keys("F10");
    pane.text("R");
    ASSERT_TRUE(pane.wait_text("Output of compass ckeck data", kWait)) << pane.capture();

    const std::string screen = pane.capture();
    EXPECT_NEAR(std::remainder(after(screen, "  Zn   : ") - Zn, 360.0), 0.0, 0.035) << screen;
    EXPECT_NEAR(after(screen, "- GB   : "), GB, 0.005) << screen;
    EXPECT_NEAR(after(screen, "  GE   : "), 1.0, 0.09) << screen;
    EXPECT_NE(screen.find("Dev  : "), std::string::npos);

    pane.text("Q");
    ASSERT_TRUE(pane.wait_text("Do you quit this part of the program ?", kWait)) << pane.capture();
    pane.text("y");
    EXPECT_TRUE(pane.wait_text("zezuzez-ended-0", kWait)) << pane.capture();
  }

  std::ifstream in(dir + "/KOMPASS.DAT", std::ios::binary);
  const zztest::DataFile f(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
  ASSERT_EQ(f.bytes().size(), 8u * 894u);
  EXPECT_EQ(f.marked(), 1);
  EXPECT_EQ(f.integer(1, off::RECLFD), 1);
  EXPECT_EQ(f.real(1, zztest::real_cell(off::RECZAHLE, 0, 0)), 224);  // GC
  EXPECT_EQ(f.real(1, zztest::real_cell(off::RECZAHLA, 1, 1)), 1);    // the sun
  EXPECT_NEAR(std::remainder(f.real(1, zztest::real_cell(off::RECZAHLA, 0, 0)) - Zn, 360.0), 0.0, 0.03);
  EXPECT_EQ(f.real(1, off::RECBREITE), 51.5);
  std::filesystem::remove_all(dir);
}

}  // namespace
