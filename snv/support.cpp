/*
 * The configuration starts from defaults and is replaced only by a complete record read from disk.
 * That reading goes through RESET_F, READ_F and CLOSE_F, which share the descriptor in TypedFile
 * and report a numeric code, 0 for success, after passing it to ERROR_HANDLING. The text helpers
 * treat '^' as the line break within a string. The graphics helpers derive colour and mode facts
 * from the detected driver.
 */
#include "snv/support.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "navcore/fileio.h"
#include "navcore/real48.h"
#include "platform/graphics.h"
#include "platform/screen.h"

namespace snv {

void INITCONFIGURATION(CFGTYPE& CFG) {
  CFG.F = CFGFILETYPE{};
  CFG.V = CFGVARTYPE{};
  CFG.V.CFGFILENAME = "QUAV.CFG";
}

// The first four bytes are single values, where any nonzero flag byte means true. The six-byte
// real follows at offset 4 and takes bytes 4 to 9.
CFGFILETYPE cfg_record_from_bytes(const std::uint8_t (&bytes)[kCfgFileSize]) {
  CFGFILETYPE f;
  f.TAG = bytes[0] != 0;
  f.EINHEIT_TIEFE = bytes[1];
  f.EINHEIT_WIND = bytes[2];
  f.AUTOCALC = bytes[3] != 0;
  f.VHYST = navcore::real48_decode(bytes + 4);
  return f;
}

void LOADCONFIGURATION(CFGTYPE& CFG, std::uint8_t& ERRORCODE) {
  const std::filesystem::path name = CFG.V.CFGFILENAME;
  // ERRORCODE is left untouched on this way out, so the caller must set it beforehand. A file of
  // another size counts like an absent one.
  if (!EXIST(name) || SIZEOFFILE(name) != static_cast<long>(kCfgFileSize)) return;
  TypedFile file;
  file.name = name;
  std::uint8_t code = 0;
  RESET_F(file, kCfgFileSize, code);
  if (code == 0) {
    std::uint8_t bytes[kCfgFileSize] = {};
    READ_F(file, bytes, code);
    if (code == 0) {
      // Reached only with a full record, so CFG.F is never half replaced.
      CFG.F = cfg_record_from_bytes(bytes);
      CLOSE_F(file, code);
    }
  }
  if (code != 0 && file.fd >= 0) {
    // A failed read leaves the file open; it is closed all the same, its code is not the one told.
    std::uint8_t ignored = 0;
    CLOSE_F(file, ignored);
  }
  ERRORCODE = code;
}

void RESET_F(TypedFile& file, std::size_t record_size, std::uint8_t& ERRORCODE) {
  std::uint8_t retry = 0;
  do {
    file.fd = ::open(file.name.c_str(), O_RDONLY | O_CLOEXEC);
    // The system's errno is turned into the older numbering that the callers' one-byte codes use.
    ERRORCODE = file.fd >= 0 ? 0 : static_cast<std::uint8_t>(navcore::fileio::classic_error_number(errno, false));
    ERROR_HANDLING(ERRORCODE, retry);
  } while (ERRORCODE != 0 && retry > 0);
  file.record_size = record_size;
}

// The buffer must hold record_size bytes, which RESET_F has stored in the file.
void READ_F(TypedFile& file, std::uint8_t* buffer, std::uint8_t& ERRORCODE) {
  std::uint8_t retry = 0;
  do {
    std::size_t got = 0;
    ERRORCODE = 0;
    if (file.fd < 0) {
      ERRORCODE = 103;  // file not open
    }
    // One read may deliver less than asked for, so the parts are added up. If a record of 10 bytes
    // has only 7 left, got stops at 7, the next read returns 0 and the code becomes kNoRecord.
    while (ERRORCODE == 0 && got < file.record_size) {
      const ssize_t n = ::read(file.fd, buffer + got, file.record_size - got);
      // A signal that interrupts the read is no failure; the same stretch is asked for again.
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        ERRORCODE = navcore::fileio::kDiskReadError;
      } else if (n == 0) {
        break;
      } else {
        got += static_cast<std::size_t>(n);
      }
    }
    if (ERRORCODE == 0 && got < file.record_size) ERRORCODE = kNoRecord;
    ERROR_HANDLING(ERRORCODE, retry);
  } while (ERRORCODE != 0 && retry > 0);
}

