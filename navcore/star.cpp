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

// The catalogue file's bytes (2550 of them when it is whole).
std::vector<std::uint8_t> catalogue_bytes(const std::string& path) {
  std::optional<std::vector<std::uint8_t>> data = fileio::read_file(path);
  if (!data) fileio::throw_io_error(ENOENT, false, path, "cannot be opened");
  return std::move(*data);
}

// Record k of the file's bytes; a file that ends before it is a disk read error, as reading a
// typed file past its end is.
ZIREV record_at(const std::vector<std::uint8_t>& data, int k, const std::string& path) {
  check_record(k);
  const std::size_t offset = static_cast<std::size_t>(k) * ZIREV::kSize;
  if (data.size() < offset + ZIREV::kSize) {
    throw platform::IoError(fileio::kDiskReadError, path + ": disk read error: star record " + std::to_string(k) +
                                                        " lies past the end of the file (" +
                                                        std::to_string(data.size()) + " bytes; the catalogue holds " +
                                                        std::to_string(kStarCount) + " records of " +
                                                        std::to_string(ZIREV::kSize) + " bytes)");
  }
  ZIREV rec;
  std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(offset), ZIREV::kSize, rec.bytes.begin());
  return rec;
}

}  // namespace

ZIREV read_star(const std::string& path, int k) {
  check_record(k);
  return record_at(catalogue_bytes(path), k, path);
}

std::array<ZIREV, kStarCount> read_catalogue(const std::string& path) {
  const std::vector<std::uint8_t> data = catalogue_bytes(path);
  std::array<ZIREV, kStarCount> stars;
  for (int k = 0; k < kStarCount; ++k) {
    stars[static_cast<std::size_t>(k)] = record_at(data, k, path);
  }
  return stars;
}

std::optional<FoundStar> find_star(const std::string& path, std::string name) {
  if (name.empty()) return std::nullopt;
  UPCASESTR(name);
  const std::vector<std::uint8_t> data = catalogue_bytes(path);
  for (int k = 0; k < kStarCount; ++k) {
    ZIREV rec = record_at(data, k, path);
    if (rec.RECNAME() == name) return FoundStar{k, rec};
  }
  return std::nullopt;
}

}  // namespace navcore
