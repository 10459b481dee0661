#include "navcore/altaz.h"

#include <gtest/gtest.h>

namespace feld = navcore::feld;

namespace {

using navcore::AZIMUT_HR;
using navcore::STELVAR;

struct AltAz {
  double Hc, Zn;
};

AltAz altaz(double phi, double lon, double dec, double gha) {
  STELVAR v;
  v.MENUE = 'S';
  v.F[feld::kDrLatitude][2] = phi;
  v.F[feld::kDrLongitude][2] = lon;
  v.F[feld::kDeclination][2] = dec;
  v.F[feld::kGha][2] = gha;
  AZIMUT_HR(v, 2);
  return {v.F[feld::kAltitude][2], v.F[feld::kAzimuth][2]};
}

TEST(AltAz, WorkedExamplesInEveryQuadrant) {
  struct Case {
    double phi, lon, dec, gha, Hc, Zn;
  };
  // The first three are the worked examples of the navigational triangle (phi 45, delta 20 at
  // t 330 and t 30; GHA 10 with longitude 40 W gives t 330). The others come from the cosine
  // formula and the two-argument arctangent form of the azimuth, worked apart from this code.
  const Case cases[] = {
      {45, 0, 20, 330, 54.81, 125.38},    {45, 0, 20, 30, 54.81, 234.62},
      {45, -40, 20, 10, 54.81, 125.38},   {45, 0, 60, 300, 52.106, 44.830},  // north-east: q > 0, t > 180
      {45, 0, 60, 60, 52.106, 315.170},                                      // north-west
      {-30, 0, -10, 315, 43.622, 74.143},  // southern observer, body north of her, to the east
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "phi " << c.phi << " dec " << c.dec << " gha " << c.gha << " lon " << c.lon);
    AltAz r = altaz(c.phi, c.lon, c.dec, c.gha);
    EXPECT_NEAR(r.Hc, c.Hc, 0.005);
    EXPECT_NEAR(r.Zn, c.Zn, 0.005);
  }
}

TEST(AltAz, OnTheMeridianAndThePrimeVertical) {
  struct Case {
    const char* what;
    double phi, dec, t, Hc, Zn;
  };
  const Case cases[] = {
      {"upper transit south of the zenith", 45, 20, 0, 65, 180},
      {"upper transit north of the zenith", 10, 20, 0, 80, 0},
      {"upper transit, southern observer, body to the north", -30, -10, 360, 70, 0},
      {"upper transit in the zenith", 20, 20, 0, 90, 180},
      {"lower transit below the north pole", 60, 50, 180, 20, 0},
      {"lower transit below the south pole", -60, -50, 180, 20, 180},
      {"equator body from the equator, rising", 0, 0, 270, 0, 90},
      {"equator body from the equator, setting", 0, 0, 45, 45, 270},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AltAz r = altaz(c.phi, 0, c.dec, c.t);
    EXPECT_NEAR(r.Hc, c.Hc, 1e-9);
    EXPECT_EQ(r.Zn, c.Zn);
  }
}

TEST(AltAz, NearTheMeridianTheAzimuthApproachesTheMeridianValue) {
  // Just east and west of an upper transit south of the zenith: about 180 from either side.
  EXPECT_NEAR(altaz(45, 0, 20, 360 - 1e-6).Zn, 180.0, 1e-5);
  EXPECT_NEAR(altaz(45, 0, 20, 1e-6).Zn, 180.0, 1e-5);
  // Just off a lower transit below the north pole: about 0 (or 360).
  double z = altaz(60, 0, 50, 180 + 1e-6).Zn;
  EXPECT_TRUE(z < 1e-4 || z > 360 - 1e-4) << z;
}

TEST(AltAz, StarModeUsesThePositionOfTheLastColumn) {
  STELVAR v;
  v.MENUE = 'F';
  v.ASL = 4;
  v.F[feld::kDrLatitude][4] = 45;
  v.F[feld::kDrLongitude][4] = 0;
  v.F[feld::kDrLatitude][1] = -70;  // a different position in the column itself: not used
  v.F[feld::kDrLongitude][1] = 100;
  v.F[feld::kDeclination][1] = 20;
  v.F[feld::kGha][1] = 330;
  AZIMUT_HR(v, 1);
  EXPECT_NEAR(v.F[feld::kAltitude][1], 54.81, 0.005);
  EXPECT_NEAR(v.F[feld::kAzimuth][1], 125.38, 0.005);
}

}  // namespace
