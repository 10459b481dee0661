#include "navcore/params.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "navcore/fileio.h"
#include "navcore/funktion.h"
#include "navcore/load.h"
#include "navcore/pascal.h"
#include "navcore/writers.h"

namespace navcore {

using pascal::Frac;
using pascal::Int;
using pascal::Str;

namespace {

constexpr std::size_t kSlotLength = 255;
constexpr const char* kConfigFile = kConfigFileName;

// The lines of a text (CR LF or LF line ends); a last line without its end counts.
std::vector<std::string_view> text_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return lines;
}

// What a slot's text reads as: no number (empty, or not a number: the tiny value stands in), a
// number, or a number too large for a real.
enum class SlotText { NoNumber, Number, TooLarge };

SlotText read_slot(const std::string& text, double& x) {
  int code = 0;
  pascal::Val(text, x, code);
  if (code == 0 && !text.empty()) return SlotText::Number;
  // Val refuses a number beyond the range of a real like any other text it cannot read; such a
  // number is a value out of range, not a missing one.
  const char* start = text.c_str();
  while (*start == ' ') ++start;
  char* end = nullptr;
  errno = 0;
  const double y = std::strtod(start, &end);
  if (end != start && *end == '\0' && errno == ERANGE && std::isinf(y)) return SlotText::TooLarge;
  x = kNoParameterValue;
  return SlotText::NoNumber;
}

// The range of the value of slot k (1..5), as the voyage mask's fields hold it.
bool in_range(std::size_t k, double x) {
  switch (k) {
    case 1:
      return x >= 0.0 && x < 24.0;
    case 2:
      return std::fabs(to_hundredth_minute(x)) < 90.0;
    case 3:
      return std::fabs(to_hundredth_minute(x)) < 180.0;
    case 4:
      return x >= 0.0 && x <= 35.0;
    default:
      return x >= 0.0 && x <= 360.0;
  }
}

constexpr const char* kRules[5] = {"time 0 <= Z < 24 h", "latitude -90 < B < 90", "longitude -180 < L < 180",
                                   "speed 0 <= V <= 35 kt", "course 0 <= K <= 360"};

}  // namespace

bool PARAMETER_JANEIN(char letter, std::string_view letters) {
  return letters.find(UPCASE(letter)) != std::string_view::npos;
}

bool UEBERGABE_PARAMETER(std::string word, int index, std::string_view letters, PAR_SLOTS& slots) {
  if (index <= 0 || word.empty()) return false;
  UPCASESTR(word);
  if (!PARAMETER_JANEIN(word[0], letters)) return false;
  const std::size_t slot = letters.find(word[0]);
  if (slot >= slots.size()) return false;
  slots[slot] = word.size() > 2 ? word.substr(2, kSlotLength) : std::string();
  return true;
}

std::vector<RefusedParameter> FILL_RECORD(STELVAR& v, const std::vector<std::string>& words, CivilDate today,
                                          int& READDISK, std::string& FBK_STR, FBTYP& FB,
                                          const std::filesystem::path& dir) {
  // 1, 2. The parameters: every word but the last; only the last one decides. The word that
  // filled each slot is kept for the notice of a refused value.
  PAR_SLOTS slots{};
  std::array<std::size_t, 5> word_of{};
  bool ok = false;
  const int n = static_cast<int>(words.size()) - 1;
  for (int k = 1; k <= n; ++k) {
    const std::string& word = words[static_cast<std::size_t>(k - 1)];
    ok = UEBERGABE_PARAMETER(word, k, PAR_MENGE, slots);
    if (ok) word_of[PAR_MENGE.find(UPCASE(word[0]))] = static_cast<std::size_t>(k - 1);
  }

  // 4. The values, each in the range of its field.
  std::vector<RefusedParameter> refused;
  std::array<double, 6> value{};
  if (ok) {
    for (std::size_t k = 1; k <= 5; ++k) {
      const SlotText t = read_slot(slots[k - 1], value[k]);
      if (t == SlotText::TooLarge || (t == SlotText::Number && !in_range(k, value[k]))) {
        refused.push_back({words[word_of[k - 1]], kRules[k - 1]});
      }
    }
  }

  if (!ok || !refused.empty()) {
    // 3. The latest document instead.
    READDISK = 1;
  } else {
    // 4. The values, 5. the voyage mask prefilled from them and the date.
    READDISK = 2;
    for (std::size_t k = 1; k <= 5; ++k) v.ZAHL[k] = value[k];
    auto& m = v.STELO_EING;
    m[0] = Str(today.day, 2);
    m[1] = Str(today.month, 2);
    m[2] = Str(today.year, 4);
    put_voyage_fields(m, v.ZAHL[1], v.ZAHL[2], v.ZAHL[3], v.ZAHL[4], v.ZAHL[5]);
    // The time is cut to its whole second, not rounded.
    const HMS zeit = split_time_cut(v.ZAHL[1]);
    m[3] = Str(zeit.h, 2, 0);
    m[4] = Str(zeit.m, 2, 0);
    m[5] = Str(zeit.s, 2, 0);
    for (std::size_t i = 0; i < 14; ++i) {
      if (m[i].size() > kVoyageFieldLengths[i]) m[i].resize(kVoyageFieldLengths[i]);
    }
  }

  // 6. The configuration, with the height of eye into its mask field.
  SNV_CONFIG(FBK_STR, v.STELO_EING[14], FB, dir);
  return refused;
}

