// The shell's configuration dialog over the file snv_conf.dat that every working program reads at
// its start: the day or night colours, the observer's height of eye and the speed error
// correction. The lines are read and written by navcore (CONF_INST, INST_CONF).
#pragma once

namespace snv {

struct Shell;

// The dialog's selectors.
inline constexpr int kSelectDayNight = 1;
inline constexpr int kSelectHeight = 2;
inline constexpr int kSelectSpeedError = 3;

// At the start of the shell: reads the file (creating it when it is missing), puts the day/night
// line of the start for CFG.F.TAG in as line 3, and writes the file again (when that changed it).
void QZCONFIG(Shell& sh);

// The dialog of the selector, in the logo's colours TXTC on BKGR:
//  1 Day/Night: day and night change over (in memory and in the file; QUAV.CFG is never written);
//    no dialog is shown.
//  2 Height: the three lines in a frame; 'O' (or Return or a click on the line) opens the height's
//    field, a number 1..30 typed there and accepted with F10 becomes line 1; an error shows on row
//    24 and the number is typed again; Esc in the field leaves the line as it was.
//  3 Speed error: 'S' (or Return or a click on the line) turns the correction from no to yes and
//    back, as often as wanted.
// Esc, the right button, 'D' and F10 leave the dialog. The file is written again at the end in
// every case, even when nothing changed. Alt-X ends the shell at once (exit code 0).
void CONFIG_QZ(Shell& sh, int SELECTNR, int TXTC, int BKGR);

}  // namespace snv
