// One run of a working program (the sun-sight program, the planner, the compass check): the
// objects every run holds, the start sequence they all begin with, and their end. A program's own state and
// the rest of its start follow in the program (rivaz/commands.cpp shows how).
#pragma once

#include <string>
#include <vector>

#include "navcore/stelvar.h"
#include "platform/machine.h"
#include "uikit/kit.h"
#include "uikit/mouse.h"

namespace uikit {

// The machine, the mouse module, the voyage state and the kit over them. A program's run derives
// from it and adds its own state: struct Rivaz : uikit::WorkingProgram { RIVAZ_STATE st; ... }.
struct WorkingProgram {
  explicit WorkingProgram(platform::Machine& machine)
      : m(machine), mouse(machine.mouse()), kit(machine.screen(), mouse, v.FB) {}
  WorkingProgram(const WorkingProgram&) = delete;
  WorkingProgram& operator=(const WorkingProgram&) = delete;

  platform::Machine& m;
  Mouse mouse;
  navcore::STELVAR v;  // its colour record v.FB is the kit's
  Kit kit;
};

// The start of a working program with the program letter MENUE (navcore/letters.h), in this
// order:
//  1. The whole screen as the text window, background 0, text colour `first_colour` (7; the
//     planner starts in its main text colour SCHR15), cleared.
//  2. The mouse driver initialised; without one the letter's notice (no_mouse_notice, the normal
//     box, closed with Esc) and the program goes on with the keyboard alone.
//  3. v.MENUE := MENUE; the names SN and ST_NAMEE, the body table F, the sun-sight rows SON_EING
//     and the compass readings EINGABEKPDATEN cleared; ASL, S and LFD := 0.
//  4. The data file of the letter checked (TEST_DATENDATEI): v.DATEINAME becomes its name, a
//     missing file is created, a damaged one or a missing star catalogue ends the program.
//  5. The command-line words (the last one the letter) and the configuration (take_parameters,
//     uikit/parameters.h): v.READDISK 2 when valid navigation values were given (the voyage
//     mask prefilled from them), otherwise 1, each refused value named in a notice; the colour
//     record, the height-of-eye text, the speed-error-correction letter.
//  6. The water and air temperatures WT, LT of all nine slots := 10 degC.
//  7. Background BKGR1, text colour SCHR15, the screen cleared; STLEX := 0, STNR := 10 (no line
//     chosen).
//  8. The voyage data entry for the letter (DATENEINGABE): with READDISK 1 from the latest
//     document of the data file, which may turn READDISK to 2 when it holds no sights.
// Afterwards v.READDISK tells how the voyage data came: 2 = a new input (a program's lock
// against output without inputs starts set), 1 = from the latest document. Steps 6 and 7 change
// nothing for the planner: its documents bring back no temperatures, and the voyage data screen
// clears the screen in the same colours first thing.
void start_working_program(WorkingProgram& p, char MENUE, const std::vector<std::string>& words, int first_colour = 7);

// The end of a working program's run: the whole screen as the text window, grey on black,
// cleared.
void end_working_program(WorkingProgram& p);

}  // namespace uikit
