// The twilight window of the planner: the time between the sun at 12 degrees below the horizon
// (nautical twilight) and at 6 degrees below (civil twilight), in the morning or in the evening,
// for the ship's dead-reckoning position; its times in UT1 and in zone time with their dates; and
// the observation time the stars, the Moon and the planets are worked out for.
//
// Because the sun's declination and the ship's position depend on the time sought, the window
// is found by repeated substitution (twilight_window): dead-reckon to the current estimate, the
// sun there, the window again, its earliest time the new estimate.
//
// Cells of the body table (navcore/feld.h): kObservationTime (F[2][0]) the observation time,
// not reduced (below 0 the day before the voyage date, above 24 the day after);
// kWindowEarliest, kWindowLatest (F[2][1], F[2][2]) the window's UT1 limits and
// kZoneTimeEarliest, kZoneTimeLatest (F[18][0], F[18][1]) its zone times, reduced to 0..24, or
// kNoLimit for a limit that does not exist; kWindowScratch (F[2][3]) the local mean time of the
// sun at -12 degrees.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "navcore/letters.h"
#include "navcore/stelvar.h"

namespace navcore {

// The value a window limit holds when the sun does not reach its depression that day (the sun
// never gets 12 degrees below the horizon): in the body table, in the stored document
// (RECZAHLE[0][1], [0][2]) and for every reader of them. A window time proper is never
// negative, so no time is taken for this marker.
inline constexpr double kNoLimit = -1.0;

// sin(-6 deg) and sin(-12 deg) as the window computation carries them.
inline constexpr double kSinMinus6 = -0.10452846;
inline constexpr double kSinMinus12 = -0.20791169;

// The number of passes of the window iteration (no convergence test).
inline constexpr int kWindowPasses = 11;

// A date of the calendar, as the voyage data hold it (reals, as TAG, MONAT and JAHR are).
struct Day {
  double T = 0, M = 0, J = 0;  // day, month, year
};

// The length of month M of year J (leap years: divisible by 4, which holds for 1901..2099).
int month_length(int M, int J);

// Z_T_M: brings a time Z (hours) into range and steps the date with it.
//
// Given:    Z      hours, within one day of the range 0..24 (below 0: the day before)
//           d      the date Z is counted from
// Returned: Z      Z + 24 when it was below 0, Z - 24 when it was above 24 (exactly 24 stays 24)
//           d      the day before, or after, with month and year stepped by the calendar
// Notes:
//  1. One call moves by at most one day.
//  2. February has 29 days in a leap year, and the year is stepped past December and before
//     January (the date is shown beside a window time; a 28-day February and a month 13 would
//     show a wrong date).
void Z_T_M(double& Z, Day& d);

// A time of the window as the screens show it: reduced into 0..24 with its date, and whether the
// reduction changed it (then the date is shown beside it).
struct ShownTime {
  double time = 0;
  Day day;
  bool stepped = false;
};

// shown_time: a time t (hours from 0 h of the date `from`, within a day of 0..24) reduced into
// 0..24 with its date (Z_T_M); stepped when it lies on another day.
ShownTime shown_time(double t, const Day& from);

// A date as the planner writes it beside a time: the day and the month with width 2 each, with
// "." between them ("20. 6") or also after them ("20. 6.").
std::string day_month(const Day& d);
std::string day_month_dot(const Day& d);

// Which way the sun misses a depression that day.
enum class SunMisses {
  kNothing,     // it passes through the depression (the half arc is not 0)
  kStaysAbove,  // it stays above it all day
  kStaysBelow,  // it stays below it all day
};

// The result of one window pass.
struct WindowPass {
  double t6 = 0, t12 = 0;  // half arcs of the sun at -6 and -12 degrees, hours; 0: not reached
  SunMisses misses6 = SunMisses::kNothing, misses12 = SunMisses::kNothing;
  double zone = 0;  // zone description Z = Round(longitude / 15): zone time = UT1 + Z
  // The four times unreduced, in the order: earliest UT1, earliest zone time, latest UT1, latest
  // zone time (evening: earliest at -6 degrees, latest at -12; morning the other way round).
  std::array<double, 4> raw{};
  // The same four reduced into 0..24 from the voyage date, with their dates (the table ZTM).
  std::array<ShownTime, 4> shown{};

