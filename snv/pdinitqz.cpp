/*
 * Fills the menu engine's tables from constants. INIT_MAIN_QZ writes the bar and can be run again
 * while the menu is in use, since it leaves the PD_FORW links alone; INIT_PD_MENUES_QZ builds the
 * boxes and sets those links. A chosen entry hands its code to the action procedure.
 */
#include "snv/pdinitqz.h"

#include <array>
#include <cstdint>
#include <string>

#include "snv/context.h"

namespace snv {

namespace {

// The hot place counts from 1 and differs where a first letter is taken: Config has C, so
// "Calculate Obs." uses place 11, the O, and "Compass" place 3, the m.
struct BarItem {
  const char* text;
  int column;
  std::uint8_t hot;
  std::int16_t code;
};

// The items with a box carry their own number as code: it is what they do should their box not
// be built.
constexpr BarItem kBar[7] = {
    {"Quit", 1, 1, kCodeQuit},
    {"Config", 6, 1, 2},
    {"Prepare Obs.", 13, 1, 3},
    {"Documents", 26, 1, 4},
    {"Sunposition", 36, 1, kCodeSunposition},
    {"Calculate Obs.", 48, 11, kCodeCalculateObs},
    {"Compass", 63, 3, kCodeCompass},
};

struct BoxTable {
  BoxEntry place;
  std::array<std::string, 10> texts;
  std::array<std::int16_t, 10> codes;
  std::array<std::uint8_t, 10> hot;
};

// The 6 is Config's column in kBar, so the box hangs under its item; the other two boxes follow
// the same rule.
BoxTable config_box() { return {{6, 2, 7, 0}, {"Day/Night", "Height", "Speed error"}, {21, 22, 23}, {5, 1, 1}}; }

BoxTable prepare_box() { return {{13, 2, 7, 0}, {"Morning", "Evening"}, {31, 32}, {1, 1}}; }

BoxTable documents_box() {
  return {{26, 2, 7, 0},
          {"ABBEODAT", "MOBEODAT", "SUNDAT", "STARSDAT", "ZEZUZEZ", "OPTSTERN", "Print OPTSTERN"},
          {41, 42, 43, 44, 45, 46, 47},
          {1, 1, 3, 1, 1, 1, 1}};
}

}  // namespace

void INIT_MAIN_QZ(Shell& sh) {
  PullDownState& pd = sh.pd;
  // Slots 8 to 10 stay at column 0, which is where the engine stops counting bar items.
  for (std::size_t i = 0; i < 10; ++i) {
    pd.MENUE_TEXT[i].clear();
    pd.MENUE_SPALTE[i] = 0;
    pd.TEXTPTRS[i] = 0;
    pd.MAINMENUE[i].TEXT.clear();
    pd.MAINMENUE[i].TEXTPTR = 0;
    pd.MAINMENUE[i].MENUECODE = 0;
  }
  for (std::size_t i = 0; i < 7; ++i) {
    pd.MENUE_TEXT[i] = kBar[i].text;
    pd.MENUE_SPALTE[i] = kBar[i].column;
    pd.TEXTPTRS[i] = kBar[i].hot;
    pd.MAINMENUE[i].TEXT = std::string(kBar[i].text).substr(0, 15);
    pd.MAINMENUE[i].TEXTPTR = kBar[i].hot;
    pd.MAINMENUE[i].MENUECODE = kBar[i].code;
  }
  pd.MENUE_ZEILE = 1;
  pd.MAX_HAUPTMENUE = 7;
}

void INIT_PD_MENUES_QZ(Shell& sh) {
  // Links from an earlier menu run point to boxes that MENUE has since freed, so they are dropped
  // before new ones are set.
  for (MENUE_PUNKT& p : sh.pd.MAINMENUE) p.PD_FORW = nullptr;
  const BoxTable tables[3] = {config_box(), prepare_box(), documents_box()};
  for (std::size_t i = 0; i < 3; ++i) {
    const BoxTable& t = tables[i];
    sh.pd.MAINMENUE[i + 1].PD_FORW = ZUORDNUNG(sh, nullptr, t.place, t.texts, t.codes, t.hot, 0);
  }
}

}  // namespace snv
