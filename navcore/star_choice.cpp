#include "navcore/star_choice.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "navcore/altaz.h"
#include "navcore/column.h"
#include "navcore/funktion.h"
#include "navcore/sun.h"

namespace navcore {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// The entry i of sector k's list := the star in column 0.
void put_candidate(STELVAR& v, int k, int i) {
  v.STN[at(k)][at(i)] = v.SN[0];
  v.STD[kCandidateAzimuth][at(k)][at(i)] = v.F[feld::kAzimuth][0];
  v.STD[kCandidateEhs][at(k)][at(i)] = v.F[feld::kAltitude][0];
  v.STD[kCandidateMagnitude][at(k)][at(i)] = v.F[feld::kMagnitude][0];
}

// The star in column 0 into the list of sector k: appended, or, when the list is full, in the
// place of its faintest entry when it is brighter (the entries after that one move up, so the
// list keeps the catalogue order).
void add_candidate(STELVAR& v, int k) {
  int& last = v.NR1[at(k)];
  if (last < kCandidatesPerSector - 1) {
    put_candidate(v, k, ++last);
    return;
  }
  int faintest = 0;
  for (int i = 1; i <= last; ++i) {
    if (v.STD[kCandidateMagnitude][at(k)][at(i)] >= v.STD[kCandidateMagnitude][at(k)][at(faintest)]) faintest = i;
  }
  if (!(v.F[feld::kMagnitude][0] < v.STD[kCandidateMagnitude][at(k)][at(faintest)])) return;
  for (int i = faintest; i < last; ++i) {
    v.STN[at(k)][at(i)] = v.STN[at(k)][at(i + 1)];
    for (int plane = 0; plane < 3; ++plane) v.STD[at(plane)][at(k)][at(i)] = v.STD[at(plane)][at(k)][at(i + 1)];
  }
  put_candidate(v, k, last);
}

}  // namespace

void ERWARTETER_KA(STELVAR& v, char PL, int S, double HP, double RA) {
  check_column(S, "ERWARTETER_KA");
  const double h = v.F[feld::kAltitude][S] > 1.0 ? v.F[feld::kAltitude][S] : 1.0;
  const double k = (1.779 * std::sqrt(v.AH) + 0.36 * (v.WT[0] - v.LT[0])) / 60.0;
  const double z = RAD(90.0 - h);
  const double tz = std::tan(z);
  const double r = (281.70574 / ((273.0 + v.LT[0]) * 60.0)) * (58.29 * tz - 0.067 * tz * tz * tz) / 60.0;
  double ehs = h + k + r;
  if (PL != 'S') {
    const double p = std::cos(RAD(h - k - r)) * HP / 60.0;
    ehs = ehs - p - RA / 60.0;
  }
  v.F[feld::kAltitude][0] = ehs;
}

void RESET_STERN(STELVAR& v) {
  static const std::string kBlankName(15, ' ');
  for (int k = 0; k < kSectors; ++k) {
    v.F[feld::kStarMagnitude][at(k)] = kMagnitudeThreshold;
    v.F[feld::kStarAzimuth][at(k)] = 0.0;
    v.F[feld::kStarEhs][at(k)] = 0.0;
    v.SN[at(k + 1)] = " ";
    v.NR1[at(k)] = 0;
    v.F[feld::kBodyEhs][at(k)] = 0.0;
    v.F[feld::kBodyAzimuth][at(k)] = 0.0;
    for (int i = 0; i < kCandidatesPerSector; ++i) {
      v.STN[at(k)][at(i)] = kBlankName;
      for (int plane = 0; plane < 3; ++plane) v.STD[at(plane)][at(k)][at(i)] = 0.0;
    }
  }
}

int sector_of(double Zn) {
  for (int k = 0; k < kSectors; ++k) {
    if (45.0 * k <= Zn && Zn < 45.0 * k + 45.0) return k;
  }
  return -1;
}

int STERN_AUSSUCHEN(STELVAR& v) {
  const double ehs = v.F[feld::kAltitude][0];
  if (!(ehs >= kLowestEhs && ehs < kHighestEhs)) return -1;
  const int k = sector_of(v.F[feld::kAzimuth][0]);
  if (k < 0) return -1;
  add_candidate(v, k);
  if (!(v.F[feld::kMagnitude][0] < v.F[feld::kStarMagnitude][at(k)])) return -1;
  v.F[feld::kStarMagnitude][at(k)] = v.F[feld::kMagnitude][0];
  v.F[feld::kStarAzimuth][at(k)] = v.F[feld::kAzimuth][0];
  v.F[feld::kStarEhs][at(k)] = ehs;
  v.SN[at(k + 1)] = v.SN[0];
  return k;
}

void take_candidate(STELVAR& v, int SEC, int ST) {
  if (SEC < 0 || SEC >= kSectors) throw std::out_of_range("take_candidate: sector " + std::to_string(SEC));
  if (ST < 0 || ST > v.NR1[at(SEC)] || ST >= kCandidatesPerSector) {
    throw std::out_of_range("take_candidate: candidate " + std::to_string(ST) + " of sector " + std::to_string(SEC));
  }
  v.SN[at(SEC + 1)] = v.STN[at(SEC)][at(ST)];
  v.F[feld::kStarAzimuth][at(SEC)] = v.STD[kCandidateAzimuth][at(SEC)][at(ST)];
  v.F[feld::kStarEhs][at(SEC)] = v.STD[kCandidateEhs][at(SEC)][at(ST)];
}

void scan_catalogue(STELVAR& v, std::span<const ZIREV> stars, const std::function<void(int sector)>& recommended) {
  v.NR1.fill(-1);
  for (const ZIREV& star : stars) {
    v.SN[0] = star.RECNAME();
    put_star_values(v, 0, star);
    v.F[feld::kMagnitude][0] = star.RECGROESZE();
    GSW_Y_U_GRT_DELTA(v, 0, v.MOZ);
    SSW_DELTA_STERN(v, 0, v.T);
    AZIMUT_HR(v, 0);
    ERWARTETER_KA(v, 'S', 0, v.HP, v.RA);
    const int k = STERN_AUSSUCHEN(v);
    if (k >= 0 && recommended) recommended(k);
  }
}

}  // namespace navcore
