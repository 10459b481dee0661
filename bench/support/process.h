// The benchmarks' child processes: a program run to its end in a working directory of its own,
// its output thrown away (posix_spawn, no shell), and the start of a program of the suite to its
// first screen timed as one benchmark. Header-only.
#pragma once

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace bench_support {

// The built star catalogue.
inline const std::string kCatalogue = std::string(STELNAV_BINARY_DIR) + "/data/OPTSTERN.DAT";

// Runs the words as a program in `dir`, standard output and standard error to /dev/null, and
// waits for it: its exit code, -1 when it did not end by itself, nothing when it could not start.
inline std::optional<int> run_process(std::vector<std::string> words, const std::filesystem::path& dir) {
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
  if (rc != 0) return std::nullopt;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A working directory for the benchmark `name` under the system's temporary directory, with an
// empty key file keys.txt (a headless run on it ends at its first wait for a key, exit code 3).
inline std::filesystem::path work_dir(const std::string& name) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / (name + "_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "keys.txt") << "";
  return dir;
}

// The built star catalogue copied into `dir`.
inline void copy_catalogue(const std::filesystem::path& dir) {
  std::filesystem::copy_file(kCatalogue, dir / "OPTSTERN.DAT", std::filesystem::copy_options::overwrite_existing);
}

// A data file of eight empty document records in `dir`, the first one marked as the latest: a
// program finds its file already there and has no notice to answer.
inline void write_empty_data_file(const std::filesystem::path& dir, const std::string& name) {
  std::string file(8 * 894, '\0');
  file[892] = 1;
  std::ofstream(dir / name, std::ios::binary) << file;
}

// Times the program of `words` (words[0] its path) started in `dir` to its first screen: every run
// must end at its first wait for a key, with exit code 3.
inline void time_start_to_first_screen(benchmark::State& state, const std::vector<std::string>& words,
                                       const std::filesystem::path& dir) {
  const std::string name = std::filesystem::path(words.front()).filename().string();
  for (auto _ : state) {
    const std::optional<int> rc = run_process(words, dir);
    if (!rc) {
      state.SkipWithError(("cannot start " + name).c_str());
      break;
    }
    if (*rc != 3) {
      state.SkipWithError((name + " did not end at its first screen").c_str());
      break;
    }
  }
}

}  // namespace bench_support
