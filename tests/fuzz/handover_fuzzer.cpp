// Fuzzes the reader of the handover file between a headless program and its child: any bytes must
// be refused or read, never crash, and what is read must read the same when written out again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/handover.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<platform::KeyHandover> h = platform::read_handover(text);
  if (!h) return 0;
  const std::optional<platform::KeyHandover> again = platform::read_handover(platform::write_handover(*h));
  if (!again || again->back != h->back || again->dumps != h->dumps || again->taken != h->taken ||
      again->elapsed_ms != h->elapsed_ms || again->tokens.size() != h->tokens.size()) {
    std::abort();
  }
  for (std::size_t i = 0; i < h->tokens.size(); ++i) {
    const platform::KeyToken& a = h->tokens[i];
    const platform::KeyToken& b = again->tokens[i];
    if (!a.same_input(b) || a.line != b.line || a.column != b.column) std::abort();
  }
  return 0;
}
