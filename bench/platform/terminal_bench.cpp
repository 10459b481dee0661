// The terminal backend's cost on a pseudo terminal (xterm-256color): a full-screen picture, a
// one-cell change, and the time from start to the first screen. A reader thread empties the
// terminal and counts what the backend sent.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/backend.h"
#include "platform/sixel.h"
#include "platform/term_backend.h"

namespace {

using platform::Cell;
using platform::TextCells;

class Pty {
 public:
  Pty() {
    ::unsetenv("LINES");
    ::unsetenv("COLUMNS");
    winsize ws{25, 80, 0, 0};
    if (::openpty(&master_, &slave_, nullptr, nullptr, &ws) != 0) std::abort();
    reader_ = std::thread([this] {
      char buf[65536];
      while (!stop_) {
        pollfd p{master_, POLLIN, 0};
        if (::poll(&p, 1, 5) <= 0) continue;
        const ssize_t n = ::read(master_, buf, sizeof buf);
        if (n > 0) {
          bytes_ += n;
          last_ = std::chrono::steady_clock::now().time_since_epoch().count();
        }
      }
    });
  }
  ~Pty() {
    stop_ = true;
    reader_.join();
    ::close(slave_);
    ::close(master_);
  }
  // Waits until the terminal has been quiet for 20 ms; returns the bytes it got so far.
  long settle() {
    using namespace std::chrono;
    for (;;) {
      std::this_thread::sleep_for(milliseconds(5));
      const auto quiet = steady_clock::now().time_since_epoch().count() - last_.load();
      if (quiet > duration_cast<steady_clock::duration>(milliseconds(20)).count()) return bytes_;
    }
  }
  platform::TerminalConfig config() const {
    platform::TerminalConfig c;
    c.in_fd = slave_;
    c.out_fd = slave_;
    c.term = "xterm-256color";
    return c;
  }

 private:
  int master_ = -1, slave_ = -1;
  std::thread reader_;
  std::atomic<bool> stop_{false};
  std::atomic<long> bytes_{0};
  std::atomic<long long> last_{0};
};

// A screen like the programs': text in several colours on every row.
TextCells busy_screen(char seed) {
  TextCells cells{};
  for (int i = 0; i < 80 * 25; ++i) {
    cells[static_cast<std::size_t>(i)] =
        Cell{static_cast<std::uint8_t>('A' + (i + seed) % 26),
             static_cast<std::uint8_t>(0x10 * ((i / 80 + seed) % 8) + (i / 7 + seed) % 16)};
  }
  return cells;
}

void BM_FullScreenFlush(benchmark::State& state) {
  Pty pty;
  auto backend = platform::make_terminal_backend(pty.config());
  const TextCells a = busy_screen(0), b = busy_screen(1);
  backend->present_text({&a, 1, 1, platform::CursorShape::Normal});
  const long before = pty.settle();
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    backend->present_text({flip ? &b : &a, 1, 1, platform::CursorShape::Normal});
  }
  const long sent = pty.settle() - before;
  state.counters["bytes_per_flush"] = static_cast<double>(sent) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FullScreenFlush)->Unit(benchmark::kMicrosecond);

void BM_OneCellUpdate(benchmark::State& state) {
  Pty pty;
  auto backend = platform::make_terminal_backend(pty.config());
  TextCells cells = busy_screen(0);
  backend->present_text({&cells, 1, 1, platform::CursorShape::Normal});
  const long before = pty.settle();
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    cells[11 * 80 + 39] =
        Cell{static_cast<std::uint8_t>(flip ? 0xDB : 0xB0), static_cast<std::uint8_t>(flip ? 0x4E : 0x1F)};
    backend->present_text({&cells, 1, 1, platform::CursorShape::Normal});
  }
  const long sent = pty.settle() - before;
  state.counters["bytes_per_update"] = static_cast<double>(sent) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OneCellUpdate)->Unit(benchmark::kMicrosecond);

// Taking over the terminal and drawing the first full screen.
void BM_StartupToFirstScreen(benchmark::State& state) {
  Pty pty;
  const TextCells cells = busy_screen(3);
  for (auto _ : state) {
    auto backend = platform::make_terminal_backend(pty.config());
    backend->present_text({&cells, 1, 1, platform::CursorShape::Normal});
    state.PauseTiming();
    backend.reset();
    pty.settle();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartupToFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(30);

#ifdef STELNAV_DEMO
// A whole program (the platform demo): fork, exec, option parsing, the machine with its screen,
// mouse driver and graphics device, taking over the terminal, until its first screen has arrived
// (its last text is the key help on row 25). Argument 1: the program asks the terminal for sixel
// first, and the terminal answers at once (as a VT220 without sixel); 0: half blocks are forced
// and nothing is asked.
void BM_ProgramStartToFirstScreen(benchmark::State& state) {
  const bool probe = state.range(0) == 1;
  for (auto _ : state) {
    winsize ws{25, 80, 0, 0};
    int master = -1;
    const pid_t pid = ::forkpty(&master, nullptr, nullptr, &ws);
    if (pid == 0) {
      ::setenv("TERM", "xterm-256color", 1);
      ::unsetenv("LINES");
      ::unsetenv("COLUMNS");
      for (const char* name : {"TMUX", "STY", "STELNAV_GRAPHICS"}) ::unsetenv(name);
      if (!probe) ::setenv("STELNAV_GRAPHICS", "halfblocks", 1);
      ::execl(STELNAV_DEMO, STELNAV_DEMO, static_cast<char*>(nullptr));
      ::_exit(127);
    }
    std::string seen;
    char buf[4096];
    bool answered = false;
    while (seen.find("Esc end") == std::string::npos) {
      pollfd p{master, POLLIN, 0};
      if (::poll(&p, 1, 2000) <= 0) break;
      const ssize_t n = ::read(master, buf, sizeof buf);
      if (n <= 0) break;
      seen.append(buf, static_cast<std::size_t>(n));
      if (!answered && seen.find(platform::kSixelProbe) != std::string::npos) {
        const char answer[] = "\x1b[?62;1;6c";
        if (::write(master, answer, sizeof answer - 1) < 0) break;
        answered = true;
      }
    }
    state.PauseTiming();
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(master);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ProgramStartToFirstScreen)
    ->ArgName("probe")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
#endif

}  // namespace

BENCHMARK_MAIN();
