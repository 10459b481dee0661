// How a run of the sun-sight program starts and ends: with valid parameters (a new input, output
// locked until sights are taken, nothing stored), from the latest stored document (everything at
// once, a copy stored as the next document), and the files it refuses to start with.
#include <gtest/gtest.h>

#include "tests/rivaz/program/data_file.h"
#include "tests/rivaz/program/documents.h"
#include "tests/rivaz/program/rivaz_program.h"
#include "tests/rivaz/program/voyage.h"
#include "tests/rivaz/screen_row.h"

namespace {

using rivaztest::DataFile;
using rivaztest::real_cell;
using rivaztest::Row;
using rivaztest::two_line_document;
namespace off = rivaztest::offset;

class Start : public rivaztest::RivazProgram {};

TEST_F(Start, WithParametersTheMaskIsPrefilledAndOutputWaitsForSights) {
  const rivaztest::Voyage w;
  // Return closes the notice of the new data file; the mask is left with F10 and "yes".
  auto r =
      run("<Enter> <Dump> <F10> \"y\" \"O\" <Dump> <Esc> \"E\" <Dump> <Esc> \"G\" <Dump> <Esc> \"P\" <Dump> <Esc>"
          " \"Q\" \"y\"",
          w.words());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 5u);
  const auto& mask = dumps[0];
  EXPECT_EQ(mask.row(2), Row().at(5, "Input data for the calculation of position with solar lines of position").str());
  EXPECT_EQ(mask.row(6), Row()
                             .at(10, "Date          :           ")
                             .at(36, "21")
                             .at(38, " . ")
                             .at(41, " 6")
                             .at(43, " . ")
                             .at(46, "2024")
                             .at(50, "    (day month year)")
                             .str());
  EXPECT_EQ(mask.row(10), Row()
                              .at(10, "Time (UT1)    :           ")
                              .at(36, " 7")
                              .at(38, " h ")
                              .at(41, " 0")
                              .at(43, " : ")
                              .at(46, " 0")
                              .at(48, "        ( hh . mm : ss)")
                              .str());
  EXPECT_EQ(mask.row(11), Row()
                              .at(10, "Latitude      :           ")
                              .at(36, "54")
                              .at(38, " ° ")
                              .at(41, "30.00")
                              .at(46, " ` ")
                              .at(49, "N")
                              .at(50, "    ( deg ° mm ` N/S)")
                              .str());
  EXPECT_EQ(mask.row(12), Row()
                              .at(10, "Longitude     :          ")
                              .at(35, " 10")
                              .at(38, " ° ")
                              .at(41, "15.00")
                              .at(46, " ` ")
                              .at(49, "E")
                              .at(50, "    ( deg ° mm ` E/W)")
                              .str());
  EXPECT_EQ(mask.row(15), Row().at(10, "Speed         :                     ").at(46, "12.0").at(50, "   in kt").str());
  // Field texts shorter than the field are padded with "_" while the mask is edited.
  EXPECT_EQ(mask.row(16), Row().at(10, "Course        :                    ").at(45, "45.0_").at(50, "   in °").str());
  EXPECT_EQ(mask.row(17), Row().at(10, "Observer's heigth of eye :          ").at(46, "10.0").at(50, "   in m").str());

  // Output, Erase Pos.Line, Graphic and Print refused in the red notice box (rows 12..15).
  const char* refused[4] = {
      " Output is not possible, because no inputs !", " Deleting of position lines not possible, because no inputs !",
      " Output is not possible, because no inputs !", " Output is not possible, because no inputs !"};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const auto& d = dumps[static_cast<std::size_t>(i + 1)];
    EXPECT_NE(d.row(13).find(refused[i]), std::string::npos) << d.row(13);
    EXPECT_NE(d.row(14).find(" ... press ESC or right button ! "), std::string::npos);
    const std::size_t at = d.row(13).find(refused[i]);
    EXPECT_EQ(d.attr(static_cast<int>(at) - 2, 13) >> 4, 4) << "red box";
  }
  // Quitting before any sight stores nothing: the file is the fresh one.
  EXPECT_EQ(file("SONNEDAT.DAT"), DataFile(0).bytes());
  EXPECT_FALSE(exists("printer.prn"));
}

