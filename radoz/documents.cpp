#include "radoz/documents.h"

#include <cstdlib>

#include "navcore/datafile.h"
#include "navcore/layout.h"
#include "navcore/letters.h"
#include "navcore/load.h"
#include "navcore/pascal.h"
#include "navcore/restore.h"
#include "print/protocols.h"
#include "print/twilight.h"
#include "results/documents.h"
#include "results/twilight.h"
#include "uikit/datendatei.h"
#include "uikit/lists.h"
#include "uikit/zeichnen.h"

namespace feld = navcore::feld;

namespace radoz {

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

void show_summary(Radoz& r) {
  show_frame(r);
  write_at(r.kit, 6, 2, "Reading of file : " + r.v.DATEINAME);
  // The work area first, so that a notice of a damaged document stands over an empty one.
  uikit::FENSTER(r.kit, 2, 79, 4, 20);
  const bool whole = work_out(r);
  results::SUCHANZEIGE(r.kit, r.v, whole);
  write_document_number(r);
}

void show_output(Radoz& r) {
  uikit::Kit& k = r.kit;
  switch (navcore::program_letter(r.v.MENUE).document) {
    case navcore::DocumentKind::kSights:
      results::AUSGABE_RIVAZ_STERN(k, r.v, !r.st.no_fix);
      break;
    case navcore::DocumentKind::kPreparation:
      show_summary(r);
      k.scr.TEXTCOLOR(r.v.FB.SCHR15);
      results::AUSGABE_TWILPLAN(k, r.v);
      break;
    case navcore::DocumentKind::kCompass:
      show_summary(r);
      k.scr.TEXTCOLOR(r.v.FB.SCHR15);
      results::AUSGABE_ZEZUZEZ(k, r.v);
      break;
    case navcore::DocumentKind::kNone:
      break;
  }
  write_document_number(r);
}

void print_sights(Radoz& r) { print::print_sight_protocol(r.kit, r.m.printer(), r.v, r.v.MENUE, r.st.OK); }

void print_compass(Radoz& r) { print::print_compass_protocol(r.kit, r.m.printer(), r.v, r.st.OK); }

void print_twilight(Radoz& r) {
  print::print_twilight_protocol(r.kit, r.m.printer(), r.v, r.v.MENUE, print::moon_and_planets_letter(r.v.F), r.st.OK);
}

}  // namespace radoz
