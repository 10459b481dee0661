// A loaded document and what the programs run on it, on any bytes: the first 894 bytes of the
// input are a record (zeros after a short input), taken as the latest document of a ring of eight
// and loaded under a program letter (D_LESEN). A sight document (S, F) that passes is then shown
// as the Output command shows it, a line erased as the Erase command does, its sights worked
// again from the voyage data as the Input command does, its plot drawn and its protocol written;
// a compass document (K) is shown as stored and worked out again, and printed; a preparation
// (M, A) is shown and printed. Before that, whatever the loader says of it, the record is
// restored as the documents program restores any document (its counts checked, its values as
// they are) and shown, drawn and printed as there; all on a headless screen. The byte
// after the record chooses the letter, the ring's marked record and the line erased. This is the
// path on which a damaged document hung the program.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "graphics/plot.h"
#include "graphics/star_chart.h"
#include "navcore/colours.h"
#include "navcore/datafile.h"
#include "navcore/fix.h"
#include "navcore/layout.h"
#include "navcore/load.h"
#include "navcore/restore.h"
#include "platform/errors.h"
#include "platform/machine.h"
#include "print/compass.h"
#include "print/sights.h"
#include "print/steldruk.h"
#include "print/twilight.h"
#include "results/compass.h"
#include "results/documents.h"
#include "results/sun.h"
#include "results/twilight.h"
#include "rivaz/computation.h"
#include "rivaz/reduction.h"
#include "uikit/kit.h"
#include "uikit/mouse.h"

namespace feld = navcore::feld;

