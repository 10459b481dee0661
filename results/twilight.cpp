/*
 * Writes the screens of a twilight plan from values already held in the state or in a window pass;
 * times are reduced by navcore before they are drawn. The star writers share one indexing rule: a
 * recommended star's name is at sector + 1, but its angles are at sector. Positions count from the
 * current text window, so the callers of SET_SEC_ST, SCHREIB_ST and body_line must set that window
 * first. Colours set by a writer stay in force after it returns.
 */
#include "results/twilight.h"

#include "ephemeris/planner_bodies.h"
#include "navcore/funktion.h"
#include "navcore/pascal.h"
#include "uikit/writers.h"
#include "uikit/zeichnen.h"

namespace feld = navcore::feld;

namespace results {

using navcore::pascal::Pad;
using navcore::pascal::Str;

namespace {

std::string letter(char c) { return std::string(1, c); }

void at(uikit::Kit& k, int x, int y, std::string_view text) {
  k.scr.GOTOXY(x, y);
  k.scr.WRITE(text);
}

// One limit's block: the heading at (x, 8), "UT1      : " and "ZZ       : " at (x, 10) and
// (x, 11) with their times 12 columns to the right.
void limit_block(uikit::Kit& k, int x, std::string_view heading, const navcore::ShownTime& ut,
                 const navcore::ShownTime& zz) {
  at(k, x, 8, heading);
  at(k, x, 10, "UT1      : ");
  uikit::ZEITAUSGABE(k, x + 12, 10, ut.time);
  at(k, x, 11, "ZZ       : ");
  uikit::ZEITAUSGABE(k, x + 12, 11, zz.time);
}

void not_possible(uikit::Kit& k, int x, std::string_view first) {
  at(k, x, 10, first);
  at(k, x, 11, "Sun is not under -12 \xF8 .");
}

// kNoLimit is a marker tested by exact equality, so a stored limit must reach this point
// unrounded.
void limit_time(uikit::Kit& k, int x, int y, double t) {
  if (t == navcore::kNoLimit) {
    at(k, x, y, "not possible");
  } else {
    uikit::ZEITAUSGABE(k, x, y, t);
  }
}

}  // namespace

// Uses the letters already stored in N, so they must agree with the position; AUSGABE_TWILPLAN
// derives them from the signs first.
void show_dead_reckoning(uikit::Kit& k, const navcore::STELVAR& v) {
  at(k, 10, 6, "Lat.:");
  uikit::GRADAUSGABE(k, 17, 6, v.F[feld::kDrLatitude][0], letter(v.N[0][0]));
  at(k, 40, 6, "Lon.:");
  uikit::GRADAUSGABE(k, 52, 6, v.F[feld::kDrLongitude][0], letter(v.N[1][0]));
}

// TXTC holds only for a pass with a window. Otherwise no_window_notice replaces it and leaves its
// own colours set.
void show_window(uikit::Kit& k, const navcore::WindowPass& w, navcore::Twilight tw, int TXTC) {
  k.scr.TEXTCOLOR(TXTC);
  if (!w.possible()) {
    no_window_notice(k, w);
    return;
  }
  const bool no_earliest = w.earliest_missing(tw), no_latest = w.latest_missing(tw);
  // The dates of the reduced times (step by step as the pass writes them).
  for (int n = 0; n < 4; ++n) {
    // Entries 0 and 1 belong to the earliest limit and 2 and 3 to the latest. The row offsets 10
    // and 8 bring both pairs to rows 10 and 11: n = 2 puts its date at (39, 10) and blanks at (4,
    // 12).
    const navcore::ShownTime& s = w.shown[static_cast<std::size_t>(n)];
    const bool missing = n < navcore::kLatestUt ? no_earliest : no_latest;
    const bool left = n < navcore::kLatestUt;
    // A date needs both a stepped day and an existing limit. Five blanks are written otherwise,
    // which removes a date left by an earlier pass.
    const std::string date = s.stepped && !missing ? navcore::day_month(s.day) : std::string(5, ' ');
    at(k, 4, 10 + n, left ? date : std::string(5, ' '));
    at(k, 39, 8 + n, left ? std::string(5, ' ') : date);
  }
  const auto& s = w.shown;
  if (no_earliest) {
    // FENSTER takes both columns before both rows. The clearing starts at column 10, so the date
    // column at 4 is untouched, and it must precede the text.
    uikit::FENSTER(k, 10, 30, 10, 12);
    not_possible(k, 10, "Output not possible ,        ");
    limit_block(k, 45, "Latest time of observation :", s[navcore::kLatestUt], s[navcore::kLatestZone]);
  } else if (no_latest) {
    // This area includes the date column at 39, which costs nothing: with the latest limit
    // missing, its dates are already blank.
    uikit::FENSTER(k, 39, 77, 10, 12);
    not_possible(k, 45, "Output not possible ,    ");
    limit_block(k, 10, "Earliest time of observation :", s[navcore::kEarliestUt], s[navcore::kEarliestZone]);
  } else {
    limit_block(k, 10, "Earliest time of observation :", s[navcore::kEarliestUt], s[navcore::kEarliestZone]);
    limit_block(k, 45, "Latest time of observation :", s[navcore::kLatestUt], s[navcore::kLatestZone]);
  }
}

void no_window_notice(uikit::Kit& k, const navcore::WindowPass& w) {
  k.scr.TEXTBACKGROUND(k.FB.BKGR1);
  uikit::FENSTER(k, 10, 78, 9, 12);
  k.scr.TEXTCOLOR(k.FB.SCHR15);
  at(k, 10, 10, "Data about the observation time ist not possible,");
  // Only kStaysBelow selects the first sentence; every other value of misses6 gives the second.
  at(k, 10, 11,
     w.misses6 == navcore::SunMisses::kStaysBelow ? "because sun is below -6 \xF8 all day."
                                                  : "because sun is above -6 \xF8.");
}

void stars_heading(uikit::Kit& k, const navcore::STELVAR& v) {
  at(k, 10, 8, "Output of the recommended stars at  UT1 : ");
  const navcore::ShownTime t = navcore::observation_time_shown(v);
  // When the day has stepped, SCHR15 is set before the time is written, so the time below takes
  // that colour too.
  if (t.stepped) {
    k.scr.TEXTCOLOR(k.FB.SCHR15);
    at(k, 70, 8, navcore::day_month_dot(t.day));
  }
  uikit::ZEITAUSGABE(k, 53, 8, t.time);
}

void recommended_star(uikit::Kit& k, const navcore::STELVAR& v, int sector) {
  const auto s = static_cast<std::size_t>(sector);
  const int row = sector + 13;
  // Number, name and label fill 22 columns, 10..31, so the azimuth at 32 follows directly. Sector
  // 0 takes its name from SN[1] and its angles from column 0.
  at(k, 10, row, Str(static_cast<long long>(sector) + 1) + ". " + Pad(v.SN[s + 1], 13) + " Zn : ");
  uikit::GRADAUSGABE(k, 32, row, v.F[feld::kStarAzimuth][s], " ");
  at(k, 49, row, "ehs : ");
  uikit::GRADAUSGABE(k, 56, row, v.F[feld::kStarEhs][s], " ");
}

void SET_SEC_ST(uikit::Kit& k, const navcore::STELVAR& v, int SEC) {
  const auto s = static_cast<std::size_t>(SEC);
  const int line = SEC + 1;
  // This text fills columns 1..26, so the azimuth at 26 replaces its last blank and has to be
  // written second.
  at(k, 1, line, " " + Str(static_cast<long long>(SEC) + 1) + ". " + Pad(v.SN[s + 1], 16) + " Zn : ");
  uikit::GRADAUSGABE(k, 26, line, v.F[feld::kStarAzimuth][s], "");
  at(k, 41, line, "ehs : ");
  uikit::GRADAUSGABE(k, 47, line, v.F[feld::kStarEhs][s], "");
}

void SCHREIB_ST(uikit::Kit& k, const navcore::STELVAR& v, int SEC, int SEC_ST) {
  const auto s = static_cast<std::size_t>(SEC);
  const auto i = static_cast<std::size_t>(SEC_ST);
  const int line = SEC_ST + 1;
  // Candidate names are indexed without the + 1 of the recommended stars. Index 9 shows as 10 and
  // the text then ends at column 25, still clear of the azimuth.
  at(k, 2, line, Str(static_cast<long long>(SEC_ST) + 1) + Pad(v.STN[s][i], 16) + " Zn : ");
  uikit::GRADAUSGABE(k, 26, line, v.STD[0][s][i], "");
  at(k, 41, line, "ehs : ");
  uikit::GRADAUSGABE(k, 47, line, v.STD[1][s][i], "");
}

// Both forms of the line are 50 columns long (the name in 10, then 40), so either one fully covers
// the other when a slot is redrawn. An ehs of 0 counts as not visible here, whereas
// AUSGABE_TWILPLAN tells it apart.
void body_line(uikit::Kit& k, const navcore::STELVAR& v, int n) {
  const auto c = static_cast<std::size_t>(n);
  const std::string name = Pad(ephemeris::planner_body(n).name, 10);
  const double ehs = v.F[feld::kBodyEhs][c];
  if (ephemeris::body_visible(ehs)) {
    at(k, 2, n + 3,
       name + "  Zn :   " + Str(v.F[feld::kBodyAzimuth][c], 6, 2) + " \xF8       ehs :   " + Str(ehs, 6, 2) + " \xF8");
  } else {
    at(k, 2, n + 3, name + Pad(".... object  is not visible     !!", 40));
  }
}

// v is not const because the letters derived from the signs are stored in N before being printed.
// Latitude and longitude are read from column 0, the plan's position.
void AUSGABE_TWILPLAN(uikit::Kit& k, navcore::STELVAR& v) {
  uikit::FENSTER(k, 2, 79, 11, 18);
  const double lat = v.F[feld::kDrLatitude][0], lon = v.F[feld::kDrLongitude][0];
  v.N[0][0] = navcore::latitude_letter(lat);
  v.N[1][0] = navcore::longitude_letter(lon);
  at(k, 5, 12, "Dead reckoning position");
  at(k, 5, 13, "Lat .. : ");
  uikit::GRADAUSGABE(k, 14, 13, lat, letter(v.N[0][0]));
  at(k, 5, 14, "Lon... : ");
  uikit::GRADAUSGABE(k, 14, 14, lon, letter(v.N[1][0]));
  at(k, 5, 15, "UT1 .. : ");
  const navcore::ShownTime t = navcore::observation_time_shown(v);
  uikit::ZEITAUSGABE(k, 15, 15, t.time);
  if (t.stepped) at(k, 28, 15, navcore::day_month_dot(t.day));
  at(k, 5, 17, "Time of observation ");
  at(k, 5, 18, "from: ");
  limit_time(k, 11, 18, feld::at(v.F, feld::kWindowEarliest));
  at(k, 5, 19, "to  : ");
  limit_time(k, 11, 19, feld::at(v.F, feld::kWindowLatest));

  at(k, 49, 5, "  Azimuth ");
  at(k, 64, 5, "  ehs");
  // Eight sectors occupy rows 7..14, and the bodies start at row 16, leaving row 15 between the
  // two groups.
  for (int s = 0; s < 8; ++s) {
    const auto c = static_cast<std::size_t>(s);
    at(k, 32, s + 7, Str(static_cast<long long>(s) + 1) + "." + Pad(v.SN[c + 1], 14) + " ");
    uikit::GRADAUSGABE(k, 49, s + 7, v.F[feld::kStarAzimuth][c], "");
    uikit::GRADAUSGABE(k, 64, s + 7, v.F[feld::kStarEhs][c], "");
  }
  for (const ephemeris::PlannerBody& b : ephemeris::kPlannerBodies) {
    // The slot, not the order in kPlannerBodies, decides the number, the row and the column of the
    // stored angles.
    const auto c = static_cast<std::size_t>(b.slot);
    const int row = b.slot + 16;
    at(k, 32, row, Str(static_cast<long long>(b.slot) + 1) + "." + Pad(b.name, 14) + " ");
    const double ehs = v.F[feld::kBodyEhs][c];
    // The ehs also serves as a status: 12.5 prints both angles, exactly 0 means not calculated,
    // and -3.5 means not visible.
    if (ephemeris::body_visible(ehs)) {
      uikit::GRADAUSGABE(k, 49, row, v.F[feld::kBodyAzimuth][c], "");
      uikit::GRADAUSGABE(k, 64, row, ehs, "");
    } else if (ehs == 0) {
      // No cursor move is needed: number, name and blank fill columns 32..48, so the message
      // continues at the azimuth column, 49.
      k.scr.WRITE("  was not calculated !");
    } else {
      k.scr.WRITE("  was not visible !");
    }
  }
}

}  // namespace results
