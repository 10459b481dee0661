// The shell's small support modules: its configuration record and the file QUAV.CFG (QUAVBUFF),
// file operations that report a result code (IOACCESS, IOERROR), the trace log (LOGFILE), file
// existence and size (FILEUTI), helpers for multi-line texts (STRUTI), the warning beep (SOUNDS)
// and whether the screen shows graphics (GRAF).
//
// Multi-line texts separate their lines by '^'.
#pragma once

#include <bitset>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {
class Graphics;
class Screen;
}  // namespace platform

namespace snv {

// ---- QUAVBUFF -------------------------------------------------------------------------------

// The part of the configuration kept in QUAV.CFG: one record of 10 bytes.
//   offset 0  TAG            1 = day colours, 0 = night colours
//   offset 1  EINHEIT_TIEFE  unit of depths (not used by the suite)
//   offset 2  EINHEIT_WIND   unit of wind (not used)
//   offset 3  AUTOCALC       (not used)
//   offset 4  VHYST          6-byte real (not used)
struct CFGFILETYPE {
  bool TAG = true;
  std::uint8_t EINHEIT_TIEFE = 1;
  std::uint8_t EINHEIT_WIND = 1;
  bool AUTOCALC = true;
  double VHYST = 0;
};
inline constexpr std::size_t kCfgFileSize = 10;

enum class Parity { NONE, EVEN, ODD };

// Settings held in memory only. Of these the suite uses CFGFILENAME (the file LOADCONFIGURATION
// reads); the paths and the serial-port settings are kept for the record's sake, no serial port is
// ever opened.
struct CFGVARTYPE {
  std::string PGMPATH, CFGFILENAME, OVRPATH, RTDPATH, GRFPATH, SCRPATH, TMPPATH;
  std::uint8_t CNR = 2;
  double BDRATE = 4800;
  Parity PARITY = Parity::NONE;
  std::uint8_t BITS = 8;
  std::uint8_t STOPBITS = 1;
};

struct CFGTYPE {
  CFGFILETYPE F;
  CFGVARTYPE V;
};

// The defaults, set once at the start before the file is read: day colours, units 1, AUTOCALC,
// VHYST 0, no paths, CFGFILENAME "QUAV.CFG" (in the current directory), port 2 at 4800 baud, no
// parity, 8 data bits, 1 stop bit.
void INITCONFIGURATION(CFGTYPE& CFG);

// The record out of the 10 bytes of the file.
CFGFILETYPE cfg_record_from_bytes(const std::uint8_t (&bytes)[kCfgFileSize]);

// Reads QUAV.CFG (CFG.V.CFGFILENAME) into CFG.F. A missing file, or one that is not exactly 10
// bytes long, is no error: the defaults stay and ERRORCODE is not touched. Otherwise the open,
// the read and the close each run only when the steps before returned 0, and ERRORCODE holds the
// first failing step's code. The file is only ever read.
void LOADCONFIGURATION(CFGTYPE& CFG, std::uint8_t& ERRORCODE);

// ---- IOACCESS, IOERROR, LOGFILE -------------------------------------------------------------

// A file of fixed-size records opened for reading.
struct TypedFile {
  std::filesystem::path name;
  int fd = -1;
  std::size_t record_size = 0;
};

// Result code of READ_F when the read succeeded but delivered no whole record (end of file).
inline constexpr std::uint8_t kNoRecord = 251;

// Each sets ERRORCODE to the system's result (0 = success; the classic numbers 2 file not found,
// 3 path not found, 5 access denied, 100 read error ...) and makes one attempt (ERROR_HANDLING
// with a retry count of 0).
void RESET_F(TypedFile& file, std::size_t record_size, std::uint8_t& ERRORCODE);
void READ_F(TypedFile& file, std::uint8_t* buffer, std::uint8_t& ERRORCODE);
void CLOSE_F(TypedFile& file, std::uint8_t& ERRORCODE);

// Called after every attempt of the file routines, which repeat it while RETRY is above 0:
// lowers a count above 0 by one, and hands a trace line to the log at level 2.
void ERROR_HANDLING(std::uint8_t CODE, std::uint8_t& RETRY);

// The trace log: entries of level 0 are appended to "snv.log" in the current directory, entries
// of a higher level are dropped. The shell's own entries are all of level 2, so it writes no log.
void ENTER_LOG(std::string_view TEXT, std::uint8_t LEVEL);

// ---- FILEUTI --------------------------------------------------------------------------------

// True when the name is a file: hidden and read-only files count, directories do not.
bool EXIST(const std::filesystem::path& name);
// The size of that file; 0 when there is none.
long SIZEOFFILE(const std::filesystem::path& name);

// ---- STRUTI ---------------------------------------------------------------------------------

void SKIPLEADINGBLANKS(std::string& text);
void SKIPTRAILINGBLANKS(std::string& text);
int BLANKCOUNT(std::string_view text);
int DELIMCOUNT(std::string_view text, const std::bitset<256>& delimiters);
// lines = 1 + the number of '^', width = the length of the longest line.
void GETLINEINFO(std::string_view text, int& lines, int& width);
// The n-th line (1-based); n = 0 counts as 1, an n beyond the last line gives the last line.
void GETLINE(std::string& line, std::string_view text, int n);

// ---- SOUNDS, GRAF ---------------------------------------------------------------------------

// The short warning beep.
void BURPS(platform::Screen& screen);

// The graphics adapter found at the start, in the usual driver numbers (9 VGA; -2 none found),
// and whether menus are drawn in colour: not on a CGA (1), EGA monochrome (5), Hercules (7) or
// AT&T 400 (8) adapter.
struct Graf {
  int GRAPHDRIVER = 0;
  bool FARBGRAF = true;
  bool GRAFIK_MODUS = false;  // forces the graphics path; the shell leaves it false
};

// The start of the module: detects the adapter (no graphics mode is entered).
Graf graf_start(const platform::Graphics& graphics);

// True when the screen shows graphics (or GRAFIK_MODUS forces it); every drawing routine of the
// shell takes its text-screen path otherwise.
bool GRAFMODE(const Graf& graf, const platform::Graphics& graphics);

}  // namespace snv
