#include "platform/terminal.h"

#include <stdexcept>

namespace platform {

// Stands in for the terminal backend in builds that have only the headless run.
std::unique_ptr<Backend> make_terminal_backend(const Options&) {
  throw std::runtime_error("terminal backend not built");
}

}  // namespace platform
