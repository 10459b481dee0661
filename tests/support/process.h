// Child processes for the tests, one way each: a built program of the suite run to its end in a
// directory of its own (run_program), a long-running child ended by its process id (Child), both
// started with posix_spawn and no shell; a shell command line for the tools driven by one (tmux),
// with the quoting of its words (run_command, shell_quoted); and a tool looked up on PATH.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace test_support {

struct ProgramRun {
  int exit_code = -1;      // -1: did not end normally
  bool timed_out = false;  // ended by the time limit (exit_code -1)
  std::string out;         // standard output
  std::string err;         // standard error
};

// Runs STELNAV_BINARY_DIR/relative_path with the words as arguments, in `dir`, standard input
// from the file stdin_file ("" = /dev/null), standard output to the file stdout_file ("" = a file
// of `dir`, read back into `out`; another file, such as /dev/full, is not read back). With a
// time limit (above zero) a program still running after it is killed (SIGKILL) and the run says
// so (timed_out), so that a test of a program that hangs fails instead of hanging.
ProgramRun run_program(const std::string& relative_path, std::vector<std::string> words, const TempDir& dir,
                       const std::string& stdin_file = "", const std::string& stdout_file = "",
                       std::chrono::milliseconds limit = std::chrono::milliseconds::zero());

// Runs the program at `path` (absolute) with the words as arguments, in the directory `cwd`
// ("" = this process's), standard input from /dev/null.
ProgramRun run_program_at(const std::string& path, std::vector<std::string> words, const std::string& cwd = "");

// A child process, ended by its id when the object goes. Its environment is this process's with
// the entries of env_extra: "NAME=value" sets NAME, a bare "NAME" removes it. Standard output and
// standard error go to stdout_file.
class Child {
 public:
  Child(const std::vector<std::string>& args, const std::vector<std::string>& env_extra,
        const std::string& stdout_file = "/dev/null");
  ~Child() { stop(); }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool started() const { return pid_ > 0; }
  // Waits for the child to end by itself; its exit code, or -1.
  int wait();
  // Ends the child (SIGTERM) and waits for it.
  void stop();

 private:
  pid_t pid_ = -1;
};

// The program's path from PATH, or empty when it is not installed.
std::string find_program(const std::string& name);

// Runs a shell command line and returns what it wrote to standard output; its wait status in
// *status.
std::string run_command(const std::string& command, int* status = nullptr);

// A text as one word of a shell command line.
std::string shell_quoted(const std::string& s);

}  // namespace test_support
