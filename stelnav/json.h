// The almanac's JSON texts: a string quoted and escaped as JSON (the quote, the backslash and the
// control characters escaped; UTF-8 passes through as it stands, and a byte that is no part of a
// well-formed UTF-8 character, as in a file name written in another code, becomes U+FFFD, so that
// the text is always valid JSON).
#pragma once

#include <string>
#include <string_view>

namespace almanac {

std::string json_string(std::string_view s);

}  // namespace almanac
