#include "print/kopf.h"

#include "../uikit/kit_fixture.h"
#include "print/steldruk.h"

namespace {

using kittest::KitRun;

const std::string kRule = std::string(61, '=') + "\r\n";
const std::string kDash = std::string(61, '-') + "\r\n";

// The header: letter quality on (ESC "x" 1), 15 characters per inch (ESC "g"), the banner
// between two rules, an empty line.
const std::string kHeader = std::string("\x1Bx\x01\r\n\x1Bg\r\n", 9) + kRule +
                            "  S T E L N A V   celestial navigation        Version 01.0  1991\r\n" + kRule + "\r\n";

class PrinterDialogue : public KitRun {
 protected:
  std::string lpt() { return (dir_ / "lpt.prn").string(); }
};

TEST_F(PrinterDialogue, ReadyPrinterGetsTheHeaderThenTheInputValues) {
  start("\"y\"", kittest::RunOptions::printing_to(lpt()));
  fill_screen();
  const auto before = scr().cells();
  bool ok = false;
  print::DR_KOPF(*kit, machine->printer(), ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(scr().cells(), before);  // the window is gone
  EXPECT_EQ(bells(), 2);

  navcore::STELVAR v;
  v.TAG = 24;
  v.MONAT = 12;
  v.JAHR = 1990;
  v.ORTSZEIT = 23.5;
  v.BG = 1.0 / 60;
  v.NBG = 'N';
  v.LG = -179.5;
  v.NLG = 'W';
  v.RWK = 5.5;
  v.VS = 0;
  v.AH = 1;
  v.ASL = 1;
  v.WT = {10, -10, 10, 10, 10, 10, 10, 10, 10};
  v.LT = {-20, 60, 10, 10, 10, 10, 10, 10, 10};
  print::DR_EINGABEWERTE(machine->printer(), v, 'S');
  machine->printer().close();
  const std::string want = kHeader + "\r\n" + kDash + "> Input values from 2 position lines of sun :\r\n" + kDash +
                           "\r\n" +
                           "    DATE   :  24 . 12 . 1990           UT1    : 23 . 30 :  0\r\n"
                           "\r\n"
                           "    Lat.   :   0 \xF8   1.00 ` N          TCrs   :   5.50 \xF8 \r\n"
                           "\r\n"
                           "    Lon    : 179 \xF8  30.00 ` W          speed  :   0.00 kt\r\n"
                           "\r\n"
                           "                   observers's height of eye  :   1.00 m\r\n"
                           "\r\n"
                           "\r\n"
                           "Temperature --> of 2 sextant altitude's :\r\n"
                           "1   Water  :  10.00   Air    : -20.00\r\n"
                           "2   Water  : -10.00   Air    :  60.00\r\n";
  EXPECT_EQ(read_file("lpt.prn"), want);
}

TEST_F(PrinterDialogue, TheWindowAndItsQuestion) {
  start("", kittest::RunOptions::printing_to(lpt()));
  until_keys_run_out([&] {
    bool ok = false;
    print::DR_KOPF(*kit, machine->printer(), ok);
  });
  EXPECT_EQ(
      text(5, 6, 71), "╒" + [] {
        std::string s;
        for (int i = 0; i < 69; ++i) s += "═";
        return s;
      }() + "╕");
  EXPECT_EQ(text(5, 11, 1), "│");
  EXPECT_EQ(text(75, 16, 1), "╛");
  EXPECT_EQ(attr(5, 6), 25);  // FB.RAHM2
  EXPECT_EQ(row(8), KitRun::line_at(5, "│    P R I N T I N G  of   D A T A  " + std::string(34, ' ') + "│"));
  EXPECT_EQ(text(10, 10, 33), "Is the printer ready, now ? [N/Y]");
  EXPECT_EQ(attr(10, 8), 0x0E);  // FB.SCHR14
}

TEST_F(PrinterDialogue, PrinterNotReadyThreeTimes) {
  start("\"y\"");  // a printer that never gets ready: both ports answer 0, "Time out"
  until_keys_run_out([&] {
    bool ok = true;
    print::DR_KOPF(*kit, machine->printer(), ok);
  });
  EXPECT_EQ(text(10, 12, 40), "...... Printer is not ready  ! Time out ");
  EXPECT_EQ(headless().virtual_milliseconds(), 1000);

  start("\"y\" \"y\" \"y\"");
  fill_screen();
  const auto before = scr().cells();
  bool ok = true;
  print::DR_KOPF(*kit, machine->printer(), ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(headless().virtual_milliseconds(), 1000 + 1000 + 1000 + 2000);
  EXPECT_EQ(bells(), 6);
  EXPECT_EQ(scr().cells(), before);
}

TEST_F(PrinterDialogue, PleaseCheckAfterTheThirdFailure) {
  start("\"y\" \"y\" \"y\"", kittest::RunOptions::saving_at_most(100));  // window not saved: it stays to be read
  bool ok = true;
  print::DR_KOPF(*kit, machine->printer(), ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(text(10, 12, 52), "...... Please check your printer !                  ");
}

TEST_F(PrinterDialogue, AnsweredNoSendsNothing) {
  for (const char* keys : {"\"n\"", "<Enter>", "<Click 39,10>"}) {
    SCOPED_TRACE(keys);
    start(keys, kittest::RunOptions::printing_to(lpt()));
    bool ok = true;
    print::DR_KOPF(*kit, machine->printer(), ok);
    EXPECT_FALSE(ok);
    machine->printer().close();
    EXPECT_EQ(read_file("lpt.prn"), "");
  }
}

}  // namespace
