// The terminal backend with every setting spelled out: which file descriptors, which terminal
// type, the mouse, the clock, how a graphics screen is shown, how long a waiting program sleeps.
// make_terminal_backend(const Options&) of terminal.h is this with the program's options on
// standard input and output; tests and benchmarks use it on a pseudo terminal.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/backend.h"

namespace platform {

struct Options;

// A graphics screen made into terminal output (sixel or half blocks): the bytes, written as they
// are from the top left cell, and the cells they cover (so that mouse reports over the picture
// turn into pixel units).
struct TerminalPicture {
  std::string bytes;
  int cols = 0;
  int rows = 0;
};

// Makes the picture for a terminal of cols x rows cells. Empty bytes: nothing is shown.
using GraphicsEncoder =
    std::function<TerminalPicture(const GraphicsFrame& frame, int cols, int rows)>;

struct TerminalConfig {
  int in_fd = 0;
  int out_fd = 1;
  std::string term;            // terminal type; empty: $TERM
  bool mouse = true;           // false: leave the terminal's mouse alone (--no-mouse)
  std::optional<DateTime> clock;  // the run's clock starts there (--clock)
  GraphicsEncoder graphics;    // empty: graphics screens are not shown
  int idle_sleep_ms = 25;      // how long an empty poll sleeps once the program only waits
};

TerminalConfig terminal_config(const Options& options);

// Takes over the terminal on config.in_fd / config.out_fd. Throws std::runtime_error when they are
// not a terminal or the terminal type is unknown.
std::unique_ptr<Backend> make_terminal_backend(const TerminalConfig& config);

}  // namespace platform
