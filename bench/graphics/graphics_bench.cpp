// One 640 x 480 graphics screen shown in the terminal: as a sixel page, as a kitty graphics page
// (PNG, base64), and as the half-block picture over 80 x 25 cells (the cells written out as UTF-8
// with 16-colour SGR codes, standing in for the terminal backend's write).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/halfblock.h"
#include "platform/kitty.h"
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

void BM_KittyPage(benchmark::State& state) {
  const platform::GraphicsFrame frame = scene().frame();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string page = platform::kitty_page(frame);
    bytes = page.size();
    benchmark::DoNotOptimize(page);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_KittyPage)->Unit(benchmark::kMillisecond);

void BM_HalfBlocks80x25(benchmark::State& state) {
  const platform::GraphicsFrame frame = scene().frame();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string out = platform::halfblock_bytes(platform::render_halfblocks(frame, 80, 25), 80);
    bytes = out.size();
    benchmark::DoNotOptimize(out);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_HalfBlocks80x25)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
