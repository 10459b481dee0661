#include "uikit/datendatei.h"

#include <initializer_list>
#include <utility>

#include "navcore/datafile.h"
#include "navcore/real48.h"
#include "navcore/star.h"
#include "platform/errors.h"
#include "uikit/reading.h"
#include "uikit/zeichnen.h"

namespace uikit {

namespace {

constexpr std::string_view kCatalogue = "OPTSTERN.DAT";
constexpr int kTextColumn = 6;  // window column of the notice lines (screen column 9)
constexpr std::size_t kTextWidth = 66;

using NoticeLine = std::pair<int, std::string>;  // window row, text

// The red notice window on columns 4..78, rows 4..23 with its lines; waits for Return (a key or
// the left button; other keys are ignored). The text window is the whole screen afterwards.
// Returns the saved screen under the window, when it could be saved.
std::optional<platform::SavedWindow> notice(Kit& k, const std::vector<NoticeLine>& lines) {
  auto saved = k.scr.SAVEWINDOW(4, 4, 78, 23);
  set_kit_frame(k);
  k.scr.FRAMEWINDOW(4, 4, 78, 23, 0x47, 0x47, "   ERROR   ");
  FENSTER(k, 5, 77, 5, 22);
  k.scr.WINDOW(4, 4, 78, 23);
  for (const auto& [row, text] : lines) {
    k.scr.GOTOXY(kTextColumn, row);
    k.scr.WRITE(text);
  }
  char C = 0;
  int I = 0, X = 0, Y = 0, BUT = 0;
  do {
    LIESZEICHEN_3(k, C, I, X, Y, BUT);
  } while (C != kReturn);
  k.scr.WINDOW(1, 1, platform::kScreenCols, platform::kScreenRows);
  return saved;
}

// The end of the program after a notice: a cleared screen in grey on black, exit code 1.
[[noreturn]] void end_program(Kit& k) {
  k.scr.WINDOW(1, 1, platform::kScreenCols, platform::kScreenRows);
  k.scr.TEXTBACKGROUND(0);
  k.scr.TEXTCOLOR(7);
  k.scr.CLRSCR();
  throw platform::Halt{1};
}

// `text` cut into lines of at most `width` characters, broken at blanks where it can.
std::vector<std::string> wrapped(std::string_view text, std::size_t width) {
  std::vector<std::string> out;
  while (text.size() > width) {
    std::size_t cut = text.rfind(' ', width);
    if (cut == std::string_view::npos || cut == 0) cut = width;
    out.emplace_back(text.substr(0, cut));
    text.remove_prefix(cut);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  }
  if (!text.empty()) out.emplace_back(text);
  return out;
}

}  // namespace

void write_warning(Kit& k, std::string_view warning) { ERROR_WIND(k, " " + std::string(warning) + " ", true); }

namespace {

// The notice of a damaged file: the heading, what is wrong (on up to two lines), that the file is
// left as it is; then, after Return, the end of the program with exit code 1.
[[noreturn]] void damaged_file(Kit& k, const std::string& heading, std::string_view what) {
  std::vector<NoticeLine> lines = {{6, heading}};
  int row = 8;
  for (auto& part : wrapped(what, kTextWidth)) {
    if (row > 9) break;
    lines.emplace_back(row++, part);
  }
  lines.emplace_back(11, "The file is left as it is; the program can't run with it.");
  lines.emplace_back(14, "...........please press RETURN ! .................");
  notice(k, lines);
  end_program(k);
}

}  // namespace

namespace {

// The notice of a document that could not be stored: the file, the reason (on up to two lines),
// that the file is as it was and the inputs are kept; closed with Return, the screen under it
// put back.
void not_stored(Kit& k, std::string_view DATEINAME, std::string_view reason) {
  // The reason without the file's name in front, which the first line gives.
  const std::string prefix = std::string(DATEINAME) + ": ";
  if (reason.substr(0, prefix.size()) == prefix) reason.remove_prefix(prefix.size());
  std::vector<NoticeLine> lines = {{6, "The file of data :   " + std::string(DATEINAME) + "   is not written:"}};
  int row = 8;
  for (auto& part : wrapped(reason, kTextWidth)) {
    if (row > 9) break;
    lines.emplace_back(row++, part);
  }
  lines.emplace_back(11, "The file is left as it was; the inputs of this run are kept.");
  lines.emplace_back(12, "Put the fault right and quit again, or print the protocol.");
  lines.emplace_back(14, "...........please press RETURN ! .................");
  auto saved = notice(k, lines);
  if (saved) k.scr.RESTOREWINDOW(*saved);
}

}  // namespace

bool NEUE_DATENEINGABE(Kit& k, navcore::STELVAR& v, const navcore::fileio::WriteHooks* hooks) {
  std::string warning;
  try {
    warning = navcore::store_document(v.DATEINAME, v, hooks);
  } catch (const navcore::DataFileDamaged& e) {
    DAMAGED_DATA_FILE(k, v.DATEINAME, e.what());
  } catch (const platform::IoError& e) {
    // Nothing was written: the old ring is in place and the run's state as it was.
    not_stored(k, v.DATEINAME, e.what());
    return false;
  } catch (const navcore::Real48RangeError& e) {
    not_stored(k, v.DATEINAME, e.what());
    return false;
  }
  // The document is stored; a directory that would not flush is said, and the run ends as usual.
  if (!warning.empty()) write_warning(k, warning);
  return true;
}

void DAMAGED_DATA_FILE(Kit& k, std::string_view DATEINAME, std::string_view what) {
  // The reason without the file's name in front, which the first line gives.
  const std::string prefix = std::string(DATEINAME) + " is damaged: ";
  if (what.substr(0, prefix.size()) == prefix) what.remove_prefix(prefix.size());
  damaged_file(k, "The file of data :   " + std::string(DATEINAME) + "   is damaged:", what);
}

void DAMAGED_CATALOGUE(Kit& k, std::string_view what) {
  damaged_file(k, "The datei :    OPTSTERN.DAT   is damaged:", what);
}

void TEST_DATENDATEI(Kit& k, char MENU, std::string& DATEINAME) {
  if (auto name = navcore::data_file_name(MENU)) {
    DATEINAME = *name;
    if (navcore::data_file_missing(DATEINAME)) {
      auto saved = notice(k, {
                                 {6, "Datei of data :   " + DATEINAME + " is not available."},
                                 {8, "The datei of data will be build by the program."},
                                 {9, "The elements of datei will be set sero."},
                                 {11, "A datei of data containt 8 blocks. "},
                                 {14, "...........please press RETURN ! ................."},
                             });
      if (saved) k.scr.RESTOREWINDOW(*saved);
      const std::string warning = navcore::create_data_file(DATEINAME);
      if (!warning.empty()) write_warning(k, warning);
    } else {
      // A damaged file is reported here, before anything reads past its end or writes to it.
      navcore::EINGABE latest;
      try {
        navcore::find_latest_document(DATEINAME, latest);
      } catch (const navcore::DataFileDamaged& e) {
        DAMAGED_DATA_FILE(k, DATEINAME, e.what());
      }
    }
  }

  if (!navcore::fileio::can_be_opened(std::string(kCatalogue))) {
    notice(k, {
                  {6, "The datei :    OPTSTERN.DAT   is not available."},
                  {7, "Now therefore the program can't run. "},
                  {11, "Quite the program !       Please press RETURN "},
              });
    end_program(k);
  }
  // Every record of the catalogue in its ranges, before a program computes a star place from it.
  try {
    navcore::read_catalogue(std::string(kCatalogue));
  } catch (const navcore::CatalogueDamaged& e) {
    DAMAGED_CATALOGUE(k, e.reason());
  }
  k.scr.GOTOXY(75, 23);
  k.scr.WRITE(" OK");
}

}  // namespace uikit
