#include "platform/handover.h"

#include <charconv>

namespace platform {

namespace {

constexpr std::string_view kToChild = "stelnav-keys to-child";
constexpr std::string_view kBack = "stelnav-keys back";

template <typename T>
bool parse_whole(std::string_view s, T& value) {
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  return ec == std::errc{} && end == s.data() + s.size() && value >= 0;
}

// "word rest": the rest after the first blank.
bool field(std::string_view line, std::string_view name, std::string_view& rest) {
  if (line.size() <= name.size() || line.substr(0, name.size()) != name || line[name.size()] != ' ') return false;
  rest = line.substr(name.size() + 1);
  return true;
}

}  // namespace

std::string write_handover(const KeyHandover& h) {
  std::string out(h.back ? kBack : kToChild);
  out += '\n';
  std::string origin = h.origin;
  for (char& c : origin) {
    if (c == '\n' || c == '\r') c = '?';
  }
  out += "origin " + origin + "\n";
  out += "dumps " + std::to_string(h.dumps) + "\n";
  if (h.back) {
    out += "taken " + std::to_string(h.taken) + "\n";
    out += "elapsed " + std::to_string(h.elapsed_ms) + "\n";
    return out;
  }
  for (const KeyToken& t : h.tokens) {
    out += "token " + std::to_string(t.line) + " " + std::to_string(t.column) + " " + t.spelling + "\n";
  }
  return out;
}

std::optional<KeyHandover> read_handover(std::string_view text) {
  KeyHandover h;
  int line_number = 0;
  bool have_origin = false, have_dumps = false;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;  // every line ends with its line end
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    ++line_number;
    std::string_view rest;
    if (line_number == 1) {
      if (line == kBack) {
        h.back = true;
      } else if (line != kToChild) {
        return std::nullopt;
      }
    } else if (field(line, "origin", rest) && !have_origin) {
      h.origin = std::string(rest);
      have_origin = true;
    } else if (field(line, "dumps", rest) && !have_dumps) {
      if (!parse_whole(rest, h.dumps)) return std::nullopt;
      have_dumps = true;
    } else if (field(line, "elapsed", rest) && h.back) {
      if (!parse_whole(rest, h.elapsed_ms)) return std::nullopt;
    } else if (field(line, "taken", rest) && h.back) {
      if (!parse_whole(rest, h.taken)) return std::nullopt;
    } else if (field(line, "token", rest) && !h.back) {
      const std::size_t a = rest.find(' ');
      if (a == std::string_view::npos) return std::nullopt;
      const std::size_t b = rest.find(' ', a + 1);
      if (b == std::string_view::npos) return std::nullopt;
      int at_line = 0, at_column = 0;
      if (!parse_whole(rest.substr(0, a), at_line) || !parse_whole(rest.substr(a + 1, b - a - 1), at_column)) {
        return std::nullopt;
      }
      KeyScript one = parse_key_script(rest.substr(b + 1));
      if (one.error || one.tokens.size() != 1) return std::nullopt;
      KeyToken t = std::move(one.tokens.front());
      t.line = at_line;
      t.column = at_column;
      h.tokens.push_back(std::move(t));
    } else {
      return std::nullopt;
    }
  }
  if (line_number == 0 || !have_origin || !have_dumps) return std::nullopt;
  return h;
}

}  // namespace platform
