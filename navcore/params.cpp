#include "navcore/params.h"

#include <cmath>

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

double slot_value(const std::string& text) {
  double x = 0;
  int code = 0;
  pascal::Val(text, x, code);
  return code == 0 && !text.empty() ? x : kNoParameterValue;
}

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

void FILL_RECORD(STELVAR& v, const std::vector<std::string>& words, CivilDate today, int& READDISK,
                 std::string& FBK_STR, FBTYP& FB, const std::filesystem::path& dir) {
  // 1, 2. The parameters: every word but the last; only the last one decides.
  PAR_SLOTS slots{};
  bool ok = false;
  const int n = static_cast<int>(words.size()) - 1;
  for (int k = 1; k <= n; ++k) {
    ok = UEBERGABE_PARAMETER(words[static_cast<std::size_t>(k - 1)], k, PAR_MENGE, slots);
  }

  if (!ok) {
    // 3. The latest document instead.
    READDISK = 1;
  } else {
    // 4. The values, 5. the voyage mask prefilled from them and the date.
    READDISK = 2;
    for (std::size_t k = 1; k <= 5; ++k) v.ZAHL[k] = slot_value(slots[k - 1]);
    auto& m = v.STELO_EING;
    m[0] = Str(today.day, 2);
    m[1] = Str(today.month, 2);
    m[2] = Str(today.year, 4);
    put_voyage_fields(m, v.ZAHL[1], v.ZAHL[2], v.ZAHL[3], v.ZAHL[4], v.ZAHL[5]);
    for (std::size_t i = 0; i < 14; ++i) {
      if (m[i].size() > kVoyageFieldLengths[i]) m[i].resize(kVoyageFieldLengths[i]);
    }
  }

  // 6. The configuration, with the height of eye into its mask field.
  SNV_CONFIG(FBK_STR, v.STELO_EING[14], FB, dir);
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
