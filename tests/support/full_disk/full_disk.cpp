// A program of the suite on a disk that is full when it first stores a document: this file is
// linked into a second build of the program (stelnav_full_disk_program: the same main and
// library) with -Wl,--wrap=write, so that every write(2) of the program comes here first. A write to the
// temporary file a data file is replaced through ("<file>.tmp") takes what is left of the disk,
// 1000 bytes, and then fails with ENOSPC, as a full disk does; once a write has failed, the disk
// has room again (the navigator has made some), and every later write goes through.
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <string>

// NOLINTBEGIN(bugprone-reserved-identifier,readability-identifier-naming): the linker's names.
extern "C" ssize_t __real_write(int fd, const void* data, std::size_t size);
extern "C" ssize_t __wrap_write(int fd, const void* data, std::size_t size);
// NOLINTEND(bugprone-reserved-identifier,readability-identifier-naming)

namespace {

bool full = true;         // until the first write fails
std::size_t room = 1000;  // bytes the full disk still takes

// Whether fd is open on a file whose name ends in ".tmp".
bool temporary_file(int fd) {
  std::array<char, 4096> path{};
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = ::readlink(link.c_str(), path.data(), path.size() - 1);
  if (n < 4) return false;
  return std::string(path.data(), static_cast<std::size_t>(n)).ends_with(".tmp");
}

}  // namespace

// NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming)
extern "C" ssize_t __wrap_write(int fd, const void* data, std::size_t size) {
  if (full && temporary_file(fd)) {
    if (room == 0) {
      full = false;
      errno = ENOSPC;
      return -1;
    }
    const std::size_t n = size < room ? size : room;
    const ssize_t written = __real_write(fd, data, n);
    if (written > 0) room -= static_cast<std::size_t>(written);
    return written;
  }
  return __real_write(fd, data, size);
}
