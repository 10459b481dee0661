/*
 * Hands button_screen a callback that draws the plot; the callback writes the caller's SUM by
 * reference, so SUM keeps its old value when graphics mode cannot be entered.
 */
#include "graphics/plot_screen.h"

#include "graphics/buttons.h"
#include "graphics/plot.h"

namespace graphics {

void STANDLINIENBILD(uikit::Kit& k, platform::Graphics& g, platform::PrinterPort& lpt, const navcore::FELD& F,
                     double RWK, int ASL, int STLEX, char ELLIPZ, double& SUM) {
  button_screen(k, g, lpt, " ....  Graphic output is not possible .... ", kPlotButtonsPointer, [&] {
    g.SETBKCOLOR(k.FB.GRBKGR7);
    draw_position_line_plot(g, k.FB, F, RWK, ASL, STLEX, ELLIPZ, SUM);
  });
}

}  // namespace graphics
