// The documents program's work on a data file of eight sun documents: the list of Calc. from (the
// file read and checked, eight summaries), one document worked back into the state (what Output
// data, Graphic and Print begin with), the almanac's export of the whole file in both forms, and
// the program's start to its first screen (the latest document's summary).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/support/process.h"
#include "navcore/datafile.h"
#include "navcore/real48.h"
#include "navcore/restore.h"
#include "radoz/documents.h"
#include "stelnav/export.h"

namespace {

// A directory with SONNEDAT.DAT of eight documents of five sights each (every cell set), the
// last one marked, and the star catalogue.
std::filesystem::path prepared_dir() {
  const std::filesystem::path dir = bench_support::work_dir("radoz");
  bench_support::copy_catalogue(dir);
  std::string file(8 * 894, '\0');
  for (int r = 0; r < 8; ++r) {
    auto put = [&](int at, double x) {
      const auto b = navcore::real48_encode(x);
      for (int i = 0; i < 6; ++i) file[static_cast<std::size_t>(r * 894 + at + i)] = static_cast<char>(b[i]);
    };
    for (int at = 0; at < 60; at += 6) put(at, 10.5 + r + at / 7.0);
    for (int at = 316; at < 892; at += 6) put(at, 0.25 + at / 1000.0 + r);
    put(556 + (3 * 8 + 2) * 6, 4);  // ASL: five sights
    put(556 + (3 * 8 + 3) * 6, 1);  // STLEX: one erased
  }
  file[7 * 894 + 892] = 1;
  std::ofstream(dir / "SONNEDAT.DAT", std::ios::binary) << file;
  return dir;
}

void BM_DocumentList(benchmark::State& state) {
  const auto dir = prepared_dir();
  const std::string file = (dir / "SONNEDAT.DAT").string();
  for (auto _ : state) {
    const auto docs = navcore::read_documents(file);
    for (const auto& d : docs) benchmark::DoNotOptimize(radoz::summary_record(d));
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DocumentList)->Unit(benchmark::kMicrosecond);

void BM_RestoreDocument(benchmark::State& state) {
  const auto dir = prepared_dir();
  const navcore::EINGABE d = navcore::read_document((dir / "SONNEDAT.DAT").string(), 7);
  navcore::STELVAR v;
  v.MENUE = 'S';
  for (auto _ : state) {
    navcore::restore_document(d, v, "SONNEDAT.DAT");
    benchmark::DoNotOptimize(v.F);
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RestoreDocument)->Unit(benchmark::kMicrosecond);

void BM_ExportFile(benchmark::State& state) {
  const auto dir = prepared_dir();
  const bool json = state.range(0) == 1;
  const std::vector<std::string> words = {"export", (dir / "SONNEDAT.DAT").string()};
  state.SetLabel(json ? "json" : "csv");
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string out = almanac::export_file(words, json);
    bytes = out.size();
    benchmark::DoNotOptimize(out);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ExportFile)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The whole program, headless: process start, the file's check, the latest document worked out
// and its summary; the run ends at its first wait for a key (the key file is empty: exit code 3).
void BM_StartToFirstScreen(benchmark::State& state) {
#ifdef STELNAV_RADOZ
  const auto dir = prepared_dir();
  bench_support::time_start_to_first_screen(state, {STELNAV_RADOZ, "--keys=keys.txt", "--dump=/dev/null", "S"}, dir);
  std::filesystem::remove_all(dir);
#else
  state.SkipWithError("the program is not built");
#endif
}
BENCHMARK(BM_StartToFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

BENCHMARK_MAIN();
