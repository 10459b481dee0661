// Runs a built program of the suite in a directory of its own and collects what it wrote.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "tests/platform/temp_dir.h"

extern char** environ;

namespace testing_support {

struct ProgramRun {
  int exit_code = -1;  // -1: did not end normally
  std::string out;     // standard output
  std::string err;     // standard error
};

// Runs STELNAV_BINARY_DIR/relative_path with the words as arguments, in `dir`, standard input
// from the file stdin_file ("" = /dev/null), standard output to the file stdout_file ("" = a
// file of `dir`, read back into `out`).
inline ProgramRun run_program(const std::string& relative_path, std::vector<std::string> words, const TempDir& dir,
                              const std::string& stdin_file = "", const std::string& stdout_file = "") {
  const std::string program = std::string(STELNAV_BINARY_DIR) + "/" + relative_path;
  const std::string out_file = stdout_file.empty() ? dir.file(".stdout") : stdout_file;
  const std::string err_file = dir.file(".stderr");
  std::vector<char*> argv;
  std::string arg0 = program;
  argv.push_back(arg0.data());
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, stdin_file.empty() ? "/dev/null" : stdin_file.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addchdir_np(&actions, dir.path().c_str());
  pid_t pid = 0;
  ProgramRun r;
  int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    r.err = "cannot start " + program;
    return r;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status)) r.exit_code = WEXITSTATUS(status);
  if (stdout_file.empty()) r.out = read_file(out_file);
  r.err = read_file(err_file);
  return r;
}

}  // namespace testing_support
