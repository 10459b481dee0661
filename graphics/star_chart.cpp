/*
 * Paints the sky chart in layers, each over the one before: the cleared screen, the filled disc,
 * circles, course and legend, then stars and bodies. Stars and bodies go from azimuth and altitude
 * to pixels through chart_point, so they share one centre and scale. The symbol routines know only
 * chart points, which lets the legend and the sky use the same ones.
 */
#include "graphics/star_chart.h"

#include <cmath>

#include "graphics/buttons.h"
#include "graphics/stelgraf.h"
#include "navcore/funktion.h"
#include "navcore/pascal.h"
#include "navcore/star_choice.h"

namespace feld = navcore::feld;

namespace graphics {

using navcore::RAD;
using navcore::pascal::Str;

namespace {

constexpr int kYM = (platform::kGraphicsHeight - 1) / 2;  // 239: centre (x and y) and radius
// About 2.66, so the horizon, 90 degrees from the zenith, lands 239 pixels from the centre.
constexpr double kSUM = kYM / 90.0;                       // pixels per degree of zenith distance

// A chart place in whole pixels, held off the screen when wild (a body's ehs or azimuth, the
// course of a damaged document).
int R(double x) { return held_pixel(x); }

// The Venus sign with a stem down to Y - stem_end.
void venus_like(platform::Graphics& g, const navcore::FBTYP& FB, int X, int Y, int stem_end) {
  g.SETLINESTYLE(platform::SOLID_LN, 0, platform::NORM_WIDTH);
  KR_ELLIP(g, X, Y, 3, 3, 0, 360, FB.PL);
  LINE_GM(g, X, Y - 3, X, Y - stem_end, FB.PL);
  // The cross bar sits 6 below the centre, so stem_end has to exceed 6 for the stem to pass
  // through it.
  LINE_GM(g, X - 2, Y - 6, X + 2, Y - 6, FB.PL);
}

}  // namespace

void STERN(platform::Graphics& g, const navcore::FBTYP& FB, int X, int Y, int ART) {
  g.PUTPIXEL(X, g.GETMAXY() - Y, FB.ST);
  KREIS(g, X, Y, 3, ART, FB.ST);
}

void ZEI_MOND(platform::Graphics& g, const navcore::FBTYP& FB, int X, int Y) {
  // KR_ELLIP counts anticlockwise from the top, so 180 to 360 is the right half.
  KR_ELLIP(g, X, Y, 5, 5, 180, 360, FB.PL);
  // The inner edge: an arc of radius 10 about a point 10 to the left passes through X and ends at
  // (X - 1, Y - 5) and (X - 1, Y + 5), beside the tips of the outer half circle.
  KR_ELLIP(g, X - 10, Y, 10, 10, 240, 300, FB.PL);
}

void ZEI_JUPI(platform::Graphics& g, const navcore::FBTYP& FB, int X, int Y) {
  KR_ELLIP(g, X, Y, 5, 3, 0, 360, FB.PL);
  KR_ELLIP(g, X, Y, 2, 2, 0, 360, FB.PL);
}

void ZEI_VENUS(platform::Graphics& g, const navcore::FBTYP& FB, int X, int Y) { venus_like(g, FB, X, Y, 10); }

void ZEI_MERC(platform::Graphics& g, const navcore::FBTYP& FB, int X, int Y) {
  venus_like(g, FB, X, Y, 8);
  // 90 to 270 is the lower half; its lowest point, Y + 3, touches the top of the circle.
  KR_ELLIP(g, X, Y + 6, 3, 3, 90, 270, FB.PL);
}

void ZEI_MARS(platform::Graphics& g, const navcore::FBTYP& FB, int X, int Y) {
  KR_ELLIP(g, X, Y, 3, 3, 0, 360, FB.PL);
  LINE_GM(g, X + 3, Y + 3, X + 7, Y + 7, FB.PL);
  ZOOM(g, 1);
  OUTTEXTXY_GM(g, X + 5, Y + 12, "\xBF", FB.PL);
}

// Altitude 90 falls on the centre, 0 on the rim, and a negative one outside it. Azimuth 90 and
// altitude 60 give r = 30 * 239 / 90 = 79.67, hence (319, 239).
ChartPoint chart_point(double AZ, double GHR) {
  const double r = (90.0 - GHR) * kSUM;
  return {R(kYM + r * std::sin(RAD(AZ))), R(kYM + r * std::cos(RAD(AZ)))};
}

void STERNPOS(platform::Graphics& g, const navcore::FBTYP& FB, double AZ, double GHR, char MARKE) {
  ZOOM(g, 1);
  const ChartPoint p = chart_point(AZ, GHR);
  switch (MARKE) {
    case '0':
      STERN(g, FB, p.x, p.y, 90);
      break;
    case '1':
      STERN(g, FB, p.x, p.y, 30);
      break;
    case '3':
    case '4':
      OUTTEXTXY_GM(g, p.x + 5, p.y, "*", 6);
      break;
    default:
      break;
  }
}

void PLANET_POS(platform::Graphics& g, const navcore::FBTYP& FB, double AZ, double GHR, int NR) {
  ZOOM(g, 1);
  const ChartPoint p = chart_point(AZ, GHR);
  switch (NR) {
    case feld::kMoon:
      ZEI_MOND(g, FB, p.x, p.y);
      break;
    case feld::kVenus:
      ZEI_VENUS(g, FB, p.x, p.y);
      break;
    case feld::kMars:
      ZEI_MARS(g, FB, p.x, p.y);
      break;
    case feld::kJupiter:
      ZEI_JUPI(g, FB, p.x, p.y);
      break;
    case feld::kMercury:
      ZEI_MERC(g, FB, p.x, p.y);
      break;
    default:
      break;
  }
}

void STERNKREISBILD(platform::Graphics& g, const navcore::FBTYP& FB, double RWK) {
  // 1. The screen in the background colour.
  g.SETLINESTYLE(platform::SOLID_LN, 0, platform::NORM_WIDTH);
  CLRMTX(g, 0, 0, g.GETMAXX(), g.GETMAXY(), FB.GRBKGR7);
  // 2. The sky disc.
  g.SETFILLSTYLE(platform::SOLID_FILL, FB.GRBKGR0);
  // Filled before the frame and the circles, which it would otherwise cover.
  g.PIESLICE(kYM, kYM, 0, 360, kYM);
  // 3. The frame.
  screen_frame(g, FB.GRRAHM);
  // 4. The horizon and the altitude circles every 10 degrees (s = 0 repeats the horizon).
  KREIS(g, kYM, kYM, kYM, 5, FB.HRICH);
  // s * 239 / 9 stands for an altitude of s * 10 degrees: s = 1 gives 27 and a radius of 212, s =
  // 8 gives 212 and a radius of 27.
  for (int s = 0; s <= 8; ++s) KREIS(g, kYM, kYM, kYM - R(s * kYM / 9.0), 45, FB.HRICH);
  // 5. The course arrow across the chart.
  const double a = RAD(RWK);
  // Ten pixels short of the rim, because arrow_head adds a tip of 10: course 90 gives XR = 229 and
  // a tip on the rim.
  const int XR = R(std::sin(a) * (kYM - 10)), YR = R(std::cos(a) * (kYM - 10));
  LINE_GM(g, kYM - XR, kYM - YR, kYM + XR, kYM + YR, FB.KURS);
  arrow_head(g, kYM + XR, kYM + YR, RWK, FB.KURS);
  // 6. The course as text.
  OUTTEXTXY_GM(g, 490, 100, "Course: ", FB.KURS);
  OUTTEXTXY_GM(g, 560, 100, Str(RWK, 3, 1), FB.KURS);
  // 7. The observer.
  g.PUTPIXEL(kYM, kYM, FB.GRRAHM);
  LINE_GM(g, kYM, kYM - 4, kYM, kYM + 5, FB.OG);
  LINE_GM(g, kYM - 4, kYM, kYM + 5, kYM, FB.OG);
  ZOOM(g, 1);
  OUTTEXTXY_GM(g, kYM - 4, kYM - 9, "Og", FB.OG);
  // 8. The legend.
  STERN(g, FB, 490, 420, 90);
  OUTTEXTXY_GM(g, 505, 420, "Star", FB.ST);
  STERN(g, FB, 490, 400, 30);
  OUTTEXTXY_GM(g, 505, 400, "recom. Star", FB.ST);
  ZEI_VENUS(g, FB, 490, 380);
  OUTTEXTXY_GM(g, 505, 380, "Venus", FB.PL);
  ZEI_MARS(g, FB, 490, 360);
  OUTTEXTXY_GM(g, 505, 360, "Mars", FB.PL);
  ZEI_MERC(g, FB, 490, 340);
  OUTTEXTXY_GM(g, 505, 340, "Mercur", FB.PL);
  ZEI_MOND(g, FB, 490, 320);
  OUTTEXTXY_GM(g, 505, 320, "Moon", FB.PL);
  ZEI_JUPI(g, FB, 490, 300);
  OUTTEXTXY_GM(g, 505, 300, "Jupiter", FB.PL);
  // 9. The directions.
  ZOOM(g, 2);
  OUTTEXTXY_GM(g, 230, 456, "N", FB.HRICH);
  ZOOM(g, 1);
  OUTTEXTXY_GM(g, 410, 400, "45", FB.HRICH);
  OUTTEXTXY_GM(g, 470, 240, "E", FB.HRICH);
  OUTTEXTXY_GM(g, 410, 70, "135", FB.HRICH);
  OUTTEXTXY_GM(g, 235, 5, "S", FB.HRICH);
  OUTTEXTXY_GM(g, 50, 70, "225", FB.HRICH);
  OUTTEXTXY_GM(g, 5, 240, "W", FB.HRICH);
  OUTTEXTXY_GM(g, 50, 400, "315", FB.HRICH);
}

void draw_star_chart(platform::Graphics& g, const navcore::FBTYP& FB, double RWK, const navcore::STELVAR& v,
                     ChartStars stars) {
  STERNKREISBILD(g, FB, RWK);
  if (stars == ChartStars::kCandidatesToo) {
    for (std::size_t k = 0; k < navcore::kSectors; ++k) {
      // NR1[k] serves as a last index, not a count: 2 visits candidates 0, 1 and 2. The second
      // test holds i below kCandidatesPerSector whatever NR1 says.
      for (int i = 0; i <= v.NR1[k] && i < navcore::kCandidatesPerSector; ++i) {
        const auto c = static_cast<std::size_t>(i);
        if (v.STD[navcore::kCandidateEhs][k][c] > 0) {
          STERNPOS(g, FB, v.STD[navcore::kCandidateAzimuth][k][c], v.STD[navcore::kCandidateEhs][k][c], '0');
        }
      }
    }
  }
  // Both star circles start at the top and 30 divides 90, so the 13 dots drawn here cover the 5 of
  // a candidate at the same place.
  for (std::size_t k = 0; k < navcore::kSectors; ++k) {
    if (v.F[feld::kStarEhs][k] > 0) STERNPOS(g, FB, v.F[feld::kStarAzimuth][k], v.F[feld::kStarEhs][k], '1');
  }
  // n is both the table column and the body number, so the slots from Mars to Moon must stay
  // consecutive.
  for (int n = feld::kMars; n <= feld::kMoon; ++n) {
    const auto c = static_cast<std::size_t>(n);
    if (v.F[feld::kBodyEhs][c] > 0) PLANET_POS(g, FB, v.F[feld::kBodyAzimuth][c], v.F[feld::kBodyEhs][c], n);
  }
}

void TWIL_BILD(uikit::Kit& k, platform::Graphics& g, platform::PrinterPort& lpt, const navcore::STELVAR& v, double RWK,
               ChartStars stars) {
  // Set before graphics mode is tried, so also when that fails, and not set back here.
  k.scr.TEXTCOLOR(k.FB.SCHR7);
  button_screen(k, g, lpt, " Output of graph is not possible .... not enough memory !", kChartButtonsPointer,
                [&] { draw_star_chart(g, k.FB, RWK, v, stars); });
}

}  // namespace graphics
