// How a run of the documents program starts and what it refuses: a missing data file (created,
// then the star catalogue), damaged data files and a missing or damaged star catalogue (announced,
// left as they are, exit code 1), a file whose latest document was never written, the menu bar
// with its help texts, Esc and Alt-X, and a run without a mouse.
#include <gtest/gtest.h>

#include <string>

#include "tests/radoz/program/radoz_program.h"
#include "tests/rivaz/program/data_file.h"
#include "tests/rivaz/screen_row.h"

namespace {

namespace off = rivaztest::offset;
using rivaztest::DataFile;
using rivaztest::Row;

// Searches the whole screen text, so a match says nothing about where the text stands; the checks
// with cells() pin column, row and width as well.
bool holds(const radoztest::Dump& d, const std::string& text) { return d.screen().find(text) != std::string::npos; }

// Adds nothing to the base, which supplies radoz(), put(), file(), exists() and the dumps in
// shown. Each <Dump> in a key script gives one entry of shown, in script order, so a changed
// script shifts the indexes used below it.
class Start : public radoztest::RadozProgram {};

TEST_F(Start, AMissingDataFileIsCreatedAndTheStarCatalogueFollowsWithPrintingOffered) {
  auto r = radoz("<Dump> <Enter> <Dump> \"n\" <Dump> <Esc>", {"K"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(shown.size(), 3u);
  const auto& notice = shown[0];
  EXPECT_EQ(notice.row(3), Row(false).at(3, "╒").fill(4, 75, "═").at(79, "╕").str());
  EXPECT_EQ(notice.row(17), Row(false).at(3, "╘").fill(4, 75, "═").at(79, "╛").str());
  // The arguments are column, row and width: 48 cells from column 15 of row 6. The comparison is
  // letter for letter, trailing blanks included, so the expected text must be exactly as long as
  // the width.
  EXPECT_EQ(notice.cells(15, 6, 48), "File of data :   KOMPASS.DAT   is not available.");
  EXPECT_EQ(notice.cells(15, 8, 50), "File of data will be provided automatically by the");
  EXPECT_EQ(notice.cells(15, 9, 50), "program. Therefore data elements get the value    ");
  EXPECT_EQ(notice.cells(15, 10, 24), "sero or a char of blank.");
  EXPECT_EQ(notice.cells(15, 11, 50), "A file of data consists of 8 blocks of data.      ");
  EXPECT_EQ(notice.cells(15, 14, 50), ".............. press Return  ! ...................");
  EXPECT_EQ(notice.attr(3, 3), 7);

  // The new file: eight documents, every field 0 but the sixteen names, the first one marked.
  const DataFile f(file("KOMPASS.DAT"));
  // 8 * 894 = 7152 bytes, the same size the damage messages of the next test name.
  ASSERT_EQ(f.bytes().size(), 8u * 894u);
  EXPECT_EQ(f.marked(), 1);
  EXPECT_EQ(f.integer(0, off::RECLFD), 1);
  for (int rec = 0; rec < 8; ++rec) {
    SCOPED_TRACE(rec);
    // Starts from all zero bytes and puts in only what may differ, so that the comparison of the
    // whole record also catches a stray byte in a field no other check reads.
    std::string expected(894, '\0');
    for (int i = 0; i < 2; ++i) {
      for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(f.name(rec, i, c), std::string(14, '_'));
        // A stored name takes 15 bytes: the length 14 (0x0E), then the 14 characters. As many
        // bytes go in as come out, so the record stays 894 long and later offsets hold.
        expected.replace(static_cast<std::size_t>(rivaztest::name_cell(i, c)), 15, "\x0E" + std::string(14, '_'));
      }
    }
    // The mark is an integer stored low byte first, so the value 1 changes just this byte.
    if (rec == 0) expected[off::RECLFD] = '\x01';
    EXPECT_EQ(f.record(rec), expected);
  }

  // The star catalogue with the printing question; No: the table on the screen alone.
  EXPECT_EQ(shown[1].cells(10, 6, 31), "P R I N T I N G  of   D A T A  ");
  EXPECT_EQ(shown[1].cells(10, 10, 32), "Is the printer ready now ? [N/Y]");
  EXPECT_EQ(shown[2].cells(10, 2, 44), "Printing of star data from file OPTSTERN.DAT");
  EXPECT_TRUE(holds(shown[2], "ACHERNAR"));
  EXPECT_FALSE(exists("radoz.prn"));
}

TEST_F(Start, ADamagedDataFileIsAnnouncedAndLeftAsItIs) {
  DataFile two_marks(3);
  // Record 3 already carries a mark from the constructor; this one on record 5 makes two.
  two_marks.set_int(5, off::RECLFD, 1);
  // The first two files miss the right size by one byte on either side. The last two have the
  // right size, so only the count of marks can refuse them.
  const struct {
    const char* what;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"too short", std::string(8 * 894 - 1, '\0'), "it holds 7151 bytes instead of 7152"},
      {"too long", DataFile(2).bytes() + "x", "it holds 7153 bytes instead of 7152"},
      {"no mark", std::string(8 * 894, '\0'), "no document is marked as the latest"},
      {"two marks", two_marks.bytes(), "2 documents are marked as the latest"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    put("SONNEDAT.DAT", c.bytes);
    auto r = radoz("<Dump> <Enter>");
    EXPECT_EQ(r.exit_code, 1) << r.err;
    // shown holds the dumps of the latest run alone; if it grew from case to case, the second pass
    // would find two.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(holds(shown[0], "SONNEDAT.DAT   is damaged:")) << shown[0].screen();
    EXPECT_TRUE(holds(shown[0], c.reason)) << shown[0].screen();
    EXPECT_TRUE(holds(shown[0], "The file is left as it is"));
    EXPECT_EQ(file("SONNEDAT.DAT"), c.bytes);
  }
}

TEST_F(Start, TheStarCatalogueMissingOrDamagedEndsTheProgramForOAndD) {
  // Kept in memory because the loop removes the file; the cut copy and the restored one are both
  // made from it.
  const std::string catalogue = file("OPTSTERN.DAT");
  for (const char* letter : {"O", "D"}) {
    SCOPED_TRACE(letter);
    std::filesystem::remove(dir.file("OPTSTERN.DAT"));
    auto r = radoz("<Dump> <Enter>", {letter});
    EXPECT_EQ(r.exit_code, 1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].cells(15, 6, 49), "File od data :  OPTSTERN.DAT is not available...!");
    EXPECT_EQ(shown[0].cells(15, 7, 45), "Without this file the program can't go ahead.");
    EXPECT_EQ(shown[0].cells(15, 9, 36), "Please call for your system service.");
    EXPECT_EQ(shown[0].cells(15, 12, 51), "................ press RETURN ! ...................");

    // Keeps the first 51 * 49 = 2499 bytes, so the file exists but is cut short, which must give
    // the damage notice and not the one for a missing file.
    put("OPTSTERN.DAT", catalogue.substr(0, 51 * 49));
    r = radoz("<Dump> <Enter>", {letter});
    EXPECT_EQ(r.exit_code, 1);
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(holds(shown[0], "OPTSTERN.DAT   is damaged:")) << shown[0].screen();
    EXPECT_EQ(file("OPTSTERN.DAT"), catalogue.substr(0, 51 * 49));
    put("OPTSTERN.DAT", catalogue);
  }
}

TEST_F(Start, ADocumentNeverWrittenHasNoDataToShowPlotOrPrint) {
  put("SONNEDAT.DAT", DataFile(0).bytes());
  auto r = radoz("<Dump> \"O\" <Dump> <Esc> \"G\" <Dump> <Esc> \"P\" <Dump> <Esc> \"Q\" \"y\"");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0].cells(5, 5, 21), "Data from : 0 . 0 . 0");
  // The screen counts documents from 1, so record 0 is No. 1.
  EXPECT_EQ(shown[0].cells(70, 2, 6), "No.: 1");
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(holds(shown[static_cast<std::size_t>(i)], " There are no more data available ! "));
    // The high four bits of an attribute are the background colour; 4 is red.
    EXPECT_EQ(shown[static_cast<std::size_t>(i)].attr(23, 13) >> 4, 4) << "red box";
  }
  EXPECT_FALSE(exists("radoz.prn"));
  EXPECT_EQ(file("SONNEDAT.DAT"), DataFile(0).bytes());
}

