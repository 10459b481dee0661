// The sun-sight program's two moments that must fit in a frame (16 ms): the start to its first
// screen, and Ka & Time after the sight list, the reduction of eight sights with the fix.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/support/process.h"
#include "navcore/fix.h"
#include "navcore/stelvar.h"
#include "rivaz/computation.h"

namespace feld = navcore::feld;

namespace {

// The whole program, headless: process start, the data file and catalogue checks, the
// parameters and the configuration, the voyage data screen; the run ends at its first wait for a
// key (the key file is empty: exit code 3).
void BM_StartToFirstScreen(benchmark::State& state) {
#ifdef STELNAV_RIVAZ
  const std::filesystem::path dir = bench_support::work_dir("rivaz");
  bench_support::copy_catalogue(dir);
  bench_support::write_empty_data_file(dir, "SONNEDAT.DAT");
  bench_support::time_start_to_first_screen(
      state,
      {STELNAV_RIVAZ, "--keys=keys.txt", "--dump=/dev/null", "--clock=2024-06-21T06:00:00", "Z=7", "B=54.5", "L=10.25",
       "V=12", "K=45", "S"},
      dir);
  std::filesystem::remove_all(dir);
#else
  state.SkipWithError("the program is not built");
#endif
}
BENCHMARK(BM_StartToFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(30);

// Ka & Time's computation for eight sights: dead reckoning to each sight, the sun's hour angle
// and declination, altitude and azimuth, the reduction, then the least-squares fix with its
// error ellipse and residuals.
void BM_KaTimeEightSights(benchmark::State& state) {
  navcore::STELVAR base;
  base.MENUE = 'S';
  base.TAG = 21, base.MONAT = 6, base.JAHR = 2024, base.ORTSZEIT = 7.0;
  base.BG = 54.5, base.LG = 10.25, base.VS = 12, base.RWK = 45, base.AH = 10;
  base.ASL = 7;
  for (int s = 0; s < 8; ++s) {
    base.F[feld::kTime][s] = 7.5 + s;
    base.F[feld::kSextantAltitude][s] = 40.0 + s;
    base.WT[s] = base.LT[s] = 10.0;
    base.ST_NAMEE[s] = " " + std::to_string(s + 1) + ". pos.line ";
  }
  for (auto _ : state) {
    navcore::STELVAR v = base;
    rivaz::reduce_sights(v);
    benchmark::DoNotOptimize(navcore::compute_fix(v));
    benchmark::DoNotOptimize(v.F[feld::kFixLatitude][0]);
  }
}
BENCHMARK(BM_KaTimeEightSights)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
