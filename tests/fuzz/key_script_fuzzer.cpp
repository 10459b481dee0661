// Fuzzes the key-file tokenizer: any bytes must give tokens or an error with a place, never a
// crash, and the tokens must say the same when written out again in their plain spelling.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/key_script.h"

namespace {

std::string plain(const platform::KeyToken& t) {
  using Kind = platform::KeyToken::Kind;
  switch (t.kind) {
    case Kind::Dump:
      return "<Dump>";
    case Kind::Key:
      return t.extended ? "<#0," + std::to_string(t.code) + ">" : "<#" + std::to_string(t.code) + ">";
    case Kind::Mouse: {
      const char* name = t.button == platform::kMouseLeft     ? "Click"
                         : t.button == platform::kMouseRight  ? "RClick"
                         : t.button == platform::kMouseMiddle ? "MClick"
                                                              : "Move";
      return std::string("<") + name + " " + std::to_string(t.x) + "," + std::to_string(t.y) + ">";
    }
  }
  return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  platform::KeyScript script = platform::parse_key_script(text);
  if (script.error && (script.error->line < 1 || script.error->column < 1 || script.error->message.empty())) {
    std::abort();
  }
  std::string again;
  for (const auto& t : script.tokens) {
    if (t.line < 1 || t.column < 1 || t.spelling.empty()) std::abort();
    if (t.kind == platform::KeyToken::Kind::Key && !t.extended && t.code == 0) std::abort();
    again += plain(t) + "\n";
  }
  platform::KeyScript back = platform::parse_key_script(again);
  if (back.error || back.tokens.size() != script.tokens.size()) std::abort();
  for (std::size_t i = 0; i < back.tokens.size(); ++i) {
    if (!back.tokens[i].same_input(script.tokens[i]) || back.tokens[i].line != static_cast<int>(i) + 1) {
      std::abort();
    }
  }
  return 0;
}
