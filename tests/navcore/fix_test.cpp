#include "navcore/fix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "navcore/funktion.h"

namespace feld = navcore::feld;

namespace {

using navcore::FixStatus;
using navcore::RAD;

struct Line {
  double azimuth;    // degrees
  double intercept;  // nautical miles
};

navcore::STELVAR with_lines(const std::vector<Line>& lines, double phi0, double lambda0, char menue = 'S') {
  navcore::STELVAR v;
  v.MENUE = menue;
  v.ASL = static_cast<int>(lines.size()) - 1;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    v.F[feld::kAzimuth][k] = lines[k].azimuth;
    v.F[feld::kIntercept][k] = lines[k].intercept / 60.0;
  }
  v.F[feld::kDrLatitude][v.ASL] = phi0;
  v.F[feld::kDrLongitude][v.ASL] = lambda0;
  return v;
}

TEST(AnalyticFix, TwoLinesAtRightAngles) {
  // Z1 = 0, Z2 = 90, d1 = 2', d2 = 1' at the equator: 2' north and 1' east.
  auto v = with_lines({{0, 2}, {90, 1}}, 0, 0);
  ASSERT_EQ(navcore::ANALYTISCHER_ORT_RECHNEN(v), FixStatus::Ok);
  EXPECT_NEAR(v.F[feld::kFixLatitude][3], 2.0 / 60, 1e-12);
  EXPECT_NEAR(v.F[feld::kFixLongitude][3], 1.0 / 60, 1e-12);
  EXPECT_NEAR(v.F[feld::kFixDirection][3], 26.57, 0.005);
  EXPECT_NEAR(v.F[feld::kFixDistance][3], 2.24, 0.005);
  EXPECT_EQ(feld::at(v.F, feld::kAxisA), 0.0);
}

TEST(AnalyticFix, NegativeInterceptsMoveAwayFromTheSun) {
  auto v = with_lines({{0, -2}, {90, -1}}, 0, 0);
  ASSERT_EQ(navcore::ANALYTISCHER_ORT_RECHNEN(v), FixStatus::Ok);
  EXPECT_NEAR(v.F[feld::kFixLatitude][3], -2.0 / 60, 1e-12);
  EXPECT_NEAR(v.F[feld::kFixLongitude][3], -1.0 / 60, 1e-12);
  EXPECT_NEAR(v.F[feld::kFixDirection][3], 180 + 26.57, 0.005);
}

TEST(AnalyticFix, DegenerateCases) {
  // Parallel and opposite lines give no fix and write nothing.
  for (double z2 : {30.0, 210.0}) {
    SCOPED_TRACE(z2);
    auto v = with_lines({{30, 1}, {z2, 2}}, 50, 10);
    v.F[feld::kFixLatitude][3] = -99;
    EXPECT_EQ(navcore::ANALYTISCHER_ORT_RECHNEN(v), FixStatus::Parallel);
    EXPECT_EQ(v.F[feld::kFixLatitude][3], -99);
  }
  // A fix due north and due south of the dead-reckoning position.
  auto n = with_lines({{0, 3}, {90, 0}}, 40, -20);
  ASSERT_EQ(navcore::ANALYTISCHER_ORT_RECHNEN(n), FixStatus::Ok);
  EXPECT_NEAR(n.F[feld::kFixDirection][3], 0.0, 1e-9);
  EXPECT_NEAR(n.F[feld::kFixDistance][3], 3.0, 1e-9);
  auto s = with_lines({{0, -3}, {90, 0}}, 40, -20);
  ASSERT_EQ(navcore::ANALYTISCHER_ORT_RECHNEN(s), FixStatus::Ok);
  EXPECT_NEAR(s.F[feld::kFixDirection][3], 180.0, 1e-9);
}

