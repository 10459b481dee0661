#include "platform/child.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/machine.h"

extern char** environ;

namespace platform {

namespace {

// Signals whose disposition the child gets at its default: those a terminal program expects to
// find so (the keyboard and job-control signals, the broken pipe, the end of the terminal, the
// resize and the child signal).
constexpr int kDefaultSignals[] = {SIGINT,  SIGQUIT, SIGTSTP, SIGTTIN,  SIGTTOU,
                                   SIGPIPE, SIGTERM, SIGHUP,  SIGWINCH, SIGCHLD};

// Ignores SIGINT and SIGQUIT for its lifetime and puts back what they had before.
class KeyboardSignalsIgnored {
 public:
  KeyboardSignalsIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGINT, &ignore, &int_);
    ::sigaction(SIGQUIT, &ignore, &quit_);
  }
  ~KeyboardSignalsIgnored() {
    ::sigaction(SIGINT, &int_, nullptr);
    ::sigaction(SIGQUIT, &quit_, nullptr);
  }
  KeyboardSignalsIgnored(const KeyboardSignalsIgnored&) = delete;
  KeyboardSignalsIgnored& operator=(const KeyboardSignalsIgnored&) = delete;

 private:
  struct sigaction int_ {};
  struct sigaction quit_ {};
};

std::string two_digits(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

}  // namespace

ChildResult spawn_and_wait(const std::filesystem::path& path, const std::vector<std::string>& words) {
  ChildResult result;
  std::string arg0 = path.string();
  std::vector<std::string> args = words;
  std::vector<char*> argv;
  argv.reserve(args.size() + 2);
  argv.push_back(arg0.data());
  for (std::string& w : args) argv.push_back(w.data());
  argv.push_back(nullptr);

  posix_spawnattr_t attr;
  if (::posix_spawnattr_init(&attr) != 0) {
    result.reason = std::strerror(ENOMEM);
    return result;
  }
  sigset_t defaults;
  sigemptyset(&defaults);
  for (int s : kDefaultSignals) sigaddset(&defaults, s);
  sigset_t empty;
  sigemptyset(&empty);
  ::posix_spawnattr_setsigdefault(&attr, &defaults);
  ::posix_spawnattr_setsigmask(&attr, &empty);
  ::posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  KeyboardSignalsIgnored while_waiting;
  pid_t pid = 0;
  // glibc reports a failed exec (missing file, no permission, not a program) as the result.
  const int rc = ::posix_spawn(&pid, arg0.c_str(), nullptr, &attr, argv.data(), environ);
  ::posix_spawnattr_destroy(&attr);
  if (rc != 0) {
    result.reason = std::strerror(rc);
    return result;
  }
  int status = 0;
  pid_t got = 0;
  do {
    got = ::waitpid(pid, &status, 0);
  } while (got < 0 && errno == EINTR);
  if (got < 0) {
    // Nobody else reaps our children; this is only reached when the system lost track of it.
    result.ending = ChildResult::Ending::Signalled;
    result.code = 0;
    result.reason = std::strerror(errno);
    return result;
  }
  if (WIFEXITED(status)) {
    result.ending = ChildResult::Ending::Exited;
    result.code = WEXITSTATUS(status);
  } else {
    result.ending = ChildResult::Ending::Signalled;
    result.code = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    const char* name = result.code > 0 ? ::strsignal(result.code) : nullptr;
    result.reason = name != nullptr ? name : "ended abnormally";
  }
  return result;
}

std::vector<std::string> child_platform_words(const Options& options, const DateTime& now) {
  std::vector<std::string> words;
  if (options.attrs) words.emplace_back("--attrs");
  if (options.no_mouse) words.emplace_back("--no-mouse");
  if (options.no_graphics) words.emplace_back("--no-graphics");
  if (!options.printer.empty()) words.push_back("--printer=" + options.printer);
  if (options.printer_format) words.push_back("--printer-format=" + printer_format_name(*options.printer_format));
  if (options.clock) {
    char year[16];
    std::snprintf(year, sizeof year, "%04d", now.year);
    words.push_back("--clock=" + std::string(year) + "-" + two_digits(now.month) + "-" + two_digits(now.day) + "T" +
                    two_digits(now.hour) + ":" + two_digits(now.minute) + ":" + two_digits(now.second));
  }
  if (options.save_limit) words.push_back("--save-limit=" + std::to_string(*options.save_limit));
  return words;
}

}  // namespace platform
