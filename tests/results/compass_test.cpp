// The result window of the compass check, drawn from the cells of the body table as a stored
// document leaves them (the documents program shows it so) and after the errors are worked out
// (the compass check shows it so), checked against a literal screen.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "navcore/stelvar.h"
#include "results/compass.h"
#include "tests/uikit/kit_fixture.h"

namespace feld = navcore::feld;

namespace {

class CompassWindow : public kittest::KitRun {
 protected:
  void SetUp() override {
    KitRun::SetUp();
    start("");
    v.MENUE = 'K';
    scr().TEXTBACKGROUND(FB.BKGR1);
    scr().TEXTCOLOR(FB.SCHR15);
    // The worked example of the compass book: Zn 10, GB 8, GC 100, CC 103, Var 2 W.
    feld::at(v.F, feld::kTrueAzimuth) = 10;
    feld::at(v.F, feld::kGyroBearing) = 8;
    feld::at(v.F, feld::kGyroCourse) = 100;
    feld::at(v.F, feld::kCompassCourse) = 103;
    feld::at(v.F, feld::kVariation) = -2;
  }
  void expect_rows(int first, std::string_view want) {
    ASSERT_EQ(want.front(), '\n');
    want.remove_prefix(1);
    for (int y = first; !want.empty(); ++y) {
      SCOPED_TRACE(y);
      const std::size_t end = want.find('\n');
      ASSERT_NE(end, std::string_view::npos);
      EXPECT_EQ(row(y), want.substr(0, end));
      want.remove_prefix(end + 1);
    }
  }
  navcore::STELVAR v;
};

TEST_F(CompassWindow, TheErrorsWorkedOutAndShown) {
  v.FALL = '1';
  v.FBK_STR = "N";
  results::KP_AUSGABE(*kit, v);
  expect_rows(9, R"(
    ╒═══════> .......... Output of compass ckeck data ........... <═══════╕     
    │            Zn   :  10.00 °                   GC   : 100.00 °        │     
    │          - GB   :   8.00 °                 + GE   :   2.00 °        │     
    │          ─────────────────                 ─────────────────        │     
    │            GE   :   2.00 °                  TCrs  : 102.00 °        │     
    │          - SEC  :   0.00 °                 - CC   : 103.00 °        │     
    │          ─────────────────                 ─────────────────        │     
    │            AEA  :   2.00 °                   CE   :  -1.00 °        │     
    │          ═════════════════                 - Var  :  -2.00 °        │     
    │                                            ─────────────────        │     
    │                                              Dev  :   1.00 °        │     
    │                                            ═════════════════        │     
    ╘═════════════════════════════════════════════════════════════════════╛     
)");
  EXPECT_EQ(attr(5, 9), FB.RAHM3);
  EXPECT_EQ(attr(25, 10), static_cast<std::uint8_t>(FB.BKGR1 << 4 | FB.SCHR15));
}

// A stored document is shown as it was stored: the stored true course and errors, nothing
// worked out again (a landmark's first label is TB).
TEST_F(CompassWindow, AStoredDocumentAsItWasStored) {
  v.FALL = '8';
  feld::at(v.F, feld::kGyroError) = 2;
  feld::at(v.F, feld::kSpeedErrorCorrection) = -1.27;
  feld::at(v.F, feld::kGyroErrorLessSec) = 3.27;
  feld::at(v.F, feld::kTrueCourse) = 102;
  feld::at(v.F, feld::kCompassError) = -1;
  feld::at(v.F, feld::kDeviation) = 1;
  v.RWK = 45;  // the voyage's course is not the true course of the check
  const navcore::FELD stored = v.F;
  results::KP_AUSGABE_FENSTER(*kit, v);
  EXPECT_EQ(v.F, stored);
  EXPECT_EQ(text(16, 10, 17), "  TB   :  10.00 °");
  EXPECT_EQ(text(50, 13, 17), " TCrs  : 102.00 °");
  EXPECT_EQ(text(16, 14, 17), "- SEC  :  -1.27 °");
  EXPECT_EQ(text(16, 16, 17), "  AEA  :   3.27 °");
}

TEST_F(CompassWindow, TheWindowCoversWhatWasThere) {
  fill_screen();
  scr().TEXTBACKGROUND(FB.BKGR1);
  scr().TEXTCOLOR(FB.SCHR15);
  results::KP_AUSGABE(*kit, v);
  // Inside the frame every cell not written is a blank; outside it the screen is untouched.
  EXPECT_EQ(text(6, 18, 40), std::string(40, ' '));
  EXPECT_EQ(text(1, 9, 4), pattern(1, 9, 4));
  EXPECT_EQ(text(76, 21, 5), pattern(76, 21, 5));
  EXPECT_EQ(text(1, 22, 80), pattern(1, 22, 80));
}

}  // namespace
