#include "navcore/writers.h"

#include <cmath>

#include "navcore/pascal.h"

namespace navcore {

using pascal::Frac;
using pascal::Int;
using pascal::Str;

namespace {

// round(x), halves away from zero, as a real.
double round_half_away(double x) { return x < 0 ? -std::floor(-x + 0.5) : std::floor(x + 0.5); }

}  // namespace

HMS split_time(double X) {
  HMS t;
  t.h = Int(X);
  t.m = Int(Frac(X) * 60.0);
  t.s = round_half_away(Frac(Frac(X) * 60.0) * 60.0);
  if (t.s == 60) {
    t.s = 0;
    t.m += 1;
    if (t.m == 60) {
      t.m = 0;
      t.h += 1;
    }
  }
  return t;
}

HMS split_time_cut(double X) {
  const double a = std::fabs(X);
  if (!(a < 1e9)) return {Int(X), 0, 0};
  const double seconds = std::floor(a * 3600.0 + 1e-6);
  HMS t;
  t.h = std::floor(seconds / 3600.0);
  t.m = std::floor((seconds - t.h * 3600.0) / 60.0);
  t.s = seconds - t.h * 3600.0 - t.m * 60.0;
  if (X < 0) t = {-t.h, -t.m, -t.s};
  return t;
}

std::string ZEITAUSGABE_TEXT(double X) {
  HMS t = split_time(X);
  return Str(t.h, 2, 0) + " h " + Str(t.m, 2, 0) + " : " + Str(t.s, 2, 0);
}

std::string GRADAUSGABE_TEXT(double X, std::string_view S) {
  const double a = std::fabs(X);
  double degrees = Int(a);
  std::string minutes = Str(Frac(a) * 60.0, 6, 2);
  // Minutes that round up to a whole 60 are the next degree (54.99999 is 55 ° 0.00 `).
  if (minutes == " 60.00") {
    degrees += 1.0;
    minutes = "  0.00";
  }
  std::string out = Str(degrees, 3, 0) + " \xF8 " + minutes + " ` ";
  out += S;
  return out;
}

double to_hundredth_minute(double x) { return std::copysign(std::round(std::fabs(x) * 6000.0) / 6000.0, x); }

}  // namespace navcore
