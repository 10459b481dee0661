// Input masks: the editor of one text field (EINGABE) and the mask reader that draws a mask of
// labelled fields and moves the focus between them (SCHREIBRECORD, LIESRECORD).
//
// A mask data record is the list of its field texts in mask order (the std::array<std::string, N>
// records of navcore/stelvar.h, seen as a span). Empty places of a field are shown as "_".
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "uikit/kit.h"

namespace uikit {

// How the field editor was left. The editor sets FERTIG, RAUF, RUNTER, MAUS and MENUE.
enum class RICHTUNG { KEINE, FERTIG, RAUF, RUNTER, FINIS, MAUS, OLD, NEW, MENUE };

// One field of a mask: the label M written at column X, row Y, then the field of L characters
// (it starts at column X + length of M), then the trailing text ID.
struct MaskField {
  int X = 0;
  int Y = 0;
  std::string_view M;
  int L = 0;
  std::string_view ID;
};

using MaskRecord = std::span<std::string>;
using Mask = std::span<const MaskField>;

// Edits ANTWORT in place at SPALTE, ZEILE (a field that runs past column 80 goes on at the start
// of the next row). Typing overwrites; the keys are those of the classic mask editor:
//   F10 -> MENUE; Up, Ctrl-E -> RAUF; Down, Ctrl-X -> RUNTER; Return -> FERTIG; Esc or the right
//   button -> FERTIG with the text of the start; Left, Ctrl-S / Right, Ctrl-D move the cursor
//   (Right may stand one place past the field); Ctrl-A to the start, Ctrl-F past the text's end;
//   Del, Ctrl-G delete at the cursor (not on the last place of the field); Backspace deletes to the
//   left; Ctrl-Y erases the field; a left click outside the field -> MAUS.
// Keys that cannot act ring the double bell. While editing the field is black on light grey;
// when it is left it is redrawn in colour TXTC - 1 on BGRC, padded with "_" to its length.
// WEITER must be KEINE on entry. TXTCE has no effect (the mask reader passes TXTC - 1).
// `escaped`, when given, tells whether the field was left with Esc (or the right button), which
// WEITER = FERTIG alone does not tell from Return.
void EINGABE(Kit& k, int SPALTE, int ZEILE, std::string& ANTWORT, int MAXLAENGE, RICHTUNG& WEITER, int TXTC, int TXTCE,
             int BGRC, bool* escaped = nullptr);

// The kit's key/mouse wait (see wait_input), with the Alt-X question.
void LIESZEICHEN_2(Kit& k, char& C, int& I, int& X, int& Y, int& BUT);
// The double bell.
void BEEP(Kit& k);
// The cursor on place CPOS of the field that starts at SPALTE, ZEILE.
void SETCURSOR(Kit& k, int SPALTE, int ZEILE, int CPOS);

// Field i (1-based) of a mask data record, and back (cut to the field's length).
void COPYRECTEMP(int i, MaskRecord USREC, std::string& text, Mask USMASK);
void COPYTEMPREC(int i, MaskRecord USREC, const std::string& text, Mask USMASK);

// True when a field's text holds nothing but blanks (or nothing): a field left empty.
inline bool field_blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// Draws the first RECEINTRZAHL fields of the mask, moved by SP columns and LI rows: label and
// trailing text in TXTC, the field text padded with "_" to its length in TXTCE.
void SCHREIBRECORD(Kit& k, MaskRecord USREC, Mask USMASK, int RECEINTRZAHL, int SP, int LI, int TXTC, int TXTCE);

// Draws the mask (fields in TXTC - 1) and edits its fields, starting with the first: Up goes to
// the previous field, Down, Return and Esc to the next (both wrapping), a left click on another
// field (or the column just before or after it) to that field. F10, or a click outside every
// field, leaves the mask with CH = 'F'. Colours TXTC on BGRC afterwards.
// With `esc_leaves` Esc (or the right button) in a field leaves the mask too, with CH = Esc and
// that field's text as it was when the field was entered: a dialogue that can be cancelled.
void LIESRECORD(Kit& k, MaskRecord USREC, Mask USMASK, int RECEINTRZAHL, int SP, int LI, int TXTC, int BGRC, char& CH,
                bool esc_leaves = false);

}  // namespace uikit
