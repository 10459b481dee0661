// The machinery shared by the Moon and planet routines: mean arguments as polynomials in Julian
// centuries from 1900 January 0.5, trigonometric series over them, and the reduction of an hour
// angle into one revolution.
//
// Method: the low-precision formulae of van Flandern and Pulkkinen (Astrophysical Journal
// Supplement 41, 391, 1979), with the mean arguments counted from 1900 January 0.5. The series
// coefficients are written at build time from the data files ephemeris/series/*.txt into the
// tables ephemeris/*_series.inc, one term per row.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace ephemeris {

// Most mean arguments one series uses: the planets' seven shared ones plus three of their own.
inline constexpr int kMaxArguments = 10;

// The function of one series term.
enum class Fn : std::uint8_t {
  kNone,  // a constant (or, with times_t, a multiple of T)
  kSin,
  kCos,
};

// One term: coef x (T if times_t) x fn(k[0] a[0] + k[1] a[1] + ...), the a[i] being the mean
// arguments in radians in the order its table states.
struct Term {
  double coef;
  bool times_t;
  Fn fn;
  std::array<std::int8_t, kMaxArguments> k;
};

// A mean argument in degrees: constant + whole_rate T + rest_rate T + t2 T^2. The secular rate is
// kept as a whole number of revolutions (a multiple of 360) plus the remainder, the two products
// with T added separately, so that the large product does not swallow the digits of the small one.
struct MeanArgument {
  double constant;
  double whole_rate;
  double rest_rate;
  double t2;
};

using Arguments = std::array<double, kMaxArguments>;

/*
 * centuries_1900: time argument of the series.
 *
 * Given:  mjd  modified Julian day number (Julian date - 2400000.5), days
 * Returned:    Julian centuries from 1900 January 0.5 (MJD 15019.5): (mjd - 15019.5) / 36525
 */
double centuries_1900(double mjd);

/*
 * mean_argument: one mean argument at the time T.
 *
 * Given:  a  the argument's polynomial
 *         T  Julian centuries from 1900 January 0.5
 * Returned:  the argument in degrees, not reduced (any real)
 */
double mean_argument(const MeanArgument& a, double T);

/*
 * argument_radians: a mean argument reduced into 0..360 degrees and converted to radians.
 *
 * Returned:  radians, 0 <= value <= 2 pi (the upper end only where the reduction of a negative
 *            exact multiple of 360 gives 360, as the full-circle reduction does)
 */
double argument_radians(const MeanArgument& a, double T);

/*
 * sum_series: the plain sum of a series.
 *
 * Given:  terms  the series, summed in its order
 *         a      the mean arguments in radians, in the order of the series' table
 *         T      Julian centuries from 1900 January 0.5 (for the terms marked T)
 * Returned:      the sum, in the unit of the series' coefficients
 */
double sum_series(std::span<const Term> terms, const Arguments& a, double T);

/*
 * hour_angle_0_360: an hour angle already reduced into one revolution, made to lie in 0..360
 * with 360 itself excluded.
 *
 * Given:  x  degrees, 0 <= x <= 360 (the result of a full-circle reduction)
 * Returned:  x, or 0 for x = 360
 *
 * Note: the full-circle reductions return exactly 360 for a negative multiple of 360 and, by
 * rounding, for a negative value within about 1e-14 of zero; an hour angle of 360 is the same
 * direction as 0 and is reported as 0, so every Greenwich hour angle lies in 0 <= value < 360.
 */
double hour_angle_0_360(double x);

}  // namespace ephemeris
