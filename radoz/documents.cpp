#include "radoz/documents.h"

#include <cstdlib>

#include "graphics/plot_screen.h"
#include "graphics/star_chart.h"
#include "navcore/datafile.h"
#include "navcore/funktion.h"
#include "navcore/layout.h"
#include "navcore/letters.h"
#include "navcore/load.h"
#include "navcore/pascal.h"
#include "navcore/restore.h"
#include "print/protocols.h"
#include "print/twilight.h"
#include "results/compass.h"
#include "results/sun.h"
#include "results/twilight.h"
#include "uikit/datendatei.h"
#include "uikit/lists.h"
#include "uikit/writers.h"
#include "uikit/zeichnen.h"

namespace feld = navcore::feld;

namespace radoz {

using navcore::pascal::Pad;
using navcore::pascal::Str;

const std::array<uikit::MaskField, 12> EINGMSK{{
    {1, 1, "", 2, " . "},
    {6, 1, "", 2, " . "},
    {11, 1, "", 4, ""},
    {18, 1, "", 2, " h "},
    {23, 1, "", 2, " : "},
    {28, 1, "", 2, ""},
    {33, 1, "", 2, " \xF8 "},
    {38, 1, "", 5, " ` "},
    {46, 1, "", 1, ""},
    {50, 1, "", 3, " \xF8 "},
    {56, 1, "", 5, " ` "},
    {64, 1, "", 1, ""},
}};

namespace {

constexpr int kListTop = 13;  // the list's frame: rows 13..22, document k (1..8) on row 13 + k
constexpr int kListBottom = 22;
constexpr int kListColumn = 10;
constexpr int kDocuments = navcore::kRecordsPerFile;

void write_at(uikit::Kit& k, int x, int y, std::string_view text) {
  k.scr.GOTOXY(x, y);
  k.scr.WRITE(text);
}

std::string letter(char c) { return std::string(1, c == 0 ? ' ' : c); }

// One summary line of the list, document `n` (0..7), in colour `colour`.
void list_line(Radoz& r, std::array<SUMMARY, kDocuments>& lines, int n, int colour) {
  const int c = r.v.FB.SCHR7;
  uikit::SCHREIBRECORD(r.kit, lines[static_cast<std::size_t>(n)], EINGMSK, 12, kListColumn - 1, kListTop + n, colour,
                       colour);
  r.kit.scr.TEXTCOLOR(c);
}

// The notice of a document whose counts are damaged, short enough for the notice box: what is
// wrong, without the file's name and the cell ("Damaged document: last-sight index is 9.00, not
// 0..7").
std::string damage_notice(std::string what) {
  const std::string document = "the document's ";
  if (const std::size_t at = what.find(document); at != std::string::npos) what.erase(0, at + document.size());
  const std::size_t cell = what.find(" RECZAHLA[");
  const std::size_t is = cell == std::string::npos ? cell : what.find(" is ", cell);
  if (is != std::string::npos) what.erase(cell, is - cell);
  return "Damaged document: " + what;
}

// The words of the erased lines' count.
const char* const kNumberWords[] = {"One", "Two", "Three", "Four", "Five"};

}  // namespace

bool work_out(Radoz& r) {
  r.st.no_fix = false;
  try {
    navcore::restore_document(r.v.EINGABEDATEN, r.v, r.v.DATEINAME);
    // A sight document whose lines gave no fix (or that holds fewer than two sights) keeps none.
    r.st.no_fix = navcore::program_letter(r.v.MENUE).document == navcore::DocumentKind::kSights &&
                  !navcore::sight_document_has_fix(r.v.EINGABEDATEN);
    return true;
  } catch (const navcore::DataFileDamaged& e) {
    navcore::read_voyage_data(r.v.EINGABEDATEN, r.v);
    uikit::ERROR_WIND(r.kit, " " + damage_notice(e.what()) + " ", true);
    return false;
  }
}

SUMMARY summary_record(const navcore::EINGABE& d) {
  navcore::EINGDSTYP m;
  navcore::put_voyage_fields(m, d.RECZEIT(), d.RECBREITE(), d.RECLAENGE(), 0, 0);
  SUMMARY s{Str(d.RECDATUM(0), 2, 0),
            Str(d.RECDATUM(1), 2, 0),
            Str(d.RECDATUM(2), 4, 0),
            m[3],
            m[4],
            m[5],
            m[6],
            m[7],
            m[8],
            m[9],
            m[10],
            m[11]};
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto length = static_cast<std::size_t>(EINGMSK[i].L);
    if (s[i].size() > length) s[i].resize(length);
  }
  return s;
}

