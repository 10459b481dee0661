#include "zezuzez/commands.h"

#include "navcore/compass.h"
#include "navcore/dead_reckoning.h"
#include "navcore/letters.h"
#include "print/protocols.h"
#include "results/compass.h"
#include "uikit/datendatei.h"
#include "uikit/reading.h"
#include "uikit/voyage.h"
#include "uikit/zeichnen.h"
#include "zezuzez/objekt.h"
#include "zezuzez/readings.h"

namespace feld = navcore::feld;

namespace zezuzez {

const std::array<uikit::MNU_EINTRAG, 6> MNU_CONST{{
    {" Quit ", 1, 2, "kommentar 1"},
    {" Input ", 2, 2, "kommentar 2"},
    {" Bearing ", 3, 2, "kommentar 3"},
    {" Objekt ", 4, 2, "kommentar 4"},
    {" Result ", 5, 2, "kommentar 5"},
    {" Print ", 6, 2, "kommentar 6"},
}};

namespace {

// The work area between the separator rows.
void clear_work_area(Zezuzez& z) { uikit::FENSTER(z.kit, 2, 79, 4, 21); }

// The position at the bearing in column 0. Once the Objekt command has worked out the object in
// this run it is the dead reckoning to the bearing's time (carried again for new voyage data);
// before that the voyage position itself: a stored document does not keep the position at the
// bearing, and the bearing's time of a document need not belong to voyage data typed since.
void position_at_bearing(Zezuzez& z) {
  navcore::STELVAR& v = z.v;
  if (z.st.object_worked_out) {
    navcore::VORKOPPELN_STERN(v, 0);
    return;
  }
  v.F[feld::kDrLatitude][0] = v.BG;
  v.F[feld::kDrLongitude][0] = v.LG;
  v.N[0][0] = v.BG < 0 ? 'S' : 'N';
  v.N[1][0] = v.LG < 0 ? 'W' : 'E';
}

}  // namespace

void start_sequence(Zezuzez& z, const std::vector<std::string>& words) {
  uikit::start_working_program(z, kLetter, words);
  z.st.input = {};
  z.st.SPERR_5 = z.v.READDISK == 2;
  position_at_bearing(z);
  clear_work_area(z);
  z.st.SPERR_4 = false;
  z.st.ST_OK = false;
  z.st.NR_MNUPKT = kQuit;
}

void show_menu_bar(Zezuzez& z) {
  const navcore::FBTYP& FB = z.v.FB;
  const std::string help(navcore::program_letter(kLetter).help_file);
  uikit::MNU_LEISTE(z.kit, 3, 2, 6, "> Help <", help, FB.SCHR7, FB.BKGR1, FB.SCHR15, 0, FB.BKGR7, MNU_CONST,
                    z.st.NR_MNUPKT, z.st.CH1);
}

void refuse_without_bearing(Zezuzez& z) {
  if (!z.st.SPERR_5) return;
  switch (z.st.NR_MNUPKT) {
    case kObjekt:
      uikit::ERROR_WIND(z.kit, " Object selection is not possible ! ", false);
      uikit::ERROR_WIND(z.kit, " At first go to point \" Bearing \" ! ", false);
      z.st.NR_MNUPKT = 0;
      break;
    case kResult:
    case kPrint:
      uikit::ERROR_WIND(z.kit, " Output is not possible, because there are no inputs !", false);
      z.st.NR_MNUPKT = 0;
      break;
    default:
      break;
  }
}

void quit_command(Zezuzez& z) {
  char closed = 0;
  const bool yes = uikit::YESNOWIND(z.kit, "Do you quit this part of the program ?", false, closed);
  z.mouse.M_CLEAR();
  if (closed != uikit::kReturn) {
    z.st.CH1 = uikit::kReturn;
    return;
  }
  if (!yes) return;
  // A document that could not be stored leaves the run as it is, and the menu comes back.
  if (!z.st.SPERR_5 && !store_document(z)) return;
  z.st.CH1 = uikit::kEsc;
}

void input_command(Zezuzez& z) {
  z.st.results_in_force = false;
  clear_work_area(z);
  z.v.READDISK = 2;
  uikit::DATENEINGABE(z.kit, z.v, kLetter, z.v.DATEINAME, z.v.READDISK);
  if (z.st.ST_OK) z.st.SPERR_4 = true;
  clear_work_area(z);
  z.st.ST_OK = false;
  position_at_bearing(z);
  z.st.results_in_force = !z.st.SPERR_5;
}

void bearing_command(Zezuzez& z) {
  z.st.results_in_force = false;
  z.st.SPERR_5 = false;
  z.st.ST_OK = true;
  z.st.SPERR_4 = false;
  KP_EINGABE(z.kit, z.v);
  // The errors follow the readings at once, so that a print-out or a document never carries new
  // readings with the errors of old ones.
  navcore::KP_AUSGABE_RECHNEN(z.v);
  z.st.results_in_force = true;
}

void object_command(Zezuzez& z) {
  const bool in_force = z.st.results_in_force;
  z.st.results_in_force = false;
  if (!objekt_command(z.kit, z.v, z.st.input)) {
    z.st.results_in_force = in_force;  // cancelled: the object as it was
    return;
  }
  z.st.object_worked_out = true;
  // The errors follow the new azimuth at once: what is printed and stored always adds up.
  navcore::KP_AUSGABE_RECHNEN(z.v);
  z.st.results_in_force = in_force;
}

void result_command(Zezuzez& z) { results::KP_AUSGABE(z.kit, z.v); }

void print_command(Zezuzez& z) { print::print_compass_protocol(z.kit, z.m.printer(), z.v, z.st.OK); }

bool store_document(Zezuzez& z) { return uikit::NEUE_DATENEINGABE(z.kit, z.v); }

bool offer_to_store(Zezuzez& z) {
  if (!z.st.results_in_force || z.st.SPERR_5) return true;
  char closed = 0;
  if (uikit::YESNOWIND(z.kit, "Do you store this run as a document ?", false, closed) && closed == uikit::kReturn) {
    return store_document(z);
  }
  return true;
}

}  // namespace zezuzez
