// stelnav: the command-line almanac (stelnav --help).
#include <iostream>
#include <string>
#include <vector>

#include "stelnav/almanac.h"

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  return almanac::run(words, std::cout, std::cerr);
}
