#include "navcore/writers.h"

#include <cmath>

#include "navcore/pascal.h"

namespace navcore {

using pascal::Frac;
using pascal::Round;
using pascal::Str;
using pascal::Trunc;

HMS split_time(double X) {
  HMS t;
  t.h = Trunc(X);
  t.m = Trunc(Frac(X) * 60.0);
  t.s = Round(Frac(Frac(X) * 60.0) * 60.0);
  if (t.s == 60) {
    t.s = 0;
    ++t.m;
    if (t.m == 60) {
      t.m = 0;
      ++t.h;
    }
  }
  return t;
}

std::string ZEITAUSGABE_TEXT(double X) {
  HMS t = split_time(X);
  return Str(t.h, 2) + " h " + Str(t.m, 2) + " : " + Str(t.s, 2);
}

std::string GRADAUSGABE_TEXT(double X, std::string_view S) {
  double a = std::fabs(X);
  std::string out = Str(Trunc(a), 3) + " \xF8 " + Str(Frac(a) * 60.0, 6, 2) + " ` ";
  out += S;
  return out;
}

}  // namespace navcore
