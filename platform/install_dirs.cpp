/*
 * Finds the shipped data folder from the location of the running executable, falling back to the
 * path set at build time.
 */
#include "platform/install_dirs.h"

#include <system_error>

// The configured share/stelnav/ (absolute) and its path relative to the configured bin/; set by
// platform/CMakeLists.txt.
#ifndef STELNAV_DATADIR
#define STELNAV_DATADIR ""
#endif
#ifndef STELNAV_DATADIR_FROM_BINDIR
#define STELNAV_DATADIR_FROM_BINDIR "../share/stelnav"
#endif

namespace platform {

std::filesystem::path executable_dir() {
  std::error_code ec;
  // The error_code form reports failure without throwing, which then becomes an empty path.
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

std::filesystem::path shipped_data_dir(const std::filesystem::path& exe_dir) {
  if (!exe_dir.empty()) {
    // Normalised as text only: /opt/x/bin with ../share/stelnav gives /opt/x/share/stelnav.
    const std::filesystem::path beside = (exe_dir / STELNAV_DATADIR_FROM_BINDIR).lexically_normal();
    std::error_code ec;
    // An error while checking counts as no folder.
    if (std::filesystem::is_directory(beside, ec)) return beside;
  }
  return STELNAV_DATADIR;
}

std::filesystem::path shipped_data_dir() { return shipped_data_dir(executable_dir()); }

}  // namespace platform