TEST_F(Start, EveryVoyageValueOutOfRangeIsRefusedWithItsHint) {
  const rivaztest::Voyage w;
  struct Case {
    int field;  // 1-based, in the mask's order
    const char* text;
    const char* notice;  // the value reader's hint, or the notice of a hemisphere letter
  };
  const Case cases[] = {
      {1, "31", "day (1..30)"},
      {2, "13", "month (1..12)"},
      {3, "1979", "year (1980..2050)"},
      {3, "2051", "year (1980..2050)"},
      {4, "24", "hour (0..23)"},
      {5, "60", "minute (0..59)"},
      {6, "60", "second (0..59)"},
      {7, "90", "latitude [°] 0..89"},
      {8, "60", "latitude ['] 0..59.99"},
      {10, "180", "longitude [°] 0..179"},
      {11, "-1", "longitude ['] 0..59.99"},
      {13, "36", "speed (0..35) kt"},
      {14, "361", "course (0..360) [°]"},
      {15, "0.5", "observer's height of eye (1..35) meter"},
      {15, "x", "observer's height of eye (1..35) meter"},
      {9, "X", ">  Enter letter N/S  <"},
      {12, "Q", ">  Enter letter E/W  <"},
  };
  put("SONNEDAT.DAT", DataFile(0).bytes());
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "field " << c.field << " \"" << c.text << "\"");
    std::string keys;
    for (int i = 1; i < c.field; ++i) keys += "<Down> ";
    auto r = run(keys + "<Ctrl-Y> \"" + c.text + "\" <F10> \"y\"", w.words());
    EXPECT_EQ(r.exit_code, 3) << "the program waits at the notice";
    ASSERT_EQ(dumps.size(), 1u);
    const std::string notice =
        c.notice[0] == '>' ? std::string(c.notice) : "--> value in : " + std::string(c.notice) + " ◄";
    EXPECT_NE(dumps[0].screen().find(notice), std::string::npos) << dumps[0].screen();
  }
}

TEST_F(Start, FromAStoredDocumentEverythingWorksAtOnceAndQuitStoresTheNextDocument) {
  const DataFile before = two_line_document(5);
  put("SONNEDAT.DAT", before.bytes());
  // No parameters: the latest document is loaded; Output right away, then the plot (closed with
  // q), then quit.
  auto r = run("<F10> \"y\" \"O\" <Dump> \"G\" <Dump> \"q\" <Dump> \"Q\" <Dump> \"y\"");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 4u);
  const auto& out = dumps[0];
  // Row 2 shows while the quit question waits (the menu bar is over it while the bar waits).
  EXPECT_EQ(dumps[3].cells(6, 2, 36), "Output of 2 lines of position at ══>");
  EXPECT_EQ(dumps[3].cells(49, 2, 17), "UT1 :11 h 15 :  0");
  EXPECT_NE(dumps[3].row(6).find("Do you quit this part of the program ?"), std::string::npos);
  EXPECT_EQ(out.cells(6, 6, 22), "Lat.:   0 °   0.00 ` N");
  EXPECT_EQ(out.cells(37, 6, 40), "Lat.:  0 °   2.00 ` N Fix adj.:  26.57 °");
  EXPECT_EQ(out.cells(37, 7, 41), "Lon.:  0 °   1.00 ` E             2.24 NM");
  EXPECT_EQ(out.cells(6, 13, 53), "1. position line       0 °   0.00 `    0 °   2.00 `  ");
  EXPECT_EQ(out.cells(6, 14, 53), "2. position line      90 °   0.00 `    0 °   1.00 `  ");
  EXPECT_TRUE(dumps[1].graphics());
  EXPECT_FALSE(dumps[2].graphics());
  // The text screen is back as it was before the plot (the menu bar over row 2).
  EXPECT_EQ(dumps[2].row(6), out.row(6));
  EXPECT_EQ(dumps[2].row(13), out.row(13));

  const DataFile after(file("SONNEDAT.DAT"));
  ASSERT_EQ(after.bytes().size(), before.bytes().size());
  EXPECT_EQ(after.marked(), 1);
  EXPECT_EQ(after.integer(5, off::RECLFD), 0);
  EXPECT_EQ(after.integer(6, off::RECLFD), 1);
  for (int other : {0, 1, 2, 3, 4, 7}) EXPECT_EQ(after.record(other), before.record(other)) << other;
  // Record 5 is the old document, its mark cleared.
  std::string old = before.record(5);
  old[off::RECLFD] = 0;
  EXPECT_EQ(after.record(5), old);
  // The new document: the voyage data, the sights and the fix of the two lines.
  EXPECT_EQ(after.real(6, off::RECDATUM + 0), 20);
  EXPECT_EQ(after.real(6, off::RECDATUM + 6), 3);
  EXPECT_EQ(after.real(6, off::RECDATUM + 12), 2021);
  EXPECT_EQ(after.real(6, off::RECZEIT), 10.0);
  EXPECT_EQ(after.real(6, off::RECAH), 12.0);
  EXPECT_EQ(after.real(6, off::RECKURS), 90.0);
  EXPECT_EQ(after.real(6, real_cell(off::RECZAHLE, 0, 0)), 10.5);
  EXPECT_EQ(after.real(6, real_cell(off::RECZAHLE, 1, 1)), 50.25);
  EXPECT_EQ(after.real(6, real_cell(off::RECZAHLA, 0, 1)), 90.0);
  EXPECT_NEAR(after.real(6, real_cell(off::RECZAHLA, 1, 0)), 2.0 / 60, 1e-12);
  EXPECT_NEAR(after.real(6, real_cell(off::RECZAHLA, 2, 2)), 2.0 / 60, 1e-9);    // fix latitude
  EXPECT_NEAR(after.real(6, real_cell(off::RECZAHLA, 2, 3)), 1.0 / 60, 1e-9);    // fix longitude
  EXPECT_EQ(after.real(6, real_cell(off::RECZAHLA, 2, 4)), 0.0);                 // no circle error
  EXPECT_EQ(after.real(6, real_cell(off::RECZAHLA, 2, 5)), 11.25);               // time of the last sight
  EXPECT_NEAR(after.real(6, real_cell(off::RECZAHLA, 3, 0)), 26.5650512, 1e-6);  // direction
  EXPECT_NEAR(after.real(6, real_cell(off::RECZAHLA, 3, 1)), 2.2360680, 1e-6);   // distance
  EXPECT_EQ(after.real(6, real_cell(off::RECZAHLA, 3, 2)), 1.0);                 // ASL
  EXPECT_EQ(after.real(6, real_cell(off::RECZAHLA, 3, 3)), 0.0);                 // STLEX
  EXPECT_EQ(after.real(6, real_cell(off::RECZAHLE, 4, 0)), 0.0);                 // no ellipse
  EXPECT_EQ(after.real(6, real_cell(off::RECTEMP, 0, 1)), 16.0);
  EXPECT_EQ(after.real(6, real_cell(off::RECTEMP, 1, 0)), 20.0);
  EXPECT_EQ(after.real(6, real_cell(off::RECTEMP, 0, 5)), 10.0);  // unused columns: 10 degC
  EXPECT_EQ(after.name(6, 0, 1), " position line ");
  EXPECT_EQ(after.name(6, 1, 0), " 1. pos.line ");
}

