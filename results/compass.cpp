#include "results/compass.h"

#include <string>
#include <string_view>

#include "navcore/compass.h"
#include "navcore/pascal.h"
#include "uikit/zeichnen.h"

namespace feld = navcore::feld;

namespace results {

namespace {

constexpr int kLeft = 16;
constexpr int kRight = 50;
constexpr int kRuleLength = 17;

void value_at(uikit::Kit& k, int x, int y, std::string_view label, double value) {
  k.scr.GOTOXY(x, y);
  k.scr.WRITE(std::string(label) + navcore::pascal::Str(value, 6, 2) + " \xF8");
}

void rule_at(uikit::Kit& k, int x, int y, char c) { uikit::GR_LINIE(k, x, y, kRuleLength, c); }

constexpr char kSingle = static_cast<char>(196);
constexpr char kDouble = static_cast<char>(205);

}  // namespace

void KP_AUSGABE_FENSTER(uikit::Kit& k, const navcore::STELVAR& v) {
  const navcore::FELD& F = v.F;
  uikit::set_kit_frame(k);
  const auto frame = static_cast<std::uint8_t>(k.FB.RAHM3);
  k.scr.FRAMEWINDOW(5, 9, 75, 21, frame, frame, "> .......... Output of compass ckeck data ........... <");
  uikit::FENSTER(k, 6, 74, 10, 20);

  value_at(k, kLeft, 10, navcore::is_landmark(v.FALL) ? "  TB   : " : "  Zn   : ", feld::at(F, feld::kTrueAzimuth));
  value_at(k, kLeft, 11, "- GB   : ", feld::at(F, feld::kGyroBearing));
  rule_at(k, kLeft, 12, kSingle);
  value_at(k, kLeft, 13, "  GE   : ", feld::at(F, feld::kGyroError));
  value_at(k, kLeft, 14, "- SEC  : ", feld::at(F, feld::kSpeedErrorCorrection));
  rule_at(k, kLeft, 15, kSingle);
  value_at(k, kLeft, 16, "  AEA  : ", feld::at(F, feld::kGyroErrorLessSec));
  rule_at(k, kLeft, 17, kDouble);

  value_at(k, kRight, 10, "  GC   : ", feld::at(F, feld::kGyroCourse));
  value_at(k, kRight, 11, "+ GE   : ", feld::at(F, feld::kGyroError));
  rule_at(k, kRight, 12, kSingle);
  value_at(k, kRight, 13, " TCrs  : ", feld::at(F, feld::kTrueCourse));
  value_at(k, kRight, 14, "- CC   : ", feld::at(F, feld::kCompassCourse));
  rule_at(k, kRight, 15, kSingle);
  value_at(k, kRight, 16, "  CE   : ", feld::at(F, feld::kCompassError));
  value_at(k, kRight, 17, "- Var  : ", feld::at(F, feld::kVariation));
  rule_at(k, kRight, 18, kSingle);
  value_at(k, kRight, 19, "  Dev  : ", feld::at(F, feld::kDeviation));
  rule_at(k, kRight, 20, kDouble);
}

void KP_AUSGABE(uikit::Kit& k, navcore::STELVAR& v) {
  navcore::KP_AUSGABE_RECHNEN(v);
  KP_AUSGABE_FENSTER(k, v);
}

}  // namespace results
