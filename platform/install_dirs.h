// Where an installed program finds what was installed with it: the programs go to bin/ of the
// install prefix, the shipped data (the star catalogue OPTSTERN.DAT and the help texts) to
// share/stelnav/. The prefix may be moved after the install (cmake --install --prefix elsewhere),
// so the data are looked for beside the running executable first, then at the prefix the build
// was configured for.
#pragma once

#include <filesystem>

namespace platform {

// The folder of the running executable (from /proc/self/exe); empty when it cannot be read.
std::filesystem::path executable_dir();

/*
 * shipped_data_dir: the folder of the shipped data.
 *
 * Given:  exe_dir  the folder of an executable (by default the running one's)
 * Returned:        exe_dir/../share/stelnav (the same install's data folder; the relative path is
 *                  the one from the configured bin/ to the configured share/stelnav/), without
 *                  its "..", when that folder exists; else the configured share/stelnav/ of the
 *                  build (which need not exist)
 */
std::filesystem::path shipped_data_dir(const std::filesystem::path& exe_dir);
std::filesystem::path shipped_data_dir();

}  // namespace platform
