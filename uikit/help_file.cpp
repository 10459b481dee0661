#include "uikit/help_file.h"

#include "navcore/pascal.h"

namespace uikit {

std::string help_key(int MNU_NR) { return (navcore::pascal::Str(MNU_NR) + "@:").substr(0, 3); }

std::optional<std::vector<std::string>> help_section(std::string_view file, int MNU_NR) {
  const std::string key = help_key(MNU_NR);
  std::vector<std::string> lines;
  bool found = false;
  while (!file.empty()) {
    const std::size_t end = file.find('\n');
    std::string_view line = file.substr(0, end);
    file.remove_prefix(end == std::string_view::npos ? file.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = line.substr(0, kHelpLineLength);
    if (!found) {
      found = line.find(key) != std::string_view::npos;
      continue;
    }
    if (line.find('@') != std::string_view::npos) break;  // the next section's header
    if (lines.size() < kHelpLines) lines.emplace_back(line);
  }
  if (!found) return std::nullopt;
  return lines;
}

}  // namespace uikit
