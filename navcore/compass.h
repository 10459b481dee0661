// The compass check's computation on the body table: the objects a bearing can be taken of, the
// checks of a worked-out object against the horizon and the gyro bearing, and the compass errors
// (gyro error, the gyro's speed-error correction, the true course, the magnetic compass's error
// and its deviation). The compass check works in column 0 of F; its cells are named in
// navcore/feld.h (kTrueAzimuth, kGyroCourse ... kDeviation). The object's true azimuth itself
// is worked out by ephemeris::KP_OBJEKT_RECHNEN (ephemeris/bearing.h), which needs the Moon and
// planet routines.
//
// Angles in degrees: true azimuths, bearings and courses from north through east; the variation
// east positive; errors positive when the true direction lies clockwise of the compass's.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "navcore/stelvar.h"

namespace navcore {

// ---------------------------------------------------------------------------------------------
// The objects of a bearing (FALL), in the order of the object list.

enum class ObjectKind { kSun, kStar, kMoon, kMars, kVenus, kJupiter, kMercury, kLandmark };

struct BearingObject {
  char FALL = 0;  // '1'..'8', the number of the object list
  ObjectKind kind = ObjectKind::kSun;
  std::string_view list_text;     // the text of the object list, GEST[FALL - '1'] ("Sun .........")
  std::string_view printed_name;  // the name of the print-out, 12 characters ("S u n       ")
  std::string_view name;          // the object's name in English ("Sun", "Landmark")
  std::string_view word;          // the almanac's word for it ("sun", "landmark")
};

// The eight objects: '1' Sun, '2' Star, '3' Moon, '4' Mars, '5' Venus, '6' Jupiter, '7' Mercur
// (Mercury), '8' Landmark.
extern const std::array<BearingObject, 8> kBearingObjects;

// The object of FALL '1'..'8'; no value for anything else (a blank: no object chosen yet).
std::optional<BearingObject> bearing_object(char FALL);

// A landmark has a true bearing typed from the chart (TB) instead of a computed azimuth (Zn).
bool is_landmark(char FALL);

// The altitude a landmark is given, degrees: it stands clear of both altitude checks.
inline constexpr double kLandmarkAltitude = 45.0;

// ---------------------------------------------------------------------------------------------
// Angles of the compass book.

// An angle as a signed error in (-180, 180]: x reduced by whole turns (-180 becomes 180).
double signed_angle(double x);
// An angle as a direction in [0, 360): x reduced by whole turns.
double full_circle(double x);
// The angle between two directions, 0..180: the smaller way round, so 359.5 and 0.5 are 1 apart.
double angular_difference(double a, double b);

// ---------------------------------------------------------------------------------------------
// The checks of the Objekt command on a worked-out object, in their order.

// Altitude at or below this: the object is out of sight and is asked for again.
inline constexpr double kOutOfSightAltitude = 1.0;
// Altitude above this: a warning that a bearing of so high a body is unreliable.
inline constexpr double kTooHighAltitude = 65.0;
// Azimuth further than this from the gyro bearing: the azimuth is reported as not correct.
inline constexpr double kAzimuthTolerance = 3.0;

struct ObjectChecks {
  bool out_of_sight = false;   // Hc <= 1 degree: no further check is made
  bool too_high = false;       // Hc > 65 degrees: the results stand, with a warning
  bool azimuth_wrong = false;  // a body more than 3 degrees from the gyro bearing; never a landmark
};

// KP_OBJEKT_PRUEFEN: the checks of the object FALL worked out in column 0.
//
// Given (v):  F[kObjectAltitude]  altitude of the object, degrees (45 for a landmark)
//             F[kTrueAzimuth]     its true azimuth Zn (a landmark's true bearing TB)
//             F[kGyroBearing]     the gyro bearing GB of the object
// Notes:
//  1. The azimuth is compared with the gyro bearing by the angle between the two directions, so
//     that a bearing across north (Zn 359.5, GB 0.5: 1 degree apart) raises no false alarm;
//     exactly 3 degrees passes.
//  2. A body exactly at 65 degrees gives no warning; exactly at 1 degree it is out of sight.
ObjectChecks KP_OBJEKT_PRUEFEN(const STELVAR& v, char FALL);

// ---------------------------------------------------------------------------------------------
// The compass errors.

// Whether the configuration asks for the gyro's speed-error correction: the first character of
// FBK_STR is 'Y' or 'y'.
bool speed_error_correction_on(std::string_view FBK_STR);

// The gyro's speed-error correction, degrees: -57.3 * VS * cos(RWK) / (cos(latitude) * 900) for
// a ship of speed VS knots on the true course RWK at the latitude given. Zero on courses 90 and
// 270 whatever the speed. The latitude is below 90 degrees (the voyage input keeps it there).
double speed_error_correction(double VS, double RWK, double latitude);

// KP_AUSGABE_RECHNEN: the compass errors of the check in column 0.
//
// Given (v):  F[kTrueAzimuth]   Zn of the object (a landmark's TB)
//             F[kGyroBearing]   GB, the gyro bearing of the object
//             F[kGyroCourse]    GC, the gyro course
//             F[kCompassCourse] CC, the magnetic compass course
//             F[kVariation]     Var, the variation, east positive
//             F[kDrLatitude][0] the latitude the speed-error correction is worked out for (the
//                               dead-reckoning latitude at the bearing; the program holds the
//                               voyage latitude there until the object has been worked out)
//             VS, RWK           speed (knots) and true course of the voyage data
//             FBK_STR           the configuration's speed-error-correction letter
// Returned (v):
//             F[kGyroError]            GE   = Zn - GB
//             F[kSpeedErrorCorrection] SEC  = speed_error_correction(VS, RWK, latitude) when the
//                                              configuration asks for it, else 0
//             F[kGyroErrorLessSec]     AEA  = GE - SEC
//             F[kTrueCourse]           TCrs = GC + GE
//             F[kCompassError]         CE   = TCrs - CC
//             F[kDeviation]            Dev  = CE - Var
// Notes:
//  1. The errors GE, SEC, AEA, CE and Dev are signed angles in (-180, 180] and the true course a
//     direction in [0, 360): Zn 0.5 with GB 359.5 is a gyro error of +1, not -359, and the gyro
//     course 359.5 with that error a true course of 0.5. Each line of the worked column then adds
//     up modulo 360.
//  2. Every combination of numbers gives a result: there is no test of its own. The cosine of the
//     latitude divides; the voyage input keeps latitudes below 90 degrees.
void KP_AUSGABE_RECHNEN(STELVAR& v);

// ---------------------------------------------------------------------------------------------
// The compass readings as text.

// The text a stored reading is shown with in its mask field of `width` characters: the shortest
// fixed-point text (0, 1 or 2 decimals) that gives the value back to within the precision the
// file keeps; a value that needs more characters than the field has is shown with as many
// decimals as fit, without trailing zeros (123.45 in 5 characters: "123.5"; 359.999: "360").
// The stored value itself is never changed.
// Examples in 5 characters: 12.34 -> "12.34", 12.3 -> "12.3", 100 -> "100", -10.25 -> "-10.3".
std::string reading_text(double x, std::size_t width = 5);

}  // namespace navcore
