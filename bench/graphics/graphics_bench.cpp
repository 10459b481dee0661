// One 640 x 480 graphics screen shown in the terminal: as a sixel page, and as half blocks over
// 80 x 25 cells (the cells written out as UTF-8 with 16-colour SGR codes, standing in for the
// terminal backend's write).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/halfblock.h"
#include "platform/sixel.h"
#include "tests/graphics/test_scene.h"

namespace {

platform::Graphics& scene() {
  static platform::Graphics g;
  static bool drawn = false;
  if (!drawn) {
    int driver = platform::DETECT, mode = 0;
    g.INITGRAPH(driver, mode, "");
    graphics_test::draw_test_scene(g);
    drawn = true;
  }
  return g;
}

std::string emit(const std::vector<platform::HalfBlockCell>& cells, int cols) {
  static const char* fg[16] = {"30", "34", "32", "36", "31", "35", "33", "37",
                               "90", "94", "92", "96", "91", "95", "93", "97"};
  static const char* bg[16] = {"40",  "44",  "42",  "46",  "41",  "45",  "43",  "47",
                               "100", "104", "102", "106", "101", "105", "103", "107"};
  std::string out = "\x1B[H";
  int last_fg = -1, last_bg = -1;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0 && i % static_cast<std::size_t>(cols) == 0) out += "\r\n";
    const auto& c = cells[i];
    if (c.upper != last_fg || c.lower != last_bg) {
      out += "\x1B[";
      out += fg[c.upper];
      out += ';';
      out += bg[c.lower];
      out += 'm';
      last_fg = c.upper;
      last_bg = c.lower;
    }
    out += "\xE2\x96\x80";  // U+2580
  }
  return out;
}

void BM_SixelPage(benchmark::State& state) {
  const platform::GraphicsFrame frame = scene().frame();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string page = platform::sixel_page(frame);
    bytes = page.size();
    benchmark::DoNotOptimize(page);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SixelPage)->Unit(benchmark::kMillisecond);

void BM_HalfBlocks80x25(benchmark::State& state) {
  const platform::GraphicsFrame frame = scene().frame();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string out = emit(platform::render_halfblocks(frame, 80, 25), 80);
    bytes = out.size();
    benchmark::DoNotOptimize(out);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_HalfBlocks80x25)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
