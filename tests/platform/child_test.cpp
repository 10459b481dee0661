// Child programs: how a started program ends (exit code, death by a signal, not started), what it
// gets (its words as they are, no open file of ours, default signals and an empty mask), and the
// headless run of a child on the keys its parent has not taken yet.
#include "platform/child.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/handover.h"
#include "platform/headless.h"
#include "platform/machine.h"
#include "tests/support/temp_dir.h"

namespace {

using platform::ChildResult;
using test_support::read_file;
using test_support::TempDir;
using test_support::write_file;
using Ending = ChildResult::Ending;

const std::string kStandin = std::string(STELNAV_BINARY_DIR) + "/tests/platform/child_standin";

std::vector<std::string> split(const std::string& line, char sep) {
  std::vector<std::string> out;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, sep)) out.push_back(field);
  return out;
}

// The stand-in's log lines of one kind ("run", "fds", "sig"), each split at its tabs after the
// kind and the name.
std::vector<std::vector<std::string>> log_lines(const std::string& kind) {
  std::vector<std::vector<std::string>> out;
  std::istringstream in(read_file("standin.log"));
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> f = split(line, '\t');
    if (f.size() >= 2 && f[0] == kind) out.emplace_back(f.begin() + 2, f.end());
  }
  return out;
}

// The descriptors of this process that a child would inherit (not close-on-exec), beyond 0..2.
std::vector<std::string> inheritable_descriptors() {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
    const std::string n = e.path().filename().string();
    const int fd = std::stoi(n);
    const int flags = ::fcntl(fd, F_GETFD);
    if (fd > 2 && flags >= 0 && (flags & FD_CLOEXEC) == 0) out.push_back(n);
  }
  std::sort(out.begin(), out.end(),
            [](const std::string& a, const std::string& b) { return std::stoi(a) < std::stoi(b); });
  return out;
}

// Every test works in a directory of its own (the stand-in reads its plan and writes its log in
// the working directory).
class Child : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::current_path(dir.path()); }
  void TearDown() override { std::filesystem::current_path(std::filesystem::temp_directory_path()); }

  // A copy of the stand-in under another name in the test's directory.
  std::filesystem::path standin_as(const std::string& name) {
    const std::filesystem::path to = dir.path() / name;
    std::filesystem::copy_file(kStandin, to);
    return to;
  }

  TempDir dir;
};

TEST_F(Child, EndingsAreToldApart) {
  const std::filesystem::path standin = standin_as("rivaz");
  struct Case {
    const char* plan;
    Ending ending;
    int code;
    const char* reason;
  };
  const Case cases[] = {
      {"rivaz exit 0", Ending::Exited, 0, ""},
      {"rivaz exit 11", Ending::Exited, 11, ""},
      {"rivaz exit 7", Ending::Exited, 7, ""},
      // SIGSEGV is signal 11: never the exit code 11 that ends the suite.
      {"rivaz crash", Ending::Signalled, SIGSEGV, "Segmentation fault"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plan);
    write_file("standin.plan", std::string(c.plan) + "\n");
    const ChildResult r = platform::spawn_and_wait(standin, {});
    EXPECT_EQ(r.ending, c.ending);
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(r.reason, c.reason);
    EXPECT_EQ(r.exited(11), c.ending == Ending::Exited && c.code == 11);
  }
}

