#include "platform/machine.h"

#include <charconv>
#include <cstdio>
#include <iostream>
#include <stdexcept>

#include "platform/errors.h"
#include "platform/headless.h"
#include "platform/terminal.h"

#ifndef STELNAV_VERSION
#define STELNAV_VERSION "0"
#endif

namespace platform {

namespace {

constexpr const char* kPlatformUsage =
    "Platform options:\n"
    "  --keys=FILE      run headless: no terminal, keys from FILE (- = standard input)\n"
    "  --dump=FILE      where screen dumps go (default standard output)\n"
    "  --attrs          dumps also carry the attribute of every cell\n"
    "  --no-mouse       behave as if no mouse were installed\n"
    "  --printer=SINK   printer: a file (appended), a device, |command, or none\n"
    "  --printer-format=raw|text|pdf   the printer's bytes as they are, as text, or as PDF pages\n"
    "  --clock=YYYY-MM-DDTHH:MM:SS   the run's clock starts there\n"
    "  --save-limit=N   refuse to save a screen rectangle of more than N cells\n"
    "  --no-graphics    behave as if no graphics adapter were installed\n"
    "  --handover=FILE  run headless as a child of a program of the suite, which wrote FILE\n"
    "  --help           this text\n"
    "  --version        the program's name and version\n";

// Two-digit or four-digit field of a date, at a fixed place.
bool digits(const std::string& s, std::size_t at, std::size_t n, int& value) {
  if (at + n > s.size()) return false;
  for (std::size_t i = at; i < at + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
  }
  value = std::stoi(s.substr(at, n));
  return true;
}

DateTime parse_clock(const std::string& value) {
  const std::string bad = "--clock wants YYYY-MM-DDTHH:MM:SS, not \"" + value + "\"";
  DateTime t;
  if (value.size() != 19 || value[4] != '-' || value[7] != '-' || value[10] != 'T' || value[13] != ':' ||
      value[16] != ':' || !digits(value, 0, 4, t.year) || !digits(value, 5, 2, t.month) ||
      !digits(value, 8, 2, t.day) || !digits(value, 11, 2, t.hour) || !digits(value, 14, 2, t.minute) ||
      !digits(value, 17, 2, t.second)) {
    throw std::invalid_argument(bad);
  }
  // Normalising through the calendar also gives the day of the week; a date that does not exist
  // (February 30th, 25 o'clock) comes back changed and is refused.
  DateTime n = add_milliseconds(t, 0);
  if (n.year != t.year || n.month != t.month || n.day != t.day || n.hour != t.hour || n.minute != t.minute ||
      n.second != t.second || t.year < 1) {
    throw std::invalid_argument("--clock: no such date and time: " + value);
  }
  return n;
}

std::size_t parse_count(const std::string& name, const std::string& value) {
  std::size_t n = 0;
  auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
  if (value.empty() || ec != std::errc{} || end != value.data() + value.size()) {
    throw std::invalid_argument(name + " wants a whole number, not \"" + value + "\"");
  }
  return n;
}

}  // namespace

Options parse_options(int argc, char** argv, std::vector<std::string>& words) {
  Options o;
  words.clear();
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg.rfind("--", 0) != 0) {
      words.push_back(std::move(arg));
      continue;
    }
    std::string name = arg;
    std::optional<std::string> value;
    if (auto eq = arg.find('='); eq != std::string::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
    }
    auto need_value = [&]() -> const std::string& {
      if (!value || value->empty()) throw std::invalid_argument(name + " needs a value: " + name + "=...");
      return *value;
    };
    auto no_value = [&] {
      if (value) throw std::invalid_argument(name + " takes no value");
    };
    if (name == "--keys") {
      o.keys = need_value();
    } else if (name == "--dump") {
      o.dump = need_value();
    } else if (name == "--attrs") {
      no_value();
      o.attrs = true;
    } else if (name == "--no-mouse") {
      no_value();
      o.no_mouse = true;
    } else if (name == "--printer") {
      o.printer = need_value();
    } else if (name == "--printer-format") {
      o.printer_format = parse_printer_format(need_value());
      if (!o.printer_format)
        throw std::invalid_argument("--printer-format wants raw, text or pdf, not \"" + *value + "\"");
    } else if (name == "--clock") {
      o.clock = parse_clock(need_value());
    } else if (name == "--no-graphics") {
      no_value();
      o.no_graphics = true;
    } else if (name == "--handover") {
      o.handover = need_value();
    } else if (name == "--save-limit") {
      o.save_limit = parse_count(name, need_value());
    } else if (name == "--help") {
      no_value();
      o.help = true;
    } else if (name == "--version") {
      no_value();
      o.version = true;
    } else {
      throw std::invalid_argument("unknown option " + name + " (--help lists the options)");
    }
  }
  return o;
}

Machine::Machine(const Options& options)
    : options_(options), headless_(options.keys.has_value() || options.handover.has_value()) {
  if (headless_) {
    backend_ = HeadlessBackend::from_options(options);
  } else {
    backend_ = make_terminal_backend(options);
  }
  screen_ = std::make_unique<Screen>(*backend_);
  if (options.save_limit) screen_->set_save_limit(*options.save_limit);
  mouse_ = std::make_unique<MouseDriver>(*backend_, !options.no_mouse);
  const std::string sink = printer_sink(options.printer);
  printer_ = std::make_unique<PrinterPort>(sink, printer_format(sink, options.printer_format));
  graphics_ = std::make_unique<Graphics>(*screen_, *mouse_);
  if (options.no_graphics) graphics_->set_adapter_present(false);
}

Machine::~Machine() = default;

int run(int argc, char** argv, const std::string& program, const std::string& usage,
        const std::function<int(Machine&, const std::vector<std::string>&)>& body) {
  std::vector<std::string> words;
  Options options;
  try {
    options = parse_options(argc, argv, words);
  } catch (const std::invalid_argument& e) {
    std::cerr << program << ": " << e.what() << '\n';
    return 2;
  }
  if (options.help) {
    std::cout << usage;
    if (!usage.empty() && usage.back() != '\n') std::cout << '\n';
    std::cout << '\n' << kPlatformUsage;
    return 0;
  }
  if (options.version) {
    // The program's name and the version of the suite it belongs to.
    std::cout << program << ' ' << STELNAV_VERSION << '\n';
    return 0;
  }

  int code = 0;
  std::string message;
  std::optional<Machine> machine;
  try {
    try {
      machine.emplace(options);
    } catch (const HeadlessSetupError& e) {
      std::cerr << program << ": " << e.what() << '\n';
      return 2;
    }
    code = body(*machine, words);
  } catch (const Halt& h) {
    code = h.code;
  } catch (const IoError& e) {
    code = e.number();
    message = "Runtime error " + std::to_string(e.number()) + ": " + e.what();
  } catch (const std::exception& e) {
    code = 1;
    message = program + ": " + e.what();
  } catch (...) {
    code = 1;
    message = program + ": ended by an unknown failure";
  }
  // The terminal is put back in order before anything is said about how the run ended.
  machine.reset();
  if (!message.empty()) std::cerr << message << '\n';
  return code;
}

}  // namespace platform
