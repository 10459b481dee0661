/*
 * Turns the text of a key file into a list of key, mouse and dump tokens, each with its place and
 * spelling. Parser walks the text once: run skips blanks and comments and picks string_token or
 * angle_token by the first character. Quoted text gives one key token per character, while
 * interpret decodes what stands between angle brackets. The first error stops the parse and is
 * returned in the KeyScript with its line and column, so a caller must look at error before using
 * the tokens.
 */
#include "platform/key_script.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>

#include "platform/cp437.h"

namespace platform {

namespace {

// For an extended key, code is the scan code that follows a 0 byte; otherwise it is the character
// code itself.
struct NamedKey {
  const char* name;
  std::uint8_t code;
  bool extended;
};

constexpr NamedKey kNamedKeys[] = {
    {"Enter", 13, false}, {"Esc", 27, false}, {"BS", 8, false},   {"Tab", 9, false},  {"Space", 32, false},
    {"Del", 83, true},    {"Ins", 82, true},  {"Home", 71, true}, {"End", 79, true},  {"PgUp", 73, true},
    {"PgDn", 81, true},   {"Up", 72, true},   {"Down", 80, true}, {"Left", 75, true}, {"Right", 77, true},
};

// PC keyboard scan codes of the letter keys A..Z.
constexpr std::array<std::uint8_t, 26> kLetterScanCodes = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,  // A..M
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,  // N..Z
};

bool iequals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The casts matter: tolower is undefined for negative char values, which bytes above 127 can
    // be.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

bool istarts_with(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && iequals(s.substr(0, prefix.size()), prefix);
}

// Newline is left out on purpose of this set, because skip_blanks has to count lines. Carriage
// return is in it, so files with CR LF line ends read the same.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
  return s;
}

// A decimal number of at most five digits (blanks around it allowed).
std::optional<int> parse_number(std::string_view s) {
  s = trim(s);
  // Five digits keep the value well inside an int.
  if (s.empty() || s.size() > 5) return std::nullopt;
  int value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole text must be used up, so "12x" is refused; so is "-5", which from_chars would
  // accept.
  if (ec != std::errc{} || end != s.data() + s.size() || value < 0) return std::nullopt;
  return value;
}

// "A,B" with blanks allowed around both numbers.
std::optional<std::pair<int, int>> parse_pair(std::string_view s) {
  // Split at the first comma: "1,2,3" leaves "2,3" as the second part, which parse_number refuses.
  auto comma = s.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  auto a = parse_number(s.substr(0, comma));
  auto b = parse_number(s.substr(comma + 1));
  if (!a || !b) return std::nullopt;
  return std::pair{*a, *b};
}

