#include "uikit/voyage.h"

#include <string>

#include "navcore/datafile.h"
#include "navcore/funktion.h"
#include "navcore/letters.h"
#include "navcore/load.h"
#include "navcore/pascal.h"
#include "uikit/datendatei.h"
#include "uikit/reading.h"
#include "uikit/zeichnen.h"

namespace uikit {

const std::array<MaskField, 15> EINGMSKD{{
    {10, 6, "Date          :           ", 2, ""},
    {38, 6, " . ", 2, ""},
    {43, 6, " . ", 4, "    (day month year)"},
    {10, 10, "Time (UT1)    :           ", 2, ""},
    {38, 10, " h ", 2, ""},
    {43, 10, " : ", 2, "        ( hh . mm : ss)"},
    {10, 11, "Latitude      :           ", 2, ""},
    {38, 11, " \xF8 ", 5, ""},
    {46, 11, " ` ", 1, "    ( deg \xF8 mm ` N/S)"},
    {10, 12, "Longitude     :          ", 3, ""},
    {38, 12, " \xF8 ", 5, ""},
    {46, 12, " ` ", 1, "    ( deg \xF8 mm ` E/W)"},
    {10, 15, "Speed         :                     ", 4, "   in kt"},
    {10, 16, "Course        :                    ", 5, "   in \xF8"},
    {10, 17, "Observer's heigth of eye :          ", 4, "   in m"},
}};

std::string_view voyage_title(char MENUE) { return navcore::program_letter(MENUE).voyage_title; }

namespace {

// Field numbers of the voyage mask (1-based, mask order).
enum Field {
  kDay = 1,
  kMonth,
  kYear,
  kHour,
  kMinute,
  kSecond,
  kLatDeg,
  kLatMin,
  kLatLetter,
  kLonDeg,
  kLonMin,
  kLonLetter,
  kSpeed,
  kCourse,
  kHeight
};

int month_length(double MONAT, double JAHR) {
  static constexpr int MN[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const long long m = navcore::pascal::Trunc(MONAT);
  if (m < 1 || m > 12) return 31;
  if (m == 2 && navcore::SCHALTJAHR(JAHR)) return 29;
  return MN[m - 1];
}

double read_field(Kit& k, navcore::STELVAR& v, int field, std::string_view hint, double lo, double hi) {
  const MaskField& f = EINGMSKD[static_cast<std::size_t>(field - 1)];
  const int column = f.X + static_cast<int>(f.M.size());
  return READ_REAL(k, column, f.Y, f.L, v.STELO_EING[static_cast<std::size_t>(field - 1)], hint, lo, hi);
}

// Forces a hemisphere letter: `positive` / `negative` in either case are taken, anything else
// asks with the notice `message` for one key at the letter's place. Returns the upper-case letter.
char hemisphere(Kit& k, navcore::STELVAR& v, int field, char positive, char negative, std::string_view message) {
  const MaskField& f = EINGMSKD[static_cast<std::size_t>(field - 1)];
  const int column = f.X + static_cast<int>(f.M.size());
  std::string& text = v.STELO_EING[static_cast<std::size_t>(field - 1)];
  char letter = text.empty() ? ' ' : text[0];
  const std::uint8_t colours = k.scr.TEXTATTR();  // the notice leaves its own colours behind
  for (;;) {
    k.scr.SET_TEXTATTR(colours);
    k.scr.GOTOXY(column, f.Y);
    k.scr.WRITE(UPCASE(letter));
    if (UPCASE(letter) == positive || UPCASE(letter) == negative) break;
    ERROR_WIND(k, message, false);
    k.scr.GOTOXY(column, f.Y);
    int I = 0, X = 0, Y = 0, BUT = 0;
    LIESZEICHEN_3(k, letter, I, X, Y, BUT);
    // An extended key is no letter (Del has the scan code of 'S'), nor a quit question declined.
    if (I == 2) letter = ' ';
  }
  letter = UPCASE(letter);
  text = std::string(1, letter);
  return letter;
}

}  // namespace

void STELO_EINGABE(Kit& k, navcore::STELVAR& v, int& READDISK) {
  using navcore::pascal::Str;
  v.TAG = 0;
  if (READDISK == 0) {
    v.STELO_EING[kLatLetter - 1] = "N";
    v.STELO_EING[kLonLetter - 1] = "E";
  }

  k.scr.GOTOXY(4, 20);
  k.scr.TEXTBACKGROUND(k.FB.BKGR7);
  k.scr.TEXTCOLOR(k.FB.SCHR8);
  k.scr.WRITE("\x10 cursor in action, RETURN = left button, ESC = right button, F10 - menu \x11");
  k.scr.TEXTBACKGROUND(k.FB.BKGR1);
  k.scr.TEXTCOLOR(k.FB.SCHR15);

  const navcore::EINGDSTYP start = v.STELO_EING;
  bool changed = false;
  char CH1 = 0;
  do {
    char CH = 0;
    LIESRECORD(k, v.STELO_EING, EINGMSKD, 15, 0, 0, k.FB.SCHR15, k.FB.BKGR1, CH);
    changed = YESNOWIND(k, "Have you change the input data ?", false, CH1);
  } while (CH1 != kReturn);
  if (!changed) v.STELO_EING = start;

  k.scr.TEXTBACKGROUND(k.FB.BKGR1);
  LEERLINIE(k, 4, 20, 74);

  v.JAHR = read_field(k, v, kYear, "year (1980..2050)", 1980, 2050);
  v.MONAT = read_field(k, v, kMonth, "month (1..12)", 1, 12);
  const int days = month_length(v.MONAT, v.JAHR);
  v.TAG = read_field(k, v, kDay, "day (1.." + Str(static_cast<long long>(days), 2) + ")", 1, days);
  const double h = read_field(k, v, kHour, "hour (0..23)", 0, 23);
  const double m = read_field(k, v, kMinute, "minute (0..59)", 0, 59);
  const double s = read_field(k, v, kSecond, "second (0..59)", 0, 59);
  v.ORTSZEIT = navcore::ZEITDEZ(h, m, s);

  double d = read_field(k, v, kLatDeg, "latitude [\xF8] 0..89", 0, 89);
  double mm = read_field(k, v, kLatMin, "latitude ['] 0..59.99", 0, 59.99);
  v.NBG = hemisphere(k, v, kLatLetter, 'N', 'S', ">  Enter letter N/S  <");
  v.BG = v.NBG == 'N' ? navcore::GRAD(d, mm) : -navcore::GRAD(d, mm);

  d = read_field(k, v, kLonDeg, "longitude [\xF8] 0..179", 0, 179);
  mm = read_field(k, v, kLonMin, "longitude ['] 0..59.99", 0, 59.99);
  v.NLG = hemisphere(k, v, kLonLetter, 'E', 'W', ">  Enter letter E/W  <");
  v.LG = v.NLG == 'E' ? navcore::GRAD(d, mm) : -navcore::GRAD(d, mm);

  v.VS = read_field(k, v, kSpeed, "speed (0..35) kt", 0, 35);
  v.RWK = read_field(k, v, kCourse, "course (0..360) [\xF8]", 0, 360);
  v.AH = read_field(k, v, kHeight, "observer's height of eye (1..35) meter", 1, 35);
}

void DATENEINGABE(Kit& k, navcore::STELVAR& v, char MENUE, const std::string& DATEINAME, int& READDISK) {
  const std::string_view title = voyage_title(MENUE);
  try {
    v.LFD = navcore::find_latest_document(DATEINAME, v.EINGABEDATEN);
  } catch (const navcore::DataFileDamaged& e) {
    DAMAGED_DATA_FILE(k, DATEINAME, e.what());
  }

  k.scr.TEXTBACKGROUND(k.FB.BKGR1);
  k.scr.CLRSCR();
  k.scr.TEXTCOLOR(k.FB.SCHR15);
  const auto frame = static_cast<std::uint8_t>(k.FB.RAHM2);
  set_kit_frame(k);
  k.scr.FRAMEWINDOW(1, 1, platform::kScreenCols, platform::kScreenRows, frame, frame, "");
  k.scr.GOTOXY(5, 2);
  k.scr.WRITE("Input data for ");
  k.scr.WRITE(title);
  k.scr.TEXTCOLOR(static_cast<int>(k.FB.RAHM1));
  const std::string separator = "\xC6" + std::string(78, '\xCD') + "\xB5";
  for (const int y : {3, 23}) {
    k.scr.GOTOXY(1, y);
    k.scr.WRITE(separator);
  }
  k.scr.TEXTCOLOR(k.FB.SCHR15);

  switch (READDISK) {
    case 0:
      v.STELO_EING = {};
      STELO_EINGABE(k, v, READDISK);
      break;
    case 1:
      // The buffer holds record LFD as the search read it. The mask starts empty but for the
      // configured height of eye, which an empty document (one without a height) leaves. A value
      // of the document out of its range makes it damaged, as a file of the wrong size is.
      {
        const std::string height = v.STELO_EING[kHeight - 1];
        v.STELO_EING = {};
        v.STELO_EING[kHeight - 1] = height;
      }
      try {
        navcore::D_LESEN(v, READDISK, v.ELIPZ, v.ASL);
      } catch (const navcore::DataFileDamaged& e) {
        DAMAGED_DATA_FILE(k, DATEINAME, e.what());
      }
      STELO_EINGABE(k, v, READDISK);
      break;
    default:
      STELO_EINGABE(k, v, READDISK);
      break;
  }
  LEERLINIE(k, 5, 2, 71);
}

}  // namespace uikit
