// Machine::run_child: a child program of the suite started in the terminal or in a headless run.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/errors.h"
#include "platform/handover.h"
#include "platform/headless.h"
#include "platform/install_dirs.h"
#include "platform/machine.h"

namespace platform {

namespace {

// A handover file of its own in the system's temporary directory, removed with the object.
class HandoverFile {
 public:
  HandoverFile() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/stelnav-keys-XXXXXX";
    fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd_ >= 0) path_ = pattern;
  }
  ~HandoverFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  HandoverFile(const HandoverFile&) = delete;
  HandoverFile& operator=(const HandoverFile&) = delete;

  const std::string& path() const { return path_; }

  bool write(const std::string& text) {
    if (fd_ < 0) return false;
    const char* p = text.data();
    std::size_t n = text.size();
    while (n > 0) {
      const ssize_t w = ::write(fd_, p, n);
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) return false;
      p += w;
      n -= static_cast<std::size_t>(w);
    }
    const bool ok = ::close(fd_) == 0;
    fd_ = -1;
    return ok;
  }

  std::string read() const {
    std::ifstream in(path_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  int fd_ = -1;
  std::string path_;
};

}  // namespace

ChildResult Machine::run_child(const std::string& name, const std::vector<std::string>& words) {
  const std::filesystem::path path = executable_dir() / name;
  std::vector<std::string> all = child_platform_words(options_, now());
  all.insert(all.end(), words.begin(), words.end());
  screen_->flush();
  if (headless_) return run_headless_child(path, std::move(all));
  backend_->suspend();
  ChildResult result = spawn_and_wait(path, all);
  backend_->resume();
  mouse_->forget_buttons();
  return result;
}

ChildResult Machine::run_headless_child(const std::filesystem::path& path, std::vector<std::string> words) {
  auto* headless = dynamic_cast<HeadlessBackend*>(backend_.get());
  if (headless == nullptr) return spawn_and_wait(path, words);

  HandoverFile file;
  if (!file.write(write_handover(headless->hand_over()))) {
    ChildResult r;
    r.reason = std::string("the keys cannot be handed over: ") + std::strerror(errno);
    return r;
  }
  std::vector<std::string> head = {"--handover=" + file.path()};
  if (options_.dump != "-") head.push_back("--dump=" + std::filesystem::absolute(options_.dump).string());
  words.insert(words.begin(), head.begin(), head.end());

  ChildResult result = spawn_and_wait(path, words);
  if (result.ending != ChildResult::Ending::NotStarted) {
    const std::optional<KeyHandover> back = read_handover(file.read());
    if (back && back->back) headless->take_back(*back);
  }
  if (result.exited(3) || result.exited(4)) throw Halt{result.code};
  return result;
}

}  // namespace platform
