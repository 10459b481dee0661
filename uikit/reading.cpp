#include "uikit/reading.h"

#include <algorithm>
#include <string>

#include "navcore/pascal.h"
#include "uikit/zeichnen.h"

namespace uikit {

namespace {

constexpr int kFullX2 = platform::kScreenCols;
constexpr int kFullY2 = platform::kScreenRows;

// Width of the two message windows: the framed line plus its two frame columns, at least wide
// enough for the fixed second lines.
constexpr int kMinWindowWidth = 32;

// The status line of the dotted field of a value typed again.
constexpr int kStatusRow = 24;
constexpr int kStatusColumn = 7;
constexpr const char* kReEntryHelp = " \x10 Type the value again: RETURN - done, BACKSPACE - delete, ESC - done \x11 ";
constexpr char kBackspace = 8;
constexpr char kCtrlC = 3;

int window_width(std::size_t line_length) { return std::max(static_cast<int>(line_length) + 2, kMinWindowWidth); }

// Colours after a window of this module closed.
void closing_colours(Kit& k) {
  k.scr.WINDOW(1, 1, kFullX2, kFullY2);
  k.scr.TEXTBACKGROUND(k.FB.BKGR1);
  k.scr.TEXTCOLOR(k.FB.SCHR14);
}

}  // namespace

void LIESZEICHEN_3(Kit& k, char& C, int& I, int& X, int& Y, int& BUT) {
  wait_input(k, C, I, X, Y, BUT, /*pixels=*/false, /*quit_question=*/true);
}

void wait_for_escape(Kit& k) {
  char C = 0;
  int I = 0, X = 0, Y = 0, BUT = 0;
  do {
    LIESZEICHEN_3(k, C, I, X, Y, BUT);
  } while (C != kEsc);
}

void GR_LIESZEICHEN(Kit& k, char& C, int& I, int& X, int& Y, int& BUT) {
  wait_input(k, C, I, X, Y, BUT, /*pixels=*/true, /*quit_question=*/false);
}

void WERTANZEIGE(Kit& k, std::string_view FEHLER, int& TGL) {
  TGL = 1;
  std::string line = " \x10 ";
  line += FEHLER;
  line += " \x11 ";
  const int L = window_width(line.size());
  const int POS1 = 40 - L / 2;
  const int POS2 = POS1 + L - 1;

  k.scr.WINDOW(POS1, 5, POS2, 8);
  k.scr.TEXTBACKGROUND(4);
  k.scr.TEXTCOLOR(k.FB.SCHR15);
  auto saved = k.scr.SAVEWINDOW(POS1, 5, POS2, 8);
  k.scr.CLRSCR();
  set_kit_frame(k);
  k.scr.FRAMEWINDOW(POS1, 5, POS2, 8, 79, 79, "\x10 Error \x11");
  k.scr.GOTOXY(2, 2);
  k.scr.WRITE(line);
  k.scr.GOTOXY(2, 3);
  k.scr.WRITE("... press ESC or right button ");

  wait_for_escape(k);

  if (saved) k.scr.RESTOREWINDOW(*saved);
  closing_colours(k);
}

void STR_BEGR(Kit& k, int X, int Y, int ZE, std::string& B_STR) {
  const std::string dots(static_cast<std::size_t>(std::max(ZE, 0)), '.');
  // The status line says how to leave the field (it may hold the help line of a list whose keys
  // do not work here); it is put back afterwards.
  auto status_line = k.scr.SAVEWINDOW(1, kStatusRow, kFullX2, kStatusRow);
  const std::uint8_t colours = k.scr.TEXTATTR();
  k.scr.GOTOXY(kStatusColumn, kStatusRow);
  k.scr.TEXTBACKGROUND(k.FB.BKGR7);
  k.scr.TEXTCOLOR(k.FB.SCHR8);
  k.scr.WRITE(kReEntryHelp);
  k.scr.SET_TEXTATTR(colours);

  B_STR.clear();
  k.mouse.M_CLEAR();
  k.mouse.MSHOCU();
  k.mouse.MGOTOXYT(X, Y);
  k.scr.GOTOXY(X, Y);
  k.scr.WRITE(dots);
  k.scr.GOTOXY(X, Y);
  int W = 0;
  const auto delete_last = [&] {
    if (W > 0) B_STR.erase(static_cast<std::size_t>(W - 1));
    --W;
    k.scr.GOTOXY(X, Y);
    k.scr.WRITE(dots);
    if (W < 0) {
      W = 0;
      k.scr.WRITE(kBell);
    }
  };
  for (bool done = false; !done;) {
    char C = 0;
    int I = 0, MX = 0, MY = 0, BUT = 0;
    LIESZEICHEN_3(k, C, I, MX, MY, BUT);
    if (I == 2) {
      // Extended keys act by their scan code and are never typed as the character of that code:
      // Left and Del delete the last character, F10 ends; a quit question declined (Alt-X) does
      // nothing; the others ring the bell.
      switch (code_of(C)) {
        case kScanLeft:
        case kScanDel:
          delete_last();
          break;
        case kScanF10:
          done = true;
          break;
        case kScanAltX:
          break;
        default:
          k.scr.WRITE(kBell);
          break;
      }
    } else {
      const bool accepted =
          C == '+' || C == '-' || C == '.' || (C >= '0' && C <= '9') || C == 'E' || C == 'N' || C == 'S' || C == 'W';
      if (accepted) {
        if (W < ZE) {
          B_STR += C;
          ++W;
        } else {
          k.scr.WRITE(kBell);
        }
      } else if (C == 'K' || C == kBell || C == kBackspace) {
        delete_last();
      } else if (C == 'D' || C == kEsc || C == kReturn) {
        // Return (or the left button), Esc (or the right button) and D take the text typed.
        done = true;
      } else {
        k.scr.WRITE(kBell);
      }
    }
    k.scr.GOTOXY(X, Y);
    k.scr.WRITE(B_STR);
  }
  k.mouse.MHIDECU();
  k.scr.GOTOXY(X, Y);
  k.scr.WRITE(navcore::pascal::Pad(B_STR, ZE));
  if (status_line) k.scr.RESTOREWINDOW(*status_line);
}

double READ_REAL(Kit& k, int X, int Y, int ZE, std::string& WERT, std::string_view FEHLER, double BR1, double BR2) {
  k.TOGGLE = 0;
  std::string text = WERT;
  k.mouse.MHIDECU();
  k.mouse.M_CLEAR();
  k.mouse.MGOTOXYT(2, 2);
  std::string message = " --> value in : ";
  message += FEHLER;

  double value = 0;
  do {
    value = 0;
    k.scr.GOTOXY(X, Y);
    if (k.TOGGLE == 1) STR_BEGR(k, X, Y, ZE, text);
    k.TOGGLE = 0;
    int code = 0;
    navcore::pascal::Val(text, value, code);
    k.OK = code == 0;
    if (!k.OK) {
      value = 0;
      WERTANZEIGE(k, message, k.TOGGLE);
    }
    if (value > BR2 || value < BR1) WERTANZEIGE(k, message, k.TOGGLE);
  } while (k.TOGGLE != 0);

  int decimals = 0;
  if (auto point = text.find('.'); point != std::string::npos) {
    decimals = std::min(static_cast<int>(text.size() - point - 1), 2);
  }
  const std::string normal = navcore::pascal::Str(value, ZE, decimals);
  k.scr.GOTOXY(X, Y);
  k.scr.WRITE(normal);
  WERT = normal.substr(0, 8);
  k.R = value;
  return value;
}

bool YESNOWIND(Kit& k, std::string_view F_STR, bool ERROR, char& CH1) {
  k.mouse.MHIDECU();
  const int background = ERROR ? 4 : 2;
  const std::uint8_t frame = ERROR ? 79 : 47;
  std::string line = "  ";
  line += F_STR;
  line += "  ";
  const int L = window_width(line.size());
  const int POS1 = 40 - L / 2;
  const int POS2 = POS1 + L - 1;
  k.mouse.MKASTENT(POS1, 5, POS2, 8);

  k.scr.WINDOW(POS1, 5, POS2, 8);
  k.scr.TEXTBACKGROUND(background);
  k.scr.TEXTCOLOR(15);
  auto saved = k.scr.SAVEWINDOW(POS1, 5, POS2, 8);
  k.scr.CLRSCR();
  set_kit_frame(k);
  k.scr.FRAMEWINDOW(POS1, 5, POS2, 8, frame, frame, "");
  k.scr.GOTOXY(2, 2);
  k.scr.WRITE(line);
  const int B = (POS2 - POS1) / 2 - 8;
  k.scr.GOTOXY(B + 2, 3);
  k.scr.WRITE("[Y]es      [N]o ");
  // The answers are the words "[Y]es" and "[N]o" on the window's third row.
  const int yes_col = POS1 + B + 1;
  const int no_col = yes_col + 11;
  const int answer_row = 7;

  char C = 0;
  for (;;) {
    int I = 0, X = 0, Y = 0, BUT = 0;
    k.mouse.MSHOCU();
    LIESZEICHEN_3(k, C, I, X, Y, BUT);
    k.mouse.MHIDECU();
    if (I == 2) {
      // An extended key is no letter, whatever its scan code (a quit question declined too).
      C = 0;
      continue;
    }
    if (C == kEsc) {
      CH1 = kEsc;
    } else {
      CH1 = kReturn;
      const bool letter = C == 'Y' || C == 'y' || C == 'N' || C == 'n';
      if (!letter && I == 0) {
        // A click counts on the answer under the pointer the user sees.
        int PX = 0, PY = 0;
        k.mouse.pointer_cell(PX, PY);
        if (PY == answer_row && PX >= yes_col && PX <= yes_col + 4) C = 'Y';
        if (PY == answer_row && PX >= no_col && PX <= no_col + 3) C = 'N';
      }
    }
    if (C == kEsc || C == 'Y' || C == 'y' || C == 'N' || C == 'n') break;
  }

  if (saved) k.scr.RESTOREWINDOW(*saved);
  closing_colours(k);
  k.mouse.MKASTENT(1, 1, kFullX2, kFullY2);
  return C == 'Y' || C == 'y';
}

char JA_NEIN(Kit& k, int X, int Y, std::string_view FRAGE, char ANTWORT) {
  k.mouse.M_CLEAR();
  k.mouse.MSHOCU();
  const char D = ANTWORT == 'J' ? 'Y' : 'N';
  const char A = D == 'Y' ? 'N' : 'Y';
  const int X1 = X + static_cast<int>(FRAGE.size());
  char C = 0;
  for (;;) {
    k.scr.GOTOXY(X, Y);
    k.scr.WRITE(FRAGE);
    k.scr.WRITE(std::string{'[', D, '/', A, ']'});
    k.mouse.MGOTOXYT(X1 + 1, Y);
    k.mouse.MKASTENT(X1 + 1, Y, X1 + 3, Y);
    k.scr.GOTOXY(X1 + 1, Y);
    int I = 0, CX = 0, CY = 0, BUT = 0;
    LIESZEICHEN_3(k, C, I, CX, CY, BUT);
    // A click with the user's pointer off the letters (a terminal's pointer is not held there)
    // answers nothing; nor does the quit question declined.
    if (I == 0 && C == kReturn && !k.mouse.pointer_in_range()) continue;
    if (I == 2 && code_of(C) == kScanAltX) continue;
    if (I == 2) {
      C = 0;  // an extended key is no letter, whatever its scan code
    } else {
      k.scr.WRITE(UPCASE(C));
    }
    if (C == kReturn) {
      if (CX == X1 + 3) C = A;
      if (CX == X1 + 1) C = D;
    }
    C = UPCASE(C);
    // Ctrl-C is no: the question is the printer's, and the run goes on.
    if (C == kCtrlC) C = 'N';
    if (C == 'Y' || C == 'N') break;
    int tgl = 0;
    WERTANZEIGE(k, "Only Letter [Y] or [N] allowed", tgl);
    k.scr.DELAY(1500);
    LEERLINIE(k, 2, 24, 77);
  }
  k.mouse.MHIDECU();
  k.mouse.MKASTENT(1, 1, kFullX2, kFullY2);
  return C == 'Y' ? 'J' : 'N';
}

}  // namespace uikit
