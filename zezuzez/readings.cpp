/*
 * Takes the four readings in two steps: one mask edits them as text, then each text becomes a
 * range-checked number in the body table. Both steps share the texts in the voyage state, matched
 * by position 0..3.
 */
#include "zezuzez/readings.h"

#include <string>

#include "uikit/reading.h"
#include "uikit/zeichnen.h"

namespace feld = navcore::feld;

namespace zezuzez {

const std::array<uikit::MaskField, 4> KP_EIN_MASKE{{
    {6, 6, "Gyro Course       : ", 5, " \xF8"},
    {6, 7, "Compass Course    : ", 5, " \xF8"},
    {40, 6, "Gyro Bearing      : ", 5, " \xF8"},
    {40, 7, "Variation         : ", 5, " \xF8"},
}};

void KP_EINGABE(uikit::Kit& k, navcore::STELVAR& v) {
  k.scr.TEXTBACKGROUND(k.FB.BKGR7);
  k.scr.TEXTCOLOR(k.FB.SCHR8);
  k.scr.GOTOXY(4, 22);
  k.scr.WRITE(std::string("\x10") + " cursor in action, RETURN = left button, ESC = right button, F10 - menu " +
              "\x11");
  k.scr.TEXTBACKGROUND(k.FB.BKGR1);
  k.scr.TEXTCOLOR(k.FB.SCHR15);

  k.scr.GOTOXY(5, 2);
  k.scr.WRITE("Input data for the compass check");
  navcore::KPDATEN& texts = v.EINGABEKPDATEN;
  char CH = 0;
  // CH is not looked at afterwards: however the mask is left, all four values are read and stored.
  uikit::LIESRECORD(k, texts, KP_EIN_MASKE, 4, 0, 0, k.FB.SCHR15, k.FB.BKGR1, CH);
  // Column 26 is the mask's column 6 plus its 20-character label, and 60 below is 40 + 20; moving
  // a field or changing a label's length must change these too.
  feld::at(v.F, feld::kGyroCourse) = uikit::READ_REAL(k, 26, 6, 5, texts[0], "GC : correct b.e.  20.5", 0, 360);
  feld::at(v.F, feld::kCompassCourse) = uikit::READ_REAL(k, 26, 7, 5, texts[1], "CC : correct b.e.  10.5", 0, 360);
  feld::at(v.F, feld::kGyroBearing) = uikit::READ_REAL(k, 60, 6, 5, texts[2], "GB : correct b.e.  10.5", 0, 360);
  feld::at(v.F, feld::kVariation) = uikit::READ_REAL(k, 60, 7, 5, texts[3], "Var: correct b.e. -10.2", -30, 30);

  k.scr.TEXTBACKGROUND(k.FB.BKGR1);
  k.scr.TEXTCOLOR(k.FB.SCHR15);
  // The help text is 74 characters long, both arrows included.
  uikit::LEERLINIE(k, 4, 22, 74);
}

}  // namespace zezuzez
