// rivaz: the sun-sight program. From sextant altitudes of the sun's lower limb it works out the
// lines of position and the fix (two sights: their intersection; more: least squares with the
// fix's random error), shows, plots and prints them, and keeps each run as a document in
// SONNEDAT.DAT. The shell starts it with its parameters and the program letter S.
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/machine.h"
#include "rivaz/commands.h"

namespace {

constexpr const char* kUsage =
    "Usage: rivaz [platform options] [Z=time B=latitude L=longitude V=speed K=course] S\n"
    "The sun-sight program: sights of the sun's lower limb to a fix. Without valid parameters it\n"
    "starts from the latest document of SONNEDAT.DAT in the current directory.\n";

// The menu bar and the commands, until Quit.
void command_loop(rivaz::Rivaz& r) {
  rivaz::RIVAZ_STATE& st = r.st;
  while (st.CH1 != uikit::kEsc) {
    st.CH1 = ' ';
    st.NR_MNUPKTALT = st.NR_MNUPKT;
    if (st.SPERR_4) {
      st.NR_MNUPKT = rivaz::kOutput;
    } else {
      rivaz::show_menu_bar(r);
    }
    if (st.CH1 == uikit::kEsc) {  // Esc on the bar runs the item chosen before again
      st.NR_MNUPKT = st.NR_MNUPKTALT;
      st.CH1 = ' ';
    }
    rivaz::refuse_without_inputs(r);
    r.kit.scr.TEXTCOLOR(r.v.FB.SCHR15);
    switch (st.NR_MNUPKT) {
      case rivaz::kQuit:
        rivaz::quit_command(r);
        break;
      case rivaz::kInput:
        rivaz::input_command(r);
        break;
      case rivaz::kKaTime:
        rivaz::ka_time_command(r);
        break;
      case rivaz::kOutput:
        rivaz::output_command(r);
        break;
      case rivaz::kErase:
        rivaz::erase_command(r);
        break;
      case rivaz::kGraphic:
        rivaz::graphic_command(r);
        break;
      case rivaz::kPrint:
        rivaz::print_command(r);
        break;
      default:
        break;
    }
  }
}

int rivaz_run(platform::Machine& m, const std::vector<std::string>& words) {
  rivaz::Rivaz r(m);
  rivaz::start_sequence(r, words);
  for (;;) {
    try {
      command_loop(r);
      break;
    } catch (const platform::Halt& h) {
      // Alt-X confirmed at a wait of the kit ends the suite; a run with worked-out sights is
      // offered to be stored first, so that it is not lost. When it cannot be stored, the menu
      // comes back.
      if (h.code == 11 && !rivaz::offer_to_store(r)) continue;
      throw;
    }
  }
  uikit::end_working_program(r);
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return platform::run(argc, argv, "rivaz", kUsage, rivaz_run); }
