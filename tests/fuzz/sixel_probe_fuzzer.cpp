// The sixel probe's answer reader on arbitrary terminal bytes. Checks: the bytes kept as typed
// keys come from the input in their order, never more of them than came; a size is positive or
// unknown (0); sixel is only said once the device attributes answer is complete; kitty only after
// an answer to the kitty query.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/sixel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const platform::SixelProbeReply r = platform::parse_sixel_probe_reply(bytes);
  if (r.sixel && !r.complete) std::abort();
  if (r.width < 0 || r.height < 0 || (r.width == 0) != (r.height == 0)) std::abort();
  // The kitty answer is only said when an answer to its query came.
  if (r.kitty && bytes.find("\x1B_Gi=31") == std::string_view::npos) std::abort();
  std::size_t at = 0;
  for (const char c : r.other) {
    at = bytes.find(c, at);
    if (at == std::string_view::npos) std::abort();
    ++at;
  }
  return 0;
}
