// The compass check's run: its objects, the start, the menu bar with its table, the lock of
// Objekt, Result and Print until the readings have been entered, the six commands and the
// document. main.cpp is the command loop over them; the end is the kit's
// (uikit::end_working_program).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "uikit/mnuleist.h"
#include "uikit/start.h"
#include "zezuzez/state.h"

namespace zezuzez {

// The menu bar: item k has the code k; the hot key is the letter after the leading blank.
extern const std::array<uikit::MNU_EINTRAG, 6> MNU_CONST;

enum Command { kQuit = 1, kInput = 2, kBearing = 3, kObjekt = 4, kResult = 5, kPrint = 6 };

// One run: the machine, the mouse module, the voyage state and the kit (uikit::WorkingProgram),
// and the program's state.
struct Zezuzez : uikit::WorkingProgram {
  explicit Zezuzez(platform::Machine& machine) : uikit::WorkingProgram(machine) {}
  ZEZUZEZ_STATE st;
};

// The start: the working program's start for the letter K (screen, mouse, "KOMPASS.DAT" and the
// star catalogue, parameters and configuration, temperatures, the voyage data from the
// parameters or the latest document, whose readings, errors and object come back), then the
// lock set (a document holds no sights, so the voyage data always count as a new input and
// Bearing must run first), the work area cleared, the first menu item chosen. The position at
// the bearing starts as the voyage position: a document does not keep it, and the speed-error
// correction is worked out for its latitude until the Objekt command carries it to the bearing.
// `words` are the command-line words, the last one the program letter.
void start_sequence(Zezuzez& z, const std::vector<std::string>& words);

// The menu bar at column 3, row 2, help from "kompass.txt": sets st.NR_MNUPKT and st.CH1.
void show_menu_bar(Zezuzez& z);

// Objekt, Result and Print are refused while st.SPERR_5 is set: Objekt with the notices
// " Object selection is not possible ! " and " At first go to point "Bearing" ! ", Result and
// Print with " Output is not possible, because there are no inputs !" (green boxes), and
// st.NR_MNUPKT := 0.
void refuse_without_bearing(Zezuzez& z);

void quit_command(Zezuzez& z);
void input_command(Zezuzez& z);
void bearing_command(Zezuzez& z);
void object_command(Zezuzez& z);
void result_command(Zezuzez& z);
void print_command(Zezuzez& z);

// The run stored as the next document of "KOMPASS.DAT" (navcore::store_document): the ring step
// with the voyage data and the compass cells of the document layout (the readings, the bearing's
// time, Zn, the errors, the object's number, the star's name, the temperatures), through
// uikit::NEUE_DATENEINGABE. True when it is stored; false when it could not be written (a full
// disk, the lock held by another program past its wait): the notice has named the file and the
// reason, the old ring and the run are as they were, and the Quit goes back to the menu. A data
// file damaged since the start is announced and left as it is, and the program ends.
bool store_document(Zezuzez& z);

// After Alt-X was confirmed (the program is ending with exit code 11): when a bearing of this run
// is in force, the yes/no window "Do you store this run as a document ?"; yes stores it as Quit
// would. Nothing is asked before a bearing (Quit would store nothing either), nor while Input,
// Bearing or Objekt is changing the readings, the object or the errors. Returns false when the
// run was to be stored but could not be (the notice has said why): the program then goes back
// to its menu instead of ending, so that nothing is lost; true otherwise.
bool offer_to_store(Zezuzez& z);

}  // namespace zezuzez
