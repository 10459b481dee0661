/*
 * Fills the program's record from the command line first, then shows one notice for each word that
 * was refused.
 */
#include "uikit/parameters.h"

#include "platform/cp437.h"
#include "uikit/zeichnen.h"

namespace uikit {

namespace {

constexpr std::size_t kLongestWord = 20;

}  // namespace

std::string refused_parameter_text(const navcore::RefusedParameter& refused) {
  // The command line is UTF-8; the screen shows code page 437.
  std::string word = platform::cp437(refused.word);
  // Measured after the conversion, where each character takes one byte. A word of 25 characters
  // keeps its first 17 and gains three dots, 20 in all.
  if (word.size() > kLongestWord) word = word.substr(0, kLongestWord - 3) + "...";
  return " Parameter " + word + " refused: " + refused.rule + " ";
}

void take_parameters(Kit& k, navcore::STELVAR& v, const std::vector<std::string>& words, navcore::CivilDate today) {
  const std::vector<navcore::RefusedParameter> refused =
      navcore::FILL_RECORD(v, words, today, v.READDISK, v.FBK_STR, v.FB);
  for (const auto& r : refused) ERROR_WIND(k, refused_parameter_text(r), true);
}

}  // namespace uikit
