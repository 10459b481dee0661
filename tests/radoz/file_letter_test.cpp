// The letter of the file to show, from the documents program's last command-line word: of A, M,
// S, F, K, D, O the last one (in that order) the word holds; O without any.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "radoz/commands.h"

namespace {

struct Case {
  std::vector<std::string> words;
  char letter;
};

TEST(FileLetter, TheLastOfTheLettersInTheirOrderWins) {
  const Case cases[] = {
      {{"S"}, 'S'},      {{"A"}, 'A'},  {{"M"}, 'M'},
      {{"F"}, 'F'},      {{"K"}, 'K'},  {{"D"}, 'D'},
      {{"O"}, 'O'},      {{"SK"}, 'K'},                                  // K comes after S in the order
      {{"KS"}, 'K'},                                                     // the order of the search, not of the word
      {{"MA"}, 'M'},     {{"DO"}, 'O'}, {{"Z12.5", "B54.3", "F"}, 'F'},  // the shell's parameters before the letter
      {{"S", "x"}, 'O'},                                                 // only the last word counts
      {{"s"}, 'O'},                                                      // capitals only
      {{}, 'O'},                                                         // no word: the star catalogue
      {{"XYZ"}, 'O'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.words));
    EXPECT_EQ(radoz::DATEIAUSWAHL(c.words), c.letter);
  }
}

}  // namespace
