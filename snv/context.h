// One run of the shell: the machine it runs on, the mouse module over the machine's driver, and
// the state of the shell's modules (configuration record, graphics adapter, windows, pop-ups,
// menu engine). Created once by the program and passed by reference; there is no global.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/machine.h"
#include "snv/pulldown.h"
#include "snv/support.h"
#include "snv/windows.h"
#include "uikit/mouse.h"

namespace snv {

// A pop-up: its window and the attribute to give back when it closes.
struct Popup {
  int window = 0;
  std::uint8_t attr = 0x07;
};

struct Shell {
  explicit Shell(platform::Machine& machine)
      : m(machine), scr(machine.screen()), mouse(machine.mouse()), graf(graf_start(machine.graphics())) {
    INITCONFIGURATION(CFG);
  }
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  platform::Machine& m;
  platform::Screen& scr;
  uikit::Mouse mouse;

  CFGTYPE CFG;  // CFG.F.TAG: true = day colours
  Graf graf;

  WindowStack windows;
  std::vector<Popup> popups;  // TDIALBOX's stack, the top last
  std::uint8_t start_attr = 0x07;

  PullDownState pd;
};

}  // namespace snv
