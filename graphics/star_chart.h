// The star chart of a twilight observation: the sky as a disc with the horizon as its rim and the
// zenith in the centre (north up, east right, zenith distance to scale), with the altitude
// circles, the direction labels, the ship's course as an arrow, the observer, the candidate and
// recommended stars, the Moon and the planets, a legend, and the "Print" / "Quit" buttons. The
// planner shows it for its plan; the documents program draws it for a stored preparation (which
// keeps no candidates).
//
// Chart coordinates (y upwards, see stelgraf.h); the chart's centre is (YM, YM) with
// YM = GETMAXY div 2 (239), its radius YM pixels, SUM = YM / 90 pixels per degree of zenith
// distance. Colours are those of the colour record (navcore/colours.h): GRBKGR7 the screen,
// GRBKGR0 the sky disc, GRRAHM the frame and the centre pixel, HRICH the horizon, the altitude
// circles and the directions, KURS the course, OG the observer, ST the stars, PL the Moon and
// the planets, GRTXT the buttons.
#pragma once

#include "navcore/colours.h"
#include "navcore/stelvar.h"
#include "platform/graphics.h"
#include "platform/printer.h"
#include "uikit/kit.h"

namespace graphics {

// STERN: a star at chart (X, Y): a pixel, and a dotted circle of radius 3 with a dot every ART
// degrees (90: a candidate, 5 dots; 30: a recommended star, 13 dots), in ST.
void STERN(platform::Graphics& g, const navcore::FBTYP& FB, int X, int Y, int ART);

// The body symbols at chart (X, Y), in PL: a crescent (Moon), an ellipse with a circle inside
// (Jupiter), the sign of Venus (circle, stem and cross), of Mercury (Venus's with a shorter stem
// and a half circle on top) and of Mars (circle, shaft and the CP437 character 191 as its head).
void ZEI_MOND(platform::Graphics& g, const navcore::FBTYP& FB, int X, int Y);
void ZEI_JUPI(platform::Graphics& g, const navcore::FBTYP& FB, int X, int Y);
void ZEI_VENUS(platform::Graphics& g, const navcore::FBTYP& FB, int X, int Y);
void ZEI_MERC(platform::Graphics& g, const navcore::FBTYP& FB, int X, int Y);
void ZEI_MARS(platform::Graphics& g, const navcore::FBTYP& FB, int X, int Y);

// The chart point of azimuth AZ and altitude GHR (degrees): x = Round(YM + (90 - GHR) SUM sin AZ),
// y = Round(YM + (90 - GHR) SUM cos AZ).
struct ChartPoint {
  int x = 0, y = 0;
};
ChartPoint chart_point(double AZ, double GHR);

// STERNPOS: a star at azimuth AZ and altitude GHR: MARKE '0' a candidate (STERN 90), '1' a
// recommended star (STERN 30), '3' and '4' the text "*" in colour 6 five pixels to the right;
// other marks draw nothing. Text size 1 is set first.
void STERNPOS(platform::Graphics& g, const navcore::FBTYP& FB, double AZ, double GHR, char MARKE);

// PLANET_POS: the symbol of body slot NR (0 Mars, 1 Venus, 2 Jupiter, 3 Mercury, 4 Moon) at
// azimuth AZ and altitude GHR. Text size 1 is set first.
void PLANET_POS(platform::Graphics& g, const navcore::FBTYP& FB, double AZ, double GHR, int NR);

// STERNKREISBILD: the empty chart: the screen in GRBKGR7, the sky disc, the thick frame, the
// horizon (a dot every 5 degrees) and the altitude circles every 10 degrees (a dot every 45), the
// course RWK (degrees) as an arrow across the chart with "Course: " and its value at (490, 100),
// the observer's cross with "Og", the legend from (490, 420) down, and the directions N, 45, E,
// 135, S, 225, W, 315.
void STERNKREISBILD(platform::Graphics& g, const navcore::FBTYP& FB, double RWK);

// Which stars the chart shows.
enum class ChartStars {
  kCandidatesToo,   // the plan in force: every candidate of the sector lists, then the
                    // recommended stars over them
  kRecommendedOnly  // a stored preparation: the recommended stars (a document keeps no lists)
};

// The whole picture (graphics mode on): STERNKREISBILD, then (kCandidatesToo) every candidate
// i = 0..NR1[k] of every sector with an ehs STD[1][k][i] above 0, every recommended star with an
// ehs F[kStarEhs][k] above 0, and every body with an ehs F[kBodyEhs][n] above 0. Nothing in v is
// changed.
void draw_star_chart(platform::Graphics& g, const navcore::FBTYP& FB, double RWK, const navcore::STELVAR& v,
                     ChartStars stars);

// TWIL_BILD: the Graphic command's chart.
//
// Given:    v       the plan in force (or the state restored from a stored preparation)
//           RWK     the course of the voyage data, degrees
// Notes:
//  1. Graphics mode is entered with adapter detection; when that fails the red notice
//     " Output of graph is not possible .... not enough memory !" is shown and nothing else
//     happens.
//  2. The picture is draw_star_chart's; the buttons are print_quit_buttons' with the pointer kept
//     on their left part (kChartButtonsPointer): "P" prints the chart as a hard copy and closes
//     it, "Q", Esc or Return close it, any other key leaves it open.
//  3. Afterwards text size 0, the pointer hidden, graphics mode closed: the text screen shows
//     again as it was (its cells are never touched by the graphics).
void TWIL_BILD(uikit::Kit& k, platform::Graphics& g, platform::PrinterPort& lpt, const navcore::STELVAR& v, double RWK,
               ChartStars stars = ChartStars::kCandidatesToo);

}  // namespace graphics
