/*
 * Keeps a finished picture on the screen until the user prints or closes it, and wraps that wait
 * in entering and leaving graphics mode. The picture has to be complete before the wait starts,
 * because the panel's pixels are saved only once and every later restore uses that one copy. A
 * printing failure leads to another pass of the loop, not to its end.
 */
#include "graphics/buttons.h"

#include <optional>
#include <string>

#include "graphics/stelgraf.h"
#include "print/gr_p7pl.h"
#include "print/kopf.h"
#include "print/steldruk.h"
#include "uikit/reading.h"
#include "uikit/zeichnen.h"

namespace graphics {

namespace {

constexpr int kBarColour = 8;
constexpr int kFrameColour = 4;
constexpr int kTextX = 500;
constexpr int kPrintY = 30;  // chart coordinates
constexpr int kQuitY = 20;
constexpr int kStatusPauseMs = 2000;

void draw_panel(platform::Graphics& g, std::uint8_t text, ButtonLook look) {
  // The hot letters stand out by a fixed offset: text colour 5 gives 15. The cast keeps eight
  // bits, so 250 would wrap to 4.
  const auto hot = static_cast<std::uint8_t>(text + 10);
  if (look == ButtonLook::kBoxed) {
    g.SETFILLSTYLE(platform::SOLID_FILL, kBarColour);
    g.SETCOLOR(kFrameColour);
    g.BAR(kButtonPanel.x1, kButtonPanel.y1, kButtonPanel.x2, kButtonPanel.y2);
    g.RECTANGLE(kButtonPanel.x1, kButtonPanel.y1, kButtonPanel.x2, kButtonPanel.y2);
  }
  ZOOM(g, 1);
  OUTTEXTXY_GM(g, kTextX, kPrintY, "Print", text);
  // Drawn after the word at the same point, so it recolours the first letter only.
  OUTTEXTXY_GM(g, kTextX, kPrintY, "P", hot);
  OUTTEXTXY_GM(g, kTextX, kQuitY, "Quit", text);
  OUTTEXTXY_GM(g, kTextX, kQuitY, "Q", hot);
}

void put_back(platform::Graphics& g, const std::optional<platform::GraphicsImage>& under) {
  if (under) g.PUTIMAGE(kButtonPanel.x1, kButtonPanel.y1, *under, platform::COPY_PUT);
}

}  // namespace

void print_quit_buttons(uikit::Kit& k, platform::Graphics& g, platform::PrinterPort& lpt, const PixelBox& pointer,
                        ButtonLook look) {
  k.mouse.MKASTEN(pointer.x1, pointer.y1, pointer.x2, pointer.y2);
  const std::optional<platform::GraphicsImage> under =
      g.GETIMAGE(kButtonPanel.x1, kButtonPanel.y1, kButtonPanel.x2, kButtonPanel.y2);

  for (;;) {
    draw_panel(g, k.FB.GRTXT, look);
    char C = 0;
    int I = 0, X = 0, Y = 0, BUT = 0;
    k.mouse.MSHOCU();
    uikit::GR_LIESZEICHEN(k, C, I, X, Y, BUT);
    k.mouse.MHIDECU();
    // A click at row 450 becomes "P"; at row 460 it stays Return and closes the picture.
    if (I == 0 && C == uikit::kReturn && Y < kPrintClickBelow) C = 'P';
    // An extended key reports its scan code, which is no letter: Down (80) is not "P".
    if (I == 2) C = 0;
    put_back(g, under);

    if (C == 'P' || C == 'p') {
      std::string status;
      if (print::DR_OK(lpt, status)) {
        std::string reason;
        if (print::print_job(
                lpt, [&g, &lpt] { print::GRAPHICDISPLAY(g, lpt); }, reason))
          break;
        // The printer failed while printing: its status text, as for a printer not ready.
        status = "Printer not ok";
      }
      ZOOM(g, 1);
      // The status stands inside the saved panel, so put_back can wipe it: 14 characters of 8
      // pixels from column 500 end at 611, short of the edge at 620.
      OUTTEXTXY_GM(g, kTextX, kQuitY, status, k.FB.GRTXT);
      k.scr.DELAY(kStatusPauseMs);
      put_back(g, under);
      continue;
    }
    if (C == uikit::kReturn || C == uikit::kEsc || C == 'Q' || C == 'q') break;
  }

  put_back(g, under);
  k.mouse.MHIDECU();
  k.mouse.MKASTEN(0, 0, g.GETMAXX(), g.GETMAXY());
}

void button_screen(uikit::Kit& k, platform::Graphics& g, platform::PrinterPort& lpt, std::string_view notice,
                   const PixelBox& pointer, const std::function<void()>& draw) {
  int driver = platform::DETECT, mode = 0;
  g.INITGRAPH(driver, mode, "");
  // On failure draw never runs, so whatever it would set stays as the caller left it.
  if (g.GRAPHRESULT() != platform::grOk) {
    uikit::ERROR_WIND(k, notice, true);
    return;
  }
  g.CLEARDEVICE();
  draw();
  print_quit_buttons(k, g, lpt, pointer);
  ZOOM(g, 0);
  k.mouse.MHIDECU();
  g.CLOSEGRAPH();
}

}  // namespace graphics
