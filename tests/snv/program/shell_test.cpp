// The built shell, headless, with stand-ins for the programs it starts: the logo and the menu, every
// menu entry starting its program with its letter, the shell's words for the first computing
// program only, the platform words for every one, the endings of a child (exit code 11 ends the
// suite; a crash, a missing or unusable program are told), the configuration dialog writing
// snv_conf.dat, and extended keys that are no hot letters.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "tests/snv/program/snv_program.h"

namespace {

using snvtest::started;
using snvtest::Started;

// The logo screen under the menu bar, as the navigator first sees it.
const char* const kLogo[25] = {
    "Quit Config Prepare Obs. Documents Sunposition Calculate Obs. Compass           ",
    "                                                                                ",
    "                                                                                ",
    "                                                                                ",
    "╔══════════════════════════════════════════════════════════════════════════════╗",
    "║                                                                              ║",
    "║                                                                              ║",
    "║           STELNAV  -  the program for navigation by the stars                ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "║      P    Preparation of morning and evening observation                     ║",
    "║                                                                              ║",
    "║      D    Document of data of subprogram                                     ║",
    "║                                                                              ║",
    "║      S    Calculation of position with solar lines of position               ║",
    "║                                                                              ║",
    "║      O    Determination of position with observation of morning              ║",
    "║           or evening of the stars, planets and the moon.                     ║",
    "║                                                                              ║",
    "║      M    Calculation for compass check                                      ║",
    "║                                                                              ║",
    "╚══════════════════════════════════════════════════════════════════════════════╝",
    "                                                                                ",
    "                                                                                ",
};

class Shell : public snvtest::SnvProgram {};

TEST_F(Shell, TheLogoAndTheMenuBarAtAPlainStart) {
  auto r = run("<Dump> <Esc> <Dump> \"n\" <Dump> \"q\" \"y\"");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  ASSERT_EQ(dumps.size(), 3u);
  // A start without words is the usual one: no notice about missing words.
  for (int y = 1; y <= 25; ++y) EXPECT_EQ(dumps[0].row(y), kLogo[y - 1]) << "row " << y;
  const auto& d = dumps[0];
  // Day colours: the logo 7 on 1 with the key letters in 13, the bar 0 on 15 with its hot letters
  // in 4, Quit highlighted 15 on 0.
  EXPECT_EQ(d.attr(30, 5), 0x17);
  EXPECT_EQ(d.attr(40, 16), 0x17);
  EXPECT_EQ(d.attr(8, 12), 0x1D);
  EXPECT_EQ(d.attr(8, 21), 0x1D);
  EXPECT_EQ(d.attr(1, 1), 0x0F);
  EXPECT_EQ(d.attr(7, 1), 0x70);
  EXPECT_EQ(d.attr(6, 1), 0x74);
  // Esc on the bar asks; No gives the menu again; Quit asks again.
  EXPECT_NE(dumps[1].row(12).find("Do You want to quit the program?"), std::string::npos);
  EXPECT_NE(dumps[1].row(14).find("[Y]es    [N]o"), std::string::npos);
  EXPECT_EQ(dumps[1].attr(24, 11), 0x2F);
  EXPECT_EQ(dumps[2].row(12), kLogo[11]);
  EXPECT_TRUE(runs().empty());
  // The configuration file is there, with the line of the start for day.
  EXPECT_EQ(file("snv_conf.dat"),
            "observer's heigth [m]  : 17.0\r\n"
            "speed error correction : No     { Ja bedeutet FB-Berechnung }\r\n"
            "day / night            : day      { Einschaltung der Tag/Nacht-Palette }\r\n");
}

TEST_F(Shell, NightColoursComeFromQuavCfg) {
  put("QUAV.CFG", std::string("\0\1\1\1\0\0\0\0\0\0", 10));
  auto r = run("<Dump> <Esc> \"y\"");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 1u);
  const auto& d = dumps[0];
  EXPECT_EQ(d.attr(30, 5), 0x02) << "the logo 2 on 0";
  EXPECT_EQ(d.attr(8, 12), 0x0A) << "key letters 10";
  EXPECT_EQ(d.attr(1, 1), 0x7F) << "Quit highlighted 15 on 7";
  EXPECT_EQ(d.attr(7, 1), 0x02);
  EXPECT_EQ(d.attr(6, 1), 0x0A);
  EXPECT_EQ(file("snv_conf.dat").substr(file("snv_conf.dat").rfind("day / night")),
            "day / night            : night    { Einschaltung der Tag/Nacht-Palette }\r\n");
  EXPECT_EQ(file("QUAV.CFG"), std::string("\0\1\1\1\0\0\0\0\0\0", 10)) << "never written";
}

