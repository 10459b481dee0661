#include "uikit/maske.h"

#include <algorithm>

namespace uikit {

namespace {

constexpr std::size_t kLongestText = 127;

std::size_t index_of(int i) { return static_cast<std::size_t>(i - 1); }

int field_column(const MaskField& f, int SP) { return f.X + SP + static_cast<int>(f.M.size()); }

std::string padded(std::string text, int length) {
  if (static_cast<int>(text.size()) < length) text.append(static_cast<std::size_t>(length) - text.size(), '_');
  return text;
}

}  // namespace

void LIESZEICHEN_2(Kit& k, char& C, int& I, int& X, int& Y, int& BUT) {
  wait_input(k, C, I, X, Y, BUT, /*pixels=*/false, /*quit_question=*/true);
}

void BEEP(Kit& k) { k.scr.WRITE("\a\a"); }

void SETCURSOR(Kit& k, int SPALTE, int ZEILE, int CPOS) {
  const int place = SPALTE + CPOS - 2;
  k.scr.GOTOXY(place % platform::kScreenCols + 1, ZEILE + place / platform::kScreenCols);
}

void EINGABE(Kit& k, int SPALTE, int ZEILE, std::string& ANTWORT, int MAXLAENGE, RICHTUNG& WEITER, int TXTC,
             int /*TXTCE*/, int BGRC, bool* escaped) {
  const std::string entry = ANTWORT;
  if (escaped != nullptr) *escaped = false;
  k.scr.TEXTCOLOR(0);
  k.scr.TEXTBACKGROUND(7);
  k.scr.FATCURSOR();
  k.scr.GOTOXY(SPALTE, ZEILE);
  k.scr.WRITE(ANTWORT);
  k.mouse.M_CLEAR();
  k.mouse.MGOTOXYT(SPALTE, ZEILE);
  int CPOS = 1;

  const auto length = [&] { return static_cast<int>(ANTWORT.size()); };
  // Text from place CPOS on (empty past the end).
  const auto rest = [&] {
    return CPOS <= length() ? ANTWORT.substr(static_cast<std::size_t>(CPOS - 1)) : std::string();
  };
  const auto delete_at_cursor = [&] {
    if (CPOS <= length()) ANTWORT.erase(static_cast<std::size_t>(CPOS - 1), 1);
    SETCURSOR(k, SPALTE, ZEILE, CPOS);
    k.scr.WRITE(rest() + "_");
  };

  while (WEITER == RICHTUNG::KEINE) {
    SETCURSOR(k, SPALTE, ZEILE, CPOS);
    char C = 0;
    int I = 0, X = 0, Y = 0, BUT = 0;
    k.mouse.MSHOCU();
    LIESZEICHEN_2(k, C, I, X, Y, BUT);
    k.mouse.MHIDECU();

    if (I == 0) {
      if (C == kReturn) {
        if (Y != ZEILE || X < SPALTE - 1 || X > SPALTE + CPOS) WEITER = RICHTUNG::MAUS;
        continue;
      }
      C = kEsc;  // the right button acts as Esc
      I = 1;
    }

    if (I == 2) {
      switch (code_of(C)) {
        case kScanF10:
          WEITER = RICHTUNG::MENUE;
          break;
        case kScanUp:
          WEITER = RICHTUNG::RAUF;
          break;
        case kScanLeft:
          if (CPOS > 1) --CPOS;
          break;
        case kScanRight:
          if (CPOS <= MAXLAENGE) ++CPOS;
          break;
        case kScanDown:
          WEITER = RICHTUNG::RUNTER;
          break;
        case kScanDel:
          if (CPOS < MAXLAENGE) delete_at_cursor();
          break;
        default:
          break;
      }
      continue;
    }

    switch (code_of(C)) {
      case 1:  // Ctrl-A
        CPOS = 1;
        break;
      case 4:  // Ctrl-D
        if (CPOS <= length()) {
          ++CPOS;
        } else {
          BEEP(k);
        }
        break;
      case 5:  // Ctrl-E
        WEITER = RICHTUNG::RAUF;
        break;
      case 6:  // Ctrl-F
        CPOS = length() + 1;
        break;
      case 7:  // Ctrl-G
        if (CPOS < MAXLAENGE) {
          delete_at_cursor();
        } else {
          BEEP(k);
        }
        break;
      case 8:  // Backspace
        if (CPOS > 1) {
          --CPOS;
          if (CPOS <= length()) ANTWORT.erase(static_cast<std::size_t>(CPOS - 1), 1);
          SETCURSOR(k, SPALTE, ZEILE, CPOS);
          k.scr.WRITE('_');
        } else {
          BEEP(k);
        }
        break;
      case 13:
        WEITER = RICHTUNG::FERTIG;
        break;
      case 19:  // Ctrl-S
        if (CPOS > 1) {
          --CPOS;
        } else {
          BEEP(k);
        }
        break;
      case 24:  // Ctrl-X
        WEITER = RICHTUNG::RUNTER;
        break;
      case 25:  // Ctrl-Y
        k.scr.GOTOXY(SPALTE, ZEILE);
        if (!ANTWORT.empty()) k.scr.WRITE(std::string(ANTWORT.size(), '_'));
        ANTWORT.clear();
        CPOS = 1;
        break;
      case 27:
        WEITER = RICHTUNG::FERTIG;
        ANTWORT = entry;
        if (escaped != nullptr) *escaped = true;
        break;
      default:
        if (code_of(C) >= 32 && code_of(C) <= 126) {
          if (CPOS <= MAXLAENGE) {
            if (CPOS <= length()) {
              ANTWORT[static_cast<std::size_t>(CPOS - 1)] = C;
            } else if (ANTWORT.size() < kLongestText) {
              ANTWORT += C;
            }
            SETCURSOR(k, SPALTE, ZEILE, CPOS);
            k.scr.WRITE(rest());
            ++CPOS;
          } else {
            BEEP(k);
          }
        }
        break;
    }
  }

  k.scr.NORMALCURSOR();
  k.scr.TEXTCOLOR(TXTC - 1);
  k.scr.TEXTBACKGROUND(BGRC);
  k.scr.GOTOXY(SPALTE, ZEILE);
  // Padded to the field's length, so that nothing typed and then taken back (Esc, Backspace)
  // stays visible in the field.
  k.scr.WRITE(padded(ANTWORT, MAXLAENGE));
}

void COPYRECTEMP(int i, MaskRecord USREC, std::string& text, Mask /*USMASK*/) { text = USREC[index_of(i)]; }

void COPYTEMPREC(int i, MaskRecord USREC, const std::string& text, Mask USMASK) {
  USREC[index_of(i)] = text.substr(0, static_cast<std::size_t>(std::max(USMASK[index_of(i)].L, 0)));
}

void SCHREIBRECORD(Kit& k, MaskRecord USREC, Mask USMASK, int RECEINTRZAHL, int SP, int LI, int TXTC, int TXTCE) {
  const int n = std::min({RECEINTRZAHL, static_cast<int>(USREC.size()), static_cast<int>(USMASK.size())});
  for (int i = 1; i <= n; ++i) {
    const MaskField& f = USMASK[index_of(i)];
    k.scr.GOTOXY(f.X + SP, f.Y + LI);
    k.scr.TEXTCOLOR(TXTC);
    k.scr.WRITE(f.M);
    k.scr.TEXTCOLOR(TXTCE);
    k.scr.WRITE(padded(USREC[index_of(i)], f.L));
    k.scr.TEXTCOLOR(TXTC);
    k.scr.WRITE(f.ID);
  }
}

void LIESRECORD(Kit& k, MaskRecord USREC, Mask USMASK, int RECEINTRZAHL, int SP, int LI, int TXTC, int BGRC, char& CH,
                bool esc_leaves) {
  const int n = std::min({RECEINTRZAHL, static_cast<int>(USREC.size()), static_cast<int>(USMASK.size())});
  CH = 'F';
  if (n <= 0) return;
  int i = 1;
  SCHREIBRECORD(k, USREC, USMASK, n, SP, LI, TXTC, TXTC - 1);
  k.mouse.MGOTOXYT(field_column(USMASK[0], SP), USMASK[0].Y + LI);

  bool done = false;
  while (!done) {
    const MaskField& f = USMASK[index_of(i)];
    std::string text;
    COPYRECTEMP(i, USREC, text, USMASK);
    RICHTUNG WEITER = RICHTUNG::KEINE;
    bool escaped = false;
    EINGABE(k, field_column(f, SP), f.Y + LI, text, f.L, WEITER, TXTC, TXTC - 1, BGRC, &escaped);
    COPYTEMPREC(i, USREC, text, USMASK);
    if (escaped && esc_leaves) {
      CH = kEsc;
      k.scr.TEXTCOLOR(TXTC);
      k.scr.TEXTBACKGROUND(BGRC);
      return;
    }
    switch (WEITER) {
      case RICHTUNG::RAUF:
        i = i == 1 ? n : i - 1;
        break;
      case RICHTUNG::RUNTER:
      case RICHTUNG::FERTIG:
        i = i == n ? 1 : i + 1;
        break;
      case RICHTUNG::MAUS: {
        // Look for the field under the pointer, going backwards from the current one; more
        // misses than there are fields leave the mask as the menu key does.
        int misses = 0;
        bool hit = false;
        while (!hit && misses <= n) {
          i = i == 1 ? n : i - 1;
          const MaskField& g = USMASK[index_of(i)];
          const int first = field_column(g, SP);
          if (k.mouse.M_IMKASTEN(first - 1, g.Y + LI, first + g.L, g.Y + LI)) {
            hit = true;
          } else {
            ++misses;
          }
        }
        if (!hit) done = true;
        break;
      }
      case RICHTUNG::MENUE:
      default:
        done = true;
        break;
    }
  }
  CH = 'F';
  k.scr.TEXTCOLOR(TXTC);
  k.scr.TEXTBACKGROUND(BGRC);
}

}  // namespace uikit
