// The two small interfaces between the shell and the working programs: the navigation values of
// the command line and the configuration file "snv_conf.dat".
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "navcore/colours.h"
#include "navcore/stelvar.h"

namespace navcore {

// The key letters of the command-line parameters: Z time, B latitude, L longitude, V speed,
// K course (slots 1..5 in this order).
inline constexpr std::string_view PAR_MENGE = "ZBLVK";

// The five parameter slots, slot k (1..5) at [k - 1]; each up to 255 characters.
using PAR_SLOTS = std::array<std::string, 5>;

// The value of a slot that is empty or holds no number.
inline constexpr double kNoParameterValue = 0.0000001;

// A calendar date (the system date at program start).
struct CivilDate {
  int year = 0, month = 0, day = 0;  // month 1..12, day 1..31
};

// PARAMETER_JANEIN: true when the upper-case form of `letter` is one of `letters`.
bool PARAMETER_JANEIN(char letter, std::string_view letters);

// UEBERGABE_PARAMETER: one parameter word "<key><separator><number text>".
// Returned: false when index <= 0, the word is empty, or its first letter (any case) is not one
//           of `letters`; otherwise true, and the slot of the key (its place in `letters`)
//           receives the word, upper-cased, from its third character on (the separator is
//           skipped unchecked), cut to 255 characters.
bool UEBERGABE_PARAMETER(std::string word, int index, std::string_view letters, PAR_SLOTS& slots);

// A parameter word refused by FILL_RECORD: the word as given and what its value must be.
struct RefusedParameter {
  std::string word;  // e.g. "B=123"
  std::string rule;  // e.g. "latitude -90 < B < 90"
};

// FILL_RECORD: the parameter and configuration intake at program start.
//
// Given:    words      the command-line words (platform options removed); the last is the program
//                      letter, all before it are parameters
//           today      the system date
//           dir        the directory of "snv_conf.dat" (the current directory when empty)
// Returned: READDISK   2 when the last parameter word is valid and no value is refused, else 1
//                      (no parameters, a last word with a key outside PAR_MENGE, or a value
//                      refused: the latest document is loaded instead)
//           v.ZAHL[1..5]  (READDISK 2 only) the slot values; an empty or unconvertible slot gives
//                      0.0000001
//           v.STELO_EING  (READDISK 2 only) day, month :2 and year :4 of `today`; the time Z
//                      split into h, m, s :2 each with the seconds cut (split_time_cut); latitude
//                      B, longitude L, speed V and course K in the text forms of the document
//                      loading (D_LESEN); and in every case the height-of-eye field from the
//                      configuration
//           FBK_STR, FB   from the configuration (SNV_CONFIG)
//           result     the words whose values were refused, in the order of the slots (empty
//                      when none was)
// Notes:
//  1. Only the last parameter word decides whether the words are parameters: Z=12.5 X=1 S gives
//     READDISK 1 although Z was valid, and refuses no word.
//  2. A value that reads as a number must lie in the range of its field, so that it is shown
//     as it is and not cut to the field's width (B=123 would show as 12 degrees): time
//     0 <= Z < 24 h, latitude -90 < B < 90, longitude -180 < L < 180, speed 0 <= V <= 35 kt,
//     course 0 <= K <= 360. A number too large for a real is out of range too. Otherwise the
//     word is refused, and with it the parameters.
//  3. Latitude and longitude are shown to 0.01' of arc; a value whose minutes reach 60.00 at
//     that resolution is carried into the degrees (54.99999 shows 55 degrees 0.00'), and the
//     degrees after the carry must still be below 90 and 180.
//  4. Throws platform::IoError when the configuration file exists but cannot be read.
std::vector<RefusedParameter> FILL_RECORD(STELVAR& v, const std::vector<std::string>& words, CivilDate today,
                                          int& READDISK, std::string& FBK_STR, FBTYP& FB,
                                          const std::filesystem::path& dir = {});

// SNV_CONFIG: reads "snv_conf.dat" in `dir` (the current directory when empty).
// Returned: AH_STR   characters 26..29 of line 1 (the height-of-eye text, at most 4 characters)
//           FBK_STR  character 26 of line 2 (the speed-error-correction letter)
//           FB       the night table when character 26 of line 3 is 'N' or 'n', else the day table
// Notes:
//  1. A missing file gives AH_STR "10.0", FBK_STR "Y" and leaves FB as it is (a fresh state holds
//     the day table).
//  2. Lines end with CR LF (LF alone is taken too); a missing line, or a line shorter than 26
//     characters, gives an empty text (and the day table for line 3).
//  3. A file that exists but cannot be opened or read throws platform::IoError.
void SNV_CONFIG(std::string& FBK_STR, std::string& AH_STR, FBTYP& FB, const std::filesystem::path& dir = {});

// The configuration reader over the file's text (what SNV_CONFIG does after reading the file).
void snv_config_from_text(std::string_view text, std::string& FBK_STR, std::string& AH_STR, FBTYP& FB);

// The configuration file as the shell writes it: three lines, each a label of 25 characters and
// the value from character 26 on, some with a comment in braces, each ending with CR LF.
inline constexpr const char* kConfigFileName = "snv_conf.dat";

// The labels the shell writes in front of a new value.
inline constexpr std::string_view kConfHeightLabel = "observer's height [m]  : ";
inline constexpr std::string_view kConfSpeedErrorLabel = "speed error correction : ";

// The lines of a new file ("heigth" as the file has always been spelt when it is new).
inline constexpr std::string_view kConfHeightNew = "observer's heigth [m]  : 17.0";
inline constexpr std::string_view kConfSpeedErrorNew = "speed error correction : No     { Ja bedeutet FB-Berechnung }";
inline constexpr std::string_view kConfDayNightNew =
    "day / night            : Day    { Einschaltung der Tag/Nacht-Palette}";

// Line 3 as the shell writes it at its start, and after Day/Night was chosen in its dialog.
std::string conf_day_night_at_start(bool day);
std::string conf_day_night_chosen(bool day);

// CONF_INST: the three lines of the configuration file DATNAME.
// Returned: AH_STR, FBK_STR, TAG_NACHT   lines 1, 2, 3 without their line ends
// Notes:
//  1. A missing file is created with the three lines of a new file, and those are returned.
//  2. A file of fewer than three lines keeps its lines; each missing one is returned as the line of
//     a new file (and so written with the next INST_CONF), so that a damaged file is mended and
//     never leaves a working program an empty value.
//  3. A line end is CR LF or LF alone.
//  4. A file that exists but cannot be read, or cannot be created, throws platform::IoError.
void CONF_INST(const std::filesystem::path& DATNAME, std::string& AH_STR, std::string& FBK_STR, std::string& TAG_NACHT);

// INST_CONF: gives DATNAME the three lines, each followed by CR LF. The file is replaced whole
// (fileio::replace_file), so that a failure never leaves half a file; a failure throws
// platform::IoError.
void INST_CONF(const std::filesystem::path& DATNAME, const std::string& AH_STR, const std::string& FBK_STR,
               const std::string& TAG_NACHT);

// INST_CONF, unless the file holds exactly these lines already: then nothing is written (the
// shell's start, which gives line 3 the text it mostly has already, costs no flush to the disk).
void INST_CONF_CHANGED(const std::filesystem::path& DATNAME, const std::string& AH_STR, const std::string& FBK_STR,
                       const std::string& TAG_NACHT);

// The three lines out of a file's text, as CONF_INST takes them (notes 2 and 3).
void conf_lines_from_text(std::string_view text, std::string& AH_STR, std::string& FBK_STR, std::string& TAG_NACHT);

}  // namespace navcore
