// The state of one run of the sun-sight program, kept beside the shared voyage state
// (navcore::STELVAR). The counters the computations read stay there: ASL (index of the last
// sight), STLEX (lines erased since the last sight input), STNR (the line chosen for erasing;
// 10 = none), ELIPZ ('J' when an error ellipse exists), READDISK (the entry mode of the voyage
// data) and MENUE ('S').
#pragma once

#include "rivaz/reduction.h"

namespace rivaz {

// The program letter of the sun-sight program (navcore/letters.h).
inline constexpr char kLetter = 'S';

struct RIVAZ_STATE {
  bool SPERR_5 = false;  // lock: the voyage data come from a new input and no sights were taken
  bool SPERR_4 = false;  // an output is due: the next pass runs Output without showing the menu
  bool ST_OK = false;    // the sight input (Ka & Time) has run in this run
  int NR_MNUPKT = 1;     // the menu item chosen
  int NR_MNUPKTALT = 1;  // the item chosen before it (Esc on the bar runs it again)
  char CH1 = ' ';        // how the last menu or dialogue was left; Esc ends the program
  int STLNR = 0;         // active lines minus one when erasing is asked for
  bool GO = false;       // a line was confirmed for erasing
  bool OK = false;       // the printer is ready (print header)
  double SUM = 0;        // the scale of the last plot, pixels per degree of arc
  // The lines in force give no fix (parallel lines): the fix cells hold nothing, and the plot
  // and the print-out are refused until a fix is possible again.
  bool fix_refused = false;
  // The sights whose lines were erased since the last sight input: Input works every line out
  // again for new voyage data and keeps these out.
  ErasedSights erased{};
  // The body table holds the worked-out lines (and fix) of the sights and voyage data in force,
  // what Quit stores: not while Input or Ka & Time is changing them.
  bool results_in_force = false;
  // The run has work of its own (Ka & Time, Input after sights, a line erased): a document only
  // loaded is stored already. Alt-X offers to store the run when it has, and its results are in
  // force.
  bool worked = false;
};

}  // namespace rivaz
