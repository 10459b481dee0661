// The flat JSON objects the almanac writes (string, number, boolean and null values) read strictly
// for the tests, by the one JSON reader (json_tree.h): a text that is not exactly one such object
// reads as nothing.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "tests/stelnav/json_tree.h"

namespace almanac_test {

using JsonValue = std::variant<std::nullptr_t, double, std::string, bool>;
using JsonObject = std::map<std::string, JsonValue>;

inline std::optional<JsonObject> read_json(std::string_view text) {
  const std::optional<Json> j = read_json_tree(text);
  if (!j || !j->is_object()) return std::nullopt;
  JsonObject out;
  for (const auto& [key, value] : j->members()) {
    if (value.is_null()) {
      out.emplace(key, JsonValue{nullptr});
    } else if (value.is_number()) {
      out.emplace(key, JsonValue{value.number()});
    } else if (value.is_string()) {
      out.emplace(key, JsonValue{value.string()});
    } else if (value.is_bool()) {
      out.emplace(key, JsonValue{value.boolean()});
    } else {
      return std::nullopt;  // an array or an object: not flat
    }
  }
  return out;
}

}  // namespace almanac_test
