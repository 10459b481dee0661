// The shell's start to its first screen (the logo and the menu), beside a bare process start:
// what the shell adds to the moment the navigator waits for.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the words as a program in dir, output to /dev/null; returns its exit code (-1 when it
// could not start or did not end by itself).
int run_once(std::vector<std::string>& words, const std::filesystem::path& dir) {
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A working directory with an empty key file and the configuration files as a second start finds
// them (the first start creates snv_conf.dat).
std::filesystem::path work_dir() {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("snv_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "keys.txt") << "";
  return dir;
}

// A bare process start: fork, exec and exit of a program that does nothing.
void BM_BareProcessStart(benchmark::State& state) {
  const std::filesystem::path dir = work_dir();
  std::vector<std::string> words = {"/bin/true"};
  for (auto _ : state) {
    if (run_once(words, dir) != 0) {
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
  const std::filesystem::path dir = work_dir();
  std::vector<std::string> words = {STELNAV_SNV, "--keys=keys.txt", "--dump=/dev/null", "--clock=2024-06-21T06:00:00"};
  for (auto _ : state) {
    if (run_once(words, dir) != 3) {
      state.SkipWithError("snv did not end at its first screen");
      break;
    }
  }
  std::filesystem::remove_all(dir);
#else
  state.SkipWithError("the program is not built");
#endif
}
BENCHMARK(BM_StartToFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

BENCHMARK_MAIN();
