// The configuration reader and the command-line words, on any bytes. The input is read both as
// the text of "snv_conf.dat" and as the blank-separated words of a command tail.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "navcore/params.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  std::string ah, fbk;
  navcore::FBTYP fb = navcore::kDayColours;
  navcore::snv_config_from_text(text, fbk, ah, fb);
  if (ah.size() > 4 || fbk.size() > 1) __builtin_trap();

  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    std::size_t j = text.find(' ', i);
    if (j == std::string_view::npos) j = text.size();
    if (j > i) words.emplace_back(text.substr(i, j - i));
    i = j;
  }
  navcore::STELVAR v;
  int READDISK = -1;
  std::string FBK_STR;
  // A directory that does not exist: the configuration takes its defaults.
  navcore::FILL_RECORD(v, words, {1995, 2, 3}, READDISK, FBK_STR, v.FB, "/nonexistent-stelnav-dir");
  if (READDISK != 1 && READDISK != 2) __builtin_trap();
  static constexpr std::size_t kLengths[15] = {2, 2, 4, 2, 2, 2, 2, 5, 1, 3, 5, 1, 4, 5, 4};
  for (std::size_t k = 0; k < 15; ++k) {
    if (v.STELO_EING[k].size() > kLengths[k]) __builtin_trap();
  }
  return 0;
}
