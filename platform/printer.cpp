#include "platform/printer.h"

#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/errors.h"

namespace platform {

namespace {

// Writing to a printing command that has stopped reading raises SIGPIPE, which would end the
// program at once with the terminal in disorder. The signal is held back while the port writes,
// so that the write fails with EPIPE and is reported as an I/O error; a SIGPIPE it caused is
// taken off again before the signal mask is put back.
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

}  // namespace

std::string printer_sink(const std::string& option_value) {
  if (!option_value.empty()) return option_value;
  if (const char* env = std::getenv("STELNAV_PRINTER"); env != nullptr && *env != '\0') return env;
  return "printer.prn";
}

PrinterPort::PrinterPort(std::string sink) : sink_(std::move(sink)) {}

PrinterPort::~PrinterPort() {
  try {
    close();
  } catch (...) {
    // A sink that fails while the program ends has nothing left to report to.
  }
}

bool PrinterPort::open() {
  if (out_ != nullptr) return true;
  if (sink_ == "none" || sink_.empty()) return false;
  if (sink_.front() == '|') {
    // The user's own printing command (option or environment), run as a shell command line.
    out_ = ::popen(sink_.c_str() + 1, "we");  // not inherited by a child program
    piped_ = out_ != nullptr;
  } else {
    struct stat st {};
    bool device = ::stat(sink_.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
    out_ = std::fopen(sink_.c_str(), device ? "wbe" : "abe");  // not inherited by a child program
    piped_ = false;
  }
  return out_ != nullptr;
}

std::uint8_t PrinterPort::status(int port) {
  if (port != 0) return 0x00;  // LPT2: no printer attached
  if (sink_ == "none" || sink_.empty()) return 0x00;
  if (!open()) return kPrinterIoError;
  return kPrinterNotBusy | kPrinterSelected;
}

void PrinterPort::write(std::string_view bytes) {
  if (!open()) throw IoError(101, "printer " + sink_ + " cannot be written to");
  SigpipeHeld held;
  if (std::fwrite(bytes.data(), 1, bytes.size(), out_) != bytes.size() || std::fflush(out_) != 0) {
    throw IoError(101, "printer " + sink_ + ": " + std::strerror(errno));
  }
}

void PrinterPort::close() {
  if (out_ == nullptr) return;
  std::FILE* f = out_;
  bool piped = piped_;
  out_ = nullptr;
  SigpipeHeld held;
  int rc = piped ? ::pclose(f) : std::fclose(f);
  if (rc != 0) throw IoError(101, "printer " + sink_ + " failed when closed");
}

}  // namespace platform
