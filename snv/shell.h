// SNV, the shell's main module: the start, the logo, the main menu loop and the start of the
// working programs.
//
// The shell starts one working program at a time as a child program and waits for it. Each gets
// a command tail: the pass-through text (the shell's own words, each followed by a blank; after
// the first run of the sun-sight, star-sight, compass or planner program no longer) and the
// program's key letter. A child that ends with exit code 11 (its user confirmed quitting the
// suite) ends the shell too; every other ending brings the menu back, and one that is no ending
// of the program's own (it could not be started, or was killed by a signal) is told in a notice
// first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/child.h"

namespace snv {

struct Shell;

// The program started for a menu code, and the letter that ends its command tail.
struct LaunchEntry {
  int code;
  const char* program;  // the file beside the shell
  const char* key;
};

// The entry of a code, or none.
const LaunchEntry* launch_entry(int code);

// The main module's state between two menu choices.
struct SnvState {
  std::string PAR_STR;  // the shell's own words, each followed by a blank, at most 127 characters
  bool QUITGLB = false;
  std::uint8_t MENUEINDEXGLB = 0;
  std::uint8_t AKTUELLES_MENUEGLB = 1;
  std::uint8_t LAST_AKTUELLES_MENUEGLB = 1;
};

// PAR_STR out of the words: each followed by a blank, at most 127 characters, and then only the
// words that fit whole.
std::string par_str_of(const std::vector<std::string>& words);

// The words of a command tail (split at blanks), as the child program gets them.
std::vector<std::string> tail_words(const std::string& tail);

// The logo screen on rows 5..23 in the colours of CFG.F.TAG; TXTC and BKGR are its text and
// background colour.
void MAINLOGO(Shell& sh, int& TXTC, int& BKGR);

// The day or night palette of a graphics screen (nothing happens on the text screen).
void TAGNACHT(Shell& sh, bool DAYMODE);

// Starts the program with the command tail and waits for it; the mouse is set up again after.
platform::ChildResult DOPROG(Shell& sh, const std::string& S, const std::string& COMND);

// The action procedure of the menu: codes 1 (Quit), 5, 6, 7, 21..23, 31, 32 and 41..47 end the
// menu with their code in MENUEINDEXGLB; the others leave it open.
void AKTION(SnvState& st, int AKTIONSNR, bool& ENDEMENUE);

// The main loop, until the user quits or a child ends the suite.
void HAUPTMENUE(Shell& sh, SnvState& st);

// The whole run of the shell with its own words; returns the exit code.
int snv_main(Shell& sh, const std::vector<std::string>& words);

}  // namespace snv
