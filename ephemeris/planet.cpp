#include "ephemeris/planet.h"

#include <cmath>

#include "ephemeris/planet_arguments.inc"
#include "navcore/funktion.h"

namespace ephemeris {

Arguments planet_arguments(double T, std::span<const MeanArgument> own) {
  Arguments a{};
  for (int i = 0; i < kOwn; ++i) a[i] = argument_radians(kPlanetSharedArguments[i], T);
  for (std::size_t i = 0; i < own.size() && kOwn + i < a.size(); ++i) {
    a[kOwn + i] = argument_radians(own[i], T);
  }
  return a;
}

void planet_place(double THE, double RHO, double PHI, double Y, double GRYT, double s0, double& GSWG, double& DECL,
                  double& HP, double& RA) {
  using navcore::ASIN;
  using navcore::RED;
  const double RECT = hour_angle_0_360(RED(ASIN(PHI / std::sqrt(RHO - THE * THE)) + Y));
  DECL = ASIN(THE / std::sqrt(RHO));
  const double DIST = std::sqrt(RHO);
  HP = (8.794 / DIST) / 60.0;
  RA = (s0 / DIST) / 60.0;
  GSWG = hour_angle_0_360(RED(GRYT - RECT));
}

}  // namespace ephemeris
