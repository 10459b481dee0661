// The built program stelnav: the same answers as the commands in the process, UTF-8 output,
// usage and version, and the exit code 2 with one line on standard error for a bad command line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "navcore/document.h"

#include "tests/stelnav/almanac_support.h"
#include "tests/support/process.h"

namespace {

using test_support::ProgramRun;
using test_support::TempDir;

// The directory is new and empty on each call and goes away when the call returns, so nothing an
// earlier run left behind can change an answer. A test that must place a file beside the program
// makes its own TempDir and calls run_program itself.
ProgramRun stelnav(const std::vector<std::string>& words) {
  TempDir dir;
  return test_support::run_program("stelnav/stelnav", words, dir);
}

// Each command line is answered twice, by the built program and by almanac_test::run inside the
// test process, and the two texts must match byte for byte. The star command, which depends on a
// catalogue, is compared in later tests.
TEST(StelnavProgram, AnswersAsTheCommandsDoInTheProcess) {
  // The option --json stands before the command in one line and after the arguments in others, so
  // both positions are covered.
  const std::vector<std::vector<std::string>> lines = {
      {"sun", "2024-06-21", "12:00:00", "51.5", "-0.1"},
      {"--json", "sun", "2024-06-21", "12:00:00"},
      {"moon", "2031-11-02", "21.75", "--json"},
      {"planet", "jupiter", "1991-08-30", "4:15:00", "-12", "100"},
      {"compass-body", "mars", "2045-01-17", "0.5", "--json"},
      {"altaz", "0", "20", "45", "-30"},
  };
  for (const auto& w : lines) {
    // The label reads w[1], so each line in the table needs at least two words.
    SCOPED_TRACE(w[0] + " " + w[1]);
    const ProgramRun r = stelnav(w);
    const almanac_test::Outcome want = almanac_test::run(w);
    // The reference must have succeeded before it is compared; a failed one ends the test here.
    ASSERT_EQ(want.code, 0);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.out, want.out);
    EXPECT_EQ(r.err, "");
  }
}

TEST(StelnavProgram, WritesTheDegreeSignInUtf8) {
  const ProgramRun r = stelnav({"altaz", "0", "20", "45", "-30"});
  ASSERT_EQ(r.exit_code, 0);
  // C2 B0 is the degree sign U+00B0 in UTF-8. The values can be checked by hand: sin Hc = sin 45
  // sin 20 + cos 45 cos 20 cos 30 = 0.8173, so Hc is 54.814 degrees, or 54 degrees 48.8'. The body
  // lies east of the observer, hence 125.4 and not 234.6 for Zn.
  EXPECT_NE(r.out.find("Hc           54\xC2\xB0 48.8'\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Zn          125.4\xC2\xB0\n"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find('\xF8'), std::string::npos);  // not the PC's degree sign
}

TEST(StelnavProgram, UsageVersionAndBadCommandLines) {
  const ProgramRun help = stelnav({"--help"});
  EXPECT_EQ(help.exit_code, 0);
  // With start position 0, rfind can match only at the very beginning, so this is a "starts with"
  // test; the same form is used for the error texts below.
  EXPECT_EQ(help.out.rfind("Usage: stelnav", 0), 0u) << help.out;

  const ProgramRun version = stelnav({"--version"});
  EXPECT_EQ(version.exit_code, 0);
  EXPECT_EQ(version.out.rfind("stelnav ", 0), 0u);
  // The first line feed must be the last character, which means exactly one finished line. For an
  // empty text both sides would wrap to npos and agree, so it is the prefix check before it that
  // demands text.
  EXPECT_EQ(version.out.find('\n'), version.out.size() - 1);

  // The first element spells out its type because the loop deduces the list's type from it; the
  // plain braces after it have none of their own. The cases are no words at all, a day that does
  // not exist, an unknown planet, a latitude of 95 and an unknown option.
  for (const std::vector<std::string>& w : {std::vector<std::string>{},
                                            {"sun", "2024-02-30", "12"},
                                            {"planet", "pluto", "2024-01-01", "1"},
                                            {"altaz", "0", "0", "95", "0"},
                                            {"sun", "2024-01-01", "12", "--keys=x"}}) {
    // back() may not be called on an empty vector, so the case without words gets a label of its
    // own.
    SCOPED_TRACE(w.empty() ? "(nothing)" : w.back());
    const ProgramRun r = stelnav(w);
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("stelnav: ", 0), 0u) << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
  }
}

