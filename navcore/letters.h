// The program letters (MENUE): one table of what each letter stands for and of everything the
// programs do differently by it. The shell ends a working program's command line with its letter,
// the documents program takes the letter of the file to show; code asks this table instead of
// comparing letters.
//
// Letter  Stands for                      Program   Data file      Help file      Documents hold
// ------  ------------------------------  --------  -------------  -------------  ----------------
//   A     evening twilight preparation    twilplan  ABBEODAT.DAT   TWILPLAN.TXT   preparation
//   M     morning twilight preparation    twilplan  MOBEODAT.DAT   TWILPLAN.TXT   preparation
//   S     sun sights                      rivaz     SONNEDAT.DAT   rivaz.txt      sights
//   F     star sights                     zirev     STARSDAT.DAT   -              sights
//   K     compass check                   zezuzez   KOMPASS.DAT    kompass.txt    compass check
//   D     star catalogue, printing offer  radoz     -              daten.txt      -
//   O     star catalogue on the screen    radoz     -              daten.txt      -
//
// The star-sight program (zirev) is not part of this suite: the shell starts it and the suite
// reads its documents. The documents program (radoz) keeps the letter of the file it shows in
// MENUE and uses its own help file daten.txt whatever the letter; D and O are its letters for the
// star catalogue OPTSTERN.DAT. The table's order is the order in which the documents program
// looks for the letters in its argument (A, M, S, F, K, D, O: the last one found wins).
#pragma once

#include <array>
#include <string_view>

namespace navcore {

// What a stored document of the letter's data file holds (the layouts: navcore/layout.h).
enum class DocumentKind {
  kNone,         // the letter keeps no data file
  kSights,       // sun or star sights: lines of position and their fix
  kPreparation,  // a twilight preparation: recommended stars, Moon and planets
  kCompass,      // a compass check: readings and compass errors
};

// Which sight rows of the input mask a loaded document fills (D_LESEN).
enum class SightMask { kNone, kSun, kStar };

// Whose temperatures the print-out's voyage block lists.
enum class PrintedTemperatures { kNone, kFirstSight, kEverySight };

// Which twilight the planner prepares.
enum class Twilight { kNone, kMorning, kEvening };

// The notice of the start when no mouse driver is found (the planner has its own).
inline constexpr std::string_view kNoMouseNotice = ">   Mouse is not connected or not available !  <";

struct ProgramLetter {
  char letter = 0;               // the value of MENUE
  std::string_view meaning{};    // what the letter stands for, in English
  std::string_view program{};    // the program that works with it (its executable's name)
  std::string_view data_file{};  // its data file of eight documents; empty: none
  std::string_view help_file{};  // the help text of the program's menu bar; empty: not ours
  // The title of the voyage data screen, completing "Input data for " (empty: no voyage data).
  std::string_view voyage_title{};
  // The title of the print-out's voyage block, completing "> Input values from N" (sights) or
  // "> Input values to the" (the others); the sight print-out's table of lines has it after
  // "> Output values from N".
  std::string_view print_title{};
  // The notice of the start when no mouse driver is found.
  std::string_view no_mouse_notice = kNoMouseNotice;
  DocumentKind document = DocumentKind::kNone;
  SightMask sight_mask = SightMask::kNone;
  PrintedTemperatures printed_temperatures = PrintedTemperatures::kNone;
  Twilight twilight = Twilight::kNone;
  // Star sights: every column is worked out for the time and the dead-reckoning position of the
  // last column ASL (the stars of one observation share them); otherwise each column for its own.
  bool shared_time = false;
  // The single-line standard error of a line of position, minutes of arc: the least-squares
  // fix's circle error radius and error ellipse scale with it.
  double sigma = 0.7;
  // The name every line of the result table shows (SCHREIB_STL puts it into SN); empty: the
  // line's own name SN[k].
  std::string_view screen_line_name{};
  // The name the print-out's list of sights gives every sight; empty: the name given at input
  // (ST_NAMEE[i]).
  std::string_view printed_sight_name{};
  // The name the print-out's table of lines gives every line (put into SN); empty: SN[k].
  std::string_view printed_line_name{};
};

// The letters in the order the documents program searches its argument for them.
extern const std::array<ProgramLetter, 7> kProgramLetters;

// The entry of a letter (case matters: 's' is no program letter). Any other letter gets the
// defaults of ProgramLetter: no program, no data file, no titles, no documents, sigma 0.7',
// nothing shared.
const ProgramLetter& program_letter(char MENUE);

}  // namespace navcore
