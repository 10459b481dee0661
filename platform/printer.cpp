#include "platform/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/printout.h"

extern char** environ;

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// Writing to a printing command that has stopped reading raises SIGPIPE, which would end the
// program at once with the terminal in disorder. The signal is held back while the port writes,
// so that the write fails with EPIPE and is reported; a SIGPIPE it caused is taken off again
// before the signal mask is put back.
class SigpipeHeld {
 public:
  SigpipeHeld() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    was_pending_ = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe_, &old_);
  }
  ~SigpipeHeld() {
    sigset_t pending;
    sigpending(&pending);
    if (!was_pending_ && sigismember(&pending, SIGPIPE) == 1) {
      timespec no_wait{};
      sigtimedwait(&pipe_, nullptr, &no_wait);
    }
    pthread_sigmask(SIG_SETMASK, &old_, nullptr);
  }
  SigpipeHeld(const SigpipeHeld&) = delete;
  SigpipeHeld& operator=(const SigpipeHeld&) = delete;

 private:
  sigset_t pipe_;
  sigset_t old_;
  bool was_pending_ = false;
};

int milliseconds_left(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left < 0 ? 0 : static_cast<int>(left);
}

void close_fd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// How much of what a printing command says is kept: enough for its first lines.
constexpr std::size_t kOutputKept = 1024;

}  // namespace

std::string printer_sink(const std::string& option_value) {
  if (!option_value.empty()) return option_value;
  if (const char* env = std::getenv("STELNAV_PRINTER"); env != nullptr && *env != '\0') return env;
  return "printer.prn";
}

std::optional<PrinterFormat> parse_printer_format(std::string_view word) {
  if (word == "raw") return PrinterFormat::Raw;
  if (word == "text") return PrinterFormat::Text;
  if (word == "pdf") return PrinterFormat::Pdf;
  return std::nullopt;
}

std::string printer_format_name(PrinterFormat format) {
  switch (format) {
    case PrinterFormat::Text:
      return "text";
    case PrinterFormat::Pdf:
      return "pdf";
    case PrinterFormat::Raw:
      break;
  }
  return "raw";
}

PrinterFormat printer_format(const std::string& sink, std::optional<PrinterFormat> option_value) {
  if (option_value) return *option_value;
  if (const char* env = std::getenv("STELNAV_PRINTER_FORMAT"); env != nullptr) {
    if (auto f = parse_printer_format(env)) return *f;
  }
  if (sink.empty() || sink.front() == '|' || sink == "none") return PrinterFormat::Raw;
  struct stat st {};
  if (::stat(sink.c_str(), &st) == 0 && S_ISCHR(st.st_mode)) return PrinterFormat::Raw;
  auto ends_with = [&sink](std::string_view end) {
    if (sink.size() < end.size()) return false;
    for (std::size_t i = 0; i < end.size(); ++i) {
      const char c = sink[sink.size() - end.size() + i];
      if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != end[i]) return false;
    }
    return true;
  };
  if (ends_with(".pdf")) return PrinterFormat::Pdf;
  if (ends_with(".txt")) return PrinterFormat::Text;
  return PrinterFormat::Raw;
}

PrinterPort::PrinterPort(std::string sink, PrinterFormat format) : sink_(std::move(sink)), format_(format) {}

PrinterPort::~PrinterPort() {
  try {
    close();
  } catch (...) {
    // A sink that fails while the program ends has nothing left to report to.
  }
  reap_stragglers();
}

void PrinterPort::reap_stragglers() {
  std::erase_if(stragglers_, [](pid_t pid) {
    int status = 0;
    const pid_t r = ::waitpid(pid, &status, WNOHANG);
    return r == pid || (r < 0 && errno == ECHILD);
  });
}

