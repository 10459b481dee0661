/*
 * Sets out compass figures as two sums worked down the screen, each closed by a double rule under
 * its result. KP_AUSGABE fills the cells and then opens the window, while KP_AUSGABE_FENSTER draws
 * from cells that must already be filled. Both end in write_compass_columns, which takes its
 * position, labels and rule characters from the caller, so that another screen can use it too.
 */
#include "results/compass.h"

#include <string>
#include <string_view>

#include "navcore/compass.h"
#include "navcore/pascal.h"
#include "uikit/zeichnen.h"

namespace feld = navcore::feld;

namespace results {

void write_compass_columns(uikit::Kit& k, const navcore::STELVAR& v, const CompassColumns& c) {
  const navcore::FELD& F = v.F;
  constexpr std::size_t kRuleLength = 17;
  // With an empty lead a line is 9 + 6 + 2 = 17 characters, the length of a rule. Str widens the
  // field for a value that needs more than six characters, and the degree sign then runs past the
  // rule.
  const auto line = [&](int x, int row, std::string_view label, double value) {
    k.scr.GOTOXY(x, c.top + row);
    k.scr.WRITE(std::string(c.lead) + std::string(label) + navcore::pascal::Str(value, 6, 2) + " \xF8");
  };
  const auto rule = [&](int x, int row, char ch) {
    k.scr.GOTOXY(x, c.top + row);
    k.scr.WRITE(std::string(kRuleLength, ch));
  };
  const int L = c.left_x, R = c.right_x;
  line(L, 0, navcore::is_landmark(v.FALL) ? "  TB   : " : "  Zn   : ", feld::at(F, feld::kTrueAzimuth));
  line(L, 1, "- GB   : ", feld::at(F, feld::kGyroBearing));
  rule(L, 2, c.rule);
  line(L, 3, "  GE   : ", feld::at(F, feld::kGyroError));
  line(L, 4, "- SEC  : ", feld::at(F, feld::kSpeedErrorCorrection));
  rule(L, 5, c.rule);
  line(L, 6, "  AEA  : ", feld::at(F, feld::kGyroErrorLessSec));
  rule(L, 7, c.double_rule);

  line(R, 0, "  GC   : ", feld::at(F, feld::kGyroCourse));
  line(R, 1, "+ GE   : ", feld::at(F, feld::kGyroError));
  rule(R, 2, c.rule);
  line(R, 3, c.true_course_label, feld::at(F, feld::kTrueCourse));
  line(R, 4, "- CC   : ", feld::at(F, feld::kCompassCourse));
  rule(R, 5, c.rule);
  line(R, 6, "  CE   : ", feld::at(F, feld::kCompassError));
  line(R, 7, "- Var  : ", feld::at(F, feld::kVariation));
  rule(R, 8, c.rule);
  line(R, 9, "  Dev  : ", feld::at(F, feld::kDeviation));
  rule(R, 10, c.double_rule);
}

void KP_AUSGABE_FENSTER(uikit::Kit& k, const navcore::STELVAR& v) {
  uikit::set_kit_frame(k);
  const auto frame = static_cast<std::uint8_t>(k.FB.RAHM3);
  k.scr.FRAMEWINDOW(5, 9, 75, 21, frame, frame, "> .......... Output of compass ckeck data ........... <");
  // The frame occupies columns 5 and 75 and rows 9 and 21; clearing one cell inside it keeps the
  // border.
  uikit::FENSTER(k, 6, 74, 10, 20);
  // The rules in the box-drawing lines of code page 437 (196 and 205).
  write_compass_columns(k, v, {16, 50, 10, "", " TCrs  : ", static_cast<char>(196), static_cast<char>(205)});
}

void KP_AUSGABE(uikit::Kit& k, navcore::STELVAR& v) {
  navcore::KP_AUSGABE_RECHNEN(v);
  KP_AUSGABE_FENSTER(k, v);
}

}  // namespace results
