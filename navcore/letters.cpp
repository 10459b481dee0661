/*
 * Holds the constant table of program letters and the lookup that turns a letter into its entry.
 * Callers such as D_LESEN take an entry once and branch on its fields, so a difference between
 * letters belongs in the table rather than in a comparison of letters.
 */
#include "navcore/letters.h"

namespace navcore {

namespace {

// The planner's two letters differ only by their twilight.
constexpr ProgramLetter planner(char letter, std::string_view data_file, Twilight twilight) {
  // Any value but kMorning picks the evening texts, while the twilight field keeps the value
  // passed in.
  const bool morning = twilight == Twilight::kMorning;
  return {.letter = letter,
          .meaning = morning ? "morning twilight preparation" : "evening twilight preparation",
          .program = "twilplan",
          .data_file = data_file,
          .help_file = "TWILPLAN.TXT",
          .voyage_title =
              morning ? "the preparation of the morning observation" : "the preparation of the evening observation",
          .print_title = morning ? " preperation of morning observation" : " preperation of evening observation",
          .no_mouse_notice = ">  Mouse is out of order  <",
          .document = DocumentKind::kPreparation,
          .twilight = twilight};
}

}  // namespace

// Designated initialisers must follow the member order of ProgramLetter, and a field left out
// takes its default there: S states sigma 0.7, which is also the default, while F needs its own
// 1.1. Letters must stay unique, since the lookup stops at the first match.
const std::array<ProgramLetter, 7> kProgramLetters{{
    planner('A', "ABBEODAT.DAT", Twilight::kEvening),
    planner('M', "MOBEODAT.DAT", Twilight::kMorning),
    // Related fields on one line, so that each letter reads as one entry.
    // clang-format off
    {.letter = 'S', .meaning = "sun sights",
     .program = "rivaz", .data_file = "SONNEDAT.DAT", .help_file = "rivaz.txt",
     .voyage_title = "the calculation of position with solar lines of position",
     .print_title = " position lines of sun",
     .document = DocumentKind::kSights, .sight_mask = SightMask::kSun,
     .printed_temperatures = PrintedTemperatures::kEverySight, .sigma = 0.7,
     .screen_line_name = " position line ", .printed_sight_name = " observation", .printed_line_name = ".   observation"},
    {.letter = 'F', .meaning = "star sights",
     .program = "zirev", .data_file = "STARSDAT.DAT",
     .voyage_title = "the calculation of position with star lines of position",
     .print_title = " position lines of stars",
     .document = DocumentKind::kSights, .sight_mask = SightMask::kStar,
     .printed_temperatures = PrintedTemperatures::kFirstSight, .shared_time = true, .sigma = 1.1},
    {.letter = 'K', .meaning = "compass check",
     .program = "zezuzez", .data_file = "KOMPASS.DAT", .help_file = "kompass.txt",
     .voyage_title = "the calculation of compass check", .print_title = " check of compass",
     .document = DocumentKind::kCompass},
    // clang-format on
    {.letter = 'D', .meaning = "star catalogue, printing offered", .program = "radoz", .help_file = "daten.txt"},
    {.letter = 'O', .meaning = "star catalogue on the screen", .program = "radoz", .help_file = "daten.txt"},
}};

const ProgramLetter& program_letter(char MENUE) {
  // Static because the function returns a reference, which must outlive the call. Its letter is 0,
  // not the one asked for, and its document is kNone, so D_LESEN skips the sight and compass steps
  // for it.
  static const ProgramLetter kNone{};
  for (const ProgramLetter& p : kProgramLetters) {
    // For 'F' the loop passes A, M and S and returns the fourth entry itself, not a copy.
    if (p.letter == MENUE) return p;
  }
  return kNone;
}

}  // namespace navcore
