// The help-file reader over arbitrary bytes: never more than nine lines of at most 60 characters,
// none of which holds the section end mark "@".
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "uikit/help_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view file(reinterpret_cast<const char*>(data), size);
  for (int nr = 1; nr <= 10; ++nr) {
    const auto section = uikit::help_section(file, nr);
    if (!section) continue;
    if (section->size() > uikit::kHelpLines) __builtin_trap();
    for (const auto& line : *section) {
      if (line.size() > uikit::kHelpLineLength || line.find('@') != std::string::npos) __builtin_trap();
    }
  }
  return 0;
}
