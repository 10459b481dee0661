// A strict reader of nested JSON (objects, arrays, strings, numbers, true, false, null) for the
// tests of the almanac's output: a text that is not exactly one JSON value reads as nothing (nor
// does a \u escape of anything but a control character, the only ones the almanac writes). Object
// keys keep their order, so a test can check the order the almanac writes them in.
#pragma once

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace almanac_test {

// Parses one JSON text by recursive descent and hands back a tree that tests can query without
// checking every step. A single index moves forward through the text; value() recurses for each
// array item and object member, and a failure at any depth travels up as an empty optional, so no
// partial tree comes out. On the finished tree, a lookup of the wrong kind or of a missing key
// gives a neutral result instead of throwing, which lets lookups be chained and leaves the failure
// to the test's expectation.
struct Json;
using JsonArray = std::vector<Json>;
using JsonMembers = std::vector<std::pair<std::string, Json>>;

struct Json {
  // Arrays and members sit behind shared_ptr because Json is still incomplete here; copying a Json
  // therefore shares its containers instead of duplicating them. Null is the first alternative, so
  // a default-constructed Json is null.
  std::variant<std::nullptr_t, bool, double, std::string, std::shared_ptr<JsonArray>, std::shared_ptr<JsonMembers>> v;

  bool is_null() const { return std::holds_alternative<std::nullptr_t>(v); }
  bool is_number() const { return std::holds_alternative<double>(v); }
  bool is_string() const { return std::holds_alternative<std::string>(v); }
  bool is_bool() const { return std::holds_alternative<bool>(v); }
  bool is_array() const { return std::holds_alternative<std::shared_ptr<JsonArray>>(v); }
  bool is_object() const { return std::holds_alternative<std::shared_ptr<JsonMembers>>(v); }
  // NaN for anything but a number: it equals nothing, not even itself, so an expectation on a
  // missing number fails where a 0 might have passed.
  double number() const { return is_number() ? std::get<double>(v) : 0.0 / 0.0; }
  std::string string() const { return is_string() ? std::get<std::string>(v) : std::string(); }
  bool boolean() const { return is_bool() && std::get<bool>(v); }
  // Returns a reference into this tree, or to a static empty array when the value is of another
  // kind. An empty result therefore does not prove that an array was there; is_array() does.
  const JsonArray& array() const {
    static const JsonArray none;
    return is_array() ? *std::get<std::shared_ptr<JsonArray>>(v) : none;
  }
  const JsonMembers& members() const {
    static const JsonMembers none;
    return is_object() ? *std::get<std::shared_ptr<JsonMembers>>(v) : none;
  }
  // The member `key` (a null value when there is none; has() tells them apart).
  const Json& operator[](const std::string& key) const {
    // Static, because a reference to it is returned. Being null, it has no members of its own, so
    // j["a"]["b"] is still valid when "a" is missing.
    static const Json none;
    for (const auto& [k, value] : members()) {
      if (k == key) return value;
    }
    return none;
  }
  bool has(const std::string& key) const {
    for (const auto& m : members()) {
      if (m.first == key) return true;
    }
    return false;
  }
  std::vector<std::string> keys() const {
    std::vector<std::string> k;
    for (const auto& m : members()) k.push_back(m.first);
    return k;
  }
};

class JsonTreeReader {
 public:
  explicit JsonTreeReader(std::string_view text) : s_(text) {}

  // Trailing blanks are allowed, but any other leftover makes the text invalid: "1 2" parses the
  // 1, stops at the 2 and yields nothing.
  std::optional<Json> document() {
    std::optional<Json> j = value();
    blanks();
    if (!j || i_ != s_.size()) return std::nullopt;
    return j;
  }

 private:
  bool take(char c) {
    if (i_ < s_.size() && s_[i_] == c) return ++i_, true;
    return false;
  }
  // Consumes the word only on a full match. It does not look at what follows: "nullx" reads as
  // null here, and the leftover x makes the caller fail.
  bool word(std::string_view w) {
    if (s_.substr(i_, w.size()) != w) return false;
    i_ += w.size();
    return true;
  }
  void blanks() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\t' || s_[i_] == '\r')) ++i_;
  }
  bool digit() const { return i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9'; }

  std::optional<Json> value() {
    blanks();
    if (word("null")) return Json{nullptr};
    if (word("true")) return Json{true};
    if (word("false")) return Json{false};
    if (i_ < s_.size() && s_[i_] == '"') {
      std::optional<std::string> str = string();
      if (!str) return std::nullopt;
      return Json{*str};
    }
    if (take('[')) {
      auto a = std::make_shared<JsonArray>();
      blanks();
      // The empty array is settled before the loop, so a comma always demands another value:
      // "[1,]" fails when value() meets the bracket.
      if (!take(']')) {
        do {
          std::optional<Json> item = value();
          if (!item) return std::nullopt;
          a->push_back(*item);
          blanks();
        } while (take(','));
        if (!take(']')) return std::nullopt;
      }
      return Json{a};
    }
    if (take('{')) {
      auto o = std::make_shared<JsonMembers>();
      blanks();
      if (!take('}')) {
        do {
          blanks();
          std::optional<std::string> key = string();
          blanks();
          if (!key || !take(':')) return std::nullopt;
          std::optional<Json> item = value();
          if (!item) return std::nullopt;
          for (const auto& m : *o) {
            if (m.first == *key) return std::nullopt;  // duplicate keys are a fault
          }
          o->emplace_back(*key, *item);
          blanks();
        } while (take(','));
        if (!take('}')) return std::nullopt;
      }
      return Json{o};
    }
    // Whatever was none of the above must be a number. The grammar is walked by hand first, since
    // strtod alone would also accept forms such as "+1", ".5" or "inf".
    const std::size_t start = i_;
    take('-');
    if (!digit()) return std::nullopt;
    // A leading zero must stand alone: for "012" only the 0 is consumed, and the remaining "12"
    // makes the caller fail.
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
    // The slice is copied into a string because strtod needs a terminating zero, which a
    // string_view does not promise.
    return Json{std::strtod(std::string(s_.substr(start, i_ - start)).c_str(), nullptr)};
  }

  std::optional<std::string> string() {
    if (!take('"')) return std::nullopt;
    std::string out;
    while (i_ < s_.size() && s_[i_] != '"') {
      char c = s_[i_++];
      // Raw control characters must be escaped inside a JSON string, so an unescaped line feed is
      // refused. The cast keeps UTF-8 bytes of 0x80 and above from looking negative.
      if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
      if (c == '\\') {
        if (i_ >= s_.size()) return std::nullopt;
        const char e = s_[i_++];
        if (e == 'u') {
          if (i_ + 4 > s_.size()) return std::nullopt;
          const long code = std::strtol(std::string(s_.substr(i_, 4)).c_str(), nullptr, 16);
          if (code >= 0x80) return std::nullopt;  // the almanac escapes control characters only
          out += static_cast<char>(code);
          i_ += 4;
          continue;
        }
        // Of the short escapes only the quote, the backslash and the slash are accepted; "\n" is
        // refused, though general JSON permits it.
        if (e != '"' && e != '\\' && e != '/') return std::nullopt;
        c = e;
      }
      out += c;
    }
    // The loop also ends when the text runs out, so this is what rejects an unterminated string.
    if (!take('"')) return std::nullopt;
    return out;
  }

  std::string_view s_;
  std::size_t i_ = 0;
};

inline std::optional<Json> read_json_tree(std::string_view text) { return JsonTreeReader(text).document(); }

}  // namespace almanac_test
