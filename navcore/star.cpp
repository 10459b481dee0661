#include "navcore/star.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "navcore/column.h"
#include "navcore/fileio.h"
#include "navcore/funktion.h"
#include "navcore/pascal.h"
#include "platform/errors.h"

namespace navcore {

void SSW_DELTA_STERN(STELVAR& v, int S, double T) {
  check_column(S, "SSW_DELTA_STERN");
  FELD& F = v.F;
  auto sind = [](double x) { return std::sin(RAD(x)); };
  auto cosd = [](double x) { return std::cos(RAD(x)); };

  // Julian centuries since J2000.0; 100 TJ is the number of years.
  const double TJ = T / 36525.0;

  // Mean place at the date, with proper motion: right ascension in degrees.
  const double A0 = (F[feld::kRightAscension][S] + 100.0 * TJ * F[feld::kProperMotionRa][S] / 3600.0) * 15.0;
  const double D0 = F[feld::kStarDeclination][S] + 100.0 * TJ * F[feld::kProperMotionDec][S] / 3600.0;

  // IAU 1976 precession angles in degrees, without the cubic terms.
  const double ZETA = 0.6406161 * TJ + 0.0000839 * TJ * TJ;
  const double Z = 0.6406161 * TJ + 0.0003041 * TJ * TJ;
  const double THETA = 0.556753 * TJ - 0.0001185 * TJ * TJ;

  // Rigorous precession: sin D1 and, with A = cos D1 sin(A1 - Z) and B = cos D1 cos(A1 - Z),
  // A1 - Z in [-180, 180] from the signs of A and B. The same angle as the half-angle form
  // 2 arctan(A / (cos D1 + B)), which needs no quadrant test either but loses its digits when
  // A0 + ZETA comes within a millionth of a degree of 180: there cos D1 + B cancels to rounding
  // noise (a star at 12 h, declination -75, at J2000.0 came out 28' wrong).
  const double D1 = ASIN(cosd(A0 + ZETA) * sind(THETA) * cosd(D0) + cosd(THETA) * sind(D0));
  const double A = sind(A0 + ZETA) * cosd(D0);
  const double B = cosd(A0 + ZETA) * cosd(THETA) * cosd(D0) - sind(THETA) * sind(D0);
  const double A1 = DEG(std::atan2(A, B)) + Z;

  // Principal term of nutation (argument: longitude of the Moon's ascending node).
  const double OMEGA = 125.043345 - 1800.0 * TJ - 134.137852 * TJ;
  const double DEPS = 9.2 / 3600.0 * cosd(OMEGA);
  const double EPS = 23.439 - 0.0146 * TJ;
  const double DPSI = -17.2 / 3600.0 * sind(OMEGA);
  const double D2 = D1 + sind(EPS) * cosd(A1) * DPSI + sind(A1) * DEPS;
  const double A2 = A1 + (cosd(EPS) + sind(EPS) * sind(A1) * TAN(RAD(D1))) * DPSI - TAN(RAD(D1)) * cosd(A1) * DEPS;

  // Low-precision sun for the aberration: mean anomaly, mean longitude, true longitude.
  const double G = 357.528 + 36000.0 * TJ - 0.9490425 * TJ;
  const double L = 280.46 + 36000.0 * TJ + 0.77129 * TJ;
  const double LAMBDA = L + 1.915 * sind(G) + 0.02 * sind(2.0 * G);

  // Annual aberration, constant 20.5"; both terms use the place after nutation.
  const double KAPPA = 20.5 / 3600.0;
  const double A3 = A2 - KAPPA * (cosd(A2) * cosd(LAMBDA) * cosd(EPS) + sind(A2) * sind(LAMBDA)) / cosd(D2);
  const double D3 = D2 - KAPPA * (cosd(D2) * sind(EPS) * cosd(LAMBDA) + cosd(A2) * sind(D2) * sind(LAMBDA) -
                                  sind(A2) * sind(D2) * cosd(EPS) * cosd(LAMBDA));

  // A3 lies between about -180 and 180 + Z, so 360 - A3 is positive: SHA in [0, 360).
  const double SHA = VOLLKREIS(360.0 - A3);
  F[feld::kDeclination][S] = D3;
  F[feld::kGha][S] = VOLLKREIS(v.GRYT + SHA);
}

void put_star_values(STELVAR& v, int S, const ZIREV& star) {
  check_column(S, "put_star_values");
  v.F[feld::kRightAscension][S] = star.RECSSW();
  v.F[feld::kStarDeclination][S] = star.RECDELTA();
  v.F[feld::kProperMotionRa][S] = star.RECMSSW();
  v.F[feld::kProperMotionDec][S] = star.RECMDELTA();
}

namespace {

void check_record(int k) {
  if (k < 0 || k >= kStarCount) {
    throw std::out_of_range("star record " + std::to_string(k) + " outside 0.." + std::to_string(kStarCount - 1));
  }
}

// The catalogue file's bytes.
std::vector<std::uint8_t> catalogue_bytes(const std::string& path) {
  std::optional<std::vector<std::uint8_t>> data = fileio::read_file(path);
  if (!data) fileio::throw_io_error(ENOENT, false, path, "cannot be opened");
  return std::move(*data);
}

constexpr std::size_t kCatalogueSize = static_cast<std::size_t>(kStarCount) * ZIREV::kSize;  // 2550

// The 50 records of a whole catalogue, each checked.
std::array<ZIREV, kStarCount> checked_records(const std::vector<std::uint8_t>& data, const std::string& path) {
  if (data.size() != kCatalogueSize) {
    throw CatalogueDamaged(path, "it holds " + std::to_string(data.size()) + " bytes instead of " +
                                     std::to_string(kCatalogueSize) + " (" + std::to_string(kStarCount) +
                                     " records of " + std::to_string(ZIREV::kSize) + " bytes)");
  }
  std::array<ZIREV, kStarCount> stars;
  for (int k = 0; k < kStarCount; ++k) {
    ZIREV& rec = stars[static_cast<std::size_t>(k)];
    std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(k) * ZIREV::kSize), ZIREV::kSize,
                rec.bytes.begin());
    const std::string wrong = check_star_record(rec, k);
    if (!wrong.empty()) throw CatalogueDamaged(path, wrong);
  }
  return stars;
}

}  // namespace