TEST_F(Start, ADocumentWithCountsOutOfRangeIsNamedAndNeitherShownPlottedNorPrinted) {
  DataFile f(3);
  f.set_real(3, off::RECDATUM, 1);
  // A stored real takes 6 bytes, so day, month and year stand at offsets 0, 6 and 12 of the date.
  f.set_real(3, off::RECDATUM + 6, 2);
  f.set_real(3, off::RECDATUM + 12, 2003);
  f.set_real(3, test_support::real_cell(off::RECZAHLA, 3, 2), 9);  // a ninth sight
  put("SONNEDAT.DAT", f.bytes());
  auto r = radoz("<Dump> <Esc> <Dump> \"O\" <Dump> <Esc> \"G\" <Dump> <Esc> \"P\" <Dump> <Esc> \"Q\" \"y\"");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(shown.size(), 5u);
  const std::string damage = " Damaged document: last-sight index is 9.00, not 0..7 ";
  // At the start (the summary's document), then for Output data, Graphic and Print.
  for (std::size_t i : {0u, 2u, 3u, 4u}) {
    // Index 1 is left out: it is the summary seen after Esc closes the first notice.
    SCOPED_TRACE(i);
    EXPECT_TRUE(holds(shown[i], damage)) << shown[i].screen();
    EXPECT_FALSE(shown[i].graphics());
  }
  // The voyage data are shown; no sights.
  EXPECT_EQ(shown[1].cells(5, 5, 24), "Data from : 1 . 2 . 2003");
  // These cells carry the heading of the sight table when a document's sights are shown, so blanks
  // here mean the table was left out altogether.
  EXPECT_EQ(shown[1].cells(49, 5, 12), std::string(12, ' '));
  EXPECT_FALSE(exists("radoz.prn"));
  // Refusing a document must not repair or rewrite it.
  EXPECT_EQ(file("SONNEDAT.DAT"), f.bytes());
}

