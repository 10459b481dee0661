// The headless backend: a program run without a terminal, its keyboard and mouse input taken
// from a key file (platform/key_script.h), its screens written as dumps.
//
// Taking of tokens. Tokens are taken one at a time, in order, when the program asks whether a key
// is waiting (key_waiting, which KEYPRESSED and READKEY call):
// - a key token then reads as waiting until read_key has taken its bytes (an extended key is #0,
//   then its scan code);
// - a mouse token moves the pointer (and clicks) through the mouse driver at once, and key_waiting
//   answers false for that poll, so the program's loop goes on and its next reading sees it;
// - <Dump> writes the screen as it stands, and taking goes on with the next token.
// Readings of the mouse driver never take a token.
//
// Dumps, numbered from 1 over both kinds:
// - text: "--- screen N cursor C,R ---" (absolute cursor), then 25 lines of exactly 80 characters
//   in UTF-8, trailing blanks kept; with attributes, 25 more lines of 160 lower-case hex digits,
//   one attribute byte per cell;
// - graphics: the picture as a PNG beside the dump file (DUMPFILE.N.png, or screen-N.png in the
//   current directory when dumps go to standard output) and the line "--- graphics N FILE ---".
//
// Ends of a run (thrown as Halt after the final dump):
// - 3: the key file is exhausted and the program asks for a key, or goes on reading only the
//   mouse for the poll limit;
// - 4: a token is not taken within the poll limit (100000 polls: key_waiting calls and mouse
//   readings both count); a message on standard error names the token and its place in the file.
//
// The clock starts at --clock or the system time and moves only by DELAY, which takes no real
// time.
//
// A child program of the suite (platform/handover.h): started with --handover=FILE instead of
// --keys, it takes its tokens from the handover file, appends its dumps to the dump file with the
// numbering going on, and answers into FILE how far it got, after every token it takes, every
// dump and at its end. A parent hands its untaken tokens over with hand_over() and takes the
// answer back with take_back().
#pragma once

#include <cstdio>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/handover.h"
#include "platform/key_script.h"

namespace platform {

struct Options;

inline constexpr long kHeadlessPollLimit = 100000;

// A key file that cannot be read or is refused, or a dump file that cannot be written: reported
// before the program starts (exit code 2).
class HeadlessSetupError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// The text of one text dump, header included, each line ending in '\n'.
std::string text_dump(const TextCells& cells, int cursor_x, int cursor_y, int number, bool attrs);

class HeadlessBackend : public Backend {
 public:
  struct Settings {
    std::string key_file = "-";  // for messages: where the tokens came from
    std::string dump = "-";      // "-" = standard output
    bool attrs = false;
    bool mouse = true;
    std::optional<DateTime> clock;  // unset: the system time at the start
    long poll_limit = kHeadlessPollLimit;
    // A child's run: the handover file to answer into at the end, and the dumps already in the
    // dump file (which is then appended to, not emptied).
    std::string handover;
    int dumps_before = 0;
  };

  // Opens (and empties, unless it is a child's run) the dump file; throws HeadlessSetupError when
  // it cannot be written.
  HeadlessBackend(std::vector<KeyToken> tokens, Settings settings);
  ~HeadlessBackend() override;
  HeadlessBackend(const HeadlessBackend&) = delete;
  HeadlessBackend& operator=(const HeadlessBackend&) = delete;

  // Reads and checks the key file of --keys ("-" = standard input), or the handover file of
  // --handover, and takes the other settings from the options. Throws HeadlessSetupError for a
  // file that cannot be read or has a bad token ("FILE:LINE:COLUMN: message").
  static std::unique_ptr<HeadlessBackend> from_options(const Options& options);

  void set_flush_hook(std::function<void()> hook) override { flush_hook_ = std::move(hook); }
  void set_mouse_sink(MouseSink* sink) override { mouse_sink_ = sink; }
  bool has_mouse() const override { return settings_.mouse; }
  void present_text(const TextFrame& frame) override;
  void present_graphics(const GraphicsFrame& frame) override;
  bool key_waiting() override;
  std::uint8_t read_key() override;
  void mouse_polled() override;
  void drop_typed_keys() override;
  void bell() override { ++bells_; }
  void delay(int milliseconds) override;
  DateTime now() override;

  // Writes a dump of the picture as it stands (the flush hook is called first).
  void dump();

  // Before a child program starts: the tokens not taken yet and the dumps so far (the pending
  // bytes of a key already taken stay here). After it: the tokens it took are taken here too,
  // and the numbering and the clock go on from where the child left them.
  KeyHandover hand_over() const;
  void take_back(const KeyHandover& back);

  int dumps_written() const { return dumps_; }
  int bells() const { return bells_; }
  long long virtual_milliseconds() const { return elapsed_ms_; }

 private:
  void count_poll();
  [[noreturn]] void finish_exhausted();
  [[noreturn]] void finish_untaken(const KeyToken& token);
  void write(const std::string& text);
  // A child's run: the answer to the parent as things stand (false when it cannot be written).
  bool answer_parent();

  std::vector<KeyToken> tokens_;
  Settings settings_;
  std::size_t next_ = 0;              // the next token to take
  std::deque<std::uint8_t> pending_;  // bytes of the key token taken last, not yet read
  std::optional<std::size_t> pending_token_;
  long polls_ = 0;  // polls since the last token was taken or byte read

  std::function<void()> flush_hook_;
  MouseSink* mouse_sink_ = nullptr;

  TextCells text_{};
  int cursor_x_ = 1, cursor_y_ = 1;
  bool graphics_ = false;  // the graphics surface is on show
  GraphicsFrame graphics_frame_{};

  std::FILE* out_ = nullptr;
  bool own_out_ = false;
  int dumps_ = 0;
  int bells_ = 0;
  DateTime start_{};
  long long elapsed_ms_ = 0;
};

}  // namespace platform
