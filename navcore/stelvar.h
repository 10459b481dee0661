// The shared voyage state of one program run: the voyage data of the current document, the
// document buffer, the body table F and the small per-slot arrays around it, the counters and
// modes. One object per run, created by the program's main and passed by reference to the
// routines that read or write it; a test builds a fresh one in one line.
//
// Units and signs throughout: angles in degrees, latitude north positive, longitude east
// positive, times in decimal hours of UT1, distances in nautical miles, temperatures in degC,
// speeds in knots. Everything starts as zero (strings empty).
#pragma once

#include <array>
#include <string>

#include "navcore/colours.h"
#include "navcore/document.h"
#include "navcore/feld.h"

namespace navcore {

// Mask data records: the field texts of an input mask, in mask order.
using EINGDSTYP = std::array<std::string, 15>;  // voyage data (day .. height of eye)
// The field lengths of the voyage mask: day, month, year, hour, minute, second, latitude degrees,
// minutes, N/S, longitude degrees, minutes, E/W, speed, course, height of eye.
inline constexpr std::array<std::size_t, 15> kVoyageFieldLengths = {2, 2, 4, 2, 2, 2, 2, 5, 1, 3, 5, 1, 4, 5, 4};
using EINGSOND = std::array<std::string, 7>;  // one sun sight (h, min, s, deg, min, water, air)
using EINGSTD = std::array<std::string, 5>;   // one star sight (name, min, s, deg, min)
using KPDATEN = std::array<std::string, 4>;   // compass readings

// STNR of no chosen line of position.
inline constexpr int kNoLineChosen = 10;

struct STELVAR {
  // Voyage data.
  double TAG = 0, MONAT = 0, JAHR = 0;   // day, month, year
  double ORTSZEIT = 0;                   // time of the dead-reckoning position, hours UT1
  double BG = 0, LG = 0;                 // dead-reckoning latitude, longitude
  char NBG = 0, NLG = 0;                 // 'N'/'S', 'E'/'W' as entered
  double VS = 0;                         // speed, knots
  double RWK = 0;                        // true course, degrees
  double AH = 0;                         // height of eye, metres
  double H = 0, MI = 0, SE = 0, ST = 0;  // scratch hour, minute, second, decimal time

  // Computed time base (sun routine) and body values (Moon and planet routines).
  double MJD = 0;   // modified Julian day, UT
  double T = 0;     // MJD - 51544.5
  double GRYT = 0;  // Greenwich hour angle of Aries, degrees
  double MOZ = 0;   // local mean time of the sun's meridian passage, hours
  double HP = 0;    // horizontal parallax, minutes of arc
  double RA = 0;    // semi-diameter, minutes of arc

  FELD F{};
  std::array<std::array<char, 8>, 4>
      N{};                                // N[0][c] 'N'/'S' of F[kDrLatitude][c], N[1][c] 'E'/'W' of F[kDrLongitude][c]
  std::array<std::string, 9> SN{};        // name shown for column c (up to 20 characters)
  std::array<std::string, 9> ST_NAMEE{};  // name given at input
  std::array<double, 9> WT{};             // water temperature of column c, degC
  std::array<double, 9> LT{};             // air temperature of column c, degC
  std::array<int, 8> NR1{};               // catalogue numbers of chosen bodies
  std::array<std::array<std::string, 11>, 9> STN{};            // planner star lists
  std::array<std::array<std::array<double, 11>, 9>, 3> STD{};  // planner star values
  std::array<char, 9> GESTIRN{};                               // body kind letters

  // Counters and modes.
  int ASL = 0;       // index of the last used column
  int STLEX = 0;     // number of erased lines of position
  int STNR = 0;      // chosen line or body number (kNoLineChosen: none)
  int S = 0;         // column being computed
  int LFD = 0;       // record number of the latest document in the data file
  int READDISK = 0;  // 0 empty new input, 1 from the latest document, 2 new input prefilled
  char MENUE = 0;    // program letter: 'S', 'F', 'M', 'A', 'K'
  char ELIPZ = 0;    // 'J' when an error ellipse exists
  char FALL = 0;     // bearing object case '1'..'8'
  char PL = 0;       // planet choice
  int ANZAHL = 0, NRPL = 0;
  std::array<double, 11> ZAHL{};  // [1..10]; 1..5 = time, latitude, longitude, speed, course
  std::string FBK_STR;            // speed-error-correction letter
  std::string TAG_NACHT;          // day/night text of the configuration

  // Files and buffers.
  std::string DATEINAME;  // data file name
  EINGABE EINGABEDATEN;   // the document buffer
  ZIREV FIXSTERN;         // one star record

  // Dialogue records of the input masks.
  EINGDSTYP STELO_EING{};
  std::array<EINGSOND, 8> SON_EING{};  // rows 1..8 are [0..7]
  std::array<EINGSTD, 8> STD_EING{};
  KPDATEN EINGABEKPDATEN{};

  // Colours of the run (the day table until the configuration says otherwise).
  FBTYP FB = kDayColours;
};

}  // namespace navcore
