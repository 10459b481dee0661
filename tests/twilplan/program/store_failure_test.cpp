// A Quit whose plan cannot be stored (the disk full): a notice names the file and the reason, the
// old ring stays as it was, the menu comes back, and the next Quit stores the plan. It ended with
// "Runtime error 101" and the plan was lost.
#include <gtest/gtest.h>

#include <string>

#include "tests/twilplan/program/twilplan_program.h"

namespace {

using twilplantest::DataFile;
using twilplantest::Voyage;
namespace off = rivaztest::offset;

class PlannerStoreFailure : public twilplantest::TwilplanProgram {};

// The planner built with its write system call finding the disk full once (tests/support/
// full_disk): the stars worked out, then Quit twice.
TEST_F(PlannerStoreFailure, AFullDiskIsANoticeTheMenuComesBackAndTheNextQuitStores) {
  const Voyage w;
  put("ABBEODAT.DAT", DataFile(0).bytes());
  program = "tests/twilplan/twilplan_full_disk";
  const auto r = run("<F10> \"y\"\n\"S\" <Esc> <Dump> \"Q\" \"y\" <Dump> <Enter> <Dump> \"Q\" \"y\"", w);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err.find("Runtime error"), std::string::npos) << r.err;
  ASSERT_EQ(dumps.size(), 3u);
  EXPECT_NE(dumps[1].row(9).find("The file of data :   ABBEODAT.DAT   is not written:"), std::string::npos)
      << dumps[1].screen();
  EXPECT_NE(dumps[1].row(11).find("disk write error: No space left on device"), std::string::npos);
  EXPECT_EQ(dumps[2].screen(), dumps[0].screen()) << "the screen before the Quit";
  const DataFile f(file("ABBEODAT.DAT"));
  EXPECT_EQ(f.marked(), 1);
  EXPECT_EQ(f.integer(1, off::RECLFD), 1) << "the plan as the next document";
  EXPECT_EQ(f.real(1, off::RECZEIT), 18);
  EXPECT_EQ(f.real(1, rivaztest::real_cell(off::RECZAHLE, 0, 0)), 50);  // the stars were scanned
  EXPECT_FALSE(exists("ABBEODAT.DAT.tmp"));
}

}  // namespace
