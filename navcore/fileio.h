// Whole-file reads and crash-safe whole-file replacement for the data files and the
// configuration, with failures reported as platform::IoError under the classic run-time error
// numbers.
#pragma once

#include <sys/types.h>

#include <chrono>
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
// Notes:
//  1. Something that is not a regular file is read to at most kMaxUnboundedRead bytes: every
//     file the suite reads is a few kilobytes, and a device without end (a data file that is a
//     link to /dev/zero) must not fill the memory or keep the program reading. The caller then
//     finds the size wrong, as it would for any other file of the wrong size.
//  2. A named pipe is opened without waiting for a writer: without one its content is empty.
inline constexpr std::size_t kMaxUnboundedRead = 1 << 20;
std::optional<std::vector<std::uint8_t>> read_file(const std::filesystem::path& file);

// can_be_opened: whether the file opens for reading (without waiting for a named pipe's writer).
bool can_be_opened(const std::filesystem::path& file);

// The points inside replace_file at which a test hook is called.
enum class WriteStep {
  TempOpened,   // the new file exists beside the old one, empty
  TempWritten,  // all bytes written to it
  TempSynced,   // flushed to the disk and closed
  Renamed,      // renamed over the old file
  DirSynced,    // the directory entry flushed (or found not to flush: a warning)
};

// Test hooks (none in the programs): at_step is called after each step; write replaces
// ::write(2) and sync_dir the ::fsync(2) of the directory, so that a test can fail or interrupt
// them.
struct WriteHooks {
  std::function<void(WriteStep)> at_step;
  std::function<ssize_t(int fd, const void* data, std::size_t size)> write;
  std::function<int(int fd)> sync_dir;
  std::optional<std::chrono::milliseconds> lock_wait;  // instead of kLockWait
};

// How long a writer waits for the lock of a data file that another program holds. A writer
// holds it for one read, write and flush of a few kilobytes; a wait this long means the other
// program is stopped or its disk hangs.
inline constexpr std::chrono::milliseconds kLockWait{10000};

// An advisory lock (flock) on the lock file "<file>.lock" beside a file that is replaced by
// rename, held while the lock object lives.
//
// Why a file of its own: a lock on the replaced file itself would hold only until a writer renames
// a new file over it; a second writer waiting on the old file would then go on with the old
// content and its document would be lost. The lock file is never replaced nor removed (removing
// it would let two writers lock two different files of one name), so every writer locks the same
// file, and it holds no data. It is opened for reading only: flock needs no write permission, so
// every user who may write the data file can take the lock.
class FileLock {
 public:
  explicit FileLock(int fd) : fd_(fd) {}
  FileLock(FileLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  FileLock& operator=(FileLock&&) = delete;
  ~FileLock();

 private:
  int fd_;
};

// lock_beside: the lock of `file` ("<file>.lock", created when missing), waiting at most `wait`
// while another program holds it. The wait sleeps between tries and takes no CPU.
// Throws platform::IoError when the lock file cannot be created or opened (the classic number of
// the failed open) and, with 101, when the wait runs out.
FileLock lock_beside(const std::filesystem::path& file, std::chrono::milliseconds wait = kLockWait);

// replace_file: gives `file` the content `data` so that a crash, a kill or a full disk at any
// moment leaves either the old content or the new one, never a mixture.
// Returned: empty when the new content and its directory entry are on the disk; otherwise a
//           warning naming the file and the reason: the new content is in place (every reader
//           sees it), but the directory could not be opened or flushed after the rename (an
//           I/O error, a directory without read permission), so that a power cut before the
//           system writes the directory back could still bring the old content back. The write
//           itself is done; the caller reports the warning and goes on.
// Notes:
//  1. The new content goes to "<file>.tmp" beside it (a leftover of an interrupted run is
//     replaced), is flushed with fsync, renamed over `file`, and the directory is flushed.
//  2. The new file keeps the permission bits of the old one; a new file gets 0666 less the umask.
//     An old file that may not be written (read-only) is refused with IoError 5.
//  3. Any failure up to the rename removes the temporary file, leaves `file` as it was and throws
//     platform::IoError (101 for a failed write, flush or rename).
//  4. Two writers of the same file must not run at once (the second could take the first one's
//     temporary file): the data files are replaced under their lock (lock_beside).
std::string replace_file(const std::filesystem::path& file, std::span<const std::uint8_t> data,
                         const WriteHooks* hooks = nullptr);

}  // namespace navcore::fileio
