// The shell's own text-screen drawing, written straight into the cells of the screen:
// - WINDOWS: windows that save the cells under them when they open and put them back when they
//   close; they form a stack and only the top one can be closed. A framed window (FWINDOW) keeps
//   its writing inside its frame.
// - SCREEN: the text attribute in force at the start is kept and given back at the end; the shell
//   works with 15 (white on black) until its own drawing sets another.
// - EDIT: coloured text at a place (WRITELOC), the keyboard read as the shell reads it
//   (READ_KEYBOARD_BUFFER), a key or button out of given sets (CHECKKEY, WAITKEY), the cursor
//   hidden (CURSOR_WEG).
// - SCRUTI: a frame around an inside, with an optional drop shadow (ZEICHNE_RAHMEN).
// - ZEICH_QZ: a cleared rectangle with a double frame (FENSTERRAHMEN).
//
// Columns 1..80 and rows 1..25; characters are code page 437 bytes; an attribute is background *
// 16 + foreground, and a background above 7 shows as its low three bits.
#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen.h"

namespace snv {

struct Shell;

// The attribute of text colour fg on background bg (the background's low three bits).
constexpr std::uint8_t attr_of(int fg, int bg) { return static_cast<std::uint8_t>(((bg & 7) << 4) | (fg & 0x0F)); }

// Writes the text at (x, y) in the attribute, cell by cell, cut at the right edge of the screen;
// the cursor does not move.
void put_text(Shell& sh, int x, int y, std::string_view text, std::uint8_t attr);

// ---- WINDOWS --------------------------------------------------------------------------------

struct Window {
  int id = 0;
  int X1 = 1, Y1 = 1;          // upper left cell
  int XL = 0, YL = 0;          // width and height, clipped to the screen
  int XP = 1, YP = 1;          // write position inside
  std::uint8_t ATTRIB = 0x07;  // attribute at opening
  bool framed = false;
  platform::SavedWindow INHALT;                  // the cells under the window
  std::optional<platform::SavedWindow> SAVEINH;  // W_SAVE's copy of the window itself
};

struct WindowStack {
  std::vector<Window> open;  // the top window last
  int next_id = 1;
};

// Opens a window over the rectangle: coordinates 0 become 1, columns above 80 and rows above 25
// are cut; saves the cells under it, clears it in the current attribute and puts it on top.
// Returns its id, or 0 when the cells cannot be saved (no memory): nothing is opened then.
int W_OPEN(Shell& sh, int X1, int Y1, int X2, int Y2, bool framed = false);
// Puts the cells back and takes the window off the stack when it is the top one; otherwise
// nothing happens.
void W_CLOSE(Shell& sh, int id);
// The top window, or none.
Window* top_window(Shell& sh);

// Keeps a copy of the cells the window covers now; W_RESTORE puts that copy back (nothing when
// nothing was kept).
void W_SAVE(Shell& sh, Window& w);
void W_RESTORE(Shell& sh, Window& w);

// A double frame on the window's border cells in the current attribute, the title (cut to XL - 2
// characters) in the top border from inside column (XL - length) div 2 + 1.
void W_FRAME(Shell& sh, Window& w, std::string_view TITLE);
// Blanks the inside (inside the frame of a framed window) and puts the write position on 1, 1.
void W_CLEAR(Shell& sh, Window& w);
// Writes at the write position in the current attribute, going on at the next inside row at the
// right edge, and staying on the last inside row.
void W_WRITE(Shell& sh, Window& w, std::string_view S);
// The write position cut to the inside (1 .. XL - 2, 1 .. YL - 2 in a framed window), then W_WRITE.
void W_WRITEXY(Shell& sh, Window& w, int X, int Y, std::string_view S);

// ---- SCREEN ---------------------------------------------------------------------------------

// Keeps the attribute in force and sets 15 (called once at the start); screen_end gives it back.
void screen_start(Shell& sh);
void screen_end(Shell& sh);

// ---- EDIT -----------------------------------------------------------------------------------

// A key as the shell reads it: an ordinary key above 27 is CH with SCAN 0; a control key 1..27
// (Return, Esc, Backspace ...) is CH 0 with SCAN its code; an extended key is CH 0 with SCAN its
// scan code, and `extended` tells it from a control key of the same number.
struct KeyRead {
  std::uint8_t CH = 0;
  std::uint8_t SCAN = 0;
  bool extended = false;
};

// False when no key waits; otherwise takes the key.
bool READ_KEYBOARD_BUFFER(Shell& sh, KeyRead& key);

// The keys and mouse buttons a wait accepts.
struct KeySets {
  std::bitset<256> CHARS;    // ordinary keys
  std::bitset<32> CONTROLS;  // control keys 1..27
  std::bitset<256> SCANS;    // extended keys
  int BUTTONS = 0;           // mouse buttons (1 left, 2 right, 4 middle)
};

// What CHECKKEY took: a key, or a mouse button with the pointer's text cell when it was pressed.
struct Checked {
  bool button = false;
  KeyRead key;
  int BUT = 0;
  int X = 0, Y = 0;
};

// Reads the mouse buttons and one key; true when the key or the button is one of the sets. A key
// or button that is not accepted sounds the bell. A pressed button is taken once: the wait goes
// on only after it was released.
bool CHECKKEY(Shell& sh, const KeySets& sets, Checked& got);
// CHECKKEY until it is true.
Checked WAITKEY(Shell& sh, const KeySets& sets);

// Writes the text at (X, Y) on background BK in colour FR, the pointer hidden meanwhile, and
// leaves the cursor at (X, Y). Nothing happens for an empty text.
void WRITELOC(Shell& sh, int X, int Y, int BK, int FR, std::string_view TEXT);

void CURSOR_WEG(Shell& sh);

// ---- SCRUTI, ZEICH_QZ -----------------------------------------------------------------------

// A frame around an inside of W x H cells whose upper left frame corner is (X, Y): double lines
// ║ ═ ╔ ╗ ╚ ╝ or single ones │ ─ ┌ ┐ └ ┘, in colour FR on background BK; the inside is not
// touched. With SCHATTEN the attributes of the row below the frame (columns X + 1 .. X + W + 2)
// and of the column right of it (rows Y + 1 .. Y + H + 2) become 7, a drop shadow.
void ZEICHNE_RAHMEN(Shell& sh, int X, int Y, int W, int H, int BK, int FR, bool DOPPELT, bool SCHATTEN);

// Clears the rectangle on background TBG, draws ╔ ═ ╗ ║ ╚ ╝ on its border in colour TC and puts
// the cursor on (XF1 + 1, YF1 + 1).
void FENSTERRAHMEN(Shell& sh, int XF1, int YF1, int XF2, int YF2, int TBG, int TC);

}  // namespace snv
