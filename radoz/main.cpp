// radoz: the documents program. It shows the documents the other programs stored (the last
// eight sun-sight, star-sight, morning and evening preparation or compass-check runs, one data
// file at a time): the list of the eight, a document's summary, its results as its program
// showed them, its plot or star chart again, and its protocol printed again. With the letters O
// and D it shows (and prints) the star catalogue instead. The shell starts it with the letter of
// the file as its last word.
#include <string>
#include <vector>

#include "platform/machine.h"
#include "radoz/commands.h"

namespace {

constexpr const char* kUsage =
    "Usage: radoz [platform options] LETTER\n"
    "The documents program: the stored documents of one data file of the current directory,\n"
    "chosen by the last letter of A (ABBEODAT.DAT), M (MOBEODAT.DAT), S (SONNEDAT.DAT),\n"
    "F (STARSDAT.DAT), K (KOMPASS.DAT) in LETTER; O shows the star catalogue OPTSTERN.DAT,\n"
    "D shows it and offers to print it (also without a letter: O).\n";

int radoz_run(platform::Machine& m, const std::vector<std::string>& words) {
  radoz::Radoz r(m);
  radoz::RADOZ_STATE& st = r.st;
  radoz::start_sequence(r, words);
  while (st.CH1 != uikit::kEsc) {
    st.CH1 = ' ';
    if (!st.SPERR_2 && !st.SPERR_3) {
      radoz::show_menu_bar(r);
      // Esc on the bar is the Quit command.
      if (st.CH1 == uikit::kEsc) st.NR_MNUPKT = radoz::kQuit;
    } else {
      st.NR_MNUPKT = st.SPERR_2 ? radoz::kInputData : radoz::kOutputData;
    }
    r.kit.scr.TEXTCOLOR(r.v.FB.SCHR15);
    switch (st.NR_MNUPKT) {
      case radoz::kQuit:
        radoz::quit_command(r);
        break;
      case radoz::kCalcFrom:
        radoz::calc_from_command(r);
        break;
      case radoz::kInputData:
        radoz::input_data_command(r);
        break;
      case radoz::kOutputData:
        radoz::output_data_command(r);
        break;
      case radoz::kGraphic:
        radoz::graphic_command(r);
        break;
      case radoz::kPrint:
        radoz::print_command(r);
        break;
      default:
        break;
    }
  }
  radoz::end_of_run(r);
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return platform::run(argc, argv, "radoz", kUsage, radoz_run); }
