// The colour record of the programs: text colours (0 black .. 15 white) and, for the RAHM words,
// text attributes (background * 16 + foreground), from one of two tables, day and night,
// chosen by the configuration file.
#pragma once

#include <cstdint>

namespace navcore {

struct FBTYP {
  std::uint8_t BKGR0, BKGR1, BKGR7, BKGR4;
  std::uint8_t SCHR2, SCHR7, SCHR8, SCHR10, SCHR11, SCHR13, SCHR14, SCHR15;
  std::uint8_t PL, GRRAHM, GRBKGR7, GRBKGR0;
  std::uint8_t HRICH, GRTXT, ST, KURS, OB, OG, DH, AZ8, MA, STLNR, ELIPS, KREIS;
  std::uint16_t RAHM, RAHM1, RAHM2, RAHM3, RAHM4, RAHM5, RAHM6;
};

inline constexpr FBTYP kDayColours{
    0,  1,  7,  4,                               // BKGR0 BKGR1 BKGR7 BKGR4
    2,  7,  8,  10, 11, 13, 14, 15,              // SCHR2 SCHR7 SCHR8 SCHR10 SCHR11 SCHR13 SCHR14 SCHR15
    14, 3,  1,  0,                               // PL GRRAHM GRBKGR7 GRBKGR0
    11, 13, 14, 10, 13, 9,  7,  8,  7, 4, 2, 5,  // HRICH GRTXT ST KURS OB OG DH AZ8 MA STLNR ELIPS KREIS
    14, 9,  25, 26, 13, 31, 31};                 // RAHM RAHM1 .. RAHM6

inline constexpr FBTYP kNightColours{0,  0,  10, 2, 2, 2, 0, 10, 10, 10, 10, 7, 10, 2,  0,  0,  10, 4,
                                     10, 10, 13, 9, 7, 2, 7, 4,  2,  3,  10, 2, 2,  15, 10, 42, 10};

}  // namespace navcore