void snv_config_from_text(std::string_view text, std::string& FBK_STR, std::string& AH_STR, FBTYP& FB) {
  std::vector<std::string_view> lines = text_lines(text);
  lines.resize(3);
  constexpr std::size_t kValue = 25;  // character 26, 0-based
  AH_STR = lines[0].size() > kValue ? std::string(lines[0].substr(kValue, 4)) : std::string();
  FBK_STR = lines[1].size() > kValue ? std::string(1, lines[1][kValue]) : std::string();
  const char night = lines[2].size() > kValue ? lines[2][kValue] : ' ';
  FB = night == 'N' || night == 'n' ? kNightColours : kDayColours;
}

void SNV_CONFIG(std::string& FBK_STR, std::string& AH_STR, FBTYP& FB, const std::filesystem::path& dir) {
  const std::filesystem::path file = dir.empty() ? std::filesystem::path(kConfigFile) : dir / kConfigFile;
  auto bytes = fileio::read_file(file);
  if (!bytes) {
    AH_STR = "10.0";
    FBK_STR = "Y";
    return;
  }
  snv_config_from_text(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), FBK_STR, AH_STR,
                       FB);
}

std::string conf_day_night_at_start(bool day) {
  return day ? "day / night            : day      { Einschaltung der Tag/Nacht-Palette }"
             : "day / night            : night    { Einschaltung der Tag/Nacht-Palette }";
}

std::string conf_day_night_chosen(bool day) {
  return day ? "day / night            : day    { Einschaltung der Tag/Nacht-Palette}"
             : "day / night            : night    { Einschaltung der Tag/Nacht-Palette}";
}

void conf_lines_from_text(std::string_view text, std::string& AH_STR, std::string& FBK_STR, std::string& TAG_NACHT) {
  const std::vector<std::string_view> lines = text_lines(text);
  AH_STR = std::string(!lines.empty() ? lines[0] : kConfHeightNew);
  FBK_STR = std::string(lines.size() > 1 ? lines[1] : kConfSpeedErrorNew);
  TAG_NACHT = std::string(lines.size() > 2 ? lines[2] : kConfDayNightNew);
}

void CONF_INST(const std::filesystem::path& DATNAME, std::string& AH_STR, std::string& FBK_STR,
               std::string& TAG_NACHT) {
  const auto bytes = fileio::read_file(DATNAME);
  if (!bytes) {
    AH_STR = std::string(kConfHeightNew);
    FBK_STR = std::string(kConfSpeedErrorNew);
    TAG_NACHT = std::string(kConfDayNightNew);
    INST_CONF(DATNAME, AH_STR, FBK_STR, TAG_NACHT);
    return;
  }
  conf_lines_from_text(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), AH_STR, FBK_STR,
                       TAG_NACHT);
}

namespace {

std::string conf_text(const std::string& AH_STR, const std::string& FBK_STR, const std::string& TAG_NACHT) {
  return AH_STR + "\r\n" + FBK_STR + "\r\n" + TAG_NACHT + "\r\n";
}

}  // namespace

void INST_CONF(const std::filesystem::path& DATNAME, const std::string& AH_STR, const std::string& FBK_STR,
               const std::string& TAG_NACHT) {
  const std::string text = conf_text(AH_STR, FBK_STR, TAG_NACHT);
  fileio::replace_file(DATNAME, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void INST_CONF_CHANGED(const std::filesystem::path& DATNAME, const std::string& AH_STR, const std::string& FBK_STR,
                       const std::string& TAG_NACHT) {
  const std::string text = conf_text(AH_STR, FBK_STR, TAG_NACHT);
  const auto now = fileio::read_file(DATNAME);
  if (now && std::string_view(reinterpret_cast<const char*>(now->data()), now->size()) == text) return;
  INST_CONF(DATNAME, AH_STR, FBK_STR, TAG_NACHT);
}

}  // namespace navcore
