#include "navcore/params.h"

#include <cmath>

#include "navcore/fileio.h"
#include "navcore/funktion.h"
#include "navcore/pascal.h"
#include "navcore/writers.h"

namespace navcore {

using pascal::Frac;
using pascal::Int;
using pascal::Str;

namespace {

constexpr std::size_t kSlotLength = 255;
constexpr char kConfigFile[] = "snv_conf.dat";

// Field lengths of the voyage mask, in mask order (day .. height of eye).
constexpr std::size_t kVoyageLengths[15] = {2, 2, 4, 2, 2, 2, 2, 5, 1, 3, 5, 1, 4, 5, 4};

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

double slot_value(const std::string& text) {
  double x = 0;
  int code = 0;
  pascal::Val(text, x, code);
  return code == 0 && !text.empty() ? x : kNoParameterValue;
}

}  // namespace

bool PARAMETER_JANEIN(char letter, std::string_view letters) {
  return letters.find(upper(letter)) != std::string_view::npos;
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
    const double Z = v.ZAHL[1], B = v.ZAHL[2], L = v.ZAHL[3], V = v.ZAHL[4], K = v.ZAHL[5];
    const HMS zeit = split_time(Z);
    auto& m = v.STELO_EING;
    m[0] = Str(today.day, 2);
    m[1] = Str(today.month, 2);
    m[2] = Str(today.year, 4);
    m[3] = Str(zeit.h, 2, 0);
    m[4] = Str(zeit.m, 2, 0);
    m[5] = Str(zeit.s, 2, 0);
    m[6] = Str(Int(std::fabs(B)), 2, 0);
    m[7] = Str(Frac(std::fabs(B)) * 60.0, 5, 2);
    m[8] = B < 0.0 ? "S" : "N";
    m[9] = Str(Int(std::fabs(L)), 3, 0);
    m[10] = Str(Frac(std::fabs(L)) * 60.0, 5, 2);
    m[11] = L < 0.0 ? "W" : "E";
    m[12] = Str(V, 2, 1);
    m[13] = Str(K, 3, 1);
    for (std::size_t i = 0; i < 14; ++i) {
      if (m[i].size() > kVoyageLengths[i]) m[i].resize(kVoyageLengths[i]);
    }
  }

  // 6. The configuration, with the height of eye into its mask field.
  SNV_CONFIG(FBK_STR, v.STELO_EING[14], FB, dir);
}

void snv_config_from_text(std::string_view text, std::string& FBK_STR, std::string& AH_STR, FBTYP& FB) {
  std::string_view lines[3];
  for (auto& line : lines) {
    std::size_t end = text.find('\n');
    line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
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
  snv_config_from_text(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                       FBK_STR, AH_STR, FB);
}

}  // namespace navcore
