#include "platform/printer.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "platform/errors.h"
#include "tests/support/temp_dir.h"

namespace {

using platform::IoError;
using platform::PrinterPort;
using test_support::read_file;
using test_support::TempDir;

constexpr std::uint8_t kReady = platform::kPrinterNotBusy | platform::kPrinterSelected;

// Printer data is binary: ESC/P sequences and graphics bytes of every value.
const std::string kBytes = std::string("\x1b@Header\r\n", 10) + std::string("\x00\xff\x0a\x1b*", 5);

TEST(Printer, FileSinkIsAppendedTo) {
  TempDir dir;
  const std::string path = dir.file("printer.prn");
  test_support::write_file(path, "earlier run|");
  {
    PrinterPort port(path);
    EXPECT_EQ(port.status(0), kReady);
    port.write(kBytes);
  }
  {
    PrinterPort port(path);
    port.write("second");
    port.close();
  }
  EXPECT_EQ(read_file(path), "earlier run|" + kBytes + "second");
}

TEST(Printer, CharacterDeviceSink) {
  PrinterPort null_device("/dev/null");
  EXPECT_EQ(null_device.status(0), kReady);
  EXPECT_NO_THROW(null_device.write(kBytes));

  // A terminal line in raw mode stands in for a printer device: the bytes arrive unchanged.
  int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(::grantpt(master), 0);
  ASSERT_EQ(::unlockpt(master), 0);
  std::string slave = ::ptsname(master);
  int keep_open = ::open(slave.c_str(), O_RDWR | O_NOCTTY);  // holds the line's settings
  ASSERT_GE(keep_open, 0);
  termios raw{};
  ASSERT_EQ(::tcgetattr(keep_open, &raw), 0);
  ::cfmakeraw(&raw);
  ASSERT_EQ(::tcsetattr(keep_open, TCSANOW, &raw), 0);
  {
    PrinterPort port(slave);
    EXPECT_EQ(port.status(0), kReady);
    port.write(kBytes);
  }
  std::string got;
  char buf[256];
  while (got.size() < kBytes.size()) {
    pollfd p{master, POLLIN, 0};
    if (::poll(&p, 1, 2000) <= 0) break;
    ssize_t n = ::read(master, buf, sizeof buf);
    if (n <= 0) break;
    got.append(buf, static_cast<std::size_t>(n));
  }
  EXPECT_EQ(got, kBytes);
  ::close(keep_open);
  ::close(master);
}

TEST(Printer, CommandSinkGetsTheBytesWhenClosed) {
  TempDir dir;
  const std::string out = dir.file("piped.out");
  PrinterPort port("|cat > '" + out + "'");
  EXPECT_EQ(port.status(0), kReady);
  port.write(kBytes);
  port.write("end");
  port.close();
  EXPECT_EQ(read_file(out), kBytes + "end");
}

TEST(Printer, CommandThatStopsReadingIsAWriteError) {
  PrinterPort port("|exit 0");
  ASSERT_EQ(port.status(0), kReady);
  // The command is gone: writing to it must fail as an I/O error, not end the program.
  std::string block(1 << 16, 'x');
  EXPECT_THROW(
      {
        for (int i = 0; i < 64; ++i) port.write(block);
        port.close();
      },
      IoError);
}

// A printer that fails after it was found ready: every failure is a PrinterError with the reason
// in the user's terms, and no wait of the port is longer than its limit, whatever the command does.
TEST(Printer, FailuresAfterOpeningGiveTheirReasonWithinTheWaitLimit) {
  struct Case {
    const char* sink;
    std::size_t bytes;   // how much is written
    const char* reason;  // what the failure says
  };
  const Case cases[] = {
      {"|false", 10, "the printing command ended with exit code 1"},
      {"|cat >/dev/null; exit 7", 10, "the printing command ended with exit code 7"},
      {"|kill -9 $$", 10, "the printing command was ended by signal 9"},
      {"|echo 'lp: The printer does not exist.' >&2; exit 1", 10, "lp: The printer does not exist."},
      {"|no-such-printing-command-4711", 10, "sh: 1: no-such-printing-command-4711: not found"},
      {"|true", 1 << 20, "the printing command ended before it took all the data"},
      {"/dev/full", 10, "No space left on device"},
      // Takes nothing and never ends: the writes stall once the pipe is full, or the close waits.
      {"|exec sleep 5", 1 << 20, "the printing command took no data for 1 s"},
      {"|exec sleep 5", 10, "the printing command has not ended after 1 s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sink);
    PrinterPort port(c.sink);
    port.set_wait_limit(1000);
    ASSERT_EQ(port.status(0), kReady);
    const auto started = std::chrono::steady_clock::now();
    std::string reason;
    try {
      port.write(std::string(c.bytes, 'x'));
      port.close();
    } catch (const platform::PrinterError& e) {
      reason = e.what();
      EXPECT_EQ(e.number(), 101);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_EQ(reason, c.reason);
    EXPECT_LT(seconds, 2.5);
    // The failed job is over; the port takes the next one.
    EXPECT_NO_THROW(port.close());
  }
}

TEST(Printer, ACommandThatSaysSomethingAndSucceedsIsNoFailure) {
  TempDir dir;
  const std::string out = dir.file("out");
  // What the command writes stays with the port (the terminal never sees it).
  PrinterPort port("|echo 'request id is office-12 (1 file(s))'; cat > '" + out + "'");
  ASSERT_EQ(port.status(0), kReady);
  port.write(kBytes);
  EXPECT_NO_THROW(port.close());
  EXPECT_EQ(read_file(out), kBytes);
  // And the next job runs the command again.
  ASSERT_EQ(port.status(0), kReady);
  port.write("again");
  port.close();
  EXPECT_EQ(read_file(out), "again");
}

TEST(Printer, NoneAndUnopenableSinks) {
  PrinterPort none("none");
  EXPECT_EQ(none.status(0), 0x00);  // never ready
  EXPECT_EQ(none.status(0), 0x00);
  EXPECT_THROW(none.write("x"), IoError);

  PrinterPort bad("/no/such/directory/printer.prn");
  EXPECT_EQ(bad.status(0), platform::kPrinterIoError);
  try {
    bad.write("x");
    ADD_FAILURE() << "written";
  } catch (const IoError& e) {
    EXPECT_EQ(e.number(), 101);
  }

  TempDir dir;
  PrinterPort file(dir.file("p.prn"));
  EXPECT_EQ(file.status(1), 0x00);  // LPT2 has no printer
}

TEST(Printer, SinkFromOptionEnvironmentOrDefault) {
  const char* saved = std::getenv("STELNAV_PRINTER");
  std::string keep = saved != nullptr ? saved : "";
  ::unsetenv("STELNAV_PRINTER");
  EXPECT_EQ(platform::printer_sink(""), "printer.prn");
  ::setenv("STELNAV_PRINTER", "|lpr", 1);
  EXPECT_EQ(platform::printer_sink(""), "|lpr");
  EXPECT_EQ(platform::printer_sink("none"), "none");  // the option wins
  if (saved != nullptr) {
    ::setenv("STELNAV_PRINTER", keep.c_str(), 1);
  } else {
    ::unsetenv("STELNAV_PRINTER");
  }
}

TEST(Printer, FormatFromOptionEnvironmentOrTheSinksName) {
  const char* saved = std::getenv("STELNAV_PRINTER_FORMAT");
  const std::string keep = saved != nullptr ? saved : "";
  using platform::PrinterFormat;
  ::unsetenv("STELNAV_PRINTER_FORMAT");
  struct Case {
    const char* sink;
    PrinterFormat format;
  };
  const Case by_name[] = {
      {"printer.prn", PrinterFormat::Raw},   {"protocol.pdf", PrinterFormat::Pdf}, {"Protocol.PDF", PrinterFormat::Pdf},
      {"out/sun.txt", PrinterFormat::Text},  {"sun.txt.prn", PrinterFormat::Raw},  {"pdf", PrinterFormat::Raw},
      {"|lp -d office", PrinterFormat::Raw}, {"|cat > x.pdf", PrinterFormat::Raw}, {"/dev/null", PrinterFormat::Raw},
      {"none", PrinterFormat::Raw},
  };
  for (const Case& c : by_name) {
    SCOPED_TRACE(c.sink);
    EXPECT_EQ(platform::printer_format(c.sink, std::nullopt), c.format);
    // The option wins over the name.
    EXPECT_EQ(platform::printer_format(c.sink, PrinterFormat::Text), PrinterFormat::Text);
  }
  // The environment stands in for the option; a word that names no format is passed over.
  ::setenv("STELNAV_PRINTER_FORMAT", "pdf", 1);
  EXPECT_EQ(platform::printer_format("|lp", std::nullopt), PrinterFormat::Pdf);
  EXPECT_EQ(platform::printer_format("|lp", PrinterFormat::Raw), PrinterFormat::Raw);
  ::setenv("STELNAV_PRINTER_FORMAT", "postscript", 1);
  EXPECT_EQ(platform::printer_format("a.txt", std::nullopt), PrinterFormat::Text);
  if (saved != nullptr) {
    ::setenv("STELNAV_PRINTER_FORMAT", keep.c_str(), 1);
  } else {
    ::unsetenv("STELNAV_PRINTER_FORMAT");
  }
}

// Text and PDF print-outs: rendered when the job ends, a text file appended to, a PDF file
// holding every job of the run (written anew beside the old one), a command getting one document
// per job.
TEST(Printer, RenderedFormatsReachTheirSinksWhenTheJobEnds) {
  TempDir dir;
  const std::string job1 = "Line one\r\n\xF8 degree\r\n", job2 = "\x1B@Second job\r\n";
  {
    PrinterPort text(dir.file("p.txt"), platform::PrinterFormat::Text);
    ASSERT_EQ(text.status(0), kReady);
    text.write(job1);
    EXPECT_EQ(read_file(dir.file("p.txt")), "");  // nothing before the job's end
    text.close();
    text.write(job2);
    text.close();
  }
  EXPECT_EQ(read_file(dir.file("p.txt")), "Line one\n° degree\n\fSecond job\n\f");

  const std::string pdf = dir.file("p.pdf");
  test_support::write_file(pdf, "an earlier run's document");
  PrinterPort port(pdf, platform::PrinterFormat::Pdf);
  ASSERT_EQ(port.status(0), kReady);
  port.close();  // a job without bytes leaves the file alone
  EXPECT_EQ(read_file(pdf), "an earlier run's document");
  port.write(job1);
  port.close();
  const std::string one = read_file(pdf);
  EXPECT_EQ(one.substr(0, 5), "%PDF-");
  port.write(job2);
  port.close();
  const std::string two = read_file(pdf);
  EXPECT_EQ(two.substr(0, 5), "%PDF-");
  EXPECT_GT(two.size(), one.size());
  // No temporary file is left beside it.
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) files += e.is_regular_file();
  EXPECT_EQ(files, 2);  // p.txt and p.pdf

  const std::string piped = dir.file("piped.pdf");
  PrinterPort command("|cat > '" + piped + "'", platform::PrinterFormat::Pdf);
  command.write(job2);
  command.close();
  EXPECT_EQ(read_file(piped).substr(0, 5), "%PDF-");
}

}  // namespace
