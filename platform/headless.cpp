/*
 * Runs a program from a prepared list of tokens instead of a keyboard, and writes its screens as
 * text or PNG dumps. from_options turns a key file or handover file into tokens and settings. Each
 * poll then goes through count_poll, and key_waiting moves next_ along the list, leaving a key's
 * bytes in pending_ for read_key to drain. The present methods only remember the latest picture,
 * which dump writes out. A run out of tokens or polls ends by throwing Halt out of the polling
 * call, and in a child's run answer_parent rewrites the handover file as progress is made.
 */
#include "platform/headless.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "platform/cp437.h"
#include "platform/errors.h"
#include "platform/machine.h"
#include "platform/png.h"

namespace platform {

namespace {

// Stream-buffer iterators copy the bytes as they are, blanks and line ends included, which the
// parser needs to count lines and columns.
std::string read_all(std::istream& in) {
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string file_label(const std::string& key_file) {
  return key_file == "-" ? std::string("standard input") : key_file;
}

}  // namespace

std::string text_dump(const TextCells& cells, int cursor_x, int cursor_y, int number, bool attrs) {
  std::string out = "--- screen " + std::to_string(number) + " cursor " + std::to_string(cursor_x) + "," +
                    std::to_string(cursor_y) + " ---\n";
  std::string row(kScreenCols, ' ');
  for (int y = 0; y < kScreenRows; ++y) {
    for (int x = 0; x < kScreenCols; ++x) {
      row[static_cast<std::size_t>(x)] = static_cast<char>(cells[static_cast<std::size_t>(y * kScreenCols + x)].ch);
    }
    // The row is converted as a whole; it stays 80 characters but may take more than 80 bytes in
    // UTF-8.
    out += cp437_to_utf8(row);
    out += '\n';
  }
  if (attrs) {
    static constexpr char kHex[] = "0123456789abcdef";
    for (int y = 0; y < kScreenRows; ++y) {
      for (int x = 0; x < kScreenCols; ++x) {
        std::uint8_t a = cells[static_cast<std::size_t>(y * kScreenCols + x)].attr;
        // High half first: attribute 0x1E gives 1 and 14, written "1e".
        out += kHex[a >> 4];
        out += kHex[a & 0x0F];
      }
      out += '\n';
    }
  }
  return out;
}

// dumps_ is set from the member settings_, not the parameter, which has been moved from by then.
// This relies on settings_ being declared before dumps_.
HeadlessBackend::HeadlessBackend(std::vector<KeyToken> tokens, Settings settings)
    : tokens_(std::move(tokens)), settings_(std::move(settings)), dumps_(settings_.dumps_before) {
  if (settings_.dump == "-") {
    out_ = stdout;
  } else {
    // Always appended to (a child program of the suite writes to the same file meanwhile), and
    // never handed on to a child as an open file.
    const int flags = O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | (settings_.handover.empty() ? O_TRUNC : 0);
    const int fd = ::open(settings_.dump.c_str(), flags, 0666);
    out_ = fd >= 0 ? ::fdopen(fd, "ab") : nullptr;
    if (out_ == nullptr) {
      // errno is saved first because close may overwrite it.
      const int err = errno;
      if (fd >= 0) ::close(fd);
      throw HeadlessSetupError("cannot write dumps to " + settings_.dump + ": " + std::strerror(err));
    }
    own_out_ = true;
  }
  start_ = settings_.clock ? *settings_.clock : system_now();
}

// The last answer also carries the DELAY time since the last token or dump. A failure is only
// printed, as a destructor must not throw.
HeadlessBackend::~HeadlessBackend() {
  if (own_out_) std::fclose(out_);
  if (!settings_.handover.empty() && !answer_parent()) {
    std::fprintf(stderr, "cannot hand the keys back through %s: %s\n", settings_.handover.c_str(),
                 std::strerror(errno));
  }
}

// Replaces the whole file each time, so it holds just the latest state. Without a handover file
// there is nothing to do, and that counts as success.
bool HeadlessBackend::answer_parent() {
  if (settings_.handover.empty()) return true;
  KeyHandover back;
  back.back = true;
  back.origin = settings_.key_file;
  back.dumps = dumps_;
  back.taken = next_;
  back.elapsed_ms = elapsed_ms_;
  const std::string text = write_handover(back);
  std::FILE* f = std::fopen(settings_.handover.c_str(), "wbe");
  if (f == nullptr) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  // fclose comes first in the test so that the file is closed even after a short write; it also
  // reports errors of the final flush.
  return std::fclose(f) == 0 && written;
}

KeyHandover HeadlessBackend::hand_over() const {
  KeyHandover h;
  h.origin = settings_.key_file;
  h.dumps = dumps_;
  // A copy: next_ stays put until take_back learns how many of these the child took.
  h.tokens.assign(tokens_.begin() + static_cast<long>(next_), tokens_.end());
  return h;
}

void HeadlessBackend::take_back(const KeyHandover& back) {
  // back.taken counts from next_ as it was at hand_over, so no token may be taken in between. It
  // is capped at what is left: with 10 tokens and next_ at 4, an answer of 9 moves next_ to 10.
  next_ += std::min(back.taken, tokens_.size() - next_);
  // The larger number wins, so that a dump number is not used twice.
  dumps_ = std::max(dumps_, back.dumps);
  if (back.elapsed_ms > 0) elapsed_ms_ += back.elapsed_ms;
  polls_ = 0;
}

// A handover file takes precedence over a key file; without one, options.keys must be set.
std::unique_ptr<HeadlessBackend> HeadlessBackend::from_options(const Options& options) {
  Settings settings;
  settings.dump = options.dump;
  settings.attrs = options.attrs;
  settings.mouse = !options.no_mouse;
  settings.clock = options.clock;
  if (options.handover) {
    const std::string& file = *options.handover;
    std::ifstream in(file, std::ios::binary);
    if (!in) throw HeadlessSetupError("cannot read the handover file " + file + ": " + std::strerror(errno));
    std::optional<KeyHandover> h = read_handover(read_all(in));
    // A file marked as an answer is refused too: it reports progress and is not a list of tokens
    // to run.
    if (!h || h->back) throw HeadlessSetupError(file + " is no handover file of the suite");
    settings.key_file = h->origin;
    settings.handover = file;
    settings.dumps_before = h->dumps;
    return std::make_unique<HeadlessBackend>(std::move(h->tokens), std::move(settings));
  }
  const std::string& name = *options.keys;
  std::string text;
  if (name == "-") {
    text = read_all(std::cin);
  } else {
    std::ifstream in(name, std::ios::binary);
    if (!in) {
      throw HeadlessSetupError("cannot read key file " + name + ": " + std::strerror(errno));
    }
    text = read_all(in);
  }
  KeyScript script = parse_key_script(text);
  if (script.error) {
    throw HeadlessSetupError(file_label(name) + ":" + std::to_string(script.error->line) + ":" +
                             std::to_string(script.error->column) + ": " + script.error->message);
  }
  settings.key_file = name;
  return std::make_unique<HeadlessBackend>(std::move(script.tokens), std::move(settings));
}

void HeadlessBackend::present_text(const TextFrame& frame) {
  // Null cells leave the earlier text in place and change only the cursor.
  if (frame.cells != nullptr) text_ = *frame.cells;
  cursor_x_ = frame.cursor_x;
  cursor_y_ = frame.cursor_y;
  graphics_ = false;
}

void HeadlessBackend::present_graphics(const GraphicsFrame& frame) {
  graphics_frame_ = frame;
  graphics_ = true;
}

void HeadlessBackend::write(const std::string& text) {
  // Flushed after each dump, so that it is in the file before a child appends its own.
  if (std::fwrite(text.data(), 1, text.size(), out_) != text.size() || std::fflush(out_) != 0) {
    throw std::runtime_error("cannot write the screen dump to " + settings_.dump + ": " + std::strerror(errno));
  }
}

void HeadlessBackend::dump() {
  // The hook runs before graphics_ is looked at, since it may present a newer picture.
  if (flush_hook_) flush_hook_();
  int number = ++dumps_;
  if (graphics_) {
    // For dump file out.txt, picture 3 goes to out.txt.3.png.
    std::string file = settings_.dump == "-" ? "screen-" + std::to_string(number) + ".png"
                                             : settings_.dump + "." + std::to_string(number) + ".png";
    write_png(file, graphics_frame_);
    write("--- graphics " + std::to_string(number) + " " + file + " ---\n");
  } else {
    write(text_dump(text_, cursor_x_, cursor_y_, number, settings_.attrs));
  }
  answer_parent();
}

void HeadlessBackend::finish_exhausted() {
  dump();
  throw Halt{3};
}

void HeadlessBackend::finish_untaken(const KeyToken& token) {
  dump();
  std::fprintf(stderr, "%s:%d:%d: %s was not taken in %ld polls\n", file_label(settings_.key_file).c_str(), token.line,
               token.column, token.spelling.c_str(), settings_.poll_limit);
  std::fflush(stderr);
  throw Halt{4};
}

// The poll that reaches the limit ends the run. A key whose bytes were not all read is blamed
// first, then the next token in the list; with neither left, the script counts as exhausted.
void HeadlessBackend::count_poll() {
  if (++polls_ < settings_.poll_limit) return;
  if (pending_token_) finish_untaken(tokens_[*pending_token_]);
  if (next_ < tokens_.size()) finish_untaken(tokens_[next_]);
  finish_exhausted();
}

bool HeadlessBackend::key_waiting() {
  // Counted even while bytes are waiting, so a program that keeps asking but never reads also
  // ends.
  count_poll();
  if (!pending_.empty()) return true;
  pending_token_.reset();
  if (flush_hook_) flush_hook_();
  while (next_ < tokens_.size()) {
    // next_ moves before the token acts, so that answer_parent already counts it as taken.
    const std::size_t index = next_++;
    const KeyToken& t = tokens_[index];
    polls_ = 0;
    // A child's progress goes to its parent as it is made (answer_parent), so that a child that
    // dies on the way leaves it behind; a dump answers for itself.
    switch (t.kind) {
      case KeyToken::Kind::Dump:
        dump();
        continue;
      case KeyToken::Kind::Key:
        // <F1> queues 0 and then 59, which read_key returns in two calls.
        if (t.extended) pending_.push_back(0);
        pending_.push_back(t.code);
        pending_token_ = index;
        answer_parent();
        return true;
      case KeyToken::Kind::Mouse: {
        MouseEvent event;
        event.kind = t.mouse;
        event.button = t.button;
        // Text cells (1-based) on the text screen, pixels (0-based) on the graphics screen.
        event.x = graphics_ ? t.x : 8 * (t.x - 1);
        // Row 25 becomes pixel 192, the top edge of its 8-pixel cell.
        event.y = graphics_ ? t.y : 8 * (t.y - 1);
        if (mouse_sink_ != nullptr) mouse_sink_->mouse_event(event);
        answer_parent();
        return false;
      }
    }
  }
  finish_exhausted();
}

std::uint8_t HeadlessBackend::read_key() {
  // A loop, because key_waiting answers false after each mouse token; it leaves by Halt when the
  // tokens run out.
  while (pending_.empty()) {
    // Only called after key_waiting said yes; a caller that did not ask waits here like READKEY.
    if (key_waiting()) break;
  }
  std::uint8_t b = pending_.front();
  pending_.pop_front();
  polls_ = 0;
  // The token stays on record until its last byte is read, so a stop between the two bytes of an
  // extended key still names it.
  if (pending_.empty()) pending_token_.reset();
  return b;
}

void HeadlessBackend::mouse_polled() { count_poll(); }

// Drops only bytes of a key already taken, such as the unread scan code of an extended key. Tokens
// from next_ on are kept.
void HeadlessBackend::drop_typed_keys() {
  pending_.clear();
  pending_token_.reset();
}

void HeadlessBackend::delay(int milliseconds) {
  // Zero and negative delays are ignored, so the virtual clock does not run backwards.
  if (milliseconds > 0) elapsed_ms_ += milliseconds;
}

DateTime HeadlessBackend::now() { return add_milliseconds(start_, elapsed_ms_); }

}  // namespace platform
