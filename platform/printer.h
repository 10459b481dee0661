// The printer port: the status byte of the PC printer service (software interrupt 17h,
// function 2) and the byte stream that goes to the printer.
//
// The sink is given by --printer= or the environment variable STELNAV_PRINTER (the option wins):
// - a file name (default "printer.prn" in the current directory), appended to;
// - a device (a character device such as /dev/lp0 or /dev/usb/lp0), written to;
// - "|command": the bytes are piped to the command, run by /bin/sh when the printer is first
//   asked for its status; its standard output and error are kept (the first line of what it
//   said becomes the reason when it fails), so nothing it writes reaches the terminal;
// - "none": a printer that never gets ready.
// LPT1 (port 0) is the sink; LPT2 (port 1) has no printer attached.
//
// What reaches the sink is the printer's byte stream as it is (raw), or what a 24-pin printer
// would have printed from it (escp.h, printout.h), rendered when the job ends:
// - text: UTF-8, the escape sequences taken out, bit images left out with a note; appended to a
//   file like the raw stream;
// - pdf: a PDF document of A4 pages. A file holds every job of the program's run, each from a
//   new page (the file is written anew, beside the old one and renamed over it, after every
//   job); a device or a command gets one document per job.
// The format is chosen by --printer-format= or STELNAV_PRINTER_FORMAT (raw, text or pdf), else by
// the name of a file sink: ".pdf" pdf, ".txt" text, anything else raw; a device or a command is
// raw unless a format is given.
//
// A print job is everything written from the first write (or the status check that opened the
// sink) to close(). A job fails when the sink fails: a write error (a full disk or device, a
// command that has ended), a command or device that takes no data for kPrinterWaitMs, a command
// that ends with an exit code other than 0 or does not end within kPrinterWaitMs after its input
// was closed. The failure is thrown as PrinterError with the reason; the job is then over (its
// sink closed, a command that still runs left to end by itself), and the next job opens the sink
// anew. No wait of the port is longer than kPrinterWaitMs, so a printer can never freeze the
// program.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors.h"
#include "platform/escp.h"

namespace platform {

// Status bits of the printer service.
inline constexpr std::uint8_t kPrinterTimeOut = 0x01;
inline constexpr std::uint8_t kPrinterIoError = 0x08;
inline constexpr std::uint8_t kPrinterSelected = 0x10;
inline constexpr std::uint8_t kPrinterPaperOut = 0x20;
inline constexpr std::uint8_t kPrinterAcknowledge = 0x40;
inline constexpr std::uint8_t kPrinterNotBusy = 0x80;

// The longest the port waits for a printing command or device: for it to take data, and for a
// command to end after its input was closed.
inline constexpr int kPrinterWaitMs = 3000;

// A print job that failed; what() is the reason in the user's terms ("No space left on device",
// "the printing command ended with exit code 1", or the first line the command wrote).
// Its number is 101, the write error.
class PrinterError : public IoError {
 public:
  explicit PrinterError(const std::string& reason) : IoError(101, reason) {}
};

enum class PrinterFormat { Raw, Text, Pdf };

class PrinterPort {
 public:
  explicit PrinterPort(std::string sink, PrinterFormat format = PrinterFormat::Raw);
  ~PrinterPort();
  PrinterPort(const PrinterPort&) = delete;
  PrinterPort& operator=(const PrinterPort&) = delete;

  // The status byte of port 0 (LPT1) or 1 (LPT2). A sink that can be opened reads as ready
  // (not busy and selected, 0x90); "none" and a port without a printer read as 0x00; a sink that
  // cannot be opened reads as an I/O error (0x08).
  std::uint8_t status(int port);

  // Sends bytes to LPT1 unchanged. Throws PrinterError when the sink fails (the job is then over).
  void write(std::string_view bytes);
  // Ends the job: the last bytes reach the sink and it is closed; a piped command is waited for
  // (kPrinterWaitMs at most). Throws PrinterError when the job fails here. After a job that
  // failed already (a write threw), it only makes the port ready for the next job.
  void close();

  const std::string& sink() const { return sink_; }
  PrinterFormat format() const { return format_; }

  // Tests: the waits' limit in milliseconds (kPrinterWaitMs unless set).
  void set_wait_limit(int milliseconds) { wait_ms_ = milliseconds; }

 private:
  enum class Kind { None, File, Device, Command };
  bool pdf_file() const { return format_ == PrinterFormat::Pdf && kind_ == Kind::File; }

  bool open();
  [[noreturn]] void fail(const std::string& reason);
  void put(std::string_view bytes);
  void end_output();
  std::string command_failure(int status);
  void take_command_output();
  void reap_stragglers();

  std::string sink_;
  PrinterFormat format_;
  Kind kind_ = Kind::None;
  int wait_ms_ = kPrinterWaitMs;
  bool failed_ = false;  // the job failed and was reported; close() only clears this

  int fd_ = -1;                    // where the bytes go
  pid_t child_ = -1;               // the printing command
  int output_fd_ = -1;             // what the command says (standard output and error)
  std::string said_;               // the start of it
  std::vector<pid_t> stragglers_;  // commands that did not end in time, reaped when they do

  std::string job_;                        // text and pdf: the job's bytes, rendered at its end
  std::string temp_path_;                  // pdf to a file: the new file, renamed over the old
  std::vector<escp::Printout> run_pages_;  // pdf to a file: the jobs printed before in this run
};

// The sink named by the option value, else STELNAV_PRINTER, else "printer.prn".
std::string printer_sink(const std::string& option_value);

// "raw", "text" or "pdf"; nothing for any other word.
std::optional<PrinterFormat> parse_printer_format(std::string_view word);
// The word of a format ("raw", "text", "pdf").
std::string printer_format_name(PrinterFormat format);

// The format for a sink: the option's value (--printer-format=, already checked), else
// STELNAV_PRINTER_FORMAT when it names a format, else by the sink's name: a file whose name ends
// in ".pdf" or ".txt" (in any case) is pdf or text, anything else raw.
PrinterFormat printer_format(const std::string& sink, std::optional<PrinterFormat> option_value);

}  // namespace platform
