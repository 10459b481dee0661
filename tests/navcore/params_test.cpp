#include "navcore/params.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>

#include "platform/errors.h"
#include "tests/support/temp_dir.h"

namespace {

using navcore::CivilDate;
using navcore::EINGDSTYP;
using navcore::FBTYP;
using navcore::kDayColours;
using navcore::kNightColours;
using navcore::PAR_MENGE;
using navcore::PAR_SLOTS;
using navcore::STELVAR;
using test_support::TempDir;
using test_support::write_file;

bool same(const FBTYP& a, const FBTYP& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The configuration file as the shell creates it.
const char kShellDefault[] =
    "observer's heigth [m]  : 17.0\r\n"
    "speed error correction : No     { Ja bedeutet FB-Berechnung }\r\n"
    "day / night            : Day    { Einschaltung der Tag/Nacht-Palette}\r\n";

TEST(Parameters, KeyLettersInEitherCase) {
  for (char c : {'Z', 'b', 'L', 'v', 'k'}) EXPECT_TRUE(navcore::PARAMETER_JANEIN(c, PAR_MENGE)) << c;
  for (char c : {'X', 's', '1', ' ', '\0'}) EXPECT_FALSE(navcore::PARAMETER_JANEIN(c, PAR_MENGE)) << int(c);
}

TEST(Parameters, OneWordIntoItsSlot) {
  struct Case {
    const char* word;
    int index;
    bool ok;
    int slot;  // 1..5, or 0 when none is filled
    const char* text;
  };
  const Case cases[] = {
      {"b=-54.25", 2, true, 2, "-54.25"}, {"z:12.5", 1, true, 1, "12.5"},
      {"K#270", 5, true, 5, "270"},       {"V", 1, true, 4, ""},  // no separator and no number: an empty slot
      {"Z=12.5", 0, false, 0, ""},                                // index 0
      {"X=1", 1, false, 0, ""},           {"", 1, false, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    PAR_SLOTS slots{"-", "-", "-", "-", "-"};
    EXPECT_EQ(navcore::UEBERGABE_PARAMETER(c.word, c.index, PAR_MENGE, slots), c.ok);
    for (int k = 1; k <= 5; ++k) {
      EXPECT_EQ(slots[static_cast<std::size_t>(k - 1)], k == c.slot ? c.text : "-") << "slot " << k;
    }
  }
  PAR_SLOTS slots{};
  EXPECT_TRUE(navcore::UEBERGABE_PARAMETER("Z=" + std::string(300, '1'), 1, PAR_MENGE, slots));
  EXPECT_EQ(slots[0].size(), 255u);
}

class FillRecord : public ::testing::Test {
 protected:
  TempDir dir;
  STELVAR v;
  int READDISK = -1;
  std::string FBK_STR;
  FBTYP FB = kDayColours;

  void fill(const std::vector<std::string>& words, CivilDate today = {1995, 2, 3}) {
    navcore::FILL_RECORD(v, words, today, READDISK, FBK_STR, FB, dir.path());
  }
};

TEST_F(FillRecord, NavigationValuesPrefillTheVoyageMask) {
  write_file(dir / "snv_conf.dat", kShellDefault);
  fill({"Z=12.5", "B=-54.25", "L=10.5", "V=12", "K=270", "S"});
  EXPECT_EQ(READDISK, 2);
  const EINGDSTYP want = {" 3", " 2",  "1995",  "12", "30",   " 0",    "54",  "15.00",
                          "S",  " 10", "30.00", "E",  "12.0", "270.0", "17.0"};
  EXPECT_EQ(v.STELO_EING, want);
  EXPECT_EQ(v.ZAHL[1], 12.5);
  EXPECT_EQ(v.ZAHL[2], -54.25);
  EXPECT_EQ(v.ZAHL[3], 10.5);
  EXPECT_EQ(v.ZAHL[4], 12.0);
  EXPECT_EQ(v.ZAHL[5], 270.0);
  EXPECT_EQ(FBK_STR, "N");
}

TEST_F(FillRecord, LowerCaseAndAnySeparatorWithEmptySlotsAsTheTinyValue) {
  fill({"z:12.5", "S"});
  EXPECT_EQ(READDISK, 2);
  EXPECT_EQ(v.ZAHL[1], 12.5);
  for (int k = 2; k <= 5; ++k) EXPECT_EQ(v.ZAHL[static_cast<std::size_t>(k)], 0.0000001) << k;
  EXPECT_EQ(v.STELO_EING[3], "12");
  EXPECT_EQ(v.STELO_EING[4], "30");
  EXPECT_EQ(v.STELO_EING[6], " 0");
  EXPECT_EQ(v.STELO_EING[7], " 0.00");
  EXPECT_EQ(v.STELO_EING[8], "N");
  EXPECT_EQ(v.STELO_EING[12], "0.0");
}

TEST_F(FillRecord, OnlyTheLastParameterDecides) {
  struct Case {
    std::vector<std::string> words;
    int READDISK;
  };
  const Case cases[] = {
      {{"Z=12.5", "X=1", "S"}, 1},
      {{"X=1", "Z=12.5", "S"}, 2},
      {{"S"}, 1},
      {{}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.words));
    v = STELVAR{};
    fill(c.words);
    EXPECT_EQ(READDISK, c.READDISK);
    if (c.READDISK == 1) {
      EXPECT_EQ(v.STELO_EING[3], "");  // the mask is left to the document
      EXPECT_EQ(v.ZAHL[1], 0.0);
    }
  }
}

TEST_F(FillRecord, NumberTextsThatDoNotConvertGiveTheTinyValue) {
  fill({"Z=12.5x", "B= 5", "V=", "S"});
  EXPECT_EQ(v.ZAHL[1], 0.0000001);
  EXPECT_EQ(v.ZAHL[2], 5.0);  // leading blanks are skipped
  EXPECT_EQ(v.ZAHL[4], 0.0000001);
}

TEST_F(FillRecord, TimeSecondsAreCutFromTheDecimalValueNotFromItsBinaryForm) {
  // 12.1 h is 12:06:00; its binary value lies just below, and cutting that would show 12 h 5 : 59.
  fill({"Z=12.1", "S"});
  EXPECT_EQ(v.STELO_EING[3], "12");
  EXPECT_EQ(v.STELO_EING[4], " 6");
  EXPECT_EQ(v.STELO_EING[5], " 0");
}

// Values that do not fit their field or lie out of range were cut to the field's width and
// taken (B=123 showed as 12 degrees N, Z=100 as 10 h): now the word is refused, and with it the
// parameters, so that the latest document is loaded instead.
TEST_F(FillRecord, AValueOutOfItsRangeRefusesTheParameters) {
  struct Case {
    std::vector<std::string> words;
    std::vector<std::string> refused;  // the words named, in slot order
    const char* rule;                  // the rule of the first one
  };
  const Case cases[] = {
      {{"B=123", "S"}, {"B=123"}, "latitude -90 < B < 90"},
      {{"Z=100", "S"}, {"Z=100"}, "time 0 <= Z < 24 h"},
      {{"L=1234", "S"}, {"L=1234"}, "longitude -180 < L < 180"},
      {{"Z=1e308", "S"}, {"Z=1e308"}, "time 0 <= Z < 24 h"},
      {{"B=-1e300", "S"}, {"B=-1e300"}, "latitude -90 < B < 90"},
      {{"Z=1e400", "S"}, {"Z=1e400"}, "time 0 <= Z < 24 h"},  // beyond the range of a real
      {{"Z=24", "S"}, {"Z=24"}, "time 0 <= Z < 24 h"},
      {{"Z=-0.5", "S"}, {"Z=-0.5"}, "time 0 <= Z < 24 h"},
      {{"B=90", "S"}, {"B=90"}, "latitude -90 < B < 90"},
      {{"B=-89.999999", "S"}, {"B=-89.999999"}, "latitude -90 < B < 90"},  // 90 degrees at 0.01'
      {{"L=-180", "S"}, {"L=-180"}, "longitude -180 < L < 180"},
      {{"V=36", "S"}, {"V=36"}, "speed 0 <= V <= 35 kt"},
      {{"V=-1", "S"}, {"V=-1"}, "speed 0 <= V <= 35 kt"},
      {{"K=361", "S"}, {"K=361"}, "course 0 <= K <= 360"},
      {{"K=-0.1", "S"}, {"K=-0.1"}, "course 0 <= K <= 360"},
      // A refused value refuses the parameters also when the last word is valid.
      {{"b:123", "Z=12", "S"}, {"b:123"}, "latitude -90 < B < 90"},
      {{"Z=12", "L=200", "B=95", "V=1", "S"}, {"B=95", "L=200"}, "latitude -90 < B < 90"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.words));
    v = STELVAR{};
    const auto refused = navcore::FILL_RECORD(v, c.words, {1995, 2, 3}, READDISK, FBK_STR, FB, dir.path());
    EXPECT_EQ(READDISK, 1);
    ASSERT_EQ(refused.size(), c.refused.size());
    for (std::size_t i = 0; i < refused.size(); ++i) EXPECT_EQ(refused[i].word, c.refused[i]);
    EXPECT_EQ(refused[0].rule, c.rule);
    EXPECT_EQ(v.STELO_EING[3], "") << "the mask is left to the document";
    EXPECT_EQ(v.ZAHL[1], 0.0);
    EXPECT_EQ(v.STELO_EING[14], "10.0") << "the configuration is read in every case";
  }
}

TEST_F(FillRecord, ValuesAtTheEndsOfTheirRangesAreTakenAsTheyAre) {
  struct Case {
    std::string word;
    std::size_t field;  // first mask field (0-based) of the value
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {"Z=0", 3, {" 0", " 0", " 0"}},
      // The seconds are cut, so the last second of the day stays in the day.
      {"Z=23.9999", 3, {"23", "59", "59"}},
      {"Z=23.99999999", 3, {"23", "59", "59"}},
      {"Z=7.75", 3, {" 7", "45", " 0"}},
      {"B=89.99", 6, {"89", "59.40", "N"}},
      // Minutes that reach 60.00 at the mask's 0.01' are carried into the degrees.
      {"B=54.99999", 6, {"55", " 0.00", "N"}},
      {"B=-0.5", 6, {" 0", "30.00", "S"}},
      {"L=-179.999", 9, {"179", "59.94", "W"}},
      {"L=179.9999", 9, {"179", "59.99", "E"}},
      {"V=35", 12, {"35.0"}},
      {"V=0", 12, {"0.0"}},
      {"K=360", 13, {"360.0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    v = STELVAR{};
    const auto refused = navcore::FILL_RECORD(v, {c.word, "S"}, {1995, 2, 3}, READDISK, FBK_STR, FB, dir.path());
    EXPECT_TRUE(refused.empty());
    EXPECT_EQ(READDISK, 2);
    for (std::size_t i = 0; i < c.texts.size(); ++i) EXPECT_EQ(v.STELO_EING[c.field + i], c.texts[i]) << i;
  }
}

TEST_F(FillRecord, HeightOfEyeFromTheConfigurationInEveryMode) {
  write_file(dir / "snv_conf.dat",
             "observer's height [m]  : 12.5\r\nspeed error correction : yes\r\n"
             "day / night            : night    { Einschaltung der Tag/Nacht-Palette}\r\n");
  fill({"S"});
  EXPECT_EQ(READDISK, 1);
  EXPECT_EQ(v.STELO_EING[14], "12.5");
  EXPECT_EQ(FBK_STR, "y");
  EXPECT_TRUE(same(FB, kNightColours));
}

TEST(SnvConfig, LinesOfTheShellAndOfTheDialogue) {
  struct Case {
    const char* what;
    std::string text;
    const char* ah;
    const char* fbk;
    bool night;
  };
  const Case cases[] = {
      {"as the shell creates it", kShellDefault, "17.0", "N", false},
      {"night at start",
       "observer's height [m]  : 25.0\r\nspeed error correction : yes\r\n"
       "day / night            : night    { Einschaltung der Tag/Nacht-Palette }\r\n",
       "25.0", "y", true},
      {"Night",
       "observer's height [m]  : 25.0\r\nspeed error correction : no\r\n"
       "day / night            : Night\r\n",
       "25.0", "n", true},
      {"day after the dialogue",
       "observer's height [m]  : 9.5 \r\nspeed error correction : no\r\n"
       "day / night            : day    { Einschaltung der Tag/Nacht-Palette}\r\n",
       "9.5 ", "n", false},
      {"line ends without CR",
       "observer's height [m]  : 17.0\nspeed error correction : Y\nday / night            : n\n", "17.0", "Y", true},
      {"short lines", "height\r\nspeed\r\n", "", "", false},
      {"empty file", "", "", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string ah = "-", fbk = "-";
    FBTYP fb = c.night ? kDayColours : kNightColours;  // the opposite, so the reader must set it
    navcore::snv_config_from_text(c.text, fbk, ah, fb);
    EXPECT_EQ(ah, c.ah);
    EXPECT_EQ(fbk, c.fbk);
    EXPECT_TRUE(same(fb, c.night ? kNightColours : kDayColours));
  }
}

TEST(SnvConfig, MissingFileGivesTheDefaultsAndKeepsTheColours) {
  TempDir dir;
  std::string ah, fbk;
  FBTYP fb = kNightColours;
  navcore::SNV_CONFIG(fbk, ah, fb, dir.path());
  EXPECT_EQ(ah, "10.0");
  EXPECT_EQ(fbk, "Y");
  EXPECT_TRUE(same(fb, kNightColours));
  // A fresh state starts with the day table.
  EXPECT_TRUE(same(STELVAR{}.FB, kDayColours));
}

TEST(SnvConfig, AFileThatCannotBeReadStopsWithAnIoError) {
  TempDir dir;
  std::filesystem::create_directory(dir / "snv_conf.dat");
  std::string ah = "-", fbk = "-";
  FBTYP fb = kDayColours;
  EXPECT_THROW(navcore::SNV_CONFIG(fbk, ah, fb, dir.path()), platform::IoError);
  EXPECT_EQ(ah, "-");
}

TEST(ConfWriter, AMissingFileIsCreatedWithTheLinesOfANewFile) {
  TempDir dir;
  std::string ah, fbk, tn;
  navcore::CONF_INST(dir / "snv_conf.dat", ah, fbk, tn);
  EXPECT_EQ(ah, "observer's heigth [m]  : 17.0");
  EXPECT_EQ(fbk, "speed error correction : No     { Ja bedeutet FB-Berechnung }");
  EXPECT_EQ(tn, "day / night            : Day    { Einschaltung der Tag/Nacht-Palette}");
  const auto bytes = test_support::file_bytes(dir / "snv_conf.dat");
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), kShellDefault);
}

TEST(ConfWriter, WhatTheShellWritesTheProgramsRead) {
  struct Case {
    std::string ah, fbk, tn;
    const char* height;  // what the programs take (characters 26..29)
    const char* letter;
    bool night;
  };
  const Case cases[] = {
      {"observer's height [m]  : 20", "speed error correction : yes", navcore::conf_day_night_chosen(false), "20", "y",
       true},
      {"observer's height [m]  : 12.5", "speed error correction : no", navcore::conf_day_night_at_start(true), "12.5",
       "n", false},
      {"observer's heigth [m]  : 17.0", "speed error correction : No     { Ja bedeutet FB-Berechnung }",
       navcore::conf_day_night_at_start(false), "17.0", "N", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ah);
    TempDir dir;
    navcore::INST_CONF(dir / "snv_conf.dat", c.ah, c.fbk, c.tn);
    const auto bytes = test_support::file_bytes(dir / "snv_conf.dat");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.ah + "\r\n" + c.fbk + "\r\n" + c.tn + "\r\n");
    std::string ah, fbk, tn;
    navcore::CONF_INST(dir / "snv_conf.dat", ah, fbk, tn);
    EXPECT_EQ(ah, c.ah);
    EXPECT_EQ(fbk, c.fbk);
    EXPECT_EQ(tn, c.tn);
    std::string height, letter;
    FBTYP fb = c.night ? kDayColours : kNightColours;
    navcore::SNV_CONFIG(letter, height, fb, dir.path());
    EXPECT_EQ(height, c.height);
    EXPECT_EQ(letter, c.letter);
    EXPECT_TRUE(same(fb, c.night ? kNightColours : kDayColours));
  }
  EXPECT_EQ(navcore::conf_day_night_at_start(true),
            "day / night            : day      { Einschaltung der Tag/Nacht-Palette }");
  EXPECT_EQ(navcore::conf_day_night_chosen(false),
            "day / night            : night    { Einschaltung der Tag/Nacht-Palette}");
}

TEST(ConfWriter, AShortFileIsMendedAndLineEndsOfEitherKindAreRead) {
  TempDir dir;
  test_support::write_file(dir / "snv_conf.dat", "observer's height [m]  : 5\nspeed error correction : yes");
  std::string ah, fbk, tn;
  navcore::CONF_INST(dir / "snv_conf.dat", ah, fbk, tn);
  EXPECT_EQ(ah, "observer's height [m]  : 5");
  EXPECT_EQ(fbk, "speed error correction : yes");
  EXPECT_EQ(tn, "day / night            : Day    { Einschaltung der Tag/Nacht-Palette}");
  test_support::write_file(dir / "snv_conf.dat", "");
  navcore::CONF_INST(dir / "snv_conf.dat", ah, fbk, tn);
  EXPECT_EQ(ah, "observer's heigth [m]  : 17.0") << "an empty file has none of its lines";
}

TEST(ConfWriter, AFileThatHoldsTheLinesAlreadyIsLeftAlone) {
  TempDir dir;
  const auto inode = [&] {
    struct stat st {};
    ::stat((dir / "snv_conf.dat").c_str(), &st);
    return st.st_ino;
  };
  navcore::INST_CONF(dir / "snv_conf.dat", "a", "b", "c");
  const auto first = inode();
  navcore::INST_CONF_CHANGED(dir / "snv_conf.dat", "a", "b", "c");
  EXPECT_EQ(inode(), first) << "not replaced";
  navcore::INST_CONF_CHANGED(dir / "snv_conf.dat", "a", "b", "d");
  EXPECT_NE(inode(), first);
  const auto bytes = test_support::file_bytes(dir / "snv_conf.dat");
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "a\r\nb\r\nd\r\n");
  navcore::INST_CONF_CHANGED(dir / "new.dat", "a", "b", "c");
  EXPECT_TRUE(std::filesystem::exists(dir / "new.dat"));
}

TEST(ConfWriter, AFileThatCannotBeReadOrWrittenStopsWithAnIoError) {
  TempDir dir;
  std::filesystem::create_directory(dir / "snv_conf.dat");
  std::string ah, fbk, tn;
  EXPECT_THROW(navcore::CONF_INST(dir / "snv_conf.dat", ah, fbk, tn), platform::IoError);
  EXPECT_THROW(navcore::INST_CONF(dir / "no such folder" / "snv_conf.dat", "a", "b", "c"), platform::IoError);
}

}  // namespace
