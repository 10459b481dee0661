#include "zezuzez/objekt.h"

#include <optional>

#include "ephemeris/bearing.h"
#include "navcore/compass.h"
#include "navcore/funktion.h"
#include "navcore/pascal.h"
#include "navcore/star.h"
#include "uikit/lists.h"
#include "uikit/reading.h"
#include "uikit/zeichnen.h"

namespace feld = navcore::feld;

namespace zezuzez {

using navcore::pascal::Pad;
using navcore::pascal::Str;

const std::array<uikit::MaskField, 1> STNAME_MSK{{{40, 13, "star name : ", 15, ""}}};
const std::array<uikit::MaskField, 1> PEIL_MSK{{{58, 13, "", 5, ""}}};
const std::array<uikit::MaskField, 1> TWIL_MSK{{{63, 14, "", 2, ""}}};

namespace {

constexpr int kFirstRow = 12;  // item 1 of the list; item k stands on row 11 + k
constexpr int kLastRow = 19;
constexpr int kListColumn = 10;
constexpr int kListLastColumn = 74;  // the pointer's box, the list's rows

bool cancelled(char FALL) { return FALL == uikit::kEsc || uikit::code_of(FALL) == uikit::kListMenuKey; }

char digit_of_row(int row) { return static_cast<char>('0' + (row - kFirstRow + 1)); }

// Item k (1..8) of the list in the text colour given.
void write_item(uikit::Kit& k, int item, int colour) {
  k.scr.TEXTCOLOR(colour);
  k.scr.GOTOXY(kListColumn, kFirstRow + item - 1);
  k.scr.WRITE(Str(static_cast<long long>(item)) + "." +
              Pad(navcore::kBearingObjects[static_cast<std::size_t>(item - 1)].list_text, 13));
}

void write_list(uikit::Kit& k) {
  k.scr.TEXTBACKGROUND(k.FB.BKGR1);
  for (int item = 1; item <= 8; ++item) write_item(k, item, k.FB.SCHR15);
}

// The selection pass: the highlighted row follows the keys and the pointer until an object is
// taken or the dialogue cancelled; returns the digit, Esc or 'D'.
char choose(uikit::Kit& k) {
  uikit::FENSTER(k, 40, 74, kFirstRow, kLastRow);
  k.scr.GOTOXY(40, kFirstRow);
  k.scr.WRITE("Object     :            ");
  int row = kFirstRow;
  write_item(k, 1, k.FB.SCHR7);
  k.scr.TEXTCOLOR(k.FB.SCHR15);
  for (;;) {
    char FALL = ' ';
    // The kit's list: the pointer on a row moves the highlight there at once, a click takes the
    // row under the pointer; a pointer or a click beside the list does nothing.
    const uikit::ListEvent e = uikit::list_event(k, kListColumn, kListLastColumn, kFirstRow, 8, row - kFirstRow + 1);
    int new_row = e.row != 0 ? kFirstRow + e.row - 1 : row;
    const int C = e.key;
    if (C == uikit::kListDown) {
      if (new_row < kLastRow) ++new_row;
    } else if (C == uikit::kListUp) {
      if (new_row > kFirstRow) --new_row;
    } else if (C == uikit::kReturn) {
      FALL = digit_of_row(new_row);
    } else if (C == uikit::kListMenuKey || C == uikit::kEsc) {
      return static_cast<char>(C);
    } else if (C >= '1' && C <= '8') {
      FALL = static_cast<char>(C);
    }
    if (new_row != row) {
      write_item(k, row - kFirstRow + 1, k.FB.SCHR15);
      write_item(k, new_row - kFirstRow + 1, k.FB.SCHR7);
      k.scr.TEXTCOLOR(k.FB.SCHR15);
      row = new_row;
      // The pointer goes with the highlight, so that the next reading of the mouse does not
      // take it back.
      k.mouse.MGOTOXYT(kListColumn, row);
    }
    if (FALL >= '1' && FALL <= '8') return FALL;
  }
}

// The star's name until the catalogue knows it; false when the user gave up (Esc, the right
// button, or an empty name).
bool star_name(uikit::Kit& k, navcore::STELVAR& v, ObjectInput& in) {
  for (;;) {
    char CH = 0;
    uikit::LIESRECORD(k, in.STNAMEREC, STNAME_MSK, 1, 0, 0, k.FB.SCHR15, k.FB.BKGR1, CH, /*esc_leaves=*/true);
    if (CH == uikit::kEsc) return false;
    std::string name = in.STNAMEREC[0];
    // A blank typed before or after the name is no part of it.
    const std::size_t first = name.find_first_not_of(' ');
    name = first == std::string::npos ? std::string() : name.substr(first, name.find_last_not_of(' ') - first + 1);
    navcore::UPCASESTR(name);
    in.STNAMEREC[0] = name;
    uikit::SCHREIBRECORD(k, in.STNAMEREC, STNAME_MSK, 1, 0, 0, k.FB.SCHR15, k.FB.SCHR15);
    if (name.empty()) return false;
    if (STERN_VORH(k, v, name)) {
      v.SN[0] = name;
      return true;
    }
  }
}

}  // namespace

bool STERN_VORH(uikit::Kit& k, navcore::STELVAR& v, const std::string& STN) {
  const std::optional<navcore::FoundStar> found = navcore::find_star(navcore::kStarCatalogueFile, STN);
  k.scr.GOTOXY(10, 24);
  k.scr.WRITE(" ---> Star   " + STN + " is ");
  if (found) {
    k.scr.WRITE("available.    OK ! ");
    k.scr.DELAY(2000);
    navcore::put_star_values(v, 0, found->record);
  } else {
    k.scr.WRITE("not available ! ");
    k.scr.DELAY(3000);
  }
  uikit::LEERLINIE(k, 10, 24, 60);
  return found.has_value();
}

void KP_OBJEKT_EINGABE(uikit::Kit& k, navcore::STELVAR& v, ObjectInput& in, char& FALL) {
  // 1. The frame.
  uikit::FENSTER(k, 6, 74, 10, 20);
  uikit::set_kit_frame(k);
  const auto frame = static_cast<std::uint8_t>(k.FB.RAHM3);
  k.scr.FRAMEWINDOW(5, 9, 75, 21, frame, frame, "> Input of object <");
  // 2. The question.
  k.scr.TEXTBACKGROUND(k.FB.BKGR4);
  k.scr.TEXTCOLOR(k.FB.SCHR14);
  k.scr.GOTOXY(6, 10);
  k.scr.WRITE("      Which object has been used for the azimuth");
  k.scr.WRITE(" observation ?      ");
  // 3. The list.
  write_list(k);
  // 4. The pointer confined to the list's rows, on the first item.
  k.mouse.M_CLEAR();
  k.mouse.MHIDECU();
  FALL = ' ';
  k.mouse.MKASTENT(kListColumn, kFirstRow, kListLastColumn, kLastRow);
  k.mouse.MGOTOXYT(kListColumn, kFirstRow);

  // 5. The choice.
  FALL = choose(k);
  write_list(k);
  k.mouse.MHIDECU();
  if (cancelled(FALL)) {
    k.mouse.MKASTENT(1, 1, platform::kScreenCols, platform::kScreenRows);
    return;
  }
  const navcore::BearingObject object = *navcore::bearing_object(FALL);
  const std::string_view list = object.list_text;
  k.scr.GOTOXY(58, kFirstRow);
  k.scr.WRITE(list.substr(0, list.find(' ') + 1));
  v.MI = 0;

  // 6. The star's name, the landmark's true bearing.
  if (object.kind == navcore::ObjectKind::kStar) {
    if (!star_name(k, v, in)) {
      FALL = uikit::kEsc;
      k.mouse.MKASTENT(1, 1, platform::kScreenCols, platform::kScreenRows);
      return;
    }
  } else if (object.kind == navcore::ObjectKind::kLandmark) {
    in.PEILREC = {};
    k.scr.GOTOXY(40, 13);
    k.scr.WRITE("TB  - Landmark : ..... \xF8");
    char CH = 0;
    uikit::LIESRECORD(k, in.PEILREC, PEIL_MSK, 1, 0, 0, k.FB.SCHR15, k.FB.BKGR1, CH);
    in.STR_RWP = in.PEILREC[0];
    feld::at(v.F, feld::kTrueAzimuth) = uikit::READ_REAL(k, 58, 13, 5, in.STR_RWP, "(0..360)", 0, 360);
    feld::at(v.F, feld::kObjectAltitude) = navcore::kLandmarkAltitude;
  }

  // 7. The stop watch.
  in.TIMEREC = {};
  k.scr.TEXTBACKGROUND(k.FB.BKGR1);
  k.scr.TEXTCOLOR(k.FB.SCHR15);
  k.scr.GOTOXY(30, 14);
  k.scr.WRITE("Stop time to the bearing  : 00 . .. : 00");
  char CH = 0;
  uikit::LIESRECORD(k, in.TIMEREC, TWIL_MSK, 1, 0, 0, k.FB.SCHR15, k.FB.BKGR1, CH);
  k.mouse.MKASTENT(1, 1, platform::kScreenCols, platform::kScreenRows);
  v.MI = uikit::READ_REAL(k, 63, 14, 2, in.TIMEREC[0], " (0..59) ", 0, 59);
  v.SE = 0;
  v.H = 0;
  // 8. The time of the bearing.
  feld::at(v.F, feld::kBearingTime) = v.ORTSZEIT + navcore::ZEITDEZ(v.H, v.MI, v.SE);
}

bool objekt_command(uikit::Kit& k, navcore::STELVAR& v, ObjectInput& in) {
  const char before = v.FALL;
  const navcore::FELD cells_before = v.F;
  const std::string name_before = v.SN[0];
  for (char ZQ = 'J'; ZQ == 'J';) {
    k.scr.TEXTBACKGROUND(k.FB.BKGR1);
    k.scr.TEXTCOLOR(k.FB.SCHR15);
    char FALL = v.FALL;
    KP_OBJEKT_EINGABE(k, v, in, FALL);
    if (cancelled(FALL)) {
      v.FALL = before;
      v.F = cells_before;
      v.SN[0] = name_before;
      return false;
    }
    v.FALL = FALL;
    ephemeris::KP_OBJEKT_RECHNEN(v, FALL);
    ZQ = 'N';
    const navcore::ObjectChecks checks = navcore::KP_OBJEKT_PRUEFEN(v, FALL);
    if (checks.out_of_sight) {
      uikit::ERROR_WIND(k, " The object is out of sight. Please a new input ! ", true);
      ZQ = 'J';
      continue;
    }
    if (checks.too_high) {
      k.scr.GOTOXY(5, 24);
      uikit::ERROR_WIND(k, " The object is to high. Attention, values incorrect ! ", false);
    }
    if (checks.azimuth_wrong) {
      const std::string STR_AZ = Str(feld::at(v.F, feld::kTrueAzimuth), 6, 2);
      uikit::ERROR_WIND(k, " Azimuth of the object is not correct ! ", true);
      uikit::ERROR_WIND(k, " correct azimuth :       " + STR_AZ + " \xF8   ", false);
    }
  }
  return true;
}

}  // namespace zezuzez
