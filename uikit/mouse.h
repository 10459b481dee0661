// MOUSE: the programs' thin layer over the mouse driver. It knows whether a driver is installed,
// keeps track of whether it shows the pointer, reads position and buttons in text cells or in
// driver units, moves the pointer, and confines it to a rectangle.
//
// One object per program run, over the run's mouse driver. Coordinates in text cells are
// 1-based; driver units are those of the driver (640 x 200 on the text screen). MXDIV and MYDIV
// are the driver units per text cell (8 and 8 on the text screen; a program in a graphics mode
// sets them to its cell size in pixels). They must not be 0.
//
// Without a driver (M_INIT found none) the readings report position 0,0 and no button, M_CLEAR
// returns at once, and show, hide, position and range calls have no effect.
#pragma once

#include <cstdint>

#include "platform/mouse_driver.h"

namespace uikit {

class Mouse {
 public:
  explicit Mouse(platform::MouseDriver& driver) : driver_(driver) {}
  Mouse(const Mouse&) = delete;
  Mouse& operator=(const Mouse&) = delete;

  bool MAUS_VORHANDEN = false;  // the driver reported itself present at M_INIT
  bool VSBLMOUSE = false;       // the pointer is shown by this module
  std::uint8_t MXDIV = 8;       // driver units per text column
  std::uint8_t MYDIV = 8;       // driver units per text row

  // Driver function 0: MAUS_VORHANDEN := (status = -1); the pointer counts as hidden.
  void M_INIT();
  // Driver function 0, returning its status (-1 installed) and number of buttons.
  void MSTATUS(int& status, int& buttons);
  bool M_DA() const { return MAUS_VORHANDEN; }
  // Show and hide the pointer; each only acts when the pointer is not already in that state, so
  // any number of MSHOCU calls is undone by one MHIDECU.
  void MSHOCU();
  void MHIDECU();
  // Position in text cells (column = x div MXDIV + 1, row = y div MYDIV + 1) and the button word.
  void MXYBUTT(int& X, int& Y, int& BUT);
  // Position in driver units and the button word.
  void MXYBUT(int& X, int& Y, int& BUT);
  // Put the pointer on a text cell / on driver units.
  void MGOTOXYT(int X, int Y);
  void MGOTOXY(int X, int Y);
  // Driver function 5 for BUTTON (0 left, 1 right, 2 middle): button word, presses since the last
  // call, position of the last press (driver units).
  void MBUPRES(int BUTTON, int& STATUS, int& COUNT, int& X, int& Y);
  // Horizontal and vertical ranges in text columns/rows (...T) or driver units.
  void MMIMAXXT(int MIN, int MAX);
  void MMIMAXX(int MIN, int MAX);
  void MMIMAXYT(int MIN, int MAX);
  void MMIMAXY(int MIN, int MAX);
  // Confine the pointer to a rectangle of text cells / driver units.
  void MKASTENT(int X1, int Y1, int X2, int Y2);
  void MKASTEN(int X1, int Y1, int X2, int Y2);
  // Waits until every button is released.
  void M_CLEAR();
  // Whether the pointer is on the rectangle of text cells (the buttons are not looked at).
  bool M_IMKASTEN(int X1, int Y1, int X2, int Y2);
  // Whether the pointer the user sees lies inside the rectangle it is confined to (MKASTENT). A
  // terminal's pointer can leave it; its readings then name the nearest cell of the rectangle,
  // which is not what the user points at, and a click there must not act on that cell. False
  // without a driver.
  bool pointer_in_range() const;
  // The text cell of the pointer the user sees (column x div MXDIV + 1, row y div MYDIV + 1), not
  // held by the rectangle it is confined to; 0, 0 without a driver. To be asked after a reading
  // (MXYBUTT), which takes the pointer events that have come.
  void pointer_cell(int& X, int& Y) const;

 private:
  platform::MouseDriver& driver_;
};

}  // namespace uikit
