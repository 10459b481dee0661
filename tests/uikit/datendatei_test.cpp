/*
 * Runs the data-file start check, the storing of a document and the voyage mask in the process, on
 * files written into the test's own directory, and compares screen cells, colours and file bytes.
 * Ring images of eight records are built in memory and written out, then the functions run under a
 * key script. Where a screen has to be inspected while it waits, the script is left to run out; a
 * second start() with the answering keys then follows the path to its end. The star catalogue has
 * to be in place before the start check, whatever the letter.
 */
#include "uikit/datendatei.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "kit_fixture.h"
#include "navcore/datafile.h"
#include "navcore/document.h"
#include "navcore/params.h"
#include "uikit/voyage.h"

namespace {

using kittest::KitRun;

// The star catalogue the build makes: the start check reads it whole and refuses a damaged one.
std::string built_catalogue() {
  std::ifstream in(STELNAV_BINARY_DIR "/data/OPTSTERN.DAT", std::ios::binary);
  // The braces still choose the range constructor, since a stream iterator does not convert to
  // char.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// RECLFD, the 16-bit mark at offset 892, fills the last two bytes of a record: 892 + 2 = 894.
constexpr std::size_t kRecord = 894;
constexpr std::size_t kFile = 8 * kRecord;

// A data file of eight records: `records[i]` at offset i * 894.
std::string data_file(const std::array<navcore::EINGABE, 8>& records) {
  // Raw bytes are joined without separators, so record 3 starts at 3 * 894 = 2682.
  std::string image;
  for (const auto& r : records) image.append(reinterpret_cast<const char*>(r.bytes.data()), kRecord);
  return image;
}

// A sun document of three sights, marked as the latest in record 3.
std::string sun_file() {
  std::array<navcore::EINGABE, 8> records{};
  auto& d = records[3];
  d.set_RECDATUM(0, 15);
  d.set_RECDATUM(1, 3);
  d.set_RECDATUM(2, 1991);
  d.set_RECZEIT(9 + 5 / 60.0 + 5 / 3600.0);
  // South and west are negative: -54.5 appears on the mask as 54 ° 30.00 ` S, and -10.25 below as
  // 10 ° 15.00 ` W.
  d.set_RECBREITE(-54.5);
  d.set_RECLAENGE(-10.25);
  d.set_RECAH(17);
  d.set_RECFAHRT(12.5);
  d.set_RECKURS(270);
  // The index counts from 0, so 2 stands for three sights; the voyage screen hands it over as ASL
  // = 2.
  d.set_RECZAHLA(3, 2, 2);  // index of the last sight
  // Exactly one record may carry the mark: with none or with two the file counts as damaged.
  d.set_RECLFD(1);
  return data_file(records);
}

// n copies of a (UTF-8) character.
std::string rep(const char* c, int n) {
  // The character comes as a string because a frame sign takes several bytes in UTF-8, which
  // std::string(n, char) could not repeat.
  std::string s;
  for (int i = 0; i < n; ++i) s += c;
  return s;
}

// A row of the voyage screen: the inner text in the frame of the whole screen.
std::string boxed(const std::string& inner) {
  // Padding goes by characters, not bytes: "°" is two bytes but one cell. The inner text may have
  // at most 78 characters, since a negative difference would turn into a huge size in the cast. An
  // empty text gives 78 blanks.
  return "│" + inner + std::string(static_cast<std::size_t>(78 - kittest::chars(inner)), ' ') + "│";
}

class DataFileCheck : public KitRun {
 protected:
  void catalogue() { write_file("OPTSTERN.DAT", built_catalogue()); }
  // A value no letter stands for, so a test can tell whether the check has set the name.
  std::string name = "unchanged";
};

TEST_F(DataFileCheck, MissingDataFileIsAnnouncedThenCreated) {
  catalogue();
  // None of these keys is Return, so the notice must still be standing when the script ends.
  start("\"x\" <Esc> <F1>");
  fill_screen();
  until_keys_run_out([&] { uikit::TEST_DATENDATEI(*kit, 'S', name); });
  EXPECT_EQ(name, "SONNEDAT.DAT");
  EXPECT_FALSE(std::filesystem::exists("SONNEDAT.DAT"));  // not before Return
  // The frame is 1 + 31 + 11 + 31 + 1 = 75 cells wide, columns 4 to 78.
  EXPECT_EQ(text(4, 4, 75), "╒" + rep("═", 31) + "   ERROR   " + rep("═", 31) + "╕");
  EXPECT_EQ(attr(4, 4), 0x47);
  EXPECT_EQ(text(4, 23, 1), "╘");
  EXPECT_EQ(text(9, 9, 50), "Datei of data :   SONNEDAT.DAT is not available.  ");
  EXPECT_EQ(text(9, 11, 48), "The datei of data will be build by the program. ");
  EXPECT_EQ(text(9, 12, 40), "The elements of datei will be set sero. ");
  EXPECT_EQ(text(9, 14, 36), "A datei of data containt 8 blocks.  ");
  EXPECT_EQ(text(9, 17, 50), "...........please press RETURN ! .................");
  EXPECT_EQ(text(5, 5, 73), std::string(73, ' '));  // the inner area is cleared
  // Column 3 lies just left of the frame and must keep the fill pattern.
  EXPECT_EQ(text(3, 10, 1), pattern(3, 10));

  start("<Enter>");
  fill_screen();
  const auto before = scr().cells();
  uikit::TEST_DATENDATEI(*kit, 'S', name);
  const std::string file = read_file("SONNEDAT.DAT");
  ASSERT_EQ(file.size(), kFile);
  for (std::size_t i = 0; i < file.size(); ++i) {
    // Zero everywhere but the mark of record 0 (its 16-bit RECLFD at offset 892).
    ASSERT_EQ(file[i], i == 892 ? '\x01' : '\0') << "byte " << i;
  }
  auto after = scr().cells();
  EXPECT_EQ(text(75, 23, 3), " OK");
  for (int x = 75; x <= 77; ++x)
    after[static_cast<std::size_t>(22 * 80 + x - 1)] = before[static_cast<std::size_t>(22 * 80 + x - 1)];
  EXPECT_EQ(after, before);  // nothing else left behind
}

TEST_F(DataFileCheck, FileNamesOfTheLetters) {
  catalogue();
  const std::pair<char, const char*> letters[] = {
      {'M', "MOBEODAT.DAT"}, {'A', "ABBEODAT.DAT"}, {'S', "SONNEDAT.DAT"}, {'F', "STARSDAT.DAT"}, {'K', "KOMPASS.DAT"}};
  for (const auto& [letter, file] : letters) {
    SCOPED_TRACE(letter);
    // Each letter meets its file missing, so each round needs one Return for the notice.
    start("<Enter>");
    uikit::TEST_DATENDATEI(*kit, letter, name);
    EXPECT_EQ(name, file);
    EXPECT_EQ(std::filesystem::file_size(file), kFile);
  }
  // Other letters keep the name and have no data file; the catalogue is still checked.
  start("");
  name = "keep";
  uikit::TEST_DATENDATEI(*kit, 'O', name);
  EXPECT_EQ(name, "keep");
  EXPECT_EQ(text(75, 23, 3), " OK");
}

TEST_F(DataFileCheck, ExistingFileIsLeftAlone) {
  catalogue();
  write_file("SONNEDAT.DAT", sun_file());
  start("");
  uikit::TEST_DATENDATEI(*kit, 'S', name);
  EXPECT_EQ(read_file("SONNEDAT.DAT"), sun_file());
  EXPECT_EQ(text(75, 23, 3), " OK");
}

TEST_F(DataFileCheck, MissingStarCatalogueEndsTheProgram) {
  // A well-formed ring under the compass name gets past the data-file check, which leaves the
  // catalogue as the one thing missing.
  write_file("KOMPASS.DAT", sun_file());
  start("");
  until_keys_run_out([&] { uikit::TEST_DATENDATEI(*kit, 'K', name); });
  EXPECT_EQ(text(9, 9, 47), "The datei :    OPTSTERN.DAT   is not available.");
  EXPECT_EQ(text(9, 10, 37), "Now therefore the program can't run. ");
  EXPECT_EQ(text(9, 14, 46), "Quite the program !       Please press RETURN ");

  start("\"q\" <Enter>");
  fill_screen();
  expect_halt(1, [&] { uikit::TEST_DATENDATEI(*kit, 'K', name); });
  // Before the halt the screen is cleared to blanks in 0x07, light grey on black.
  for (int y = 1; y <= 25; ++y) {
    EXPECT_EQ(row(y), std::string(80, ' '));
    EXPECT_TRUE(attrs_are(1, 80, y, 0x07));
  }
}

TEST_F(DataFileCheck, DamagedDataFileIsReportedAndLeftUntouched) {
  catalogue();
  struct Case {
    const char* what;
    std::string image;
    const char* reason;  // first line of the reason
  };
  std::array<navcore::EINGABE, 8> none{};
  std::array<navcore::EINGABE, 8> two{};
  // Marks in records 1 and 6 make the two numbers that the message lists.
  two[1].set_RECLFD(1);
  two[6].set_RECLFD(1);
  // The first two images fail by their size (7152 + 1 = 7153 for the long one); the other two have
  // the right size and fail by their marks.
  const Case cases[] = {
      {"short", std::string(100, 'x'), "it holds 100 bytes instead of 7152 (8 documents of 894 bytes)"},
      {"long", sun_file() + "x", "it holds 7153 bytes instead of 7152 (8 documents of 894 bytes)"},
      {"no mark", data_file(none), "no document is marked as the latest"},
      {"two marks", data_file(two), "2 documents are marked as the latest (records 1, 6)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    write_file("SONNEDAT.DAT", c.image);
    start("\"x\"");
    until_keys_run_out([&] { uikit::TEST_DATENDATEI(*kit, 'S', name); });
    EXPECT_EQ(text(4, 4, 1), "╒");
    EXPECT_EQ(text(9, 9, 47), "The file of data :   SONNEDAT.DAT   is damaged:");
    EXPECT_EQ(text(9, 11, chars(c.reason)), c.reason);
    EXPECT_EQ(text(9, 14, 57), "The file is left as it is; the program can't run with it.");
    EXPECT_EQ(text(9, 17, 50), "...........please press RETURN ! .................");

    start("<Enter>");
    expect_halt(1, [&] { uikit::TEST_DATENDATEI(*kit, 'S', name); });
    // The halt must not repair or recreate the file: its bytes are still those of the case.
    EXPECT_EQ(read_file("SONNEDAT.DAT"), c.image);
    EXPECT_EQ(row(12), std::string(80, ' '));
  }
}

// A Quit whose document cannot be written (the disk full after 1000 bytes, another program
// holding the file's lock past the wait, a value the file cannot hold): the notice names the file
// and the reason, the screen under it comes back, the file and the run are as they were; once the
// fault is gone the same run is stored.
TEST_F(DataFileCheck, ADocumentThatCannotBeWrittenIsANoticeAndNothingIsLost) {
  struct Case {
    const char* what;
    const char* reason;  // rows 11 and 12 of the screen
    // Empty where the reason fits on one row; the comparison then covers no characters.
    const char* more;
  };
  const Case cases[] = {
      {"full disk", "disk write error: No space left on device", ""},
      {"lock held", "another program has been writing it for more than 0.2 s (it holds", "the lock SONNEDAT.DAT.lock)"},
      {"value too large", "RECZAHLA[1][0]: a 6-byte real cannot hold", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    catalogue();
    // Written anew in each round, because the round before ended by storing a document in it.
    write_file("SONNEDAT.DAT", sun_file());
    navcore::STELVAR v;
    v.MENUE = 'S';
    v.DATEINAME = "SONNEDAT.DAT";
    // Finds record 3 and loads it, so the next document belongs in record 4.
    v.LFD = navcore::find_latest_document(v.DATEINAME, v.EINGABEDATEN);
    v.ASL = 2;
    v.ORTSZEIT = 11.5;
    // A 6-byte real ends near 1.7e38. The double in F holds 1e39 without trouble, so the fault
    // shows only when the record is filled.
    v.F[navcore::feld::kIntercept][0] = std::string(c.what) == "value too large" ? 1e39 : 0.25;
    const navcore::STELVAR before = v;

    std::size_t written = 0;
    navcore::fileio::WriteHooks hooks;
    // Passes on at most 1000 bytes a call, so the writer also has to cope with short writes. In
    // the full disk case calls fail with ENOSPC once 1000 bytes have gone out, which leaves a
    // partly written file behind to be cleared away.
    hooks.write = [&](int fd, const void* p, std::size_t n) -> ssize_t {
      if (std::string(c.what) == "full disk" && written >= 1000) {
        errno = ENOSPC;
        return -1;
      }
      const ssize_t r = ::write(fd, p, std::min<std::size_t>(n, 1000));
      if (r > 0) written += static_cast<std::size_t>(r);
      return r;
    };
    // Shortens the wait for the lock to the 0.2 s that the expected message names.
    hooks.lock_wait = std::chrono::milliseconds(200);
    // Optional, so that the lock can be let go in the middle of the round by reset().
    std::optional<navcore::fileio::FileLock> held;
    if (std::string(c.what) == "lock held") held.emplace(navcore::fileio::lock_beside(dir_ / "SONNEDAT.DAT"));

    // The notice as it waits for Return.
    start("");
    fill_screen();
    until_keys_run_out([&] { uikit::NEUE_DATENEINGABE(*kit, v, &hooks); });
    const std::string heading = "The file of data :   SONNEDAT.DAT   is not written:";
    const std::string kept = "The file is left as it was; the inputs of this run are kept.";
    const std::string again = "Put the fault right and quit again, or print the protocol.";
    EXPECT_EQ(text(9, 9, chars(heading)), heading);
    EXPECT_EQ(text(9, 11, chars(c.reason)), c.reason) << row(11);
    EXPECT_EQ(text(9, 12, chars(c.more)), c.more) << row(12);
    EXPECT_EQ(text(9, 14, chars(kept)), kept);
    EXPECT_EQ(text(9, 15, chars(again)), again);
    EXPECT_EQ(text(9, 17, 50), "...........please press RETURN ! .................");

    // Return: back to the screen as it was, nothing written, the run unchanged.
    start("<Enter>");
    fill_screen();
    // The hook's count goes on from the first attempt; without the reset the full disk case would
    // fail on its very first write and leave no partial file.
    written = 0;
    EXPECT_FALSE(uikit::NEUE_DATENEINGABE(*kit, v, &hooks));
    EXPECT_EQ(text(1, 10, 80), pattern(1, 10, 80));
    EXPECT_EQ(read_file("SONNEDAT.DAT"), sun_file());
    EXPECT_FALSE(std::filesystem::exists(dir_ / "SONNEDAT.DAT.tmp"));
    EXPECT_EQ(v.LFD, before.LFD);
    EXPECT_EQ(v.EINGABEDATEN.bytes, before.EINGABEDATEN.bytes);

    // The fault put right: the same run is stored as the next document.
    held.reset();
    v.F[navcore::feld::kIntercept][0] = 0.25;
    start("");
    // Without hooks the real write call is used, so the store goes through.
    EXPECT_TRUE(uikit::NEUE_DATENEINGABE(*kit, v));
    EXPECT_EQ(v.LFD, 4);
    navcore::EINGABE stored;
    // The search accepts a single mark only, so finding 4 also shows that record 3 has lost its
    // mark.
    EXPECT_EQ(navcore::find_latest_document(dir_ / "SONNEDAT.DAT", stored), 4);
    EXPECT_EQ(stored.RECZEIT(), 11.5);
  }
}

class VoyageScreen : public KitRun {
 protected:
  void SetUp() override {
    KitRun::SetUp();
    write_file("OPTSTERN.DAT", built_catalogue());
  }
  // Makes the kit anew with the colours of v; start() comes first in each test, as it sets up the
  // keys. The run v stays the same between calls unless a test resets it.
  void enter(char menue, int& readdisk) {
    kit = std::make_unique<uikit::Kit>(machine->screen(), *mouse, v.FB);
    uikit::DATENEINGABE(*kit, v, menue, "SONNEDAT.DAT", readdisk);
  }
  navcore::STELVAR v;
};

TEST_F(VoyageScreen, LatestDocumentIsShownForEditing) {
  write_file("SONNEDAT.DAT", sun_file());
  start("");
  // 1 asks for the latest document of the file, 2 for the values already in v; the screen may
  // change it.
  int readdisk = 1;
  until_keys_run_out([&] { enter('S', readdisk); });
  EXPECT_EQ(readdisk, 1);
  EXPECT_EQ(v.LFD, 3);
  EXPECT_EQ(v.ASL, 2);
  const std::string rule = rep("═", 78);
  EXPECT_EQ(row(1), "╒" + rule + "╕");
  EXPECT_EQ(row(2), boxed("   Input data for the calculation of position with solar lines of position"));
  EXPECT_EQ(row(3), "╞" + rule + "╡");
  EXPECT_EQ(row(23), "╞" + rule + "╡");
  EXPECT_EQ(row(25), "╘" + rule + "╛");
  // 25 is 0x19, the same light blue on blue as the next line gives in hex.
  EXPECT_EQ(attr(1, 1), 25);    // FB.RAHM2
  EXPECT_EQ(attr(1, 3), 0x19);  // FB.RAHM1 on FB.BKGR1
  EXPECT_EQ(attr(5, 2), 0x1F);  // FB.SCHR15 on FB.BKGR1
  EXPECT_EQ(row(6), boxed("        Date          :           15 .  3 . 1991    (day month year)"));
  EXPECT_EQ(row(10), boxed("        Time (UT1)    :            9 h  5 :  5        ( hh . mm : ss)"));
  EXPECT_EQ(row(11), boxed("        Latitude      :           54 ° 30.00 ` S    ( deg ° mm ` N/S)"));
  EXPECT_EQ(row(12), boxed("        Longitude     :           10 ° 15.00 ` W    ( deg ° mm ` E/W)"));
  EXPECT_EQ(row(15), boxed("        Speed         :                     12.5   in kt"));
  EXPECT_EQ(row(16), boxed("        Course        :                    270.0   in °"));
  EXPECT_EQ(row(17), boxed("        Observer's heigth of eye :          17.0   in m"));

  // F10 leaves the mask and "y" answers the question after it; only then are the values of v
  // checked.
  start("<F10> \"y\"");
  readdisk = 1;
  enter('S', readdisk);
  EXPECT_EQ(v.TAG, 15);
  EXPECT_EQ(v.MONAT, 3);
  EXPECT_EQ(v.JAHR, 1991);
  // The file's 6-byte real is too coarse for this comparison; it holds because the mask puts the
  // time together again from its fields 9, 5 and 5.
  EXPECT_DOUBLE_EQ(v.ORTSZEIT, 9 + 5 / 60.0 + 5 / 3600.0);
  EXPECT_DOUBLE_EQ(v.BG, -54.5);
  EXPECT_EQ(v.NBG, 'S');
  EXPECT_DOUBLE_EQ(v.LG, -10.25);
  EXPECT_EQ(v.NLG, 'W');
  EXPECT_EQ(v.VS, 12.5);
  EXPECT_EQ(v.RWK, 270);
  EXPECT_EQ(v.AH, 17);
  EXPECT_EQ(row(2), boxed(""));  // the title is cleared at the end
}

TEST_F(VoyageScreen, FreshFileIsANewInput) {
  start("<Enter>");
  std::string name;
  uikit::TEST_DATENDATEI(*kit, 'S', name);
  start("");
  int readdisk = 1;
  until_keys_run_out([&] { enter('S', readdisk); });
  // The new file's only marked record is the empty record 0, so the 1 passed in comes back as 2.
  EXPECT_EQ(readdisk, 2);
  EXPECT_EQ(v.LFD, 0);
  EXPECT_EQ(v.ASL, 0);
  EXPECT_EQ(text(36, 6, 14), " 0 .  0 .    0");
  // Zero counts as north, and in the next line as east.
  EXPECT_EQ(text(36, 11, 14), " 0 °  0.00 ` N");
  EXPECT_EQ(text(35, 12, 15), "  0 °  0.00 ` E");
}

TEST_F(VoyageScreen, DamagedFileFoundByTheSearchEndsTheProgram) {
  // The size is right but no record is marked. The start check is left out here, so the search
  // inside the voyage screen has to find the damage itself.
  write_file("SONNEDAT.DAT", std::string(kFile, '\0'));
  start("<Enter>");
  int readdisk = 1;
  expect_halt(1, [&] { enter('S', readdisk); });
  EXPECT_EQ(read_file("SONNEDAT.DAT"), std::string(kFile, '\0'));
}

TEST_F(VoyageScreen, CommandLineValuesPrefillTheMask) {
  struct Case {
    std::vector<std::string> words;
    int readdisk;
    const char* time;  // hour, minute, second fields of row 10
    const char* lat;   // row 11 from column 36
    const char* lon;   // row 12 from column 35
  };
  // 12.5 becomes 12 h 30 and -54.25 becomes 54 ° 15.00 ` S. A small letter and a colon are
  // accepted too, and values not given are zero, not the file's. With the word X=1 even the good
  // Z=12.5 is dropped, and the mask shows the file's document as if no values had been typed.
  const Case cases[] = {
      {{"Z=12.5", "B=-54.25", "L=10.5", "V=12", "K=270", "S"}, 2, "12 h 30 :  0", "54 ° 15.00 ` S", " 10 ° 30.00 ` E"},
      {{"z:12.5", "S"}, 2, "12 h 30 :  0", " 0 °  0.00 ` N", "  0 °  0.00 ` E"},
      {{"Z=12.5", "X=1", "S"}, 1, " 9 h  5 :  5", "54 ° 30.00 ` S", " 10 ° 15.00 ` W"},
      {{"S"}, 1, " 9 h  5 :  5", "54 ° 30.00 ` S", " 10 ° 15.00 ` W"},
  };
  write_file("SONNEDAT.DAT", sun_file());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words[0]);
    v = navcore::STELVAR{};
    // 0 is neither expected result, so the check below proves that FILL_RECORD has set it.
    int readdisk = 0;
    navcore::FILL_RECORD(v, c.words, {2024, 2, 29}, readdisk, v.FBK_STR, v.FB);
    EXPECT_EQ(readdisk, c.readdisk);
    start("");
    until_keys_run_out([&] { enter('S', readdisk); });
    EXPECT_EQ(text(36, 10, 12), c.time);
    EXPECT_EQ(text(36, 11, 14), c.lat);
    EXPECT_EQ(text(35, 12, 15), c.lon);
    if (c.readdisk == 2) {
      EXPECT_EQ(text(36, 6, 14), "29 .  2 . 2024");  // the system date
      EXPECT_EQ(text(46, 17, 4), "10.0");            // no configuration file: 10.0 m
    }
  }
  // The first case in full: speed 12.0 and course 270.0.
  v = navcore::STELVAR{};
  int readdisk = 0;
  navcore::FILL_RECORD(v, cases[0].words, {2024, 2, 29}, readdisk, v.FBK_STR, v.FB);
  start("");
  until_keys_run_out([&] { enter('S', readdisk); });
  EXPECT_EQ(text(46, 15, 4), "12.0");
  EXPECT_EQ(text(45, 16, 5), "270.0");
}

TEST_F(VoyageScreen, TitlesOfThePrograms) {
  const std::pair<char, const char*> titles[] = {
      {'M', "Input data for the preparation of the morning observation"},
      {'A', "Input data for the preparation of the evening observation"},
      {'F', "Input data for the calculation of position with star lines of position"},
      {'K', "Input data for the calculation of compass check"},
  };
  write_file("SONNEDAT.DAT", sun_file());
  for (const auto& [letter, title] : titles) {
    SCOPED_TRACE(letter);
    start("");
    // With 2 the mask does not depend on the document, so one sun file serves all the letters.
    int readdisk = 2;
    // The letter is copied by name because a lambda cannot portably capture a structured binding
    // before C++20.
    until_keys_run_out([&, l = letter] { enter(l, readdisk); });
    // One cell more than the title is read and must be blank, so a longer title with the same
    // beginning would not pass.
    EXPECT_EQ(text(5, 2, chars(title) + 1), std::string(title) + " ");
  }
}

}  // namespace
