// PDINITQZ: the shell's menu tables. The bar: Quit, Config, Prepare Obs., Documents, Sunposition,
// Calculate Obs., Compass; the boxes of Config (Day/Night, Height, Speed error), Prepare Obs.
// (Morning, Evening) and Documents (the five data files, the star catalogue and its print).
#pragma once

namespace snv {

struct Shell;

// The codes the bar and the boxes hand to the action procedure.
inline constexpr int kCodeQuit = 1;
inline constexpr int kCodeSunposition = 5;
inline constexpr int kCodeCalculateObs = 6;
inline constexpr int kCodeCompass = 7;
inline constexpr int kCodeDayNight = 21;
inline constexpr int kCodeHeight = 22;
inline constexpr int kCodeSpeedError = 23;
inline constexpr int kCodeMorning = 31;
inline constexpr int kCodeEvening = 32;
inline constexpr int kCodeAbbeodat = 41;  // 41..47: the Documents box in its order
inline constexpr int kCodePrintOptstern = 47;

// Fills the bar's tables: texts, columns, hot letters and codes; the bar on row 1, 7 items.
void INIT_MAIN_QZ(Shell& sh);
// Builds the three boxes and gives them to the bar's items 2, 3 and 4.
void INIT_PD_MENUES_QZ(Shell& sh);

}  // namespace snv
