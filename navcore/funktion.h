// The small angle and time routines the navigation formulas are written with. Angles are degrees
// at every interface; radians only inside a formula.
#pragma once

#include <cmath>
#include <string>

namespace navcore {

// pi as the system carries it: the real nearest to 3.14159265359.
inline constexpr double kPi = 3.14159265359;

// x degrees in radians: x * pi / 180.
inline double RAD(double x) { return x * kPi / 180.0; }
// x radians in degrees: x * 180 / pi.
inline double DEG(double x) { return x * 180.0 / kPi; }
// Degrees and minutes to decimal degrees: d + m / 60.
double GRAD(double d, double m);
// Hours, minutes and seconds to decimal hours: h + m / 60 + s / 3600.
double ZEITDEZ(double h, double m, double s);
// Inverse sine in degrees (-90..90), as arctan(x / sqrt(1 - x*x)). Notes: at exactly +1 and -1
// the formula divides by zero; the result there is +90 and -90. Arguments beyond +-1 by rounding
// alone (by at most 1e-12) are taken as +-1; further out the result is NaN.
double ASIN(double x);
// Inverse cosine in degrees (0..180), as 90 - ASIN(x): 0 at +1 and 180 at -1.
double ACOS(double x);
// Tangent of x radians: sin(x) / cos(x) (not guarded at odd multiples of 90 degrees).
double TAN(double x);
// x * x * x.
double KUBIK(double x);
// 360 * frac(x / 360), frac keeping the sign: -360 < result < 360, with the sign of x.
inline double VOLLKREIS(double x) {
  const double q = x / 360.0;
  return 360.0 * (q - std::trunc(q));
}
// Reduction to a full circle: x >= 0: x - int(x/360) * 360 (0 <= r < 360);
// x < 0: x - (int(x/360) - 1) * 360 (so RED(-360) = 360).
double RED(double x);
// x - int(x/90) * 90: the remainder of a division by 90 with the sign of x.
double ROD(double x);
// A longitude brought into -180..180 by whole turns: a value past 180 comes back into
// -180 < result <= 180, one below -180 into -180 <= result < 180, one in -180..180 is kept as
// it is. Exact (x - 360 n with no rounding) and in one step for every finite x; NaN for an
// infinite or NaN one.
double normalised_longitude(double longitude);
// Leap year test of the years the input accepts (1980..2050): divisible by 4.
bool SCHALTJAHR(double year);
// Hemisphere letters of a latitude and a longitude by their own signs: 'S' below 0, else 'N';
// 'W' below 0, else 'E'.
constexpr char latitude_letter(double latitude) { return latitude < 0 ? 'S' : 'N'; }
constexpr char longitude_letter(double longitude) { return longitude < 0 ? 'W' : 'E'; }
// Pascal's UpCase: a..z turned into A..Z, every other character unchanged.
constexpr char UPCASE(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
// Every letter a..z turned into A..Z, other characters unchanged.
void UPCASESTR(std::string& s);

}  // namespace navcore
