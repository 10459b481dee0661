// The position-line plot of sun and star sights: centred on the dead-reckoning position of the
// last sight, with the ship's course, every active line of position with its azimuth arrow and
// number, the fix with its error circle or error ellipse, a 2-nautical-mile scale bar and a north
// arrow. The documents program draws the same plot for a stored document.
//
// Chart coordinates (y upwards, see stelgraf.h); the dead-reckoning position is the centre
// XM = GETMAXX div 2, YM = GETMAXY div 2. The scale SUM is pixels per degree of arc (60 NM).
#pragma once

#include <string_view>

#include "navcore/colours.h"
#include "navcore/stelvar.h"
#include "platform/graphics.h"

namespace graphics {

// The scale: every intersection of neighbouring lines (line 0 after the last) on the screen, then
// the fix and its error circle about 160 pixels from the centre when they would fall outside the
// screen or nearer than 120 pixels. Lines 0 .. ASL - STLEX count; the fix is the one the plot
// draws (feld::fix_column of the document: column 3, without an error circle, for up to two
// sights; column 0 with its circle for three or more). Parallel neighbours are skipped; a fix on the
// dead-reckoning position leaves the scale of the intersections, and when nothing sets a scale the
// plot shows 2 NM round the centre at 160 pixels.
void MASZSTAB(const navcore::FELD& F, int ASL, int STLEX, double& SUM);

// Background, thick frame, dead-reckoning mark and the course arrow with its text.
void GRUNDBILD_STERN(platform::Graphics& g, const navcore::FBTYP& FB, double RWK);

// One line of position: the dotted azimuth line with its arrow head and number, the line itself
// at its intercept (degrees) from the centre, the "Og" mark, the scale bar and the north arrow.
void STANDLINIE(platform::Graphics& g, const navcore::FBTYP& FB, double AZ, double DH, double SUM,
                std::string_view NR_TXT);

// The whole picture of the plot (graphics mode on): background, scale, lines, fix cross, error
// ellipse (ELLIPZ = 'J') and error circle (three or more lines). SUM is left set.
void draw_position_line_plot(platform::Graphics& g, const navcore::FBTYP& FB, const navcore::FELD& F, double RWK,
                             int ASL, int STLEX, char ELLIPZ, double& SUM);

}  // namespace graphics
