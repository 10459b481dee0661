#include "uikit/zeichnen.h"

#include <algorithm>
#include <optional>
#include <string>

#include "navcore/pascal.h"
#include "uikit/reading.h"

namespace uikit {

void LEERLINIE(Kit& k, int SP, int LI, int E) {
  k.scr.GOTOXY(SP, LI);
  if (E > 0) k.scr.WRITE(std::string(static_cast<std::size_t>(E), ' '));
}

void FENSTER(Kit& k, int SP1, int SP2, int LI1, int LI2) {
  k.scr.WINDOW(SP1, LI1, SP2, LI2);
  k.scr.CLRSCR();
  k.scr.WINDOW(1, 1, platform::kScreenCols, platform::kScreenRows);
}

void GR_LINIE(Kit& k, int SP, int LI, int E, char Z) {
  k.scr.GOTOXY(SP, LI);
  if (E > 0) k.scr.WRITE(std::string(static_cast<std::size_t>(E), Z));
}

namespace {

// The notice box of ERROR_WIND with `second_line` under the text, drawn; returns the saved screen
// under it (none when it could not be saved: then the area is only cleared).
std::optional<platform::SavedWindow> draw_notice(Kit& k, std::string_view ERROR_STR, bool ERR,
                                                 std::string_view second_line) {
  static constexpr std::size_t kLongest = 76;
  const std::string_view text = ERROR_STR.substr(0, std::min(ERROR_STR.size(), kLongest));
  const int background = ERR ? 4 : 2;
  const std::uint8_t frame = ERR ? 79 : 47;
  const int W = static_cast<int>(std::max({text.size(), second_line.size(), std::size_t{33}}));
  const int POS1 = static_cast<int>(navcore::pascal::Round(39.0 - W / 2.0));
  const int x2 = POS1 + W + 1;

  k.scr.TEXTBACKGROUND(background);
  auto saved = k.scr.SAVEWINDOW(POS1, 12, x2, 15);
  FENSTER(k, POS1, x2, 12, 15);
  if (saved) {
    set_kit_frame(k);
    k.scr.FRAMEWINDOW(POS1, 12, x2, 15, frame, frame, " > Error < ");
    k.scr.TEXTCOLOR(k.FB.SCHR15);
    k.scr.GOTOXY(POS1 + 1, 13);
    k.scr.WRITE(text);
    k.scr.GOTOXY(POS1 + 1, 14);
    k.scr.WRITE(second_line);
    k.scr.TEXTCOLOR(static_cast<int>(k.FB.RAHM6));
  }
  return saved;
}

}  // namespace

void ERROR_WIND(Kit& k, std::string_view ERROR_STR, bool ERR) {
  auto saved = draw_notice(k, ERROR_STR, ERR, " ... press ESC or right button ! ");
  wait_for_escape(k);
  if (saved) k.scr.RESTOREWINDOW(*saved);
}

char notice_with_choice(Kit& k, std::string_view ERROR_STR, bool ERR, std::string_view choices) {
  auto saved = draw_notice(k, ERROR_STR, ERR, choices);
  char C = 0;
  do {
    int I = 0, X = 0, Y = 0, BUT = 0;
    LIESZEICHEN_3(k, C, I, X, Y, BUT);
    if (I == 2) C = 0;  // an extended key is neither (a declined quit question included)
  } while (C != kReturn && C != kEsc);
  if (saved) k.scr.RESTOREWINDOW(*saved);
  return C;
}

}  // namespace uikit
