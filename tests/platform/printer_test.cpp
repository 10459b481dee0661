#include "platform/printer.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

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

}  // namespace
