#include "rivaz/commands.h"

#include "graphics/plot_screen.h"
#include "navcore/fix.h"
#include "navcore/layout.h"
#include "navcore/letters.h"
#include "print/protocols.h"
#include "results/sun.h"
#include "rivaz/computation.h"
#include "rivaz/reduction.h"
#include "rivaz/sight_list.h"
#include "uikit/datendatei.h"
#include "uikit/maske.h"
#include "uikit/parameters.h"
#include "uikit/reading.h"
#include "uikit/voyage.h"
#include "uikit/zeichnen.h"

namespace rivaz {

const std::array<uikit::MNU_EINTRAG, 7> MNU_CONST{{
    {" Quit ", 1, 2, "kommentar 7"},
    {" Input ", 2, 2, "kommentar 1"},
    {" Ka & Time ", 3, 2, "kommentar 2"},
    {" Output ", 4, 2, "kommentar 3"},
    {" Erase Pos.Line ", 5, 2, "kommentar 4"},
    {" Graphic ", 6, 2, "kommentar 5"},
    {" Print ", 7, 2, "kommentar 6"},
}};

namespace {

// The work area between the separator rows.
void clear_work_area(Rivaz& r) { uikit::FENSTER(r.kit, 2, 79, 4, 21); }

// The voyage mask with labels and fields in the main text colour.
void redraw_voyage_mask(Rivaz& r) {
  uikit::SCHREIBRECORD(r.kit, r.v.STELO_EING, uikit::EINGMSKD, 15, 0, 0, r.v.FB.SCHR15, r.v.FB.SCHR15);
}

void show_results(Rivaz& r) { r.st.fix_refused = results::show_results(r.kit, r.v) != navcore::FixStatus::Ok; }

// The plot and the print-out need a fix of the lines in force.
bool fix_in_force(Rivaz& r) {
  if (!r.st.fix_refused) return true;
  uikit::ERROR_WIND(r.kit, results::kFixNotPossible, true);
  return false;
}

}  // namespace

void start_sequence(Rivaz& r, const std::vector<std::string>& words) {
  navcore::STELVAR& v = r.v;
  uikit::start_working_program(r, kLetter, words);
  r.st.SPERR_5 = v.READDISK == 2;
  // A loaded document with sights: its results are in force, its fix as it was stored (none when
  // its lines gave none), its erased lines known when they can be told from its lines.
  r.st.results_in_force = !r.st.SPERR_5;
  if (!r.st.SPERR_5) {
    r.st.fix_refused = !navcore::sight_document_has_fix(v.EINGABEDATEN);
    if (v.STLEX > 0) {
      navcore::STELVAR reworked = v;
      reduce_sights(reworked);
      find_erased_sights(v, reworked, r.st.erased);
    }
  }
  redraw_voyage_mask(r);
  r.st.SPERR_4 = false;
  r.st.ST_OK = false;
  r.st.NR_MNUPKT = kQuit;
}

void show_menu_bar(Rivaz& r) {
  const navcore::FBTYP& FB = r.v.FB;
  const std::string help(navcore::program_letter(kLetter).help_file);
  uikit::MNU_LEISTE(r.kit, 5, 2, 7, "> Help <", help, FB.SCHR7, FB.BKGR1, FB.SCHR15, 0, FB.BKGR7, MNU_CONST,
                    r.st.NR_MNUPKT, r.st.CH1);
}

void refuse_without_inputs(Rivaz& r) {
  if (!r.st.SPERR_5) return;
  switch (r.st.NR_MNUPKT) {
    case kOutput:
    case kGraphic:
    case kPrint:
      uikit::ERROR_WIND(r.kit, " Output is not possible, because no inputs !", true);
      r.st.NR_MNUPKT = 0;
      break;
    case kErase:
      uikit::ERROR_WIND(r.kit, " Deleting of position lines not possible, because no inputs !", true);
      r.st.NR_MNUPKT = 0;
      break;
    default:
      break;
  }
}

void quit_command(Rivaz& r) {
  char closed = 0;
  const bool yes = uikit::YESNOWIND(r.kit, "Do you quit this part of the program ?", false, closed);
  r.mouse.M_CLEAR();
  if (closed != uikit::kReturn) {
    r.st.CH1 = uikit::kReturn;
    return;
  }
  if (!yes) return;
  // A document that could not be stored leaves the run as it is, and the menu comes back.
  if (!r.st.SPERR_5 && !NEUE_DATENEINGABE(r)) return;
  r.st.CH1 = uikit::kEsc;
}

void input_command(Rivaz& r) {
  navcore::STELVAR& v = r.v;
  clear_work_area(r);
  v.READDISK = 2;
  r.st.results_in_force = false;  // the voyage data change field by field
  uikit::DATENEINGABE(r.kit, v, kLetter, v.DATEINAME, v.READDISK);
  if (r.st.ST_OK) r.st.SPERR_4 = true;
  // The lines of position were worked out from the voyage data as they stood: with new voyage
  // data they are worked out again, with their fix, so that results, plot, print-out and
  // document all belong to the data on the screen. Lines erased stay out.
  if (!r.st.SPERR_5 && v.ASL >= 1) {
    reduce_sights(v);
    drop_erased_lines(v, r.st.erased);
    v.STNR = navcore::kNoLineChosen;
    r.st.fix_refused = navcore::compute_fix(v) != navcore::FixStatus::Ok;
    if (r.st.fix_refused) navcore::clear_fix(v);
    r.st.worked = true;
  }
  r.st.results_in_force = !r.st.SPERR_5;
}

void ka_time_command(Rivaz& r) {
  navcore::STELVAR& v = r.v;
  const RIVAZ_STATE before = r.st;
  r.st.SPERR_5 = false;
  clear_work_area(r);
  r.st.ST_OK = true;
  r.st.results_in_force = false;  // the rows' check writes their times and altitudes
  redraw_voyage_mask(r);
  if (!BEOBDATEN_RIVAZ(r.kit, v, v.ASL)) {
    // Left for the menu at a sight that failed the check: the run as before, its results shown
    // again when it had any.
    r.st.SPERR_5 = before.SPERR_5;
    r.st.ST_OK = before.ST_OK;
    r.st.results_in_force = before.results_in_force;
    clear_work_area(r);
    if (r.st.SPERR_5) {
      redraw_voyage_mask(r);
    } else {
      show_results(r);
    }
    return;
  }
  v.STLEX = 0;
  v.STNR = navcore::kNoLineChosen;
  r.st.erased = {};
  r.st.SPERR_4 = false;
  reduce_sights(v);
  clear_work_area(r);
  show_results(r);
  r.st.results_in_force = true;
  r.st.worked = true;
}

void output_command(Rivaz& r) {
  show_results(r);
  r.st.SPERR_4 = false;
}

void erase_command(Rivaz& r) {
  navcore::STELVAR& v = r.v;
  show_results(r);
  r.st.STLNR = v.ASL - v.STLEX;
  if (r.st.STLNR <= 2) {
    uikit::ERROR_WIND(r.kit, "> Erase of position line is not possible <", true);
    return;
  }
  STL_AUSSUCHEN(r.kit, v, v.MENUE, v.STNR, r.st.STLNR, r.st.GO);
  if (!r.st.GO) return;
  v.STNR -= 1;
  const int sight = sight_of_line(r.st.erased, v.ASL, v.STNR);
  if (sight >= 0) r.st.erased[static_cast<std::size_t>(sight)] = true;
  r.st.worked = true;
  v.STLEX += 1;
  STL_TAUSCH(v, v.STLEX);
  results::AUSGABE(r.kit, v, v.ASL, v.STLEX);
  r.st.fix_refused = results::refix_after_erase(r.kit, v) != navcore::FixStatus::Ok;
}

void graphic_command(Rivaz& r) {
  if (!fix_in_force(r)) return;
  navcore::STELVAR& v = r.v;
  auto saved = r.kit.scr.SAVEWINDOW(1, 1, platform::kScreenCols, platform::kScreenRows);
  if (!saved) {
    uikit::ERROR_WIND(r.kit, " Output is not possible, memory to small !", true);
    return;
  }
  if (navcore::feld::two_line_fix(v.ASL)) {
    graphics::STANDLINIENBILD(r.kit, r.m.graphics(), r.m.printer(), v.F, v.RWK, 1, 0, 'N', r.st.SUM);
  } else {
    graphics::STANDLINIENBILD(r.kit, r.m.graphics(), r.m.printer(), v.F, v.RWK, v.ASL, v.STLEX, v.ELIPZ, r.st.SUM);
  }
  r.kit.scr.RESTOREWINDOW(*saved);
}

void print_command(Rivaz& r) {
  if (!fix_in_force(r)) return;
  print::print_sight_protocol(r.kit, r.m.printer(), r.v, kLetter, r.st.OK);
}

bool NEUE_DATENEINGABE(Rivaz& r) { return uikit::NEUE_DATENEINGABE(r.kit, r.v); }

bool offer_to_store(Rivaz& r) {
  if (!r.st.results_in_force || !r.st.worked || r.st.SPERR_5) return true;
  char closed = 0;
  if (uikit::YESNOWIND(r.kit, "Do you store this run as a document ?", false, closed) && closed == uikit::kReturn) {
    return NEUE_DATENEINGABE(r);
  }
  return true;
}

}  // namespace rivaz
