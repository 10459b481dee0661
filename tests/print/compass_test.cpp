// The compass check's print block, byte for byte: a body, a star with its name, a landmark, and no
// object chosen.
#include "print/compass.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/printer.h"
#include "tests/support/temp_dir.h"

namespace feld = navcore::feld;

namespace {

std::string lines(std::initializer_list<std::string> ls) {
  std::string s;
  for (const auto& l : ls) s += l + "\r\n";
  return s;
}

// The worked example: Zn 10, GB 8, GC 100, CC 103, Var -2, with the correction of 20 kt north at
// the equator; the bearing at 9 h 5 min 7 s.
navcore::STELVAR example(char FALL) {
  navcore::STELVAR v;
  v.FALL = FALL;
  feld::at(v.F, feld::kTrueAzimuth) = 10;
  feld::at(v.F, feld::kGyroBearing) = 8;
  feld::at(v.F, feld::kGyroCourse) = 100;
  feld::at(v.F, feld::kCompassCourse) = 103;
  feld::at(v.F, feld::kVariation) = -2;
  feld::at(v.F, feld::kBearingTime) = 9 + 5 / 60.0 + 7 / 3600.0;
  feld::at(v.F, feld::kGyroError) = 2;
  feld::at(v.F, feld::kSpeedErrorCorrection) = -57.3 * 20 / 900;
  feld::at(v.F, feld::kGyroErrorLessSec) = 2 + 57.3 * 20 / 900;
  feld::at(v.F, feld::kTrueCourse) = 102;
  feld::at(v.F, feld::kCompassError) = -1;
  feld::at(v.F, feld::kDeviation) = 1;
  return v;
}

const std::string dash(61, '-');

// The lines after the object's line, the same for every object but the first label.
std::string tail(const char* first_label) {
  return lines({"",
                "UT1 of bearing .. :  9 .  5 :  7",
                "",
                dash,
                "  > Output data of the compass check ",
                dash,
                "",
                std::string(" ") + first_label + "  10.00 \xF8               GC   : 100.00 \xF8",
                " - GB   :   8.00 \xF8             + GE   :   2.00 \xF8",
                "------------------            ------------------",
                "   GE   :   2.00 \xF8               TCrs : 102.00 \xF8",
                " - SEC  :  -1.27 \xF8             - CC   : 103.00 \xF8",
                "------------------            ------------------",
                "   AEA  :   3.27 \xF8             - CE   :  -1.00 \xF8",
                "==================             - Var  :  -2.00 \xF8",
                "                              ------------------",
                "                                 Dev  :   1.00 \xF8",
                "                              ==================",
                "",
                dash});
}

const std::string kReadings = lines({"", "Gyro Course ..... : 100.00 \xF8      Compass Course .. : 103.00 \xF8",
                                     "Gyro Bearing .... :   8.00 \xF8      Variation ....... :  -2.00 \xF8", ""});

TEST(CompassPrintout, TheSun) {
  EXPECT_EQ(print::DR_EIN_AUSGABE_KP_TEXT(example('1')),
            kReadings + lines({"Object of bearing : S u n       "}) + tail("  Zn   :"));
}

TEST(CompassPrintout, AStarWithItsName) {
  navcore::STELVAR v = example('2');
  v.SN[0] = "SIRIUS";
  EXPECT_EQ(print::DR_EIN_AUSGABE_KP_TEXT(v),
            kReadings + lines({"Object of bearing : S t a r       Star name : SIRIUS"}) + tail("  Zn   :"));
}

TEST(CompassPrintout, TheOtherBodiesByName) {
  const char* names[] = {"M o o n     ", "M a r s     ", "V e n u s   ", "Jupiter     ", "M e r c u r "};
  for (int k = 0; k < 5; ++k) {
    navcore::STELVAR v = example(static_cast<char>('3' + k));
    v.SN[0] = "NOT PRINTED";
    EXPECT_EQ(print::DR_EIN_AUSGABE_KP_TEXT(v),
              kReadings + lines({std::string("Object of bearing : ") + names[k]}) + tail("  Zn   :"));
  }
}

TEST(CompassPrintout, ALandmarkIsItsTrueBearing) {
  EXPECT_EQ(print::DR_EIN_AUSGABE_KP_TEXT(example('8')),
            kReadings + lines({"Object of bearing : Landmark    "}) + tail("  TB   :"));
}

TEST(CompassPrintout, NoObjectChosenPrintsNoName) {
  EXPECT_EQ(print::DR_EIN_AUSGABE_KP_TEXT(example(0)), kReadings + lines({"Object of bearing : "}) + tail("  Zn   :"));
}

TEST(CompassPrintout, ThePortGetsTheSameBytes) {
  const navcore::STELVAR v = example('1');
  test_support::TempDir dir;
  {
    platform::PrinterPort lpt(dir.file("printer.prn"));
    print::DR_EIN_AUSGABE_KP(lpt, v);
    lpt.close();
  }
  EXPECT_EQ(test_support::read_file(dir / "printer.prn"), print::DR_EIN_AUSGABE_KP_TEXT(v));
}

}  // namespace