namespace {

// A key file of Esc keys, enough for every notice a run can show; its folder is this run's.
const std::string& key_file() {
  static const std::string path = [] {
    std::string dir = "/tmp/stelnav-document-fuzzer-XXXXXX";
    if (::mkdtemp(dir.data()) == nullptr) std::abort();
    const std::string file = dir + "/keys.txt";
    std::ofstream out(file);
    for (int i = 0; i < 64; ++i) out << "<Esc> ";
    return file;
  }();
  return path;
}

// The fix the result screen shows lies on the globe's longitudes (or there is none).
void check_fix(const navcore::STELVAR& v, navcore::FixStatus status) {
  if (status != navcore::FixStatus::Ok) return;
  const double lon = v.F[feld::kFixLongitude][feld::fix_column(v.ASL, feld::FixOf::kComputation)];
  if (!(std::fabs(lon) <= 180.0)) __builtin_trap();
}

// The voyage data as the entry takes them from the loaded mask: each value of the document in
// the range of its field, else the run stops here (the entry would ask for it again).
bool voyage_from_document(navcore::STELVAR& v) {
  const navcore::EINGABE& d = v.EINGABEDATEN;
  v.TAG = d.RECDATUM(0), v.MONAT = d.RECDATUM(1), v.JAHR = d.RECDATUM(2);
  v.ORTSZEIT = d.RECZEIT(), v.BG = d.RECBREITE(), v.LG = d.RECLAENGE();
  v.VS = d.RECFAHRT(), v.RWK = d.RECKURS(), v.AH = d.RECAH();
  return v.JAHR >= 1980 && v.JAHR <= 2050 && v.MONAT >= 1 && v.MONAT <= 12 && v.TAG >= 1 && v.TAG <= 31 &&
         v.ORTSZEIT >= 0 && v.ORTSZEIT < 24 && std::fabs(v.BG) < 90 && std::fabs(v.LG) < 180 && v.VS >= 0 &&
         v.VS <= 35 && v.RWK >= 0 && v.RWK <= 360 && v.AH >= 1 && v.AH <= 35;
}

// Runs one step of the program; a notice that waits past the key file's end ends the step.
template <typename Step>
void step(Step&& s) {
  try {
    s();
  } catch (const platform::Halt&) {}
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  navcore::EINGABE record;
  std::copy_n(data, std::min(size, navcore::EINGABE::kSize), record.bytes.begin());
  // The control byte follows the record; an input shorter than a record takes its last byte, so
  // that short inputs reach every document kind too, not the sun documents alone.
  const std::uint8_t control = size > navcore::EINGABE::kSize ? data[navcore::EINGABE::kSize]
                               : size > 0                     ? data[size - 1]
                                                              : 0;
  const char letter = "SSSFKKMA"[control & 7];

  // The ring: the record, marked, among seven empty ones.
  std::vector<std::uint8_t> image(navcore::kDataFileSize, 0);
  record.set_RECLFD(1);
  const int latest = (control >> 3) % navcore::kRecordsPerFile;
  std::copy(record.bytes.begin(), record.bytes.end(),
            image.begin() + latest * static_cast<long>(navcore::EINGABE::kSize));
  if (navcore::latest_record(image, "SONNEDAT.DAT") != latest) __builtin_trap();

  platform::Options options;
  options.keys = key_file();
  options.dump = "/dev/null";
  options.printer = "none";
  platform::Machine m(options);
  uikit::Mouse mouse(m.mouse());
  mouse.M_INIT();
  navcore::FBTYP colours = navcore::kDayColours;
  uikit::Kit kit(m.screen(), mouse, colours);
  const bool sights = letter == 'S' || letter == 'F';

  // The documents program: any of the eight documents restored as stored (its counts checked,
  // its values not), shown, drawn and printed.
  step([&] {
    navcore::STELVAR shown;
    shown.MENUE = letter;
    try {
      navcore::restore_document(record, shown, "SONNEDAT.DAT");
    } catch (const navcore::DataFileDamaged&) {
      return;
    }
    int driver = platform::DETECT, mode = 0;
    results::SUCHANZEIGE(kit, shown);
    if (sights) {
      results::AUSGABE_RIVAZ_STERN(kit, shown, navcore::sight_document_has_fix(record));
      m.graphics().INITGRAPH(driver, mode, "");
      double sum = 0;
      graphics::draw_position_line_plot(m.graphics(), colours, shown.F, shown.RWK, shown.ASL, shown.STLEX, shown.ELIPZ,
                                        sum);
      m.graphics().CLOSEGRAPH();
      volatile std::size_t n =
          print::DR_EINGABEWERTE_TEXT(shown, letter).size() + print::DR_EINGABE_STERN_TEXT(shown).size() +
          print::DR_AUSGABE_AZ_DH_TEXT(shown, letter, shown.STLEX).size() + print::DR_BER_ORT_TEXT(shown).size();
      (void)n;
    } else if (letter == 'K') {
      results::AUSGABE_ZEZUZEZ(kit, shown);
      volatile std::size_t n =
          print::DR_EINGABEWERTE_TEXT(shown, letter).size() + print::DR_EIN_AUSGABE_KP_TEXT(shown).size();
      (void)n;
    } else {
      results::AUSGABE_TWILPLAN(kit, shown);
      m.graphics().INITGRAPH(driver, mode, "");
      graphics::draw_star_chart(m.graphics(), colours, shown.RWK, shown, graphics::ChartStars::kRecommendedOnly);
      m.graphics().CLOSEGRAPH();
      volatile std::size_t n =
          print::DR_EINGABEWERTE_TEXT(shown, letter).size() +
          print::TWILPLAN_PROTOCOL_TEXT(shown, letter, print::moon_and_planets_letter(shown.F)).size();
      (void)n;
    }
  });

  // The program's own loader: the latest document checked and loaded, then what the program runs.
  navcore::STELVAR v;
  v.MENUE = letter;
  v.DATEINAME = "SONNEDAT.DAT";
  v.EINGABEDATEN = record;
  v.READDISK = 1;
  try {
    navcore::D_LESEN(v, v.READDISK, v.ELIPZ, v.ASL);
  } catch (const navcore::DataFileDamaged&) {
    return 0;
  }
  if (sights && (v.ASL < 0 || v.ASL > 7 || v.STLEX < 0)) __builtin_trap();

  if (letter == 'K') {
    // The compass errors as stored, then worked out again from the readings and printed.
    step([&] { results::KP_AUSGABE_FENSTER(kit, v); });
    navcore::STELVAR again = v;
    if (voyage_from_document(again)) {
      step([&] { results::KP_AUSGABE(kit, again); });
      volatile std::size_t n = print::DR_EIN_AUSGABE_KP_TEXT(again).size();
      (void)n;
    }
    return 0;
  }
  if (!sights) {
    // A preparation as the documents program shows and prints it.
    navcore::read_preparation_document(v.EINGABEDATEN, v);
    step([&] { results::AUSGABE_TWILPLAN(kit, v); });
    navcore::STELVAR printed = v;
    if (voyage_from_document(printed)) {
      volatile std::size_t n =
          print::TWILPLAN_PROTOCOL_TEXT(printed, letter, print::moon_and_planets_letter(printed.F)).size();
      (void)n;
    }
    return 0;
  }
  if (v.READDISK == 2) return 0;  // no lines: Output and Erase are refused

  // Output.
  navcore::STELVAR out = v;
  step([&] { check_fix(out, results::show_results(kit, out)); });

  // Erase: the results, then a line of more than three taken out and the fix again.
  navcore::STELVAR erased = v;
  step([&] {
    results::show_results(kit, erased);
    const int active = erased.ASL - erased.STLEX;
    if (active <= 2) return;
    erased.STNR = (control >> 6) % (active + 1);
    erased.STLEX += 1;
    rivaz::STL_TAUSCH(erased, erased.STLEX);
    results::AUSGABE(kit, erased, erased.ASL, erased.STLEX);
    check_fix(erased, results::refix_after_erase(kit, erased));
  });

  // Graphic and Print of the loaded document.
  step([&] {
    int driver = platform::DETECT, mode = 0;
    m.graphics().INITGRAPH(driver, mode, "");
    double sum = 0;
    if (feld::two_line_fix(v.ASL)) {
      graphics::draw_position_line_plot(m.graphics(), v.FB, v.F, v.RWK, 1, 0, 'N', sum);
    } else {
      graphics::draw_position_line_plot(m.graphics(), v.FB, v.F, v.RWK, v.ASL, v.STLEX, v.ELIPZ, sum);
    }
    m.graphics().CLOSEGRAPH();
  });
  navcore::STELVAR printed = v;
  if (voyage_from_document(printed)) {
    volatile std::size_t n =
        print::DR_EINGABEWERTE_TEXT(printed, letter).size() + print::DR_EINGABE_STERN_TEXT(printed).size() +
        print::DR_AUSGABE_AZ_DH_TEXT(printed, letter, printed.STLEX).size() + print::DR_BER_ORT_TEXT(printed).size();
    (void)n;

    // Input (the sun-sight program's): the sights worked again from the voyage data, then the
    // results.
    if (letter != 'S') return 0;
    navcore::STELVAR again = printed;
    step([&] {
      rivaz::reduce_sights(again);
      again.STLEX = 0;
      check_fix(again, results::show_results(kit, again));
    });
  }
  return 0;
}
