/*
 * Checks how command-line words become platform options and how platform::run turns the end of a
 * program into an exit code. The first tests call parse_options directly; the RunTest ones go
 * through platform::run, with a key file, a dump file and a printer file in a temporary folder and
 * with both output streams captured. A body given to run receives the Machine made from the
 * options, so it can check the devices from inside and hand a result out as its exit code.
 */
#include "platform/machine.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "tests/support/temp_dir.h"

namespace {

using platform::Options;
using platform::parse_options;
using test_support::TempDir;

// Holds an argv whose pointers lead into the strings of words, so words must not change once argv
// is filled. A copy of the struct would still point into the strings of the first one.
struct Args {
  explicit Args(std::vector<std::string> a) : words(std::move(a)) {
    // The program name has to go in before the pointers are taken: an insert afterwards would move
    // the strings. No null pointer closes argv, so a reader must go by argc.
    words.insert(words.begin(), "prog");
    for (auto& w : words) argv.push_back(w.data());
  }
  int argc() const { return static_cast<int>(argv.size()); }
  std::vector<std::string> words;
  std::vector<char*> argv;
};

TEST(Options, PlatformWordsAreTakenOutAndTheRestKept) {
  // Platform options stand between the program's own words to show that order does not matter.
  // "-x" has a single dash and stays with the program, and the printer value keeps its bar and
  // blanks.
  Args a({"S", "--keys=k.txt", "54.5", "--dump=out.txt", "--attrs", "--no-mouse", "--printer=|lpr -P x",
          "--printer-format=pdf", "--clock=2024-02-29T23:59:30", "--save-limit=100", "-x", "A"});
  std::vector<std::string> words;
  Options o = parse_options(a.argc(), a.argv.data(), words);
  EXPECT_EQ(words, (std::vector<std::string>{"S", "54.5", "-x", "A"}));
  EXPECT_EQ(o.keys, "k.txt");
  EXPECT_EQ(o.dump, "out.txt");
  EXPECT_TRUE(o.attrs);
  EXPECT_TRUE(o.no_mouse);
  EXPECT_EQ(o.printer, "|lpr -P x");
  EXPECT_EQ(o.printer_format, platform::PrinterFormat::Pdf);
  ASSERT_TRUE(o.clock);
  EXPECT_EQ(o.clock->year, 2024);
  EXPECT_EQ(o.clock->month, 2);
  EXPECT_EQ(o.clock->day, 29);
  EXPECT_EQ(o.clock->hour, 23);
  EXPECT_EQ(o.clock->minute, 59);
  EXPECT_EQ(o.clock->second, 30);
  // The option carries no weekday; it is worked out from the date, with Thursday as 4.
  EXPECT_EQ(o.clock->day_of_week, 4);  // a Thursday
  EXPECT_EQ(o.save_limit, 100u);
  EXPECT_FALSE(o.help);

  Args none({"K"});
  Options d = parse_options(none.argc(), none.argv.data(), words);
  EXPECT_FALSE(d.keys);
  EXPECT_EQ(d.dump, "-");
  EXPECT_FALSE(d.clock);
  EXPECT_FALSE(d.printer_format);
  // The vector still held the four words of the first call, so this also shows that parse_options
  // replaces its contents instead of adding to them.
  EXPECT_EQ(words, std::vector<std::string>{"K"});
}

TEST(Options, BadOptionsAreRefusedReadably) {
  struct Case {
    const char* arg;
    const char* message_part;
  };
  // An empty value counts as a missing one, and a flag refuses any value. Dates are checked
  // against the calendar: 29 February passes in 2024 but not in 2023, and hour 24 is out of range.
  // Format names must match in lower case.
  const Case cases[] = {
      {"--x", "unknown option --x"},
      {"--keyz=a", "unknown option --keyz"},
      {"--", "unknown option --"},
      {"--keys", "--keys needs a value"},
      {"--keys=", "--keys needs a value"},
      {"--attrs=1", "--attrs takes no value"},
      {"--help=me", "--help takes no value"},
      {"--clock=2024-02-30T10:00:00", "no such date"},
      {"--clock=2023-02-29T10:00:00", "no such date"},
      {"--clock=2024-01-01T24:00:00", "no such date"},
      {"--clock=2024-01-01 10:00:00", "YYYY-MM-DDTHH:MM:SS"},
      {"--clock=2024-1-01T10:00:00", "YYYY-MM-DDTHH:MM:SS"},
      {"--save-limit=-5", "whole number"},
      {"--save-limit=12k", "whole number"},
      {"--printer-format=ps", "--printer-format wants raw, text or pdf"},
      {"--printer-format=PDF", "--printer-format wants raw, text or pdf"},
      {"--printer-format", "--printer-format needs a value"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arg);
    Args a({c.arg});
    std::vector<std::string> words;
    try {
      parse_options(a.argc(), a.argv.data(), words);
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.message_part), std::string::npos) << e.what();
    }
  }
}

// platform::run with a headless machine: how a program's end becomes the exit code.
class RunTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so a test may overwrite the key file without
  // disturbing the others. The file holds a single key, which the test of a used-up script relies
  // on.
  RunTest() {
    keys = dir.file("keys.txt");
    test_support::write_file(keys, "\"x\"");
  }
  // Puts the extra words after the three file options and runs the body. The captured texts
  // replace those of the previous call, so out and err must be checked before the next run.
  int run(std::vector<std::string> extra,
          const std::function<int(platform::Machine&, const std::vector<std::string>&)>& body) {
    std::vector<std::string> args = {"--keys=" + keys, "--dump=" + dir.file("dump.txt"),
                                     "--printer=" + dir.file("p.prn")};
    args.insert(args.end(), extra.begin(), extra.end());
    Args a(args);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    int code = platform::run(a.argc(), a.argv.data(), "prog", "Usage: prog [X]\n", body);
    out = testing::internal::GetCapturedStdout();
    err = testing::internal::GetCapturedStderr();
    return code;
  }
  TempDir dir;
  std::string keys, out, err;
};

