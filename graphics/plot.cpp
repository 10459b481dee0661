/*
 * Draws lines of position round a centre, x east and y north. One scale ties the picture together:
 * MASZSTAB derives it from the table, and the lines, the fix, the ellipse and the circle are all
 * multiplied by it, so it must be known before the first line is drawn. Directions count clockwise
 * from north, hence sine for x and cosine for y.
 */
#include "graphics/plot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "graphics/stelgraf.h"
#include "navcore/funktion.h"
#include "navcore/pascal.h"

namespace feld = navcore::feld;

namespace graphics {

using navcore::RAD;
using navcore::pascal::Str;

namespace {

constexpr int kXM = (platform::kGraphicsWidth - 1) / 2;   // 319
constexpr int kYM = (platform::kGraphicsHeight - 1) / 2;  // 239
// Start of the running minimum, and still there at the end when nothing has set a scale.
constexpr double kNoScale = 5.0e7;

// A chart length in whole pixels, held off the screen when wild (a wild ellipse or intercept).
int R(double x) { return held_pixel(x); }
double sind(double deg) { return std::sin(RAD(deg)); }
double cosd(double deg) { return std::cos(RAD(deg)); }

}  // namespace

// Each line is taken as y = m x + n in degrees. Azimuth 0 with intercept 0.1 gives m = 0, n = 0.1;
// azimuth 45 with intercept 0 gives m = -1, n = 0. They meet at (-0.1, 0.1), which allows 3190
// pixels per degree across and 2390 upwards, and the smaller is kept.
void MASZSTAB(const navcore::FELD& F, int ASL, int STLEX, double& SUM) {
  SUM = kNoScale;
  const int e = ASL - STLEX;
  for (int l = 0; l <= e; ++l) {
    // The last line pairs with the first; a single line pairs with itself and is skipped below.
    int l2 = l == e ? 0 : l + 1;
    double m1 = -std::tan(RAD(F[feld::kAzimuth][l])), n1 = F[feld::kIntercept][l] / cosd(F[feld::kAzimuth][l]);
    double m2 = -std::tan(RAD(F[feld::kAzimuth][l2])), n2 = F[feld::kIntercept][l2] / cosd(F[feld::kAzimuth][l2]);
    double dm = m2 - m1;
    // Neighbours of equal or opposite azimuth have no intersection.
    if (l2 == l || !std::isfinite(dm) || std::fabs(std::sin(RAD(F[feld::kAzimuth][l2] - F[feld::kAzimuth][l]))) < 1e-9)
      continue;
    double x = (n1 - n2) / dm;
    double y = m1 * x + n1;
    if (std::isfinite(x) && x != 0.0) SUM = std::min(SUM, std::fabs(kXM / x));
    if (std::isfinite(y) && y != 0.0) SUM = std::min(SUM, std::fabs(kYM / y));
  }
  // The fix and its error circle where the plot draws them.
  const int k = feld::fix_column(ASL, feld::FixOf::kDocument);
  const double radius = k == feld::kTwoLineFixColumn ? 0.0 : F[feld::kErrorFigures][k];
  const double d = (F[feld::kFixDistance][k] + radius) / 60.0;
  // The fix overrides the intersections: at 12 NM without a circle d is 0.2, a scale of 2390 would
  // put it 478 pixels out, so the scale becomes 800.
  if (d > 0.0 && (d * SUM > kYM || d * SUM < 120.0)) SUM = 160.0 / d;
  if (SUM >= kNoScale) SUM = 160.0 / (2.0 / 60.0);
}

void GRUNDBILD_STERN(platform::Graphics& g, const navcore::FBTYP& FB, double RWK) {
  g.SETBKCOLOR(FB.GRBKGR7);
  g.CLEARDEVICE();
  screen_frame(g, FB.GRRAHM);

  LINE_GM(g, kXM, 235, kXM, 245, FB.OG);
  LINE_GM(g, 315, kYM, 325, kYM, FB.OG);
  ZOOM(g, 1);
  OUTTEXTXY_GM(g, 325, 230, "Og", FB.OG);

  int x1 = R(230 * sind(RWK)), y1 = R(230 * cosd(RWK));
  LINE_GM(g, kXM - x1, kYM - y1, kXM + x1, kYM + y1, FB.KURS);
  arrow_head(g, kXM + x1, kYM + y1, RWK, FB.KURS);
  OUTTEXTXY_GM(g, kXM + x1, kYM + y1, "Course:", FB.KURS);
  std::string course = Str(RWK, 3, 1);
  if (course.size() > 5) course.resize(5);
  OUTTEXTXY_GM(g, kXM + x1 + 70, kYM + y1, course, FB.KURS);
}

// The line runs at right angles to the azimuth through a point DH * SUM pixels along it; a
// negative DH puts that point on the opposite side. With AZ 90, DH 0.05 and SUM 2400 it stands
// upright, 120 pixels right of the centre.
void STANDLINIE(platform::Graphics& g, const navcore::FBTYP& FB, double AZ, double DH, double SUM,
                std::string_view NR_TXT) {
  int a = R((kYM - 20) * sind(AZ)), b = R((kYM - 20) * cosd(AZ));
  g.SETLINESTYLE(platform::DOTTED_LN, 0, platform::NORM_WIDTH);
  LINE_GM(g, kXM - a, kYM - b, kXM + a, kYM + b, FB.AZ8);
  // The line style stays in force, so it goes back to solid before the head and the line of
  // position.
  g.SETLINESTYLE(platform::SOLID_LN, 0, platform::NORM_WIDTH);
  arrow_head(g, kXM + a, kYM + b, AZ, FB.AZ8);
  ZOOM(g, 1);
  OUTTEXTXY_GM(g, kXM + a + 5, kYM + b + 5, NR_TXT, FB.STLNR);

  int xp = R(DH * SUM * sind(AZ)), yp = R(DH * SUM * cosd(AZ));
  int dx = R((g.GETMAXY() - 20) * sind(AZ + 90)), dy = R((g.GETMAXY() - 20) * cosd(AZ + 90));
  LINE_GM(g, kXM + xp - dx, kYM + yp - dy, kXM + xp + dx, kYM + yp + dy, FB.DH);

  OUTTEXTXY_GM(g, kXM + 5, kYM - 10, "Og", FB.OG);

  LINE_GM(g, 10, 7, R(2.0 / 60.0 * SUM + 10), 7, FB.MA);
  OUTTEXTXY_GM(g, R(2.0 / 60.0 * SUM + 13), 11, "2 NM", FB.MA);
  LINE_GM(g, 10, 14, 10, 44, FB.MA);
  LINE_GM(g, 8, 44, 10, 50, FB.MA);
  LINE_GM(g, 12, 44, 10, 50, FB.MA);
  ZOOM(g, 1);
  OUTTEXTXY_GM(g, 8, 58, "N", FB.MA);
}

void draw_position_line_plot(platform::Graphics& g, const navcore::FBTYP& FB, const navcore::FELD& F, double RWK,
                             int ASL, int STLEX, char ELLIPZ, double& SUM) {
  g.SETBKCOLOR(FB.GRBKGR7);
  GRUNDBILD_STERN(g, FB, RWK);
  MASZSTAB(F, ASL, STLEX, SUM);
  for (int i = 0; i <= ASL - STLEX; ++i)
    STANDLINIE(g, FB, F[feld::kAzimuth][i], F[feld::kIntercept][i], SUM, std::to_string(i + 1));

  // The same column as in MASZSTAB, so the scale fits the fix that is drawn.
  const int k = feld::fix_column(ASL, feld::FixOf::kDocument);
  const double r = F[feld::kFixDistance][k] / 60.0;
  const int x = R(r * SUM * sind(F[feld::kFixDirection][k])), y = R(r * SUM * cosd(F[feld::kFixDirection][k]));
  LINE_GM(g, kXM + x - 5, kYM + y, kXM + x + 5, kYM + y, FB.OB);
  LINE_GM(g, kXM + x, kYM + y - 4, kXM + x, kYM + y + 4, FB.OB);
  ZOOM(g, 1);
  OUTTEXTXY_GM(g, kXM + x + 5, kYM + y - 4, "Ob", FB.OB);

  if (ELLIPZ == 'J') {
    const double a = feld::at(F, feld::kAxisA) * SUM / 60.0, b = feld::at(F, feld::kAxisB) * SUM / 60.0,
                 phi = feld::at(F, feld::kGamma);
    g.SETCOLOR(FB.ELIPS);
    // Steps of 5 degrees; the 73rd point falls on the first and closes the curve.
    for (int i = 0; i <= 72; ++i) {
      double s = 5.0 * i;
      double u = a * cosd(s), v = b * sind(s);
      // Turns axis A into direction phi: phi 0 sends u north, phi 90 sends it east.
      double dx = sind(phi) * u - cosd(phi) * v;
      double dy = cosd(phi) * u + sind(phi) * v;
      int px = kXM + x + R(dx), py = g.GETMAXY() - (kYM + y + R(dy));
      g.PUTPIXEL(px, py, FB.ELIPS);
      g.CIRCLE(px, py, 1);
    }
  }
  if (k == feld::kLeastSquaresFixColumn)
    KREIS(g, kXM + x, kYM + y, R(F[feld::kErrorFigures][k] * SUM / 60.0), 2, FB.KREIS);
}

}  // namespace graphics
