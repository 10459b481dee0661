/*
 * Converts between 1-based text cells and zero-based driver units and passes the result on to the
 * mouse driver. The cell versions scale by MXDIV and MYDIV and then call their driver-unit
 * counterparts, which hold the check for an installed driver. M_INIT has to run first, since
 * MAUS_VORHANDEN starts out false and the guarded calls have no effect on the driver until it is
 * set.
 */
#include "uikit/mouse.h"

namespace uikit {

void Mouse::M_INIT() {
  int status = 0;
  int buttons = 0;
  driver_.reset(status, buttons);
  MAUS_VORHANDEN = status == -1;
  VSBLMOUSE = false;
}

void Mouse::MSTATUS(int& status, int& buttons) { driver_.reset(status, buttons); }

void Mouse::MSHOCU() {
  if (VSBLMOUSE) return;
  if (MAUS_VORHANDEN) driver_.show();
  // Set without a driver too, so the flag follows the last request and MSHOCU and MHIDECU stay
  // paired.
  VSBLMOUSE = true;
}

void Mouse::MHIDECU() {
  if (!VSBLMOUSE) return;
  if (MAUS_VORHANDEN) driver_.hide();
  VSBLMOUSE = false;
}

void Mouse::MXYBUTT(int& X, int& Y, int& BUT) {
  MXYBUT(X, Y, BUT);
  // Keeps the zeros set by MXYBUT; the conversion below would turn them into cell 1,1.
  if (!MAUS_VORHANDEN) return;
  // The driver's coordinates are unsigned words.
  X = static_cast<int>(static_cast<std::uint16_t>(X) / MXDIV) + 1;
  Y = static_cast<int>(static_cast<std::uint16_t>(Y) / MYDIV) + 1;
}

void Mouse::MXYBUT(int& X, int& Y, int& BUT) {
  if (!MAUS_VORHANDEN) {
    X = Y = BUT = 0;
    return;
  }
  driver_.position(BUT, X, Y);
}

void Mouse::MGOTOXYT(int X, int Y) { MGOTOXY(MXDIV * (X - 1), MYDIV * (Y - 1)); }

void Mouse::MGOTOXY(int X, int Y) {
  if (MAUS_VORHANDEN) driver_.set_position(X, Y);
}

void Mouse::MBUPRES(int BUTTON, int& STATUS, int& COUNT, int& X, int& Y) {
  if (!MAUS_VORHANDEN) {
    STATUS = COUNT = X = Y = 0;
    return;
  }
  driver_.press_info(BUTTON, STATUS, COUNT, X, Y);
}

// The upper limit is the first unit of the last cell: MAX 80 with MXDIV 8 gives 632, which MXYBUTT
// reads back as 632 / 8 + 1 = 80.
void Mouse::MMIMAXXT(int MIN, int MAX) { MMIMAXX(MXDIV * (MIN - 1), MXDIV * (MAX - 1)); }

void Mouse::MMIMAXX(int MIN, int MAX) {
  if (MAUS_VORHANDEN) driver_.set_x_range(MIN, MAX);
}

void Mouse::MMIMAXYT(int MIN, int MAX) { MMIMAXY(MYDIV * (MIN - 1), MYDIV * (MAX - 1)); }

void Mouse::MMIMAXY(int MIN, int MAX) {
  if (MAUS_VORHANDEN) driver_.set_y_range(MIN, MAX);
}

void Mouse::MKASTENT(int X1, int Y1, int X2, int Y2) {
  MMIMAXXT(X1, X2);
  MMIMAXYT(Y1, Y2);
}

void Mouse::MKASTEN(int X1, int Y1, int X2, int Y2) {
  MMIMAXX(X1, X2);
  MMIMAXY(Y1, Y2);
}

void Mouse::M_CLEAR() {
  if (!MAUS_VORHANDEN) return;
  int x = 0;
  int y = 0;
  int buttons = 0;
  do {
    MXYBUTT(x, y, buttons);
  } while (buttons != 0);
}

bool Mouse::M_IMKASTEN(int X1, int Y1, int X2, int Y2) {
  int x = 0;
  int y = 0;
  int buttons = 0;
  MXYBUTT(x, y, buttons);
  return X1 <= x && x <= X2 && Y1 <= y && y <= Y2;
}

bool Mouse::pointer_in_range() const { return MAUS_VORHANDEN && driver_.in_range(); }

void Mouse::pointer_cell(int& X, int& Y) const {
  if (!MAUS_VORHANDEN) {
    X = Y = 0;
    return;
  }
  int x = 0, y = 0;
  driver_.user_position(x, y);
  X = static_cast<int>(static_cast<unsigned>(x) / MXDIV) + 1;
  Y = static_cast<int>(static_cast<unsigned>(y) / MYDIV) + 1;
}

}  // namespace uikit