bool PrinterPort::open() {
  if (kind_ != Kind::None) return true;
  if (sink_ == "none" || sink_.empty()) return false;
  said_.clear();
  failed_ = false;  // a new job
  if (sink_.front() == '|') {
    // The user's own printing command (option or environment), run as a shell command line. Its
    // input is the printer's byte stream; what it says is kept, never shown on the terminal.
    int input[2] = {-1, -1};
    int output[2] = {-1, -1};
    if (::pipe2(input, O_CLOEXEC) != 0) return false;
    if (::pipe2(output, O_CLOEXEC) != 0) {
      close_fd(input[0]);
      close_fd(input[1]);
      return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    posix_spawn_file_actions_adddup2(&actions, output[1], 2);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int s : {SIGPIPE, SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGCHLD, SIGTSTP, SIGTTIN, SIGTTOU})
      sigaddset(&defaults, s);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    std::string sh = "sh", dash_c = "-c", command = sink_.substr(1);
    char* argv[] = {sh.data(), dash_c.data(), command.data(), nullptr};
    pid_t pid = -1;
    const int rc = ::posix_spawn(&pid, "/bin/sh", &actions, &attr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    close_fd(input[0]);
    close_fd(output[1]);
    if (rc != 0) {
      close_fd(input[1]);
      close_fd(output[0]);
      return false;
    }
    ::fcntl(input[1], F_SETFL, ::fcntl(input[1], F_GETFL) | O_NONBLOCK);
    ::fcntl(output[0], F_SETFL, ::fcntl(output[0], F_GETFL) | O_NONBLOCK);
    fd_ = input[1];
    output_fd_ = output[0];
    child_ = pid;
    kind_ = Kind::Command;
    return true;
  }
  struct stat st {};
  if (::stat(sink_.c_str(), &st) == 0 && S_ISCHR(st.st_mode)) {
    // A device that stops taking data (a printer switched off line) must not block the program.
    fd_ = ::open(sink_.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    kind_ = fd_ >= 0 ? Kind::Device : Kind::None;
  } else if (format_ == PrinterFormat::Pdf) {
    // The document is written beside the old file and renamed over it when the job ends, so that
    // the file is never left half written.
    std::string name = sink_ + ".XXXXXX";
    fd_ = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd_ >= 0) {
      temp_path_ = name;
      ::fchmod(fd_, 0644);
    }
    kind_ = fd_ >= 0 ? Kind::File : Kind::None;
  } else {
    fd_ = ::open(sink_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    kind_ = fd_ >= 0 ? Kind::File : Kind::None;
  }
  return kind_ != Kind::None;
}

std::uint8_t PrinterPort::status(int port) {
  reap_stragglers();
  if (port != 0) return 0x00;  // LPT2: no printer attached
  if (sink_ == "none" || sink_.empty()) return 0x00;
  if (!open()) return kPrinterIoError;
  return kPrinterNotBusy | kPrinterSelected;
}

void PrinterPort::take_command_output() {
  if (output_fd_ < 0) return;
  char buf[512];
  for (;;) {
    const ssize_t n = ::read(output_fd_, buf, sizeof buf);
    if (n > 0) {
      if (said_.size() < kOutputKept)
        said_.append(buf, std::min(static_cast<std::size_t>(n), kOutputKept - said_.size()));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) close_fd(output_fd_);  // everyone holding it has closed it
    return;
  }
}

std::string PrinterPort::command_failure(int status) {
  take_command_output();
  // The first line the command said, when it said something: that is its own reason.
  std::string line = said_.substr(0, said_.find('\n'));
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
  if (!line.empty()) return line;
  if (WIFSIGNALED(status)) return "the printing command was ended by signal " + std::to_string(WTERMSIG(status));
  return "the printing command ended with exit code " + std::to_string(WEXITSTATUS(status));
}

void PrinterPort::fail(const std::string& reason) {
  close_fd(fd_);
  if (!temp_path_.empty()) ::unlink(temp_path_.c_str());
  temp_path_.clear();
  job_.clear();
  if (child_ > 0) {
    int status = 0;
    if (::waitpid(child_, &status, WNOHANG) != child_) stragglers_.push_back(child_);
    child_ = -1;
  }
  close_fd(output_fd_);
  kind_ = Kind::None;
  failed_ = true;
  throw PrinterError(reason);
}

void PrinterPort::put(std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t n = bytes.size();
  auto last_progress = Clock::now();
  while (n > 0) {
    const ssize_t w = ::write(fd_, p, n);
    if (w > 0) {
      p += w;
      n -= static_cast<std::size_t>(w);
      last_progress = Clock::now();
      continue;
    }
    if (w < 0 && errno == EINTR) continue;
    if (w < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      const int left = milliseconds_left(last_progress + std::chrono::milliseconds(wait_ms_));
      if (left == 0) {
        fail(kind_ == Kind::Command ? "the printing command took no data for " + std::to_string(wait_ms_ / 1000) + " s"
                                    : "the printer took no data for " + std::to_string(wait_ms_ / 1000) + " s");
      }
      pollfd fds[2] = {{fd_, POLLOUT, 0}, {output_fd_, POLLIN, 0}};
      ::poll(fds, output_fd_ >= 0 ? 2 : 1, left);
      if (output_fd_ >= 0 && (fds[1].revents & (POLLIN | POLLHUP)) != 0) take_command_output();
      continue;
    }
    const int error = w < 0 ? errno : EIO;
    if (kind_ == Kind::Command && error == EPIPE) {
      // The command has stopped reading: say why, from how it ended.
      const auto deadline = Clock::now() + std::chrono::milliseconds(wait_ms_);
      int status = 0;
      pid_t r = 0;
      while ((r = ::waitpid(child_, &status, WNOHANG)) == 0 && milliseconds_left(deadline) > 0) {
        pollfd out{output_fd_, POLLIN, 0};
        ::poll(&out, output_fd_ >= 0 ? 1 : 0, std::min(20, milliseconds_left(deadline)));
        take_command_output();
      }
      if (r == child_) {
        child_ = -1;
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
          fail("the printing command ended before it took all the data");
        }
        fail(command_failure(status));
      }
      fail("the printing command has stopped taking data");
    }
    fail(std::strerror(error));
  }
}

void PrinterPort::write(std::string_view bytes) {
  if (!open()) {
    failed_ = true;
    throw PrinterError(sink_ == "none" || sink_.empty() ? "no printer" : "printer " + sink_ + " cannot be written to");
  }
  if (format_ != PrinterFormat::Raw) {
    job_.append(bytes);  // rendered when the job ends
    return;
  }
  SigpipeHeld held;
  put(bytes);
}

void PrinterPort::end_output() {
  if (pdf_file()) {
    const int rc = ::fsync(fd_);
    const int error = errno;
    close_fd(fd_);
    if (rc != 0) fail(std::strerror(error));
    if (::rename(temp_path_.c_str(), sink_.c_str()) != 0) fail(std::strerror(errno));
    temp_path_.clear();
    kind_ = Kind::None;
    return;
  }
  if (kind_ != Kind::Command) {
    const int rc = ::close(fd_);
    const int error = errno;
    fd_ = -1;
    kind_ = Kind::None;
    if (rc != 0 && error != EINTR) {
      failed_ = true;
      throw PrinterError(std::strerror(error));
    }
    return;
  }
  // The command gets the end of its input and is given kPrinterWaitMs to finish.
  close_fd(fd_);
  const auto deadline = Clock::now() + std::chrono::milliseconds(wait_ms_);
  int status = 0;
  pid_t r = 0;
  while ((r = ::waitpid(child_, &status, WNOHANG)) == 0) {
    const int left = milliseconds_left(deadline);
    if (left == 0) fail("the printing command has not ended after " + std::to_string(wait_ms_ / 1000) + " s");
    pollfd out{output_fd_, POLLIN, 0};
    // The command's exit does not wake the poll when another process still holds its output:
    // look again every 20 ms.
    ::poll(&out, output_fd_ >= 0 ? 1 : 0, std::min(20, left));
    take_command_output();
  }
  child_ = -1;
  if (r < 0) fail(std::strerror(errno));
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) fail(command_failure(status));
  close_fd(output_fd_);
  kind_ = Kind::None;
}

