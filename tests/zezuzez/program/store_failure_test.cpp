// A Quit whose compass document cannot be stored (the disk full): a notice names the file and the
// reason, the old ring stays as it was, the menu comes back, and the next Quit stores the run. It
// ended with "Runtime error 101" and the readings were lost.
#include <gtest/gtest.h>

#include <string>

#include "tests/zezuzez/program/zezuzez_program.h"

namespace {

using zztest::Voyage;
namespace off = zztest::offset;

class CompassStoreFailure : public zztest::ZezuzezProgram {};

// The compass check built with its write system call finding the disk full once (tests/support/
// full_disk): the readings and the sun as the object, then Quit twice.
TEST_F(CompassStoreFailure, AFullDiskIsANoticeTheMenuComesBackAndTheNextQuitStores) {
  const Voyage w;
  put("KOMPASS.DAT", zztest::DataFile(0).bytes());
  program = "tests/zezuzez/zezuzez_full_disk";
  const auto r = run(zztest::kToMenuWithFile + zztest::bearing_keys("12.34", "10.5", "278", "-2.25") +
                         "\"O\" \"1\" \"15\" <F10> <Dump> \"Q\" \"y\" <Dump> <Enter> <Dump> \"Q\" \"y\"",
                     w);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err.find("Runtime error"), std::string::npos) << r.err;
  ASSERT_EQ(dumps.size(), 3u);
  EXPECT_NE(dumps[1].row(9).find("The file of data :   KOMPASS.DAT   is not written:"), std::string::npos)
      << dumps[1].screen();
  EXPECT_NE(dumps[1].row(11).find("disk write error: No space left on device"), std::string::npos);
  EXPECT_EQ(dumps[2].screen(), dumps[0].screen()) << "the screen before the Quit";
  const auto f = data_file();
  EXPECT_EQ(f.marked(), 1);
  EXPECT_EQ(f.integer(1, off::RECLFD), 1) << "the run as the next document";
  EXPECT_NEAR(f.real(1, zztest::real_cell(off::RECZAHLE, 0, 0)), 12.34, 1e-10);
  EXPECT_EQ(f.real(1, zztest::real_cell(off::RECZAHLE, 0, 3)), -2.25);
  EXPECT_FALSE(exists("KOMPASS.DAT.tmp"));
}

// Alt-X with the run offered to be stored, on the full disk: the notice, then the menu again
// instead of the end of the suite; the next Alt-X stores the run and ends the suite.
TEST_F(CompassStoreFailure, AFullDiskAtAltXBringsTheMenuBackAndTheNextAltXStores) {
  const Voyage w;
  put("KOMPASS.DAT", zztest::DataFile(0).bytes());
  program = "tests/zezuzez/zezuzez_full_disk";
  const auto r = run(zztest::kToMenuWithFile + zztest::bearing_keys("100", "103", "8", "-2") +
                         "<Dump> <Alt-X> \"y\" \"y\" <Dump> <Enter> <Dump> <Alt-X> \"y\" \"y\"",
                     w);
  EXPECT_EQ(r.exit_code, 11) << r.err;
  EXPECT_EQ(r.err.find("Runtime error"), std::string::npos) << r.err;
  ASSERT_EQ(dumps.size(), 3u);
  EXPECT_NE(dumps[1].row(11).find("disk write error: No space left on device"), std::string::npos) << dumps[1].screen();
  EXPECT_EQ(dumps[2].screen(), dumps[0].screen()) << "the menu again";
  EXPECT_EQ(data_file().integer(1, off::RECLFD), 1);
  EXPECT_EQ(data_file().real(1, zztest::real_cell(off::RECZAHLE, 0, 0)), 100);  // GC
}

}  // namespace
