// The column check of the body-table routines: F and N have eight columns, 0..7. A column index
// outside that range is a caller's fault; it is refused before any cell is touched.
#pragma once

#include <stdexcept>
#include <string>

namespace navcore {

inline constexpr int kColumns = 8;

inline void check_column(int c, const char* routine) {
  if (c < 0 || c >= kColumns) {
    throw std::out_of_range(std::string(routine) + ": column " + std::to_string(c) + " is not 0..7");
  }
}

}  // namespace navcore
