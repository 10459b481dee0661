// The shell's start to its first screen (the logo and the menu), beside a bare process start:
// what the shell adds to the moment the navigator waits for.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/support/process.h"

namespace {

// A bare process start: fork, exec and exit of a program that does nothing.
void BM_BareProcessStart(benchmark::State& state) {
  const std::filesystem::path dir = bench_support::work_dir("snv");
  for (auto _ : state) {
    if (bench_support::run_process({"/bin/true"}, dir) != 0) {
      state.SkipWithError("cannot run /bin/true");
      break;
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BareProcessStart)->Unit(benchmark::kMillisecond)->Iterations(50);

// The shell's start to its first screen: the machine, the configuration files (QUAV.CFG looked
// for, snv_conf.dat read and written), the logo and the menu bar, until its first wait for a key
// (the key file is empty: exit code 3).
void BM_StartToFirstScreen(benchmark::State& state) {
#ifdef STELNAV_SNV
  // From the second run on the shell finds its configuration files there (the first run creates
  // snv_conf.dat).
  const std::filesystem::path dir = bench_support::work_dir("snv");
  bench_support::time_start_to_first_screen(
      state, {STELNAV_SNV, "--keys=keys.txt", "--dump=/dev/null", "--clock=2024-06-21T06:00:00"}, dir);
  std::filesystem::remove_all(dir);
#else
  state.SkipWithError("the program is not built");
#endif
}
BENCHMARK(BM_StartToFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

BENCHMARK_MAIN();