TEST_F(RunTest, ExitCodes) {
  std::vector<std::string> seen;
  EXPECT_EQ(run({"W1", "W2"},
                [&](platform::Machine& m, const std::vector<std::string>& w) {
                  seen = w;
                  EXPECT_TRUE(m.headless());
                  return 7;
                }),
            7);
  EXPECT_EQ(seen, (std::vector<std::string>{"W1", "W2"}));
  EXPECT_EQ(err, "");

  // The code carried by Halt becomes the exit code unchanged, and nothing after the throw in the
  // body runs.
  EXPECT_EQ(run({}, [](platform::Machine&, const std::vector<std::string>&) -> int { throw platform::Halt{11}; }), 11);

  EXPECT_EQ(run({},
                [](platform::Machine& m, const std::vector<std::string>&) {
                  m.screen().READKEY();
                  m.screen().READKEY();  // the key file has one key: the run ends with 3
                  return 0;
                }),
            3);

  // The number of an IoError serves twice, as the exit code and in the message. Any other standard
  // exception, as in the run after this one, gives exit code 1 and a message that starts with the
  // program name.
  EXPECT_EQ(run({},
                [](platform::Machine&, const std::vector<std::string>&) -> int {
                  throw platform::IoError(2, "File not found: SONNEDAT.DAT");
                }),
            2);
  EXPECT_EQ(err, "Runtime error 2: File not found: SONNEDAT.DAT\n");

  EXPECT_EQ(
      run({},
          [](platform::Machine&, const std::vector<std::string>&) -> int { throw std::runtime_error("out of order"); }),
      1);
  EXPECT_EQ(err, "prog: out of order\n");
}

TEST_F(RunTest, HelpVersionAndBadOptionsDoNotStartTheProgram) {
  // Shared by the four runs and checked once at the end, so a start in any one of them is noticed.
  bool started = false;
  auto body = [&](platform::Machine&, const std::vector<std::string>&) {
    started = true;
    return 0;
  };
  EXPECT_EQ(run({"--help"}, body), 0);
  // rfind with start 0 can match only at the front, so this asks whether the output begins with
  // the usage text; the list of platform options is looked for separately.
  EXPECT_EQ(out.rfind("Usage: prog [X]\n", 0), 0u);
  EXPECT_NE(out.find("--keys=FILE"), std::string::npos);
  EXPECT_EQ(run({"--version"}, body), 0);
  EXPECT_EQ(out, "prog 1.0.0\n");
  EXPECT_EQ(run({"--bogus"}, body), 2);
  EXPECT_EQ(err, "prog: unknown option --bogus (--help lists the options)\n");
  // The fault is on the second line, hence 2:1 in the message. The key file is parsed before the
  // body is called, so a bad one ends the run with 2, like a bad option.
  test_support::write_file(keys, "\"x\"\n\"unterminated");
  EXPECT_EQ(run({}, body), 2);
  EXPECT_EQ(err, "prog: " + keys + ":2:1: unterminated string\n");
  EXPECT_FALSE(started);
}

TEST_F(RunTest, MachineIsWiredFromTheOptions) {
  EXPECT_EQ(run({"--save-limit=10", "--no-mouse"},
                [](platform::Machine& m, const std::vector<std::string>&) {
                  // Eleven columns by one row exceed the limit of 10, and ten just fit. The
                  // refused call must take nothing from the limit, or the second one would fail
                  // too.
                  EXPECT_FALSE(m.screen().SAVEWINDOW(1, 1, 11, 1));
                  EXPECT_TRUE(m.screen().SAVEWINDOW(1, 1, 10, 1));
                  EXPECT_FALSE(m.mouse().installed());
                  EXPECT_EQ(m.printer().status(0), platform::kPrinterNotBusy | platform::kPrinterSelected);
                  return 0;
                }),
            0);
  EXPECT_EQ(run({"--clock=2030-06-01T12:00:00"},
                [](platform::Machine& m, const std::vector<std::string>&) {
                  // The delay is in milliseconds and moves the machine's clock on: 12:00:00 plus
                  // 60000 ms is 12:01:00, so the body returns minute 1 as the exit code.
                  m.screen().DELAY(60000);
                  EXPECT_TRUE(m.mouse().installed());
                  return m.now().minute;
                }),
            1);
  // The graphics device finds its adapter unless --no-graphics says there is none.
  for (bool without : {false, true}) {
    SCOPED_TRACE(without);
    std::vector<std::string> words;
    if (without) words.push_back("--no-graphics");
    EXPECT_EQ(run(words,
                  [](platform::Machine& m, const std::vector<std::string>&) {
                    int driver = 0, mode = 0;
                    m.graphics().INITGRAPH(driver, mode, "");
                    int result = m.graphics().GRAPHRESULT();
                    m.graphics().CLOSEGRAPH();
                    // The body can report only through its exit code, so the result is folded into
                    // three values: 1 for no adapter, 0 for success, and 2 for any other graphics
                    // error, which matches neither expectation.
                    return result == platform::grNotDetected ? 1 : result == 0 ? 0 : 2;
                  }),
              without ? 1 : 0);
  }
}

}  // namespace
