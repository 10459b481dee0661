#include "navcore/compass.h"

#include <cmath>

#include "navcore/funktion.h"
#include "navcore/pascal.h"

namespace navcore {

const std::array<BearingObject, 8> kBearingObjects{{
    {'1', ObjectKind::kSun, "Sun .........", "S u n       ", "Sun", "sun"},
    {'2', ObjectKind::kStar, "Star ........", "S t a r     ", "Star", "star"},
    {'3', ObjectKind::kMoon, "Moon ........", "M o o n     ", "Moon", "moon"},
    {'4', ObjectKind::kMars, "Mars ........", "M a r s     ", "Mars", "mars"},
    {'5', ObjectKind::kVenus, "Venus .......", "V e n u s   ", "Venus", "venus"},
    {'6', ObjectKind::kJupiter, "Jupiter .....", "Jupiter     ", "Jupiter", "jupiter"},
    {'7', ObjectKind::kMercury, "Mercur ......", "M e r c u r ", "Mercury", "mercury"},
    {'8', ObjectKind::kLandmark, "Landmark ....", "Landmark    ", "Landmark", "landmark"},
}};

std::optional<BearingObject> bearing_object(char FALL) {
  for (const BearingObject& o : kBearingObjects) {
    if (o.FALL == FALL) return o;
  }
  return std::nullopt;
}

bool is_landmark(char FALL) {
  const auto o = bearing_object(FALL);
  return o && o->kind == ObjectKind::kLandmark;
}

double signed_angle(double x) {
  double r = std::fmod(x, 360.0);
  if (r > 180.0) r -= 360.0;
  if (r <= -180.0) r += 360.0;
  return r + 0.0;  // no -0
}

double full_circle(double x) {
  double r = std::fmod(x, 360.0);
  if (r < 0.0) r += 360.0;
  if (r >= 360.0) r -= 360.0;  // a tiny negative remainder rounds to 360 when 360 is added
  return r + 0.0;
}

double angular_difference(double a, double b) { return std::fabs(signed_angle(a - b)); }

ObjectChecks KP_OBJEKT_PRUEFEN(const STELVAR& v, char FALL) {
  ObjectChecks c;
  const double altitude = feld::at(v.F, feld::kObjectAltitude);
  if (altitude <= kOutOfSightAltitude) {
    c.out_of_sight = true;
    return c;
  }
  c.too_high = altitude > kTooHighAltitude;
  c.azimuth_wrong = !is_landmark(FALL) && angular_difference(feld::at(v.F, feld::kTrueAzimuth),
                                                             feld::at(v.F, feld::kGyroBearing)) > kAzimuthTolerance;
  return c;
}

bool speed_error_correction_on(std::string_view FBK_STR) {
  return !FBK_STR.empty() && (FBK_STR.front() == 'Y' || FBK_STR.front() == 'y');
}

double speed_error_correction(double VS, double RWK, double latitude) {
  // East and west the correction is nil; the system's pi leaves cos(RAD(90)) at -5e-14, which
  // would show as "-0.00".
  const double course = full_circle(RWK);
  const double north_component = (course == 90.0 || course == 270.0) ? 0.0 : std::cos(RAD(RWK));
  return (-57.3 * VS * north_component) / (std::cos(RAD(latitude)) * 900.0) + 0.0;  // no -0 at speed 0
}

void KP_AUSGABE_RECHNEN(STELVAR& v) {
  FELD& F = v.F;
  const double GE = signed_angle(feld::at(F, feld::kTrueAzimuth) - feld::at(F, feld::kGyroBearing));
  const double SEC = speed_error_correction_on(v.FBK_STR)
                         ? signed_angle(speed_error_correction(v.VS, v.RWK, F[feld::kDrLatitude][0]))
                         : 0.0;
  const double TCrs = full_circle(feld::at(F, feld::kGyroCourse) + GE);
  const double CE = signed_angle(TCrs - feld::at(F, feld::kCompassCourse));
  feld::at(F, feld::kGyroError) = GE;
  feld::at(F, feld::kSpeedErrorCorrection) = SEC;
  feld::at(F, feld::kGyroErrorLessSec) = signed_angle(GE - SEC);
  feld::at(F, feld::kTrueCourse) = TCrs;
  feld::at(F, feld::kCompassError) = CE;
  feld::at(F, feld::kDeviation) = signed_angle(CE - feld::at(F, feld::kVariation));
}

std::string reading_text(double x, std::size_t width) {
  using pascal::Str;
  // The file keeps about 11 significant digits; a text within 1e-9 of the value (relative, or
  // absolute for small values) gives the typed number back.
  const double tolerance = 1e-9 * std::fmax(1.0, std::fabs(x));
  for (int d = 0; d <= 2; ++d) {
    const std::string s = Str(x, 0, d);
    double back = 0;
    int code = 0;
    pascal::Val(s, back, code);
    if (code == 0 && std::fabs(back - x) <= tolerance && s.size() <= width) return s;
  }
  // Rounded to the most decimals that fit; a rounding that ends in zeros drops them (359.99 is
  // "360", not "360.0").
  for (int d = 2; d >= 0; --d) {
    std::string s = Str(x, 0, d);
    if (s.size() > width) continue;
    if (d > 0) {
      while (s.back() == '0') s.pop_back();
      if (s.back() == '.') s.pop_back();
    }
    return s;
  }
  std::string s = Str(x, 0, 0);
  s.resize(width);
  return s;
}

}  // namespace navcore
