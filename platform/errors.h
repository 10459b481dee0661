// How a program run ends other than by returning from main.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Ends the program at once with an exit code (the suite's quit after Alt-X is 11; a headless run
// whose input is exhausted ends with 3, one with an untaken token with 4). Thrown, so that every
// object on the way out (the terminal above all) is put back in order; caught by platform::run.
struct Halt {
  int code = 0;
};

// A failed file operation that the program cannot go on from: reported after the terminal is
// restored, as "Runtime error N: message", and the program ends with exit code N. The numbers are
// the classic run-time error numbers (2 file not found, 100 disk read error, 101 disk write error,
// 103 file not open, ...).
class IoError : public std::runtime_error {
 public:
  IoError(int number, const std::string& message) : std::runtime_error(message), number_(number) {}
  int number() const { return number_; }

 private:
  int number_;
};

}  // namespace platform
