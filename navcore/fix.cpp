/*
 * Turns the azimuths and intercepts in the body table F into a fix and stores it in a column of
 * the same table. compute_fix picks the two-line solution or least squares from ASL; both solve
 * for a shift north and east and pass it to store_fix. On Parallel neither has changed F, so an
 * earlier fix stays there until clear_fix overwrites it.
 */
#include "navcore/fix.h"

#include <algorithm>
#include <cmath>

#include "navcore/funktion.h"
#include "navcore/letters.h"

namespace navcore {

// The arctangent gives the angle north of the east-west line, and the sign of dep picks the half
// circle: dphi 1, dep -1 gives u = -45 and 270 + 45 = 315.
double run_direction(double dphi, double dep) {
  if (dep == 0.0) return dphi < 0.0 ? 180.0 : 0.0;
  double u = DEG(std::atan(dphi / dep));
  return dep < 0.0 ? 270.0 - u : 90.0 - u;
}

namespace {

// Fix latitude, longitude, direction and distance into column k of rows 19, 20, 16, 17.
void store_fix(STELVAR& v, int k, double phi0, double lambda0, double dphi, double dlambda) {
  double phim = phi0 + dphi / 2.0;
  double dep = std::cos(RAD(phim)) * dlambda;
  v.F[feld::kFixLatitude][k] = phi0 + dphi;
  v.F[feld::kFixLongitude][k] = normalised_longitude(lambda0 + dlambda);
  v.F[feld::kFixDirection][k] = run_direction(dphi, dep);
  v.F[feld::kFixDistance][k] = std::sqrt(dphi * dphi + dep * dep) * 60.0;
}

}  // namespace

FixStatus ANALYTISCHER_ORT_RECHNEN(STELVAR& v) {
  const double z1 = v.F[feld::kAzimuth][0], z2 = v.F[feld::kAzimuth][1];
  const double d1 = v.F[feld::kIntercept][0], d2 = v.F[feld::kIntercept][1];
  const double phi0 = v.F[feld::kDrLatitude][v.ASL], lambda0 = v.F[feld::kDrLongitude][v.ASL];
  const double s = std::sin(RAD(z2 - z1));
  if (std::fabs(s) < 1e-9) return FixStatus::Parallel;
  // Both lines satisfy cos(z) * dphi + sin(z) * departure = d, solved here with determinant s:
  // azimuths 0 and 90 with intercepts 0.1 and 0.05 give dphi 0.1 and departure 0.05.
  const double dphi = (d1 * std::sin(RAD(z2)) - d2 * std::sin(RAD(z1))) / s;
  const double dlambda = (d2 * std::cos(RAD(z1)) - d1 * std::cos(RAD(z2))) / (s * std::cos(RAD(phi0)));
  store_fix(v, feld::kTwoLineFixColumn, phi0, lambda0, dphi, dlambda);
  feld::at(v.F, feld::kAxisA) = 0.0;
  return FixStatus::Ok;
}

FixStatus ZUFAELLIGER_FEHLER_RECHNEN(STELVAR& v, int ASL, int STLEX, char& ELLIPZ) {
  // Index of the last active line. With a single line, or none, G is 0 to rounding and the result
  // is Parallel.
  const int m = ASL - STLEX;
  const double sigma = program_letter(v.MENUE).sigma / 60.0;
  double A = 0, B = 0, C = 0, D = 0, E = 0;
  for (int k = 0; k <= m; ++k) {
    double cz = std::cos(RAD(v.F[feld::kAzimuth][k])), sz = std::sin(RAD(v.F[feld::kAzimuth][k]));
    double dk = v.F[feld::kIntercept][k];
    A += cz * cz;
    B += sz * sz;
    C += cz * sz;
    D += cz * dk;
    E += sz * dk;
  }
  const double G = A * B - C * C;
  // G is a sum of squares of sin(Zi - Zj): below this the lines are parallel to rounding.
  if (G < 1e-9) return FixStatus::Parallel;
  // Solves the normal equations A * dphi + C * e = D and C * dphi + B * e = E; e is the departure
  // in degrees of arc, not yet a longitude difference.
  const double e = (A * E - C * D) / G;
  const double dphi = (D * B - C * E) / G;
  const double phi0 = v.F[feld::kDrLatitude][ASL], lambda0 = v.F[feld::kDrLongitude][ASL];
  const double phim = phi0 + dphi / 2.0;
  const double dlambda = e / std::cos(RAD(phim));
  store_fix(v, feld::kLeastSquaresFixColumn, phi0, lambda0, dphi, dlambda);

  const double rc = sigma * std::sqrt((A + B) / G);
  v.F[feld::kErrorFigures][feld::kLeastSquaresFixColumn] = rc * 60.0;

  if (m >= 2) {
    ELLIPZ = 'J';
    const double W = std::sqrt((A - B) * (A - B) + 4.0 * C * C);
    // (A + B - W) / 2 and (A + B + W) / 2 are the eigenvalues of the normal matrix and G is their
    // product, so a belongs to the smaller one and is the longer axis.
    double a = 1.5 * sigma * std::sqrt((A + B + W) / (2.0 * G));
    double b = 1.5 * sigma * std::sqrt((A + B - W) / (2.0 * G));
    double gamma = 0.0;
    if (W > 1e-12 * (A + B)) {
      const double u1 = ASIN(2.0 * C / W) / 2.0;
      const double vv = ACOS((A - B) / W) / 2.0 - 90.0;
      const double av = std::fabs(vv);
      // Azimuths 40, 45 and 50 give u1 = 45 and vv = -45, so gamma = 135: the long axis lies
      // across the common azimuth.
      if (u1 > 0 && vv > 0)
        gamma = av;
      else if (u1 > 0 && vv < 0)
        gamma = 180.0 - av;
      else if (u1 < 0 && vv < 0)
        gamma = av + 180.0;
      else if (u1 < 0 && vv > 0)
        gamma = 360.0 - av;
      else
        gamma = av;  // C = 0: the a-axis lies east-west (90) or north-south (0)
    } else {
      b = a;  // a circle: every direction is an axis
    }
    feld::at(v.F, feld::kAxisA) = a * 60.0;
    feld::at(v.F, feld::kAxisB) = b * 60.0;
    feld::at(v.F, feld::kGamma) = gamma;
  } else {
    feld::at(v.F, feld::kAxisA) = 0.0;
  }

  if (m >= 3) {
    for (int k = 0; k <= m; ++k) {
      double cz = std::cos(RAD(v.F[feld::kAzimuth][k])), sz = std::sin(RAD(v.F[feld::kAzimuth][k]));
      v.F[feld::kResidual][k] = cz * dphi + sz * e - v.F[feld::kIntercept][k];
    }
  }
  return FixStatus::Ok;
}

FixStatus compute_fix(STELVAR& v) {
  if (feld::two_line_fix(v.ASL)) return ANALYTISCHER_ORT_RECHNEN(v);
  return ZUFAELLIGER_FEHLER_RECHNEN(v, v.ASL, v.STLEX, v.ELIPZ);
}

void clear_fix(STELVAR& v) {
  const int k = feld::fix_column(v.ASL, feld::FixOf::kComputation);
  const int last = std::clamp(v.ASL, 0, 7);
  v.F[feld::kFixLatitude][k] = v.F[feld::kDrLatitude][last];
  v.F[feld::kFixLongitude][k] = v.F[feld::kDrLongitude][last];
  v.F[feld::kFixDirection][k] = v.F[feld::kFixDistance][k] = 0.0;
  v.F[feld::kErrorFigures][feld::kLeastSquaresFixColumn] = feld::at(v.F, feld::kAxisA) = feld::at(v.F, feld::kAxisB) =
      feld::at(v.F, feld::kGamma) = 0.0;
  // Must follow the zeroing above: when k is the least-squares column both write the same cell,
  // and in the other order the mark would be lost and sight_document_has_fix could report a fix.
  v.F[feld::kErrorFigures][k] = kNoFixRadius;
  for (int c = 0; c <= v.ASL - v.STLEX && c < 8; ++c) v.F[feld::kResidual][c] = 0.0;
  v.ELIPZ = 'N';
}

}  // namespace navcore
