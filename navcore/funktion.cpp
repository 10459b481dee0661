#include "navcore/funktion.h"

#include <cmath>

namespace navcore {

double GRAD(double d, double m) { return d + m / 60.0; }

double ZEITDEZ(double h, double m, double s) { return h + m / 60.0 + s / 3600.0; }

double ASIN(double x) {
  // The formula divides by zero at +-1; arguments past +-1 by rounding alone count as +-1.
  if (x >= 1.0 && x <= 1.0 + 1e-12) return 90.0;
  if (x <= -1.0 && x >= -1.0 - 1e-12) return -90.0;
  return DEG(std::atan(x / std::sqrt(1.0 - x * x)));
}

double ACOS(double x) {
  if (x >= 1.0 && x <= 1.0 + 1e-12) return 0.0;
  if (x <= -1.0 && x >= -1.0 - 1e-12) return 180.0;
  return DEG(kPi / 2.0 - std::atan(x / std::sqrt(1.0 - x * x)));
}

double TAN(double x) { return std::sin(x) / std::cos(x); }

double KUBIK(double x) { return x * x * x; }

double RED(double x) {
  if (x >= 0.0) return x - std::trunc(x / 360.0) * 360.0;
  return x - (std::trunc(x / 360.0) - 1.0) * 360.0;
}

double ROD(double x) { return x - std::trunc(x / 90.0) * 90.0; }

double normalised_longitude(double longitude) {
  if (longitude >= -180.0 && longitude <= 180.0) return longitude;
  // The remainder of the division by 360 is exact and lies in -180..180; an odd multiple of 180
  // goes to the end of the range it is brought in from, as whole turns taken off one by one would
  // leave it, and a whole number of turns to +0.
  double r = std::remainder(longitude, 360.0);
  if (longitude > 180.0 && r == -180.0) r = 180.0;
  if (longitude < -180.0 && r == 180.0) r = -180.0;
  return r == 0.0 ? 0.0 : r;
}

bool SCHALTJAHR(double year) {
  long long y = static_cast<long long>(std::trunc(year));
  return y % 4 == 0;
}

void UPCASESTR(std::string& s) {
  for (char& c : s) c = UPCASE(c);
}

}  // namespace navcore
