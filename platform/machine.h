// One program run's stand-in for the PC: the backend chosen by the platform options, and the
// cell screen, mouse driver, printer port and clock over it. Created by platform::run, passed by
// reference to the program; there is no global.
//
// Platform options are the words of the command line that begin with "--"; they are taken out
// before the program sees its arguments:
//   --keys=FILE      run headless, input from FILE ("-" = standard input), DELAY takes no time
//   --dump=FILE      where screen dumps go (default standard output)
//   --attrs          dumps also carry the attribute of every cell
//   --no-mouse       behave as if no mouse driver were installed
//   --printer=SINK   printer sink (see printer.h)
//   --printer-format=raw|text|pdf   what the sink gets (see printer.h)
//   --clock=YYYY-MM-DDTHH:MM:SS   the run's clock starts there (headless and terminal)
//   --save-limit=N   a saved screen rectangle of more than N cells is refused (tests)
//   --no-graphics    behave as if no graphics adapter were installed
//   --handover=FILE  run headless as a child of another program of the suite (platform/handover.h)
//   --help, --version
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/child.h"
#include "platform/graphics.h"
#include "platform/mouse_driver.h"
#include "platform/printer.h"
#include "platform/screen.h"

namespace platform {

struct Options {
  std::optional<std::string> keys;  // set: headless run
  std::string dump = "-";
  bool attrs = false;
  bool no_mouse = false;
  bool no_graphics = false;
  std::string printer;                          // empty: STELNAV_PRINTER or printer.prn
  std::optional<PrinterFormat> printer_format;  // none: STELNAV_PRINTER_FORMAT or the sink's name
  std::optional<DateTime> clock;
  std::optional<std::size_t> save_limit;
  std::optional<std::string> handover;  // set: a headless child's run
  bool help = false;
  bool version = false;
};

// Splits argv into the platform options and the program's own words (argv[0] excluded).
// Throws std::invalid_argument with a readable message for an unknown or malformed option.
Options parse_options(int argc, char** argv, std::vector<std::string>& words);

class Machine {
 public:
  explicit Machine(const Options& options);
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  Backend& backend() { return *backend_; }
  Screen& screen() { return *screen_; }
  MouseDriver& mouse() { return *mouse_; }
  Graphics& graphics() { return *graphics_; }
  PrinterPort& printer() { return *printer_; }
  DateTime now() { return backend_->now(); }

  bool headless() const { return headless_; }
  const Options& options() const { return options_; }

  // Starts the program `name` of the suite (the file of that name in the directory of the running
  // executable) with the program's own words, and waits for it (platform/child.h). The child gets
  // the platform words of this run (child_platform_words) before its own.
  // - In a terminal the terminal is handed over (our modes off, curses ended) and taken back
  //   after: modes off again, typed-ahead input dropped, held mouse buttons forgotten, the whole
  //   picture drawn again, our modes on.
  // - In a headless run the child runs headless on the tokens not taken yet and appends its dumps
  //   to ours, numbering on; the tokens it did not take come back here. A child that ends with 3
  //   (its keys ran out) or 4 (a token it did not take) ends this run the same way (Halt).
  ChildResult run_child(const std::string& name, const std::vector<std::string>& words);

 private:
  ChildResult run_headless_child(const std::filesystem::path& path, std::vector<std::string> words);

  Options options_;
  bool headless_ = false;
  std::unique_ptr<Backend> backend_;
  std::unique_ptr<Screen> screen_;
  std::unique_ptr<MouseDriver> mouse_;
  std::unique_ptr<PrinterPort> printer_;
  std::unique_ptr<Graphics> graphics_;
};

// Runs a program of the suite: parses the platform options (answers --help and --version itself,
// with `usage` as the text of --help), builds the machine, calls body with the program's own words,
// and returns the exit code: body's result, the code of a Halt, 2 for bad options, or the number
// of an IoError (reported on standard error after the terminal is restored).
int run(int argc, char** argv, const std::string& program, const std::string& usage,
        const std::function<int(Machine&, const std::vector<std::string>&)>& body);

}  // namespace platform
