// The terminal backend on ncursesw.
//
// Output: the program's 80 x 25 cells sit at the top left of the terminal. present_text compares
// the new cells with those already drawn and hands only the changed ones to curses (which in turn
// sends only what differs on the terminal). Code page 437 bytes become their Unicode glyphs, the
// PC attribute one of 128 colour pairs (16 foregrounds x 8 backgrounds; on an 8-colour terminal
// bold stands for the bright foregrounds). A terminal smaller than 80 x 25 shows a notice instead
// until it is large enough again.
//
// Input: bytes and curses key codes go through the key decoder into the PC keyboard stream; mouse
// reports go through the translator to the mouse sink as they are read, as the PC's mouse state is
// live while keys wait in the keyboard buffer.
//
// Waiting: key_waiting presents the picture, then reads what the terminal has sent. The first empty
// poll after some activity (input, or a picture that changed) returns at once; every further empty
// poll sleeps in poll() on the terminal for up to idle_sleep_ms (input ends the sleep at once), so
// a program that polls in a loop costs next to nothing. Readings of the mouse driver poll the same
// way, and present the picture before they sleep.
//
// Graphics: a graphics screen goes through the configured encoder (half blocks, or a sixel page
// when the terminal draws sixel pictures, found out at start-up by asking it before curses reads
// the terminal) and is written past curses; the screen is cleared first when graphics come on, and
// the text cells are drawn again in full when text comes back. Mouse reports over the picture are
// turned into its pixels.
//
// Modes turned on here (beyond what curses manages): xterm's "any motion" mouse reporting (1003)
// and "Esc for Meta" (1036). They are turned off on every way out and sent again after a child
// program had the terminal.
// Functions, not the macro forms, so that calls can be written ::name.
#define NCURSES_NOMACROS
#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/cp437.h"
#include "platform/halfblock.h"
#include "platform/kitty.h"
#include "platform/machine.h"
#include "platform/sixel.h"
#include "platform/term_backend.h"
#include "platform/term_input.h"
#include "platform/term_restore.h"
#include "platform/terminal.h"