TEST_F(Start, ADamagedDataFileIsReportedAndLeftAsItIs) {
  const std::string damaged = DataFile(3).bytes().substr(0, 5000);
  put("SONNEDAT.DAT", damaged);
  auto r = run("<Dump> <Enter>");
  EXPECT_EQ(r.exit_code, 1);
  ASSERT_GE(dumps.size(), 1u);
  EXPECT_NE(dumps[0].screen().find("SONNEDAT.DAT   is damaged:"), std::string::npos) << dumps[0].screen();
  EXPECT_EQ(file("SONNEDAT.DAT"), damaged);
}

TEST_F(Start, WithoutTheStarCatalogueTheProgramEndsWithItsNotice) {
  std::filesystem::remove(dir.file("OPTSTERN.DAT"));
  put("SONNEDAT.DAT", DataFile(0).bytes());
  auto r = run("<Dump> <Enter>");
  EXPECT_EQ(r.exit_code, 1);
  ASSERT_GE(dumps.size(), 1u);
  EXPECT_NE(dumps[0].row(9).find("The datei :    OPTSTERN.DAT   is not available."), std::string::npos);
  EXPECT_NE(dumps[0].row(10).find("Now therefore the program can't run. "), std::string::npos);
}

TEST_F(Start, AltXEndsTheSuiteAndStoresNothing) {
  const DataFile before = two_line_document(5);
  put("SONNEDAT.DAT", before.bytes());
  auto r = run("<F10> \"y\" <Alt-X> \"y\"");
  EXPECT_EQ(r.exit_code, 11);
  EXPECT_EQ(file("SONNEDAT.DAT"), before.bytes());
}

TEST_F(Start, WithoutAMouseTheNoticeComesFirstAndTheKeysDoEverything) {
  const rivaztest::Voyage w;
  auto r = run("<Dump> <Esc> <Enter> <F10> \"y\" \"Q\" \"y\"", w.words(), {"--no-mouse"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_GE(dumps.size(), 1u);
  EXPECT_NE(dumps[0].row(13).find(">   Mouse is not connected or not available !  <"), std::string::npos);
  EXPECT_EQ(dumps[0].attr(40, 12) >> 4, 2) << "normal (green) box";
}

}  // namespace
