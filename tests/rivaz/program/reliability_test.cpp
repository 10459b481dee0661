// What the sun-sight program does with input it must not take as it stands and with files that
// fail it: command-line values out of their fields' ranges, a damaged star catalogue, a directory
// that cannot be flushed after the document is stored, and two runs storing at the same moment.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "navcore/real48.h"
#include "tests/rivaz/program/data_file.h"
#include "tests/rivaz/program/documents.h"
#include "tests/rivaz/program/rivaz_program.h"
#include "tests/rivaz/program/voyage.h"

extern char** environ;

namespace {

using rivaztest::DataFile;
using rivaztest::two_line_document;
namespace off = rivaztest::offset;

class Reliability : public rivaztest::RivazProgram {
 protected:
  // Runs the program as run() does, in its directory made writable and searchable but not
  // readable (mode 0300: files can be made and renamed there, the directory cannot be opened).
  // Root is not bound by that, so as root the program runs as the unprivileged user "nobody"
  // (uid and gid 65534), which owns the directory for the purpose.
  int run_in_unreadable_directory(const std::string& keys, const std::vector<std::string>& words) {
    test_support::write_file(dir.file("keys.txt"), keys);
    std::vector<std::string> args = {std::string(STELNAV_BINARY_DIR) + "/rivaz/rivaz",
                                     "--keys=keys.txt",
                                     "--dump=dump.txt",
                                     "--attrs",
                                     rivaztest::kClock,
                                     "--printer=printer.prn"};
    args.insert(args.end(), words.begin(), words.end());
    constexpr uid_t kNobody = 65534;
    const bool root = ::geteuid() == 0;
    if (root) {
      for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        if (::chown(e.path().c_str(), kNobody, kNobody) != 0) return -2;
      }
      if (::chown(dir.path().c_str(), kNobody, kNobody) != 0) return -2;
    }
    ::chmod(dir.path().c_str(), 0300);
    // The program is opened before root is given up: the build tree need not be open to nobody.
    const int program = ::open(args[0].c_str(), O_RDONLY | O_CLOEXEC);
    const pid_t pid = ::fork();
    if (pid == 0) {
      if (program < 0) ::_exit(119);
      if (root && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(120);
      if (::chdir(dir.path().c_str()) != 0) ::_exit(121);
      const int out = ::open(".output", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (out < 0) ::_exit(122);
      ::dup2(out, 1);
      ::dup2(out, 2);
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::fexecve(program, argv.data(), environ);
      ::_exit(123);
    }
    if (program >= 0) ::close(program);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::chmod(dir.path().c_str(), 0700);
    dumps = rivaztest::parse_dumps(file("dump.txt"), dir.path());
    output = file(".output");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string output;  // standard output and error of run_in_unreadable_directory
};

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
  auto r =
      run("<Enter> <Dump> <F10> \"y\" <Dump> \"Q\" \"y\"", {"Z=23.9999", "B=54.5", "L=10.25", "V=12", "K=45", "S"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_EQ(dumps[0].cells(36, 10, 12), "23 h 59 : 59");
  EXPECT_EQ(dumps[1].screen().find("hour (0..23)"), std::string::npos) << dumps[1].screen();
  EXPECT_EQ(dumps[1].cells(36, 10, 12), "23 h 59 : 59");
}

// The directory could not be flushed after the new document was renamed into place: the program
// ended with "Runtime error 101" although the document was stored. Now it says so as a warning
// and ends as usual.
TEST_F(Reliability, ADirectoryThatCannotBeFlushedIsAWarningAndTheRunEndsNormally) {
  const DataFile before = two_line_document(5);
  put("SONNEDAT.DAT", before.bytes());
  const int code = run_in_unreadable_directory("<F10> \"y\" \"Q\" \"y\" <Dump> <Esc>", {"S"});
  EXPECT_EQ(code, 0) << output;
  EXPECT_EQ(output.find("Runtime error"), std::string::npos) << output;
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_NE(dumps[0].row(13).find(" SONNEDAT.DAT is stored; its directory was not flushed: Permission denied "),
            std::string::npos)
      << dumps[0].screen();
  const DataFile after(file("SONNEDAT.DAT"));
  EXPECT_EQ(after.marked(), 1);
  EXPECT_EQ(after.integer(6, off::RECLFD), 1) << "the new document is stored";
  EXPECT_EQ(after.real(6, off::RECZEIT), 10.0);
}

// A damaged star catalogue was taken as long as it could be opened: the program now names the
// damage and ends, leaving the catalogue and the data file as they are.
TEST_F(Reliability, ADamagedStarCatalogueIsNamedAndEndsTheProgram) {
  const std::string whole = file("OPTSTERN.DAT");
  std::string wild = whole;
  // Record 3's declination (offset 27 of the record) made 200 degrees.
  const auto d = navcore::real48_encode(200.0);
  for (int i = 0; i < 6; ++i) wild[static_cast<std::size_t>(3 * 51 + 27 + i)] = static_cast<char>(d[i]);
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"a declination of 200 degrees", wild, "record 3 (star 4, "},
      {"cut to 47 records", whole.substr(0, 47 * 51), "it holds 2397 bytes instead of 2550 (50 records of 51"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    put("OPTSTERN.DAT", c.bytes);
    put("SONNEDAT.DAT", two_line_document(5).bytes());
    auto r = run("<Dump> <Enter>", rivaztest::Voyage().words());
    EXPECT_EQ(r.exit_code, 1) << r.err;
    ASSERT_GE(dumps.size(), 1u);
    const std::string screen = dumps[0].screen();
    EXPECT_NE(dumps[0].row(9).find("The datei :    OPTSTERN.DAT   is damaged:"), std::string::npos) << screen;
    EXPECT_NE(dumps[0].row(11).find(c.reason), std::string::npos) << screen;
    EXPECT_NE(dumps[0].row(14).find("The file is left as it is; the program can't run with it."), std::string::npos)
        << screen;
    EXPECT_EQ(file("OPTSTERN.DAT"), c.bytes);
    EXPECT_EQ(file("SONNEDAT.DAT"), two_line_document(5).bytes());
  }
  // What is wrong, on the two lines it takes.
  put("OPTSTERN.DAT", wild);
  run("<Dump> <Enter>");
  ASSERT_GE(dumps.size(), 1u);
  EXPECT_NE(dumps[0].row(11).find("): declination 200.00 degrees is not"), std::string::npos) << dumps[0].screen();
  EXPECT_EQ(dumps[0].cells(9, 12, 8), "-90..90 ");
}

}  // namespace
