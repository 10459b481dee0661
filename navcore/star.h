// The star catalogue OPTSTERN.DAT and the apparent place of a star.
//
// The catalogue is a file of 50 ZIREV records of 51 bytes (navcore/document.h), no header: record
// k (0..49) is star number k + 1, with its mean place at J2000.0, its annual proper motion and
// its visual magnitude. The functions here only read it; nothing in the suite writes it.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "navcore/document.h"
#include "navcore/fileio.h"
#include "navcore/stelvar.h"
#include "platform/errors.h"

namespace navcore {

// The catalogue's file name, looked for in the current directory.
inline constexpr const char* kStarCatalogueFile = "OPTSTERN.DAT";
// Number of records the programs use; a reader never looks past record kStarCount - 1.
inline constexpr int kStarCount = 50;

// SSW_DELTA_STERN: apparent declination and Greenwich hour angle of a star.
//
// Given:
//   v.F[kRightAscension][S]   right ascension J2000.0, hours
//   v.F[kStarDeclination][S]  declination J2000.0, degrees, north positive
//   v.F[kProperMotionRa][S]   proper motion in right ascension, seconds of time per year
//   v.F[kProperMotionDec][S]  proper motion in declination, seconds of arc per year
//   v.GRYT     Greenwich hour angle of Aries for the same instant, degrees, 0 <= GRYT < 360
//              (GSW_Y_U_GRT_DELTA computes it together with T)
//   S          column of the body table, 0..7
//   T          days since J2000.0 (modified Julian day - 51544.5, with the fraction of the day)
// Returned:
//   v.F[kDeclination][S]      apparent declination, degrees
//   v.F[kGha][S]              Greenwich hour angle, degrees, 0 <= value < 360
// Nothing else changes.
//
// Notes:
//  1. Proper motion is applied linearly to the J2000.0 place. Precession is rigorous, with the
//     IAU 1976 angles zeta, z, theta without their cubic terms; the right ascension after
//     precession, alpha1 - z, is the two-argument arctangent of A = cos d1 sin(alpha1 - z) and
//     B = cos d1 cos(alpha1 - z), in [-180, 180], not reduced to a full circle. (The half-angle
//     form 2 arctan(A / (cos d1 + B)) gives the same angle but only noise within a millionth of
//     a degree of alpha0 + zeta = 180.)
//  2. Nutation keeps only the principal term (17.2" in longitude, 9.2" in obliquity, with the
//     argument of the Moon's node); annual aberration uses the constant 20.5" and the sun of the
//     low-precision solar formula (mean longitude 280.46 deg + 0.9856474 deg/day, mean anomaly
//     357.528 deg + 0.9856003 deg/day, two-term equation of centre).
//  3. The sidereal hour angle VOLLKREIS(360 - alpha) falls in [0, 360) for every star of the
//     catalogue, also for right ascensions near 0 h and above 12 h.
//  4. No guard: cos(declination) divides in the aberration term, zero only at a celestial pole.
//  5. Throws std::out_of_range when S is not a column 0..7.
//  6. Agreement with a full IAU 2006/2000A apparent place over 1980..2050 is measured by the
//     tests against ERFA (tests/stars): a few seconds of arc in declination and sidereal hour
//     angle, more in hour angle for Polaris, where an arc of the sky is many arcs of hour angle.
void SSW_DELTA_STERN(STELVAR& v, int S, double T);

// Copies the catalogue values of a star record into rows 6..9 of column S of the body table:
// F[kRightAscension] right ascension (h), F[kStarDeclination] declination (deg),
// F[kProperMotionRa] and F[kProperMotionDec] the proper motions (s/yr, "/yr), the input of
// SSW_DELTA_STERN. The magnitude is not copied. Throws std::out_of_range when
// S is not a column 0..7.
void put_star_values(STELVAR& v, int S, const ZIREV& star);

// A star catalogue that is not exactly 50 records of 51 bytes, or holds a record with a value
// out of its range (see check_star_record). Reported as the classic disk read error (100); the
// message names the file and what is wrong, reason() the latter alone.
class CatalogueDamaged : public platform::IoError {
 public:
  CatalogueDamaged(const std::string& path, const std::string& reason)
      : platform::IoError(fileio::kDiskReadError, path + ": disk read error: damaged star catalogue: " + reason),
        reason_(reason) {}
  const std::string& reason() const { return reason_; }

 private:
  std::string reason_;
};

// The value ranges of a star record: what is wrong with record k (0..49), or an empty text.
//   RECNAME     1..20 characters, each printable (code page 437 from the blank on, without 0x7F
//               and 0xFF): a record without a name is no star
//   RECSSW      right ascension 0 <= value < 24 hours
//   RECDELTA    declination -90 <= value <= 90 degrees
//   RECMSSW     proper motion in right ascension: at most 11"/year on the sky
//               (|15 * value * cos(declination)|), more than the fastest star's 10.4"/year
//   RECMDELTA   proper motion in declination: at most 11"/year
//   RECGROESZE  magnitude -2 .. 7 (no star is brighter than Sirius, -1.5; 7 is past what an
//               eye sees)
std::string check_star_record(const ZIREV& star, int k);

// The whole catalogue at path, read and checked: exactly 2550 bytes and every record in range.
// Throws platform::IoError when the file cannot be opened or read (2 when it is missing, the
// classic number of navcore/fileio.h otherwise) and CatalogueDamaged (100) when it is damaged.
std::array<ZIREV, kStarCount> read_catalogue(const std::string& path);

// Record k (0..49) of the catalogue at path. The file is read and checked whole, as
// read_catalogue does, with its errors. Throws std::out_of_range for k outside 0..49.
ZIREV read_star(const std::string& path, int k);

// A star found by name: its record number 0..49 and the record.
struct FoundStar {
  int number = 0;
  ZIREV record;
};

// Looks a star up by name as the compass check does: the name is converted to capitals
// (UPCASESTR) and compared exactly with RECNAME of the records 0..49, read one after the other;
// the first equal record is the result. An empty name finds nothing (and reads nothing).
// Errors as read_catalogue: a damaged catalogue is refused whole, also when the star is found
// before the damage.
std::optional<FoundStar> find_star(const std::string& path, std::string name);

}  // namespace navcore
