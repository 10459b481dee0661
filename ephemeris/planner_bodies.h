// The Moon and the planets of a twilight observation: the five bodies the planner offers, in the
// order of its selection list, and the expected sextant altitude (ehs) and azimuth of one of them
// at the observation time, kept in the body table for the star chart, the print-out and the
// document.
#pragma once

#include <array>
#include <string_view>

#include "navcore/stelvar.h"

namespace ephemeris {

// An ephemeris routine: MJD and GRYT of the instant in; Greenwich hour angle, declination,
// horizontal parallax and semi-diameter (minutes of arc) out.
using BodyRoutine = void (*)(double MJD, double GRYT, double& GSWG, double& DECL, double& HP, double& RA);

struct PlannerBody {
  std::string_view name;     // as the planner's screens and print-out write it (PLANETEN, PLAN)
  std::string_view english;  // as the command-line almanac writes it
  char letter;               // the selection letter (ME)
  int slot;                  // the column of rows kBodyEhs and kBodyAzimuth (navcore/feld.h)
  BodyRoutine routine;
};

// Entry 1..5 of the selection list at [0..4]: Mars (M, slot 0), Venus (V, 1), Jupiter (J, 2),
// Mercur (C, 3), Moon (O, 4). The list's order is also the order of the slots.
extern const std::array<PlannerBody, 5> kPlannerBodies;

// The body of a slot 0..4; throws std::out_of_range for any other.
const PlannerBody& planner_body(int slot);

/*
 * compute_body: a body of the planner at the observation time (the Moon & Planets command).
 *
 * Given (v):
 *   F[kObservationTime]                  the observation time; TAG, MONAT, JAHR the voyage date
 *   F[kDrLatitude][0], F[kDrLongitude][0] the dead-reckoning position at that time
 *   AH, WT[0], LT[0]                     height of eye and temperatures (navcore/star_choice.h)
 *   slot                                 0..4 (kPlannerBodies)
 *
 * Returned (in v):
 *   F[kBodyEhs][slot]      the expected sextant altitude of the lower limb, degrees; not above
 *                          0 when the body is not visible
 *   F[kBodyAzimuth][slot]  its true azimuth, degrees
 *   and, as the steps leave them: MJD, T, GRYT, MOZ, the body in column 0 (F[kGha][0],
 *   F[kDeclination][0], F[kAltitude][0] = the ehs, F[kAzimuth][0]), HP and RA
 *
 * Notes:
 * 1. GSW_Y_U_GRT_DELTA for the time base, the body's routine into column 0, AZIMUT_HR, then
 *    ERWARTETER_KA with the body's parallax and semi-diameter.
 * 2. A body is visible when its ehs is above 0; a body at or below 1 degree is worked out for 1
 *    degree, where the refraction formula makes the ehs negative.
 * 3. Computing a body again overwrites its slot.
 */
void compute_body(navcore::STELVAR& v, int slot);

// Whether a body's values say "visible": its ehs above 0 (0 with azimuth 0 is "not calculated").
constexpr bool body_visible(double ehs) { return ehs > 0.0; }

}  // namespace ephemeris
