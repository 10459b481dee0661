// The shell's configuration dialog over snv_conf.dat, and its small value reading: the height of
// eye typed and checked, the speed error correction changed over, day and night, the file written
// after every dialog, Alt-X, and which keys the reading takes.
#include "snv/config_qz.h"

#include <gtest/gtest.h>

#include "navcore/params.h"
#include "snv/read_qz.h"
#include "tests/snv/shell_fixture.h"

namespace {

const std::string kNewHeight = "observer's heigth [m]  : 17.0";
const std::string kNewSpeed = "speed error correction : No     { Ja bedeutet FB-Berechnung }";
const std::string kNewDay = "day / night            : Day    { Einschaltung der Tag/Nacht-Palette}";

std::string file_of(const std::string& a, const std::string& b, const std::string& c) {
  return a + "\r\n" + b + "\r\n" + c + "\r\n";
}

class Config : public snvtest::ShellRun {
 protected:
  // Runs the dialog of the selector over the keys in the logo's day colours (7 on 1); false when
  // the keys ran out while it waited.
  bool dialog(int selector, const std::string& keys) {
    start(keys);
    try {
      snv::CONFIG_QZ(*sh, selector, 7, 1);
    } catch (const platform::Halt& h) {
      halted = h.code;
      return false;
    }
    return true;
  }
  std::string conf() { return read_file("snv_conf.dat"); }
  int halted = -1;
};

TEST_F(Config, TheHeightDialogShowsTheThreeLinesInItsFrame) {
  EXPECT_FALSE(dialog(snv::kSelectHeight, ""));
  std::string top = "╔";
  for (int i = 0; i < 78; ++i) top += "═";
  EXPECT_EQ(row(2), top + "╗") << "the box over the logo, black on black";
  EXPECT_TRUE(attrs_are(1, 80, 5, 0x00)) << "the logo area blanked";
  EXPECT_EQ(text(1, 8, 2), "╔═");
  EXPECT_EQ(text(79, 14, 2), "═╝");
  EXPECT_EQ(text(5, 10, 30), kNewHeight.substr(0, 29) + " ");
  EXPECT_EQ(text(5, 11, 30), kNewSpeed.substr(0, 30));
  EXPECT_EQ(text(5, 12, 30), kNewDay.substr(0, 30));
  EXPECT_TRUE(attrs_are(6, 34, 10, 0x17));
  EXPECT_EQ(attr(5, 10), 0x1C) << "the hot key o in light red";
  EXPECT_EQ(attr(5, 11), 0x17);
  // The file was created with the lines of a new file.
  EXPECT_EQ(conf(), file_of(kNewHeight, kNewSpeed, kNewDay));
}

TEST_F(Config, AHeightInRangeAcceptedWithF10BecomesLineOne) {
  EXPECT_TRUE(dialog(snv::kSelectHeight, "\"o\" \"20\" <F10>"));
  EXPECT_EQ(conf(), file_of("observer's height [m]  : 20", kNewSpeed, kNewDay));
  EXPECT_EQ(headless().virtual_milliseconds(), 0) << "no error line";
  // 'D' accepts as F10 does; the text stays as typed.
  EXPECT_TRUE(dialog(snv::kSelectHeight, "\"O\" \"7.50\" \"D\""));
  EXPECT_EQ(conf(), file_of("observer's height [m]  : 7.50", kNewSpeed, kNewDay));
}

TEST_F(Config, AHeightOutOfRangeIsTypedAgainAndEscThereLeavesLineOne) {
  // 35: the error line for 2.5 s, the field again; Esc there ends the dialog.
  EXPECT_TRUE(dialog(snv::kSelectHeight, "\"o\" \"35\" <F10> <Esc>"));
  EXPECT_EQ(headless().virtual_milliseconds(), 2500);
  EXPECT_EQ(conf(), file_of(kNewHeight, kNewSpeed, kNewDay));
  // After the error the row is blanked in the text colour as background.
  EXPECT_EQ(text(5, 24, 49), std::string(49, ' '));
  EXPECT_TRUE(attrs_are(5, 53, 24, 0x00));
  // 0 and a text that is no number are refused too; then 12 is taken.
  EXPECT_TRUE(dialog(snv::kSelectHeight, "\"o\" \"0\" <F10> \"+-\" <F10> \"12\" <F10>"));
  EXPECT_EQ(headless().virtual_milliseconds(), 5000);
  EXPECT_EQ(conf(), file_of("observer's height [m]  : 12", kNewSpeed, kNewDay));
}

TEST_F(Config, EscInTheFieldPutsTheLineBackAndTheDialogGoesOn) {
  EXPECT_FALSE(dialog(snv::kSelectHeight, "\"o\" \"2\" <Esc>"));
  EXPECT_EQ(text(5, 10, 30), kNewHeight.substr(0, 29) + " ");
  EXPECT_EQ(attr(30, 10), 0x17);
  EXPECT_TRUE(dialog(snv::kSelectHeight, "\"o\" \"2\" <Esc> <Esc>"));
  EXPECT_EQ(conf(), file_of(kNewHeight, kNewSpeed, kNewDay)) << "written again, unchanged";
}

TEST_F(Config, TheSpeedErrorCorrectionChangesOverAsOftenAsWanted) {
  EXPECT_FALSE(dialog(snv::kSelectSpeedError, "\"s\""));
  EXPECT_EQ(text(5, 11, 30), "speed error correction : yes  ");
  EXPECT_EQ(attr(5, 11), 0x1C);
  EXPECT_TRUE(dialog(snv::kSelectSpeedError, "\"s\" <Esc>"));
  EXPECT_EQ(conf(), file_of(kNewHeight, "speed error correction : yes", kNewDay)) << "the comment is gone";
  EXPECT_TRUE(dialog(snv::kSelectSpeedError, "\"S\" \"D\""));
  EXPECT_EQ(conf(), file_of(kNewHeight, "speed error correction : no", kNewDay));
  EXPECT_TRUE(dialog(snv::kSelectSpeedError, "\"s\" \"s\" \"s\" <F10>"));
  EXPECT_EQ(conf(), file_of(kNewHeight, "speed error correction : yes", kNewDay));
}

TEST_F(Config, ExtendedKeysAreNoLettersInTheDialog) {
  // Del is scan 83 = 'S', End 79 = 'O', Alt-D 32: none of them changes a line or leaves.
  EXPECT_FALSE(dialog(snv::kSelectSpeedError, "<Del> <End> <Alt-D>"));
  EXPECT_EQ(text(5, 11, 30), kNewSpeed.substr(0, 30));
  EXPECT_FALSE(dialog(snv::kSelectHeight, "<End>"));
  EXPECT_EQ(text(30, 10, 4), "17.0") << "the field did not open";
}

TEST_F(Config, ReturnOrAClickActivatesTheLineUnderThePointer) {
  EXPECT_FALSE(dialog(snv::kSelectSpeedError, "<Click 40,11>"));
  EXPECT_EQ(text(5, 11, 28), "speed error correction : yes");
  EXPECT_FALSE(dialog(snv::kSelectSpeedError, "<Click 41,11> <Click 20,10>"));
  EXPECT_EQ(text(5, 11, 30), kNewSpeed.substr(0, 30)) << "beside the line";
  EXPECT_FALSE(dialog(snv::kSelectSpeedError, "<Move 12,11> <Enter>"));
  EXPECT_EQ(text(5, 11, 28), "speed error correction : yes");
  EXPECT_TRUE(dialog(snv::kSelectSpeedError, "<RClick 1,1>"));
  EXPECT_EQ(conf(), file_of(kNewHeight, kNewSpeed, kNewDay));
}

TEST_F(Config, DayAndNightChangeOverWithoutADialog) {
  start("");
  ASSERT_TRUE(sh->CFG.F.TAG);
  snv::CONFIG_QZ(*sh, snv::kSelectDayNight, 7, 1);
  EXPECT_FALSE(sh->CFG.F.TAG);
  EXPECT_EQ(conf(),
            file_of(kNewHeight, kNewSpeed, "day / night            : night    { Einschaltung der Tag/Nacht-Palette}"));
  snv::CONFIG_QZ(*sh, snv::kSelectDayNight, 7, 1);
  EXPECT_TRUE(sh->CFG.F.TAG);
  EXPECT_EQ(conf(),
            file_of(kNewHeight, kNewSpeed, "day / night            : day    { Einschaltung der Tag/Nacht-Palette}"));
  EXPECT_FALSE(exists("QUAV.CFG"));
}

TEST_F(Config, AltXEndsTheShellAtOnce) {
  write_file("snv_conf.dat", file_of("a", "b", "c"));
  EXPECT_FALSE(dialog(snv::kSelectSpeedError, "\"s\" <Alt-X>"));
  EXPECT_EQ(halted, 0);
  EXPECT_FALSE(dialog(snv::kSelectHeight, "\"o\" \"1\" <Alt-X>"));
  EXPECT_EQ(halted, 0);
  EXPECT_EQ(conf(), file_of("a", "b", "c")) << "nothing written";
}

TEST_F(Config, AtTheStartLineThreeTellsTheColoursOfTheStart) {
  start("");
  snv::QZCONFIG(*sh);
  EXPECT_EQ(conf(),
            file_of(kNewHeight, kNewSpeed, "day / night            : day      { Einschaltung der Tag/Nacht-Palette }"));
  write_file("snv_conf.dat", "observer's height [m]  : 12.5\r\nspeed error correction : yes\r\n");
  sh->CFG.F.TAG = false;
  snv::QZCONFIG(*sh);
  // A file short of a line is mended with the line of a new file.
  EXPECT_EQ(conf(), file_of("observer's height [m]  : 12.5", "speed error correction : yes",
                            "day / night            : night    { Einschaltung der Tag/Nacht-Palette }"));
}

class ReadQz : public snvtest::ShellRun {};

TEST_F(ReadQz, AKeyTypedAheadIsDroppedButNeverAKeyNotYetTaken) {
  start("\"x\" \"y\"");
  char C = 0;
  int I = 0;
  snv::LIESZEICHEN(*sh, C, I);
  EXPECT_EQ(C, 'x') << "no key had arrived: the first token is read";
  start("\"x\" \"y\"");
  ASSERT_TRUE(scr().KEYPRESSED());  // "x" arrived and waits
  snv::LIESZEICHEN(*sh, C, I);
  EXPECT_EQ(C, 'y');
  EXPECT_EQ(I, 1);
}

TEST_F(ReadQz, KeysAndButtonsAsOneCharacter) {
  start("<F10> <Enter> <Click 5,5> <RClick 5,5> \"a\"");
  struct Want {
    int C, I;
  };
  for (const Want w : {Want{68, 2}, Want{13, 1}, Want{13, 1}, Want{27, 1}, Want{'a', 1}}) {
    char C = 0;
    int I = 0;
    snv::LIESZEICHEN(*sh, C, I);
    EXPECT_EQ(static_cast<unsigned char>(C), w.C);
    EXPECT_EQ(I, w.I);
  }
}

TEST_F(ReadQz, TheFieldTakesNumberCharactersOnly) {
  struct Case {
    const char* keys;
    const char* text;
    char ch;
    int bells;
  };
  const Case cases[] = {
      {"\"12.5\" <F10>", "12.5", 13, 0},
      {"\"12345\" \"D\"", "1234", 13, 1},  // four at most
      {"\"12\" <BS> \"3\" <F10>", "13", 13, 0},
      {"\"12\" <Left> \"K\" <Left> \"9\" <F10>", "9", 13, 1},  // one take-back too many
      {"\"1x\" <Enter> \"!\" <F10>", "1", 13, 3},
      // Extended keys are no characters: Del (83 = 'S') and Alt-B (48 = '0') ring the bell.
      {"<Del> <Alt-B> \"-3\" <F10>", "-3", 13, 2},
      {"\"12\" <Esc>", "", 27, 0},
      {"\"1\" <RClick 1,1>", "", 27, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    start(c.keys);
    scr().SET_TEXTATTR(0x70);
    std::string text_typed;
    char ch = 0;
    snv::STR_BEGR(*sh, 30, 10, 4, text_typed, ch);
    EXPECT_EQ(text_typed, c.text);
    EXPECT_EQ(ch, c.ch);
    EXPECT_EQ(bells(), c.bells);
    // At the end the text stands right-aligned in the field.
    const std::string shown = std::string(4 - std::string(c.text).size(), ' ') + c.text;
    EXPECT_EQ(text(30, 10, 4), shown);
    EXPECT_TRUE(attrs_are(30, 33, 10, 0x70));
  }
}

}  // namespace
