// The printer's ESC/P reader and the text print-out on arbitrary bytes. Checks: every character
// stands on the paper inside its margins, every image inside the printable width, and the text
// print-out is made without fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/escp.h"
#include "platform/printout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const platform::escp::Paper paper;
  const platform::escp::Printout p = platform::escp::interpret(bytes, paper);
  if (p.skipped < 0) std::abort();
  for (const platform::escp::Page& page : p.pages) {
    for (const platform::escp::TextRun& r : page.text) {
      if (r.text.empty() || r.pitch <= 0) std::abort();
      if (r.x < paper.left || r.x + r.pitch * static_cast<long>(r.text.size()) > paper.width - paper.right)
        std::abort();
      if (r.y < paper.top || r.y + platform::escp::kLineUnits > paper.height - paper.bottom) std::abort();
    }
    for (const platform::escp::BitImage& i : page.images) {
      if (i.columns <= 0 || i.rows <= 0) std::abort();
      if (i.dots.size() != static_cast<std::size_t>(i.columns) * static_cast<std::size_t>(i.rows)) std::abort();
      if (i.x < paper.left || i.x + i.columns * i.dot_width > paper.width - paper.right) std::abort();
    }
  }
  (void)platform::printout_text(p, paper);
  return 0;
}
