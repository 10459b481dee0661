#include "navcore/fileio.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <thread>

#include "platform/errors.h"

namespace navcore::fileio {

int classic_error_number(int err, bool writing) {
  switch (err) {
    case ENOENT:
      return kFileNotFound;
    case ENOTDIR:
      return kPathNotFound;
    case EMFILE:
    case ENFILE:
      return kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return kAccessDenied;
    default:
      return writing ? kDiskWriteError : kDiskReadError;
  }
}

void throw_io_error(int err, bool writing, const std::filesystem::path& file, const std::string& what) {
  throw platform::IoError(classic_error_number(err, writing), file.string() + ": " + what + ": " + std::strerror(err));
}

namespace {

// Closes a descriptor on every way out.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now and reports the result (a delayed write error may show here).
  int close() {
    int rc = ::close(fd_);
    fd_ = -1;
    return rc;
  }

 private:
  int fd_;
};

void step(const WriteHooks* hooks, WriteStep s) {
  if (hooks && hooks->at_step) hooks->at_step(s);
}

}  // namespace

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the only descriptor gives the lock back
}

FileLock lock_beside(const std::filesystem::path& file, std::chrono::milliseconds wait) {
  const std::filesystem::path lock = file.string() + ".lock";
  const int fd = ::open(lock.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) throw_io_error(errno, true, lock, "cannot be opened to lock " + file.string());
  FileLock held(fd);
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return held;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) throw_io_error(errno, true, lock, "cannot be locked");
    if (std::chrono::steady_clock::now() >= deadline) {
      char seconds[32];
      std::snprintf(seconds, sizeof seconds, "%.1f", static_cast<double>(wait.count()) / 1000.0);
      throw platform::IoError(kDiskWriteError, file.string() + ": another program has been writing it for more than " +
                                                   seconds + " s (it holds the lock " + lock.filename().string() + ")");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

std::optional<std::vector<std::uint8_t>> read_file(const std::filesystem::path& file) {
  // Not blocking at the open: a named pipe without a writer would wait for one for ever.
  Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) {
    if (errno == ENOENT) return std::nullopt;
    throw_io_error(errno, false, file, "cannot be opened");
  }
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
    throw_io_error(errno, false, file, "cannot be read");
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) throw_io_error(errno, false, file, "cannot be read");
  const std::size_t limit = S_ISREG(st.st_mode) ? SIZE_MAX : kMaxUnboundedRead;
  std::vector<std::uint8_t> data;
  std::uint8_t buf[8192];
  while (data.size() < limit) {
    ssize_t n = ::read(fd.get(), buf, std::min(sizeof buf, limit - data.size()));
    if (n < 0) {
      if (errno == EINTR) continue;
      throw_io_error(errno, false, file, "cannot be read");
    }
    if (n == 0) break;
    data.insert(data.end(), buf, buf + n);
  }
  return data;
}

bool can_be_opened(const std::filesystem::path& file) {
  const Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  return fd.get() >= 0;
}

std::string replace_file(const std::filesystem::path& file, std::span<const std::uint8_t> data,
                         const WriteHooks* hooks) {
  const std::filesystem::path temp = file.string() + ".tmp";
  std::filesystem::path dir = file.parent_path();
  if (dir.empty()) dir = ".";

  // Keep the permission bits of the file being replaced.
  struct stat old {};
  const bool had_old = ::stat(file.c_str(), &old) == 0;
  // A file the user has made read-only stays as it is, as an open for writing would refuse it.
  if (had_old && ::access(file.c_str(), W_OK) != 0) throw_io_error(errno, true, file, "cannot be written");

  if (::unlink(temp.c_str()) != 0 && errno != ENOENT) throw_io_error(errno, true, temp, "cannot be removed");
  Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
  if (fd.get() < 0) throw_io_error(errno, true, temp, "cannot be created");

  // From here on every failure removes the temporary file before it reports.
  auto fail = [&](int err, const char* what) {
    ::unlink(temp.c_str());
    throw_io_error(err, true, file, what);
  };

  step(hooks, WriteStep::TempOpened);
  if (had_old && ::fchmod(fd.get(), old.st_mode & 07777) != 0) fail(errno, "permissions cannot be kept");

  std::size_t done = 0;
  while (done < data.size()) {
    const void* p = data.data() + done;
    std::size_t left = data.size() - done;
    ssize_t n = hooks && hooks->write ? hooks->write(fd.get(), p, left) : ::write(fd.get(), p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail(errno, "disk write error");
    }
    if (n == 0) fail(ENOSPC, "disk write error");
    done += static_cast<std::size_t>(n);
  }
  step(hooks, WriteStep::TempWritten);

  if (::fsync(fd.get()) != 0) fail(errno, "cannot be flushed to the disk");
  if (fd.close() != 0) fail(errno, "disk write error");
  step(hooks, WriteStep::TempSynced);

  if (::rename(temp.c_str(), file.c_str()) != 0) fail(errno, "cannot be replaced");
  step(hooks, WriteStep::Renamed);

  // The new content is in place; flush the directory entry so that it survives a power cut.
  // File systems that cannot flush a directory answer EINVAL; that is no failure of the write.
  // From here on nothing can undo the write: a failure is a warning, not an error.
  std::string warning;
  auto not_flushed = [&](int err) {
    warning = file.string() + " is stored; its directory was not flushed: " + std::strerror(err);
  };
  Fd d(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (d.get() < 0) {
    not_flushed(errno);
  } else {
    const int rc = hooks && hooks->sync_dir ? hooks->sync_dir(d.get()) : ::fsync(d.get());
    if (rc != 0 && errno != EINVAL && errno != ENOTSUP) not_flushed(errno);
  }
  step(hooks, WriteStep::DirSynced);
  return warning;
}

}  // namespace navcore::fileio
