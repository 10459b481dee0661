#include "uikit/kit.h"

#include "platform/errors.h"
#include "uikit/reading.h"

namespace uikit {

void wait_input(Kit& k, char& C, int& I, int& X, int& Y, int& BUT, bool pixels, bool quit_question) {
  k.mouse.M_CLEAR();
  // Which of the two ended the wait is remembered: asking the keyboard again after a click
  // could take the next key and lose the click.
  bool key = false;
  for (;;) {
    if (pixels) {
      k.mouse.MXYBUT(X, Y, BUT);
    } else {
      k.mouse.MXYBUTT(X, Y, BUT);
    }
    if (BUT == 1 || BUT == 2) break;
    if (k.scr.KEYPRESSED()) {
      key = true;
      break;
    }
  }
  if (key) {
    C = static_cast<char>(k.scr.READKEY());
    I = 1;
    if (C == 0) {
      C = static_cast<char>(k.scr.READKEY());
      I = 2;
      if (quit_question && code_of(C) == kScanAltX) {
        // The question leaves the caller's text window, cursor and colours as they were, so
        // that the dialogue it interrupted goes on drawing where and how it did.
        const int wx1 = k.scr.window_x1(), wy1 = k.scr.window_y1();
        const int wx2 = k.scr.window_x2(), wy2 = k.scr.window_y2();
        const int cx = k.scr.WHEREX(), cy = k.scr.WHEREY();
        const std::uint8_t colours = k.scr.TEXTATTR();
        char ch1 = 0;
        if (YESNOWIND(k, "Do you quite the program ?", true, ch1)) throw platform::Halt{11};
        k.scr.WINDOW(wx1, wy1, wx2, wy2);
        k.scr.GOTOXY(cx, cy);
        k.scr.SET_TEXTATTR(colours);
      }
    }
    X = k.scr.WHEREX();
    Y = k.scr.WHEREY();
    BUT = 0;
  } else {
    C = BUT == 1 ? kReturn : kEsc;
    I = 0;
  }
}

void set_kit_frame(Kit& k) { k.scr.SETFRAMECHARS(0xB3, 0xCD, 0xBE, 0xB8, 0xD4, 0xD5); }

}  // namespace uikit
