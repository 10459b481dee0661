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
#include "tests/support/tmux_pane.h"

namespace feld = navcore::feld;

namespace {

using Pane = test_support::TmuxPane;
constexpr int kWait = 10000;  // milliseconds for a screen to come

TEST(RivazInATerminal, VoyageDataAndThreeSightsToTheResultScreenAndTheDocument) {
  if (!test_support::have_tmux()) GTEST_SKIP() << "tmux is not installed: the real-terminal test needs it";

  const std::string dir = ::testing::TempDir() + "rivaz_tmux_" + std::to_string(::getpid());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::filesystem::copy_file(std::string(STELNAV_BINARY_DIR) + "/data/OPTSTERN.DAT", dir + "/OPTSTERN.DAT");
  {
    Pane pane;
    // One key at a time, with a pause after each, so that an Esc is never read together with the
    // key after it as an Alt key.
    pane.set_key_pause(std::chrono::milliseconds(60));
    ASSERT_TRUE(pane.start(std::string(STELNAV_BINARY_DIR) + "/rivaz/rivaz S; echo rivaz-ended-$?; sleep 60", dir));
    const bool started = pane.wait_text("is not available.", kWait);
    if (!started && pane.capture().find("terminal backend not built") != std::string::npos) {
      GTEST_SKIP() << "this build has only the headless run";
    }
    ASSERT_TRUE(started) << pane.capture();
    pane.keys("Enter");  // the new data file
    ASSERT_TRUE(pane.wait_text("Input data for the calculation of position", kWait)) << pane.capture();

    // The voyage data, field by field: each field emptied (Ctrl-Y) and typed.
    const rivaztest::Voyage w;
    const std::string fields[15] = {"21", "6",  "2024",  "7", "0",  "0",  "54", "30.00",
                                    "N",  "10", "15.00", "E", "12", "45", "10"};
    for (const auto& f : fields) {
      pane.keys("C-y");
      pane.text(f);
      pane.keys("Enter");
    }
    pane.keys("F10");
    ASSERT_TRUE(pane.wait_text("Have you change the input data ?", kWait)) << pane.capture();
    pane.text("y");
    ASSERT_TRUE(pane.wait_text("Ka & Time", kWait)) << pane.capture();

    pane.text("K");
    ASSERT_TRUE(pane.wait_text("Lfd.Nr.", kWait)) << pane.capture();
    // Waiting in the sight list (keys and the pointer in turn) uses no CPU to speak of.
    const int pid = pane.program_pid();
    ASSERT_GT(pid, 0);
    const double share = test_support::cpu_share_over(pid, std::chrono::seconds(2));
    std::printf("CPU of rivaz waiting in the sight list: %.2f %% of a core\n", share * 100);
    EXPECT_LT(share, 0.02);
    std::vector<rivaztest::TypedSight> sights = {rivaztest::sky_sight(w, 7, 30, 0), rivaztest::sky_sight(w, 11, 0, 0),
                                                 rivaztest::sky_sight(w, 14, 30, 0)};
    for (std::size_t i = 0; i < sights.size(); ++i) {
      if (i > 0) pane.keys("Down");
      const auto& s = sights[i];
      pane.keys("Enter");
      // Each field emptied first: the first row of a fresh file comes with the zeros of its empty
      // document. The temperatures are left empty (10 degC).
      for (const std::string& f : {std::to_string(s.h), std::to_string(s.m), std::to_string(s.s),
                                   std::to_string(s.degrees), s.minutes, std::string(), std::string()}) {
        pane.keys("C-y");
        if (!f.empty()) pane.text(f);
        pane.keys("Enter");
      }
      pane.keys("F10");
    }
    pane.keys("Escape");
    ASSERT_TRUE(pane.wait_text("Have you change the input data ?", kWait)) << pane.capture();
    pane.text("y");
    ASSERT_TRUE(pane.wait_text("Circle error radius", kWait)) << pane.capture();

    // The result screen as the terminal shows it.
    const navcore::STELVAR v = rivaztest::chain(w, sights);
    const std::string screen = pane.capture();
    const std::string lat = rivaztest::angle(v.F[feld::kFixLatitude][0], v.F[feld::kFixLatitude][0] < 0 ? "S" : "N");
    const std::string lon = rivaztest::angle(v.F[feld::kFixLongitude][0], v.F[feld::kFixLongitude][0] < 0 ? "W" : "E");
    EXPECT_NE(screen.find("Lat.:" + lat + " Fix adj.: " + rivaztest::fixed(v.F[feld::kFixDirection][0], 6, 2) + " °"),
              std::string::npos)
        << screen;
    EXPECT_NE(screen.find("Lon.:" + lon), std::string::npos) << screen;
    EXPECT_NE(screen.find("3. position line"), std::string::npos);
    EXPECT_NE(screen.find("axis a: "), std::string::npos);

    pane.text("Q");
    ASSERT_TRUE(pane.wait_text("Do you quit this part of the program ?", kWait)) << pane.capture();
    pane.text("y");
    EXPECT_TRUE(pane.wait_text("rivaz-ended-0", kWait)) << pane.capture();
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

// The mouse in a real terminal: the pointer reports of the terminal, not keys. A click on a menu
// entry acts on that entry, whichever is highlighted; a click on a sight row opens that row while
// another is highlighted; the pointer moved onto an entry highlights it at once.
TEST(RivazInATerminal, ClicksActOnWhatIsUnderThePointer) {
  if (!test_support::have_tmux()) GTEST_SKIP() << "tmux is not installed: the real-terminal test needs it";

  const std::string dir = ::testing::TempDir() + "rivaz_tmux_mouse_" + std::to_string(::getpid());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::filesystem::copy_file(std::string(STELNAV_BINARY_DIR) + "/data/OPTSTERN.DAT", dir + "/OPTSTERN.DAT");
  const rivaztest::Voyage w;
  const std::vector<rivaztest::TypedSight> sights = {
      rivaztest::sky_sight(w, 7, 30, 0), rivaztest::sky_sight(w, 11, 0, 0), rivaztest::sky_sight(w, 14, 30, 0)};
  {
    Pane pane;
    pane.set_key_pause(std::chrono::milliseconds(60));
    std::string command = std::string(STELNAV_BINARY_DIR) + "/rivaz/rivaz --clock=2024-06-21T06:00:00";
    for (const std::string& word : w.words()) command += " " + word;
    ASSERT_TRUE(pane.start(command + "; echo rivaz-ended-$?; sleep 60", dir));
    const bool started = pane.wait_text("is not available.", kWait);
    if (!started && pane.capture().find("terminal backend not built") != std::string::npos) {
      GTEST_SKIP() << "this build has only the headless run";
    }
    ASSERT_TRUE(started) << pane.capture();
    pane.keys("Enter");
    ASSERT_TRUE(pane.wait_text("Input data for the calculation of position", kWait)) << pane.capture();
    pane.keys("F10");
    ASSERT_TRUE(pane.wait_text("Have you change the input data ?", kWait)) << pane.capture();
    pane.text("y");
    ASSERT_TRUE(pane.wait_text("Ka & Time", kWait)) << pane.capture();

    // " Quit " is highlighted: a click on " Ka & Time " opens the sight list.
    pane.click(20, 2);
    ASSERT_TRUE(pane.wait_text("Lfd.Nr.", kWait)) << pane.capture();
    // A sight typed into the row open in the editor, and the row taken: the list shows it in
    // its normal form, and waits again.
    const auto type_sight = [&](const rivaztest::TypedSight& s, int screen_row) {
      for (const std::string& f :
           {std::to_string(s.h), std::to_string(s.m), std::to_string(s.s), std::to_string(s.degrees), s.minutes}) {
        pane.keys("C-y");
        pane.text(f);
        pane.keys("Enter");
      }
      pane.keys("F10");
      char shown[32];
      std::snprintf(shown, sizeof shown, "%2d h %2d : %2d", s.h, s.m, s.s);
      const bool taken = pane.wait_for(
          [&](const std::string&) { return pane.row(screen_row).find(shown) != std::string::npos; }, kWait);
      pane.settle();  // the list takes the pointer back onto the row before it waits again
      return taken;
    };
    // Row 1 by the keys; then, row 1 highlighted, a click on row 3 (screen row 16) opens row 3.
    pane.keys("Enter");
    ASSERT_TRUE(type_sight(sights[0], 14)) << pane.capture();
    pane.click(30, 16);
    ASSERT_TRUE(type_sight(sights[2], 16)) << pane.capture();
    // The pointer moved onto row 2 highlights it; Return opens it.
    pane.mouse_move(40, 15);
    pane.keys("Enter");
    ASSERT_TRUE(type_sight(sights[1], 15)) << pane.capture();
    pane.keys("Escape");
    ASSERT_TRUE(pane.wait_text("Have you change the input data ?", kWait)) << pane.capture();
    pane.click(33, 7);  // "[Y]es"
    ASSERT_TRUE(pane.wait_text("Circle error radius", kWait)) << pane.capture();
    const navcore::STELVAR v = rivaztest::chain(w, sights);
    const std::string lat = rivaztest::angle(v.F[feld::kFixLatitude][0], v.F[feld::kFixLatitude][0] < 0 ? "S" : "N");
    EXPECT_NE(pane.capture().find("Lat.:" + lat), std::string::npos) << pane.capture();
    EXPECT_NE(pane.capture().find("3. position line"), std::string::npos) << pane.capture();

    // " Ka & Time " is highlighted: a click on " Print " prints (the printer's question).
    pane.click(64, 2);
    ASSERT_TRUE(pane.wait_text("Is the printer ready, now ?", kWait)) << pane.capture();
    EXPECT_EQ(pane.capture().find("Lfd.Nr."), std::string::npos);
    pane.text("n");
    // The pointer moved onto " Input " highlights it at once; Return runs it.
    ASSERT_TRUE(
        pane.wait_for([&](const std::string& s) { return s.find("Is the printer") == std::string::npos; }, kWait));
    pane.mouse_move(13, 2);
    pane.keys("Enter");
    ASSERT_TRUE(pane.wait_text("Input data for the calculation of position", kWait)) << pane.capture();
    pane.keys("F10");
    ASSERT_TRUE(pane.wait_text("Have you change the input data ?", kWait)) << pane.capture();
    pane.text("n");
    ASSERT_TRUE(pane.wait_text("Circle error radius", kWait)) << pane.capture();
    pane.click(7, 2);  // " Quit "
    ASSERT_TRUE(pane.wait_text("Do you quit this part of the program ?", kWait)) << pane.capture();
    pane.click(33, 7);
    EXPECT_TRUE(pane.wait_text("rivaz-ended-0", kWait)) << pane.capture();
  }
  std::ifstream in(dir + "/SONNEDAT.DAT", std::ios::binary);
  const rivaztest::DataFile f(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
  ASSERT_EQ(f.bytes().size(), 8u * 894u);
  EXPECT_EQ(f.real(1, rivaztest::real_cell(rivaztest::offset::RECZAHLA, 3, 2)), 2.0);  // three sights
  for (int c = 0; c < 3; ++c) {
    EXPECT_NEAR(f.real(1, rivaztest::real_cell(rivaztest::offset::RECZAHLE, 0, c)), sights[c].time(), 1e-9) << c;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
