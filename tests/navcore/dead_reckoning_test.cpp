#include "navcore/dead_reckoning.h"

#include <gtest/gtest.h>

namespace feld = navcore::feld;

namespace {

using navcore::STELVAR;
using navcore::VORKOPPELN_RIVAZ;
using navcore::VORKOPPELN_STERN;

struct Case {
  const char* what;
  double BG, LG, ORTSZEIT, VS, RWK, t;  // voyage data and the time of the column
  double lat, lon;                      // expected position
  char ns, ew;                          // expected letters; 0: not checked
};

// The cases of the running fix, and one general case worked apart from this code:
// d = 0.5 deg, dphi = 0.5 cos 45, phim = 50 + dphi / 2, dlambda = 0.5 sin 45 / cos phim.
// Along the equator the latitude stays 0 to within the rounding of cos 90 (with the system's pi
// a few 1e-14 to either side), so its letter is not checked there.
const Case kCases[] = {
    {"speed 0 keeps the voyage position", 54.25, 10.5, 12.0, 0.0, 123.0, 17.0, 54.25, 10.5, 'N', 'E'},
    {"course 90, 12 kt, 2 h on the equator", 0.0, 0.0, 10.0, 12.0, 90.0, 12.0, 0.0, 0.4, 0, 'E'},
    {"course 0, 6 kt, 1 h before", 20.0, -30.0, 10.0, 6.0, 0.0, 9.0, 19.9, -30.0, 'N', 'W'},
    {"across the 180th meridian eastwards", 0.0, 179.9, 10.0, 12.0, 90.0, 12.0, 0.0, -179.7, 0, 'W'},
    {"across the 180th meridian westwards", 0.0, -179.9, 10.0, 12.0, 270.0, 12.0, 0.0, 179.7, 0, 'E'},
    {"into the southern hemisphere", 0.05, 5.0, 10.0, 6.0, 180.0, 11.0, -0.05, 5.0, 'S', 'E'},
    {"after midnight the run goes back almost a day", 0.0, 0.0, 23.9, 10.0, 0.0, 0.1, -23.8 * 10.0 / 60.0, 0.0, 'S',
     'E'},
    {"course 45, 10 kt, 3 h at 50 N", 50.0, 0.0, 1.0, 10.0, 45.0, 4.0, 50.353553390593, 0.552063975107, 'N', 'E'},
};

TEST(DeadReckoning, OneColumn) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    STELVAR v;
    v.BG = c.BG;
    v.LG = c.LG;
    v.ORTSZEIT = c.ORTSZEIT;
    v.VS = c.VS;
    v.RWK = c.RWK;
    v.F[feld::kTime][6] = c.t;
    VORKOPPELN_STERN(v, 6);
    EXPECT_NEAR(v.F[feld::kDrLatitude][6], c.lat, 1e-9);
    EXPECT_NEAR(v.F[feld::kDrLongitude][6], c.lon, 1e-8);
    if (c.ns) {
      EXPECT_EQ(v.N[0][6], c.ns);
    }
    EXPECT_EQ(v.N[1][6], c.ew);
  }
}

// Along a parallel 0.01 degrees from the pole, 35 kt for 10 h make some 33000 degrees of
// longitude: one turn off left it far out of range; whole turns off bring it into -180..180.
TEST(DeadReckoning, ARunOfManyTurnsNearAPoleEndsInRange) {
  for (const double BG : {89.99, -89.99}) {
    SCOPED_TRACE(BG);
    STELVAR v;
    v.BG = BG;
    v.LG = 10.0;
    v.ORTSZEIT = 2.0;
    v.VS = 35.0;
    v.RWK = 90.0;
    v.F[feld::kTime][0] = 12.0;
    VORKOPPELN_STERN(v, 0);
    const double lon = v.F[feld::kDrLongitude][0];
    EXPECT_GE(lon, -180.0);
    EXPECT_LE(lon, 180.0);
    EXPECT_EQ(v.N[1][0], lon < 0 ? 'W' : 'E');
  }
}

TEST(DeadReckoning, AllUsedColumnsAndNoOther) {
  STELVAR v;
  v.BG = 0.0;
  v.LG = 0.0;
  v.ORTSZEIT = 10.0;
  v.VS = 12.0;
  v.RWK = 90.0;
  v.ASL = 2;
  for (int c = 0; c < 8; ++c) {
    v.F[feld::kTime][c] = 10.0 + c;
    v.F[feld::kDrLatitude][c] = v.F[feld::kDrLongitude][c] = -999.0;
  }
  VORKOPPELN_RIVAZ(v);
  for (int c = 0; c <= 2; ++c) EXPECT_NEAR(v.F[feld::kDrLongitude][c], 0.2 * c, 1e-12) << c;
  for (int c = 3; c < 8; ++c) {
    EXPECT_EQ(v.F[feld::kDrLatitude][c], -999.0) << c;
    EXPECT_EQ(v.F[feld::kDrLongitude][c], -999.0) << c;
  }
  v.ASL = 8;
  EXPECT_THROW(VORKOPPELN_RIVAZ(v), std::out_of_range);
}

}  // namespace