void DAT_AUSWAHL(Radoz& r, int& LFD) {
  uikit::Kit& k = r.kit;
  const navcore::FBTYP& FB = r.v.FB;
  // 1. The eight summaries.
  std::array<navcore::EINGABE, kDocuments> docs;
  try {
    docs = navcore::read_documents(r.v.DATEINAME);
  } catch (const navcore::DataFileDamaged& e) {
    uikit::DAMAGED_DATA_FILE(k, r.v.DATEINAME, e.what());
  }
  std::array<SUMMARY, kDocuments> lines;
  for (int n = 0; n < kDocuments; ++n)
    lines[static_cast<std::size_t>(n)] = summary_record(docs[static_cast<std::size_t>(n)]);

  // 2. The frame on rows 13..22.
  k.mouse.M_CLEAR();
  k.mouse.MKASTENT(kListColumn, kListTop, 70, kListBottom);
  auto saved = k.scr.SAVEWINDOW(1, kListTop, platform::kScreenCols, kListBottom);
  uikit::FENSTER(k, 1, platform::kScreenCols, kListTop, kListBottom);
  uikit::set_kit_frame(k);
  const auto frame = static_cast<std::uint8_t>(FB.RAHM6);
  k.scr.FRAMEWINDOW(1, kListTop, platform::kScreenCols, kListBottom, frame, frame,
                    "> Date              Time          Latitude          Longitude <");

  // 3. The summaries, the first one current.
  for (int n = 0; n < kDocuments; ++n) list_line(r, lines, n, FB.SCHR7);
  int current = 1;
  list_line(r, lines, current - 1, FB.SCHR14);
  k.mouse.MGOTOXYT(kListColumn, kListTop + 1);
  k.mouse.MSHOCU();

  // 4. The keys and the pointer (the kit's list: the line under the pointer becomes the current
  // one at once, a click takes the line it is on, nothing beside the lines).
  auto move_to = [&](int row) {
    if (row == current) return;
    list_line(r, lines, current - 1, FB.SCHR7);
    current = row;
    list_line(r, lines, current - 1, FB.SCHR14);
  };
  for (;;) {
    const uikit::ListEvent e = uikit::list_event(k, kListColumn, 70, kListTop + 1, kDocuments, current);
    if (e.row != 0) move_to(e.row);
    if (e.key == uikit::kListDown || e.key == uikit::kListUp) {
      move_to(e.key == uikit::kListDown ? std::min(current + 1, kDocuments) : std::max(current - 1, 1));
      // The pointer goes with the line, so that it does not take the line back.
      k.mouse.MGOTOXYT(kListColumn, kListTop + current);
    } else if (e.key == uikit::kReturn) {
      LFD = current - 1;
      break;
    } else if (e.key == uikit::kEsc || e.key == uikit::kListMenuKey) {
      break;
    } else if (e.key != uikit::kListNothing) {
      k.scr.WRITE(uikit::kBell);
    }
  }
  k.mouse.M_CLEAR();

  // 5. The screen and the pointer as they were.
  if (saved) k.scr.RESTOREWINDOW(*saved);
  k.mouse.MHIDECU();
  k.mouse.MKASTENT(1, 1, platform::kScreenCols, platform::kScreenRows);
}

void write_document_number(Radoz& r) {
  r.kit.scr.TEXTCOLOR(r.v.FB.SCHR15);
  write_at(r.kit, 70, 2, "No.: " + Str(static_cast<long long>(r.v.LFD) + 1));
}

bool SUCHANZEIGE(Radoz& r) {
  uikit::Kit& k = r.kit;
  navcore::STELVAR& v = r.v;
  // 1. The work area, the document worked back.
  uikit::FENSTER(k, 2, 79, 4, 20);
  const bool whole = work_out(r);

  // 2. The voyage data.
  write_at(k, 5, 5, "Data from : " + Str(v.TAG, 0, 0) + " . " + Str(v.MONAT, 0, 0) + " . " + Str(v.JAHR, 0, 0));
  write_at(k, 5, 6, "UT1 .. : ");
  uikit::ZEITAUSGABE(k, 17, 6, v.ORTSZEIT);
  write_at(k, 5, 8, "Dead reckoning position");
  write_at(k, 5, 9, "Lat... : ");
  uikit::GRADAUSGABE(k, 14, 9, v.BG, letter(v.NBG));
  write_at(k, 5, 10, "Lon... : ");
  uikit::GRADAUSGABE(k, 14, 10, v.LG, letter(v.NLG));
  write_at(k, 5, 12, "Speed  : " + Str(v.VS, 10, 2) + " kt");
  write_at(k, 5, 13, "Course : " + Str(v.RWK, 10, 2) + " \xF8");
  write_at(k, 5, 14, "Height : " + Str(v.AH, 10, 2) + " m");

  // 3. The sights.
  if (whole && navcore::program_letter(v.MENUE).document == navcore::DocumentKind::kSights) {
    write_at(k, 5, 16, "Temperature ");
    write_at(k, 5, 17, "Water  : " + Str(v.WT[0], 10, 2) + " \xF8" + "C");
    write_at(k, 5, 18, "Air    : " + Str(v.LT[0], 10, 2) + " \xF8" + "C");
    write_at(k, 64, 5, " Sext.altitude");
    write_at(k, 49, 5, " UT1 of obs.");
    for (int c = 0; c <= v.ASL; ++c) {
      const auto cu = static_cast<std::size_t>(c);
      write_at(k, 32, c + 7, Str(static_cast<long long>(c) + 1) + "." + Pad(v.ST_NAMEE[cu], 14) + " ");
      uikit::ZEITAUSGABE(k, 50, c + 7, v.F[feld::kTime][cu]);
      uikit::GRADAUSGABE(k, 64, c + 7, v.F[feld::kSextantAltitude][cu], "");
    }
  }
  return whole;
}

