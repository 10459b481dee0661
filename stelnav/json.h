// The almanac's JSON texts: a string quoted and escaped as JSON (the quote, the backslash and the
// control characters escaped; every other byte as it stands, so UTF-8 passes through).
#pragma once

#include <string>
#include <string_view>

namespace almanac {

std::string json_string(std::string_view s);

}  // namespace almanac
