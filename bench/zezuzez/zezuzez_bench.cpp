// The compass check's work for one bearing, for each kind of object: the object's true azimuth
// at the bearing (dead reckoning, the sun routine, the object's routine, altitude and azimuth),
// its checks and the six compass errors, as the Objekt and Result commands work them out. For a
// star also the look-up of its name in the catalogue, which the Objekt command reads from the
// file each time a name is typed. And the program's start to its first screen.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/support/process.h"
#include "ephemeris/bearing.h"
#include "navcore/compass.h"
#include "navcore/star.h"
#include "navcore/stelvar.h"

namespace feld = navcore::feld;

namespace {

using bench_support::kCatalogue;

navcore::STELVAR bearing_state() {
  navcore::STELVAR v;
  v.MENUE = 'K';
  v.TAG = 21, v.MONAT = 6, v.JAHR = 2024, v.ORTSZEIT = 17.25;
  v.BG = 51.5, v.LG = -0.1, v.VS = 14, v.RWK = 225;
  v.FBK_STR = "Y";
  feld::at(v.F, feld::kBearingTime) = 17.5;
  feld::at(v.F, feld::kGyroCourse) = 224;
  feld::at(v.F, feld::kCompassCourse) = 229;
  feld::at(v.F, feld::kGyroBearing) = 279;
  feld::at(v.F, feld::kVariation) = -2;
  feld::at(v.F, feld::kTrueAzimuth) = 123.4;  // a landmark's true bearing
  return v;
}

// One bearing of the object FALL: Objekt's computation and checks, then Result's errors.
void BM_OneBearing(benchmark::State& state) {
  const char FALL = static_cast<char>('0' + state.range(0));
  // The same state every time: the computation reads the readings and the voyage data and writes
  // only its results, so that each pass works out the same bearing again.
  navcore::STELVAR v = bearing_state();
  if (FALL == '2') {
    const auto star = navcore::find_star(kCatalogue, "SIRIUS");
    if (!star) {
      state.SkipWithError("no catalogue");
      return;
    }
    navcore::put_star_values(v, 0, star->record);
  }
  state.SetLabel(std::string(navcore::bearing_object(FALL)->name));
  for (auto _ : state) {
    ephemeris::KP_OBJEKT_RECHNEN(v, FALL);
    benchmark::DoNotOptimize(navcore::KP_OBJEKT_PRUEFEN(v, FALL));
    navcore::KP_AUSGABE_RECHNEN(v);
    benchmark::DoNotOptimize(feld::at(v.F, feld::kDeviation));
  }
}
BENCHMARK(BM_OneBearing)->DenseRange(1, 8)->Unit(benchmark::kMicrosecond);

// The star look-up by name: the catalogue read record by record up to the star (the last one of
// the 50 is the longest search), the name compared in capitals.
void BM_StarLookUp(benchmark::State& state) {
  const auto catalogue = navcore::read_catalogue(kCatalogue);
  const std::string last = catalogue.back().RECNAME();
  for (auto _ : state) benchmark::DoNotOptimize(navcore::find_star(kCatalogue, last));
}
BENCHMARK(BM_StarLookUp)->Unit(benchmark::kMicrosecond);

// The whole program, headless: process start, the data file and catalogue checks, the
// parameters and the configuration, the voyage data screen; the run ends at its first wait for a
// key (the key file is empty: exit code 3).
void BM_StartToFirstScreen(benchmark::State& state) {
#ifdef STELNAV_ZEZUZEZ
  const std::filesystem::path dir = bench_support::work_dir("zezuzez");
  bench_support::copy_catalogue(dir);
  bench_support::write_empty_data_file(dir, "KOMPASS.DAT");
  bench_support::time_start_to_first_screen(
      state,
      {STELNAV_ZEZUZEZ, "--keys=keys.txt", "--dump=/dev/null", "--clock=2024-06-21T17:00:00", "Z=17.25", "B=51.5",
       "L=-0.1", "V=14", "K=225", "K"},
      dir);
  std::filesystem::remove_all(dir);
#else
  state.SkipWithError("the program is not built");
#endif
}
BENCHMARK(BM_StartToFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

BENCHMARK_MAIN();
