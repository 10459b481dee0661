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
// are from the top left cell, and how mouse reports over the picture turn into pixel units: the
// cells cols x rows from the top left span width x height pixels (0: the frame's size), so that
// cell (c, r), 0-based, is pixel (c * width / cols, r * height / rows).
struct TerminalPicture {
  std::string bytes;
  int cols = 0;
  int rows = 0;
  int width = 0;
  int height = 0;
  std::string erase = {};  // sent when text comes back, for a picture that clearing the text leaves
};

// Makes the picture for a terminal of cols x rows cells. Empty bytes: nothing is shown.
using GraphicsEncoder = std::function<TerminalPicture(const GraphicsFrame& frame, int cols, int rows)>;

// The picture as half blocks over the whole terminal (at least the 80 x 25 cells of the text
// screen), which every terminal with the glyphs and 16 colours can show.
GraphicsEncoder halfblock_encoder();

// The picture as a sixel page from the top left corner, for a terminal whose character cells are
// cell_width x cell_height pixels (mouse reports then give the pixel at the top left of their
// cell). With a cell size of 0 the picture is taken as lying over the 80 x 25 cells.
GraphicsEncoder sixel_encoder(int cell_width, int cell_height);

// The picture as a kitty graphics page (PNG) from the top left corner, for a terminal whose
// character cells are cell_width x cell_height pixels: the picture at its own size, the mouse as
// for sixel pictures. With a cell size of 0 the picture is scaled onto the 80 x 25 cells.
GraphicsEncoder kitty_encoder(int cell_width, int cell_height);

// Whether graphics screens are shown as sixel pictures.
enum class SixelUse {
  Never,   // keep `graphics` as given
  Detect,  // ask the terminal at start-up; sixel pictures when it answers that it draws them
  Always   // sixel pictures; the terminal is asked only for its cell size
};

// Whether graphics screens are shown as kitty pictures.
enum class KittyUse {
  Never,   // keep `graphics` as given
  Detect,  // ask the terminal at start-up (with the sixel probe); kitty pictures when it answers
           // that it takes them and does not draw sixel pictures
  Always   // kitty pictures; the terminal is asked only for its cell size
};

struct TerminalConfig {
  int in_fd = 0;
  int out_fd = 1;
  std::string term;               // terminal type; empty: $TERM
  bool mouse = true;              // false: leave the terminal's mouse alone (--no-mouse)
  std::optional<DateTime> clock;  // the run's clock starts there (--clock)
  GraphicsEncoder graphics;       // empty: graphics screens are not shown
  int idle_sleep_ms = 25;         // how long an empty poll sleeps once the program only waits
  // Start-up, before curses reads the terminal: the sixel probe (device attributes and the
  // graphics geometry) is sent and its answer awaited for at most probe_timeout_ms. When sixel is
  // in use, the sixel encoder replaces `graphics`. Keys typed meanwhile are kept as input.
  SixelUse sixel = SixelUse::Never;
  KittyUse kitty = KittyUse::Never;  // the kitty query goes with the probe when not Never
  int probe_timeout_ms = 200;
};

// The configuration of a program run in the terminal on standard input and output. Graphics
// screens: half blocks, or sixel pictures when the terminal answers that it draws them, or kitty
// pictures when it answers the kitty query; not asked inside tmux or screen ($TMUX or $STY set),
// which answer for themselves and do not pass pictures on, nor without a graphics adapter
// (--no-graphics). The environment variable STELNAV_GRAPHICS=sixel, =kitty or =halfblocks forces
// one (any other value: the choice above).
TerminalConfig terminal_config(const Options& options);

// Takes over the terminal on config.in_fd / config.out_fd. Throws std::runtime_error when they are
// not a terminal or the terminal type is unknown.
std::unique_ptr<Backend> make_terminal_backend(const TerminalConfig& config);

}  // namespace platform