void CLOSE_F(TypedFile& file, std::uint8_t& ERRORCODE) {
  std::uint8_t retry = 0;
  do {
    ERRORCODE = file.fd >= 0 && ::close(file.fd) == 0 ? 0 : 103;
    // The descriptor is forgotten even when closing failed, because its number may soon belong to
    // another file and must not be closed twice.
    file.fd = -1;
    ERROR_HANDLING(ERRORCODE, retry);
  } while (ERRORCODE != 0 && retry > 0);
}

void ERROR_HANDLING(std::uint8_t CODE, std::uint8_t& RETRY) {
  if (CODE != 0) ENTER_LOG("file operation failed with code " + std::to_string(CODE), 2);
  // RETRY is unsigned: lowering it from 0 would give 255 and keep the callers' loops running.
  if (RETRY > 0) --RETRY;
}

void ENTER_LOG(std::string_view TEXT, std::uint8_t LEVEL) {
  if (LEVEL != 0) return;
  // Opened for appending and closed again for each line; the 'e' keeps the descriptor from being
  // inherited by a child program.
  std::FILE* log = std::fopen("snv.log", "abe");
  if (log == nullptr) return;  // a trace that cannot be written is no reason to stop
  std::fwrite(TEXT.data(), 1, TEXT.size(), log);
  std::fputc('\n', log);
  std::fclose(log);
}

bool EXIST(const std::filesystem::path& name) {
  struct stat st {};
  return ::stat(name.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

// An empty file and a missing one both give 0; EXIST tells them apart.
long SIZEOFFILE(const std::filesystem::path& name) {
  struct stat st {};
  if (::stat(name.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return 0;
  return static_cast<long>(st.st_size);
}

// With nothing but blanks the search finds no place, and the smaller of the two values, the
// length, empties the text.
void SKIPLEADINGBLANKS(std::string& text) { text.erase(0, std::min(text.find_first_not_of(' '), text.size())); }

void SKIPTRAILINGBLANKS(std::string& text) {
  const std::size_t last = text.find_last_not_of(' ');
  text.erase(last == std::string::npos ? 0 : last + 1);
}

int BLANKCOUNT(std::string_view text) { return static_cast<int>(std::count(text.begin(), text.end(), ' ')); }

int DELIMCOUNT(std::string_view text, const std::bitset<256>& delimiters) {
  // The cast keeps characters above 127 from becoming negative indexes into the set.
  return static_cast<int>(
      std::count_if(text.begin(), text.end(), [&](char c) { return delimiters[static_cast<unsigned char>(c)]; }));
}

// "AB^CDE" gives 2 lines and width 3. An empty text still counts as one line of width 0, and a '^'
// at the end adds an empty line.
void GETLINEINFO(std::string_view text, int& lines, int& width) {
  lines = 1;
  width = 0;
  int current = 0;
  for (char c : text) {
    if (c == '^') {
      ++lines;
      current = 0;
    } else {
      width = std::max(width, ++current);
    }
  }
}

void GETLINE(std::string& line, std::string_view text, int n) {
  int lines = 0, width = 0;
  GETLINEINFO(text, lines, width);
  // A number outside the text gives the first or the last line. It also ensures that the search
  // below finds a '^' each time; otherwise start would wrap round to 0.
  n = std::clamp(n, 1, lines);
  std::size_t start = 0;
  for (int i = 1; i < n; ++i) start = text.find('^', start) + 1;
  const std::size_t end = text.find('^', start);
  line = std::string(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

void BURPS(platform::Screen& screen) { screen.bell(); }

Graf graf_start(const platform::Graphics& graphics) {
  Graf g;
  int driver = 0, mode = 0;
  graphics.DETECTGRAPH(driver, mode);
  g.GRAPHDRIVER = driver;
  // Colour is assumed unless the driver is one of these four, so an unlisted number counts as
  // colour.
  g.FARBGRAF = driver != 1 && driver != 5 && driver != 7 && driver != 8;
  return g;
}

bool GRAFMODE(const Graf& graf, const platform::Graphics& graphics) {
  // For this driver the flag alone decides, whatever the graphics object reports.
  if (graf.GRAPHDRIVER == 7) return graf.GRAFIK_MODUS;
  return graphics.active() || graf.GRAFIK_MODUS;
}

}  // namespace snv
