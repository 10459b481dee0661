/*
 * Builds the printed blocks of a sight protocol from the STELVAR state and sends each block to the
 * printer port in a single write. The blocks read the columns of v.F up to the last sight index
 * v.ASL, so the intercepts and the fix must be worked out before their blocks are built. The table
 * block also writes names back into v.SN, so it takes v as non-const while the other two leave the
 * state alone. Angles go through DRGRAD_TEXT, which prints the absolute value, so a letter or a
 * separate minus has to carry the sign.
 */
#include "print/sights.h"

#include "navcore/funktion.h"
#include "navcore/letters.h"
#include "navcore/pascal.h"
#include "print/steldruk.h"

namespace feld = navcore::feld;

namespace print {

using navcore::pascal::Pad;
using navcore::pascal::Str;

namespace {

std::string letter(char c) { return std::string(1, c); }
std::string lat_letter(double x) { return letter(navcore::latitude_letter(x)); }
std::string lon_letter(double x) { return letter(navcore::longitude_letter(x)); }
std::string num(long long i) { return Str(i); }

}  // namespace

std::string DR_EINGABE_STERN_TEXT(const navcore::STELVAR& v) {
  // A non-empty name from the letter table replaces the stored name in each row; v.ST_NAMEE is
  // read only when it is empty. The letter comes from v.MENUE here, not from an argument as in the
  // table block.
  const std::string_view printed = navcore::program_letter(v.MENUE).printed_sight_name;
  std::string s = nl;
  // ASL is the index of the last sight, not a count: ASL = 2 prints rows 1 to 3, and a negative
  // ASL leaves just the leading line end.
  for (int i = 0; i <= v.ASL && i < 8; ++i) {
    const std::string name = printed.empty() ? v.ST_NAMEE[i] : std::string(printed);
    s += num(i + 1) + Pad(name, 15) + Pad("UT1 :  ", 9) + DRZEIT_TEXT(v.F[feld::kTime][i]) + Pad("Ka : ", 11) +
         DRGRAD_TEXT(v.F[feld::kSextantAltitude][i], " ") + nl;
  }
  return s;
}

std::string DR_AUSGABE_AZ_DH_TEXT(navcore::STELVAR& v, char MENUE, int STLEX) {
  const navcore::ProgramLetter& p = navcore::program_letter(MENUE);
  // Removed lines are taken off the end. ASL = 5 with STLEX = 2 gives 3, so four rows print with
  // residuals; STLEX = 3 gives 2 and drops that column. The heading still counts six sights.
  const int active_last = v.ASL - STLEX;
  // Residuals exist only when the current fix had four or more active lines.
  const bool residuals = v.ASL > 3 && active_last >= 3;
  std::string s = nl;
  s += rule_heading_text("> Output values from " + num(v.ASL + 1) + std::string(p.print_title) + " :");
  s += Pad("azimuth", 28) + Pad("a", 15);
  if (residuals) s += Pad("Error to fix", 24);
  s += nl + nl;
  for (int k = 0; k <= active_last && k < 8; ++k) {
    if (!p.printed_line_name.empty()) v.SN[k] = p.printed_line_name;
    s += num(k + 1) + Pad(v.SN[k], 15) + "   " + DRGRAD_TEXT(v.F[feld::kAzimuth][k], " ") +
         (v.F[feld::kIntercept][k] < 0 ? "-" : " ") + DRGRAD_TEXT(v.F[feld::kIntercept][k], " ");
    // The residual is stored in degrees, and one minute of arc is one nautical mile: 0.05 prints
    // as 3.00 NM.
    if (residuals) s += Str(v.F[feld::kResidual][k] * 60.0, 9, 2) + " NM";
    s += nl;
  }
  s += nl;
  if (STLEX > 0) s += num(STLEX) + " ...position line(s) removed  !!!! ......." + nl;
  // The reference is the last sight entered, so the index stays ASL even when STLEX has removed
  // that line from the table.
  const double lat = v.F[feld::kDrLatitude][v.ASL], lon = v.F[feld::kDrLongitude][v.ASL];
  if (p.shared_time) {  // star sights: all worked out for the last one
    s += "Calculation of a's and of azimuths  " + nl;
    s += "----------------------------------- " + nl;
    s += "was to the last ................ UT1 :  " + DRZEIT_TEXT(v.F[feld::kTime][v.ASL]) + nl;
    s += "and to the dead reconing position lat: " + DRGRAD_TEXT(lat, letter(v.N[0][v.ASL])) + nl;
    // The width 39 is the length of the line above up to the end of "lat: ", so both angles start
    // in the same column; the other branch needs 38 for its shorter text.
    s += Pad("lon: ", 39) + DRGRAD_TEXT(lon, letter(v.N[1][v.ASL])) + nl;
  } else {
    s += "The calculation of a's and of azimuths take place at the " + nl;
    s += "above time's of observation." + nl;
    s += nl;
    s += "The fix positioning take place with reference to the" + nl;
    s += "last dead reconing position .    lat: " + DRGRAD_TEXT(lat, letter(v.N[0][v.ASL])) + nl;
    s += Pad("lon: ", 38) + DRGRAD_TEXT(lon, letter(v.N[1][v.ASL])) + nl;
  }
  return s;
}

std::string DR_BER_ORT_TEXT(const navcore::STELVAR& v) {
  std::string s = nl;
  // The choice rests on ASL alone and selects the column of v.F that holds the fix; reading the
  // other column would print values of the other method.
  if (feld::two_line_fix(v.ASL)) {
    constexpr int c = feld::kTwoLineFixColumn;
    s += "analysised with the analytical method     :" + nl;
    s += "-------------------------------------------" + nl;
    s += Pad("lat: ", 11) + DRGRAD_TEXT(v.F[feld::kFixLatitude][c], lat_letter(v.F[feld::kFixLatitude][c])) +
         Pad("fix adjustment: ", 20) + Str(v.F[feld::kFixDirection][c], 6, 2) + " \xF8" + nl;
    // The width 26 is the 20 of the "fix adjustment" label plus the 6 of the direction, so the
    // distance ends right under the direction.
    s += Pad("lon: ", 11) + DRGRAD_TEXT(v.F[feld::kFixLongitude][c], lon_letter(v.F[feld::kFixLongitude][c])) +
         Str(v.F[feld::kFixDistance][c], 26, 2) + " NM" + nl;
  } else {
    constexpr int c = feld::kLeastSquaresFixColumn;
    s += "Calculation of the fix position reference to :" + nl;
    s += "-------------------------------------------------" + nl;
    s += "* accidentaly error part's :" + nl;
    s += nl;
    s += Pad("Lat : ", 11) + DRGRAD_TEXT(v.F[feld::kFixLatitude][c], lat_letter(v.F[feld::kFixLatitude][c])) +
         Pad("fix adjustment : ", 20) + Str(v.F[feld::kFixDirection][c], 6, 2) + " \xF8" + nl;
    s += Pad("Lon : ", 11) + DRGRAD_TEXT(v.F[feld::kFixLongitude][c], lon_letter(v.F[feld::kFixLongitude][c])) +
         Str(v.F[feld::kFixDistance][c], 26, 2) + " NM" + nl;
    s += nl;
    s += Pad("circle error  : ", 26) + Str(v.F[feld::kErrorFigures][c], 5, 2) + " NM" + nl;
  }
  s += nl;
  s += DR_LINIE_TEXT('=');
  return s;
}

void DR_EINGABE_STERN(platform::PrinterPort& lpt, const navcore::STELVAR& v) { lpt.write(DR_EINGABE_STERN_TEXT(v)); }

void DR_AUSGABE_AZ_DH(platform::PrinterPort& lpt, navcore::STELVAR& v, char MENUE, int STLEX) {
  lpt.write(DR_AUSGABE_AZ_DH_TEXT(v, MENUE, STLEX));
}

void DR_BER_ORT(platform::PrinterPort& lpt, const navcore::STELVAR& v) { lpt.write(DR_BER_ORT_TEXT(v)); }

}  // namespace print
