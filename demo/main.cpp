// stelnav-demo: shows that the platform layer works end to end. It draws a framed window, lists
// every key and mouse event in a scrolling window inside it, shows the latest event on row 24,
// opens a popup window over the list with F2 (F2 again closes it and puts the cells back), shows
// the graphics screen with F3, and ends with Esc.
//
// Event texts: "key #N" (followed by " 'c'" for a printable N of 32..126), "key #0,S" for an
// extended key, and "mouse C,R buttons B" (text cell and button word) whenever the pointer's cell
// or the buttons change.
//
// F3 (listed like every key) enters graphics mode and shows the test picture; the pointer's
// position in pixels and its buttons are written on the picture whenever they change, and any
// key goes back to the text screen as it was. Without a graphics adapter F3 shows a notice on
// row 2 instead.
#include <optional>
#include <string>
#include <vector>

#include "demo/test_picture.h"
#include "navcore/pascal.h"
#include "platform/cp437.h"
#include "platform/graphics.h"
#include "platform/machine.h"
#include "uikit/mouse.h"

namespace {

using navcore::pascal::Str;

constexpr const char* kUsage =
    "Usage: stelnav-demo [platform options]\n"
    "Shows keys and mouse events as the platform layer delivers them. F2 opens and closes a\n"
    "popup window, F3 shows the graphics screen until a key is pressed, Esc ends the program.\n";

constexpr std::uint8_t kBack = 0x1F;   // white on blue
constexpr std::uint8_t kFrame = 0x1E;  // yellow on blue
constexpr std::uint8_t kPopup = 0x4F;  // white on red
// The list window inside the frame.
constexpr int kListX1 = 3, kListY1 = 3, kListX2 = 78, kListY2 = 21;

class Demo {
 public:
  Demo(platform::Screen& screen, platform::MouseDriver& driver, platform::Graphics& graphics)
      : s_(screen), mouse_(driver), g_(graphics) {}

  int run() {
    mouse_.M_INIT();
    draw();
    int x = 0;
    int y = 0;
    int buttons = 0;
    if (mouse_.M_DA()) mouse_.MXYBUTT(last_x_, last_y_, last_buttons_);
    for (;;) {
      if (mouse_.M_DA()) {
        mouse_.MXYBUTT(x, y, buttons);
        if (x != last_x_ || y != last_y_ || buttons != last_buttons_) {
          last_x_ = x;
          last_y_ = y;
          last_buttons_ = buttons;
          event("mouse " + Str(x) + "," + Str(y) + " buttons " + Str(buttons));
        }
      }
      if (!s_.KEYPRESSED()) continue;
      std::uint8_t c = s_.READKEY();
      if (c == 27) return 0;
      if (c != 0) {
        std::string text = "key #" + Str(c);
        if (c >= 32 && c <= 126) text += std::string(" '") + static_cast<char>(c) + "'";
        event(text);
        continue;
      }
      std::uint8_t scan = s_.READKEY();
      std::string text = "key #0," + Str(scan);
      if (scan == 60 && popup_) {
        close_popup();
        event(text);
      } else if (scan == 60) {
        event(text);
        open_popup();
      } else if (scan == 61) {
        event(text);
        show_graphics();
      } else {
        event(text);
      }
    }
  }

 private:
  void draw() {
    s_.WINDOW(1, 1, 80, 25);
    s_.SET_TEXTATTR(kBack);
    s_.CLRSCR();
    s_.SETFRAMECHARS(0xB3, 0xCD, 0xBE, 0xB8, 0xD4, 0xD5);  // │ ═ ╛ ╕ ╘ ╒
    s_.FRAMEWINDOW(1, 1, 80, 23, kFrame, kBack, platform::cp437(" ► STELNAV platform demo ◄ "));
    s_.GOTOXY(3, 2);
    s_.WRITE("Keys and mouse events:");
    s_.GOTOXY(3, 25);
    s_.WRITE(mouse_.M_DA() ? "F2 popup window   F3 graphics   Esc end"
                           : "F2 popup window   F3 graphics   Esc end   (no mouse)");
    s_.GOTOXY(3, 24);
    s_.WRITE("Last: ");
  }

  void event(const std::string& text) {
    if (!popup_) {
      s_.WINDOW(kListX1, kListY1, kListX2, kListY2);
      s_.GOTOXY(1, list_row_);
      s_.WRITELN(text);
      list_row_ = s_.WHEREY();
      s_.WINDOW(1, 1, 80, 25);
    }
    s_.GOTOXY(3, 24);
    s_.WRITE("Last: " + text);
    s_.CLREOL();
  }

  void open_popup() {
    popup_ = s_.SAVEWINDOW(20, 8, 60, 15);
    if (!popup_) {
      s_.GOTOXY(40, 25);
      s_.WRITE("no memory for the window");
      return;
    }
    std::uint8_t saved_attr = s_.TEXTATTR();
    s_.SET_TEXTATTR(kPopup);
    s_.WINDOW(21, 9, 59, 14);
    s_.CLRSCR();
    s_.GOTOXY(3, 2);
    s_.WRITE("A saved window over the list.");
    s_.GOTOXY(3, 4);
    s_.WRITE("F2 closes it and puts back");
    s_.GOTOXY(3, 5);
    s_.WRITE("the cells under it.");
    s_.WINDOW(1, 1, 80, 25);
    s_.FRAMEWINDOW(20, 8, 60, 15, kPopup, kPopup, " Popup ");
    s_.SET_TEXTATTR(saved_attr);
  }

  // The graphics screen until a key is pressed; the key is taken and not listed.
  void show_graphics() {
    int driver = platform::DETECT;
    int mode = 0;
    g_.INITGRAPH(driver, mode, "");
    if (g_.GRAPHRESULT() != platform::grOk) {
      const int x = s_.WHEREX(), y = s_.WHEREY();
      s_.GOTOXY(56, 2);
      s_.WRITE("F3: no graphics adapter");
      s_.GOTOXY(x, y);
      return;
    }
    demo::draw_test_picture(g_);
    // Only changes of the pointer are shown, in pixels.
    int x = 0, y = 0, buttons = 0;
    if (mouse_.M_DA()) mouse_.MXYBUT(x, y, buttons);
    for (;;) {
      if (mouse_.M_DA()) {
        int nx = 0, ny = 0, nb = 0;
        mouse_.MXYBUT(nx, ny, nb);
        if (nx != x || ny != y || nb != buttons) {
          x = nx;
          y = ny;
          buttons = nb;
          demo::draw_pointer(g_, x, y, buttons);
        }
      }
      if (!s_.KEYPRESSED()) continue;
      if (s_.READKEY() == 0) s_.READKEY();
      break;
    }
    g_.CLOSEGRAPH();
    // Where the pointer went over the picture was shown there; the text screen comes back as it
    // was and lists only what happens from now on.
    if (mouse_.M_DA()) mouse_.MXYBUTT(last_x_, last_y_, last_buttons_);
  }

  void close_popup() {
    s_.RESTOREWINDOW(*popup_);
    popup_.reset();
  }

  platform::Screen& s_;
  uikit::Mouse mouse_;
  platform::Graphics& g_;
  std::optional<platform::SavedWindow> popup_;
  int list_row_ = 1;
  int last_x_ = 0, last_y_ = 0, last_buttons_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  return platform::run(argc, argv, "stelnav-demo", kUsage, [](platform::Machine& m, const std::vector<std::string>&) {
    Demo demo(m.screen(), m.mouse(), m.graphics());
    return demo.run();
  });
}
