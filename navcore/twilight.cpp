#include "navcore/twilight.h"

#include <cmath>

#include "navcore/dead_reckoning.h"
#include "navcore/funktion.h"
#include "navcore/pascal.h"
#include "navcore/sun.h"

namespace navcore {

using pascal::Round;

namespace {

// The month lengths MO of the classic table; February grows to 29 in a leap year.
constexpr std::array<int, 12> kMonthLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The half arc of the sun at the depression whose sine is sin_h, hours, and which way it misses.
double half_arc(double sin_h, double phi, double delta, SunMisses& misses) {
  const double q = (sin_h - std::sin(RAD(phi)) * std::sin(RAD(delta))) / (std::cos(RAD(delta)) * std::cos(RAD(phi)));
  misses = SunMisses::kNothing;
  if (q > -1.0 && q < 1.0) return ACOS(q) / 15.0;
  misses = q >= 1.0 ? SunMisses::kStaysBelow : SunMisses::kStaysAbove;
  return 0.0;
}

// A day, month or year of a date as a whole number, Round's; a value no date has (one of a
// damaged document, beyond the range of an integer) is held at +-10^9, so that it is compared
// and never refused.
int whole(double x) {
  constexpr double kFar = 1e9;
  if (std::isnan(x)) return 0;
  if (x >= kFar) return static_cast<int>(kFar);
  if (x <= -kFar) return -static_cast<int>(kFar);
  return static_cast<int>(Round(x));
}

}  // namespace

int month_length(int M, int J) {
  if (M < 1 || M > 12) return 31;
  return kMonthLengths[static_cast<std::size_t>(M - 1)] + (M == 2 && SCHALTJAHR(J) ? 1 : 0);
}

void Z_T_M(double& Z, Day& d) {
  if (Z < 0.0) {
    Z += 24.0;
    d.T -= 1.0;
    if (whole(d.T) < 1) {
      d.M -= 1.0;
      if (whole(d.M) < 1) {
        d.M = 12.0;
        d.J -= 1.0;
      }
      d.T = month_length(whole(d.M), whole(d.J));
    }
  } else if (Z > 24.0) {
    Z -= 24.0;
    d.T += 1.0;
    if (whole(d.T) > month_length(whole(d.M), whole(d.J))) {
      d.M += 1.0;
      if (whole(d.M) > 12) {
        d.M = 1.0;
        d.J += 1.0;
      }
      d.T = 1.0;
    }
  }
}

WindowPass UT1_ZZ_TWIL(STELVAR& v, double MOZ, Twilight tw) {
  WindowPass w;
  const double phi = v.F[feld::kDrLatitude][0];
  const double delta = v.F[feld::kDeclination][0];
  w.t6 = half_arc(kSinMinus6, phi, delta, w.misses6);
  w.t12 = half_arc(kSinMinus12, phi, delta, w.misses12);

  const bool morning = tw == Twilight::kMorning;
  const double lmt6 = morning ? MOZ - w.t6 : MOZ + w.t6;
  const double lmt12 = morning ? MOZ - w.t12 : MOZ + w.t12;
  feld::at(v.F, feld::kWindowScratch) = lmt12;

  const double lambda = v.F[feld::kDrLongitude][0] / 15.0;
  w.zone = static_cast<double>(Round(lambda));
  const double ut6 = lmt6 - lambda, ut12 = lmt12 - lambda;
  const double zz6 = ut6 + w.zone, zz12 = ut12 + w.zone;
  if (morning) {
    w.raw = {ut12, zz12, ut6, zz6};
  } else {
    w.raw = {ut6, zz6, ut12, zz12};
  }
  feld::at(v.F, feld::kObservationTime) = w.raw[kEarliestUt];

  for (std::size_t k = 0; k < 4; ++k) w.shown[k] = shown_time(w.raw[k], {v.TAG, v.MONAT, v.JAHR});
  feld::at(v.F, feld::kZoneTimeEarliest) = w.shown[kEarliestZone].time;
  feld::at(v.F, feld::kZoneTimeLatest) = w.shown[kLatestZone].time;
  feld::at(v.F, feld::kWindowEarliest) = w.shown[kEarliestUt].time;
  feld::at(v.F, feld::kWindowLatest) = w.shown[kLatestUt].time;

  if (w.earliest_missing(tw)) {
    feld::at(v.F, feld::kObservationTime) = w.raw[kLatestUt];
    feld::at(v.F, feld::kWindowEarliest) = kNoLimit;
    feld::at(v.F, feld::kZoneTimeEarliest) = kNoLimit;
  } else if (w.latest_missing(tw)) {
    feld::at(v.F, feld::kWindowLatest) = kNoLimit;
    feld::at(v.F, feld::kZoneTimeLatest) = kNoLimit;
  }
  return w;
}

WindowPass twilight_window(STELVAR& v, Twilight tw, const WindowObserver& observer) {
  feld::at(v.F, feld::kObservationTime) = v.ORTSZEIT;
  v.WT[0] = 10.0;
  v.LT[0] = 10.0;
  WindowPass w;
  for (int pass = 0; pass < kWindowPasses; ++pass) {
    VORKOPPELN_STERN(v, 0);
    if (observer.after_dead_reckoning) observer.after_dead_reckoning(v);
    GSW_Y_U_GRT_DELTA(v, 0, v.MOZ);
    w = UT1_ZZ_TWIL(v, v.MOZ, tw);
    if (observer.after_pass) observer.after_pass(w);
    if (!w.possible()) return w;
  }
  VORKOPPELN_STERN(v, 0);
  if (observer.after_dead_reckoning) observer.after_dead_reckoning(v);
  return w;
}

double typed_observation_time(const WindowPass& w, Twilight tw, double hours) {
  double first = w.raw[kEarliestUt], last = w.raw[kLatestUt];
  if (w.earliest_missing(tw)) first = last;
  if (w.latest_missing(tw)) last = first;
  const double middle = (first + last) / 2.0;
  // The UT days (-1, 0, 1 from the voyage date) the window's limits fall on.
  const double day_first = std::floor(first / 24.0), day_last = std::floor(last / 24.0);
  const double on_first = hours + 24.0 * day_first, on_last = hours + 24.0 * day_last;
  if (day_first == day_last) return hours + 24.0 * std::floor(middle / 24.0);
  // A window across midnight: the day that puts the time nearer to it.
  return std::fabs(on_last - middle) < std::fabs(on_first - middle) ? on_last : on_first;
}

void set_observation_time(STELVAR& v, double t) {
  feld::at(v.F, feld::kObservationTime) = t;
  VORKOPPELN_STERN(v, 0);
}

ShownTime shown_time(double t, const Day& from) {
  ShownTime s{t, from, false};
  Z_T_M(s.time, s.day);
  s.stepped = s.time != t;
  return s;
}

ShownTime observation_time_shown(const STELVAR& v) {
  return shown_time(feld::at(v.F, feld::kObservationTime), {v.TAG, v.MONAT, v.JAHR});
}

std::string day_month(const Day& d) { return pascal::Str(d.T, 2, 0) + "." + pascal::Str(d.M, 2, 0); }

std::string day_month_dot(const Day& d) { return day_month(d) + "."; }

}  // namespace navcore
