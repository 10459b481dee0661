// The documents program in a real terminal: tmux on a private socket, 80 x 25 without its status
// line. A sun document of three sights that the sun-sight program stored is opened, its output
// shown, its plot drawn (the terminal's picture, with the plot's texts as text) and closed, and
// the program quit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "tests/radoz/program/radoz_program.h"
#include "tests/support/tmux_pane.h"

namespace feld = navcore::feld;

namespace {

using Pane = test_support::TmuxPane;
constexpr int kWait = 10000;  // milliseconds for a screen to come

class RadozInATerminal : public radoztest::RadozProgram {};

TEST_F(RadozInATerminal, TheSunDocumentItsResultsAndItsPlot) {
  if (!test_support::have_tmux()) GTEST_SKIP() << "tmux is not installed: the real-terminal test needs it";
  const auto s = sights({0, 2, 4});
  auto r = run(to_results(s) + "\"Q\" \"y\"", w.words());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  std::filesystem::copy_file(std::string(STELNAV_SOURCE_DIR) + "/data/daten.txt", dir.file("daten.txt"));

  Pane pane;
  pane.set_key_pause(std::chrono::milliseconds(60));
  ASSERT_TRUE(pane.start(std::string(STELNAV_BINARY_DIR) + "/radoz/radoz S; echo radoz-ended-$?; sleep 60",
                         dir.path().string()));
  const bool started = pane.wait_text("Data from : 21 . 6 . 2024", kWait);
  if (!started && pane.capture().find("terminal backend not built") != std::string::npos) {
    GTEST_SKIP() << "this build has only the headless run";
  }
  ASSERT_TRUE(started) << pane.capture();
  EXPECT_NE(pane.capture().find("Quit  Calc. from  Input data  Output data  Graphic  Print"), std::string::npos);
  EXPECT_NE(pane.capture().find("No.: 2"), std::string::npos);
  // Waiting in the menu bar uses no CPU to speak of.
  const int pid = pane.program_pid();
  ASSERT_GT(pid, 0);
  const double share = test_support::cpu_share_over(pid, std::chrono::seconds(2));
  std::printf("CPU of radoz waiting in the menu bar: %.2f %% of a core\n", share * 100);
  EXPECT_LT(share, 0.02);

  // The output screen of the document: the fix, its direction and distance, its error.
  pane.text("O");
  ASSERT_TRUE(pane.wait_text("Output data of a document", kWait)) << pane.capture();
  const navcore::STELVAR v = rivaztest::chain(w, s);
  const double lat = v.F[feld::kFixLatitude][0];
  EXPECT_NE(pane.capture().find("Lat: " + rivaztest::angle(lat, lat < 0 ? "S" : "N") +
                                "   FA : " + rivaztest::fixed(v.F[feld::kFixDirection][0], 5, 2) + " ° / "),
            std::string::npos)
      << pane.capture();
  EXPECT_NE(pane.capture().find("Error radius:"), std::string::npos);
  EXPECT_NE(pane.capture().find("3. position line"), std::string::npos);

  // The plot: the picture with its texts, closed with q.
  pane.text("G");
  ASSERT_TRUE(pane.wait_for(
      [](const std::string& screen) {
        return screen.find("Quit") != std::string::npos && screen.find("Ob") != std::string::npos &&
               screen.find("2 NM") != std::string::npos &&
               screen.find("Output data of a document") == std::string::npos;
      },
      kWait))
      << pane.capture();
  pane.text("q");
  ASSERT_TRUE(pane.wait_text("Output data of a document", kWait)) << pane.capture();

  pane.text("Q");
  ASSERT_TRUE(pane.wait_text("Do you quit this part of the program ?", kWait)) << pane.capture();
  pane.text("y");
  EXPECT_TRUE(pane.wait_text("radoz-ended-0", kWait)) << pane.capture();
}

}  // namespace
