// The printer port: the status byte of the PC printer service (software interrupt 17h,
// function 2) and the byte stream that goes to the printer.
//
// The sink is given by --printer= or the environment variable STELNAV_PRINTER (the option wins):
// - a file name (default "printer.prn" in the current directory), appended to;
// - a device (a character device such as /dev/lp0 or /dev/usb/lp0), written to;
// - "|command": the bytes are piped to the command, run by /bin/sh when the port is first written
//   to and closed when the port is closed;
// - "none": a printer that never gets ready.
// LPT1 (port 0) is the sink; LPT2 (port 1) has no printer attached.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace platform {

// Status bits of the printer service.
inline constexpr std::uint8_t kPrinterTimeOut = 0x01;
inline constexpr std::uint8_t kPrinterIoError = 0x08;
inline constexpr std::uint8_t kPrinterSelected = 0x10;
inline constexpr std::uint8_t kPrinterPaperOut = 0x20;
inline constexpr std::uint8_t kPrinterAcknowledge = 0x40;
inline constexpr std::uint8_t kPrinterNotBusy = 0x80;

class PrinterPort {
 public:
  explicit PrinterPort(std::string sink);
  ~PrinterPort();
  PrinterPort(const PrinterPort&) = delete;
  PrinterPort& operator=(const PrinterPort&) = delete;

  // The status byte of port 0 (LPT1) or 1 (LPT2). A sink that can be opened reads as ready
  // (not busy and selected, 0x90); "none" and a port without a printer read as 0x00; a sink that
  // cannot be opened reads as an I/O error (0x08).
  std::uint8_t status(int port);

  // Sends bytes to LPT1 unchanged. Throws IoError (101) when the sink fails.
  void write(std::string_view bytes);
  // Flushes and closes the sink (a piped command then runs to its end).
  void close();

  const std::string& sink() const { return sink_; }

 private:
  bool open();

  std::string sink_;
  std::FILE* out_ = nullptr;
  bool piped_ = false;
};

// The sink named by the option value, else STELNAV_PRINTER, else "printer.prn".
std::string printer_sink(const std::string& option_value);

}  // namespace platform