// Lines of wild intercepts (1e20 degrees, as a damaged document held) give a wild fix, but the
// computation ends and the longitude lies in -180..180: it was brought there one turn at a time,
// which did not end.
TEST(AnalyticFix, AWildInterceptEndsWithTheLongitudeInRange) {
  for (const double d : {1e20 * 60, -1e30 * 60}) {
    SCOPED_TRACE(d);
    auto two = with_lines({{30, d}, {120, 1}}, 50, 10);
    ASSERT_EQ(navcore::ANALYTISCHER_ORT_RECHNEN(two), FixStatus::Ok);
    EXPECT_LE(std::fabs(two.F[feld::kFixLongitude][3]), 180.0);
    auto three = with_lines({{30, d}, {120, 1}, {250, 2}}, 50, 10);
    ASSERT_EQ(navcore::ZUFAELLIGER_FEHLER_RECHNEN(three, three.ASL, 0, three.ELIPZ), FixStatus::Ok);
    EXPECT_LE(std::fabs(three.F[feld::kFixLongitude][0]), 180.0);
  }
}

TEST(AnalyticFix, CrossingTheDateLineAndTheEquatorFollowsTheFix) {
  // 3' east of 179 59.0 E is 179 58.0 W (times 1/cos phi at 0.01 degrees north: nearly 1).
  auto v = with_lines({{90, 3}, {0, -1.2}}, 0.01, 179.0 + 59.0 / 60);
  ASSERT_EQ(navcore::ANALYTISCHER_ORT_RECHNEN(v), FixStatus::Ok);
  EXPECT_LT(v.F[feld::kFixLongitude][3], -179.9);
  EXPECT_EQ(navcore::longitude_letter(v.F[feld::kFixLongitude][3]), 'W');
  EXPECT_LT(v.F[feld::kFixLatitude][3], 0);
  EXPECT_EQ(navcore::latitude_letter(v.F[feld::kFixLatitude][3]), 'S');
}

// The least-squares fix must make the sum of squared residuals stationary: the residual vector is
// orthogonal to both unit directions.
void expect_least_squares(const navcore::STELVAR& v, int m) {
  double phi0 = v.F[feld::kDrLatitude][v.ASL];
  double dphi = v.F[feld::kFixLatitude][0] - phi0;
  double dlambda = v.F[feld::kFixLongitude][0] - v.F[feld::kDrLongitude][v.ASL];
  double e = dlambda * std::cos(RAD(phi0 + dphi / 2));
  double gn = 0, ge = 0;
  for (int k = 0; k <= m; ++k) {
    double r = std::cos(RAD(v.F[feld::kAzimuth][k])) * dphi + std::sin(RAD(v.F[feld::kAzimuth][k])) * e -
               v.F[feld::kIntercept][k];
    gn += r * std::cos(RAD(v.F[feld::kAzimuth][k]));
    ge += r * std::sin(RAD(v.F[feld::kAzimuth][k]));
  }
  EXPECT_NEAR(gn, 0, 1e-12);
  EXPECT_NEAR(ge, 0, 1e-12);
}

TEST(LeastSquaresFix, SymmetricLinesCancel) {
  // Azimuths 0, 120, 240 with equal intercepts: the fix is the dead-reckoning position and the
  // error circle is sigma * sqrt(3 / 2.25) = 0.808' for the sun; the ellipse is a circle.
  auto v = with_lines({{0, 2}, {120, 2}, {240, 2}}, 45, 10);
  char ellipz = 0;
  ASSERT_EQ(navcore::ZUFAELLIGER_FEHLER_RECHNEN(v, 2, 0, ellipz), FixStatus::Ok);
  EXPECT_NEAR(v.F[feld::kFixLatitude][0], 45, 1e-12);
  EXPECT_NEAR(v.F[feld::kFixLongitude][0], 10, 1e-12);
  EXPECT_NEAR(v.F[feld::kFixDistance][0], 0, 1e-9);
  EXPECT_NEAR(v.F[feld::kErrorFigures][0], 0.808, 0.0005);
  EXPECT_EQ(ellipz, 'J');
  EXPECT_NEAR(feld::at(v.F, feld::kAxisA), feld::at(v.F, feld::kAxisB), 1e-9);
  EXPECT_TRUE(std::isfinite(feld::at(v.F, feld::kGamma)));
}

