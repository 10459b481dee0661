// The sun-sight program's two moments that must fit in a frame (16 ms): the start to its first
// screen, and Ka & Time after the sight list, the reduction of eight sights with the fix.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "navcore/fix.h"
#include "navcore/stelvar.h"
#include "rivaz/computation.h"

namespace feld = navcore::feld;

extern char** environ;

namespace {

// The whole program, headless: process start, the data file and catalogue checks, the
// parameters and the configuration, the voyage data screen; the run ends at its first wait for a
// key (the key file is empty: exit code 3).
void BM_StartToFirstScreen(benchmark::State& state) {
#ifdef STELNAV_RIVAZ
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("rivaz_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::copy_file(std::string(STELNAV_BINARY_DIR) + "/data/OPTSTERN.DAT", dir / "OPTSTERN.DAT",
                             std::filesystem::copy_options::overwrite_existing);
  {
    // A data file already there (no notice to answer): eight records, the first marked.
    std::string file(8 * 894, '\0');
    file[892] = 1;
    std::ofstream(dir / "SONNEDAT.DAT", std::ios::binary) << file;
    std::ofstream(dir / "keys.txt") << "";
  }
  std::vector<std::string> words = {STELNAV_RIVAZ,
                                    "--keys=keys.txt",
                                    "--dump=/dev/null",
                                    "--clock=2024-06-21T06:00:00",
                                    "Z=7",
                                    "B=54.5",
                                    "L=10.25",
                                    "V=12",
                                    "K=45",
                                    "S"};
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  for (auto _ : state) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError("cannot start rivaz");
      break;
    }
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 3) {
      state.SkipWithError("rivaz did not end at its first screen");
      break;
    }
  }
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
