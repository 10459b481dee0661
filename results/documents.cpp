/*
 * Shows a stored document from the voyage state: its summary, its results as text, or its plot or
 * star chart. The text routines write at fixed screen positions and only read the state, so the
 * document must have been worked back into it beforehand. AUSGABE_ZEZUZEZ completes a summary
 * already on the screen, whereas AUSGABE_RIVAZ_STERN clears its own work area. The two GR_
 * routines save the whole text screen before they draw and put it back at the end.
 */
#include "results/documents.h"

#include <array>
#include <string_view>

#include "graphics/buttons.h"
#include "graphics/plot_screen.h"
#include "graphics/star_chart.h"
#include "graphics/stelgraf.h"
#include "navcore/compass.h"
#include "navcore/funktion.h"
#include "navcore/letters.h"
#include "navcore/pascal.h"
#include "results/compass.h"
#include "uikit/writers.h"
#include "uikit/zeichnen.h"

namespace feld = navcore::feld;

namespace results {

using navcore::pascal::Pad;
using navcore::pascal::Str;

namespace {

void at(uikit::Kit& k, int x, int y, std::string_view text) {
  k.scr.GOTOXY(x, y);
  k.scr.WRITE(text);
}

std::string number(int n) { return Str(static_cast<long long>(n)); }
std::string lat_letter(double x) { return {navcore::latitude_letter(x)}; }
std::string lon_letter(double x) { return {navcore::longitude_letter(x)}; }

// "n." and a name right-aligned in 14 and a blank: the first columns of a row of sights or lines.
std::string numbered_name(int n, const std::string& name) { return number(n) + "." + Pad(name, 14) + " "; }

}  // namespace

// The caller passes sights = false when the document's counts are damaged: ASL would then be no
// reliable bound for the sight table, so the output stops after the voyage data.
void SUCHANZEIGE(uikit::Kit& k, const navcore::STELVAR& v, bool sights) {
  uikit::FENSTER(k, 2, 79, 4, 20);
  at(k, 5, 5, "Data from : " + Str(v.TAG, 0, 0) + " . " + Str(v.MONAT, 0, 0) + " . " + Str(v.JAHR, 0, 0));
  at(k, 5, 6, "UT1 .. : ");
  uikit::ZEITAUSGABE(k, 17, 6, v.ORTSZEIT);
  at(k, 5, 8, "Dead reckoning position");
  at(k, 5, 9, "Lat... : ");
  uikit::GRADAUSGABE(k, 14, 9, v.BG, lat_letter(v.BG));
  at(k, 5, 10, "Lon... : ");
  uikit::GRADAUSGABE(k, 14, 10, v.LG, lon_letter(v.LG));
  at(k, 5, 12, "Speed  : " + Str(v.VS, 10, 2) + " kt");
  at(k, 5, 13, "Course : " + Str(v.RWK, 10, 2) + " \xF8");
  at(k, 5, 14, "Height : " + Str(v.AH, 10, 2) + " m");

  if (!sights || navcore::program_letter(v.MENUE).document != navcore::DocumentKind::kSights) return;
  at(k, 5, 16, "Temperature ");
  at(k, 5, 17, "Water  : " + Str(v.WT[0], 10, 2) + " \xF8" + "C");
  at(k, 5, 18, "Air    : " + Str(v.LT[0], 10, 2) + " \xF8" + "C");
  at(k, 64, 5, " Sext.altitude");
  at(k, 49, 5, " UT1 of obs.");
  // ASL is the index of the last sight, not the number of sights, hence <=. ASL = 0 gives one row,
  // on row 7; ASL = 7 gives eight, down to row 14.
  for (int c = 0; c <= v.ASL; ++c) {
    const auto cu = static_cast<std::size_t>(c);
    at(k, 32, c + 7, numbered_name(c + 1, v.ST_NAMEE[cu]));
    uikit::ZEITAUSGABE(k, 50, c + 7, v.F[feld::kTime][cu]);
    uikit::GRADAUSGABE(k, 64, c + 7, v.F[feld::kSextantAltitude][cu], "");
  }
}

// Counts 1 to 7 become words, 1 giving "One"; a count outside that range falls back to digits, so
// the table is not read beyond its ends.
std::string removed_lines_count(int STLEX) {
  static constexpr std::array<std::string_view, 7> kWords{"One", "Two", "Three", "Four", "Five", "Six", "Seven"};
  if (STLEX >= 1 && STLEX <= static_cast<int>(kWords.size()))
    return std::string(kWords[static_cast<std::size_t>(STLEX - 1)]);
  return number(STLEX);
}

// Needs ASL and STLEX to be consistent, since both serve as column bounds in F. The caller decides
// has_fix; when it is false the fix cells are not read.
void AUSGABE_RIVAZ_STERN(uikit::Kit& k, const navcore::STELVAR& v, bool has_fix) {
  const int ASL = v.ASL, STLEX = v.STLEX;
  const auto last = static_cast<std::size_t>(ASL);
  // The fix has a column of its own, chosen from ASL, which need not be the column of the last
  // sight; time and dead reckoning below use `last`, the fix figures use `fix`.
  const int c = feld::fix_column(ASL, feld::FixOf::kDocument);
  const auto fix = static_cast<std::size_t>(c);
  const navcore::FELD& F = v.F;

  // 1. The work area, the title.
  uikit::FENSTER(k, 2, 79, 4, 22);
  at(k, 6, 21, "Output data of a document");

  // 2. The time and the dead-reckoning position of the last sight.
  at(k, 5, 5, "UT1 : ");
  uikit::ZEITAUSGABE(k, 11, 5, F[feld::kTime][last]);
  at(k, 5, 7, "Dead reckoning position");
  const double lat = F[feld::kDrLatitude][last], lon = F[feld::kDrLongitude][last];
  at(k, 5, 8, "Lat: ");
  uikit::GRADAUSGABE(k, 10, 8, lat, lat_letter(lat));
  at(k, 5, 9, "Lon: ");
  uikit::GRADAUSGABE(k, 10, 9, lon, lon_letter(lon));

  // 3.-5. The fix, its direction and distance, its random error.
  at(k, 30, 4, "Fix position");
  if (has_fix) {
    const double fix_lat = F[feld::kFixLatitude][fix], fix_lon = F[feld::kFixLongitude][fix];
    at(k, 30, 5, "Lat: ");
    uikit::GRADAUSGABE(k, 35, 5, fix_lat, lat_letter(fix_lat));
    at(k, 30, 6, "Lon: ");
    uikit::GRADAUSGABE(k, 35, 6, fix_lon, lon_letter(fix_lon));
    at(k, 54, 5,
       "FA : " + Str(F[feld::kFixDirection][fix], 5, 2) + " \xF8 / " + Str(F[feld::kFixDistance][fix], 4, 2) + " NM");
    // The error radius needs at least three sights (ASL = 2). The ellipse is shown only if its
    // axis a is positive, so a zero axis leaves rows 8 and 9 empty.
    if (ASL >= 2) {
      at(k, 54, 6, "Error radius:" + Str(F[feld::kErrorFigures][fix], 5, 2) + " NM");
      if (feld::at(F, feld::kAxisA) > 0) {
        at(k, 30, 8,
           "Ellips error : axis  a: " + Str(feld::at(F, feld::kAxisA), 5, 2) + " NM " +
               " b: " + Str(feld::at(F, feld::kAxisB), 5, 2) + " NM");
        at(k, 30, 9, "Angle betw. meridian & great axis : " + Str(feld::at(F, feld::kGamma), 5, 2) + " \xF8");
      }
    }
  } else {
    // Without a fix the reason follows from the number of sights: two or more mean parallel lines,
    // a single one cannot give a position at all.
    at(k, 30, 5, "no fix");
    at(k, 30, 6, ASL >= 1 ? "(the lines of position are parallel)" : "(one line of position)");
  }

  // 6., 7. The lines of position in force.
  const bool residuals = ASL > 3 && has_fix;
  at(k, 23, 11, " Azimuth");
  at(k, 39, 11, "Altitude intercept");
  // The residual column appears only with a fix and at least five sights (ASL > 3); its heading
  // and its values depend on the same flag.
  if (residuals) {
    at(k, 58, 11, "   Error to");
    at(k, 58, 12, "   position");
  }
  // Sun lines carry the name the sun-sight program's screen gives them: the stored one is the
  // print-out's when the run was printed before it was stored.
  const std::string_view line_name = navcore::program_letter(v.MENUE).screen_line_name;
  for (int line = 0; line <= ASL - STLEX; ++line) {
    const auto l = static_cast<std::size_t>(line);
    const int row = line + 13;
    at(k, 5, row, numbered_name(line + 1, line_name.empty() ? v.SN[l] : std::string(line_name)));
    uikit::GRADAUSGABE(k, 23, row, F[feld::kAzimuth][l], "");
    uikit::GRADAUSGABE(k, 39, row, F[feld::kIntercept][l], "");
    // The residual is held in degrees; times 60 it becomes minutes of arc, shown as nautical
    // miles: 0.02 gives 1.20 NM.
    if (residuals) at(k, 57, row, Str(F[feld::kResidual][l] * 60.0, 9, 2) + " NM");
    // The sign goes into the first column of the intercept's field and must follow GRADAUSGABE,
    // which writes from that same column.
    if (F[feld::kIntercept][l] < 0) at(k, 39, row, "-");
  }

  // 8. The lines removed before the fix was stored.
  if (STLEX > 0) {
    // The row depends on ASL, not on the lines left: with ASL = 5 and STLEX = 2 it is row 19,
    // below the last line on row 16.
    at(k, 5, ASL + 14, removed_lines_count(STLEX) + " position line" + (STLEX > 1 ? "s " : " ") + "removed  !!!! ");
  }
}

std::string object_name(char FALL) {
  static constexpr std::array<std::string_view, 8> kNames{"S u n",     "S t a r ", "M o o n", "M a r s",
                                                          "V e n u s", "Jupiter",  "Mercur",  "Landmark"};
  // FALL is a digit character: '1' gives index 0 and '8' index 7. Any other character yields an
  // empty name instead of an index outside the table.
  if (FALL < '1' || FALL > '8') return {};
  return std::string(kNames[static_cast<std::size_t>(FALL - '1')]);
}

// Clears only columns 31..79 of rows 11..19, so the voyage data on the left stay; the object's
// lines go on rows 16 to 18, under the height on row 14.
void AUSGABE_ZEZUZEZ(uikit::Kit& k, const navcore::STELVAR& v) {
  const navcore::FELD& F = v.F;
  uikit::FENSTER(k, 31, 79, 11, 19);
  at(k, 5, 16, "Bear.object: " + object_name(v.FALL));
  const auto object = navcore::bearing_object(v.FALL);
  // SN[0] is shown for a star alone; `object` is tested first because a FALL without a bearing
  // object leaves nothing to look into.
  if (object && object->kind == navcore::ObjectKind::kStar) at(k, 5, 17, "Star ..... : " + v.SN[0]);
  at(k, 5, 18, "Bear. time : ");
  uikit::ZEITAUSGABE(k, 18, 18, feld::at(F, feld::kBearingTime));

  // The stored true course (GC + GE), so that the column adds up; the voyage's course RWK is
  // another value.
  results::write_compass_columns(k, v, {35, 58, 5, " ", "  TCrs : ", '-', '='});
}

void GR_AUSGABE_RIVAZ_STERN(uikit::Kit& k, platform::Graphics& g, platform::PrinterPort& lpt, const navcore::STELVAR& v,
                            double& SUM) {
  auto saved = k.scr.SAVEWINDOW(1, 1, platform::kScreenCols, platform::kScreenRows);
  // Without a saved copy the text screen could not be put back after the plot, so the plot is
  // refused and SUM keeps its value.
  if (!saved) {
    uikit::ERROR_WIND(k, " Memory to small ", true);
    return;
  }
  graphics::STANDLINIENBILD(k, g, lpt, v.F, v.RWK, v.ASL, v.STLEX, v.ELIPZ, SUM);
  k.scr.RESTOREWINDOW(*saved);
}

void GR_AUSGABE_TWILPLAN(uikit::Kit& k, platform::Graphics& g, platform::PrinterPort& lpt, const navcore::STELVAR& v) {
  // 1. The text screen kept.
  auto saved = k.scr.SAVEWINDOW(1, 1, platform::kScreenCols, platform::kScreenRows);
  if (!saved) {
    uikit::ERROR_WIND(k, " Memory to small ", true);
    return;
  }
  // 2. The graphics.
  int driver = platform::DETECT, mode = 0;
  // DETECT leaves the choice of driver and mode to the graphics library; GRAPHRESULT is read
  // directly afterwards, before another graphics call can replace the result.
  g.INITGRAPH(driver, mode, "");
  if (g.GRAPHRESULT() != platform::grOk) {
    // No graphics mode was entered, so this exit skips CLOSEGRAPH; restoring after the notice
    // brings back the text it covered.
    uikit::ERROR_WIND(k, " ....  Graphic output is not possible .... ", true);
    k.scr.RESTOREWINDOW(*saved);
    return;
  }
  g.CLEARDEVICE();
  // 3. The chart with the recommended stars, the Moon and the planets.
  graphics::draw_star_chart(g, k.FB, v.RWK, v, graphics::ChartStars::kRecommendedOnly);
  // 4. The buttons' texts alone.
  graphics::print_quit_buttons(k, g, lpt, graphics::kChartButtonsPointer, graphics::ButtonLook::kTextsOnly);
  // 5. Back to the text screen.
  graphics::ZOOM(g, 0);
  // The pointer is hidden while the graphics are still open, and the text is restored only after
  // CLOSEGRAPH has brought back the text mode it belongs to.
  k.mouse.MHIDECU();
  g.CLOSEGRAPH();
  k.scr.RESTOREWINDOW(*saved);
}

}  // namespace results
