// zezuzez: the compass check. From the gyro and magnetic compass readings at the moment of a
// bearing of the sun, a star, the Moon, a planet or a landmark it works out the object's true
// azimuth for the dead-reckoning position and from it the gyro error, the gyro's speed-error
// correction, the true course, the magnetic compass's error and its deviation; shows and prints
// them, and keeps each check as a document in KOMPASS.DAT. The shell starts it with its
// parameters and the program letter K.
#include <string>
#include <vector>

#include "platform/machine.h"
#include "zezuzez/commands.h"

namespace {

constexpr const char* kUsage =
    "Usage: zezuzez [platform options] [Z=time B=latitude L=longitude V=speed K=course] K\n"
    "The compass check: gyro and magnetic compass against the true azimuth of a body or the true\n"
    "bearing of a landmark. Without valid parameters it starts from the latest document of\n"
    "KOMPASS.DAT in the current directory.\n";

void command_loop(zezuzez::Zezuzez& z) {
  zezuzez::ZEZUZEZ_STATE& st = z.st;
  while (st.CH1 != uikit::kEsc) {
    st.CH1 = ' ';
    st.NR_MNUPKTALT = st.NR_MNUPKT;
    if (st.SPERR_4) {
      st.NR_MNUPKT = zezuzez::kBearing;
    } else {
      zezuzez::show_menu_bar(z);
    }
    zezuzez::refuse_without_bearing(z);
    if (st.CH1 == uikit::kEsc) {  // Esc on the bar runs the item chosen before again
      st.NR_MNUPKT = st.NR_MNUPKTALT;
      st.CH1 = ' ';
    }
    z.kit.scr.TEXTCOLOR(z.v.FB.SCHR15);
    switch (st.NR_MNUPKT) {
      case zezuzez::kQuit:
        zezuzez::quit_command(z);
        break;
      case zezuzez::kInput:
        zezuzez::input_command(z);
        break;
      case zezuzez::kBearing:
        zezuzez::bearing_command(z);
        break;
      case zezuzez::kObjekt:
        zezuzez::object_command(z);
        break;
      case zezuzez::kResult:
        zezuzez::result_command(z);
        break;
      case zezuzez::kPrint:
        zezuzez::print_command(z);
        break;
      default:
        break;
    }
  }
}

int zezuzez_run(platform::Machine& m, const std::vector<std::string>& words) {
  zezuzez::Zezuzez z(m);
  zezuzez::start_sequence(z, words);
  for (;;) {
    try {
      command_loop(z);
      break;
    } catch (const platform::Halt& h) {
      // Alt-X confirmed at a wait of the kit ends the suite; a bearing of this run is offered to
      // be stored first, so that it is not lost. When it cannot be stored, the menu comes back.
      if (h.code == 11 && !zezuzez::offer_to_store(z)) continue;
      throw;
    }
  }
  uikit::end_working_program(z);
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return platform::run(argc, argv, "zezuzez", kUsage, zezuzez_run); }
