#include "graphics/plot_screen.h"

#include "graphics/buttons.h"
#include "graphics/plot.h"
#include "graphics/stelgraf.h"
#include "uikit/zeichnen.h"

namespace graphics {

void STANDLINIENBILD(uikit::Kit& k, platform::Graphics& g, platform::PrinterPort& lpt, const navcore::FELD& F,
                     double RWK, int ASL, int STLEX, char ELLIPZ, double& SUM) {
  int driver = platform::DETECT, mode = 0;
  g.INITGRAPH(driver, mode, "");
  if (g.GRAPHRESULT() != platform::grOk) {
    uikit::ERROR_WIND(k, " ....  Graphic output is not possible .... ", true);
    return;
  }
  g.CLEARDEVICE();
  g.SETBKCOLOR(k.FB.GRBKGR7);
  draw_position_line_plot(g, k.FB, F, RWK, ASL, STLEX, ELLIPZ, SUM);
  print_quit_buttons(k, g, lpt, kPlotButtonsPointer);
  ZOOM(g, 0);
  k.mouse.MHIDECU();
  g.CLOSEGRAPH();
}

}  // namespace graphics
