// The twilight planner's run: its objects, the menu bar with its table, the seven commands, the
// window iteration after the voyage data and the document written on Quit. main.cpp is the
// command loop over them; the end is the kit's (uikit::end_working_program).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "navcore/letters.h"
#include "navcore/stelvar.h"
#include "platform/machine.h"
#include "twilplan/state.h"
#include "uikit/kit.h"
#include "uikit/mnuleist.h"
#include "uikit/mouse.h"
#include "uikit/start.h"

namespace twilplan {

// The menu bar: item k has the code k; the hot key is the letter after the leading blank.
extern const std::array<uikit::MNU_EINTRAG, 7> MNU_CONST;

enum Command { kQuit = 1, kInput = 2, kTime = 3, kStars = 4, kMoonPlanets = 5, kGraphic = 6, kPrint = 7 };

// One run: the machine, the mouse module, the voyage state and the kit (uikit::WorkingProgram),
// and the program state.
struct Twilplan : uikit::WorkingProgram {
  explicit Twilplan(platform::Machine& machine) : uikit::WorkingProgram(machine) {}

  // Morning or evening, from MENUE.
  navcore::Twilight twilight() const { return navcore::program_letter(v.MENUE).twilight; }

  TWILPLAN_STATE st;
};

// The program letter of a command line: 'M' (morning) when its last word holds a capital M, else
// 'A' (evening); 'A' without words.
char program_letter_of(const std::vector<std::string>& words);

// The start: the start of every working program for the letter of the command line
// (uikit::start_working_program in the main text colour: the screen, the mouse with ">  Mouse is
// out of order  <" without one, the data file of the letter and the star catalogue, the
// parameters and the configuration, the voyage data prefilled from the parameters or from the
// latest document), then the window (window_after_voyage_data) and the state of a new run.
void start_sequence(Twilplan& r, const std::vector<std::string>& words);

// What follows the voyage data at the start and after Input: the observation time := the voyage
// time, the choice emptied (RESET_STERN), and the window iteration without a screen. When the sun
// does not reach 6 degrees below the horizon that day, the notice stands readably until Esc and the
// voyage data are entered again, until there is a window. Then the voyage mask is drawn again.
void window_after_voyage_data(Twilplan& r);

// The menu bar at column 5, row 2: sets st.NR_MNUPKT and st.CH1.
void show_menu_bar(Twilplan& r);

void quit_command(Twilplan& r);
// NEUE_DATENEINGABE: the plan stored as the next document of the letter's data file
// (uikit::NEUE_DATENEINGABE: navcore::store_document with the preparation layout). True when it
// is stored; false when it could not be written (a full disk, the lock held by another program
// past its wait): the notice has named the file and the reason, the old ring and the run are as
// they were, and the Quit goes back to the menu. A data file damaged since the start is announced
// and left as it is, and the program ends; a directory that would not flush is said.
bool NEUE_DATENEINGABE(Twilplan& r);
void input_command(Twilplan& r);
void time_command(Twilplan& r);
// Stars (VPZ 'F') and Moon & Planets (VPZ 'P'): the heading, the command's dialogue, the
// indicator VPZ afterwards.
void stars_command(Twilplan& r, char kind);
void graphic_command(Twilplan& r);
void print_command(Twilplan& r);

}  // namespace twilplan