TEST_F(Shell, EveryMenuEntryStartsItsProgramWithItsLetter) {
  install("zirev", standin());
  auto r =
      run("\"S\" \"O\" \"m\" \"p\" \"m\" \"p\" \"e\"\n"
          "\"d\" \"a\" \"d\" \"m\" \"d\" \"n\" \"d\" \"s\" \"d\" \"z\" \"d\" \"o\" \"d\" \"p\"\n"
          "<Esc> \"y\"");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  const std::vector<Started> want = {
      started("rivaz", {"S"}),    started("zirev", {"F"}), started("zezuzez", {"K"}), started("twilplan", {"M"}),
      started("twilplan", {"A"}), started("radoz", {"A"}), started("radoz", {"M"}),   started("radoz", {"S"}),
      started("radoz", {"F"}),    started("radoz", {"K"}), started("radoz", {"O"}),   started("radoz", {"D"}),
  };
  EXPECT_EQ(runs(), want);
  // By the mouse as well: Compass highlighted with one click, started with the second.
  run("<Click 64,1> <Click 66,1> <Esc> \"y\"");
  EXPECT_EQ(runs().back(), started("zezuzez", {"K"}));
}

TEST_F(Shell, TheShellsWordsGoToTheFirstComputingProgramOnly) {
  // The documents program gets them each time and does not use them up; a program that could not
  // be started does not either.
  auto r = run("\"d\" \"s\" \"O\" <Enter> \"S\" \"S\" \"d\" \"a\" \"m\" <Esc> \"y\"", {"Z12.5", "B54.3"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  const std::vector<Started> want = {
      started("radoz", {"Z12.5", "B54.3", "F"}),
      started("rivaz", {"Z12.5", "B54.3", "S"}),
      started("rivaz", {"S"}),
      started("radoz", {"A"}),
      started("zezuzez", {"K"}),
  };
  EXPECT_EQ(runs(), want);
}

TEST_F(Shell, ThePlatformWordsGoToEveryProgram) {
  auto r = run("\"S\" \"d\" \"o\" <Esc> \"y\"", {"Z=7"},
               {"--no-mouse", "--no-graphics", "--printer=deck.prn", "--save-limit=5000"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  const auto got = runs();
  ASSERT_EQ(got.size(), 2u);
  for (const Started& s : got) {
    SCOPED_TRACE(s.program);
    ASSERT_EQ(s.platform.size(), 8u);
    EXPECT_EQ(s.platform[0].rfind("--handover=", 0), 0u) << "headless on the keys left";
    EXPECT_EQ(s.platform[1], "--dump=" + work.file("dump.txt"));
    // The clock goes on from the shell's: the plain start took no time.
    EXPECT_EQ(std::vector<std::string>(s.platform.begin() + 2, s.platform.end()),
              (std::vector<std::string>{"--attrs", "--no-mouse", "--no-graphics", "--printer=deck.prn",
                                        snvtest::kClockWord, "--save-limit=5000"}));
  }
}

TEST_F(Shell, OnlyAnExitCodeOf11EndsTheSuite) {
  plan("rivaz exit 11\nradoz exit 7\n");
  // Exit code 7: the menu again without a word. Exit code 11: the shell ends at once, no question.
  auto r = run("\"d\" \"a\" <Dump> \"S\"");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0].row(12), kLogo[11]);
  EXPECT_EQ(dumps[0].row(14), kLogo[13]);
  EXPECT_EQ(runs().size(), 2u);
}

TEST_F(Shell, AChildKilledByASignalIsToldAndTheMenuComesBack) {
  // SIGSEGV is signal 11, which must not end the suite as the exit code 11 does.
  plan("rivaz crash\n");
  auto r = run("\"S\" <Dump> <Enter> <Dump> <Esc> \"y\"");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 2u);
  const std::string notice = dumps[0].screen();
  EXPECT_NE(notice.find(" The program rivaz ended abnormally: "), std::string::npos) << notice;
  EXPECT_NE(notice.find(" Segmentation fault (signal 11) "), std::string::npos) << notice;
  EXPECT_NE(notice.find(" Return, Esc or a mouse button "), std::string::npos) << notice;
  EXPECT_EQ(dumps[0].attr(40, 12), 0x4F) << "white on red";
  EXPECT_EQ(dumps[1].row(12), kLogo[11]);
}

TEST_F(Shell, AProgramThatCannotBeStartedIsToldAndTheMenuComesBack) {
  // The star-sight program is usually absent; a program file without leave to run is another case.
  // A copy of its own: the installed stand-ins may share their file with the build's.
  uninstall("zezuzez");
  std::filesystem::copy_file(standin(), bin.path() / "zezuzez");
  ::chmod((bin.path() / "zezuzez").c_str(), 0644);
  auto r = run("\"O\" <Dump> <RClick 1,1> \"m\" <Dump> <Esc> <Dump> <Esc> \"y\"");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 3u);
  EXPECT_NE(dumps[0].screen().find(" The program zirev cannot be started: "), std::string::npos) << dumps[0].screen();
  EXPECT_NE(dumps[0].screen().find(" No such file or directory "), std::string::npos);
  EXPECT_NE(dumps[1].screen().find(" The program zezuzez cannot be started: "), std::string::npos);
  EXPECT_NE(dumps[1].screen().find(" Permission denied "), std::string::npos);
  EXPECT_EQ(dumps[2].row(12), kLogo[11]);
  EXPECT_TRUE(runs().empty());
}