TEST_F(Start, TheMenuBarItsHelpEscAndAltX) {
  put("SONNEDAT.DAT", DataFile(0).bytes());
  // Esc asks the quit question; No (the bar is back on Quit); help of Quit and of Calc. from;
  // Alt-X ends the suite.
  auto r = radoz("<Dump> <Esc> <Dump> \"n\" <F1> <Dump> <Esc> <Right> <F1> <Dump> <Esc> <Alt-X> <Dump> \"y\"");
  // Leaving by Alt-X gives 11, where Q and y give 0 in the other tests, so a caller can tell the
  // two apart.
  EXPECT_EQ(r.exit_code, 11) << r.err;
  ASSERT_EQ(shown.size(), 5u);
  // The bar starts at column 3, which puts the words Input data in columns 22 to 31; the colour
  // check at column 28 falls inside them.
  EXPECT_EQ(shown[0].cells(3, 2, 59), " Quit  Calc. from  Input data  Output data  Graphic  Print ");
  // The forced passes leave Input data highlighted.
  EXPECT_EQ(shown[0].attr(28, 2) >> 4, navcore::kDayColours.BKGR7);
  EXPECT_TRUE(holds(shown[1], "Do you quit this part of the program ?"));
  EXPECT_TRUE(holds(shown[2], "> Help <"));
  EXPECT_TRUE(holds(shown[2], "Ends the documents program after a yes/no question."));
  EXPECT_TRUE(holds(shown[3], "The list of the eight documents of the file: date, time"));
  // Alt-X asks about the whole program, Esc only about this part, so the two questions must not be
  // swapped.
  EXPECT_TRUE(holds(shown[4], "Do you quite the program ?"));
}

TEST_F(Start, WithoutAMouseTheKeyboardAlone) {
  put("SONNEDAT.DAT", DataFile(0).bytes());
  auto r = radoz("<Dump> <Esc> <Dump> \"Q\" \"y\"", {"S"}, {"--no-mouse"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_TRUE(holds(shown[0], ">   Mouse is not connected or not available !  <"));
  EXPECT_EQ(shown[0].attr(23, 13) >> 4, 2) << "green box";
  // Once Esc closes the notice, the start goes on to the usual summary.
  EXPECT_EQ(shown[1].cells(5, 5, 21), "Data from : 0 . 0 . 0");
}

}  // namespace
