// snv: the shell of the suite. It shows the logo and the pull-down main menu, keeps the common
// configuration file snv_conf.dat, and starts the working programs (rivaz, twilplan, zezuzez,
// radoz and the star-sight program zirev, all beside it) one at a time.
#include <string>
#include <vector>

#include "platform/machine.h"
#include "snv/context.h"
#include "snv/shell.h"

namespace {

constexpr const char* kUsage =
    "Usage: snv [platform options] [words for the first program]\n"
    "The shell of the suite: the logo and the main menu, from which the navigator starts the\n"
    "programs (sun sights, twilight planning, compass check, documents), and the configuration\n"
    "of the height of eye, the speed error correction and the day or night colours in\n"
    "snv_conf.dat in the current directory. Words given here (such as Z=7 B=54.5 L=10.25 V=12\n"
    "K=45) go to the first computing program started; the platform options go to every program.\n";

int snv_run(platform::Machine& m, const std::vector<std::string>& words) {
  snv::Shell sh(m);
  return snv::snv_main(sh, words);
}

}  // namespace

int main(int argc, char** argv) { return platform::run(argc, argv, "snv", kUsage, snv_run); }
