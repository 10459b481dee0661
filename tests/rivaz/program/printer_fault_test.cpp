// A printer that fails after it was found ready: a printing command that ends with an error, is
// missing, takes no data or never ends, a device that is full. Printing is then a notice and the
// program goes on: the sights typed before are stored as the run's document when the user quits.
// The same for the hard copy of the plot, whose failure is shown on the plot as the printer's
// status text. The program's run never waits for a printing command longer than a few seconds.
#include <gtest/gtest.h>

#include <signal.h>

#include <cctype>
#include <chrono>
#include <fstream>
#include <string>

#include "platform/png.h"
#include "tests/rivaz/program/data_file.h"
#include "tests/rivaz/program/rivaz_program.h"

namespace {

struct FailingPrinter {
  const char* name;
  std::string sink;
  std::string notice;  // what the error window says
};

void PrintTo(const FailingPrinter& p, std::ostream* os) { *os << p.name << " (" << p.sink << ")"; }

// The command that never ends leaves its process number behind, so that the test can end it.
const std::string kNeverEnds = "|echo $$ > sleeper.pid; exec sleep 100";

const FailingPrinter kPrinters[] = {
    {"command fails", "|false", "Printer not ok: the printing command ended with exit code 1"},
    {"command exits 3 after reading", "|cat > /dev/null; exit 3",
     "Printer not ok: the printing command ended with exit code 3"},
    {"command missing", "|no-such-printing-command-4711",
     "Printer not ok: sh: 1: no-such-printing-command-4711: not found"},
    {"device full", "/dev/full", "Printer not ok: No space left on device"},
    {"command never ends", kNeverEnds, "Printer not ok: the printing command has not ended after 3 s"},
};

class PrinterFault : public rivaztest::StandardVoyageProgram, public ::testing::WithParamInterface<FailingPrinter> {
 protected:
  void TearDown() override {
    // The sleeping command of kNeverEnds outlives the program by design; it is ended here.
    std::ifstream pid_file(dir.file("sleeper.pid"));
    long pid = 0;
    if (pid_file >> pid && pid > 1) ::kill(static_cast<pid_t>(pid), SIGTERM);
  }

  // The run's document: the latest record of SONNEDAT.DAT holds the sights.
  void expect_document_with_sights(int count) {
    ASSERT_TRUE(exists("SONNEDAT.DAT"));
    const rivaztest::DataFile f(file("SONNEDAT.DAT"));
    ASSERT_EQ(f.bytes().size(), 8u * 894u);
    EXPECT_EQ(f.marked(), 1);
    EXPECT_EQ(f.real(1, rivaztest::real_cell(rivaztest::offset::RECZAHLA, 3, 2)), count - 1.0);
  }
};

TEST_P(PrinterFault, TheProtocolsFailureIsANoticeAndTheSightsAreStored) {
  const FailingPrinter& p = GetParam();
  {
    const auto s = sights({0, 2, 4});
    const auto started = std::chrono::steady_clock::now();
    auto r = run(to_results(s) + "\"P\" \"y\" <Dump> <Esc> <Dump> \"Q\" \"y\"", w.words(), {"--printer=" + p.sink});
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err.find("Runtime error"), std::string::npos) << r.err;
    ASSERT_EQ(dumps.size(), 2u);
    // The red notice box with the reason; Esc closes it and the results are there again.
    EXPECT_NE(dumps[0].row(13).find(p.notice), std::string::npos) << dumps[0].screen();
    EXPECT_EQ(dumps[0].attr(40, 12) >> 4, 4);
    EXPECT_EQ(dumps[1].row(13).find("Printer not ok"), std::string::npos) << dumps[1].screen();
    expect_document_with_sights(3);
    // Whatever the command does, the program waited for it a few seconds at most.
    EXPECT_LT(seconds, 10.0);
  }
}

TEST_P(PrinterFault, TheHardCopysFailureIsShownOnThePlotAndTheSightsAreStored) {
  const FailingPrinter& p = GetParam();
  {
    const auto s = sights({0, 4});
    const auto started = std::chrono::steady_clock::now();
    // "p" prints; the failure's status text stands on the plot, then the buttons are back and
    // "q" closes the plot.
    auto r = run(to_results(s) + "\"G\" \"p\" <Dump> \"q\" <Dump> \"Q\" \"y\"", w.words(), {"--printer=" + p.sink});
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err.find("Runtime error"), std::string::npos) << r.err;
    ASSERT_EQ(dumps.size(), 2u);
    // After the status text the buttons are back: the bar in colour 8.
    ASSERT_TRUE(dumps[0].graphics());
    EXPECT_EQ(platform::read_png(dumps[0].png).pixels[static_cast<std::size_t>(446 * 640 + 495)], 8);
    EXPECT_FALSE(dumps[1].graphics());
    expect_document_with_sights(2);
    EXPECT_LT(seconds, 15.0);
  }
}

std::string case_name(const ::testing::TestParamInfo<FailingPrinter>& info) {
  std::string n;
  for (const char* c = info.param.name; *c != '\0'; ++c) n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return n;
}

INSTANTIATE_TEST_SUITE_P(Sinks, PrinterFault, ::testing::ValuesIn(kPrinters), case_name);

}  // namespace
