#include "ephemeris/planner_bodies.h"

#include <stdexcept>
#include <string>

#include "ephemeris/jupiter.h"
#include "ephemeris/mars.h"
#include "ephemeris/mercury.h"
#include "ephemeris/moon.h"
#include "ephemeris/venus.h"
#include "navcore/altaz.h"
#include "navcore/star_choice.h"
#include "navcore/sun.h"

namespace feld = navcore::feld;

namespace ephemeris {

const std::array<PlannerBody, 5> kPlannerBodies{{
    {"Mars", "Mars", 'M', feld::kMars, MARS},
    {"Venus", "Venus", 'V', feld::kVenus, VENUS},
    {"Jupiter", "Jupiter", 'J', feld::kJupiter, JUPI},
    {"Mercur", "Mercury", 'C', feld::kMercury, MERC},
    {"Moon", "Moon", 'O', feld::kMoon, MOON},
}};

const PlannerBody& planner_body(int slot) {
  for (const PlannerBody& b : kPlannerBodies) {
    if (b.slot == slot) return b;
  }
  throw std::out_of_range("planner_body: no body in slot " + std::to_string(slot));
}

void compute_body(navcore::STELVAR& v, int slot) {
  const PlannerBody& b = planner_body(slot);
  navcore::GSW_Y_U_GRT_DELTA(v, 0, v.MOZ);
  b.routine(v.MJD, v.GRYT, v.F[feld::kGha][0], v.F[feld::kDeclination][0], v.HP, v.RA);
  navcore::AZIMUT_HR(v, 0);
  navcore::ERWARTETER_KA(v, b.letter, 0, v.HP, v.RA);
  v.F[feld::kBodyEhs][static_cast<std::size_t>(slot)] = v.F[feld::kAltitude][0];
  v.F[feld::kBodyAzimuth][static_cast<std::size_t>(slot)] = v.F[feld::kAzimuth][0];
}

}  // namespace ephemeris
