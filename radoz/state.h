// The state of one run of the documents program, kept beside the shared voyage state
// (navcore::STELVAR): there MENUE is the letter of the file shown, DATEINAME its name, LFD the
// number 0..7 of the document in the buffer EINGABEDATEN, and the program state of the document
// last worked out (F, SN, ASL, ...), which Graphic and Print use.
#pragma once

namespace radoz {

struct RADOZ_STATE {
  int LLFD = 0;          // the number of the latest document, found at the start
  bool SPERR_2 = false;  // the next pass runs Input data without the menu bar
  bool SPERR_3 = false;  // the next pass runs Output data, unseen, without the menu bar
  int NR_MNUPKT = 1;     // the menu item chosen
  char CH1 = ' ';        // how the last menu or dialogue was left; Esc ends the program
  bool OK = false;       // the printer is ready (print header)
  double SUM = 0;        // the scale of the last plot, pixels per degree of arc
  // The document worked out holds no fix (its lines gave none): the plot and the print-out are
  // refused as the sun-sight program refuses them.
  bool no_fix = false;
};

}  // namespace radoz
