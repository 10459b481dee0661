// The star catalogue reader on any bytes: the input is the file OPTSTERN.DAT. A catalogue is
// refused whole (CatalogueDamaged, with the reason) unless it is exactly 50 records of 51 bytes
// each in its ranges; a catalogue taken gives every star an apparent place (the computation the
// programs run on it) and finds its stars by name.
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "navcore/funktion.h"
#include "navcore/star.h"
#include "navcore/sun.h"

namespace {

// The file the input is written to, in a folder of this run.
const std::string& catalogue_path() {
  static const std::string path = [] {
    std::string dir = "/tmp/stelnav-catalogue-fuzzer-XXXXXX";
    if (::mkdtemp(dir.data()) == nullptr) std::abort();
    return dir + "/OPTSTERN.DAT";
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& path = catalogue_path();
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) std::abort();
  }
  std::array<navcore::ZIREV, navcore::kStarCount> stars;
  try {
    stars = navcore::read_catalogue(path);
  } catch (const navcore::CatalogueDamaged& e) {
    if (e.reason().empty()) __builtin_trap();
    return 0;
  }
  if (size != 2550) __builtin_trap();

  // The apparent place of every star at 21 June 2024, 12 h UT1.
  navcore::STELVAR v;
  v.MENUE = 'F';
  v.TAG = 21, v.MONAT = 6, v.JAHR = 2024;
  v.F[navcore::feld::kTime][0] = 12.0;
  double moz = 0;
  navcore::GSW_Y_U_GRT_DELTA(v, 0, moz);
  for (int k = 0; k < navcore::kStarCount; ++k) {
    const navcore::ZIREV& star = stars[static_cast<std::size_t>(k)];
    if (!navcore::check_star_record(star, k).empty()) __builtin_trap();
    navcore::put_star_values(v, 1, star);
    navcore::SSW_DELTA_STERN(v, 1, v.T);
    const double gha = v.F[navcore::feld::kGha][1], dec = v.F[navcore::feld::kDeclination][1];
    // A star off the poles (where the aberration term divides by cos 90) has a place on the sky.
    if (std::fabs(star.RECDELTA()) < 89.9 && !(gha >= 0.0 && gha < 360.0 && std::fabs(dec) <= 90.5)) __builtin_trap();
  }
  // A name is looked up in capitals: the first record of that name is found, or none has it.
  std::string name = stars[7].RECNAME();
  navcore::UPCASESTR(name);
  int first = -1;
  for (int k = 0; k < navcore::kStarCount && first < 0; ++k) {
    if (stars[static_cast<std::size_t>(k)].RECNAME() == name) first = k;
  }
  const auto found = navcore::find_star(path, stars[7].RECNAME());
  if (found.has_value() != (first >= 0) || (found && found->number != first)) __builtin_trap();
  return 0;
}
