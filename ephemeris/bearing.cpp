#include "ephemeris/bearing.h"

#include "ephemeris/compass_bodies.h"
#include "ephemeris/jupiter.h"
#include "ephemeris/mercury.h"
#include "navcore/altaz.h"
#include "navcore/compass.h"
#include "navcore/dead_reckoning.h"
#include "navcore/star.h"
#include "navcore/sun.h"

namespace feld = navcore::feld;

namespace ephemeris {

bool KP_OBJEKT_RECHNEN(navcore::STELVAR& v, char FALL) {
  const auto object = navcore::bearing_object(FALL);
  if (!object) return false;
  navcore::FELD& F = v.F;
  navcore::VORKOPPELN_STERN(v, 0);
  navcore::GSW_Y_U_GRT_DELTA(v, 0, v.MOZ);
  double& gha = F[feld::kGha][0];
  double& dec = F[feld::kDeclination][0];
  switch (object->kind) {
    case navcore::ObjectKind::kSun:
      break;
    case navcore::ObjectKind::kStar:
      navcore::SSW_DELTA_STERN(v, 0, v.T);
      break;
    case navcore::ObjectKind::kMoon:
      MOND(v, 0);
      break;
    case navcore::ObjectKind::kMars:
      MARS_VENUS(v, 0, v.GRYT, v.T, 'M');
      break;
    case navcore::ObjectKind::kVenus:
      MARS_VENUS(v, 0, v.GRYT, v.T, 'V');
      break;
    case navcore::ObjectKind::kJupiter:
      JUPI(v.MJD, v.GRYT, gha, dec, v.HP, v.RA);
      break;
    case navcore::ObjectKind::kMercury:
      MERC(v.MJD, v.GRYT, gha, dec, v.HP, v.RA);
      break;
    case navcore::ObjectKind::kLandmark:
      feld::at(F, feld::kObjectAltitude) = navcore::kLandmarkAltitude;
      return true;
  }
  navcore::AZIMUT_HR(v, 0);
  return true;
}

}  // namespace ephemeris
