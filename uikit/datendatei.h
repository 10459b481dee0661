// The check of the data file and of the star catalogue at the start of a working program, with
// the notices the user sees when one is missing or damaged.
#pragma once

#include <string>
#include <string_view>

#include "navcore/fileio.h"
#include "navcore/stelvar.h"
#include "uikit/kit.h"

namespace uikit {

// For the letters M, A, S, F, K: DATEINAME := the letter's data file. A missing data file is
// announced ("... is not available.", "... will be build by the program.") and, after Return,
// created: eight zero records, the first marked as the latest. A data file that is damaged (not
// eight records of 894 bytes with exactly one marked) is announced with what is wrong and, after
// Return, the program ends with exit code 1; the file is not touched. Other letters leave
// DATEINAME unchanged and skip the data file.
// For every letter: when the star catalogue "OPTSTERN.DAT" cannot be opened, the notice says so
// and, after Return, the program ends with exit code 1 on a cleared screen. A catalogue that is
// damaged (not 50 records of 51 bytes, or a value out of its range: navcore::read_catalogue) is
// announced with what is wrong and ends the program the same way; it is not touched. Otherwise
// " OK" is written at column 75, row 23.
// Files are those of the current directory. Other file failures raise platform::IoError.
void TEST_DATENDATEI(Kit& k, char MENU, std::string& DATEINAME);

// The notice of a write that is done but not yet safe on the disk (the warning of
// navcore::fileio::replace_file, such as "SONNEDAT.DAT is stored; its directory was not flushed:
// Input/output error") in the red notice box, closed with Esc or the right button. The program
// then goes on: the document is stored.
void write_warning(Kit& k, std::string_view warning);

// NEUE_DATENEINGABE: the run stored as the next document of its data file v.DATEINAME on a
// confirmed Quit (navcore::store_document: the ring step with the own cells of the letter
// v.MENUE), what the Quit of every working program does. `hooks` are for tests.
// Returned: true when the document is stored (the program then ends). False when the new ring
//           could not be written (a full disk, another program holding the file's lock past the
//           wait, a value the file cannot hold): a notice names the file and the reason; the old
//           ring is as it was and the run's state unchanged, and the program goes back to its
//           menu, so that nothing typed is lost: the navigator can put the fault right and quit
//           again, or print the protocol.
// A data file damaged since the start is announced (DAMAGED_DATA_FILE) and ends the program,
// the file left as it is; a document stored whose directory could not be flushed is announced
// (write_warning) and counts as stored.
bool NEUE_DATENEINGABE(Kit& k, navcore::STELVAR& v, const navcore::fileio::WriteHooks* hooks = nullptr);

// The notice of a damaged data file (DATEINAME and what is wrong), then, after Return, the end
// of the program with exit code 1 on a cleared screen (platform::Halt).
[[noreturn]] void DAMAGED_DATA_FILE(Kit& k, std::string_view DATEINAME, std::string_view what);

// The notice of a damaged star catalogue OPTSTERN.DAT (what is wrong: CatalogueDamaged::reason),
// then, after Return, the end of the program with exit code 1 on a cleared screen.
[[noreturn]] void DAMAGED_CATALOGUE(Kit& k, std::string_view what);

}  // namespace uikit
