#include "platform/term_restore.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace platform::term {

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kSignalCount = sizeof(kSignals) / sizeof(kSignals[0]);

// What the handlers need, in static storage: a handler cannot reach an object. Written only while
// the guard is disarmed, read by the handlers while it is armed.
struct Saved {
  int in_fd = -1;
  int out_fd = -1;
  termios modes{};
  char reset[TerminalRestore::kMaxReset] = {};
  std::size_t reset_len = 0;
  struct sigaction previous[kSignalCount] = {};
  bool caught[kSignalCount] = {};
  volatile std::sig_atomic_t armed = 0;
  bool owned = false;
};

Saved g_saved;

void write_all(int fd, const char* p, std::size_t n) {
  while (n > 0) {
    const ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return;
    }
    p += w;
    n -= static_cast<std::size_t>(w);
  }
}

void restore_terminal() {
  const int saved_errno = errno;
  write_all(g_saved.out_fd, g_saved.reset, g_saved.reset_len);
  ::tcsetattr(g_saved.in_fd, TCSANOW, &g_saved.modes);
  errno = saved_errno;
}

bool is_fault(int sig) { return sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE || sig == SIGILL; }

void on_signal(int sig, siginfo_t* info, void*) {
  if (g_saved.armed) {
    g_saved.armed = 0;
    restore_terminal();
  }
  for (int i = 0; i < kSignalCount; ++i) {
    if (kSignals[i] == sig && g_saved.caught[i]) {
      ::sigaction(sig, &g_saved.previous[i], nullptr);
      g_saved.caught[i] = false;
    }
  }
  // A fault from the processor comes back by itself when the instruction runs again; a signal
  // sent by someone is sent again, now to the earlier disposition.
  if (is_fault(sig) && info != nullptr && info->si_code > 0) return;
  ::raise(sig);
}

void at_exit() {
  if (g_saved.armed) {
    g_saved.armed = 0;
    restore_terminal();
  }
}

}  // namespace

TerminalRestore::TerminalRestore(int in_fd, int out_fd) {
  if (g_saved.owned) throw std::logic_error("a terminal is already in use");
  g_saved.owned = true;
  g_saved.in_fd = in_fd;
  g_saved.out_fd = out_fd;
  g_saved.reset_len = 0;
  saved_ok_ = ::tcgetattr(in_fd, &g_saved.modes) == 0;
}

TerminalRestore::~TerminalRestore() {
  disarm();
  g_saved.owned = false;
}

void TerminalRestore::set_reset(std::string_view bytes) {
  const std::size_t n = bytes.size() < kMaxReset ? bytes.size() : kMaxReset;
  std::memcpy(g_saved.reset, bytes.data(), n);
  g_saved.reset_len = n;
}

void TerminalRestore::install() {
  static bool exit_hook = false;
  if (!exit_hook) {
    std::atexit(at_exit);
    exit_hook = true;
  }
  if (installed_) return;
  for (int i = 0; i < kSignalCount; ++i) {
    struct sigaction current {};
    ::sigaction(kSignals[i], nullptr, &current);
    g_saved.caught[i] = false;
    if (!(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_IGN) continue;
    struct sigaction sa {};
    sa.sa_sigaction = on_signal;
    sa.sa_flags = SA_SIGINFO;
    sigemptyset(&sa.sa_mask);
    if (::sigaction(kSignals[i], &sa, &g_saved.previous[i]) == 0) g_saved.caught[i] = true;
  }
  installed_ = true;
  g_saved.armed = saved_ok_ ? 1 : 0;
}

void TerminalRestore::disarm() {
  g_saved.armed = 0;
  if (!installed_) return;
  for (int i = 0; i < kSignalCount; ++i) {
    if (g_saved.caught[i]) {
      ::sigaction(kSignals[i], &g_saved.previous[i], nullptr);
      g_saved.caught[i] = false;
    }
  }
  installed_ = false;
}

void TerminalRestore::set_armed(bool armed) {
  if (installed_) g_saved.armed = armed && saved_ok_ ? 1 : 0;
}

void TerminalRestore::restore_now() const {
  if (saved_ok_) restore_terminal();
}

}  // namespace platform::term
