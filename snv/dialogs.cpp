/*
 * Shows centred text boxes over the screen and waits for an answer in them. The drawing calls lead
 * down to open_popup, which records the window and the attribute to restore on sh.popups;
 * TCLOSEWINDOW undoes the last entry. YES and NOTICE open a box, wait in WAITKEY and close it
 * again, and they still wait for the answer when the box could not be shown.
 */
#include "snv/dialogs.h"

#include "snv/context.h"

namespace snv {

namespace {

// White on green, white on red.
constexpr std::uint8_t kYesAttr = 47;
constexpr std::uint8_t kNoticeAttr = 79;

bool open_popup(Shell& sh, int X1, int Y1, int X2, int Y2, std::uint8_t restore) {
  // Window number 0 means failure, and then nothing is pushed, so each entry on the stack stands
  // for a window that did open and needs one close.
  const int id = W_OPEN(sh, X1, Y1, X2, Y2, true);
  if (id == 0) {
    BURPS(sh.scr);
    return false;
  }
  sh.popups.push_back(Popup{id, restore});
  return true;
}

}  // namespace

bool TOPENWINDOW(Shell& sh, int X1, int Y1, int X2, int Y2) {
  return open_popup(sh, X1, Y1, X2, Y2, sh.scr.TEXTATTR());
}

void TCLOSEWINDOW(Shell& sh) {
  if (sh.popups.empty()) return;
  const Popup p = sh.popups.back();
  sh.popups.pop_back();
  W_CLOSE(sh, p.window);
  sh.scr.SET_TEXTATTR(p.attr);
}

bool TPOPUPXY(Shell& sh, int X, int Y, std::string_view TITLE, std::uint8_t FRAMEATTR, std::string_view TEXT,
              std::uint8_t TEXTATTR) {
  int lines = 0, width = 0;
  GETLINEINFO(TEXT, lines, width);
  const bool shown = sh.mouse.VSBLMOUSE;
  sh.mouse.MHIDECU();
  // Taken before TEXTATTR is set, so that closing gives back the caller's attribute and not the
  // pop-up's own.
  const std::uint8_t before = sh.scr.TEXTATTR();
  sh.scr.SET_TEXTATTR(TEXTATTR);
  if (!open_popup(sh, X, Y, X + width + 1, Y + lines + 1, before)) {
    sh.scr.SET_TEXTATTR(before);
    if (shown) sh.mouse.MSHOCU();
    return false;
  }
  Window& w = *top_window(sh);
  sh.scr.SET_TEXTATTR(FRAMEATTR);
  W_FRAME(sh, w, TITLE);
  sh.scr.SET_TEXTATTR(TEXTATTR);
  for (int i = 1; i <= lines; ++i) {
    std::string line;
    GETLINE(line, TEXT, i);
    // For width 20 a line of 10 characters starts at (21 - 10) / 2 + 1 = 6, with five blanks on
    // either side; a line of full width starts at 1.
    W_WRITEXY(sh, w, ((X + width + 1) - X - static_cast<int>(line.size())) / 2 + 1, i, line);
  }
  if (shown) sh.mouse.MSHOCU();
  return true;
}

bool TPOPUP(Shell& sh, std::string_view TITLE, std::uint8_t FRAMEATTR, std::string_view TEXT, std::uint8_t TEXTATTR) {
  int lines = 0, width = 0;
  GETLINEINFO(TEXT, lines, width);
  return TPOPUPXY(sh, 40 - width / 2, UPLINE - lines / 2, TITLE, FRAMEATTR, TEXT, TEXTATTR);
}

void TPOPDOWN(Shell& sh) { TCLOSEWINDOW(sh); }

bool POPUP(Shell& sh, std::string_view TITLE, std::uint8_t FRAMEATTR, std::string_view TEXT, std::uint8_t TEXTATTR) {
  return TPOPUP(sh, TITLE, FRAMEATTR, TEXT, TEXTATTR);
}

void POPDOWN(Shell& sh) { TPOPDOWN(sh); }

bool YES(Shell& sh, std::string_view TEXT) {
  const std::string text = std::string(TEXT) + "^^" + "[Y]es    [N]o";
  int lines = 0, width = 0;
  GETLINEINFO(text, lines, width);
  // Repeats the placing done in TPOPUP and must change with it, or clicks miss the answers. Three
  // text lines give top 11 and answer row 14, the row above the lower frame at 15.
  const int left = 40 - width / 2;
  const int right = left + width + 1;
  const int top = UPLINE - lines / 2;
  const int answer_row = top + lines + 1 - 1;
  const bool opened = POPUP(sh, "", kYesAttr, text, kYesAttr);

  KeySets sets;
  for (char c : {'N', 'Y', 'n', 'y'}) sets.CHARS.set(static_cast<unsigned char>(c));
  sets.CONTROLS.set(27);
  sets.BUTTONS = 1 | 2;
  bool answer = false;
  for (;;) {
    const Checked got = WAITKEY(sh, sets);
    if (got.button && got.BUT == 1) {
      if (got.Y == answer_row && got.X > left && got.X < right) {
        // The split lies at column 40: with a width of 13 the frame stands at columns 34 and 48,
        // so 35..40 answer yes and 41..47 no.
        answer = got.X >= 40 - (right - left) / 2 && got.X <= 40;
        break;
      }
      BURPS(sh.scr);
      continue;
    }
    if (got.button) {  // the right button
      answer = false;
      break;
    }
    answer = got.key.CH == 'Y' || got.key.CH == 'y';
    break;
  }
  sh.mouse.M_CLEAR();
  // Closing without having opened would take down a pop-up that belongs to someone else.
  if (opened) POPDOWN(sh);
  return answer;
}

void NOTICE(Shell& sh, std::string_view TEXT) {
  const bool opened = POPUP(sh, "", kNoticeAttr, TEXT, kNoticeAttr);
  KeySets sets;
  sets.CONTROLS.set(13);
  sets.CONTROLS.set(27);
  sets.BUTTONS = 1 | 2;
  WAITKEY(sh, sets);
  sh.mouse.M_CLEAR();
  if (opened) POPDOWN(sh);
}

}  // namespace snv
