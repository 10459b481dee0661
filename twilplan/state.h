// The state of one run of the twilight planner, kept beside the shared voyage state
// (navcore::STELVAR, where MENUE is 'M' or 'A', ANZAHL the index of the last catalogue record and
// the plan's rows of F). See the program's commands (twilplan/commands.h) for how they change.
#pragma once

#include <array>
#include <string>

#include "navcore/twilight.h"

namespace twilplan {

// The time-entry record TWILDATEN: the hours and the minutes as typed (up to 2 characters each).
using TWILDATEN_TYP = std::array<std::string, 2>;

struct TWILPLAN_STATE {
  int NR_MNUPKT = 1;     // the menu position chosen (1..7)
  int NR_MNUPKTALT = 1;  // the one before (Esc on the bar runs it again)
  char CH1 = ' ';        // how the bar was left; Esc ends the program
  bool ST_OK = false;    // the star scan belongs to the observation time in force
  bool SPERR = true;     // no Stars or Moon & Planets command yet: no chart, nothing stored
  int TIME_OK = 1;       // 0 after Input: the next pass runs the Time command, without a typed time
  // During a Stars or Moon & Planets command 'F' or 'P'; afterwards 'J' when a Moon or planet
  // line exists, else 'N' (the print-out's indicator).
  char VPZ = 'N';
  TWILDATEN_TYP TWILDATEN{};   // the typed observation time, kept between Time commands
  navcore::WindowPass window;  // the window in force (its last pass)
  double scan_time = 0;        // the observation time the star scan in force was made for
  bool OK = false;             // the printer is ready
};

}  // namespace twilplan
