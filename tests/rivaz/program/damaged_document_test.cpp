// A latest document with values no program stores: the sun-sight program reports the data file
// as damaged at its start, as it does a file of the wrong size, and leaves it as it is. Before,
// an intercept of 1e20 degrees made Output and Erase loop for ever (the fix longitude was brought
// into range by taking off one turn at a time); the runs here have a time limit, so that such a
// program fails the test instead of hanging it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "tests/rivaz/program/data_file.h"
#include "tests/rivaz/program/documents.h"
#include "tests/rivaz/program/rivaz_program.h"

namespace {

using rivaztest::DataFile;
using rivaztest::real_cell;
namespace off = rivaztest::offset;

class DamagedDocument : public rivaztest::RivazProgram {
 protected:
  void SetUp() override {
    RivazProgram::SetUp();
    time_limit = std::chrono::seconds(20);
  }
};

TEST_F(DamagedDocument, AValueOutOfItsRangeIsReportedAtTheStartAndTheFileLeftAsItIs) {
  struct Case {
    const char* what;
    std::function<DataFile()> file;
    const char* keys;    // what hung: Output or Erase of the loaded document
    const char* reason;  // rows 11 and 12 of the notice
  };
  const Case cases[] = {
      {"an intercept of 1e20 degrees, then Output",
       [] {
         DataFile f = rivaztest::two_line_document(5);
         f.set_real(5, real_cell(off::RECZAHLA, 1, 0), 1e20);
         return f;
       },
       "<F10> \"y\" \"O\"",
       "the latest document's altitude intercept of line 1 RECZAHLA[1][0] is 1.00000E+20, not -360..360"},
      {"an intercept of -1e30 degrees in the third line, then Erase",
       [] {
         DataFile f = rivaztest::erased_line_document(2);
         f.set_real(2, real_cell(off::RECZAHLA, 1, 2), -1e30);
         return f;
       },
       "<F10> \"y\" \"E\"",
       "the latest document's altitude intercept of line 3 RECZAHLA[1][2] is -1.00000E+30, not -360..360"},
      {"an air temperature of absolute zero, then Input",
       [] {
         DataFile f = rivaztest::two_line_document(5);
         f.set_real(5, real_cell(off::RECTEMP, 1, 1), -273.15);
         return f;
       },
       "<F10> \"y\" \"I\" <F10> \"y\" \"O\"",
       "the latest document's air temperature of sight 2 RECTEMP[1][1] is -273.15, not -100..100"},
      {"a fix longitude of 1e38 degrees, then Graphic",
       [] {
         DataFile f = rivaztest::two_line_document(5);
         f.set_real(5, real_cell(off::RECZAHLA, 2, 3), 1e38);
         return f;
       },
       "<F10> \"y\" \"G\"", "the latest document's fix longitude RECZAHLA[2][3] is 1.00000E+38, not -180..180"},
      {"a voyage time of 100 h",
       [] {
         DataFile f = rivaztest::two_line_document(5);
         f.set_real(5, off::RECZEIT, 100);
         return f;
       },
       "<F10> \"y\" \"O\"", "the latest document's time RECZEIT is 100.00, not -48..48"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string before = c.file().bytes();
    put("SONNEDAT.DAT", before);
    // The keys that hung come first; the notice takes none of them but Return.
    auto r = run(std::string(c.keys) + " <Dump> <Enter>");
    ASSERT_FALSE(r.timed_out) << "the program hangs";
    EXPECT_EQ(r.exit_code, 1) << r.err;
    ASSERT_GE(dumps.size(), 1u);
    const auto& notice = dumps[0];
    EXPECT_NE(notice.row(9).find("The file of data :   SONNEDAT.DAT   is damaged:"), std::string::npos)
        << notice.screen();
    // The reason on two lines, broken at the last blank within 66 characters, from column 9.
    const std::string reason = c.reason;
    const std::size_t cut = reason.size() <= 66 ? reason.size() : reason.rfind(' ', 66);
    const std::string rest = cut < reason.size() ? reason.substr(cut + 1) : "";
    EXPECT_EQ(notice.cells(9, 11, static_cast<int>(cut)), reason.substr(0, cut)) << notice.screen();
    EXPECT_EQ(notice.cells(9, 12, static_cast<int>(rest.size())), rest);
    EXPECT_NE(notice.row(14).find("The file is left as it is; the program can't run with it."), std::string::npos);
    EXPECT_EQ(file("SONNEDAT.DAT"), before);
  }
}

// The data file or the star catalogue replaced by a link to a device without end, or by a named
// pipe nobody writes: the program read (or waited) for ever; now it names the file as damaged at
// its start and leaves it.
TEST_F(DamagedDocument, ADataFileOrCatalogueThatIsNoFileIsDamaged) {
  struct Case {
    const char* what;
    const char* file;
    bool pipe;
    const char* heading;  // row 9
    const char* reason;   // row 11
  };
  const Case cases[] = {
      {"data file to /dev/zero", "SONNEDAT.DAT", false,
       "The file of data :   SONNEDAT.DAT   is damaged:", "it holds 1048576 bytes instead of 7152"},
      {"data file a pipe", "SONNEDAT.DAT", true,
       "The file of data :   SONNEDAT.DAT   is damaged:", "it holds 0 bytes instead of 7152"},
      {"catalogue to /dev/zero", "OPTSTERN.DAT", false,
       "The datei :    OPTSTERN.DAT   is damaged:", "it holds 1048576 bytes instead of 2550"},
      {"catalogue a pipe", "OPTSTERN.DAT", true,
       "The datei :    OPTSTERN.DAT   is damaged:", "it holds 0 bytes instead of 2550"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(dir.file("SONNEDAT.DAT"));  // the last case's pipe would wait for a reader
    put("SONNEDAT.DAT", rivaztest::two_line_document(5).bytes());
    std::filesystem::remove(dir.file("OPTSTERN.DAT"));
    std::filesystem::copy_file(std::string(STELNAV_BINARY_DIR) + "/data/OPTSTERN.DAT", dir.file("OPTSTERN.DAT"));
    std::filesystem::remove(dir.file(c.file));
    if (c.pipe) {
      ASSERT_EQ(::mkfifo(dir.file(c.file).c_str(), 0600), 0);
    } else {
      std::filesystem::create_symlink("/dev/zero", dir.file(c.file));
    }
    auto r = run("<Dump> <Enter>");
    ASSERT_FALSE(r.timed_out) << "the program hangs";
    EXPECT_EQ(r.exit_code, 1) << r.err;
    ASSERT_GE(dumps.size(), 1u);
    EXPECT_NE(dumps[0].row(9).find(c.heading), std::string::npos) << dumps[0].screen();
    EXPECT_NE(dumps[0].row(11).find(c.reason), std::string::npos) << dumps[0].screen();
  }
}

}  // namespace
