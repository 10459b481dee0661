// A strict reader of the flat JSON objects the almanac writes (string, number, boolean and null values),
// for the tests: a text that is not exactly one such object reads as nothing.
#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace almanac_test {

using JsonValue = std::variant<std::nullptr_t, double, std::string, bool>;
using JsonObject = std::map<std::string, JsonValue>;

class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : s_(text) {}

  std::optional<JsonObject> object() {
    JsonObject out;
    blanks();
    if (!take('{')) return std::nullopt;
    blanks();
    if (!take('}')) {
      do {
        blanks();
        std::optional<std::string> key = string();
        blanks();
        if (!key || !take(':')) return std::nullopt;
        blanks();
        std::optional<JsonValue> v = value();
        if (!v || out.count(*key)) return std::nullopt;  // duplicate keys are a fault too
        out.emplace(*key, *v);
        blanks();
      } while (take(','));
      if (!take('}')) return std::nullopt;
    }
    blanks();
    if (i_ != s_.size()) return std::nullopt;
    return out;
  }

 private:
  bool take(char c) {
    if (i_ < s_.size() && s_[i_] == c) return ++i_, true;
    return false;
  }
  void blanks() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\t' || s_[i_] == '\r')) ++i_;
  }
  bool digit() const { return i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9'; }

  std::optional<JsonValue> value() {
    if (s_.substr(i_, 4) == "null") return i_ += 4, JsonValue{nullptr};
    if (s_.substr(i_, 4) == "true") return i_ += 4, JsonValue{true};
    if (s_.substr(i_, 5) == "false") return i_ += 5, JsonValue{false};
    if (i_ < s_.size() && s_[i_] == '"') {
      std::optional<std::string> str = string();
      if (!str) return std::nullopt;
      return JsonValue{*str};
    }
    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
    const std::size_t start = i_;
    take('-');
    if (!digit()) return std::nullopt;
    if (!take('0')) {
      while (digit()) ++i_;
    }
    if (take('.')) {
      if (!digit()) return std::nullopt;
      while (digit()) ++i_;
    }
    if (take('e') || take('E')) {
      if (!take('+')) take('-');
      if (!digit()) return std::nullopt;
      while (digit()) ++i_;
    }
    const std::string number(s_.substr(start, i_ - start));
    return JsonValue{std::strtod(number.c_str(), nullptr)};
  }

  std::optional<std::string> string() {
    if (!take('"')) return std::nullopt;
    std::string out;
    while (i_ < s_.size() && s_[i_] != '"') {
      const char c = s_[i_++];
      if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (i_ >= s_.size()) return std::nullopt;
      const char e = s_[i_++];
      if (e == '"' || e == '\\' || e == '/') {
        out += e;
      } else if (e == 'u' && i_ + 4 <= s_.size()) {
        const long code = std::strtol(std::string(s_.substr(i_, 4)).c_str(), nullptr, 16);
        if (code >= 0x80) return std::nullopt;  // the almanac escapes control characters only
        out += static_cast<char>(code);
        i_ += 4;
      } else {
        return std::nullopt;
      }
    }
    if (!take('"')) return std::nullopt;
    return out;
  }

  std::string_view s_;
  std::size_t i_ = 0;
};

inline std::optional<JsonObject> read_json(std::string_view text) { return JsonReader(text).object(); }

}  // namespace almanac_test
