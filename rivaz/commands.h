// The sun-sight program's run: its objects, the start sequence, the menu bar with its table, the
// lock against output without inputs, the seven commands and the document. main.cpp is the
// command loop over them; the end is the kit's (uikit::end_working_program).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "navcore/stelvar.h"
#include "platform/machine.h"
#include "rivaz/state.h"
#include "uikit/kit.h"
#include "uikit/mnuleist.h"
#include "uikit/mouse.h"
#include "uikit/start.h"

namespace rivaz {

// The menu bar: item k has the code k; the hot key is the letter after the leading blank.
extern const std::array<uikit::MNU_EINTRAG, 7> MNU_CONST;

enum Command { kQuit = 1, kInput = 2, kKaTime = 3, kOutput = 4, kErase = 5, kGraphic = 6, kPrint = 7 };

// One run: the machine, the mouse module, the voyage state and the kit (uikit::WorkingProgram),
// and the program state.
struct Rivaz : uikit::WorkingProgram {
  explicit Rivaz(platform::Machine& machine) : uikit::WorkingProgram(machine) {}

  RIVAZ_STATE st;
};

// The start: the start of every working program for the letter S (uikit::start_working_program:
// the screen, the mouse, "SONNEDAT.DAT" and the star catalogue, the parameters and the
// configuration, the voyage data prefilled from the parameters or from the latest document),
// then the lock against output without inputs, the voyage mask drawn again and the menu on its
// first item. `words` are the command-line words, the last one the program letter.
void start_sequence(Rivaz& r, const std::vector<std::string>& words);

// The menu bar at column 5, row 2: sets st.NR_MNUPKT and st.CH1.
void show_menu_bar(Rivaz& r);

// Items 4 to 7 are refused while there are no inputs (st.SPERR_5): the red notice, and
// st.NR_MNUPKT := 0.
void refuse_without_inputs(Rivaz& r);

void quit_command(Rivaz& r);
void input_command(Rivaz& r);
void ka_time_command(Rivaz& r);
void output_command(Rivaz& r);
void erase_command(Rivaz& r);
void graphic_command(Rivaz& r);
void print_command(Rivaz& r);

// NEUE_DATENEINGABE: the run stored as the next document of "SONNEDAT.DAT" (the ring step with
// the sun document's cells; uikit::NEUE_DATENEINGABE). True when it is stored; false when it
// could not be written (a full disk, the lock held by another program past its wait): the
// notice has named the file and the reason, the old ring and the run are as they were, and the
// Quit goes back to the menu. A data file damaged since the start is announced and left as it
// is, and the program ends. A document stored whose directory could not be flushed is announced
// as a warning (uikit::write_warning), and the run goes on to its end.
bool NEUE_DATENEINGABE(Rivaz& r);

// After Alt-X was confirmed (the program is ending with exit code 11): when the run holds work
// of its own (Ka & Time, Input after sights, a line erased) that Quit would store, the yes/no
// window "Do you store this run as a document ?"; yes stores it (NEUE_DATENEINGABE). Nothing is
// asked for a document only loaded (it is stored already), nor while Input or Ka & Time is
// changing the lines (they would not belong together). Returns false when the run was to be
// stored but could not be (the notice has said why): the program then goes back to its menu
// instead of ending, so that nothing is lost; true otherwise.
bool offer_to_store(Rivaz& r);

}  // namespace rivaz
