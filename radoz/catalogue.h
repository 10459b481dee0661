// The star catalogue OPTSTERN.DAT as a table of ten stars per page, and with the letter D its
// print-out: what the documents program shows for the letters O and D, after which it ends.
#pragma once

#include <string>

#include "navcore/document.h"
#include "radoz/commands.h"

namespace radoz {

// One line of the table, on the screen and on paper alike: the number (record + 1) in 3, the
// name right-aligned in 15, the right ascension RECSSW (14.7), the declination RECDELTA (14.7),
// the proper motions RECMSSW and RECMDELTA (8.3 each) and the magnitude RECGROESZE (8.2), as
// stored.
std::string star_line(int record, const navcore::ZIREV& star);

// The print-out's header (before the first line) and its end (after the last star), CR LF line
// ends, exactly as sent to the printer.
std::string star_table_header();
std::string star_table_end();

// OPTSTERNAUSGABE: the table in a frame round the screen under the title "Printing of star data
// from file OPTSTERN.DAT", ten stars a page from row 11, each page ended by the prompt "press
// ..ENTER -> new page , ESC -> to menu  , ^C -> Exit ": Esc ends the table at once, Ctrl-C ends
// the program (exit code 0), any other key (or button) turns the page. With MENUE 'D' the
// printer is asked for first ("Is the printer ready now ? ", three tries); when it is ready every
// line goes to the printer right after it is shown, between the header and, after the last
// star, a rule of "_", in one print job. A printer that fails on the way is a notice, and the
// table goes on on the screen alone.
void OPTSTERNAUSGABE(Radoz& r, char MENUE);

}  // namespace radoz