TEST_F(Shell, ExtendedKeysOnTheBarStartNothing) {
  // Del = 83 = 'S', Down = 80 = 'P', F10 = 68 = 'D', F9 = 67 = 'C', PgDn = 81 = 'Q'.
  auto r = run("<Del> <Down> <F10> <#0,67> <PgDn> <Dump> <Esc> \"y\"");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 1u);
  for (int y = 2; y <= 25; ++y) EXPECT_EQ(dumps[0].row(y), kLogo[y - 1]) << "no box, no question, row " << y;
  EXPECT_TRUE(runs().empty());
}

TEST_F(Shell, TheConfigurationDialogWritesSnvConfDat) {
  auto r =
      run("\"c\" \"h\" <Dump> \"o\" \"35\" <F10> \"25\" <F10>\n"  // 35 is refused, 25 taken
          "\"c\" \"s\"  \"s\" \"s\" \"s\" <Dump> <Esc>\n"         // the box's S, then three changes
          "\"c\" \"n\" <Dump> <Esc> \"y\"");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 3u);
  EXPECT_EQ(dumps[0].cells(5, 10, 30), "observer's heigth [m]  : 17.0 ");
  EXPECT_EQ(dumps[0].cells(5, 11, 30), "speed error correction : No   ");
  EXPECT_EQ(dumps[0].attr(5, 10), 0x1C);
  EXPECT_EQ(dumps[1].cells(5, 11, 28), "speed error correction : yes");
  // Night: the logo drawn again in the night colours.
  EXPECT_EQ(dumps[2].attr(30, 5), 0x02);
  EXPECT_EQ(file("snv_conf.dat"),
            "observer's height [m]  : 25\r\n"
            "speed error correction : yes\r\n"
            "day / night            : night    { Einschaltung der Tag/Nacht-Palette}\r\n");
  // The next start takes day or night from QUAV.CFG again (day without it).
  run("<Esc> \"y\"");
  EXPECT_EQ(file("snv_conf.dat"),
            "observer's height [m]  : 25\r\n"
            "speed error correction : yes\r\n"
            "day / night            : day      { Einschaltung der Tag/Nacht-Palette }\r\n");
}

TEST_F(Shell, AltXInTheConfigurationDialogEndsTheShellAtOnce) {
  auto r = run("\"c\" \"s\" <Alt-X>");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(dumps.empty()) << "ended, not waiting for keys";
}

TEST_F(Shell, HelpAndVersion) {
  auto r = test_support::run_program_at((bin.path() / "snv").string(), {"--help"}, work.path().string());
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out.rfind("Usage: snv [platform options] [words for the first program]\n", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("--keys=FILE"), std::string::npos);
  r = test_support::run_program_at((bin.path() / "snv").string(), {"--version"}, work.path().string());
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out.rfind("snv ", 0), 0u) << r.out;
  EXPECT_FALSE(exists("snv_conf.dat")) << "neither starts the shell";
}

}  // namespace
