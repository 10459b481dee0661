// The shell's pop-up boxes (TDIALBOX, DIALBOX): framed windows centred on the screen that show a
// multi-line text ('^' between the lines), the yes/no question YES, and the notice a
// program of the suite gets when it cannot be started or ends abnormally.
//
// Every pop-up saves the cells under it and puts them back when it closes, so pop-ups close in the
// reverse order of opening. A pop-up that cannot save the cells (no memory) beeps and is not
// shown.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace snv {

struct Shell;

// The row pop-ups are centred on.
inline constexpr int UPLINE = 12;

// Opens a framed window over the rectangle and puts a pop-up on the stack (false, with a beep,
// when the cells under it cannot be saved).
bool TOPENWINDOW(Shell& sh, int X1, int Y1, int X2, int Y2);
// Closes the top pop-up and gives back the attribute in force when it opened.
void TCLOSEWINDOW(Shell& sh);

// A window from (X, Y) to (X + width + 1, Y + lines + 1) for the text's lines and longest line:
// frame and title in FRAMEATTR, each line centred in TEXTATTR. False when it could not open.
bool TPOPUPXY(Shell& sh, int X, int Y, std::string_view TITLE, std::uint8_t FRAMEATTR, std::string_view TEXT,
              std::uint8_t TEXTATTR);
// TPOPUPXY at column 40 - width div 2 and row UPLINE - lines div 2.
bool TPOPUP(Shell& sh, std::string_view TITLE, std::uint8_t FRAMEATTR, std::string_view TEXT, std::uint8_t TEXTATTR);
void TPOPDOWN(Shell& sh);
// The shell works on the text screen only: these are TPOPUP and TPOPDOWN.
bool POPUP(Shell& sh, std::string_view TITLE, std::uint8_t FRAMEATTR, std::string_view TEXT, std::uint8_t TEXTATTR);
void POPDOWN(Shell& sh);

// The question, an empty line and "[Y]es    [N]o" in a white-on-green box centred on the screen.
// 'Y' or 'y' answers yes, 'N', 'n', Esc and the right button no; a left click on the answer row
// answers yes on its left half ("[Y]es") and no on the right; other keys, and clicks elsewhere,
// only beep.
bool YES(Shell& sh, std::string_view TEXT);

// A notice in a white-on-red box centred on the screen, closed with Return, Esc or a mouse
// button.
void NOTICE(Shell& sh, std::string_view TEXT);

}  // namespace snv
