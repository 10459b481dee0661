#include "twilplan/commands.h"

#include "graphics/star_chart.h"
#include "navcore/dead_reckoning.h"
#include "navcore/pascal.h"
#include "navcore/star.h"
#include "navcore/star_choice.h"
#include "navcore/twilight.h"
#include "print/protocols.h"
#include "print/twilight.h"
#include "results/twilight.h"
#include "twilplan/dialogs.h"
#include "uikit/datendatei.h"
#include "uikit/maske.h"
#include "uikit/reading.h"
#include "uikit/voyage.h"
#include "uikit/writers.h"
#include "uikit/zeichnen.h"

namespace feld = navcore::feld;

namespace twilplan {

const std::array<uikit::MNU_EINTRAG, 7> MNU_CONST{{
    {" Quit ", 1, 2, "kommentar 7"},
    {" Input ", 2, 2, "kommentar 1"},
    {" Time ", 3, 2, "kommentar 2"},
    {" Stars ", 4, 2, "kommentar 3"},
    {" Moon & Planets ", 5, 2, "kommentar 4"},
    {" Graphic ", 6, 2, "kommentar 5"},
    {" Print ", 7, 2, "kommentar 6"},
}};

namespace {

// The time-entry mask TWIL_MSK: the hours at offset 0 with " h " after them, the minutes at
// offset 5 with " : " after them (drawn at column 47 of row 14).
const std::array<uikit::MaskField, 2> TWIL_MSK{{
    {0, 0, "", 2, " h "},
    {5, 0, "", 2, " : "},
}};

// The voyage mask with labels and fields in the main text colour.
void redraw_voyage_mask(Twilplan& r) {
  uikit::SCHREIBRECORD(r.kit, r.v.STELO_EING, uikit::EINGMSKD, 15, 0, 0, r.v.FB.SCHR15, r.v.FB.SCHR15);
}

// The voyage data entered again (the mask as it stands).
void voyage_data_again(Twilplan& r) {
  r.v.READDISK = 2;
  uikit::DATENEINGABE(r.kit, r.v, r.v.MENUE, r.v.DATEINAME, r.v.READDISK);
}

// A day without a window: its notice readable until Esc (or the right button).
void no_window(Twilplan& r, const navcore::WindowPass& w) {
  results::no_window_notice(r.kit, w);
  r.kit.scr.GOTOXY(10, 12);
  r.kit.scr.WRITE(" ... press ESC or right button ! ");
  r.kit.scr.DELAY(3500);
  uikit::wait_for_escape(r.kit);
}

// The choice emptied; the scan made again at the next Stars command.
void plan_out_of_date(Twilplan& r) {
  r.st.ST_OK = false;
  navcore::RESET_STERN(r.v);
}

// The observation time shown at (47, 14) reduced into 0..24, with its day and month at (61, 14)
// when it lies on another day than the voyage date.
void show_observation_time(Twilplan& r) {
  const navcore::ShownTime t = navcore::observation_time_shown(r.v);
  uikit::ZEITAUSGABE(r.kit, 47, 14, t.time);
  r.kit.scr.GOTOXY(61, 14);
  r.kit.scr.WRITE(t.stepped ? navcore::day_month_dot(t.day) : std::string(6, ' '));
}

}  // namespace

char program_letter_of(const std::vector<std::string>& words) {
  if (words.empty()) return 'A';
  return words.back().find('M') != std::string::npos ? 'M' : 'A';
}

void start_sequence(Twilplan& r, const std::vector<std::string>& words) {
  uikit::start_working_program(r, program_letter_of(words), words, r.v.FB.SCHR15);
  r.v.ANZAHL = navcore::kStarCount - 1;
  r.st = TWILPLAN_STATE{};
  window_after_voyage_data(r);
}

void window_after_voyage_data(Twilplan& r) {
  for (;;) {
    navcore::RESET_STERN(r.v);
    r.st.window = navcore::twilight_window(r.v, r.twilight());
    if (r.st.window.possible()) break;
    no_window(r, r.st.window);
    voyage_data_again(r);
  }
  r.kit.scr.TEXTCOLOR(r.v.FB.SCHR15);
  redraw_voyage_mask(r);
}

void show_menu_bar(Twilplan& r) {
  const navcore::FBTYP& FB = r.v.FB;
  const std::string help(navcore::program_letter(r.v.MENUE).help_file);
  uikit::MNU_LEISTE(r.kit, 5, 2, 7, "> Help <", help, FB.SCHR7, FB.BKGR1, FB.SCHR15, 0, FB.BKGR7, MNU_CONST,
                    r.st.NR_MNUPKT, r.st.CH1);
}

void quit_command(Twilplan& r) {
  char closed = 0;
  const bool yes = uikit::YESNOWIND(r.kit, "Do you quit this part of the program ?", false, closed);
  r.mouse.M_CLEAR();
  if (!yes || closed != uikit::kReturn) {
    r.st.CH1 = uikit::kReturn;
    return;
  }
  // A plan that could not be stored leaves the run as it is, and the menu comes back.
  if (!r.st.SPERR && !NEUE_DATENEINGABE(r)) {
    r.st.CH1 = uikit::kReturn;
    return;
  }
  r.st.CH1 = uikit::kEsc;
}

bool NEUE_DATENEINGABE(Twilplan& r) { return uikit::NEUE_DATENEINGABE(r.kit, r.v); }

void input_command(Twilplan& r) {
  voyage_data_again(r);
  plan_out_of_date(r);
  r.st.TIME_OK = 0;
}

void time_command(Twilplan& r) {
  uikit::Kit& k = r.kit;
  navcore::STELVAR& v = r.v;
  const navcore::Twilight tw = r.twilight();
  for (;;) {
    uikit::FENSTER(k, 2, 79, 4, 22);
    k.scr.TEXTCOLOR(v.FB.SCHR15);
    k.scr.GOTOXY(15, 2);
    k.scr.WRITE("Output data for the preparation of observation");
    k.scr.GOTOXY(10, 4);
    k.scr.WRITE("Dead reckoning position         :");
    navcore::WindowObserver show;
    show.after_dead_reckoning = [&](const navcore::STELVAR& s) { results::show_dead_reckoning(k, s); };
    show.after_pass = [&](const navcore::WindowPass& w) {
      if (w.possible()) results::show_window(k, w, tw, v.FB.SCHR15);
    };
    r.st.window = navcore::twilight_window(v, tw, show);
    if (r.st.window.possible()) break;
    // No window that day: the notice, and the voyage data again.
    no_window(r, r.st.window);
    voyage_data_again(r);
    plan_out_of_date(r);
  }

  k.scr.TEXTCOLOR(v.FB.SCHR15);
  k.scr.GOTOXY(10, 14);
  k.scr.WRITE("The new UT1 preparation time is   :  .. . .. : 00");
  // After Input no time is asked for: the earliest time of the new window stands.
  TWILDATEN_TYP none{};
  TWILDATEN_TYP& typed = r.st.TIME_OK == 1 ? r.st.TWILDATEN : none;
  if (r.st.TIME_OK == 1) {
    // What the two fields want, on the help line's row of the voyage data.
    k.scr.GOTOXY(4, 20);
    k.scr.TEXTBACKGROUND(v.FB.BKGR7);
    k.scr.TEXTCOLOR(v.FB.SCHR8);
    k.scr.WRITE(" \x10 hours and minutes (empty: earliest time), RETURN next, F10 ready \x11 ");
    k.scr.TEXTBACKGROUND(v.FB.BKGR1);
    k.scr.TEXTCOLOR(v.FB.SCHR15);
    char CH = 0;
    uikit::LIESRECORD(k, typed, TWIL_MSK, 2, 47, 14, v.FB.SCHR15, v.FB.BKGR1, CH);
    uikit::LEERLINIE(k, 4, 20, 74);
  }
  if (!uikit::field_blank(typed[0])) {
    const double hours = uikit::READ_REAL(k, 47, 14, 2, typed[0], "hour's in (0..24)", 0, 24);
    const double minutes = uikit::READ_REAL(k, 52, 14, 2, typed[1], "minute's in (0..59)", 0, 59);
    const double t = navcore::ZEITDEZ(hours, minutes, 0);
    navcore::set_observation_time(v, navcore::typed_observation_time(r.st.window, tw, t));
    k.scr.TEXTCOLOR(v.FB.SCHR15);
    k.scr.GOTOXY(10, 4);
    k.scr.WRITE("Dead reckoning position to the observation :");
    results::show_dead_reckoning(k, v);
    k.scr.GOTOXY(61, 14);
    const navcore::ShownTime shown = navcore::observation_time_shown(v);
    k.scr.WRITE(shown.stepped ? navcore::day_month_dot(shown.day) : std::string(6, ' '));
    plan_out_of_date(r);
  } else {
    k.scr.GOTOXY(10, 16);
    k.scr.WRITE("For the selection of the recommended stars will be set ");
    k.scr.GOTOXY(10, 17);
    k.scr.WRITE("the earliest observation time.");
    show_observation_time(r);
  }
  // The scan in force belongs to another observation time (one typed before): it is made again.
  if (r.st.ST_OK && feld::at(v.F, feld::kObservationTime) != r.st.scan_time) plan_out_of_date(r);
  r.st.TIME_OK = 1;
}

void stars_command(Twilplan& r, char kind) {
  uikit::Kit& k = r.kit;
  navcore::STELVAR& v = r.v;
  r.st.SPERR = false;
  uikit::FENSTER(k, 3, 78, 7, 19);
  results::stars_heading(k, v);
  r.st.VPZ = kind;
  if (kind == 'P') {
    V_PLANETEN_MOND(k, v);
  } else {
    const bool was_up_to_date = r.st.ST_OK;
    V_STERN(k, v, v.ANZAHL, r.st.ST_OK);
    if (!was_up_to_date) r.st.scan_time = feld::at(v.F, feld::kObservationTime);
  }
  r.st.VPZ = print::moon_and_planets_letter(v.F);
  uikit::LEERLINIE(k, 10, 24, 65);
  k.scr.TEXTCOLOR(v.FB.SCHR15);
}

void graphic_command(Twilplan& r) {
  if (r.st.SPERR) {
    uikit::ERROR_WIND(r.kit, " You haven't made a new calculation ", false);
    return;
  }
  graphics::TWIL_BILD(r.kit, r.m.graphics(), r.m.printer(), r.v, r.v.RWK);
}

void print_command(Twilplan& r) {
  print::print_twilight_protocol(r.kit, r.m.printer(), r.v, r.v.MENUE, r.st.VPZ, r.st.OK);
}

}  // namespace twilplan
