/*
 * Builds the twilight planner's print-out from values already worked out in the STELVAR state: the
 * observation window, the position, the recommended stars, and then the Moon and planets. Some
 * stored values double as marks: kNoLimit stands for a window limit that does not exist, and the
 * sign of a body's ehs tells whether it is visible, hidden or not calculated.
 * TWILPLAN_PROTOCOL_TEXT joins the blocks in printing order.
 */
#include "print/twilight.h"

#include "ephemeris/planner_bodies.h"
#include "navcore/funktion.h"
#include "navcore/letters.h"
#include "navcore/pascal.h"
#include "navcore/twilight.h"
#include "print/steldruk.h"

namespace feld = navcore::feld;

namespace print {

using navcore::pascal::Pad;
using navcore::pascal::Str;

namespace {

// The comparison is exact, so a missing limit must hold kNoLimit itself; a value merely close to
// it would be printed as a time.
std::string limit_text(double t) { return t == navcore::kNoLimit ? std::string("not possible") : DRZEIT_TEXT(t); }

}  // namespace

std::string DR_TWILPLAN_AUSGABE_TEXT(const navcore::STELVAR& v, char MENUE) {
  const std::string title = std::string(navcore::program_letter(MENUE).print_title) + " ";
  std::string s = nl;
  s += rule_heading_text("> Output values to the" + title + " :");
  s += "earliest time (UT1) of observation is at :  " + limit_text(feld::at(v.F, feld::kWindowEarliest)) + nl;
  s += "latest time (UT1) of observation is at :  " + limit_text(feld::at(v.F, feld::kWindowLatest)) + nl;
  s += nl;
  const navcore::ShownTime t = navcore::observation_time_shown(v);
  s += "The calculation of ehs and of the azimuths of stars take" + nl;
  s += "place .......  to  UT1 at :  " + DRZEIT_TEXT(t.time);
  // Day and month both come from t.day rather than from the voyage date, since a step to another
  // day can cross the end of a month.
  if (t.stepped) s += "  on " + Str(t.day.T, 2, 0) + "." + Str(t.day.M, 2, 0) + ".";
  s += nl;
  s += nl;
  // The hemisphere letters by the signs (what the dead reckoning writes into N[0][0], N[1][0]), so
  // that a position restored from a document prints the same.
  const double lat = v.F[feld::kDrLatitude][0], lon = v.F[feld::kDrLongitude][0];
  s +=
      "dead reckoning position is       ---> lat : " + DRGRAD_TEXT(lat, std::string(1, navcore::latitude_letter(lat))) +
      nl;
  // The width 44 is the length of the text above through "lat : ", which puts the longitude under
  // the latitude.
  s += Pad("lon : ", 44) + DRGRAD_TEXT(lon, std::string(1, navcore::longitude_letter(lon))) + nl;
  s += nl;
  s += "The recommended stars and the values are :" + nl;
  s += nl;
  for (std::size_t k = 0; k < 8; ++k) {
    // Names start at index 1 but the angles at 0: row 1 pairs SN[1] with column 0, and row 8 pairs
    // SN[8] with column 7.
    s += Str(static_cast<long long>(k) + 1) + "." + Pad(v.SN[k + 1], 14) + Pad(" Zn: ", 6) +
         DRGRAD_TEXT(v.F[feld::kStarAzimuth][k], " ") + Pad("ehs: ", 6) + DRGRAD_TEXT(v.F[feld::kStarEhs][k], " ") + nl;
  }
  s += nl;
  s += nl;
  s += DR_LINIE_TEXT('-');
  return s;
}

std::string DR_TWIL_PLANETEN_TEXT(const navcore::STELVAR& v, char VPLANZ) {
  std::string s;
  if (VPLANZ != 'J') {
    s += "Planets and the moon were not prepared." + nl;
  } else {
    for (const ephemeris::PlannerBody& b : ephemeris::kPlannerBodies) {
      // The slot gives both the column in v.F and the printed number, so a body keeps its number
      // whatever its place in kPlannerBodies.
      const auto n = static_cast<std::size_t>(b.slot);
      const double e = v.F[feld::kBodyEhs][n];
      s += Str(static_cast<long long>(n) + 1) + "." + Pad(b.name, 14);
      // An ehs of 12.5 prints both angles and -3 prints the not visible text; exactly 0 is kept
      // for a body that was not calculated.
      if (e > 0) {
        s += Pad(" Zn: ", 6) + DRGRAD_TEXT(v.F[feld::kBodyAzimuth][n], " ") + Pad("ehs : ", 6) + DRGRAD_TEXT(e, " ") +
             nl;
      } else if (e < 0) {
        s += " ...  celestrial object is not visible. " + nl;
      } else {
        s += " ...  celestrial object was not calculated." + nl;
      }
    }
    s += nl;
  }
  s += nl;
  s += DR_LINIE_TEXT('=');
  return s;
}

char moon_and_planets_letter(const navcore::FELD& F) {
  double sum = 0;
  // One sum can stand for six tests because azimuths are not negative; values of opposite sign
  // could cancel out and give 'N'.
  for (std::size_t n = 0; n <= 5; ++n) sum += F[feld::kBodyAzimuth][n];
  return sum == 0 ? 'N' : 'J';
}

std::string TWILPLAN_PROTOCOL_TEXT(const navcore::STELVAR& v, char MENUE, char VPLANZ) {
  // VPLANZ is taken as given and not checked against the azimuths, so the caller has to pass a
  // letter that fits the state in v.
  return DR_TWILPLAN_AUSGABE_TEXT(v, MENUE) + DR_TWIL_PLANETEN_TEXT(v, VPLANZ) + DR_LINIE_TEXT('\xCD') + nl;
}

void DR_TWILPLAN_AUSGABE(platform::PrinterPort& lpt, const navcore::STELVAR& v, char MENUE) {
  lpt.write(DR_TWILPLAN_AUSGABE_TEXT(v, MENUE));
}

void DR_TWIL_PLANETEN(platform::PrinterPort& lpt, const navcore::STELVAR& v, char VPLANZ) {
  lpt.write(DR_TWIL_PLANETEN_TEXT(v, VPLANZ));
}

}  // namespace print
