// The help text files of the menu bars ("rivaz.txt", "kompass.txt", "daten.txt", "TWILPLAN.TXT"):
// plain text, one record per line (CR LF or LF).
//   - A header line holds the key of its bar position anywhere in it: the position followed by
//     "@:", cut to three characters ("3@:", "10@"); the rest of the line is ignored.
//   - The section's text lines follow, up to the next line that holds "@" (normally the next
//     header; it is not shown) or the end of the file.
//   - Lines are cut to 60 characters; a section shows at most its first 9 lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace uikit {

inline constexpr std::size_t kHelpLineLength = 60;
inline constexpr std::size_t kHelpLines = 9;

// The search key of bar position MNU_NR: its decimal text and "@:", cut to three characters.
std::string help_key(int MNU_NR);

// The lines of the section of bar position MNU_NR in the text of a help file; no value when no
// line holds its key.
std::optional<std::vector<std::string>> help_section(std::string_view file, int MNU_NR);

}  // namespace uikit
