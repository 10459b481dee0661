#include "ephemeris/compass_bodies.h"

#include <cmath>

#include "ephemeris/series.h"
#include "navcore/funktion.h"

namespace feld = navcore::feld;

namespace ephemeris {

namespace {

using navcore::ASIN;
using navcore::DEG;
using navcore::RAD;
using navcore::TAN;
using navcore::VOLLKREIS;

// Sine and cosine of an angle in degrees.
double sind(double x) { return std::sin(RAD(x)); }
double cosd(double x) { return std::cos(RAD(x)); }

// An angle reduced with VOLLKREIS and raised by 360 when negative: 0 <= value < 360.
double full_circle_positive(double x) {
  double r = VOLLKREIS(x);
  if (r < 0.0) r += 360.0;
  return hour_angle_0_360(r);
}

// Kepler's equation E = M + e sin E in degrees, by fixed-point iteration from E = M until two
// successive values differ by less than tol degrees; returns VOLLKREIS of the last value.
double kepler(double M, double e, double tol) {
  constexpr int kMaxSteps = 100;  // converges in a few steps; the bound only stops a NaN
  double E = M;
  for (int step = 0; step < kMaxSteps; ++step) {
    const double next = M + 57.2957795131 * e * sind(E);
    const double change = std::fabs(next - E);
    E = next;
    if (change < tol) break;
  }
  return VOLLKREIS(E);
}

// True anomaly in degrees from the eccentric anomaly EE (degrees), by the half-angle formula.
double true_anomaly(double EE, double e) {
  return 2.0 * DEG(std::atan(std::sqrt((1.0 + e) / (1.0 - e)) * TAN(RAD(EE / 2.0))));
}

struct Elements {
  double A, E, M, I, OMEGA, WS;  // AU, -, degrees
};

}  // namespace

void MOND(navcore::STELVAR& v, int S) {
  // Day number of the date and time of the column, and centuries from 1900 January 0.5.
  const double J = v.JAHR;
  const double MO = v.MONAT;
  const double MJD = 367.0 * J - std::trunc(7.0 * (J + std::trunc((MO + 9.0) / 12.0)) / 4.0) +
                     std::trunc(275.0 * MO / 9.0) + v.TAG - 678987.0 + v.F[feld::kTime][S] / 24.0;
  const double T = (MJD - 15019.5) / 36525.0;
  const double T2 = T * T;

  // Mean arguments in degrees, the rates as whole revolutions plus remainder.
  double LDM = 270.434164 + 480960.0 * T + 307.883142 * T - 0.001133 * T2;  // Moon's longitude
  double ADM = 296.104608 + 477000.0 * T + 198.849108 * T + 0.009192 * T2;  // Moon's anomaly
  double LAK = 259.183275 - 1800.0 * T - 134.142008 * T + 0.002078 * T2;    // node
  double LDS = 279.696678 + 36000.0 * T + 0.768925 * T + 0.000303 * T2;     // Sun's longitude
  double ADS = 358.475833 + 35640.0 * T + 359.04975 * T - 0.00015 * T2;     // Sun's anomaly

  // One revolution, in radians; the node decreases with time (negative after 1913) and gets 360
  // added, so that it lies in 0..720 degrees.
  LDM = RAD(VOLLKREIS(LDM));
  ADM = RAD(VOLLKREIS(ADM));
  LAK = RAD(VOLLKREIS(LAK) + 360.0);
  LDS = RAD(VOLLKREIS(LDS));
  ADS = RAD(VOLLKREIS(ADS));

  // Longitude perturbation, seconds of arc.
  const double D = LDM - LDS;
  const double dl = 22640.0 * std::sin(ADM) + 769.0 * std::sin(2.0 * ADM) + 36.0 * std::sin(3.0 * ADM) -
                    125.0 * std::sin(D) + 2370.0 * std::sin(2.0 * D) - 668.0 * std::sin(ADS) -
                    412.0 * std::sin(2.0 * (LDM - LAK)) + 212.0 * std::sin(2.0 * (D - ADM)) +
                    4586.0 * std::sin(2.0 * D - ADM) + 192.0 * std::sin(2.0 * D + ADM) +
                    165.0 * std::sin(2.0 * D - ADS) + 206.0 * std::sin(2.0 * D - ADM - ADS) -
                    110.0 * std::sin(ADM + ADS) + 148.0 * std::sin(ADM - ADS);
  const double LAMB = RAD(dl) / 3600.0 + LDM;  // true longitude, radians

  // Latitude, seconds of arc: h is the argument of latitude minus 2D.
  const double h = 2.0 * LDS - LDM - LAK;
  const double S0 = LAMB - LAK + RAD(0.114) * std::sin(2.0 * (LDM - LAK)) + RAD(0.15) * std::sin(ADS);
  const double b = 18520.0 * std::sin(S0) - 526.0 * std::sin(h) + 44.0 * std::sin(h + ADM) - 31.0 * std::sin(h - ADM) -
                   23.0 * std::sin(h + ADS) + 11.0 * std::sin(h - ADS) - 25.0 * std::sin(LDM - LAK - 2.0 * ADM) +
                   21.0 * std::sin(LDM - LAK - ADM);
  const double BET = RAD(b) / 3600.0;

  const double EPS = 0.4091402;  // obliquity, radians

  v.F[feld::kDeclination][S] = ASIN(std::sin(EPS) * std::cos(BET) * std::sin(LAMB) + std::cos(EPS) * std::sin(BET));
  // Right ascension in the quadrant of the longitude: the arctangent of the quotient plus 180
  // degrees for a longitude in the left half-plane, taken in one step.
  const double RECT = DEG(std::atan2(std::cos(BET) * std::sin(LAMB) * std::cos(EPS) - std::sin(BET) * std::sin(EPS),
                                     std::cos(BET) * std::cos(LAMB)));
  v.F[feld::kGha][S] = full_circle_positive(v.GRYT - RECT);
}

void MARS_VENUS(navcore::STELVAR& v, int S, double GRYT, double T, char PLANET) {
  Elements p{};
  const double TT = T / 36525.0 + 1.0;  // Julian centuries from 1900 January 0.5
  switch (PLANET) {
    case 'V':
    case 'v':
      p = {0.7233316,
           0.0068207 - 0.0000477 * TT,
           VOLLKREIS(212.60321 + (58320.0 + 197.80388) * TT),
           3.39363 + 0.00101 * TT,
           75.77965 + 0.89985 * TT,
           130.16383 + 1.40804 * TT};
      break;
    case 'M':
    case 'm':
      p = {1.5236915,
           0.0933129 + 0.0000921 * TT,
           VOLLKREIS(319.52943 + (19080.0 + 59.8585) * TT),
           1.85033 - 0.00068 * TT,
           48.78644 + 0.77099 * TT,
           334.2182 + 1.84076 * TT};
      break;
    default:
      return;
  }

  const double ETA = 23.452294 - 0.0130125 * TT;  // obliquity, degrees

  // The Sun's apparent orbit.
  const double ASON = 1.0000002;
  const double ESON = 0.016751 - 0.0000418 * TT;
  const double MSON = VOLLKREIS(358.47583 + (35640.0 + 359.04975) * TT);
  const double WSSON = 281.22084 + 1.71918 * TT;
  const double EES = kepler(MSON, ESON, 0.000001);
  const double RSON = ASON * (1.0 - ESON * cosd(EES));
  double VSON = VOLLKREIS(true_anomaly(EES, ESON));
  if (VSON < 0.0) VSON += 360.0;
  const double lam = VSON + WSSON;
  const double X = RSON * cosd(lam);
  const double Y = RSON * sind(lam) * cosd(ETA);
  const double Z = RSON * sind(lam) * sind(ETA);

  // The planet in its orbit.
  const double EE = kepler(p.M, p.E, 0.00001);
  const double R = p.A * (1.0 - p.E * cosd(EE));
  const double V = true_anomaly(EE, p.E);

  // Gaussian vectors of the orbit, referred to the equator.
  const double W = p.WS - p.OMEGA;
  const double cw = cosd(W), sw = sind(W);
  const double cO = cosd(p.OMEGA), sO = sind(p.OMEGA);
  const double ci = cosd(p.I), si = sind(p.I);
  const double ce = cosd(ETA), se = sind(ETA);
  const double P1 = cw * cO - sw * sO * ci;
  const double P2 = (cw * sO + sw * cO * ci) * ce - sw * si * se;
  const double P3 = (cw * sO + sw * cO * ci) * se + sw * si * ce;
  const double Q1 = -sw * cO - cw * sO * ci;
  const double Q2 = (-sw * sO + cw * cO * ci) * ce - cw * si * se;
  const double Q3 = (-sw * sO + cw * cO * ci) * se + cw * si * ce;

  // Geocentric equatorial coordinates.
  const double cv = cosd(V), sv = sind(V);
  const double x = R * (P1 * cv + Q1 * sv) + X;
  const double y = R * (P2 * cv + Q2 * sv) + Y;
  const double z = R * (P3 * cv + Q3 * sv) + Z;
  const double rho = std::sqrt(x * x + y * y + z * z);

  v.F[feld::kDeclination][S] = ASIN(z / rho);  // DELTA
  const double ALPHA = DEG(std::atan2(y, x));  // right ascension, -180..180
  v.F[feld::kGha][S] = full_circle_positive(GRYT - ALPHA);
}

}  // namespace ephemeris
