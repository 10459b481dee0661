/*
 * READ_REAL judges the text it is given before anything is typed, and only a bad one leads into
 * the typing loop. WERTANZEIGE then shows the error and raises the retype flag, which sends
 * READ_REAL into STR_BEGR for a new text. STR_BEGR builds that text from the single keys
 * LIESZEICHEN delivers and redraws the field after each. CH links them: Esc set there ends the
 * check as well, so it must hold a meaningful value when READ_REAL is called.
 */
#include "snv/read_qz.h"

#include <cctype>

#include "navcore/pascal.h"
#include "platform/errors.h"
#include "snv/context.h"
#include "uikit/kit.h"

namespace snv {

namespace {

using uikit::kBell;
using uikit::kScanAltX;
using uikit::kScanF10;
using uikit::kScanLeft;
constexpr char kBackspace = 8;

// Only capitals pass here; a small 'e' or 'n' is taken only where STR_BEGR allows letters.
bool number_character(char c) {
  return c == '+' || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 'E' || c == 'N' || c == 'S' || c == 'W';
}

}  // namespace

void LIESZEICHEN(Shell& sh, char& C, int& I) {
  sh.scr.drop_typed_keys();
  sh.mouse.M_CLEAR();
  int status = 0, count = 0, x = 0, y = 0;
  for (;;) {
    // The buttons are looked at before the keyboard in each round, so a button wins over a key
    // that waits at the same time.
    sh.mouse.MBUPRES(0, status, count, x, y);
    if ((status & 3) != 0) break;
    if (sh.scr.KEYPRESSED()) {
      C = static_cast<char>(sh.scr.READKEY());
      I = 1;
      // A first byte of 0 announces an extended key, whose scan code must be fetched by a second
      // READKEY or it would be read later as a letter.
      if (C == 0) {
        C = static_cast<char>(sh.scr.READKEY());
        I = 2;
        if (static_cast<unsigned char>(C) == kScanAltX) throw platform::Halt{0};
      }
      return;
    }
  }
  // With both buttons down the left one decides, giving Return.
  C = (status & 1) != 0 ? kQzReturn : kQzEsc;
  I = 1;
}

void STR_BEGR(Shell& sh, int X, int Y, int ZE, std::string& B_STR, char& CH) {
  // Must be read before B_STR is cleared below. With letters on, 'K' and 'D' are taken as text,
  // because that test comes first; Left, Backspace or #7 then take back, and F10 ends the entry.
  const bool letters = !B_STR.empty() && (B_STR[0] == 'S' || B_STR[0] == 's');
  const std::string dots(static_cast<std::size_t>(ZE > 0 ? ZE : 0), '.');
  CH = ' ';
  B_STR.clear();
  sh.mouse.M_CLEAR();
  sh.mouse.MSHOCU();
  sh.mouse.MGOTOXYT(X, Y);
  sh.scr.NORMALCURSOR();
  sh.scr.GOTOXY(X, Y);
  sh.scr.WRITE(dots);
  sh.scr.GOTOXY(X, Y);
  // The dots are written again because the shortened text, drawn afterwards from the same column,
  // would not cover the character removed.
  auto take_back = [&] {
    if (!B_STR.empty()) {
      B_STR.pop_back();
    } else {
      sh.scr.WRITE(kBell);
    }
    sh.scr.GOTOXY(X, Y);
    sh.scr.WRITE(dots);
  };
  while (CH != kQzReturn && CH != kQzEsc) {
    char C = 0;
    int I = 0;
    LIESZEICHEN(sh, C, I);
    if (I == 2) {
      // Extended keys stand for no character: only Left and F10 have a meaning here.
      if (static_cast<unsigned char>(C) == kScanLeft) {
        take_back();
      } else if (static_cast<unsigned char>(C) == kScanF10) {
        CH = kQzReturn;
      } else {
        sh.scr.WRITE(kBell);
      }
    } else if (number_character(C) ||
               (letters && (std::isalpha(static_cast<unsigned char>(C)) || C == '*' || C == '?' || C == '_'))) {
      if (static_cast<int>(B_STR.size()) < ZE) {
        B_STR += C;
      } else {
        sh.scr.WRITE(kBell);
      }
    } else if (C == 'K' || C == kBell || C == kBackspace) {
      take_back();
    } else if (C == 'D') {
      CH = kQzReturn;
    } else if (C == kQzEsc) {
      CH = kQzEsc;
      B_STR.clear();
    } else {
      sh.scr.WRITE(kBell);
    }
    sh.scr.GOTOXY(X, Y);
    // The text is already empty after Esc, so writing it would leave the old characters standing.
    if (CH == kQzEsc) sh.scr.WRITE(dots);
    sh.scr.GOTOXY(X, Y);
    sh.scr.WRITE(B_STR);
  }
  sh.mouse.MHIDECU();
  sh.scr.HIDDENCURSOR();
  sh.scr.GOTOXY(X, Y);
  sh.scr.WRITE(navcore::pascal::Pad(B_STR, ZE));
}

double READ_REAL(Shell& sh, int X, int Y, int ZE, int TXTC, int BKGR, std::string& WERT, std::string_view FEHLER,
                 double BR1, double BR2, char& CH) {
  const std::uint8_t before = sh.scr.TEXTATTR();
  sh.scr.TEXTCOLOR(TXTC);
  sh.scr.TEXTBACKGROUND(BKGR);
  int retype = 0;
  double value = 0;
  for (;;) {
    if (retype != 0) {
      sh.scr.TEXTCOLOR(TXTC);
      sh.scr.TEXTBACKGROUND(BKGR);
      STR_BEGR(sh, X, Y, ZE, WERT, CH);
      retype = 0;
    }
    // Tested before the conversion, so that the empty text left by Esc is not reported as an
    // error. An Esc already in CH on entry gives 0 at once.
    if (CH == kQzEsc) {
      value = 0;
      break;
    }
    int code = 0;
    navcore::pascal::Val(WERT, value, code);
    if (code != 0) value = 0;
    // Both bounds belong to the range: with 0 and 90, the value 90 is accepted.
    if (code != 0 || value < BR1 || value > BR2) {
      WERTANZEIGE(sh, FEHLER, retype, TXTC, BKGR);
      continue;
    }
    break;
  }
  sh.scr.SET_TEXTATTR(before);
  return value;
}

void WERTANZEIGE(Shell& sh, std::string_view FEHLER, int& TGL, int TXTC, int BKGR) {
  TGL = 1;
  const std::uint8_t before = sh.scr.TEXTATTR();
  sh.scr.TEXTCOLOR(TXTC);
  sh.scr.TEXTBACKGROUND(BKGR);
  sh.scr.GOTOXY(5, 24);
  sh.scr.WRITE("Error in input : value " + std::string(FEHLER));
  sh.scr.DELAY(2500);
  sh.scr.TEXTBACKGROUND(TXTC);
  // The 49 columns cover the fixed 23 characters and a FEHLER of up to 26; a longer one would
  // leave its end on the row.
  LEERLINIE(sh, 5, 24, 49);
  sh.scr.SET_TEXTATTR(before);
}

void LEERLINIE(Shell& sh, int SP, int LI, int E) {
  // A negative length would turn into a huge size in the conversion below.
  if (E <= 0) return;
  put_text(sh, SP, LI, std::string(static_cast<std::size_t>(E), ' '), sh.scr.TEXTATTR());
}

}  // namespace snv
