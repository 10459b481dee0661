// The choice of the stars for a twilight observation: the expected sextant altitude of a body,
// the eight azimuth sectors of 45 degrees with the brightest star of each whose expected sextant
// altitude lies between 10 and 70 degrees, the lists of all stars that pass the altitude test
// (from which the user may take another), and the scan of the catalogue that feeds them.
//
// Sector k (0..7) covers the true azimuths 45 k <= Zn < 45 k + 45; screens number it k + 1.
// Per sector k, in the shared state (navcore/stelvar.h, rows navcore/feld.h):
//   the recommended star   SN[k + 1] its name, F[kStarAzimuth][k] Zn, F[kStarEhs][k] ehs,
//                          F[kStarMagnitude][k] its magnitude (3.0, the threshold, while none)
//   the candidate list     NR1[k] the index of its last entry (-1: none; a reset leaves 0),
//                          STN[k][i] names, STD[0][k][i] Zn, STD[1][k][i] ehs, STD[2][k][i] the
//                          magnitude, i = 0..10, in catalogue order
#pragma once

#include <array>
#include <functional>
#include <span>

#include "navcore/document.h"
#include "navcore/star.h"
#include "navcore/stelvar.h"

namespace navcore {

inline constexpr int kSectors = 8;
inline constexpr int kCandidatesPerSector = 11;
// A star can become a recommendation only when it is brighter (its magnitude smaller).
inline constexpr double kMagnitudeThreshold = 3.0;
// The accepted band of expected sextant altitudes: kLowestEhs <= ehs < kHighestEhs.
inline constexpr double kLowestEhs = 10.0;
inline constexpr double kHighestEhs = 70.0;

// The planes of STD.
inline constexpr int kCandidateAzimuth = 0, kCandidateEhs = 1, kCandidateMagnitude = 2;

// ERWARTETER_KA: the expected sextant altitude (ehs) of a body, the altitude a sextant will read
// above the visible horizon.
//
// Given (v):  F[kAltitude][S]  computed altitude Hc, degrees
//             AH               height of eye, metres
//             WT[0], LT[0]     water and air temperature, degC (the planner sets both to 10)
//             PL               'S' for a star; any other letter for the Moon or a planet
//             HP, RA           horizontal parallax and semi-diameter, minutes of arc (not used
//                              for a star)
// Returned:   v.F[kAltitude][0] the ehs, degrees
// Notes:
//  1. h = Hc, but 1 degree when Hc is 1 degree or less (the refraction formula stays finite).
//  2. Dip k = (1.779 sqrt(AH) + 0.36 (WT - LT)) / 60; refraction r = (281.70574 / ((273 + LT)
//     60)) (58.29 tan z - 0.067 tan^3 z) / 60 with z = 90 - h; a star: ehs = h + k + r.
//  3. The Moon and a planet (lower limb): ehs = h + k + r - cos(h - k - r) HP / 60 - RA / 60.
//  4. Below about 2 degrees the cubic term of the refraction turns it negative, and a body
//     there comes out with a negative ehs: "not visible".
//  5. Throws std::out_of_range when S is not a column 0..7.
void ERWARTETER_KA(STELVAR& v, char PL, int S, double HP, double RA);

// RESET_STERN: the choice emptied: for every sector k the threshold F[kStarMagnitude][k] := 3.0,
// F[kStarAzimuth][k] := 0, F[kStarEhs][k] := 0, SN[k + 1] := " ", NR1[k] := 0, the Moon and
// planet rows F[kBodyEhs][k] := 0, F[kBodyAzimuth][k] := 0, and every candidate STN[k][i] := 15
// blanks with STD[0..2][k][i] := 0.
void RESET_STERN(STELVAR& v);

// sector_of: the sector 0..7 of an azimuth, or -1 outside 0 <= Zn < 360.
int sector_of(double Zn);

// STERN_AUSSUCHEN: the sector test of the star just computed in column 0.
//
// Given (v):  SN[0] its name, F[kMagnitude][0] its magnitude, F[kAltitude][0] its ehs,
//             F[kAzimuth][0] its azimuth
// Returned:   the sector whose recommendation it became, else -1; in v the candidate list of its
//             sector and the recommendation
// Notes:
//  1. A star with ehs below 10 or not below 70 is ignored; so is one with an azimuth outside
//     0 <= Zn < 360.
//  2. It is added to its sector's list. The list holds 11: a star that finds it full takes the
//     place of the faintest when it is brighter (the others keep their catalogue order), so the
//     list always holds the 11 brightest; the recommended star is among them.
//  3. It becomes the recommended star when its magnitude is strictly below F[kStarMagnitude][k]
//     (a tie keeps the earlier catalogue star; magnitude 3.0 never is).
int STERN_AUSSUCHEN(STELVAR& v);

// take_candidate: candidate ST of sector SEC becomes its recommended star: SN[SEC + 1],
// F[kStarAzimuth][SEC], F[kStarEhs][SEC] from the list. The magnitude F[kStarMagnitude][SEC]
// stays. Throws std::out_of_range for a sector outside 0..7 or a candidate outside
// 0..NR1[SEC].
void take_candidate(STELVAR& v, int SEC, int ST);

// The catalogue scan of V_STERN (without its dialogue).
//
// Given (v):  F[kObservationTime]  the observation time; TAG, MONAT, JAHR the voyage date
//             F[kDrLatitude][0], F[kDrLongitude][0]  the dead-reckoning position at that time
//             AH, WT[0], LT[0]     for the expected sextant altitude
//             stars                the catalogue's records in file order
//             recommended          called after a star became the recommendation of a sector
//                                  (the live display), with the sector
// Returned:   NR1[0..7] := -1 first, then per star in column 0: SN[0] the name, F[6..9][0] its
//             catalogue place, F[kMagnitude][0]; GSW_Y_U_GRT_DELTA (T, GRYT, MOZ), the apparent
//             place SSW_DELTA_STERN, AZIMUT_HR and ERWARTETER_KA('S'); then STERN_AUSSUCHEN.
void scan_catalogue(STELVAR& v, std::span<const ZIREV> stars, const std::function<void(int sector)>& recommended = {});

}  // namespace navcore
