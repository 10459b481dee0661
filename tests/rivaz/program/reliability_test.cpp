// What the sun-sight program does with input it must not take as it stands and with files that
// fail it: command-line values out of their fields' ranges, a damaged star catalogue, a directory
// that cannot be flushed after the document is stored, and two runs storing at the same moment.
#include <gtest/gtest.h>

#include "tests/rivaz/program/data_file.h"
#include "tests/rivaz/program/documents.h"
#include "tests/rivaz/program/rivaz_program.h"
#include "tests/rivaz/program/voyage.h"

namespace {

using rivaztest::DataFile;
using rivaztest::two_line_document;
namespace off = rivaztest::offset;

class Reliability : public rivaztest::RivazProgram {};

// B=123 was cut to the latitude field's two places and taken as 12 degrees N without a word: now
// the word is named, and the program starts from the latest document as for any invalid
// parameters.
TEST_F(Reliability, AParameterOutOfRangeIsNamedAndTheLatestDocumentIsLoaded) {
  put("SONNEDAT.DAT", two_line_document(5).bytes());
  auto r = run("<Dump> <Esc> <Dump> <F10> \"y\" \"Q\" \"y\"", {"Z=7", "B=123", "L=10.25", "V=12", "K=45", "S"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 2u);
  const auto& notice = dumps[0];
  EXPECT_NE(notice.row(13).find(" Parameter B=123 refused: latitude -90 < B < 90 "), std::string::npos)
      << notice.screen();
  EXPECT_NE(notice.row(14).find(" ... press ESC or right button ! "), std::string::npos);
  const std::size_t at = notice.row(13).find(" Parameter");
  EXPECT_EQ(notice.attr(static_cast<int>(at), 13) >> 4, 4) << "red box";
  // The mask of the stored document: 10:00 UT1 at 0 N 0 E, 20.3.2021.
  const auto& mask = dumps[1];
  EXPECT_EQ(mask.cells(36, 6, 14), "20 .  3 . 2021");
  EXPECT_EQ(mask.cells(36, 10, 12), "10 h  0 :  0");
  EXPECT_EQ(mask.cells(36, 11, 14), " 0 °  0.00 ` N");
}

// Z=23.9999 was prefilled as 24:00:00 (the seconds rounded) and then refused by the entry: the
// seconds are cut, and the value goes through as 23:59:59.
TEST_F(Reliability, TheLastSecondOfTheDayIsPrefilledAndTaken) {
  auto r = run("<Enter> <Dump> <F10> \"y\" <Dump> \"Q\" \"y\"",
               {"Z=23.9999", "B=54.5", "L=10.25", "V=12", "K=45", "S"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_EQ(dumps[0].cells(36, 10, 12), "23 h 59 : 59");
  EXPECT_EQ(dumps[1].screen().find("hour (0..23)"), std::string::npos) << dumps[1].screen();
  EXPECT_EQ(dumps[1].cells(36, 10, 12), "23 h 59 : 59");
}

}  // namespace
