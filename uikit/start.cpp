#include "uikit/start.h"

#include "navcore/letters.h"
#include "uikit/datendatei.h"
#include "uikit/parameters.h"
#include "uikit/voyage.h"
#include "uikit/zeichnen.h"

namespace uikit {

void start_working_program(WorkingProgram& p, char MENUE, const std::vector<std::string>& words, int first_colour) {
  platform::Screen& s = p.kit.scr;
  navcore::STELVAR& v = p.v;
  // 1. The screen.
  s.WINDOW(1, 1, platform::kScreenCols, platform::kScreenRows);
  s.TEXTBACKGROUND(0);
  s.TEXTCOLOR(first_colour);
  s.CLRSCR();

  // 2. The mouse.
  p.mouse.M_INIT();
  if (!p.mouse.M_DA()) ERROR_WIND(p.kit, navcore::program_letter(MENUE).no_mouse_notice, false);

  // 3. A clean state for the letter.
  v.MENUE = MENUE;
  v.SN = {};
  v.ST_NAMEE = {};
  v.F = {};
  v.SON_EING = {};
  v.EINGABEKPDATEN = {};
  v.ASL = 0;
  v.S = 0;
  v.LFD = 0;

  // 4. The data file and the star catalogue.
  TEST_DATENDATEI(p.kit, MENUE, v.DATEINAME);

  // 5. Parameters and configuration.
  const platform::DateTime now = p.m.now();
  take_parameters(p.kit, v, words, {now.year, now.month, now.day});

  // 6. Temperatures.
  v.WT.fill(10.0);
  v.LT.fill(10.0);

  // 7. The program's screen.
  s.TEXTBACKGROUND(v.FB.BKGR1);
  s.TEXTCOLOR(v.FB.SCHR15);
  s.CLRSCR();
  v.STLEX = 0;
  v.STNR = navcore::kNoLineChosen;

  // 8. The voyage data.
  DATENEINGABE(p.kit, v, MENUE, v.DATEINAME, v.READDISK);
}

void end_working_program(WorkingProgram& p) {
  platform::Screen& s = p.kit.scr;
  s.WINDOW(1, 1, platform::kScreenCols, platform::kScreenRows);
  s.TEXTBACKGROUND(0);
  s.TEXTCOLOR(7);
  s.CLRSCR();
}

}  // namespace uikit
