#include "ephemeris/series.h"

#include <cmath>

#include "navcore/funktion.h"

namespace ephemeris {

double centuries_1900(double mjd) { return (mjd - 15019.5) / 36525.0; }

double mean_argument(const MeanArgument& a, double T) {
  return a.constant + a.whole_rate * T + a.rest_rate * T + a.t2 * T * T;
}

double argument_radians(const MeanArgument& a, double T) { return navcore::RAD(navcore::RED(mean_argument(a, T))); }

double sum_series(std::span<const Term> terms, const Arguments& a, double T) {
  double sum = 0.0;
  for (const Term& t : terms) {
    double value = t.coef;
    if (t.times_t) value *= T;
    if (t.fn != Fn::kNone) {
      double arg = 0.0;
      for (int i = 0; i < kMaxArguments; ++i) {
        if (t.k[i] != 0) arg += t.k[i] * a[i];
      }
      value *= t.fn == Fn::kSin ? std::sin(arg) : std::cos(arg);
    }
    sum += value;
  }
  return sum;
}

double hour_angle_0_360(double x) { return x >= 360.0 ? x - 360.0 : x; }

}  // namespace ephemeris
