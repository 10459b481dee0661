// The text-mode kit of the working programs: one Kit object per program run ties together the
// cell screen, the mouse module and the colour record in force, and carries the variables of the
// value reader (OK, TOGGLE, R). Every kit routine takes the Kit by reference; the kit keeps no
// other state.
//
// Characters are code page 437 bytes held in char; extended keys are reported as their scan code
// with the kind I = 2 (see wait_input).
#pragma once

#include <cstdint>
#include <string_view>

#include "navcore/colours.h"
#include "navcore/funktion.h"
#include "platform/screen.h"
#include "uikit/mouse.h"

namespace uikit {

struct Kit {
  Kit(platform::Screen& screen, Mouse& mouse_module, navcore::FBTYP& colours)
      : scr(screen), mouse(mouse_module), FB(colours) {}

  platform::Screen& scr;
  Mouse& mouse;
  navcore::FBTYP& FB;  // the colour record in force (the program's STELVAR::FB)

  // Value reader state: OK is true when the last conversion of READ_REAL succeeded, TOGGLE is 1
  // while a value has to be typed again, R is the reader's scratch real.
  bool OK = false;
  int TOGGLE = 0;
  double R = 0;
};

// The byte value of a character (0..255), for comparisons with key and scan codes.
constexpr int code_of(char c) { return static_cast<unsigned char>(c); }

// Key codes the kit compares with.
inline constexpr char kReturn = 13;
inline constexpr char kEsc = 27;
inline constexpr char kBell = 7;
inline constexpr char kNoKey = static_cast<char>(248);  // "no key taken yet"

// Scan codes of extended keys.
inline constexpr int kScanF1 = 59;
inline constexpr int kScanF10 = 68;
inline constexpr int kScanUp = 72;
inline constexpr int kScanPgUp = 73;
inline constexpr int kScanLeft = 75;
inline constexpr int kScanRight = 77;
inline constexpr int kScanDown = 80;
inline constexpr int kScanPgDn = 81;
inline constexpr int kScanDel = 83;
inline constexpr int kScanAltX = 45;

// The one wait for a key or a mouse button behind every wait of the kit.
//  1. Waits until every mouse button is released.
//  2. Polls the mouse (text cells, or driver units when `pixels`) and the keyboard until the
//     left (1) or right (2) button is down or a key is waiting; without a mouse only a key ends
//     the wait.
//  3. A key: C = the key, I = 1; an extended key: C = its scan code, I = 2. With `quit_question`
//     Alt-X (scan 45) asks "Do you quite the program ?" in the red yes/no window and ends the
//     program with exit code 11 (platform::Halt) on yes; on no the text window, cursor and
//     colours are put back as they were. X, Y = the cursor column and row in the current text
//     window, BUT = 0.
//  4. A button: C = Return for the left one, Esc for the right one, I = 0; X, Y, BUT as read.
void wait_input(Kit& k, char& C, int& I, int& X, int& Y, int& BUT, bool pixels, bool quit_question);

// The frame characters of the kit's windows: │ ═ ╛ ╕ ╘ ╒ (vertical, horizontal, lower right,
// upper right, lower left, upper left).
void set_kit_frame(Kit& k);

// Pascal's UpCase.
using navcore::UPCASE;

}  // namespace uikit
