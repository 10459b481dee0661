#include "print/compass.h"

#include "navcore/compass.h"
#include "navcore/pascal.h"
#include "print/steldruk.h"

namespace feld = navcore::feld;

namespace print {

using navcore::pascal::Pad;
using navcore::pascal::Str;

namespace {

const std::string kRule(18, '-');
const std::string kDoubleRule(18, '=');

// A value of the protocol: two decimals in six columns and the degree sign.
std::string deg(double x) { return Str(x, 6, 2) + " \xF8"; }

}  // namespace

std::string DR_EIN_AUSGABE_KP_TEXT(const navcore::STELVAR& v) {
  const navcore::FELD& F = v.F;
  const double GC = feld::at(F, feld::kGyroCourse), CC = feld::at(F, feld::kCompassCourse);
  const double GB = feld::at(F, feld::kGyroBearing), Var = feld::at(F, feld::kVariation);
  const double Zn = feld::at(F, feld::kTrueAzimuth), GE = feld::at(F, feld::kGyroError);
  const double SEC = feld::at(F, feld::kSpeedErrorCorrection), AEA = feld::at(F, feld::kGyroErrorLessSec);
  const double TCrs = feld::at(F, feld::kTrueCourse), CE = feld::at(F, feld::kCompassError);
  const double Dev = feld::at(F, feld::kDeviation);
  const auto object = navcore::bearing_object(v.FALL);

  std::string s = nl;
  s += Pad("Gyro Course ..... : ", 20) + deg(GC) + Pad("Compass Course .. : ", 26) + deg(CC) + nl;
  s += Pad("Gyro Bearing .... : ", 20) + deg(GB) + Pad("Variation ....... : ", 26) + deg(Var) + nl;
  s += nl;
  s += Pad("Object of bearing : ", 20);
  if (object) {
    s += Pad(object->printed_name, 12);
    if (object->kind == navcore::ObjectKind::kStar) s += "  Star name : " + v.SN[0];
  }
  s += nl;
  s += nl;
  s += "UT1 of bearing .. : " + DRZEIT_TEXT(feld::at(F, feld::kBearingTime)) + nl;
  s += nl;
  s += rule_heading_text("  > Output data of the compass check ");
  const bool landmark = navcore::is_landmark(v.FALL);
  s += Pad(landmark ? "  TB   : " : "  Zn   : ", 10) + deg(Zn) + Pad("  GC   : ", 22) + deg(GC) + nl;
  s += Pad("- GB   : ", 10) + deg(GB) + Pad("+ GE   : ", 22) + deg(GE) + nl;
  s += kRule + Pad(kRule, 30) + nl;
  s += Pad("  GE   : ", 10) + deg(GE) + Pad("  TCrs : ", 22) + deg(TCrs) + nl;
  s += Pad("- SEC  : ", 10) + deg(SEC) + Pad("- CC   : ", 22) + deg(CC) + nl;
  s += kRule + Pad(kRule, 30) + nl;
  s += Pad("  AEA  : ", 10) + deg(AEA) + Pad("- CE   : ", 22) + deg(CE) + nl;
  s += kDoubleRule + Pad("- Var  : ", 22) + deg(Var) + nl;
  s += Pad(kRule, 48) + nl;
  s += Pad("  Dev  : ", 40) + deg(Dev) + nl;
  s += Pad(kDoubleRule, 48) + nl;
  s += nl;
  s += DR_LINIE_TEXT('-');
  return s;
}

void DR_EIN_AUSGABE_KP(platform::PrinterPort& lpt, const navcore::STELVAR& v) { lpt.write(DR_EIN_AUSGABE_KP_TEXT(v)); }

}  // namespace print