TEST_F(Child, AProgramThatCannotBeStartedSaysWhy) {
  const std::filesystem::path plain = dir.path() / "zezuzez";
  std::filesystem::copy_file(kStandin, plain);
  ::chmod(plain.c_str(), 0644);
  std::filesystem::create_directory(dir.path() / "radoz");
  write_file("twilplan", "this is no program\n");
  ::chmod((dir.path() / "twilplan").c_str(), 0755);
  struct Case {
    const char* name;
    const char* reason;
  };
  const Case cases[] = {
      {"zirev", "No such file or directory"},
      {"zezuzez", "Permission denied"},
      {"radoz", "Permission denied"},
      {"twilplan", "Exec format error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ChildResult r = platform::spawn_and_wait(dir.path() / c.name, {"S"});
    EXPECT_EQ(r.ending, Ending::NotStarted);
    EXPECT_EQ(r.reason, c.reason);
    EXPECT_FALSE(r.exited(0));
  }
  EXPECT_TRUE(log_lines("run").empty()) << "nothing ran";
}

TEST_F(Child, WordsReachTheChildAsTheyAreWithoutAShell) {
  const std::filesystem::path standin = standin_as("rivaz");
  const std::vector<std::string> words = {"Z=12.5", "two words", "", "$(touch x)", "a;b", "'q'", "*", "S"};
  const ChildResult r = platform::spawn_and_wait(standin, words);
  EXPECT_TRUE(r.exited(0));
  const auto runs = log_lines("run");
  ASSERT_EQ(runs.size(), 1u);
  // The log's tab-separated fields drop a trailing empty one; the empty word sits inside.
  EXPECT_EQ(runs[0], words);
  EXPECT_FALSE(std::filesystem::exists("x"));
}

TEST_F(Child, TheChildGetsDefaultSignalsAnEmptyMaskAndNoFileOfOurs) {
  const std::filesystem::path standin = standin_as("rivaz");
  // The parent as a terminal program leaves it: SIGINT caught, SIGQUIT ignored, SIGTERM blocked.
  struct sigaction caught {};
  caught.sa_handler = [](int) {};
  sigemptyset(&caught.sa_mask);
  struct sigaction before_int {
  }, before_quit{};
  ::sigaction(SIGINT, &caught, &before_int);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGQUIT, &ignore, &before_quit);
  sigset_t term, before_mask;
  sigemptyset(&term);
  sigaddset(&term, SIGTERM);
  ::sigprocmask(SIG_BLOCK, &term, &before_mask);

  // What the test process itself was given open by whoever started it goes on to every child of
  // it; of our own files (the dump file of a headless run) none may.
  const std::vector<std::string> given = inheritable_descriptors();
  write_file("keys.txt", "");
  platform::Options o;
  o.keys = "keys.txt";
  o.dump = "dump.txt";
  o.printer = "printer.prn";
  {
    platform::Machine m(o);
    m.printer().write("ESC @");
    const ChildResult r = platform::spawn_and_wait(standin, {"S"});
    EXPECT_TRUE(r.exited(0));
  }
  struct sigaction now {};
  ::sigaction(SIGINT, nullptr, &now);
  EXPECT_EQ(now.sa_handler, caught.sa_handler) << "the parent's own disposition is back after the wait";
  ::sigaction(SIGQUIT, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_IGN);
  ::sigaction(SIGINT, &before_int, nullptr);
  ::sigaction(SIGQUIT, &before_quit, nullptr);
  ::sigprocmask(SIG_SETMASK, &before_mask, nullptr);

  const auto sig = log_lines("sig");
  ASSERT_EQ(sig.size(), 1u);
  EXPECT_EQ(sig[0], (std::vector<std::string>{"INT=default", "QUIT=default", "mask=empty"}));
  const auto fds = log_lines("fds");
  ASSERT_EQ(fds.size(), 1u);
  EXPECT_EQ(fds[0], given);
}

TEST(ChildWords, ThePlatformWordsOfTheParentGoOnWithItsClock) {
  platform::Options o;
  o.attrs = true;
  o.no_mouse = true;
  o.no_graphics = true;
  o.printer = "|lpr -P deck";
  o.printer_format = platform::PrinterFormat::Pdf;
  o.save_limit = 400;
  o.clock = platform::DateTime{2024, 6, 21, 5, 6, 0, 0, 0};
  const platform::DateTime now{2024, 6, 21, 5, 7, 3, 9, 0};
  EXPECT_EQ(platform::child_platform_words(o, now),
            (std::vector<std::string>{"--attrs", "--no-mouse", "--no-graphics", "--printer=|lpr -P deck",
                                      "--printer-format=pdf", "--clock=2024-06-21T07:03:09", "--save-limit=400"}));
  // A run with nothing set hands nothing on: the child takes the system clock as the parent does.
  EXPECT_TRUE(platform::child_platform_words(platform::Options{}, now).empty());
}

