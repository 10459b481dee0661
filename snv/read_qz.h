// READ_QZ: the shell's own small value reading for its configuration dialog: one key or button
// (LIESZEICHEN), a number typed into a dotted field (STR_BEGR), the number checked against its
// range with a retype (READ_REAL), the error line (WERTANZEIGE) and a blanked stretch of a row
// (LEERLINIE).
#pragma once

#include <string>
#include <string_view>

namespace snv {

struct Shell;

inline constexpr char kQzReturn = 13;
inline constexpr char kQzEsc = 27;

// Waits for one key or mouse button.
//  1. Keys that were typed ahead and are waiting already are dropped (only what has arrived: a
//     key of a headless run that was not taken yet is never dropped).
//  2. Waits until the buttons are released, then until the left or right button is down or a key
//     waits.
//  3. A key: C = the key, I = 1; an extended key: C = its scan code, I = 2. Alt-X ends the program
//     at once with exit code 0 (platform::Halt), without a question.
//  4. The left button: C = Return, the right one: C = Esc; I = 1.
void LIESZEICHEN(Shell& sh, char& C, int& I);

// Lets the user type a number of at most ZE characters into a dotted field at (X, Y), in the
// current colours. The text starts empty; '+', '-', '.', the digits and 'E', 'N', 'S', 'W' are
// taken (any letter and '*', '?', '_' too when the text given began with 'S' or 's'); 'K', Left,
// Backspace or #7 take the last character back; 'D' or F10 end the entry with CH = Return; Esc or
// the right button end it with CH = Esc and an empty text. Every other key, Return and the other
// extended keys among them, rings the bell. At the end the text stands right-aligned in the field.
void STR_BEGR(Shell& sh, int X, int Y, int ZE, std::string& B_STR, char& CH);

// Checks the text WERT of the field at (X, Y) against BR1 .. BR2, in colour TXTC on BKGR: a text
// that is no number, or a number out of range, shows the error line with FEHLER and is typed
// again, until it is good or the retype ends with Esc (CH = Esc, the result 0). Returns the value;
// WERT holds the text as typed. The attribute in force before is given back.
double READ_REAL(Shell& sh, int X, int Y, int ZE, int TXTC, int BKGR, std::string& WERT, std::string_view FEHLER,
                 double BR1, double BR2, char& CH);

// "Error in input : value " and FEHLER at column 5 of row 24 in TXTC on BKGR for 2.5 seconds,
// then the row blanked over 49 columns; TGL := 1.
void WERTANZEIGE(Shell& sh, std::string_view FEHLER, int& TGL, int TXTC, int BKGR);

// E blanks from column SP of row LI in the current attribute.
void LEERLINIE(Shell& sh, int SP, int LI, int E);

}  // namespace snv