TEST(StelnavProgram, TakesTheCatalogueOfTheCurrentDirectoryFirst) {
  // A copy of the built catalogue whose first record is renamed: found only in that directory.
  const std::string built = STELNAV_BINARY_DIR "/data/OPTSTERN.DAT";
  std::string bytes = test_support::read_file(built);
  // The copies below take kSize bytes from the front without a check, so the length is settled
  // first.
  ASSERT_EQ(bytes.size(), 50u * navcore::ZIREV::kSize);
  navcore::ZIREV first;
  std::copy(bytes.begin(), bytes.begin() + navcore::ZIREV::kSize, first.bytes.begin());
  // The name has to be taken before set_RECNAME overwrites it; the reference run below asks for
  // the star by it.
  const std::string first_name = first.RECNAME();
  first.set_RECNAME("TESTSTAR");
  std::copy(first.bytes.begin(), first.bytes.end(), bytes.begin());

  TempDir here;
  test_support::write_file(here.file("OPTSTERN.DAT"), bytes);
  // The name is asked for in small letters and answered as the record spells it, so the search
  // must ignore case.
  const ProgramRun renamed =
      test_support::run_program("stelnav/stelnav", {"star", "teststar", "2024-01-01", "0", "--json"}, here);
  EXPECT_EQ(renamed.exit_code, 0) << renamed.err;
  EXPECT_NE(renamed.out.find("\"body\": \"TESTSTAR\""), std::string::npos) << renamed.out;
  // The same values as the star under its own name in the built catalogue.
  const almanac_test::Outcome original =
      almanac_test::run({"star", first_name, "2024-01-01", "0", "--json"}, STELNAV_BINARY_DIR "/data");
  ASSERT_EQ(original.code, 0) << original.err;
  const auto a = almanac_test::read_json(renamed.out), b = almanac_test::read_json(original.out);
  // Both results are dereferenced below, so a text that did not parse must end the test here.
  ASSERT_TRUE(a && b);
  // Only the name differs between the two records, so the numbers must be exactly equal, without a
  // tolerance.
  for (const char* key : {"gha", "dec", "sha", "mag"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(almanac_test::num(*a, key), almanac_test::num(*b, key));
  }
}

TEST(StelnavProgram, ADamagedCatalogueIsAReadError) {
  // A catalogue cut short: the classic read error 100, reported on one line.
  const std::string built = test_support::read_file(STELNAV_BINARY_DIR "/data/OPTSTERN.DAT");
  TempDir here;
  // Ten whole records and 7 bytes of the next: with 51 bytes a record that is 517 bytes, which is
  // no whole number of records.
  test_support::write_file(here.file("OPTSTERN.DAT"), built.substr(0, 10 * navcore::ZIREV::kSize + 7));
  // The name matches no record, so a search has no hit to stop at before the cut. The result must
  // be 100 for a damaged file, not the 2 of a refused star.
  const ProgramRun r = test_support::run_program("stelnav/stelnav", {"star", "NO SUCH STAR", "2024-01-01", "0"}, here);
  EXPECT_EQ(r.exit_code, 100);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err.rfind("stelnav: OPTSTERN.DAT: disk read error", 0), 0u) << r.err;
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
}

TEST(StelnavProgram, WithoutAnyCatalogueTheStarIsRefused) {
  const std::string installed = almanac::installed_data_dir() + "/OPTSTERN.DAT";
  // The program would find an installed catalogue and answer, so the refusal can be tested only
  // where there is none.
  if (std::filesystem::exists(installed)) GTEST_SKIP() << "a catalogue is installed at " << installed;
  const ProgramRun r = stelnav({"star", "SIRIUS", "2024-01-01", "0"});
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "stelnav: no star catalogue: OPTSTERN.DAT is neither in the current directory nor in " +
                       almanac::installed_data_dir() + "\n");
}

