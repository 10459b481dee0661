// The terminal backend: the cell screen shown through ncursesw in the terminal the program runs
// in, keys decoded to the PC's codes, the mouse through the terminal's mouse reporting.
#pragma once

#include <memory>

#include "platform/backend.h"

namespace platform {

struct Options;

// Takes over the terminal (restored by the backend's destructor, and on SIGINT, SIGTERM and
// SIGHUP). Throws std::runtime_error when standard input or output is not a terminal.
std::unique_ptr<Backend> make_terminal_backend(const Options& options);

}  // namespace platform