namespace platform {

namespace {

constexpr const char* kModesOn = "\x1b[?1036h";
constexpr const char* kMouseOn = "\x1b[?1003h";
constexpr const char* kModesOff = "\x1b[?1003l\x1b[?1036l";
// Every mouse and keyboard mode a program of the suite (or a child that ended badly) may have
// turned on: sent when the terminal is handed to a child and again when it comes back.
constexpr const char* kChildModesOff = "\x1b[?1003l\x1b[?1002l\x1b[?1006l\x1b[?1000l\x1b[?1036l\x1b[?2004l";

// PC colour index 0..7 to the curses colour of the same look.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// A terminfo string, or "" when the terminal lacks it.
std::string capability(const char* name) {
  const char* s = ::tigetstr(name);
  if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return {};
  return s;
}

void write_fd(int fd, const std::string& bytes) {
  const char* p = bytes.data();
  std::size_t n = bytes.size();
  while (n > 0) {
    const ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return;  // the terminal is gone; nothing sensible is left to do with the bytes
    }
    p += w;
    n -= static_cast<std::size_t>(w);
  }
}

// What the terminal said to the sixel probe, and the size of its character cells in pixels (0
// when it did not tell).
struct ProbeAnswer {
  SixelProbeReply reply;
  int cell_width = 0;
  int cell_height = 0;
};

// Sends the sixel probe and reads the answer until the device attributes answer ends it or
// timeout_ms have passed (a terminal that does not answer costs that long, once). The terminal
// neither echoes nor waits for a line meanwhile; its modes are put back after. The cell size
// comes from the pixel size the terminal gives its window (TIOCGWINSZ) where it does, else from
// the sixel area of the geometry answer: the window's size may exceed the largest sixel picture
// the terminal allows, and is then not its sixel area.
ProbeAnswer probe_terminal(int in_fd, int out_fd, int timeout_ms, bool ask_kitty) {
  ProbeAnswer answer;
  termios saved{};
  if (::tcgetattr(in_fd, &saved) != 0) return answer;
  termios quiet = saved;
  quiet.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  quiet.c_cc[VMIN] = 0;
  quiet.c_cc[VTIME] = 0;
  ::tcsetattr(in_fd, TCSANOW, &quiet);
  write_fd(out_fd, ask_kitty ? std::string(kKittyQuery) + std::string(kSixelProbe) : std::string(kSixelProbe));

  std::string bytes;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0) break;
    pollfd p{in_fd, POLLIN, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    char buf[256];
    const ssize_t n = ::read(in_fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    bytes.append(buf, static_cast<std::size_t>(n));
    if (parse_sixel_probe_reply(bytes).complete) break;
  }
  ::tcsetattr(in_fd, TCSANOW, &saved);
  answer.reply = parse_sixel_probe_reply(bytes);

  winsize ws{};
  if (::ioctl(out_fd, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0) {
    if (ws.ws_xpixel > 0 && ws.ws_ypixel > 0) {
      answer.cell_width = ws.ws_xpixel / ws.ws_col;
      answer.cell_height = ws.ws_ypixel / ws.ws_row;
    } else if (answer.reply.width > 0 && answer.reply.height > 0) {
      answer.cell_width = answer.reply.width / ws.ws_col;
      answer.cell_height = answer.reply.height / ws.ws_row;
    }
  }
  return answer;
}

// Reads curses input without waiting.
class CursesInput final : public term::InputSource {
 public:
  int next() override {
    const int c = ::wgetch(stdscr);
    return c == ERR ? term::kNoInput : c;
  }
};

class TerminalBackend final : public Backend {
 public:
  explicit TerminalBackend(const TerminalConfig& config);
  ~TerminalBackend() override;
  TerminalBackend(const TerminalBackend&) = delete;
  TerminalBackend& operator=(const TerminalBackend&) = delete;

  void set_flush_hook(std::function<void()> hook) override { flush_hook_ = std::move(hook); }
  void set_mouse_sink(MouseSink* sink) override { sink_ = sink; }
  bool has_mouse() const override { return mouse_; }

  void present_text(const TextFrame& frame) override;
  void present_graphics(const GraphicsFrame& frame) override;

  bool key_waiting() override;
  std::uint8_t read_key() override;
  void mouse_polled() override;
  void drop_typed_keys() override;

  void bell() override { ::beep(); }
  void delay(int milliseconds) override;
  DateTime now() override;

  void suspend() override;
  void resume() override;

 private:
  struct Style {
    attr_t attrs = A_NORMAL;
    short pair = 0;
  };

  void setup_colours();
  void send_modes();
  bool read_input();
  void pump(bool flush_before_sleep);
  void handle_resize();
  void render();
  void render_notice();
  void render_graphics();
  void set_cursor_shape(CursorShape shape);
  void flush() {
    if (flush_hook_) flush_hook_();
  }

  TerminalConfig config_;
  std::unique_ptr<term::TerminalRestore> restore_;
  FILE* out_file_ = nullptr;
  FILE* in_file_ = nullptr;
  SCREEN* screen_ = nullptr;
  bool mouse_ = false;
  bool suspended_ = false;

  std::function<void()> flush_hook_;
  MouseSink* sink_ = nullptr;

  CursesInput input_;
  term::KeyDecoder decoder_;
  term::MouseTranslator mouse_translator_;
  std::deque<std::uint8_t> queue_;
  std::vector<MouseEvent> mouse_events_;
  bool idle_ = false;

  // What the program shows (want) and what is drawn on the terminal (shown).
  TextCells want_{};
  int want_x_ = 1, want_y_ = 1;
  CursorShape want_shape_ = CursorShape::Normal;
  TextCells shown_{};
  bool shown_valid_ = false;
  bool full_redraw_ = false;
  int cursor_shown_ = -1;  // curs_set value in force, -1 unknown
  bool too_small_ = false;

  bool graphics_shown_ = false;
  bool graphics_clear_ = false;  // clear the screen before the next picture
  GraphicsFrame graphics_{};
  std::vector<std::uint8_t> graphics_pixels_;
  std::vector<GraphicsText> graphics_texts_;
  std::string picture_erase_;  // what takes the picture on show away, when text comes back

  wchar_t glyph_[256] = {};
  Style style_[256] = {};

  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

TerminalBackend::TerminalBackend(const TerminalConfig& config) : config_(config) {
  if (!::isatty(config_.in_fd) || !::isatty(config_.out_fd)) {
    throw std::runtime_error("standard input and output must be a terminal (or run headless with --keys=FILE)");
  }
  // Save the modes and catch the signals before curses starts: curses then leaves SIGINT and
  // SIGTERM to us.
  restore_ = std::make_unique<term::TerminalRestore>(config_.in_fd, config_.out_fd);
  restore_->install();

  // The character set only: numbers are written and read in the C locale's form everywhere
  // (a decimal point, never the user's decimal comma). The glyphs of the PC screen (frames,
  // arrows, the degree sign) need UTF-8.
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(::nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");

  // Asked before curses reads the terminal, so that the answer does not arrive as keys.
  // A terminal that answers both draws sixel pictures as before; kitty pictures where it takes
  // those only.
  std::string typed;
  if (config_.sixel != SixelUse::Never || config_.kitty != KittyUse::Never) {
    const ProbeAnswer answer =
        probe_terminal(config_.in_fd, config_.out_fd, config_.probe_timeout_ms, config_.kitty != KittyUse::Never);
    if (config_.kitty == KittyUse::Always) {
      config_.graphics = kitty_encoder(answer.cell_width, answer.cell_height);
    } else if (config_.sixel == SixelUse::Always || (config_.sixel == SixelUse::Detect && answer.reply.sixel)) {
      config_.graphics = sixel_encoder(answer.cell_width, answer.cell_height);
    } else if (config_.kitty == KittyUse::Detect && answer.reply.kitty) {
      config_.graphics = kitty_encoder(answer.cell_width, answer.cell_height);
    }
    typed = answer.reply.other;
  }

  // Copies that a child program does not inherit.
  const int out_copy = ::fcntl(config_.out_fd, F_DUPFD_CLOEXEC, 0);
  const int in_copy = ::fcntl(config_.in_fd, F_DUPFD_CLOEXEC, 0);
  out_file_ = out_copy >= 0 ? ::fdopen(out_copy, "w") : nullptr;
  in_file_ = in_copy >= 0 ? ::fdopen(in_copy, "r") : nullptr;
  if (out_file_ != nullptr && in_file_ != nullptr) {
    screen_ = ::newterm(config_.term.empty() ? nullptr : config_.term.c_str(), out_file_, in_file_);
  }
  if (screen_ == nullptr) {
    if (out_file_ != nullptr)
      std::fclose(out_file_);
    else if (out_copy >= 0)
      ::close(out_copy);
    if (in_file_ != nullptr)
      std::fclose(in_file_);
    else if (in_copy >= 0)
      ::close(in_copy);
    const char* type = config_.term.empty() ? std::getenv("TERM") : config_.term.c_str();
    throw std::runtime_error(std::string("cannot use the terminal (type \"") + (type != nullptr ? type : "") + "\")");
  }
  ::set_term(screen_);
  ::raw();
  ::nonl();
  ::noecho();
  ::keypad(stdscr, TRUE);
  ::nodelay(stdscr, TRUE);
  ::intrflush(stdscr, FALSE);
  ::set_escdelay(25);
  // Keys typed while the probe waited are read first, in their order. Curses hands back what is
  // pushed back as it is, so the terminal's key sequences (F1, the arrows ...) are turned into
  // its key codes here: the shortest sequence that names a key (curses also names a key by any
  // longer string that starts with its sequence).
  std::vector<int> typed_keys;
  for (std::size_t i = 0; i < typed.size();) {
    int code = 0;
    std::size_t length = 1;
    if (typed[i] == '\x1b') {
      const std::size_t longest = std::min<std::size_t>(typed.size() - i, 16);
      for (std::size_t n = 2; n <= longest && code <= 0; ++n) {
        code = ::key_defined(typed.substr(i, n).c_str());
        length = n;
      }
    }
    if (code <= 0) {
      code = static_cast<unsigned char>(typed[i]);
      length = 1;
    }
    typed_keys.push_back(code);
    i += length;
  }
  for (auto c = typed_keys.rbegin(); c != typed_keys.rend(); ++c) ::ungetch(*c);

  for (int c = 0; c < 256; ++c) {
    const char32_t u = cp437_to_unicode(static_cast<unsigned char>(c));
    glyph_[c] = u == 0 ? L' ' : static_cast<wchar_t>(u);
  }
  setup_colours();

  if (config_.mouse) {
    ::mousemask(ALL_MOUSE_EVENTS | REPORT_MOUSE_POSITION, nullptr);
    ::mouseinterval(0);
    mouse_ = ::has_mouse();
  }

  // Everything the signal handler must undo, computed now.
  std::string reset = "\x1b[?1003l\x1b[?1002l\x1b[?1006l\x1b[?1000l\x1b[?1036l";
  reset += capability("rmkx");
  const std::string sgr0 = capability("sgr0");
  reset += sgr0.empty() ? "\x1b[0m" : sgr0;
  const std::string cnorm = capability("cnorm");
  reset += cnorm.empty() ? "\x1b[?25h" : cnorm;
  if (!capability("smcup").empty()) reset += capability("rmcup");
  restore_->set_reset(reset);

  too_small_ = COLS < kScreenCols || LINES < kScreenRows;
  for (Cell& c : want_) c = Cell{' ', 0x07};
  ::werase(stdscr);
  if (too_small_) {
    render_notice();
  } else {
    ::wnoutrefresh(stdscr);
    ::doupdate();
  }
  send_modes();
}

TerminalBackend::~TerminalBackend() {
  restore_->disarm();
  if (!suspended_) {
    if (!picture_erase_.empty()) write_fd(config_.out_fd, picture_erase_);
    write_fd(config_.out_fd, kModesOff);
    ::endwin();
  }
  ::delscreen(screen_);
  std::fclose(out_file_);
  std::fclose(in_file_);
}

void TerminalBackend::setup_colours() {
  const bool colours = ::has_colors() && ::start_color() == OK;
  const bool sixteen = colours && COLORS >= 16 && COLOR_PAIRS >= 1 + 16 * 8;
  if (colours) {
    const int fgs = sixteen ? 16 : 8;
    for (int bg = 0; bg < 8; ++bg) {
      for (int fg = 0; fg < fgs; ++fg) {
        const int pair = 1 + fg + fgs * bg;
        if (pair >= COLOR_PAIRS) continue;
        ::init_pair(static_cast<short>(pair), static_cast<short>(kCursesColour[fg & 7] + (fg & 8)), kCursesColour[bg]);
      }
    }
  }
  for (int a = 0; a < 256; ++a) {
    const int fg = a & 0x0F;
    const int bg = (a >> 4) & 0x07;
    Style s;
    if (a & 0x80) s.attrs |= A_BLINK;
    if (sixteen) {
      s.pair = static_cast<short>(1 + fg + 16 * bg);
    } else if (colours) {
      const int pair = 1 + (fg & 7) + 8 * bg;
      s.pair = static_cast<short>(pair < COLOR_PAIRS ? pair : 0);
      if (fg & 8) s.attrs |= A_BOLD;
    } else {
      // No colours: light on dark as normal, a coloured background as reverse.
      if (fg & 8) s.attrs |= A_BOLD;
      if (bg != 0) s.attrs |= A_REVERSE;
    }
    style_[a] = s;
  }
}

void TerminalBackend::send_modes() {
  std::string modes = kModesOn;
  if (mouse_) modes += kMouseOn;
  write_fd(config_.out_fd, modes);
}

void TerminalBackend::set_cursor_shape(CursorShape shape) {
  const int want = shape == CursorShape::Hidden ? 0 : shape == CursorShape::Normal ? 1 : 2;
  if (want == cursor_shown_) return;
  if (::curs_set(want) == ERR && want == 2) ::curs_set(1);
  cursor_shown_ = want;
}

void TerminalBackend::present_text(const TextFrame& frame) {
  // A new picture is activity: a program that draws between its polls is at work, not waiting.
  if ((frame.cells != nullptr && *frame.cells != want_) || frame.cursor_x != want_x_ || frame.cursor_y != want_y_ ||
      frame.cursor != want_shape_) {
    idle_ = false;
  }
  if (frame.cells != nullptr) want_ = *frame.cells;
  want_x_ = frame.cursor_x;
  want_y_ = frame.cursor_y;
  want_shape_ = frame.cursor;
  if (graphics_shown_) {
    graphics_shown_ = false;
    full_redraw_ = true;
    mouse_translator_.set_geometry({});
    // A picture the terminal keeps apart from its text (kitty's) is taken away.
    if (!picture_erase_.empty() && !suspended_) write_fd(config_.out_fd, picture_erase_);
    picture_erase_.clear();
  }
  if (suspended_ || too_small_) return;
  render();
}

void TerminalBackend::render() {
  if (full_redraw_) {
    ::werase(stdscr);
    ::clearok(curscr, TRUE);
    shown_valid_ = false;
    full_redraw_ = false;
  }
  for (int i = 0; i < kScreenCols * kScreenRows; ++i) {
    const Cell c = want_[static_cast<std::size_t>(i)];
    if (shown_valid_ && c == shown_[static_cast<std::size_t>(i)]) continue;
    const wchar_t text[2] = {glyph_[c.ch], L'\0'};
    const Style& s = style_[c.attr];
    cchar_t cc;
    ::setcchar(&cc, text, s.attrs, s.pair, nullptr);
    // The last cell of the terminal reports ERR (the cursor cannot move past it) but is drawn.
    ::mvwadd_wch(stdscr, i / kScreenCols, i % kScreenCols, &cc);
  }
  shown_ = want_;
  shown_valid_ = true;
  const int x = want_x_ < 1 ? 1 : want_x_ > kScreenCols ? kScreenCols : want_x_;
  const int y = want_y_ < 1 ? 1 : want_y_ > kScreenRows ? kScreenRows : want_y_;
  ::wmove(stdscr, y - 1, x - 1);
  set_cursor_shape(want_shape_);
  ::wnoutrefresh(stdscr);
  ::doupdate();
}

void TerminalBackend::render_notice() {
  ::werase(stdscr);
  ::clearok(curscr, TRUE);
  ::wattrset(stdscr, A_NORMAL);
  const std::string notice = "STELNAV needs a terminal of at least 80 x 25 characters; this one is " +
                             std::to_string(COLS) + " x " + std::to_string(LINES) + ".";
  // Broken into lines at blanks for a narrow terminal.
  int row = 0;
  std::size_t pos = 0;
  const std::size_t width = COLS > 0 ? static_cast<std::size_t>(COLS) : 1;
  while (pos < notice.size() && row < LINES) {
    std::size_t len = notice.size() - pos;
    if (len > width) {
      const std::size_t blank = notice.rfind(' ', pos + width);
      len = blank != std::string::npos && blank > pos ? blank - pos : width;
    }
    ::mvwaddnstr(stdscr, row++, 0, notice.c_str() + pos, static_cast<int>(len));
    pos += len;
    while (pos < notice.size() && notice[pos] == ' ') ++pos;
  }
  set_cursor_shape(CursorShape::Hidden);
  ::wnoutrefresh(stdscr);
  ::doupdate();
  shown_valid_ = false;
}

void TerminalBackend::present_graphics(const GraphicsFrame& frame) {
  if (!config_.graphics || frame.pixels == nullptr || frame.width <= 0 || frame.height <= 0) {
    return;
  }
  // Kept, so that a resize can show it again.
  const std::size_t n = static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height);
  graphics_pixels_.assign(frame.pixels, frame.pixels + n);
  graphics_ = frame;
  graphics_.pixels = graphics_pixels_.data();
  if (frame.texts != nullptr) {
    graphics_texts_ = *frame.texts;
    graphics_.texts = &graphics_texts_;
  }
  if (!graphics_shown_) graphics_clear_ = true;  // nothing of the text screen stays beside the picture
  graphics_shown_ = true;
  if (suspended_ || too_small_) return;
  render_graphics();
}

void TerminalBackend::render_graphics() {
  TerminalPicture picture = config_.graphics(graphics_, COLS, LINES);
  if (picture.bytes.empty()) return;
  // The picture is written past curses: start from plain attributes, end in them, and let curses
  // redraw everything when text comes back.
  set_cursor_shape(CursorShape::Hidden);
  ::vidattr(A_NORMAL);
  if (graphics_clear_) {
    ::werase(stdscr);
    ::clearok(curscr, TRUE);
    graphics_clear_ = false;
  }
  ::wnoutrefresh(stdscr);
  ::doupdate();
  picture.bytes += "\x1b[0m";
  write_fd(config_.out_fd, picture.bytes);
  picture_erase_ = picture.erase;
  shown_valid_ = false;
  full_redraw_ = true;
  mouse_translator_.set_geometry({picture.cols > 0 ? picture.cols : COLS, picture.rows > 0 ? picture.rows : LINES,
                                  picture.width > 0 ? picture.width : graphics_.width,
                                  picture.height > 0 ? picture.height : graphics_.height});
}

void TerminalBackend::handle_resize() {
  too_small_ = COLS < kScreenCols || LINES < kScreenRows;
  shown_valid_ = false;
  full_redraw_ = true;
  if (suspended_) return;
  if (too_small_) {
    render_notice();
  } else if (graphics_shown_) {
    ::werase(stdscr);
    ::clearok(curscr, TRUE);
    ::wnoutrefresh(stdscr);
    ::doupdate();
    render_graphics();
  } else {
    render();
  }
}

bool TerminalBackend::read_input() {
  bool any = false;
  for (;;) {
    const term::TermEvent e = decoder_.next(input_);
    switch (e.kind) {
      case term::TermEvent::Kind::None:
        return any;
      case term::TermEvent::Kind::Key:
        queue_.insert(queue_.end(), e.bytes, e.bytes + e.length);
        break;
      case term::TermEvent::Kind::Mouse: {
        MEVENT m{};
        if (::getmouse(&m) == OK) {
          mouse_events_.clear();
          mouse_translator_.translate(m.x, m.y, m.bstate, mouse_events_);
          if (sink_ != nullptr) {
            for (const MouseEvent& ev : mouse_events_) sink_->mouse_event(ev);
          }
        }
        break;
      }
      case term::TermEvent::Kind::Resize:
        handle_resize();
        break;
      case term::TermEvent::Kind::Ignored:
        break;
    }
    any = true;
  }
}

void TerminalBackend::pump(bool flush_before_sleep) {
  if (suspended_) return;
  if (read_input()) {
    idle_ = false;
    return;
  }
  if (!idle_) {
    // The first empty poll after activity: the program may still be busy; answer at once.
    idle_ = true;
    return;
  }
  if (flush_before_sleep) flush();
  pollfd p{config_.in_fd, POLLIN, 0};
  ::poll(&p, 1, config_.idle_sleep_ms);  // a signal (a resize) ends it early as well
  if (read_input()) idle_ = false;
}

bool TerminalBackend::key_waiting() {
  flush();
  if (!queue_.empty()) return true;
  pump(false);
  return !queue_.empty();
}

std::uint8_t TerminalBackend::read_key() {
  while (queue_.empty()) {
    if (suspended_) return 0;
    key_waiting();
  }
  const std::uint8_t b = queue_.front();
  queue_.pop_front();
  return b;
}

void TerminalBackend::mouse_polled() { pump(true); }

void TerminalBackend::drop_typed_keys() {
  if (suspended_) return;
  read_input();
  queue_.clear();
}

void TerminalBackend::delay(int milliseconds) {
  flush();
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

DateTime TerminalBackend::now() {
  if (!config_.clock) return system_now();
  const auto elapsed =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started_);
  return add_milliseconds(*config_.clock, elapsed.count());
}

void TerminalBackend::suspend() {
  if (suspended_) return;
  write_fd(config_.out_fd, kChildModesOff);
  ::def_prog_mode();
  ::endwin();
  restore_->set_armed(false);
  suspended_ = true;
}

void TerminalBackend::resume() {
  if (!suspended_) return;
  suspended_ = false;
  restore_->set_armed(true);
  ::reset_prog_mode();
  // A child that ended badly may have left its modes on; what was typed meanwhile was meant for
  // it.
  write_fd(config_.out_fd, kChildModesOff);
  ::flushinp();
  queue_.clear();
  decoder_ = term::KeyDecoder();
  mouse_translator_.release_all();
  // The child may have left anything on the screen: draw everything again.
  cursor_shown_ = -1;
  too_small_ = COLS < kScreenCols || LINES < kScreenRows;
  shown_valid_ = false;
  full_redraw_ = true;
  if (too_small_)
    render_notice();
  else if (graphics_shown_)
    handle_resize();
  else
    render();
  // curses turns its own mouse mode on again at the refresh, but not "any motion" or "Esc for
  // Meta": those follow it.
  send_modes();
}

}  // namespace

GraphicsEncoder halfblock_encoder() {
  return [](const GraphicsFrame& frame, int cols, int rows) {
    // The whole terminal, and never less than the text screen's 80 x 25 cells: a larger terminal
    // shows the picture finer.
    cols = std::max(cols, kScreenCols);
    rows = std::max(rows, kScreenRows);
    const std::vector<HalfBlockCell> cells = render_halfblocks(frame, cols, rows);
    return TerminalPicture{halfblock_bytes(cells, cols), cols, rows, 0, 0};
  };
}

GraphicsEncoder kitty_encoder(int cell_width, int cell_height) {
  return [cell_width, cell_height](const GraphicsFrame& frame, int cols, int rows) {
    if (cell_width <= 0 || cell_height <= 0) {
      // The cells' size is not known: the picture scaled onto the 80 x 25 cells of the screen.
      return TerminalPicture{
          kitty_page(frame, kScreenCols, kScreenRows), kScreenCols, kScreenRows, 0, 0, std::string(kKittyErase)};
    }
    return TerminalPicture{kitty_page(frame),       cols, rows, cols * cell_width, rows * cell_height,
                           std::string(kKittyErase)};
  };
}

GraphicsEncoder sixel_encoder(int cell_width, int cell_height) {
  return [cell_width, cell_height](const GraphicsFrame& frame, int cols, int rows) {
    if (cell_width <= 0 || cell_height <= 0) {
      return TerminalPicture{sixel_page(frame), kScreenCols, kScreenRows, 0, 0};
    }
    return TerminalPicture{sixel_page(frame), cols, rows, cols * cell_width, rows * cell_height};
  };
}

TerminalConfig terminal_config(const Options& options) {
  TerminalConfig config;
  config.mouse = !options.no_mouse;
  config.clock = options.clock;
  config.graphics = halfblock_encoder();
  const auto is_set = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
  };
  const char* forced = std::getenv("STELNAV_GRAPHICS");
  const std::string choice = forced != nullptr ? forced : "";
  config.sixel = SixelUse::Never;
  config.kitty = KittyUse::Never;
  if (options.no_graphics || choice == "halfblocks") {
    // half blocks, nothing asked
  } else if (choice == "sixel") {
    config.sixel = SixelUse::Always;
  } else if (choice == "kitty") {
    config.kitty = KittyUse::Always;
  } else if (!is_set("TMUX") && !is_set("STY")) {
    config.sixel = SixelUse::Detect;
    config.kitty = KittyUse::Detect;
  }
  return config;
}

std::unique_ptr<Backend> make_terminal_backend(const TerminalConfig& config) {
  return std::make_unique<TerminalBackend>(config);
}

std::unique_ptr<Backend> make_terminal_backend(const Options& options) {
  return make_terminal_backend(terminal_config(options));
}

}  // namespace platform
