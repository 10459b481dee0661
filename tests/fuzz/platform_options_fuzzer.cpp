// The platform options on any bytes: the input is a program's command line, one word a line (a
// NUL ends a word too, as it does in argv).
// Options that are refused are refused with their message (std::invalid_argument); options taken
// leave the program's own words in their order, and the words a child program is handed from
// them (child_platform_words) are read back by the child as the same options.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/child.h"
#include "platform/machine.h"
#include "platform/printer.h"

namespace {

std::vector<std::string> lines(std::string_view text) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i <= text.size()) {
    std::size_t j = text.find_first_of(std::string_view("\n\0", 2), i);
    if (j == std::string_view::npos) j = text.size();
    out.emplace_back(text.substr(i, j - i));
    i = j + 1;
  }
  if (!out.empty() && out.back().empty()) out.pop_back();
  return out;
}

// Parses the words as argv[1..]; false when they are refused.
bool parse(const std::vector<std::string>& words, platform::Options& o, std::vector<std::string>& own) {
  std::vector<std::string> store = {"program"};
  store.insert(store.end(), words.begin(), words.end());
  std::vector<char*> argv;
  for (auto& w : store) argv.push_back(w.data());
  argv.push_back(nullptr);
  try {
    o = platform::parse_options(static_cast<int>(store.size()), argv.data(), own);
  } catch (const std::invalid_argument& e) {
    if (std::string_view(e.what()).empty()) __builtin_trap();
    return false;
  }
  return true;
}

bool same_clock(const platform::DateTime& a, const platform::DateTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute &&
         a.second == b.second;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> words = lines(std::string_view(reinterpret_cast<const char*>(data), size));
  platform::Options o;
  std::vector<std::string> own;
  if (!parse(words, o, own)) return 0;

  // The program's own words: every word not beginning with "--", in its order.
  std::vector<std::string> want;
  for (const auto& w : words) {
    if (w.rfind("--", 0) != 0) want.push_back(w);
  }
  if (own != want) __builtin_trap();

  // The printer's sink and format follow from what was taken.
  const std::string sink = platform::printer_sink(o.printer);
  if (sink.empty()) __builtin_trap();
  (void)platform::printer_format(sink, o.printer_format);

  // A child reads the words it is handed as the same options.
  const platform::DateTime now = o.clock ? *o.clock : platform::DateTime{2024, 6, 21, 5, 6, 0, 0, 0};
  platform::Options child;
  std::vector<std::string> child_own;
  if (!parse(platform::child_platform_words(o, now), child, child_own)) __builtin_trap();
  if (!child_own.empty()) __builtin_trap();
  if (child.attrs != o.attrs || child.no_mouse != o.no_mouse || child.no_graphics != o.no_graphics ||
      child.printer != o.printer || child.printer_format != o.printer_format || child.save_limit != o.save_limit ||
      child.clock.has_value() != o.clock.has_value() || (o.clock && !same_clock(*child.clock, *o.clock))) {
    __builtin_trap();
  }
  return 0;
}
