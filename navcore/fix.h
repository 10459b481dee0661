// The fix from the lines of position of the sight programs (sun sights, star sights): the analytic
// intersection of two lines, and the least-squares fix of three or more with its random error
// (circle error radius, error ellipse, residuals).
//
// The lines are given in the local plane around the dead-reckoning position of the last sight
// (F[kDrLatitude][ASL], F[kDrLongitude][ASL]) by their azimuths F[kAzimuth][k] and intercepts
// F[kIntercept][k] (degrees of arc; one nautical mile is 1/60 degree). Because every line was
// computed from the dead-reckoning position at its own time, the fix is a running fix for the
// time of the last sight.
//
// These routines compute and store; the result screen writes the values (results/sun.h).
#pragma once

#include "navcore/funktion.h"  // normalised_longitude, which the fix longitude goes through
#include "navcore/stelvar.h"

namespace navcore {

enum class FixStatus {
  Ok,
  Parallel,  // the lines give no intersection (all azimuths equal or opposite): no fix
};

// Direction (degrees from north, 0..360) of a run dphi north, dep east; 0 for no run; due north
// (0) or south (180) when there is no departure.
double run_direction(double dphi, double dep);

// Two-line fix (lines 0 and 1), in the two-line fix column 3: writes F[kFixLatitude][3] fix
// latitude, F[kFixLongitude][3] fix longitude (-180..180), F[kFixDirection][3] direction and
// F[kFixDistance][3] distance (NM) from the dead-reckoning position to the fix, kAxisA := 0 (no
// error ellipse). Parallel lines (sin(Z2 - Z1) = 0) write nothing.
FixStatus ANALYTISCHER_ORT_RECHNEN(STELVAR& v);

// Least-squares fix of the active lines k = 0 .. ASL - STLEX, with sigma 0.7' for the sun
// (MENUE 'S') and 1.1' for stars ('F'), the letter's sigma, in the least-squares fix column 0: writes
// F[kFixLatitude][0], F[kFixLongitude][0] (-180..180), F[kFixDirection][0], F[kFixDistance][0],
// F[kErrorFigures][0] circle error radius (NM); with three or more active lines the ellipse
// kAxisA a, kAxisB b (NM), kGamma (bearing of the a-axis, degrees) and ELLIPZ := 'J', otherwise
// kAxisA := 0; with four or more the residuals F[kResidual][k] (degrees). Degenerate cases:
// G = 0 is refused (Parallel, nothing written); a circle (W = 0) has gamma 0; C = 0 gives the
// limiting axis (gamma 90 when the lines run east-west, 0 when they run north-south).
FixStatus ZUFAELLIGER_FEHLER_RECHNEN(STELVAR& v, int ASL, int STLEX, char& ELLIPZ);

// The fix of the lines in force by the program's rule (feld::two_line_fix): exactly two sights
// (ASL = 1) by the analytic method, otherwise by least squares over the active lines
// (ASL - STLEX + 1 of them).
FixStatus compute_fix(STELVAR& v);

// The circle error radius that marks a fix refused (no real fix has a negative radius: the
// least-squares radius is above 0, the two-line slot's is 0).
inline constexpr double kNoFixRadius = -1.0;

// The fix slot of the program's rule (feld::fix_column of the computation) set to "no fix" when
// the lines give none: the fix latitude and longitude become the dead-reckoning position of the
// last sight, direction and distance 0, its circle error radius kNoFixRadius; the error ellipse
// and the residuals of the active lines 0 and ELIPZ 'N'. So nothing of an earlier fix is shown,
// plotted, printed or stored as if it belonged to these lines, a reader of the stored document
// that shows the fix cells shows the dead-reckoning position, and one that asks
// (sight_document_has_fix, navcore/layout.h) knows that there is no fix.
void clear_fix(STELVAR& v);

}  // namespace navcore
