// The number formatting and conversion the system's screens, print-outs and files are written
// with, under the classic Pascal rules: Round halves away from zero, Trunc cuts towards zero, a
// real written as x:w:d has d decimals (rounded half away from zero on the exact value) and is
// right-aligned in w columns (never cut), Val refuses trailing garbage. Every screen and print
// writer formats through here.
#pragma once

#include <cmath>
#include <string>
#include <string_view>

namespace navcore::pascal {

// Round halves away from zero, Trunc cuts towards zero; both throw std::range_error when the
// result lies outside the range of long long (NaN included), as the classic run-time error does.
long long Round(double x);
long long Trunc(double x);
inline double Int(double x) { return std::trunc(x); }       // integer part, as a real
inline double Frac(double x) { return x - std::trunc(x); }  // x - Int(x), with the sign of x

// i:w — an integer right-aligned in w columns (no padding for w <= its length).
std::string Str(long long i, int width = 0);
// x:w:d — fixed point with d decimals (d >= 0), right-aligned in w columns.
std::string Str(double x, int width, int decimals);
// x:w without decimals — the scientific form " 1.2345000000E+01" (a blank or '-' first);
// w below 8 counts as 8, and the default 17 gives ten decimals.
std::string StrSci(double x, int width = 17);
// A real in a message (what is wrong with a file): x:0:2, or from a million on the scientific
// form StrSci(x, 12) without its leading blank ("1.00000E+20"), so that a wild value stays short.
std::string StrValue(double x);
// s:w — a string right-aligned in w columns.
std::string Pad(std::string_view s, int width);

// Val for reals: leading blanks are skipped; then an optional sign, digits with an optional
// decimal point, and an optional exponent (E or e, optional sign, digits) must make up the whole
// rest. code = 0 on success, else the 1-based position of the first character that does not fit
// (the position after the text when it ends too early, 1 for an empty text); x is 0 on failure.
void Val(std::string_view s, double& x, int& code);
// Val for integers: as above without point and exponent.
void Val(std::string_view s, long long& x, int& code);

}  // namespace navcore::pascal
