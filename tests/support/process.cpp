/*
 * Starts child processes with posix_spawn and turns each end into an exit code or -1. For a
 * program run to its end, the standard streams are opened on files, the wait runs with or without
 * a limit, and the files are then read into a ProgramRun. Child keeps only a pid, set back to -1
 * once the process is reaped, so a further wait or stop does nothing. Shell command lines go
 * through popen instead, and their callers quote the words.
 */
#include "tests/support/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

extern char** environ;

namespace test_support {

namespace {

// Starts argv[0] (a path) with the file actions; the child's pid, or -1.
pid_t spawn(std::vector<std::string>& args, posix_spawn_file_actions_t& actions, char** envp) {
  // The pointers lead into the strings of args, which must stay unchanged until posix_spawn
  // returns; it does not search PATH, so argv[0] has to be a path.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp) != 0) return -1;
  return pid;
}

// Death by a signal gives -1 too, which no real exit code (0 to 255) can be.
int wait_for(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Waits at most `limit` for the child; then kills it. Its exit code, or -1 (timed_out set when
// the limit ended it).
int wait_within(pid_t pid, std::chrono::milliseconds limit, bool& timed_out) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    int status = 0;
    const pid_t got = waitpid(pid, &status, WNOHANG);
    if (got == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (got < 0) return -1;
    // Checked after waitpid, so a child that ended just before the deadline still gives its exit
    // code.
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(pid, SIGKILL);
      // A killed child stays a zombie until it is reaped.
      wait_for(pid);
      timed_out = true;
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

ProgramRun run(const std::string& program, std::vector<std::string> words, const std::string& cwd,
               const std::string& stdin_file, const std::string& out_file, const std::string& err_file,
               bool read_out = true, std::chrono::milliseconds limit = std::chrono::milliseconds::zero()) {
  std::vector<std::string> args{program};
  args.insert(args.end(), words.begin(), words.end());
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, stdin_file.empty() ? "/dev/null" : stdin_file.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // The directory changes before the program is executed, so a relative program path would be
  // looked up from cwd.
  if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
  ProgramRun r;
  const pid_t pid = spawn(args, actions, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (pid < 0) {
    r.err = "cannot start " + program;
    return r;
  }
  r.exit_code = limit > std::chrono::milliseconds::zero() ? wait_within(pid, limit, r.timed_out) : wait_for(pid);
  // Reading back a device such as /dev/full would never end.
  if (read_out) r.out = read_file(out_file);
  r.err = read_file(err_file);
  return r;
}

}  // namespace

ProgramRun run_program(const std::string& relative_path, std::vector<std::string> words, const TempDir& dir,
                       const std::string& stdin_file, const std::string& stdout_file, std::chrono::milliseconds limit) {
  return run(std::string(STELNAV_BINARY_DIR) + "/" + relative_path, std::move(words), dir.path().string(), stdin_file,
             stdout_file.empty() ? dir.file(".stdout") : stdout_file, dir.file(".stderr"), stdout_file.empty(), limit);
}

ProgramRun run_program_at(const std::string& path, std::vector<std::string> words, const std::string& cwd) {
  // The output files live apart from cwd, which gets no extra files, and go once run has read
  // them.
  const TempDir out;
  return run(path, std::move(words), cwd, "", out.file("stdout"), out.file("stderr"));
}

Child::Child(const std::vector<std::string>& args, const std::vector<std::string>& env_extra,
             const std::string& stdout_file) {
  std::vector<std::string> env_store;
  for (const auto& x : env_extra)
    if (x.find('=') != std::string::npos) env_store.push_back(x);
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    bool replaced = false;
    // With {"TERM=xterm", "TMUX"}, the inherited TERM and TMUX are both dropped, and only
    // TERM=xterm was stored above.
    for (const auto& x : env_extra) replaced |= x.substr(0, x.find('=')) == name;
    if (!replaced) env_store.push_back(entry);
  }
  // Pointers are taken only now, as a further push_back could move the strings.
  std::vector<char*> envp;
  for (auto& e : env_store) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdout_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Actions run in order, so standard error joins the file just opened and shares its offset;
  // neither stream overwrites the other.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  std::vector<std::string> argv = args;
  pid_ = spawn(argv, actions, envp.data());
  posix_spawn_file_actions_destroy(&actions);
}

int Child::wait() {
  if (pid_ <= 0) return -1;
  const int code = wait_for(pid_);
  // The system may reuse a reaped pid, and the destructor's stop must not signal a stranger.
  pid_ = -1;
  return code;
}

void Child::stop() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  wait_for(pid_);
  pid_ = -1;
}

std::string find_program(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= dirs.size()) {
    // Without the clamp to size(), npos + 1 would wrap to 0 and restart the search for ever.
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    const std::filesystem::path candidate = std::filesystem::path(dirs.substr(start, end - start)) / name;
    if (!candidate.empty() && access(candidate.c_str(), X_OK) == 0) return candidate.string();
    start = end + 1;
  }
  return {};
}

std::string run_command(const std::string& command, int* status) {
  std::string out;
  FILE* p = ::popen(command.c_str(), "r");
  // *status stays untouched here, so callers preset it to a failure value.
  if (p == nullptr) return out;
  char buf[4096];
  std::size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  const int st = ::pclose(p);
  if (status != nullptr) *status = st;
  return out;
}

// Inside single quotes only the quote itself is special: it's becomes 'it'\''s', and an empty text
// becomes ''.
std::string shell_quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

}  // namespace test_support
