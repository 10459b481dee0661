// Whole-file reads and crash-safe whole-file replacement for the data files and the
// configuration, with failures reported as platform::IoError under the classic run-time error
// numbers.
#pragma once

#include <sys/types.h>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace navcore::fileio {

// The classic run-time error numbers used in IoError.
inline constexpr int kFileNotFound = 2;
inline constexpr int kPathNotFound = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kAccessDenied = 5;
inline constexpr int kDiskReadError = 100;
inline constexpr int kDiskWriteError = 101;

// The classic number for an errno value of a failed open (2, 3, 4, 5), or for a failed read
// (100) or write (101).
int classic_error_number(int err, bool writing);

// Throws platform::IoError for errno value `err`: "<file>: <what>: <strerror>".
[[noreturn]] void throw_io_error(int err, bool writing, const std::filesystem::path& file, const std::string& what);

// read_file: the whole content of a file.
// Returned: the bytes, or no value when the file does not exist (ENOENT); every other failure to
//           open or read throws platform::IoError.
std::optional<std::vector<std::uint8_t>> read_file(const std::filesystem::path& file);

// The points inside replace_file at which a test hook is called.
enum class WriteStep {
  TempOpened,   // the new file exists beside the old one, empty
  TempWritten,  // all bytes written to it
  TempSynced,   // flushed to the disk and closed
  Renamed,      // renamed over the old file
  DirSynced,    // the directory entry flushed
};

// Test hooks (none in the programs): at_step is called after each step; write replaces
// ::write(2) so that a test can fail or interrupt it.
struct WriteHooks {
  std::function<void(WriteStep)> at_step;
  std::function<ssize_t(int fd, const void* data, std::size_t size)> write;
};

// replace_file: gives `file` the content `data` so that a crash, a kill or a full disk at any
// moment leaves either the old content or the new one, never a mixture.
// Notes:
//  1. The new content goes to "<file>.tmp" beside it (a leftover of an interrupted run is
//     replaced), is flushed with fsync, renamed over `file`, and the directory is flushed.
//  2. The new file keeps the permission bits of the old one; a new file gets 0666 less the umask.
//     An old file that may not be written (read-only) is refused with IoError 5.
//  3. Any failure removes the temporary file, leaves `file` as it was and throws
//     platform::IoError (101 for a failed write, flush or rename).
void replace_file(const std::filesystem::path& file, std::span<const std::uint8_t> data,
                  const WriteHooks* hooks = nullptr);

}  // namespace navcore::fileio