// A headless program (the test) starting the stand-in as a program of the suite.
class HeadlessChild : public Child {
 protected:
  // The machine of a headless run over the key file, dumping to dump.txt.
  void start(const std::string& keys, const std::string& plan) {
    write_file("keys.txt", keys);
    write_file("standin.plan", plan);
    platform::Options o;
    o.keys = "keys.txt";
    o.dump = "dump.txt";
    o.attrs = false;
    o.no_mouse = true;
    o.clock = platform::DateTime{2024, 6, 21, 5, 6, 0, 0, 0};
    machine = std::make_unique<platform::Machine>(o);
  }
  platform::HeadlessBackend& headless() { return dynamic_cast<platform::HeadlessBackend&>(machine->backend()); }
  std::vector<std::string> dump_headers() {
    std::vector<std::string> out;
    std::istringstream in(read_file("dump.txt"));
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("--- ", 0) == 0) out.push_back(line);
    }
    return out;
  }
  // Row 1 of dump n (1-based).
  std::string dump_row1(int n) {
    std::istringstream in(read_file("dump.txt"));
    int seen = 0;
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("--- ", 0) == 0 && ++seen == n) {
        std::getline(in, line);
        return line;
      }
    }
    return {};
  }

  std::unique_ptr<platform::Machine> machine;
};

TEST_F(HeadlessChild, TheChildTakesTheKeysLeftAndHandsBackWhatItDidNotTake) {
  start("<Dump> \"x\" <Esc> <Dump> \"b\"\n", "child_standin keys 5\n");
  machine->screen().GOTOXY(1, 1);
  machine->screen().WRITE("parent screen");
  const ChildResult r = machine->run_child("child_standin", {"Z=7", "S"});
  EXPECT_TRUE(r.exited(5)) << r.reason;
  // The child took <Dump> "x" <Esc>; the parent goes on with <Dump> "b".
  ASSERT_TRUE(machine->screen().KEYPRESSED());
  EXPECT_EQ(machine->screen().READKEY(), 'b');
  const auto headers = dump_headers();
  ASSERT_EQ(headers.size(), 2u);
  EXPECT_EQ(headers[0].rfind("--- screen 1 ", 0), 0u);
  EXPECT_EQ(headers[1].rfind("--- screen 2 ", 0), 0u) << "the numbering goes on after the child's dump";
  EXPECT_EQ(dump_row1(1).substr(0, 19), "stand-in child_stan");
  EXPECT_NE(dump_row1(1).find(" Z=7 S"), std::string::npos) << "the child's own words, platform words taken out";
  EXPECT_EQ(dump_row1(2).substr(0, 13), "parent screen");

  // It was started headless with the parent's platform words and clock.
  const auto runs = log_lines("run");
  ASSERT_EQ(runs.size(), 1u);
  const std::vector<std::string>& w = runs[0];
  ASSERT_GE(w.size(), 5u);
  EXPECT_EQ(w[0].rfind("--handover=", 0), 0u);
  EXPECT_EQ(w[1], "--dump=" + (dir.path() / "dump.txt").string());
  EXPECT_EQ(std::vector<std::string>(w.begin() + 2, w.end()),
            (std::vector<std::string>{"--no-mouse", "--clock=2024-06-21T06:00:00", "Z=7", "S"}));
  EXPECT_FALSE(std::filesystem::exists(w[0].substr(11))) << "the handover file is gone";
}

TEST_F(HeadlessChild, AChildWhoseKeysRunOutEndsTheParentsRunTheSameWay) {
  start("\"x\" <Dump>\n", "child_standin keys 0\n");
  try {
    machine->run_child("child_standin", {"S"});
    ADD_FAILURE() << "the run went on";
  } catch (const platform::Halt& h) {
    EXPECT_EQ(h.code, 3);
  }
  // The child's dump and its final one; the parent adds none.
  EXPECT_EQ(dump_headers().size(), 2u);
}

TEST_F(HeadlessChild, AChildThatDiesOrNeverStartsLeavesTheKeysToTheParent) {
  start("\"a\" \"b\"\n", "child_standin crash\n");
  ChildResult r = machine->run_child("child_standin", {"S"});
  EXPECT_EQ(r.ending, Ending::Signalled);
  r = machine->run_child("no_such_program", {"S"});
  EXPECT_EQ(r.ending, Ending::NotStarted);
  EXPECT_EQ(r.reason, "No such file or directory");
  ASSERT_TRUE(machine->screen().KEYPRESSED());
  EXPECT_EQ(machine->screen().READKEY(), 'a');
  EXPECT_EQ(machine->screen().READKEY(), 'b');
}

