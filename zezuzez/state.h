// The state of one run of the compass check, kept beside the shared voyage state
// (navcore::STELVAR): the locks and the menu choice of the command loop, the texts of the
// object dialogue. The check works in column 0 of the body table; its object FALL, the star's
// name SN[0], the readings as typed EINGABEKPDATEN, READDISK and MENUE ('K') stay in the shared
// state, where the document reader and the print block find them.
#pragma once

#include <array>
#include <string>

namespace zezuzez {

// The program letter of the compass check (navcore/letters.h).
inline constexpr char kLetter = 'K';

// What the object dialogue keeps of the texts typed into it.
struct ObjectInput {
  std::array<std::string, 1> STNAMEREC{};  // the star's name as typed (15 characters)
  std::array<std::string, 1> PEILREC{};    // the landmark's true bearing as typed (5 characters)
  std::string STR_RWP;                     // its copy that the value reader puts into normal form
  std::array<std::string, 2> TIMEREC{};    // the stop watch's minutes as typed (the first only)
};

struct ZEZUZEZ_STATE {
  bool SPERR_5 = false;  // lock: Objekt, Result and Print refused until Bearing has run
  bool SPERR_4 = false;  // readings due: the next pass runs Bearing without showing the menu
  bool ST_OK = false;    // Bearing has run since the last Input
  int NR_MNUPKT = 1;     // the menu item chosen
  int NR_MNUPKTALT = 1;  // the item chosen before it (Esc on the bar runs it again)
  char CH1 = ' ';        // how the last menu or dialogue was left; Esc ends the program
  bool OK = false;       // the printer is ready (print header)
  // The Objekt command has worked out the object in this run: the dead-reckoning position at
  // the bearing stands in column 0 (before that, the voyage position does).
  bool object_worked_out = false;
  // The readings, the object and the errors in the body table belong together: not while Input,
  // Bearing or Objekt is changing them. Alt-X after a bearing of this run offers to store it only
  // then (what Quit would store).
  bool results_in_force = false;
  ObjectInput input;
};

}  // namespace zezuzez