// Keeps pos_ in bytes but column_ in characters. text_ is only a view, so the text must outlive
// the parser, and run moves the result out, so a parser serves for one run.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  KeyScript run() {
    // A byte-order mark that some editors put in front of a UTF-8 file is no token.
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
    while (!out_.error) {
      skip_blanks();
      if (pos_ >= text_.size()) break;
      char c = text_[pos_];
      if (c == '#') {
        while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
      } else if (c == '"') {
        string_token();
      } else if (c == '<') {
        angle_token();
      } else {
        // The message quotes everything up to the next blank or line end.
        std::size_t end = pos_;
        while (end < text_.size() && !is_blank(text_[end]) && text_[end] != '\n') ++end;
        fail(line_, column_,
             "unknown token " + std::string(text_.substr(pos_, end - pos_)) + " (keys are written \"text\" or <Name>)");
      }
    }
    return std::move(out_);
  }

 private:
  // Moves over n bytes on the current line, counting characters for the column.
  void advance(std::size_t n) {
    for (std::size_t k = 0; k < n && pos_ < text_.size(); ++k) {
      auto b = static_cast<unsigned char>(text_[pos_++]);
      // UTF-8 continuation bytes have the form 10xxxxxx and do not count, so a two-byte é moves
      // the column by 1.
      if ((b & 0xC0) != 0x80) ++column_;
    }
  }

  void skip_blanks() {
    while (pos_ < text_.size()) {
      char c = text_[pos_];
      if (c == '\n') {
        ++pos_;
        // The one place where line_ goes up: comments stop before the newline, and strings and
        // angle tokens may not contain one.
        ++line_;
        column_ = 1;
      } else if (is_blank(c)) {
        advance(1);
      } else {
        break;
      }
    }
  }

  void fail(int line, int column, std::string message) {
    out_.error = KeyScriptError{line, column, std::move(message)};
  }

  // Adds one key token for each character, so "ab" gives two and an empty string none. An
  // unterminated string is reported at its opening quote, other errors at the character concerned.
  void string_token() {
    const int line = line_;
    const int column = column_;
    advance(1);  // the opening quote
    while (true) {
      if (pos_ >= text_.size() || text_[pos_] == '\n') {
        fail(line, column, "unterminated string");
        return;
      }
      const int char_column = column_;
      const std::size_t start = pos_;
      char c = text_[pos_];
      if (c == '"') {
        advance(1);
        return;
      }
      long cp;
      if (c == '\\') {
        // A backslash at the very end of the text yields '\0' here and so fails the escape check.
        char next = pos_ + 1 < text_.size() ? text_[pos_ + 1] : '\0';
        if (next != '"' && next != '\\') {
          fail(line_, char_column, "in a string only \\\" and \\\\ are escapes");
          return;
        }
        cp = next;
        advance(2);
      } else {
        std::size_t i = pos_;
        // decode_utf8 moves i past the character, and the difference from pos_ is the number of
        // bytes to advance.
        cp = decode_utf8(text_, i);
        if (cp < 0) {
          fail(line_, char_column, "the key file is not valid UTF-8 here");
          return;
        }
        advance(i - pos_);
      }
      int code = unicode_to_cp437(static_cast<char32_t>(cp));
      // 0 is refused along with failures, because a 0 byte announces an extended key.
      if (code <= 0) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "U+%04lX is no key of code page 437", cp);
        fail(line_, char_column, buf);
        return;
      }
      KeyToken t;
      t.kind = KeyToken::Kind::Key;
      t.code = static_cast<std::uint8_t>(code);
      t.line = line_;
      t.column = char_column;
      // Cut from the source with any backslash still in it, so an escaped quote becomes "\"" and
      // parses again as the same key.
      t.spelling = "\"" + std::string(text_.substr(start, pos_ - start)) + "\"";
      out_.tokens.push_back(std::move(t));
    }
  }

  void angle_token() {
    const int line = line_;
    const int column = column_;
    std::size_t close = pos_ + 1;
    while (close < text_.size() && text_[close] != '>' && text_[close] != '\n') ++close;
    if (close >= text_.size() || text_[close] != '>') {
      fail(line, column, "'<' without its '>' on the same line");
      return;
    }
    // The spelling keeps the brackets and inner blanks exactly as written; only the text given to
    // interpret is trimmed.
    std::string_view spelling = text_.substr(pos_, close + 1 - pos_);
    std::string_view inner = trim(text_.substr(pos_ + 1, close - pos_ - 1));
    KeyToken t;
    t.line = line;
    t.column = column;
    // Must be set before interpret, which quotes it in its messages.
    t.spelling = std::string(spelling);
    std::string problem = interpret(inner, t);
    if (!problem.empty()) {
      fail(line, column, problem);
      return;
    }
    advance(close + 1 - pos_);
    out_.tokens.push_back(std::move(t));
  }

  // Fills in the token from the text between < and >; returns a message when it is no token.
  static std::string interpret(std::string_view inner, KeyToken& t) {
    // The forms are tried in turn: numeric codes, named keys, function keys, Alt and Ctrl letters,
    // Dump, then the mouse. An empty return string means success.
    const std::string unknown = "unknown token " + t.spelling;
    t.kind = KeyToken::Kind::Key;
    if (!inner.empty() && inner.front() == '#') {
      std::string_view rest = inner.substr(1);
      // The comma tells the two numeric forms apart: <#65> is plain code 65, and <#0,59> is the
      // extended key with scan code 59.
      if (rest.find(',') != std::string_view::npos) {
        auto pair = parse_pair(rest);
        if (!pair || pair->first != 0) return "expected <#0,S> for an extended key in " + t.spelling;
        if (pair->second > 255) return "scan code out of 0..255 in " + t.spelling;
        t.code = static_cast<std::uint8_t>(pair->second);
        t.extended = true;
        return {};
      }
      auto n = parse_number(rest);
      if (!n) return "expected <#N> with a number in " + t.spelling;
      if (*n == 0) return "code 0 begins an extended key: write <#0,S>";
      if (*n > 255) return "key code out of 1..255 in " + t.spelling;
      t.code = static_cast<std::uint8_t>(*n);
      return {};
    }
    for (const NamedKey& k : kNamedKeys) {
      if (iequals(inner, k.name)) {
        t.code = k.code;
        t.extended = k.extended;
        return {};
      }
    }
    if (istarts_with(inner, "F") && inner.size() >= 2 && inner.size() <= 3) {
      auto n = parse_number(inner.substr(1));
      // The digit test refuses "F 5", which parse_number would let through because it trims
      // blanks.
      if (n && *n >= 1 && *n <= 10 && std::isdigit(static_cast<unsigned char>(inner[1]))) {
        // F1 to F10 have scan codes 59 to 68.
        t.code = static_cast<std::uint8_t>(58 + *n);
        t.extended = true;
        return {};
      }
      return unknown;
    }
    if ((istarts_with(inner, "Alt-") || istarts_with(inner, "Ctrl-"))) {
      bool alt = istarts_with(inner, "Alt-");
      std::string_view letter = inner.substr(alt ? 4 : 5);
      if (letter.size() != 1 || !std::isalpha(static_cast<unsigned char>(letter[0]))) {
        return unknown;
      }
      // A counts as 0. Alt-X has index 23 and scan code 45 from the table; Ctrl-C has index 2 and
      // becomes code 3.
      int index = std::toupper(static_cast<unsigned char>(letter[0])) - 'A';
      if (alt) {
        t.code = kLetterScanCodes[static_cast<std::size_t>(index)];
        t.extended = true;
      } else {
        t.code = static_cast<std::uint8_t>(index + 1);
      }
      return {};
    }
    if (iequals(inner, "Dump")) {
      t.kind = KeyToken::Kind::Dump;
      return {};
    }
    struct MouseName {
      const char* name;
      MouseEvent::Kind kind;
      int button;
    };
    static constexpr MouseName kMouse[] = {
        {"Move", MouseEvent::Kind::Move, 0},
        {"Click", MouseEvent::Kind::Click, kMouseLeft},
        {"RClick", MouseEvent::Kind::Click, kMouseRight},
        {"MClick", MouseEvent::Kind::Click, kMouseMiddle},
    };
    std::size_t name_end = 0;
    // The name is the leading run of letters: in "Click 10,5" it ends at 5, and the rest goes to
    // parse_pair.
    while (name_end < inner.size() && std::isalpha(static_cast<unsigned char>(inner[name_end]))) {
      ++name_end;
    }
    for (const MouseName& m : kMouse) {
      if (!iequals(inner.substr(0, name_end), m.name)) continue;
      auto pair = parse_pair(inner.substr(name_end));
      // A blank must follow the name, so "Click10,5" is refused although its numbers would parse.
      if (!pair || name_end == inner.size() || !is_blank(inner[name_end])) {
        return std::string("expected <") + m.name + " C,R> in " + t.spelling;
      }
      t.kind = KeyToken::Kind::Mouse;
      t.mouse = m.kind;
      t.button = m.button;
      // The numbers are not compared with the screen size; whether they mean cells or pixels
      // depends on the screen shown when the token is taken.
      t.x = pair->first;
      t.y = pair->second;
      return {};
    }
    return unknown;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
  int column_ = 1;
  KeyScript out_;
};

}  // namespace

// Compares only what the program would receive, not place or spelling: <Enter> and <#13> are the
// same input.
bool KeyToken::same_input(const KeyToken& other) const {
  if (kind != other.kind) return false;
  switch (kind) {
    case Kind::Key:
      return code == other.code && extended == other.extended;
    case Kind::Mouse:
      return mouse == other.mouse && button == other.button && x == other.x && y == other.y;
    case Kind::Dump:
      return true;
  }
  return false;
}

KeyScript parse_key_script(std::string_view text) { return Parser(text).run(); }

std::ostream& operator<<(std::ostream& out, const KeyToken& token) {
  return out << token.spelling << " (line " << token.line << ", column " << token.column << ")";
}

}  // namespace platform
