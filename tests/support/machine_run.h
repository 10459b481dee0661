// A headless machine inside the test: a fresh working directory named after the test, a key file,
// the machine over it, the run's end awaited, readers for the screen cells and the directory's
// files. The kit's and the shell's fixtures build their modules over it. Header-only.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "platform/cp437.h"
#include "platform/errors.h"
#include "platform/headless.h"
#include "platform/machine.h"

namespace test_support {

class MachineRun : public ::testing::Test {
 protected:
  // The working directory is <tmp>/<prefix><suite>_<test>-XXXXXX, a new one for each run, so that
  // two runs of the tests at once (two checkouts, a clone's check) never share their files.
  explicit MachineRun(std::string prefix) : prefix_(std::move(prefix)) {}

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string pattern =
        (std::filesystem::temp_directory_path() / (prefix_ + info->test_suite_name() + "_" + info->name() + "-XXXXXX"))
            .string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << pattern;
    dir_ = pattern;
    std::filesystem::current_path(dir_);
  }
  // A fixture that builds modules over the machine lets them go before it calls this.
  void TearDown() override {
    machine.reset();
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::filesystem::remove_all(dir_);
  }

  // Starts the machine with `keys` (key file grammar of the headless run) as the input, dumps to
  // dump.txt, and the rest of `options` as given.
  void start_machine(const std::string& keys, platform::Options options) {
    machine.reset();
    write_file("keys.txt", keys);
    options.keys = (dir_ / "keys.txt").string();
    options.dump = (dir_ / "dump.txt").string();
    machine = std::make_unique<platform::Machine>(options);
  }

  platform::Screen& scr() { return machine->screen(); }
  platform::HeadlessBackend& headless() { return dynamic_cast<platform::HeadlessBackend&>(machine->backend()); }
  int bells() { return headless().bells(); }

  // Runs `body` and expects the run to end with a Halt of `code`.
  void expect_halt(int code, const std::function<void()>& body) {
    try {
      body();
      ADD_FAILURE() << "the run did not end; expected exit code " << code;
    } catch (const platform::Halt& h) {
      EXPECT_EQ(h.code, code);
    }
  }
  // Runs `body` until the key file is exhausted (the screen then stands as the last wait left it).
  void until_keys_run_out(const std::function<void()>& body) { expect_halt(3, body); }

  // Row y of the screen as UTF-8 (80 characters).
  std::string row(int y) { return text(1, y, platform::kScreenCols); }
  // n cells from column x of row y as UTF-8.
  std::string text(int x, int y, int n) {
    std::string bytes;
    for (int i = 0; i < n; ++i) bytes += static_cast<char>(scr().cell(x + i, y).ch);
    return platform::cp437_to_utf8(bytes);
  }
  std::uint8_t attr(int x, int y) { return scr().cell(x, y).attr; }
  // Whether every cell of columns x1..x2 of row y has attribute a.
  bool attrs_are(int x1, int x2, int y, std::uint8_t a) {
    for (int x = x1; x <= x2; ++x) {
      if (attr(x, y) != a) return false;
    }
    return true;
  }

  // Files of the working directory.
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

 private:
  std::string prefix_;
};

}  // namespace test_support
