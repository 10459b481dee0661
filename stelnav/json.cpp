#include "stelnav/json.h"

#include <cstdio>

#include "platform/cp437.h"

namespace almanac {

std::string json_string(std::string_view s) {
  std::string q = "\"";
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c == '"' || c == '\\') {
      q += '\\';
      q += static_cast<char>(c);
      ++i;
    } else if (c < 0x20) {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\u%04x", c);
      q += esc;
      ++i;
    } else {
      // A UTF-8 character as it stands; a byte of none (a file name in another code) as U+FFFD.
      const std::size_t begin = i;
      if (platform::decode_utf8(s, i) < 0) {
        q += "\xEF\xBF\xBD";
      } else {
        q.append(s.substr(begin, i - begin));
      }
    }
  }
  return q + "\"";
}

}  // namespace almanac
