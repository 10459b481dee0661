#include "radoz/catalogue.h"

#include <array>

#include "navcore/pascal.h"
#include "navcore/star.h"
#include "print/steldruk.h"
#include "uikit/mnuleist.h"
#include "uikit/reading.h"
#include "uikit/zeichnen.h"

namespace radoz {

using navcore::pascal::Pad;
using navcore::pascal::Str;

namespace {

const std::string nl(print::kLineEnd);
constexpr int kPageLines = 10;
constexpr int kFirstRow = 11;
constexpr char kCtrlC = 3;

void write_at(uikit::Kit& k, int x, int y, std::string_view text) {
  k.scr.GOTOXY(x, y);
  k.scr.WRITE(text);
}

// The headings of the columns, on the screen and on paper (they differ in two words).
std::string headings(std::string_view name, std::string_view declination) {
  return "No." + Pad(name, 15) + Pad("SHA / h", 14) + Pad(declination, 14) + Pad("SHA", 8) + Pad("Dec  ", 8) +
         "Brightness";
}

// The printer as the table uses it: the lines go to the port while it works; a failure ends the
// job with a notice, and the table goes on without the printer.
class TablePrinter {
 public:
  TablePrinter(uikit::Kit& k, platform::PrinterPort& lpt) : k_(k), lpt_(lpt) {}

  bool printing() const { return printing_; }
  void start() { printing_ = true; }
  void send(const std::string& bytes) {
    if (!printing_) return;
    try {
      lpt_.write(bytes);
    } catch (const platform::PrinterError& e) {
      fail(e.what());
    }
  }
  // The end of the job: everything sent reaches the printer.
  void finish() {
    if (!printing_) return;
    try {
      lpt_.close();
      printing_ = false;
    } catch (const platform::PrinterError& e) {
      fail(e.what());
    }
  }

 private:
  void fail(const std::string& reason) {
    printing_ = false;
    lpt_.close();  // the failed job is over
    uikit::ERROR_WIND(k_, "Printer not ok: " + reason, true);
  }

  uikit::Kit& k_;
  platform::PrinterPort& lpt_;
  bool printing_ = false;
};

// The printing dialogue: the question, the printer's status, three tries. True when the printer
// is ready (and the header is sent).
bool printer_ready(Radoz& r, TablePrinter& printer) {
  uikit::Kit& k = r.kit;
  int failures = 0;
  for (;;) {
    write_at(k, 10, 6, "P R I N T I N G  of   D A T A  ");
    k.scr.WRITE("\a\a");
    const char answer = uikit::JA_NEIN(k, 10, 10, "Is the printer ready now ? ", 'N');
    k.scr.TEXTBACKGROUND(r.v.FB.BKGR1);
    k.scr.TEXTCOLOR(r.v.FB.SCHR15);
    uikit::LEERLINIE(k, 10, 10, 60);
    if (answer == 'N') return false;
    std::string status;
    if (print::DR_OK(r.m.printer(), status)) {
      printer.start();
      printer.send(star_table_header());
      return printer.printing();
    }
    ++failures;
    write_at(k, 10, 12, "...... Printer is not ready  ! " + status);
    k.scr.DELAY(1000);
    if (failures == 3) {
      write_at(k, 10, 12, "...... Please check your printer !                  ");
      k.scr.DELAY(2000);
      return false;
    }
  }
}

// The five pages, each line to the printer too while it prints; Esc ends them at once, Ctrl-C
// the program.
void show_pages(Radoz& r, const std::array<navcore::ZIREV, navcore::kStarCount>& stars, TablePrinter& printer) {
  uikit::Kit& k = r.kit;
  int row = 0;
  for (int i = 0; i < navcore::kStarCount; ++i) {
    write_at(k, 6, 9, headings("Name of star", "Dec  / \xF8"));
    const std::string line = star_line(i, stars[static_cast<std::size_t>(i)]);
    write_at(k, 6, kFirstRow + row, line);
    if (printer.printing()) {
      printer.send(line + nl);
      k.scr.DELAY(200);
    }
    ++row;
    if (row < kPageLines && i < navcore::kStarCount - 1) continue;
    write_at(k, 6, 23, "press ..ENTER -> new page , ESC -> to menu  , ^C -> Exit ");
    char C = 0;
    int I = 0, X = 0, Y = 0, BUT = 0;
    uikit::LIESZEICHEN(k, C, I, X, Y, BUT);
    if (C == uikit::kEsc) {
      printer.finish();
      return;
    }
    if (I == 1 && C == kCtrlC) {
      // The end the prompt offers: what was printed reaches the printer, the program ends.
      printer.finish();
      end_of_run(r);
      throw platform::Halt{0};
    }
    row = 0;
    for (int y = kFirstRow; y < kFirstRow + kPageLines; ++y) uikit::LEERLINIE(k, 6, y, 70);
  }

  // The end of the print-out.
  printer.send(star_table_end());
  printer.finish();
}

}  // namespace

std::string star_line(int record, const navcore::ZIREV& star) {
  return Str(static_cast<long long>(record) + 1, 3) + Pad(star.RECNAME(), 15) + Str(star.RECSSW(), 14, 7) +
         Str(star.RECDELTA(), 14, 7) + Str(star.RECMSSW(), 8, 3) + Str(star.RECMDELTA(), 8, 3) +
         Str(star.RECGROESZE(), 8, 2);
}

std::string star_table_header() {
  std::string s = print::DR_LINIE_TEXT('*');
  s += "Table of file : OPSTERN.DAT --> stars data of the year 2000" + nl;
  s += print::DR_LINIE_TEXT('*') + nl;
  s += print::DR_LINIE_TEXT('_');
  s += Pad("correct. to:", 62) + nl;
  s += headings("star name", "Dec   / \xF8") + nl;
  s += print::DR_LINIE_TEXT('_') + nl;
  return s;
}

std::string star_table_end() { return print::DR_LINIE_TEXT('_'); }

void OPTSTERNAUSGABE(Radoz& r, char MENUE) {
  uikit::Kit& k = r.kit;
  const navcore::FBTYP& FB = r.v.FB;
  // 1. The frame and the title.
  k.scr.WINDOW(1, 1, platform::kScreenCols, platform::kScreenRows);
  k.scr.TEXTBACKGROUND(FB.BKGR1);
  k.scr.TEXTCOLOR(FB.SCHR15);
  k.scr.CLRSCR();
  uikit::set_kit_frame(k);
  const auto frame = static_cast<std::uint8_t>(FB.RAHM2);
  k.scr.FRAMEWINDOW(1, 1, platform::kScreenCols, platform::kScreenRows, frame, frame, "");
  write_at(k, 10, 2, "Printing of star data from file OPTSTERN.DAT");
  uikit::GR_LINIE(k, 2, 3, 78, '\xCD');

  // 2. The catalogue (checked at the start).
  const auto stars = navcore::read_catalogue(navcore::kStarCatalogueFile);

  // 3. The printer, for D.
  TablePrinter printer(k, r.m.printer());
  if (MENUE == 'D') printer_ready(r, printer);

  // 4. The pages. What was printed reaches the printer also when Alt-X ends the suite.
  try {
    show_pages(r, stars, printer);
  } catch (const platform::Halt&) {
    printer.finish();
    throw;
  }
}

}  // namespace radoz