void show_summary(Radoz& r) {
  show_frame(r);
  write_at(r.kit, 6, 2, "Reading of file : " + r.v.DATEINAME);
  SUCHANZEIGE(r);
  write_document_number(r);
}

void AUSGABE_RIVAZ_STERN(Radoz& r) {
  uikit::Kit& k = r.kit;
  navcore::STELVAR& v = r.v;
  results::AUSGABE(k, v, v.ASL, v.STLEX);
  if (r.st.no_fix) {
    write_at(k, 42, 6, "no fix");
    write_at(k, 42, 7, v.ASL >= 1 ? "(the lines of position are parallel)" : "(one line of position)");
  } else if (feld::fix_column(v.ASL, feld::FixOf::kDocument) == feld::kTwoLineFixColumn) {
    results::write_two_line_fix(k, v);
  } else {
    results::write_least_squares_fix(k, v, v.ASL, v.STLEX);
  }
  // The lines that were erased before the fix was stored, under the table.
  if (v.STLEX > 0) {
    const std::string count = v.STLEX <= 5 ? kNumberWords[v.STLEX - 1] : Str(static_cast<long long>(v.STLEX));
    write_at(k, 6, 14 + v.ASL - v.STLEX, count + " position line" + (v.STLEX > 1 ? "s " : " ") + "removed  !!!! ");
  }
  write_document_number(r);
}

void GR_AUSGABE_RIVAZ_STERN(Radoz& r) {
  uikit::Kit& k = r.kit;
  navcore::STELVAR& v = r.v;
  auto saved = k.scr.SAVEWINDOW(1, 1, platform::kScreenCols, platform::kScreenRows);
  if (!saved) {
    uikit::ERROR_WIND(k, " Memory to small ", true);
    return;
  }
  graphics::STANDLINIENBILD(k, r.m.graphics(), r.m.printer(), v.F, v.RWK, v.ASL, v.STLEX, v.ELIPZ, r.st.SUM);
  k.scr.RESTOREWINDOW(*saved);
}

void print_sights(Radoz& r) { print::print_sight_protocol(r.kit, r.m.printer(), r.v, r.v.MENUE, r.st.OK); }

std::string object_name(char FALL) {
  static const char* const kNames[] = {"S u n",     "S t a r ", "M o o n", "M a r s",
                                       "V e n u s", "Jupiter",  "Mercur",  "Landmark"};
  if (FALL < '1' || FALL > '8') return {};
  return kNames[FALL - '1'];
}

void AUSGABE_ZEZUZEZ(Radoz& r) {
  uikit::Kit& k = r.kit;
  const navcore::STELVAR& v = r.v;
  show_frame(r);
  write_at(k, 5, 5, "Bear.object: " + object_name(v.FALL));
  if (v.FALL == '2') write_at(k, 5, 6, "Star ..... : " + v.SN[0]);
  write_at(k, 5, 7, "Bear. time : ");
  uikit::ZEITAUSGABE(k, 18, 7, feld::at(v.F, feld::kBearingTime));
  results::KP_AUSGABE_FENSTER(k, v);
  write_document_number(r);
}

void print_compass(Radoz& r) { print::print_compass_protocol(r.kit, r.m.printer(), r.v, r.st.OK); }

void AUSGABE_TWILPLAN(Radoz& r) {
  // The plan stands beside and below the summary's voyage data.
  show_summary(r);
  r.kit.scr.TEXTCOLOR(r.v.FB.SCHR15);
  results::AUSGABE_TWILPLAN(r.kit, r.v);
}

void GR_AUSGABE_TWILPLAN(Radoz& r) {
  uikit::Kit& k = r.kit;
  auto saved = k.scr.SAVEWINDOW(1, 1, platform::kScreenCols, platform::kScreenRows);
  if (!saved) {
    uikit::ERROR_WIND(k, " Memory to small ", true);
    return;
  }
  graphics::TWIL_BILD(k, r.m.graphics(), r.m.printer(), r.v, r.v.RWK, graphics::ChartStars::kRecommendedOnly);
  k.scr.RESTOREWINDOW(*saved);
}

void print_twilight(Radoz& r) {
  print::print_twilight_protocol(r.kit, r.m.printer(), r.v, r.v.MENUE, print::moon_and_planets_letter(r.v.F), r.st.OK);
}

}  // namespace radoz
