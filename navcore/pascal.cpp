#include "navcore/pascal.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace navcore::pascal {

namespace {

// The conversion of a whole real to an integer, refused (as the classic run-time error of an
// invalid floating-point operation) when the integer cannot hold it; a plain cast would be
// undefined there.
long long to_integer(double whole, const char* what, double x) {
  if (!(whole >= -9223372036854775808.0 && whole < 9223372036854775808.0)) {
    throw std::range_error(std::string(what) + ": " + std::to_string(x) + " is outside the integer range");
  }
  return static_cast<long long>(whole);
}

}  // namespace

long long Round(double x) { return to_integer(x < 0 ? -std::floor(-x + 0.5) : std::floor(x + 0.5), "Round", x); }

long long Trunc(double x) { return to_integer(std::trunc(x), "Trunc", x); }

std::string Pad(std::string_view s, int width) {
  std::string out;
  if (width > 0 && static_cast<int>(s.size()) < width) out.assign(width - s.size(), ' ');
  out.append(s);
  return out;
}

std::string Str(long long i, int width) { return Pad(std::to_string(i), width); }

namespace {

// The exact decimal expansion of |x| with at least `decimals` + 1 digits after the point, as
// produced by printf with a precision long enough to be exact for x's binary exponent.
std::string exact_digits(double ax, int decimals) {
  int e = 0;
  std::frexp(ax, &e);
  // A double m * 2^(e-53) has at most 53 - e binary (and so decimal) places after the point.
  int places = 53 - e;
  if (places < decimals + 1) places = decimals + 1;
  if (places > 1100) places = 1100;
  std::string buf(static_cast<std::size_t>(places) + 400, '\0');
  int n = std::snprintf(buf.data(), buf.size(), "%.*f", places, ax);
  buf.resize(static_cast<std::size_t>(n));
  return buf;
}

}  // namespace

std::string Str(double x, int width, int decimals) {
  if (decimals < 0) decimals = 0;
  if (std::isnan(x)) return Pad("NAN", width);
  if (std::isinf(x)) return Pad(x < 0 ? "-INF" : "INF", width);
  bool negative = std::signbit(x) && x != 0.0;
  std::string digits = exact_digits(std::fabs(x), decimals);
  std::size_t point = digits.find('.');
  std::string whole = digits.substr(0, point);
  std::string frac = digits.substr(point + 1);
  bool up = frac[static_cast<std::size_t>(decimals)] >= '5';
  std::string kept = whole + frac.substr(0, static_cast<std::size_t>(decimals));
  if (up) {
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') kept[static_cast<std::size_t>(i--)] = '0';
    if (i < 0)
      kept.insert(kept.begin(), '1');
    else
      ++kept[static_cast<std::size_t>(i)];
  }
  std::size_t whole_len = kept.size() - static_cast<std::size_t>(decimals);
  std::string out = negative ? "-" : "";
  out += kept.substr(0, whole_len);
  if (decimals > 0) {
    out += '.';
    out += kept.substr(whole_len);
  }
  return Pad(out, width);
}

std::string StrValue(double x) {
  if (std::fabs(x) < 1e6) return Str(x, 0, 2);
  std::string sci = StrSci(x, 12);
  if (sci.front() == ' ') sci.erase(0, 1);
  return sci;
}

std::string StrSci(double x, int width) {
  if (width < 8) width = 8;
  int decimals = width - 7;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*E", decimals, std::fabs(x));
  // printf writes at least two exponent digits, as Pascal does.
  std::string out = (std::signbit(x) && x != 0.0) ? "-" : " ";
  out += buf;
  return Pad(out, width);
}

namespace {

void val_impl(std::string_view s, bool allow_real, double& x, int& code) {
  x = 0;
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  std::size_t start = i;
  auto is_digit = [&](std::size_t k) { return k < s.size() && s[k] >= '0' && s[k] <= '9'; };
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (is_digit(i)) ++i, ++digits;
  if (allow_real && i < s.size() && s[i] == '.') {
    ++i;
    while (is_digit(i)) ++i, ++digits;
  }
  if (digits == 0) {
    code = static_cast<int>(i) + 1;
    return;
  }
  if (allow_real && i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (!is_digit(i)) {
      code = static_cast<int>(i) + 1;
      return;
    }
    while (is_digit(i)) ++i;
  }
  if (i != s.size()) {
    code = static_cast<int>(i) + 1;
    return;
  }
  std::string text(s.substr(start));
  errno = 0;
  double v = std::strtod(text.c_str(), nullptr);
  if (errno == ERANGE && std::isinf(v)) {
    code = static_cast<int>(s.size());
    return;
  }
  x = v;
  code = 0;
}

}  // namespace

void Val(std::string_view s, double& x, int& code) { val_impl(s, true, x, code); }

void Val(std::string_view s, long long& x, int& code) {
  double v = 0;
  val_impl(s, false, v, code);
  x = code == 0 ? static_cast<long long>(v) : 0;
}

}  // namespace navcore::pascal