TEST_F(HeadlessChild, AChildThatDiesOnTheWayLeavesItsProgressBehind) {
  start("\"a\" <Dump> <Esc> \"b\" <Dump>\n", "child_standin keys crash\n");
  const ChildResult r = machine->run_child("child_standin", {"S"});
  EXPECT_EQ(r.ending, Ending::Signalled);
  // The child took "a" <Dump> <Esc>: the parent goes on with "b" and numbers its dump 2.
  ASSERT_TRUE(machine->screen().KEYPRESSED());
  EXPECT_EQ(machine->screen().READKEY(), 'b');
  try {
    machine->screen().KEYPRESSED();
    machine->screen().KEYPRESSED();
  } catch (const platform::Halt& h) {
    EXPECT_EQ(h.code, 3);
  }
  const auto headers = dump_headers();
  ASSERT_EQ(headers.size(), 3u);
  EXPECT_EQ(headers[1].rfind("--- screen 2 ", 0), 0u);
  EXPECT_EQ(headers[2].rfind("--- screen 3 ", 0), 0u) << "the final dump";
}

TEST(Handover, TokensGoAndComeBackWithTheirPlacesInTheKeyFile) {
  const platform::KeyScript script =
      platform::parse_key_script("<Enter>  \"a\\\"\\\\°\"\n  <Click 10, 14> <Dump> <Alt-X> <#0,83> <F10>");
  ASSERT_FALSE(script.error);
  platform::KeyHandover h;
  h.origin = "keys for the run.txt";
  h.dumps = 12;
  h.tokens = script.tokens;
  const std::optional<platform::KeyHandover> again = platform::read_handover(platform::write_handover(h));
  ASSERT_TRUE(again);
  EXPECT_FALSE(again->back);
  EXPECT_EQ(again->origin, h.origin);
  EXPECT_EQ(again->dumps, 12);
  ASSERT_EQ(again->tokens.size(), h.tokens.size());
  for (std::size_t i = 0; i < h.tokens.size(); ++i) {
    SCOPED_TRACE(h.tokens[i]);
    EXPECT_TRUE(again->tokens[i].same_input(h.tokens[i]));
    EXPECT_EQ(again->tokens[i].line, h.tokens[i].line);
    EXPECT_EQ(again->tokens[i].column, h.tokens[i].column);
    EXPECT_EQ(again->tokens[i].spelling, h.tokens[i].spelling);
  }
  // The answer: how many were taken, the dumps, the time; no tokens.
  h.back = true;
  h.elapsed_ms = 2500;
  h.taken = 4;
  h.dumps = 14;
  const auto back = platform::read_handover(platform::write_handover(h));
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->back);
  EXPECT_EQ(back->taken, 4u);
  EXPECT_EQ(back->dumps, 14);
  EXPECT_EQ(back->elapsed_ms, 2500);
  EXPECT_TRUE(back->tokens.empty());
}

TEST(Handover, AnythingElseIsRefused) {
  const char* bad[] = {
      "",
      "some key file\norigin k\ndumps 1\n",
      "stelnav-keys to-child\ndumps 1\n",             // no origin
      "stelnav-keys to-child\norigin k\n",            // no dump count
      "stelnav-keys to-child\norigin k\ndumps -1\n",  // a negative count
      "stelnav-keys to-child\norigin k\ndumps 1\ntoken 1 1 <Bogus>\n",
      "stelnav-keys to-child\norigin k\ndumps 1\ntoken 1 1 <Enter> <Esc>\n",  // two tokens on a line
      "stelnav-keys to-child\norigin k\ndumps 1\ntoken 1 <Enter>\n",
      "stelnav-keys to-child\norigin k\ndumps 1\nelapsed 5\n",  // elapsed time only comes back
      "stelnav-keys to-child\norigin k\ndumps 1",               // no line end at the end
  };
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(platform::read_handover(text));
  }
}

}  // namespace
