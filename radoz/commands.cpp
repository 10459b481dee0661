#include "radoz/commands.h"

#include <fstream>

#include "navcore/datafile.h"
#include "navcore/letters.h"
#include "navcore/params.h"
#include "navcore/star.h"
#include "radoz/catalogue.h"
#include "radoz/documents.h"
#include "results/documents.h"
#include "uikit/datendatei.h"
#include "uikit/reading.h"
#include "uikit/zeichnen.h"

namespace radoz {

const std::array<uikit::MNU_EINTRAG, 6> MNU_CONST{{
    {" Quit ", 1, 2, "kommentar 6"},
    {" Calc. from ", 2, 2, "kommentar 1"},
    {" Input data ", 3, 2, "kommentar 2"},
    {" Output data ", 4, 2, "kommentar 3"},
    {" Graphic ", 5, 2, "kommentar 4"},
    {" Print ", 6, 2, "kommentar 5"},
}};

namespace {

constexpr char kDoubleLine = '\xCD';  // ═
constexpr int kNoticeColumn = 15;

void write_at(uikit::Kit& k, int x, int y, std::string_view text) {
  k.scr.GOTOXY(x, y);
  k.scr.WRITE(text);
}

// The notice window of the file check (frame attribute 7, title attribute 120, no title) with its
// lines at column 15, until Return (a key or the left button; other keys are ignored).
void file_notice(Radoz& r, int x1, int y1, int x2, int y2, std::initializer_list<std::pair<int, std::string>> lines) {
  uikit::Kit& k = r.kit;
  uikit::set_kit_frame(k);
  k.scr.FRAMEWINDOW(x1, y1, x2, y2, 7, 120, "");
  uikit::FENSTER(k, x1 + 1, x2 - 1, y1 + 1, y2 - 1);
  for (const auto& [row, text] : lines) write_at(k, kNoticeColumn, row, text);
  char C = 0;
  int I = 0, X = 0, Y = 0, BUT = 0;
  do {
    uikit::LIESZEICHEN_3(k, C, I, X, Y, BUT);
  } while (C != uikit::kReturn);
}

// The end of the program after a notice: a cleared screen in grey on black and the exit code.
[[noreturn]] void end_program(Radoz& r, int code) {
  end_of_run(r);
  throw platform::Halt{code};
}

// The star catalogue for D and O: a missing one is announced and ends the program, a damaged one
// too (with what is wrong).
void check_catalogue(Radoz& r) {
  if (!std::ifstream(navcore::kStarCatalogueFile, std::ios::binary)) {
    file_notice(r, 4, 4, 78, 16,
                {{6, std::string("File od data :  ") + navcore::kStarCatalogueFile + " is not available...!"},
                 {7, "Without this file the program can't go ahead."},
                 {9, "Please call for your system service."},
                 {12, "................ press RETURN ! ..................."}});
    end_program(r, 1);
  }
  try {
    navcore::read_catalogue(navcore::kStarCatalogueFile);
  } catch (const navcore::CatalogueDamaged& e) {
    uikit::DAMAGED_CATALOGUE(r.kit, e.reason());
  }
}

// The empty document of a data file that the documents program creates: every field 0, the
// sixteen names 14 underscores.
navcore::EINGABE empty_document() {
  navcore::EINGABE d;
  for (int i = 0; i < 2; ++i) {
    for (int c = 0; c < navcore::kRecordsPerFile; ++c) d.set_RECSTNAME(i, c, std::string(14, '_'));
  }
  return d;
}

// The work area between the separator rows.
void clear_work_area(Radoz& r) {
  r.kit.scr.TEXTBACKGROUND(r.v.FB.BKGR1);
  uikit::FENSTER(r.kit, 2, 79, 4, 21);
}

// The document's date is 0: it was never written.
bool empty(Radoz& r) {
  if (r.v.EINGABEDATEN.RECDATUM(0) != 0.0) return false;
  uikit::ERROR_WIND(r.kit, " There are no more data available ! ", true);
  return true;
}

// Plot and print-out need a fix.
bool fix_in_force(Radoz& r) {
  if (!r.st.no_fix) return true;
  uikit::ERROR_WIND(r.kit, kNoFixNotice, true);
  return false;
}

}  // namespace

void show_frame(Radoz& r) {
  uikit::Kit& k = r.kit;
  const navcore::FBTYP& FB = r.v.FB;
  k.scr.TEXTBACKGROUND(FB.BKGR1);
  k.scr.TEXTCOLOR(FB.SCHR15);
  k.scr.CLRSCR();
  uikit::set_kit_frame(k);
  const auto frame = static_cast<std::uint8_t>(FB.RAHM2);
  k.scr.FRAMEWINDOW(1, 1, platform::kScreenCols, platform::kScreenRows, frame, frame, "");
  k.scr.TEXTCOLOR(FB.RAHM1);
  for (int row : {3, 23}) {
    write_at(k, 1, row, "\xC6");
    uikit::GR_LINIE(k, 2, row, 78, kDoubleLine);
    write_at(k, 80, row, "\xB5");
  }
  k.scr.TEXTCOLOR(FB.SCHR15);
}

char DATEIAUSWAHL(const std::vector<std::string>& words) {
  char MENUE = 'O';
  if (words.empty()) return MENUE;
  const std::string& last = words.back();
  for (const navcore::ProgramLetter& p : navcore::kProgramLetters) {
    if (last.find(p.letter) != std::string::npos) MENUE = p.letter;
  }
  return MENUE;
}

void TEST_DATENDATEI_GM(Radoz& r, char& MENUE, std::string& DATEINAME) {
  uikit::Kit& k = r.kit;
  k.scr.CLRSCR();
  if (auto name = navcore::data_file_name(MENUE)) {
    DATEINAME = *name;
    if (navcore::data_file_missing(DATEINAME)) {
      file_notice(r, 3, 3, 79, 17,
                  {{6, "File of data :   " + DATEINAME + "   is not available."},
                   {8, "File of data will be provided automatically by the"},
                   {9, "program. Therefore data elements get the value    "},
                   {10, "sero or a char of blank."},
                   {11, "A file of data consists of 8 blocks of data.      "},
                   {14, ".............. press Return  ! ..................."}});
      const std::string warning = navcore::create_data_file(DATEINAME, empty_document());
      if (!warning.empty()) uikit::write_warning(k, warning);
      // The new file holds nothing to show: the star catalogue follows, printing offered.
      MENUE = 'D';
    } else {
      // A damaged file is announced here, before anything reads past its end.
      navcore::EINGABE latest;
      try {
        navcore::find_latest_document(DATEINAME, latest);
      } catch (const navcore::DataFileDamaged& e) {
        uikit::DAMAGED_DATA_FILE(k, DATEINAME, e.what());
      }
    }
  }
  if (MENUE == 'D' || MENUE == 'O') {
    DATEINAME = navcore::kStarCatalogueFile;
    check_catalogue(r);
  }
  write_at(k, 65, 23, " OK");
}

void start_sequence(Radoz& r, const std::vector<std::string>& words) {
  uikit::Kit& k = r.kit;
  navcore::STELVAR& v = r.v;
  // 1. The mouse.
  r.mouse.M_INIT();
  v.MENUE = 'O';
  if (!r.mouse.M_DA()) uikit::ERROR_WIND(k, navcore::kNoMouseNotice, false);

  // 2. The colours of the configuration, the screen.
  std::string height;
  navcore::SNV_CONFIG(v.FBK_STR, height, v.FB);
  k.scr.WINDOW(1, 1, platform::kScreenCols, platform::kScreenRows);
  k.scr.TEXTBACKGROUND(v.FB.BKGR1);
  k.scr.TEXTCOLOR(v.FB.SCHR15);
  k.scr.CLRSCR();
  uikit::set_kit_frame(k);

  // 3. The file.
  v.MENUE = DATEIAUSWAHL(words);
  TEST_DATENDATEI_GM(r, v.MENUE, v.DATEINAME);

  // 4. The star catalogue, and the end.
  if (v.MENUE == 'D' || v.MENUE == 'O') {
    OPTSTERNAUSGABE(r, v.MENUE);
    end_program(r, 0);
  }

  // 5. The program's screen.
  show_frame(r);

  // 6. The latest document in the buffer.
  try {
    v.LFD = navcore::find_latest_document(v.DATEINAME, v.EINGABEDATEN);
  } catch (const navcore::DataFileDamaged& e) {
    uikit::DAMAGED_DATA_FILE(k, v.DATEINAME, e.what());
  }
  r.st.LLFD = v.LFD;

  // 7. The first passes: Output data unseen, then Input data.
  r.st.SPERR_3 = true;
  r.st.NR_MNUPKT = kQuit;
}

void show_menu_bar(Radoz& r) {
  const navcore::FBTYP& FB = r.v.FB;
  const std::string help(navcore::program_letter('O').help_file);
  uikit::MNU_LEISTE(r.kit, 3, 2, 6, "> Help <", help, FB.SCHR7, FB.BKGR1, FB.SCHR15, 0, FB.BKGR7, MNU_CONST,
                    r.st.NR_MNUPKT, r.st.CH1);
}

void quit_command(Radoz& r) {
  char closed = 0;
  const bool yes = uikit::YESNOWIND(r.kit, "Do you quit this part of the program ?", false, closed);
  r.st.CH1 = yes && closed == uikit::kReturn ? uikit::kEsc : uikit::kReturn;
}

void calc_from_command(Radoz& r) {
  uikit::Kit& k = r.kit;
  const navcore::FBTYP& FB = r.v.FB;
  k.scr.GOTOXY(9, 24);
  k.scr.TEXTCOLOR(FB.SCHR8);
  k.scr.TEXTBACKGROUND(FB.BKGR7);
  k.scr.WRITE(" \x10 Cursor \x18\x19 activ, ESC - go on, RETURN - selection, F10 - menu \x11 ");
  k.scr.TEXTBACKGROUND(FB.BKGR1);
  int chosen = r.v.LFD;
  DAT_AUSWAHL(r, chosen);
  const bool other = chosen != r.v.LFD;
  k.scr.TEXTCOLOR(FB.SCHR15);
  k.scr.TEXTBACKGROUND(FB.BKGR1);
  clear_work_area(r);
  uikit::LEERLINIE(k, 9, 24, 68);
  if (other) {
    // The document chosen is read, then worked out and shown by the forced passes.
    r.v.LFD = chosen;
    try {
      r.v.EINGABEDATEN = navcore::read_document(r.v.DATEINAME, r.v.LFD);
    } catch (const navcore::DataFileDamaged& e) {
      uikit::DAMAGED_DATA_FILE(k, r.v.DATEINAME, e.what());
    }
    r.st.SPERR_3 = true;
    write_document_number(r);
  } else {
    // Nothing is read again; the summary of the document in the buffer comes back.
    show_summary(r);
  }
}

void input_data_command(Radoz& r) {
  r.st.SPERR_2 = false;
  try {
    r.v.EINGABEDATEN = navcore::read_document(r.v.DATEINAME, r.v.LFD);
  } catch (const navcore::DataFileDamaged& e) {
    uikit::DAMAGED_DATA_FILE(r.kit, r.v.DATEINAME, e.what());
  }
  show_summary(r);
}

void output_data_command(Radoz& r) {
  const bool unseen = r.st.SPERR_3;
  if (unseen) {
    r.st.SPERR_3 = false;
    r.st.SPERR_2 = true;
    // Unseen: the summary of Input data, which follows at once, works the document out (and
    // names it when it is damaged).
    return;
  }
  if (empty(r) || !work_out(r)) return;
  show_output(r);
}

// Graphic and Print work the document in the buffer out again (its values are those the last
// Output data showed), so that a damaged one is named again and nothing else is drawn or printed.
void graphic_command(Radoz& r) {
  if (empty(r) || !work_out(r)) return;
  switch (navcore::program_letter(r.v.MENUE).document) {
    case navcore::DocumentKind::kSights:
      if (fix_in_force(r)) results::GR_AUSGABE_RIVAZ_STERN(r.kit, r.m.graphics(), r.m.printer(), r.v, r.st.SUM);
      break;
    case navcore::DocumentKind::kPreparation:
      results::GR_AUSGABE_TWILPLAN(r.kit, r.m.graphics(), r.m.printer(), r.v);
      break;
    case navcore::DocumentKind::kCompass:
      uikit::ERROR_WIND(r.kit, "> Graphic output is not possible ! <", true);
      break;
    case navcore::DocumentKind::kNone:
      break;
  }
}

void print_command(Radoz& r) {
  if (empty(r) || !work_out(r)) return;
  switch (navcore::program_letter(r.v.MENUE).document) {
    case navcore::DocumentKind::kSights:
      if (fix_in_force(r)) print_sights(r);
      break;
    case navcore::DocumentKind::kPreparation:
      print_twilight(r);
      break;
    case navcore::DocumentKind::kCompass:
      print_compass(r);
      break;
    case navcore::DocumentKind::kNone:
      break;
  }
}

void end_of_run(Radoz& r) {
  platform::Screen& s = r.kit.scr;
  r.mouse.MHIDECU();
  s.WINDOW(1, 1, platform::kScreenCols, platform::kScreenRows);
  s.TEXTBACKGROUND(0);
  s.TEXTCOLOR(7);
  s.CLRSCR();
}

}  // namespace radoz
