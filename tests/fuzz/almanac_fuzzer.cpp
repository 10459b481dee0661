// The almanac's command line on any bytes: the input is the words of a command line, one a line.
// Every command line is answered: a table or JSON object on standard output with exit code 0, or
// one line on standard error with the exit code 2 of a bad command line (or 100 of an export
// whose file cannot be read).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "stelnav/almanac.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i <= text.size()) {
    std::size_t j = text.find('\n', i);
    if (j == std::string_view::npos) j = text.size();
    words.emplace_back(text.substr(i, j - i));
    i = j + 1;
  }
  if (!words.empty() && words.back().empty()) words.pop_back();

  std::ostringstream out, err;
  const int code = almanac::run(words, out, err, STELNAV_FUZZ_DATA_DIR);
  const std::string answer = out.str(), message = err.str();
  if (code == 0) {
    if (answer.empty() || !message.empty()) __builtin_trap();
  } else {
    // One line on standard error, nothing on standard output, and the exit code of a bad command
    // line (the catalogue the target reads is whole); an export may also name a file that cannot
    // be read or is no ring of documents (exit code 100).
    if (!answer.empty() || message.empty() || message.find('\n') != message.size() - 1) __builtin_trap();
    const bool exporting = std::find(words.begin(), words.end(), "export") != words.end();
    if (code != 2 && !(exporting && code == 100)) __builtin_trap();
  }
  return 0;
}