TEST(LeastSquaresFix, EllipseAxisIsTheWeakDirection) {
  struct Case {
    std::vector<Line> lines;
  };
  const Case cases[] = {
      {{{10, 1}, {50, -2}, {100, 0.5}}},
      {{{200, 1}, {250, 3}, {330, -1}, {20, 2}}},
      {{{80, 1}, {100, 1.5}, {95, -0.5}}},  // all near east: weak north-south
      {{{0, 1}, {180, 1.5}, {5, -0.5}}},    // all near north: weak east-west
      {{{0, 1}, {90, 2}, {180, -1}, {270, 0.5}, {45, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.front().azimuth);
    auto v = with_lines(c.lines, -30, 150);
    int m = v.ASL;
    char ellipz = 0;
    ASSERT_EQ(navcore::ZUFAELLIGER_FEHLER_RECHNEN(v, m, 0, ellipz), FixStatus::Ok);
    expect_least_squares(v, m);
    // Normal matrix in (north, east).
    double A = 0, B = 0, C = 0;
    for (int k = 0; k <= m; ++k) {
      double cz = std::cos(RAD(v.F[feld::kAzimuth][k])), sz = std::sin(RAD(v.F[feld::kAzimuth][k]));
      A += cz * cz, B += sz * sz, C += cz * sz;
    }
    double W = std::sqrt((A - B) * (A - B) + 4 * C * C);
    double lmin = (A + B - W) / 2;
    double g = RAD(feld::at(v.F, feld::kGamma));
    // The a-axis bearing is an eigenvector of the smallest eigenvalue.
    double un = std::cos(g), ue = std::sin(g);
    EXPECT_NEAR(A * un + C * ue, lmin * un, 1e-9);
    EXPECT_NEAR(C * un + B * ue, lmin * ue, 1e-9);
    EXPECT_GE(feld::at(v.F, feld::kAxisA), feld::at(v.F, feld::kAxisB));
    EXPECT_NEAR(feld::at(v.F, feld::kAxisA), 1.5 * 0.7 / std::sqrt(lmin), 1e-9);
    EXPECT_GE(feld::at(v.F, feld::kGamma), 0);
    EXPECT_LT(feld::at(v.F, feld::kGamma), 360);
  }
}

TEST(LeastSquaresFix, GammaInEachQuadrantWorkedOutByHand) {
  // Three lines through azimuths 0 and 90 and a third Z. By hand, from the sums of the fix:
  //   A = sum cos^2 Z, B = sum sin^2 Z, C = sum cos Z sin Z, W = sqrt((A - B)^2 + 4 C^2),
  //   u1 = asin(2C / W) / 2, v = acos((A - B) / W) / 2 - 90,
  //   gamma = |v| (u1 > 0, v > 0), 180 - |v| (u1 > 0, v < 0), |v| + 180 (u1 < 0, v < 0),
  //           360 - |v| (u1 < 0, v > 0).
  // With Z = 30, 60, 150, 120 the point (A - B, 2C) lies in each quadrant in turn; always
  // A + B = 3 and W = 1, so the axes are a = 1.5 * 0.7' / sqrt((A + B - W) / 2) = 1.05 NM and
  // b = 1.5 * 0.7' / sqrt((A + B + W) / 2) = 1.05 / sqrt 2 NM.
  struct Case {
    double z;
    double gamma;
  };
  const Case cases[] = {
      // A = 1 + 3/4, B = 1/4 + 1, C = +sqrt3/4: A - B = +1/2, 2C = +sqrt3/2; u1 = +30, v = 30 - 90
      {30, 180 - 60},
      // A = 1 + 1/4, B = 3/4 + 1, C = +sqrt3/4: A - B = -1/2; u1 = +30, v = 60 - 90
      {60, 180 - 30},
      // A = 1 + 3/4, B = 1/4 + 1, C = -sqrt3/4: u1 = -30, v = 30 - 90
      {150, 60 + 180},
      // A = 1 + 1/4, B = 3/4 + 1, C = -sqrt3/4: u1 = -30, v = 60 - 90
      {120, 30 + 180},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.z);
    auto v = with_lines({{0, 1}, {c.z, -2}, {90, 0.5}}, 20, -40);
    char ellipz = 0;
    ASSERT_EQ(navcore::ZUFAELLIGER_FEHLER_RECHNEN(v, 2, 0, ellipz), FixStatus::Ok);
    EXPECT_NEAR(feld::at(v.F, feld::kGamma), c.gamma, 1e-9);
    EXPECT_NEAR(feld::at(v.F, feld::kAxisA), 1.05, 1e-9);
    EXPECT_NEAR(feld::at(v.F, feld::kAxisB), 1.05 / std::sqrt(2.0), 1e-9);
  }
}

TEST(LeastSquaresFix, ResidualsFromFourLinesAndErasedLinesDoNotCount) {
  auto v = with_lines({{0, 1}, {90, 2}, {180, 0.5}, {270, -1}, {45, 30}}, 10, 10);
  char ellipz = 0;
  // The fifth line is erased (STLEX = 1): its large intercept must not move the fix.
  ASSERT_EQ(navcore::ZUFAELLIGER_FEHLER_RECHNEN(v, 4, 1, ellipz), FixStatus::Ok);
  // North: the lines of azimuth 0 and 180 put the fix 1' north and 0.5' south: 0.25' north.
  EXPECT_NEAR((v.F[feld::kFixLatitude][0] - 10) * 60, 0.25, 1e-9);
  for (int k = 0; k <= 3; ++k) {
    double cz = std::cos(RAD(v.F[feld::kAzimuth][k])), sz = std::sin(RAD(v.F[feld::kAzimuth][k]));
    double dphi = v.F[feld::kFixLatitude][0] - 10;
    double e = (v.F[feld::kFixLongitude][0] - 10) * std::cos(RAD(10 + dphi / 2));
    EXPECT_NEAR(v.F[feld::kResidual][k], cz * dphi + sz * e - v.F[feld::kIntercept][k], 1e-12) << k;
  }
}

TEST(LeastSquaresFix, StarSightsUseTheLargerSingleLineError) {
  auto sun = with_lines({{0, 2}, {120, 2}, {240, 2}}, 45, 10, 'S');
  auto star = with_lines({{0, 2}, {120, 2}, {240, 2}}, 45, 10, 'F');
  char e1 = 0, e2 = 0;
  navcore::ZUFAELLIGER_FEHLER_RECHNEN(sun, 2, 0, e1);
  navcore::ZUFAELLIGER_FEHLER_RECHNEN(star, 2, 0, e2);
  EXPECT_NEAR(star.F[feld::kErrorFigures][0] / sun.F[feld::kErrorFigures][0], 1.1 / 0.7, 1e-12);
}

TEST(LeastSquaresFix, TwoActiveLinesHaveNoEllipseAndParallelLinesAreRefused) {
  auto v = with_lines({{0, 2}, {90, 1}, {45, 10}}, 0, 0);
  char ellipz = 'N';
  ASSERT_EQ(navcore::ZUFAELLIGER_FEHLER_RECHNEN(v, 2, 1, ellipz), FixStatus::Ok);
  EXPECT_EQ(feld::at(v.F, feld::kAxisA), 0.0);
  EXPECT_EQ(ellipz, 'N');
  EXPECT_NEAR(v.F[feld::kFixLatitude][0], 2.0 / 60, 1e-12);  // the same fix as the analytic method

  auto p = with_lines({{60, 1}, {240, 2}, {60, -1}}, 0, 0);
  p.F[feld::kFixLatitude][0] = -99;
  EXPECT_EQ(navcore::ZUFAELLIGER_FEHLER_RECHNEN(p, 2, 0, ellipz), FixStatus::Parallel);
  EXPECT_EQ(p.F[feld::kFixLatitude][0], -99);
}

}  // namespace
