// The print-out blocks of the twilight planner: the observation window with the recommended
// stars, and the Moon and the planets. The planner prints them after the protocol frame (the
// printer dialogue and the voyage input values); the documents program reprints a stored
// preparation with the same blocks from the state its document restores (both through
// print_twilight_protocol, print/protocols.h). The text builders return exactly the bytes that
// are sent (CP437, CR LF line ends).
#pragma once

#include <string>

#include "navcore/stelvar.h"

namespace print {

// DR_TWILPLAN_AUSGABE_TEXT: the window and the stars, for the program letter MENUE ('M' morning,
// 'A' evening).
//
// Given (v):  F[kWindowEarliest], F[kWindowLatest]   the window's UT1 limits (navcore::kNoLimit
//                                                    for a limit that does not exist)
//             F[kObservationTime]                    the observation time (any day)
//             TAG, MONAT, JAHR                       the voyage date
//             F[kDrLatitude][0], F[kDrLongitude][0]  the position then (its letters by its signs)
//             SN[k + 1], F[kStarAzimuth][k], F[kStarEhs][k], k = 0..7  the recommended stars
// Notes:
//  1. The lines: the title " preperation of morning observation " (or evening) between two rules
//     of "-"; "earliest time (UT1) of observation is at :  " and the time (DRZEIT), the same for
//     "latest"; "The calculation of ehs and of the azimuths of stars take" and "place .......  to
//     UT1 at :  " with the observation time; "dead reckoning position is       ---> lat : " with
//     the latitude and "lon : " under "lat : " with the longitude; "The recommended stars and
//     the values are :" and one line per sector: the number, ".", the name right-aligned in 14,
//     " Zn: " in 6, the azimuth, "ehs: " in 6, the ehs (DRGRAD with a blank); then two empty
//     lines and a rule of "-". A sector without a recommended star prints its blank name and
//     zero angles.
//  2. A limit that does not exist is printed as "not possible" in the place of its time.
//  3. The observation time is printed reduced to 0..24; on another day than the voyage date its
//     date follows, "  on " with day and month ("  on 20. 6.").
std::string DR_TWILPLAN_AUSGABE_TEXT(const navcore::STELVAR& v, char MENUE);

// DR_TWIL_PLANETEN_TEXT: the Moon and the planets.
//
// Given (v):  F[kBodyEhs][n], F[kBodyAzimuth][n], n = 0..4 (Mars, Venus, Jupiter, Mercur, Moon)
//             VPLANZ  'J' when Moon and planet lines exist (moon_and_planets_letter)
// Notes:
//  1. VPLANZ not 'J': the one line "Planets and the moon were not prepared.".
//  2. 'J': per body the number, ".", the name right-aligned in 14, and by its ehs e: above 0
//     " Zn: " in 6, the azimuth, "ehs : ", the ehs; below 0 " ...  celestrial object is not
//     visible. "; 0 " ...  celestrial object was not calculated."; then an empty line.
//  3. Then an empty line and a rule of "=".
std::string DR_TWIL_PLANETEN_TEXT(const navcore::STELVAR& v, char VPLANZ);

// 'J' when one of the Moon and planet azimuths F[kBodyAzimuth][0..5] is not 0 (a body was
// computed), else 'N': the planner's VPZ after a Stars or Moon & Planets command, and what a
// stored preparation says.
char moon_and_planets_letter(const navcore::FELD& F);

// The planner's protocol after the frame: the two blocks, a rule of "═" (CP437 205) and an empty
// line.
std::string TWILPLAN_PROTOCOL_TEXT(const navcore::STELVAR& v, char MENUE, char VPLANZ);

}  // namespace print
