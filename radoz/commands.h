// The documents program's run: its objects, the start (the letter of the file, the file's check,
// the star catalogue or the latest document), the menu bar with its table and the six commands,
// and the end. main.cpp is the command loop over them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.h"
#include "radoz/state.h"
#include "uikit/mnuleist.h"
#include "uikit/start.h"

namespace radoz {

// The menu bar: item k has the code k; the hot key is the letter after the leading blank.
extern const std::array<uikit::MNU_EINTRAG, 6> MNU_CONST;

enum Command { kQuit = 1, kCalcFrom = 2, kInputData = 3, kOutputData = 4, kGraphic = 5, kPrint = 6 };

// The notice of Graphic and Print for a sight document that holds no fix.
inline constexpr std::string_view kNoFixNotice = " The document holds no fix: no plot, no print-out ! ";

// One run: the machine, the mouse module, the voyage state and the kit (uikit::WorkingProgram),
// and the program state.
struct Radoz : uikit::WorkingProgram {
  explicit Radoz(platform::Machine& machine) : uikit::WorkingProgram(machine) {}

  RADOZ_STATE st;
};

// DATEIAUSWAHL: the letter of the file to show from the last command-line word: of the letters
// A, M, S, F, K, D, O (in this order) the last one the word holds; 'O' (the star catalogue on the
// screen) when it holds none, or when there is no word.
char DATEIAUSWAHL(const std::vector<std::string>& words);

// TEST_DATENDATEI_GM: DATEINAME := the data file of the letter (OPTSTERN.DAT for D and O), and
// the file checked:
//  - a data file (A, M, S, F, K) that is missing: the notice "File of data : ... is not
//    available." and, after Return, the file created with eight empty documents (names of 14
//    underscores, the first document marked); then MENUE := 'D' and the star catalogue is checked
//    as for D, and shown with printing offered;
//  - a data file that is damaged (not eight documents of 894 bytes with one marked): the notice
//    of a damaged file and, after Return, the end of the program with exit code 1; the file is
//    not touched;
//  - the star catalogue (D, O) missing: the notice "File od data : OPTSTERN.DAT is not
//    available...!" and, after Return, the end with exit code 1; damaged: the notice of a
//    damaged catalogue and the same end;
//  - otherwise " OK" at column 65, row 23.
void TEST_DATENDATEI_GM(Radoz& r, char& MENUE, std::string& DATEINAME);

// The start, in this order: the mouse (without one the notice, and the keyboard alone), the
// configuration's colours, the screen cleared in them; the letter and the file's check; for D
// and O the star catalogue (and then the end: platform::Halt with exit code 0); otherwise the
// frame of the program's screen, the latest document of the file in the buffer (LFD, LLFD) and
// the first passes forced: Output data unseen, then Input data.
void start_sequence(Radoz& r, const std::vector<std::string>& words);

// The program's screen, cleared: the frame round the whole screen with the separator rows 3 and
// 23, the colours SCHR15 on BKGR1.
void show_frame(Radoz& r);

// The menu bar at column 3, row 2: sets st.NR_MNUPKT and st.CH1.
void show_menu_bar(Radoz& r);

void quit_command(Radoz& r);
void calc_from_command(Radoz& r);
void input_data_command(Radoz& r);
void output_data_command(Radoz& r);
void graphic_command(Radoz& r);
void print_command(Radoz& r);

// The end: the pointer hidden, the whole screen in grey on black, cleared.
void end_of_run(Radoz& r);

}  // namespace radoz