void PrinterPort::close() {
  if (failed_) {
    // The job failed and was reported; the port is ready for the next one.
    failed_ = false;
    return;
  }
  if (kind_ == Kind::None) return;
  SigpipeHeld held;
  if (format_ == PrinterFormat::Raw) {
    end_output();
    return;
  }
  std::string job;
  job.swap(job_);
  if (job.empty()) {
    if (pdf_file()) {
      // Nothing was printed: the file stays as it was.
      close_fd(fd_);
      ::unlink(temp_path_.c_str());
      temp_path_.clear();
      kind_ = Kind::None;
      return;
    }
    end_output();
    return;
  }
  escp::Printout printout = escp::interpret(job);
  std::string rendered;
  const bool whole_run = pdf_file();
  try {
    if (format_ == PrinterFormat::Text) {
      rendered = printout_text(printout);
    } else if (whole_run) {
      run_pages_.push_back(std::move(printout));
      rendered = printout_pdf(run_pages_);
    } else {
      rendered = printout_pdf({printout});
    }
  } catch (const std::exception& e) {
    if (whole_run) run_pages_.pop_back();
    fail(e.what());
  }
  try {
    put(rendered);
    end_output();
  } catch (...) {
    // The job did not reach the file: the next one is written without it.
    if (whole_run) run_pages_.pop_back();
    throw;
  }
}

}  // namespace platform
