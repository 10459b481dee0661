// The table of program letters against what the programs are told to do by their letter.
#include "navcore/letters.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using navcore::DocumentKind;
using navcore::program_letter;

TEST(ProgramLetters, FilesTitlesAndDocumentsOfEachLetter) {
  struct Case {
    char letter;
    const char* data_file;
    const char* help_file;
    const char* voyage_title;
    DocumentKind document;
  };
  // The last two letters have no entry of their own: lookup is case-sensitive, so 's' does not
  // find 'S', and a letter not in the table yields empty texts and no document kind instead of an
  // error. An empty text also marks what a listed letter lacks, such as the help file of 'F' or
  // the data file of 'D' and 'O'.
  const Case cases[] = {
      {'A', "ABBEODAT.DAT", "TWILPLAN.TXT", "the preparation of the evening observation", DocumentKind::kPreparation},
      {'M', "MOBEODAT.DAT", "TWILPLAN.TXT", "the preparation of the morning observation", DocumentKind::kPreparation},
      {'S', "SONNEDAT.DAT", "rivaz.txt", "the calculation of position with solar lines of position",
       DocumentKind::kSights},
      {'F', "STARSDAT.DAT", "", "the calculation of position with star lines of position", DocumentKind::kSights},
      {'K', "KOMPASS.DAT", "kompass.txt", "the calculation of compass check", DocumentKind::kCompass},
      {'D', "", "daten.txt", "", DocumentKind::kNone},
      {'O', "", "daten.txt", "", DocumentKind::kNone},
      {'s', "", "", "", DocumentKind::kNone},
      {'\0', "", "", "", DocumentKind::kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.letter));
    const navcore::ProgramLetter& p = program_letter(c.letter);
    EXPECT_EQ(p.data_file, c.data_file);
    EXPECT_EQ(p.help_file, c.help_file);
    EXPECT_EQ(p.voyage_title, c.voyage_title);
    EXPECT_EQ(p.document, c.document);
  }
}

TEST(ProgramLetters, OnlyStarSightsShareTheLastTimeAndHaveTheLargerError) {
  // Walks the table itself instead of looking letters up, so an entry added later is held to the
  // same rule: shared time off and 0.7 unless its letter is 'F'.
  for (const navcore::ProgramLetter& p : navcore::kProgramLetters) {
    SCOPED_TRACE(std::string(1, p.letter));
    EXPECT_EQ(p.shared_time, p.letter == 'F');
    EXPECT_EQ(p.sigma, p.letter == 'F' ? 1.1 : 0.7);
  }
}

TEST(ProgramLetters, InTheOrderTheDocumentsProgramSearchesItsArgument) {
  std::string order;
  for (const navcore::ProgramLetter& p : navcore::kProgramLetters) order += p.letter;
  // One string pins the count as well as the order: an added, dropped or repeated entry changes it
  // too.
  EXPECT_EQ(order, "AMSFKDO");
}

TEST(ProgramLetters, ThePlannerHasItsOwnMouseNotice) {
  // The two preparation letters must carry the same text, and the comparison includes the spaces
  // inside the angle brackets.
  EXPECT_EQ(program_letter('M').no_mouse_notice, ">  Mouse is out of order  <");
  EXPECT_EQ(program_letter('A').no_mouse_notice, ">  Mouse is out of order  <");
  EXPECT_EQ(program_letter('S').no_mouse_notice, ">   Mouse is not connected or not available !  <");
  EXPECT_EQ(program_letter('K').no_mouse_notice, ">   Mouse is not connected or not available !  <");
}

}  // namespace
