// twilplan: the twilight planner. For the morning or evening star sights it works out the time
// window between nautical and civil twilight for the ship's dead-reckoning position, proposes
// the brightest star in each 45-degree sector with its expected sextant altitude and azimuth,
// computes the Moon and the planets, draws the star chart, prints the plan, and keeps it as a
// document in MOBEODAT.DAT (morning) or ABBEODAT.DAT (evening). The shell starts it with its
// parameters and the letter M or A.
#include <string>
#include <vector>

#include "platform/machine.h"
#include "twilplan/commands.h"

namespace {

constexpr const char* kUsage =
    "Usage: twilplan [platform options] [Z=time B=latitude L=longitude V=speed K=course] M|A\n"
    "The twilight planner: the window of the morning (M) or evening (A) star sights, the\n"
    "recommended stars, the Moon and the planets, the star chart. Without valid parameters it\n"
    "starts from the latest document of MOBEODAT.DAT or ABBEODAT.DAT in the current directory.\n";

int twilplan_run(platform::Machine& m, const std::vector<std::string>& words) {
  twilplan::Twilplan r(m);
  twilplan::TWILPLAN_STATE& st = r.st;
  twilplan::start_sequence(r, words);
  while (st.CH1 != uikit::kEsc) {
    st.CH1 = ' ';
    st.NR_MNUPKTALT = st.NR_MNUPKT;
    if (st.TIME_OK == 1) {
      twilplan::show_menu_bar(r);
    } else {
      st.NR_MNUPKT = twilplan::kTime;  // after Input: the window at once
    }
    if (st.CH1 == uikit::kEsc) {  // Esc on the bar runs the command chosen before again
      st.NR_MNUPKT = st.NR_MNUPKTALT;
      st.CH1 = ' ';
    }
    r.kit.scr.TEXTCOLOR(r.v.FB.SCHR15);
    switch (st.NR_MNUPKT) {
      case twilplan::kQuit:
        twilplan::quit_command(r);
        break;
      case twilplan::kInput:
        twilplan::input_command(r);
        break;
      case twilplan::kTime:
        twilplan::time_command(r);
        break;
      case twilplan::kStars:
        twilplan::stars_command(r, 'F');
        break;
      case twilplan::kMoonPlanets:
        twilplan::stars_command(r, 'P');
        break;
      case twilplan::kGraphic:
        twilplan::graphic_command(r);
        break;
      case twilplan::kPrint:
        twilplan::print_command(r);
        break;
      default:
        break;
    }
  }
  uikit::end_working_program(r);
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return platform::run(argc, argv, "twilplan", kUsage, twilplan_run); }
