/*
 * Paints the result screen for lines of position and fills its fix box. show_results runs the
 * whole path: AUSGABE repaints the screen with the table and an empty fix box, then one of two
 * computations stores a fix in v and its writer reads the stored cells back. Success is carried by
 * FixStatus, and a failed fix goes through refused. The table must be painted before the fix,
 * because AUSGABE clears the screen.
 */
#include "results/sun.h"

#include <string>

#include "navcore/letters.h"
#include "navcore/pascal.h"
#include "platform/backend.h"
#include "uikit/writers.h"
#include "uikit/zeichnen.h"

namespace feld = navcore::feld;

namespace results {

using navcore::pascal::Pad;
using navcore::pascal::Str;

namespace {

constexpr std::uint8_t kBoxTitle = 0x24;  // red on green
constexpr char kDoubleLine = '\xCD';      // ═

// A zero character becomes a blank, so an unset letter still fills its one column.
std::string letter(char c) { return std::string(1, c == 0 ? ' ' : c); }

void write_at(uikit::Kit& k, int x, int y, std::string_view text) {
  k.scr.GOTOXY(x, y);
  k.scr.WRITE(text);
}

// Latitude, longitude, direction and distance of the fix in column c into the fix box.
void write_fix_position(uikit::Kit& k, const navcore::STELVAR& v, int c) {
  // Both kinds of fix share these rows and differ only in the column c. The letters come from the
  // signs of the fix itself, not from the stored letters that the dead-reckoning box uses.
  const double lat = v.F[feld::kFixLatitude][c], lon = v.F[feld::kFixLongitude][c];
  uikit::GRADAUSGABE(k, 42, 6, lat, letter(navcore::latitude_letter(lat)));
  uikit::GRADAUSGABE(k, 42, 7, lon, letter(navcore::longitude_letter(lon)));
  write_at(k, 59, 6, "Fix adj.: " + Str(v.F[feld::kFixDirection][c], 6, 2) + " \xF8");
  write_at(k, 69, 7, Str(v.F[feld::kFixDistance][c], 6, 2) + " NM");
}

// The result is Parallel whatever status the caller had received. No fix writer has run by then,
// so the box keeps its labels without values.
navcore::FixStatus refused(uikit::Kit& k, navcore::STELVAR& v) {
  navcore::clear_fix(v);
  uikit::ERROR_WIND(k, kFixNotPossible, true);
  return navcore::FixStatus::Parallel;
}

}  // namespace

// Drawing can change the state: a non-empty screen name of the program replaces SN[line] before it
// is printed. With x = 6, y = 13 and line = 2 the row is 15, the number "3.", the azimuth at
// column 27 and the intercept at column 43.
void SCHREIB_STL(uikit::Kit& k, navcore::STELVAR& v, int x, int y, int line, char MENUE) {
  const std::string_view name = navcore::program_letter(MENUE).screen_line_name;
  if (!name.empty()) v.SN[line] = name;
  write_at(k, x, y + line, Str(static_cast<long long>(line) + 1) + "." + Pad(v.SN[line], 15) + " ");
  uikit::GRADAUSGABE(k, x + 21, y + line, v.F[feld::kAzimuth][line], " ");
  uikit::GRADAUSGABE(k, x + 37, y + line, v.F[feld::kIntercept][line], " ");
  // The sign has to follow the angle writer, since it replaces a place that writer has just
  // filled.
  if (v.F[feld::kIntercept][line] < 0) write_at(k, x + 37, y + line, "-");
}

void AUSGABE(uikit::Kit& k, navcore::STELVAR& v, int ASL, int STLEX) {
  k.scr.WINDOW(1, 1, platform::kScreenCols, platform::kScreenRows - 1);
  k.scr.CLRSCR();
  const auto frame = static_cast<std::uint8_t>(k.FB.RAHM6);
  const auto box = static_cast<std::uint8_t>(k.FB.RAHM3);
  uikit::set_kit_frame(k);
  k.scr.FRAMEWINDOW(1, 1, platform::kScreenCols, platform::kScreenRows, frame, frame, "");
  uikit::GR_LINIE(k, 2, 3, 78, kDoubleLine);
  uikit::GR_LINIE(k, 2, 23, 78, kDoubleLine);

  write_at(k, 6, 2, "Output of " + Str(static_cast<long long>(ASL) + 1) + " lines of position at \xCD\xCD>");
  write_at(k, 49, 2, "UT1 : ");
  uikit::ZEITAUSGABE(k, 54, 2, v.F[feld::kTime][ASL]);

  k.scr.FRAMEWINDOW(2, 4, 33, 9, box, kBoxTitle, " Dead reckoning position ");
  write_at(k, 6, 6, "Lat.: ");
  uikit::GRADAUSGABE(k, 12, 6, v.F[feld::kDrLatitude][ASL], letter(v.N[0][ASL]));
  write_at(k, 6, 7, "Lon.: ");
  uikit::GRADAUSGABE(k, 12, 7, v.F[feld::kDrLongitude][ASL], letter(v.N[1][ASL]));

  k.scr.FRAMEWINDOW(34, 4, 79, 9, box, kBoxTitle, " Fix position ");
  write_at(k, 37, 6, "Lat.: ");
  write_at(k, 37, 7, "Lon.: ");

  write_at(k, 6, 10, "Data of position lines :");
  write_at(k, 29, 11, "Azimuth");
  write_at(k, 42, 11, "Altitude intercept");
  // The active lines come first, so the loop stops at ASL - STLEX, while the heading counts the
  // sights taken. ASL = 4 and STLEX = 1 announce 5 lines and fill rows 13..16.
  for (int line = 0; line <= ASL - STLEX; ++line) SCHREIB_STL(k, v, 6, 13, line, v.MENUE);
  k.scr.TEXTBACKGROUND(k.FB.BKGR1);
  k.scr.WINDOW(1, 1, platform::kScreenCols, platform::kScreenRows);
}

void write_two_line_fix(uikit::Kit& k, const navcore::STELVAR& v) { write_fix_position(k, v, feld::kTwoLineFixColumn); }

void write_least_squares_fix(uikit::Kit& k, const navcore::STELVAR& v, int ASL, int STLEX) {
  // m is the index of the last active line, not a count: ASL = 4 and STLEX = 1 give m = 3, four
  // lines, enough for both the ellipse and the residuals.
  const int m = ASL - STLEX;
  write_fix_position(k, v, feld::kLeastSquaresFixColumn);
  write_at(k, 37, 8,
           "Circle error radius: " + Str(v.F[feld::kErrorFigures][feld::kLeastSquaresFixColumn], 3, 2) + " NM");
  if (m >= 2) {
    write_at(k, 6, 21,
             "axis a: " + Str(feld::at(v.F, feld::kAxisA), 5, 2) + " NM   " +
                 "axis b: " + Str(feld::at(v.F, feld::kAxisB), 5, 2) + " NM   " +
                 "gamma : " + Str(feld::at(v.F, feld::kGamma), 5, 2) + " \xF8");
  }
  if (m >= 3) {
    write_at(k, 63, 11, " Error to");
    write_at(k, 63, 12, " position");
    // Residuals are held in degrees, and 60 converts them to nautical miles: 0.02 is shown as
    // 1.20. The row 13 + line must match the table row chosen in AUSGABE.
    for (int line = 0; line <= m; ++line)
      write_at(k, 63, 13 + line, Str(v.F[feld::kResidual][line] * 60.0, 6, 2) + " NM");
  }
}

navcore::FixStatus ANALYTISCHER_ORT(uikit::Kit& k, navcore::STELVAR& v) {
  const navcore::FixStatus status = navcore::ANALYTISCHER_ORT_RECHNEN(v);
  if (status == navcore::FixStatus::Ok) write_two_line_fix(k, v);
  return status;
}

// ELLIPZ is handed by reference to the computation; both callers here pass the member of the same
// v.
navcore::FixStatus ZUFAELLIGER_FEHLER(uikit::Kit& k, navcore::STELVAR& v, int ASL, int STLEX, char& ELLIPZ) {
  const navcore::FixStatus status = navcore::ZUFAELLIGER_FEHLER_RECHNEN(v, ASL, STLEX, ELLIPZ);
  if (status == navcore::FixStatus::Ok) write_least_squares_fix(k, v, ASL, STLEX);
  return status;
}

// The method follows ASL alone, so erasing a line does not switch it: three sights with one erased
// still use least squares, as refix_after_erase does.
navcore::FixStatus show_results(uikit::Kit& k, navcore::STELVAR& v) {
  AUSGABE(k, v, v.ASL, v.STLEX);
  const navcore::FixStatus status =
      feld::two_line_fix(v.ASL) ? ANALYTISCHER_ORT(k, v) : ZUFAELLIGER_FEHLER(k, v, v.ASL, v.STLEX, v.ELIPZ);
  return status == navcore::FixStatus::Ok ? status : refused(k, v);
}

// AUSGABE is not called here, so the screen frame and labels must already stand, and a changed
// table is the caller's to redraw.
navcore::FixStatus refix_after_erase(uikit::Kit& k, navcore::STELVAR& v) {
  v.F[feld::kFixLatitude][feld::kLeastSquaresFixColumn] = 0.0;
  const navcore::FixStatus status = ZUFAELLIGER_FEHLER(k, v, v.ASL, v.STLEX, v.ELIPZ);
  return status == navcore::FixStatus::Ok ? status : refused(k, v);
}

}  // namespace results
