// A Quit whose document cannot be written: a full disk, or another program holding the data
// file's lock past the wait. The program ended with "Runtime error 101" and the run's sights were
// lost; now a notice names the file and the reason, the old ring stays as it was, the menu comes
// back, and the next Quit stores the run's document.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "navcore/fileio.h"
#include "tests/rivaz/program/data_file.h"
#include "tests/rivaz/program/rivaz_program.h"
#include "tests/rivaz/program/voyage.h"

namespace {

using rivaztest::DataFile;
using rivaztest::real_cell;
using rivaztest::TypedSight;
namespace off = rivaztest::offset;

class StoreFailure : public rivaztest::StandardVoyageProgram {
 protected:
  void SetUp() override {
    StandardVoyageProgram::SetUp();
    put("SONNEDAT.DAT", DataFile(3).bytes());
    time_limit = std::chrono::seconds(60);
  }
  // The voyage of the parameters, two sights typed, and a Quit that fails: the notice, Return,
  // the screen with the menu again, and a second Quit.
  std::string keys() const {
    return "<F10> \"y\" \"K\"\n" + rivaztest::list_keys(s) + "<Dump> \"Q\" \"y\" <Dump> <Enter> <Dump> \"Q\" \"y\"";
  }
  // What the dumps and the file show after such a run: the notice with its reason, the result
  // screen back as it was with the menu bar, and the run stored as the next document (record 4),
  // with the sights as typed; the older documents untouched.
  void expect_notice_then_stored(const test_support::ProgramRun& r, const std::string& reason) {
    ASSERT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err.find("Runtime error"), std::string::npos) << r.err;
    ASSERT_EQ(dumps.size(), 3u);
    const auto& notice = dumps[1];
    EXPECT_NE(notice.row(9).find("The file of data :   SONNEDAT.DAT   is not written:"), std::string::npos)
        << notice.screen();
    EXPECT_NE(notice.row(11).find(reason), std::string::npos) << notice.screen();
    EXPECT_NE(notice.row(14).find("The file is left as it was; the inputs of this run are kept."), std::string::npos);
    EXPECT_NE(notice.row(15).find("Put the fault right and quit again, or print the protocol."), std::string::npos);
    EXPECT_EQ(dumps[2].screen(), dumps[0].screen()) << "the screen before the Quit";
    EXPECT_NE(dumps[2].row(2).find(" Quit  Input  Ka & Time "), std::string::npos) << dumps[2].screen();
    EXPECT_NE(dumps[2].row(10).find("Data of position lines :"), std::string::npos);

    const DataFile after(file("SONNEDAT.DAT"));
    EXPECT_EQ(after.marked(), 1);
    EXPECT_EQ(after.integer(4, off::RECLFD), 1) << "the next document of the ring";
    for (int c = 0; c < 2; ++c) {
      EXPECT_NEAR(after.real(4, real_cell(off::RECZAHLE, 0, c)), s[static_cast<std::size_t>(c)].time(), 1e-9);
      EXPECT_NEAR(after.real(4, real_cell(off::RECZAHLE, 1, c)), s[static_cast<std::size_t>(c)].altitude(), 1e-9);
    }
    const DataFile before(3);
    for (int other : {0, 1, 2, 5, 6, 7}) EXPECT_EQ(after.record(other), before.record(other)) << other;
    EXPECT_FALSE(exists("SONNEDAT.DAT.tmp"));
  }

  const std::vector<TypedSight> s = sights({0, 2});
};

// The disk takes 1000 bytes of the new ring and is then full (ENOSPC): rivaz_full_disk is the
// program built with its write system call wrapped (tests/support/full_disk); after the failed
// write the disk has room again.
TEST_F(StoreFailure, AFullDiskIsANoticeTheMenuComesBackAndTheNextQuitStores) {
  program = "tests/rivaz/rivaz_full_disk";
  auto r = run(keys(), w.words());
  expect_notice_then_stored(r, "disk write error: No space left on device");
}

// Another program holds the data file's lock (here this test, on SONNEDAT.DAT.lock) while the
// first Quit waits its 10 s; the test lets go once the notice is on the screen, and the second
// Quit gets the lock.
TEST_F(StoreFailure, ALockHeldPastTheWaitIsANoticeTheMenuComesBackAndTheNextQuitStores) {
  std::optional<navcore::fileio::FileLock> held(navcore::fileio::lock_beside(dir.file("SONNEDAT.DAT")));
  auto running = std::async(std::launch::async, [&] { return run(keys(), w.words()); });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(50);
  while (file("dump.txt").find("is not written:") == std::string::npos &&
         running.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready &&
         std::chrono::steady_clock::now() < deadline) {}
  held.reset();
  auto r = running.get();
  expect_notice_then_stored(r, "another program has been writing it for more than 10.0 s (it holds");
}

// Alt-X with the run offered to be stored, on the full disk: the notice, then the menu again
// instead of the end of the suite; the next Alt-X stores the run and ends the suite.
TEST_F(StoreFailure, AFullDiskAtAltXBringsTheMenuBackAndTheNextAltXStores) {
  program = "tests/rivaz/rivaz_full_disk";
  auto r = run("<F10> \"y\" \"K\"\n" + rivaztest::list_keys(s) +
                   "<Dump> <Alt-X> \"y\" \"y\" <Dump> <Enter> <Dump> <Alt-X> \"y\" \"y\"",
               w.words());
  EXPECT_EQ(r.exit_code, 11) << r.err;
  EXPECT_EQ(r.err.find("Runtime error"), std::string::npos) << r.err;
  ASSERT_EQ(dumps.size(), 3u);
  EXPECT_NE(dumps[1].row(11).find("disk write error: No space left on device"), std::string::npos) << dumps[1].screen();
  EXPECT_EQ(dumps[2].screen(), dumps[0].screen()) << "the menu again";
  const DataFile after(file("SONNEDAT.DAT"));
  EXPECT_EQ(after.marked(), 1);
  EXPECT_EQ(after.integer(4, off::RECLFD), 1);
  EXPECT_NEAR(after.real(4, real_cell(off::RECZAHLE, 1, 1)), s[1].altitude(), 1e-9);
}

}  // namespace