  // The sun never reaches 6 degrees below the horizon, or never gets above it: no window.
  bool possible() const { return t6 != 0.0; }
  // The limit at -12 degrees is missing: the earliest in the morning, the latest in the evening.
  bool earliest_missing(Twilight tw) const { return possible() && t12 == 0.0 && tw == Twilight::kMorning; }
  bool latest_missing(Twilight tw) const { return possible() && t12 == 0.0 && tw != Twilight::kMorning; }
};

// Indexes of WindowPass::raw and ::shown.
inline constexpr int kEarliestUt = 0, kEarliestZone = 1, kLatestUt = 2, kLatestZone = 3;

// UT1_ZZ_TWIL: one pass of the window computation for column 0.
//
// Given (v):  F[kDrLatitude][0], F[kDrLongitude][0]  the dead-reckoning position (degrees)
//             F[kDeclination][0]   the sun's declination at F[kTime][0] (GSW_Y_U_GRT_DELTA)
//             TAG, MONAT, JAHR     the voyage date (the reduced times are dated from it)
//             MOZ                  local mean time of the sun's meridian passage, hours
//             tw                   morning or evening
// Returned:   the pass; and in v.F:
//             kObservationTime     the earliest UT1, unreduced (morning without nautical
//                                  twilight: the latest, the -6 degrees time, unreduced)
//             kWindowEarliest, kWindowLatest, kZoneTimeEarliest, kZoneTimeLatest  the reduced
//                                  limits, kNoLimit for a missing one
//             kWindowScratch       the local mean time at -12 degrees
// Notes:
//  1. For each depression h: q = (sin h - sin phi sin delta) / (cos delta cos phi); the half arc
//     is t = ACOS(q) / 15 hours when -1 < q < 1, else 0 (q >= 1: the sun stays below h all day,
//     q <= -1: above it).
//  2. Local mean times MOZ -/+ t (morning/evening), UT1 = LMT - longitude / 15, zone time
//     UT1 + Z with Z the longitude in hours rounded half away from zero.
//  3. Without a half arc at -6 degrees nothing is possible (possible() false): the cells of the
//     window are written as the formulas give them and must not be used.
//  4. Without nautical twilight the missing limit would come out as local noon; it is stored as
//     kNoLimit instead, and in the morning the observation time is the -6 degrees time as it
//     stands, unreduced (reduced, it would be a day off in east longitudes, and with a moving
//     ship the passes would swing between the two days).
WindowPass UT1_ZZ_TWIL(STELVAR& v, double MOZ, Twilight tw);

// What the window iteration tells its screen after the dead reckoning and after the window of
// each pass (the Time command shows both; the start of the program shows nothing).
struct WindowObserver {
  std::function<void(const STELVAR&)> after_dead_reckoning;
  std::function<void(const WindowPass&)> after_pass;
};

// twilight_window: the window iteration.
//
// Given (v):  ORTSZEIT, BG, LG, VS, RWK   the voyage data (the dead reckoning, navcore/
//             dead_reckoning.h); TAG, MONAT, JAHR the voyage date
//             tw                          morning or evening
// Returned:   the last pass; in v: WT[0] = LT[0] = 10 (the temperatures of the expected sextant
//             altitude), F[kObservationTime] the earliest time of the window (unreduced), the
//             window cells of UT1_ZZ_TWIL, MOZ and the sun of the last pass, and the dead-
//             reckoning position F[kDrLatitude][0], F[kDrLongitude][0] (with N[0][0], N[1][0])
//             at the observation time
// Notes:
//  1. F[kObservationTime] := ORTSZEIT, then kWindowPasses passes: VORKOPPELN_STERN(v, 0),
//     GSW_Y_U_GRT_DELTA(v, 0, MOZ), UT1_ZZ_TWIL. After the last pass the position is reckoned
//     once more, to the observation time the last pass gave (the passes reckon to the time of
//     the pass before).
//  2. A pass in which the sun does not reach 6 degrees below the horizon ends the iteration: the
//     result is that pass (possible() false).
WindowPass twilight_window(STELVAR& v, Twilight tw, const WindowObserver& observer = {});

// typed_observation_time: the instant of a time the user types for the observation.
//
// Given:    w      the window in force (its unreduced limits)
//           hours  the typed hours and minutes as decimal hours (0..24 and some minutes)
// Returned: hours + 24 k hours (k = -1, 0 or 1): the typed time on the window's UT day (the
//           day of its limits, counted from the voyage date), so that a time typed for a window
//           on the day before or after the voyage date is not taken a day away from it. For a
//           window across midnight UT, of the two days the one that puts the time nearer to the
//           window's middle. A missing limit counts as the other one.
double typed_observation_time(const WindowPass& w, Twilight tw, double hours);

// set_observation_time: F[kObservationTime] := t and the position reckoned to it
// (VORKOPPELN_STERN for column 0).
void set_observation_time(STELVAR& v, double t);

// observation_time_shown: the observation time F[kObservationTime] reduced into 0..24 with its
// date, counted from the voyage date (Z_T_M); stepped when it lies on another day.
ShownTime observation_time_shown(const STELVAR& v);

}  // namespace navcore
