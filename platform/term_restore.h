// Putting the user's terminal back when the program ends in a way no destructor sees: a signal
// (SIGINT, SIGTERM, SIGHUP, SIGQUIT), a crash (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) or a
// call of exit().
//
// The terminal's modes are saved before curses changes them, and the bytes that turn off every
// mode the backend turns on are computed in advance; the handler then only write()s those bytes and
// tcsetattr()s the saved modes (both safe in a signal handler), puts back the disposition the
// signal had before, and raises the signal again so the program ends as it would have. A crash
// signal raised by the processor itself is not raised again: returning repeats the faulting
// instruction, which then meets the earlier disposition (a sanitizer's report, or the default).
//
// One guard at a time (there is one terminal); the guard is armed from install() to disarm().
#pragma once

#include <termios.h>

#include <string_view>

namespace platform::term {

class TerminalRestore {
 public:
  // Saves the modes of the terminal on in_fd; the reset bytes go to out_fd.
  TerminalRestore(int in_fd, int out_fd);
  ~TerminalRestore();
  TerminalRestore(const TerminalRestore&) = delete;
  TerminalRestore& operator=(const TerminalRestore&) = delete;

  bool saved() const { return saved_ok_; }

  // The bytes that undo the modes (mouse reporting, keypad, alternate screen, hidden cursor ...).
  // At most kMaxReset bytes; a longer string is cut.
  static constexpr std::size_t kMaxReset = 480;
  void set_reset(std::string_view bytes);

  // Installs the handlers (signals that were ignored when the program started stay ignored) and
  // arms the guard. Also registers, once per process, an exit() handler that restores an armed
  // terminal.
  void install();
  // Disarms the guard and puts the earlier dispositions back. Called by the backend before it
  // restores the terminal itself.
  void disarm();

  // While a child program has the terminal the handlers stay but do not touch the terminal (its
  // modes are the child's then); set_armed(true) when the terminal is taken back.
  void set_armed(bool armed);

  // Writes the reset bytes and sets the saved modes now (the handlers' work, for tests and for
  // exit()).
  void restore_now() const;

 private:
  bool saved_ok_ = false;
  bool installed_ = false;
};

}  // namespace platform::term