std::string check_star_record(const ZIREV& star, int k) {
  const std::string record = "record " + std::to_string(k) + " (star " + std::to_string(k + 1);
  const unsigned length = star.bytes[0];
  if (length == 0 || length > 20)
    return record + "): its name has " + std::to_string(length) + " characters, not 1..20";
  bool ascii = true;
  for (unsigned i = 1; i <= length; ++i) {
    const std::uint8_t c = star.bytes[i];
    if (c < 0x20 || c == 0x7F || c == 0xFF) {
      return record + "): character " + std::to_string(i) + " of its name is not printable (code " + std::to_string(c) +
             ")";
    }
    ascii = ascii && c < 0x7F;
  }
  // The name is given where it can be written as it stands.
  const std::string who = record + (ascii ? ", " + star.RECNAME() : std::string()) + "): ";

  const double ra = star.RECSSW(), dec = star.RECDELTA();
  const double pm_ra = star.RECMSSW(), pm_dec = star.RECMDELTA(), mag = star.RECGROESZE();
  constexpr double kFastest = 11.0;  // "/year on the sky
  if (!(ra >= 0.0 && ra < 24.0)) return who + "right ascension " + pascal::StrValue(ra) + " h is not 0..24 h";
  if (!(dec >= -90.0 && dec <= 90.0)) return who + "declination " + pascal::StrValue(dec) + " degrees is not -90..90";
  if (!(std::fabs(15.0 * pm_ra * std::cos(RAD(dec))) <= kFastest)) {
    return who + "proper motion in right ascension " + pascal::StrValue(pm_ra) +
           " s/year is beyond 11\"/year on the sky";
  }
  if (!(std::fabs(pm_dec) <= kFastest)) {
    return who + "proper motion in declination " + pascal::StrValue(pm_dec) + "\"/year is beyond 11\"/year";
  }
  if (!(mag >= -2.0 && mag <= 7.0)) return who + "magnitude " + pascal::StrValue(mag) + " is not -2..7";
  return {};
}

std::array<ZIREV, kStarCount> read_catalogue(const std::string& path) {
  return checked_records(catalogue_bytes(path), path);
}

ZIREV read_star(const std::string& path, int k) {
  check_record(k);
  return read_catalogue(path)[static_cast<std::size_t>(k)];
}

std::optional<FoundStar> find_star(const std::string& path, std::string name) {
  if (name.empty()) return std::nullopt;
  UPCASESTR(name);
  const std::array<ZIREV, kStarCount> stars = read_catalogue(path);
  for (int k = 0; k < kStarCount; ++k) {
    const ZIREV& rec = stars[static_cast<std::size_t>(k)];
    if (rec.RECNAME() == name) return FoundStar{k, rec};
  }
  return std::nullopt;
}

}  // namespace navcore
