// The value reader and the small modal windows of the kit: a field text turned into a checked
// real, the red range notice, the yes/no window and the one-line [Y/N] question, and the kit's
// key/mouse waits for text and graphics screens.
//
// The windows save the screen under them and put it back when they close; their frames use the
// kit's frame characters │ ═ ╛ ╕ ╘ ╒. After a window closes the colours are the screen
// background FB.BKGR1 and the text colour FB.SCHR14.
#pragma once

#include <string>
#include <string_view>

#include "uikit/kit.h"

namespace uikit {

// Reads the real in WERT (leading blanks skipped, the whole rest a number) and accepts it when
// it lies in BR1..BR2 (both ends included). Otherwise the red notice " --> value in : " FEHLER
// is shown (twice when the text does not convert and 0 is out of range too) and the user types
// the value again into a dotted field of ZE characters at X, Y (STR_BEGR), until it is valid.
// Then the value is written right-aligned in ZE columns at X, Y with as many decimals as the text
// has after its first point (at most 2; none without a point), and WERT becomes that text (cut
// to 8 characters). Sets k.TOGGLE (0) and k.OK (whether the last conversion succeeded).
double READ_REAL(Kit& k, int X, int Y, int ZE, std::string& WERT, std::string_view FEHLER, double BR1, double BR2);

// Lets the user type a number of at most ZE characters into a dotted field at X, Y, while the
// status line (row 24) says how to leave it; the status line is put back afterwards. Accepted:
// + - . 0..9 E N S W; Backspace, Del, Left, Ctrl-G and 'K' delete the last character; Return (or
// the left button), Esc (or the right button), F10 and 'D' end the entry and take the text typed;
// anything else rings the bell. An extended key acts by its scan code only and is never typed as
// the character of that code; the quit question declined (Alt-X) does nothing. The final text is
// written right-aligned in ZE columns.
void STR_BEGR(Kit& k, int X, int Y, int ZE, std::string& B_STR);

// The red range notice on rows 5..8: "► FEHLER ◄" and "... press ESC or right button "; waits for
// Esc or the right button. Sets TGL to 1.
void WERTANZEIGE(Kit& k, std::string_view FEHLER, int& TGL);

// The yes/no window on rows 5..8 (red when ERROR, green otherwise) with F_STR and
// "[Y]es      [N]o ". True for Y or y (typed, or a left click on "[Y]es"); false for N, n, a click
// on "[N]o", Esc or the right button. Extended keys answer nothing. CH1 is Esc when the window was
// left with Esc or the right button, Return otherwise. The pointer is confined to the window while
// it is open.
bool YESNOWIND(Kit& k, std::string_view F_STR, bool ERROR, char& CH1);

// The one-line question FRAGE "[D/A]" at X, Y with the default ANTWORT ('J' yes, anything else
// no): Return takes the default, a click the letter under the pointer (a click off the letters
// does nothing), Y/y and N/n their answer, Ctrl-C no. A quit question declined asks again; anything
// else (extended keys included) shows "Only Letter [Y] or [N] allowed" and asks again. Returns 'J'
// or 'N'.
char JA_NEIN(Kit& k, int X, int Y, std::string_view FRAGE, char ANTWORT);

// The kit's key/mouse wait (see wait_input), with the Alt-X question.
void LIESZEICHEN_3(Kit& k, char& C, int& I, int& X, int& Y, int& BUT);

// Waits with LIESZEICHEN_3 until the Esc key or the right button (every other key or click is
// ignored; Alt-X still offers to quit): the close of the kit's notice boxes.
void wait_for_escape(Kit& k);
// The same wait on a graphics screen: mouse positions in pixels, Alt-X returned like any other
// extended key.
void GR_LIESZEICHEN(Kit& k, char& C, int& I, int& X, int& Y, int& BUT);

}  // namespace uikit
