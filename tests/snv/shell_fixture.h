// The shell's modules on a headless machine inside the test: a fresh working directory, a key
// file, the machine and the shell's run over it, and readers for the screen cells.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "platform/cp437.h"
#include "platform/errors.h"
#include "platform/headless.h"
#include "platform/machine.h"
#include "snv/context.h"

namespace snvtest {

class ShellRun : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("stelnav_snv_" + std::string(info->test_suite_name()) + "_" + info->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    sh.reset();
    machine.reset();
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::filesystem::remove_all(dir_);
  }

  // Starts the machine and the shell's run with `keys` as the input; the mouse is set up as the
  // shell sets it up.
  void start(const std::string& keys, bool mouse = true, std::optional<std::size_t> save_limit = std::nullopt) {
    sh.reset();
    machine.reset();
    write_file("keys.txt", keys);
    platform::Options options;
    options.keys = (dir_ / "keys.txt").string();
    options.dump = (dir_ / "dump.txt").string();
    options.no_mouse = !mouse;
    options.save_limit = save_limit;
    options.clock = platform::DateTime{2024, 6, 21, 5, 6, 0, 0, 0};
    machine = std::make_unique<platform::Machine>(options);
    sh = std::make_unique<snv::Shell>(*machine);
    sh->mouse.M_INIT();
  }

  platform::Screen& scr() { return machine->screen(); }
  platform::HeadlessBackend& headless() { return dynamic_cast<platform::HeadlessBackend&>(machine->backend()); }
  int bells() { return headless().bells(); }

  // Runs `body`, which must end the run with a Halt of `code`.
  void expect_halt(int code, const std::function<void()>& body) {
    try {
      body();
      ADD_FAILURE() << "the run did not end; expected exit code " << code;
    } catch (const platform::Halt& h) {
      EXPECT_EQ(h.code, code);
    }
  }
  // Runs `body` until the keys run out (the screen then stands as the last wait left it).
  void until_keys_run_out(const std::function<void()>& body) { expect_halt(3, body); }

  // n cells from column x of row y as UTF-8; row y whole.
  std::string text(int x, int y, int n) {
    std::string bytes;
    for (int i = 0; i < n; ++i) bytes += static_cast<char>(scr().cell(x + i, y).ch);
    return platform::cp437_to_utf8(bytes);
  }
  std::string row(int y) { return text(1, y, platform::kScreenCols); }
  std::uint8_t attr(int x, int y) { return scr().cell(x, y).attr; }
  bool attrs_are(int x1, int x2, int y, std::uint8_t a) {
    for (int x = x1; x <= x2; ++x) {
      if (attr(x, y) != a) return false;
    }
    return true;
  }

  void write_file(const std::string& name, const std::string& content) {
    std::ofstream out(dir_ / name, std::ios::binary);
    out << content;
  }
  std::string read_file(const std::string& name) {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool exists(const std::string& name) { return std::filesystem::exists(dir_ / name); }

  std::filesystem::path dir_;
  std::unique_ptr<platform::Machine> machine;
  std::unique_ptr<snv::Shell> sh;
};

}  // namespace snvtest
