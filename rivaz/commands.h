// The sun-sight program's run: its objects, the start sequence, the menu bar with its table, the
// lock against output without inputs, the seven commands, and the end. main.cpp is the command
// loop over them.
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

namespace rivaz {

// The menu bar: item k has the code k; the hot key is the letter after the leading blank.
extern const std::array<uikit::MNU_EINTRAG, 7> MNU_CONST;

enum Command { kQuit = 1, kInput = 2, kKaTime = 3, kOutput = 4, kErase = 5, kGraphic = 6, kPrint = 7 };

// One run: the machine, the mouse module, the voyage state, the kit and the program state.
struct Rivaz {
  explicit Rivaz(platform::Machine& machine) : m(machine), mouse(machine.mouse()), kit(machine.screen(), mouse, v.FB) {}
  Rivaz(const Rivaz&) = delete;
  Rivaz& operator=(const Rivaz&) = delete;

  platform::Machine& m;
  uikit::Mouse mouse;
  navcore::STELVAR v;
  uikit::Kit kit;
  RIVAZ_STATE st;
};

// The start: the screen cleared, the mouse initialised (a notice when there is none), the data
// file "SONNEDAT.DAT" checked or created and the star catalogue checked (a missing one ends the
// program), the command-line parameters and the configuration taken, the voyage data entered
// (prefilled from the parameters, or from the latest document), the voyage mask drawn again.
// `words` are the command-line words, the last one the program letter.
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
// the sun document's cells). A data file damaged since the start is announced and left as it
// is, and the program ends. A document stored whose directory could not be flushed is announced
// as a warning (uikit::write_warning), and the run goes on to its end.
void NEUE_DATENEINGABE(Rivaz& r);

// The end: the whole screen in grey on black, cleared.
void end_of_run(Rivaz& r);

}  // namespace rivaz
