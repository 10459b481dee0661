// The shell's modules on a headless machine inside the test (tests/support/machine_run.h): the
// shell's run over the machine.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "platform/machine.h"
#include "snv/context.h"
#include "tests/support/machine_run.h"

namespace snvtest {

class ShellRun : public test_support::MachineRun {
 protected:
  ShellRun() : MachineRun("stelnav_snv_") {}

  void TearDown() override {
    sh.reset();
    MachineRun::TearDown();
  }

  // Starts the machine and the shell's run with `keys` as the input; the mouse is set up as the
  // shell sets it up.
  void start(const std::string& keys, bool mouse = true, std::optional<std::size_t> save_limit = std::nullopt) {
    sh.reset();
    platform::Options options;
    options.no_mouse = !mouse;
    options.save_limit = save_limit;
    options.clock = platform::DateTime{2024, 6, 21, 5, 6, 0, 0, 0};
    start_machine(keys, options);
    sh = std::make_unique<snv::Shell>(*machine);
    sh->mouse.M_INIT();
  }

  std::unique_ptr<snv::Shell> sh;
};

}  // namespace snvtest
