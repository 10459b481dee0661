// A stand-in for a program of the suite, for the tests of child programs. Started under any name
// (rivaz, twilplan, ...: the tests copy it), it appends to standin.log in the working directory
// how it was started:
//   run<TAB>NAME<TAB>word<TAB>word ...       its words, exactly as it got them
//   fds<TAB>NAME<TAB>3 ...                   the descriptors it inherited beyond 0, 1 and 2
//   sig<TAB>NAME<TAB>INT=default<TAB>QUIT=default<TAB>mask=empty
// and then does what standin.plan there says for its name, one line "NAME ACTION":
//   exit N     ends with exit code N (the default: exit 0)
//   crash      dies of SIGSEGV
//   keys N     runs as a program of the suite (platform options and all): shows its name and words
//              on row 1 and takes keys until Esc, then ends with exit code N
//   keys crash the same, but dies of SIGSEGV after the Esc
#include <dirent.h>
#include <signal.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/machine.h"

namespace {

std::string base_name(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string disposition(int sig) {
  struct sigaction now {};
  ::sigaction(sig, nullptr, &now);
  if (now.sa_handler == SIG_DFL) return "default";
  if (now.sa_handler == SIG_IGN) return "ignore";
  return "handler";
}

std::string inherited_descriptors() {
  std::string out;
  DIR* d = ::opendir("/proc/self/fd");
  if (d == nullptr) return "?";
  const int own = ::dirfd(d);
  while (const dirent* e = ::readdir(d)) {
    const std::string n = e->d_name;
    if (n == "." || n == "..") continue;
    const int fd = std::atoi(n.c_str());
    if (fd > 2 && fd != own) out += "\t" + n;
  }
  ::closedir(d);
  return out;
}

std::string plan_for(const std::string& name) {
  std::ifstream plan("standin.plan");
  for (std::string line; std::getline(plan, line);) {
    std::istringstream in(line);
    std::string who;
    in >> who;
    if (who != name) continue;
    std::string action;
    std::getline(in >> std::ws, action);
    return action;
  }
  return "exit 0";
}

}  // namespace

int main(int argc, char** argv) {
  const std::string name = base_name(argv[0]);
  const std::string fds = inherited_descriptors();  // before the log is opened
  {
    std::ofstream log("standin.log", std::ios::app);
    log << "run\t" << name;
    for (int i = 1; i < argc; ++i) log << '\t' << argv[i];
    log << "\nfds\t" << name << fds << '\n';
    sigset_t mask;
    sigemptyset(&mask);
    ::sigprocmask(SIG_BLOCK, nullptr, &mask);
    bool empty = true;
    for (int s = 1; s < NSIG; ++s) empty = empty && sigismember(&mask, s) == 0;
    log << "sig\t" << name << "\tINT=" << disposition(SIGINT) << "\tQUIT=" << disposition(SIGQUIT)
        << "\tmask=" << (empty ? "empty" : "blocked") << '\n';
  }
  const std::string action = plan_for(name);
  if (action == "crash") {
    ::signal(SIGSEGV, SIG_DFL);
    ::raise(SIGSEGV);
    return 99;
  }
  if (action.rfind("exit ", 0) == 0) return std::atoi(action.c_str() + 5);
  if (action.rfind("keys ", 0) == 0) {
    const bool crash = action == "keys crash";
    const int code = std::atoi(action.c_str() + 5);
    return platform::run(argc, argv, name, "", [&, crash](platform::Machine& m, const std::vector<std::string>& words) {
      platform::Screen& s = m.screen();
      s.GOTOXY(1, 1);
      s.WRITE("stand-in " + name);
      for (const std::string& w : words) s.WRITE(" " + w);
      while (s.READKEY() != 27) {}
      if (crash) {
        ::signal(SIGSEGV, SIG_DFL);
        ::raise(SIGSEGV);
      }
      return code;
    });
  }
  return 98;
}
