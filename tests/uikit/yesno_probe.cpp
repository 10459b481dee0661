// A program that only opens the yes/no window and waits in it: the real-terminal test measures
// what a waiting dialogue costs. Not installed; tests/uikit/tmux_test.cpp starts it in tmux.
// Exit code 0 for yes, 1 for no.
#include "navcore/colours.h"
#include "platform/machine.h"
#include "uikit/kit.h"
#include "uikit/mouse.h"
#include "uikit/reading.h"

int main(int argc, char** argv) {
  return platform::run(argc, argv, "yesno_probe", "yesno_probe: waits in the yes/no window\n",
                       [](platform::Machine& machine, const std::vector<std::string>&) {
                         uikit::Mouse mouse(machine.mouse());
                         mouse.M_INIT();
                         navcore::FBTYP colours = navcore::kDayColours;
                         uikit::Kit kit(machine.screen(), mouse, colours);
                         char ch1 = 0;
                         return uikit::YESNOWIND(kit, "Do you quit this part of the program ?", false, ch1) ? 0 : 1;
                       });
}