TEST(StelnavProgram, AnInstallIntoAnotherPrefixFindsItsCatalogueAndSoDoesAMovedOne) {
  namespace fs = std::filesystem;
  TempDir root;
  // The blank in the name must survive both the install and the program's search for its data.
  const std::string prefix = root.file("other prefix");
  const ProgramRun install =
      test_support::run_program_at(STELNAV_CMAKE_COMMAND, {"--install", STELNAV_BINARY_DIR, "--prefix", prefix});
  ASSERT_EQ(install.exit_code, 0) << install.out << install.err;
  ASSERT_TRUE(fs::exists(prefix + "/share/stelnav/OPTSTERN.DAT"));

  // From a folder without a catalogue, with the time as HH:MM: the answer of the built catalogue.
  const std::vector<std::string> words = {"star", "sirius", "2024-12-24", "18:30", "--json"};
  const almanac_test::Outcome want = almanac_test::run(words, STELNAV_BINARY_DIR "/data");
  ASSERT_EQ(want.code, 0) << want.err;
  const TempDir here;
  // The directory stays empty for all the runs of this test, so the catalogue cannot come from
  // there.
  ProgramRun r = test_support::run_program_at(prefix + "/bin/stelnav", words, here.path().string());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, want.out);

  // The whole install moved elsewhere.
  const std::string moved = root.file("moved");
  // After the rename the old prefix no longer exists, so an answer shows that the data folder is
  // found from where the program now stands.
  fs::rename(prefix, moved);
  r = test_support::run_program_at(moved + "/bin/stelnav", words, here.path().string());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, want.out);

  // Without its own data folder it looks at the configured prefix, and says so.
  fs::remove_all(moved + "/share/stelnav");
  // Only the last step is left out here; the checks above have already run.
  if (fs::exists(almanac::installed_data_dir() + "/OPTSTERN.DAT")) {
    GTEST_SKIP() << "a catalogue is installed at " << almanac::installed_data_dir();
  }
  r = test_support::run_program_at(moved + "/bin/stelnav", words, here.path().string());
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_EQ(r.err, "stelnav: no star catalogue: OPTSTERN.DAT is neither in the current directory nor in " +
                       almanac::installed_data_dir() + "\n");
}

// A catalogue with a value out of its range gave wrong star places with exit 0, and one with bytes
// appended was taken: both are damaged catalogues now, exit 100 with one line.
TEST(StelnavProgram, ACatalogueWithAValueOutOfRangeOrBytesAppendedIsDamaged) {
  const std::string built = test_support::read_file(STELNAV_BINARY_DIR "/data/OPTSTERN.DAT");
  ASSERT_EQ(built.size(), 50u * navcore::ZIREV::kSize);
  navcore::ZIREV first;
  std::copy(built.begin(), built.begin() + navcore::ZIREV::kSize, first.bytes.begin());
  // The damage goes into a copy, because the unchanged record still supplies the name to ask for.
  navcore::ZIREV wild = first;
  wild.set_RECDELTA(200);
  std::string out_of_range = built;
  std::copy(wild.bytes.begin(), wild.bytes.end(), out_of_range.begin());
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  };
  // Fifty records of 51 bytes make 2550, and one byte more gives 2551. In the second case the
  // star's own record is intact, yet the whole file must be refused.
  const Case cases[] = {
      {"declination 200", out_of_range, "declination 200.00 degrees is not -90..90"},
      {"a byte appended", built + "x", "it holds 2551 bytes instead of 2550"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir here;
    test_support::write_file(here.file("OPTSTERN.DAT"), c.bytes);
    const ProgramRun r =
        test_support::run_program("stelnav/stelnav", {"star", first.RECNAME(), "2024-01-01", "0"}, here);
    EXPECT_EQ(r.exit_code, 100);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("stelnav: OPTSTERN.DAT: disk read error: damaged star catalogue: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
  }
}

// An answer that could not be written (standard output on a full disk) ended with exit 0: every
// command now ends with exit 1 and says why.
TEST(StelnavProgram, AnOutputThatCannotBeWrittenIsExitOne) {
  const std::vector<std::vector<std::string>> lines = {
      {"sun", "2024-06-21", "12:00:00", "51.5", "-0.1"},
      {"star", "sirius", "2024-12-24", "18:30:00"},
      {"moon", "2031-11-02", "21.75", "--json"},
      {"planet", "venus", "2024-01-01", "1"},
      {"compass-body", "mars", "2045-01-17", "0.5"},
      {"altaz", "0", "20", "45", "-30"},
      {"--help"},
      {"--version"},
  };
  for (const auto& w : lines) {
    SCOPED_TRACE(w[0]);
    // Each run gets its own copy of the catalogue, since the star line must reach the point of
    // writing and not fail earlier for want of data.
    TempDir here;
    test_support::write_file(here.file("OPTSTERN.DAT"),
                             test_support::read_file(STELNAV_BINARY_DIR "/data/OPTSTERN.DAT"));
    // On Linux each write to /dev/full fails with "no space left on device", which stands in for a
    // full disk and gives the text expected below.
    const ProgramRun r = test_support::run_program("stelnav/stelnav", w, here, "", "/dev/full");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, "stelnav: the output cannot be written: No space left on device\n");
  }
}

}  // namespace
