// Child programs: a program of the suite started as a process of its own, with argument words and
// no shell in between, and waited for.
//
// The programs of the suite lie side by side: a child is looked for in the directory of the
// running executable (rivaz beside snv; platform::executable_dir). Machine::run_child is the way the programs start one; it
// hands the terminal over and takes it back, or, in a headless run, hands the child the keys that
// are left (platform/handover.h). What lies here is the part below both:
// - spawn_and_wait starts the file with posix_spawn (the words go to the program as they are),
//   gives the child the default disposition of the signals a terminal program cares about and an
//   empty signal mask (ignored signals survive exec, handlers do not), keeps it in our process
//   group so that it is in the foreground, ignores SIGINT and SIGQUIT while it waits (a Ctrl-C in
//   the child reaches the whole foreground group) and waits with waitpid, again after EINTR;
// - the ending tells an exit code from a death by a signal: SIGSEGV is signal 11 and must never
//   read as the exit code 11 with which a program ends the whole suite.
//
// The parent's own files are opened close-on-exec throughout the platform layer, so the child
// gets standard input, output and error and nothing else.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/clock.h"

namespace platform {

struct Options;

struct ChildResult {
  enum class Ending {
    Exited,     // ended by itself; `code` is its exit code
    Signalled,  // killed by a signal; `code` is the signal's number
    NotStarted  // could not be started (missing, not executable ...); nothing ran
  };
  Ending ending = Ending::NotStarted;
  int code = 0;
  // NotStarted: the system's reason ("No such file or directory"); Signalled: the signal's name
  // ("Segmentation fault"). Empty for Exited.
  std::string reason;

  bool exited(int exit_code) const { return ending == Ending::Exited && code == exit_code; }
};

// Starts the file `path` with the argument words (argv[0] is the path itself) and waits for it
// to end, as described above. The environment and the working directory go on unchanged.
ChildResult spawn_and_wait(const std::filesystem::path& path, const std::vector<std::string>& words);

// The platform words a parent hands on to its child, from the options the parent was started
// with: --attrs, --no-mouse, --no-graphics, --printer=, --printer-format=, --save-limit= as given,
// and --clock= with the parent's clock as it stands now (`now`), so that the child's clock goes on
// from there.
std::vector<std::string> child_platform_words(const Options& options, const DateTime& now);

}  // namespace platform
