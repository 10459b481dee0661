/*
 * The run prepares configuration, screen and mouse, then stays in one loop that draws the logo and
 * opens the menu. The menu engine calls AKTION for a chosen item, which only notes the code in
 * SnvState and ends the menu. HAUPTMENUE reads that code once the menu has returned, and then asks
 * about quitting, opens a configuration dialog or starts a child program through the launch table.
 * So no child is started from inside the menu engine.
 */
#include "snv/shell.h"

#include <array>

#include "platform/graphics.h"
#include "snv/config_qz.h"
#include "snv/context.h"
#include "snv/dialogs.h"
#include "snv/pdinitqz.h"

namespace snv {

namespace {

constexpr std::size_t kParStrLength = 127;

// A row here is enough for AKTION to accept its code and for HAUPTMENUE to start the program.
// Codes must differ, as the first match is taken. Several codes may share a program and are then
// told apart by the key letter alone.
constexpr LaunchEntry kLaunchTable[] = {
    {kCodeSunposition, "rivaz", "S"},
    {kCodeCalculateObs, "zirev", "F"},
    {kCodeCompass, "zezuzez", "K"},
    {kCodeMorning, "twilplan", "M"},
    {kCodeEvening, "twilplan", "A"},
    {41, "radoz", "A"},
    {42, "radoz", "M"},
    {43, "radoz", "S"},
    {44, "radoz", "F"},
    {45, "radoz", "K"},
    {46, "radoz", "O"},
    {kCodePrintOptstern, "radoz", "D"},
};

// The palettes of a graphics screen for day and night (EGA colour values, palette order 0..15).
constexpr std::array<int, 16> TAGPALETTE = {1, 0, 63, 4, 57, 5, 0, 0, 0, 54, 7, 60, 7, 36, 63, 63};
constexpr std::array<int, 16> NACHTPALETTE = {0, 56, 0, 32, 2, 48, 2, 58, 7, 20, 0, 4, 16, 58, 16, 63};

// Logo texts from column 13 of rows 6..22.
struct LogoLine {
  int row;
  const char* text;
};
// A text may have at most 67 characters: it starts at column 13 and column 80 holds the frame.
constexpr LogoLine kLogoTexts[] = {
    {8, "STELNAV  -  the program for navigation by the stars"},
    {12, "Preparation of morning and evening observation"},
    {14, "Document of data of subprogram"},
    {16, "Calculation of position with solar lines of position"},
    {18, "Determination of position with observation of morning"},
    {19, "or evening of the stars, planets and the moon."},
    {21, "Calculation for compass check"},
};

// The hot keys of the bar items the logo names, at column 8 of their rows.
constexpr LogoLine kLogoKeys[] = {{12, "P"}, {14, "D"}, {16, "S"}, {18, "O"}, {21, "M"}};

// Codes of the programs whose start uses the pass-through text up.
bool uses_pass_through(int code) {
  // The codes are listed here apart from the launch table, so a new program there keeps the
  // pass-through words in place until it is added here too.
  return code == kCodeSunposition || code == kCodeCalculateObs || code == kCodeCompass || code == kCodeMorning ||
         code == kCodeEvening;
}

// Tells that a child did not end as a program of the suite ends.
void tell_ending(Shell& sh, const std::string& program, const platform::ChildResult& r) {
  // Only the two endings below are told; a child that exited by itself, with whatever code, causes
  // no notice.
  const std::string close = "^^ Return, Esc or a mouse button ";
  if (r.ending == platform::ChildResult::Ending::NotStarted) {
    NOTICE(sh, " The program " + program + " cannot be started: ^ " + r.reason + " " + close);
  } else if (r.ending == platform::ChildResult::Ending::Signalled) {
    NOTICE(sh, " The program " + program + " ended abnormally: ^ " + r.reason + " (signal " + std::to_string(r.code) +
                   ") " + close);
  }
}

}  // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and is not to be
// freed.
const LaunchEntry* launch_entry(int code) {
  for (const LaunchEntry& e : kLaunchTable) {
    if (e.code == code) return &e;
  }
  return nullptr;
}

std::string par_str_of(const std::vector<std::string>& words) {
  std::string s;
  for (const std::string& w : words) s += w + " ";
  if (s.size() > kParStrLength) {
    // Cut at the last blank within the length, so that no half word stands before the program's
    // letter (which would make the letter part of that word and the program take no letter).
    s.resize(kParStrLength);
    const std::size_t blank = s.rfind(' ');
    // Words of 100 and 40 characters give 142 with their blanks. Cut to 127, the last blank is at
    // index 100, so 101 characters stay: the first word and its blank. A first word of more than
    // 126 characters leaves an empty text.
    s.resize(blank == std::string::npos ? 0 : blank + 1);
  }
  return s;
}

// Runs of blanks yield no empty words, so "AB  S" gives "AB" and "S". A word of the shell that
// itself contains a blank reaches the child as two.
std::vector<std::string> tail_words(const std::string& tail) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < tail.size()) {
    while (i < tail.size() && tail[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < tail.size() && tail[i] != ' ') ++i;
    // Nothing is left to take when the tail ends in blanks.
    if (i > start) words.push_back(tail.substr(start, i - start));
  }
  return words;
}

// The frame is written as 19 rows in one run after a single GOTOXY. Each row is exactly 80
// characters, so the cursor wraps to the next by itself; a row of another length would shift all
// that follow.
void MAINLOGO(Shell& sh, int& TXTC, int& BKGR) {
  const bool day = sh.CFG.F.TAG;
  TXTC = day ? 7 : 2;
  BKGR = day ? 1 : 0;
  const int keys = day ? 13 : 10;
  sh.scr.TEXTCOLOR(TXTC);
  sh.scr.TEXTBACKGROUND(BKGR);
  sh.scr.GOTOXY(1, 5);
  std::string line(80, ' ');
  line.front() = static_cast<char>(0xC9);
  line.back() = static_cast<char>(0xBB);
  std::fill(line.begin() + 1, line.end() - 1, static_cast<char>(0xCD));
  sh.scr.WRITE(line);
  for (int row = 6; row <= 22; ++row) {
    std::string inner(80, ' ');
    inner.front() = inner.back() = static_cast<char>(0xBA);
    for (const LogoLine& t : kLogoTexts) {
      // As many blanks are removed as characters are put in, which keeps the row at 80.
      if (t.row == row) inner.replace(12, std::string(t.text).size(), t.text);
    }
    sh.scr.WRITE(inner);
  }
  line.front() = static_cast<char>(0xC8);
  line.back() = static_cast<char>(0xBC);
  sh.scr.WRITE(line);
  sh.scr.TEXTCOLOR(keys);
  for (const LogoLine& k : kLogoKeys) {
    sh.scr.GOTOXY(8, k.row);
    sh.scr.WRITE(k.text);
  }
  sh.scr.TEXTCOLOR(TXTC);
  sh.scr.TEXTBACKGROUND(0);
}

// The palette must be set after the configuration is loaded, since the day flag comes from there.
void TAGNACHT(Shell& sh, bool DAYMODE) {
  platform::Graphics& g = sh.m.graphics();
  if (!g.active()) return;
  if (sh.graf.GRAPHDRIVER == 3 || sh.graf.GRAPHDRIVER == platform::VGA) {
    g.SETALLPALETTE(DAYMODE ? TAGPALETTE : NACHTPALETTE);
  } else {
    g.SETBKCOLOR(DAYMODE ? 2 : 0);
  }
}

platform::ChildResult DOPROG(Shell& sh, const std::string& S, const std::string& COMND) {
  // The child gets separate words, not one string: the tail "AB CD S" becomes three arguments.
  platform::ChildResult r = sh.m.run_child(S, tail_words(COMND));
  sh.mouse.M_INIT();
  sh.mouse.M_CLEAR();
  sh.mouse.MKASTENT(1, 1, 80, 25);
  sh.mouse.MSHOCU();
  return r;
}

void AKTION(SnvState& st, int AKTIONSNR, bool& ENDEMENUE) {
  // Both results are reset first, so an unknown code leaves the menu open and no earlier choice
  // behind.
  ENDEMENUE = false;
  st.MENUEINDEXGLB = 0;
  if (AKTIONSNR == kCodeQuit) {
    st.MENUEINDEXGLB = 1;
    ENDEMENUE = true;
  } else if (AKTIONSNR == kCodeDayNight || AKTIONSNR == kCodeHeight || AKTIONSNR == kCodeSpeedError ||
             launch_entry(AKTIONSNR) != nullptr) {
    ENDEMENUE = true;
    // Codes must stay within 0..255, as the state holds them in one byte.
    st.MENUEINDEXGLB = static_cast<std::uint8_t>(AKTIONSNR);
  }
}

void HAUPTMENUE(Shell& sh, SnvState& st) {
  // A copy, so that using up the words leaves PAR_STR as it was.
  std::string COMMAND = st.PAR_STR;
  do {
    // Leaving the menu without a choice does not call AKTION; the 0 set here then leads to the
    // quit question.
    st.MENUEINDEXGLB = 0;
    sh.mouse.MGOTOXYT(40, 2);
    sh.mouse.M_CLEAR();
    sh.scr.CLRSCR();
    int TXTC = 0, BKGR = 0;
    MAINLOGO(sh, TXTC, BKGR);
    MENUE(sh, st.QUITGLB, st.AKTUELLES_MENUEGLB, INIT_MAIN_QZ, INIT_PD_MENUES_QZ);
    // MARK_AKTUELLES_MENUE sets the number it is given to 0. Handing it this copy keeps
    // AKTUELLES_MENUEGLB, so the next round opens on the item used last.
    st.LAST_AKTUELLES_MENUEGLB = st.AKTUELLES_MENUEGLB;
    MARK_AKTUELLES_MENUE(sh, 0, st.LAST_AKTUELLES_MENUEGLB, INIT_MAIN_QZ);
    // The menu reports its own end in this flag; cleared here, it lets only the branches below end
    // the loop.
    st.QUITGLB = false;
    sh.mouse.MHIDECU();
    const int code = st.MENUEINDEXGLB;
    if (code == 0 || code == kCodeQuit) {
      st.QUITGLB = YES(sh, "Do You want to quit the program?");
    } else if (code == kCodeDayNight || code == kCodeHeight || code == kCodeSpeedError) {
      // The dialog number is the distance from kCodeDayNight plus 1, so that code gives 1 and the
      // other two must keep their places relative to it.
      CONFIG_QZ(sh, code - kCodeDayNight + 1, TXTC, BKGR);
    } else if (const LaunchEntry* e = launch_entry(code)) {
      // COMMAND is empty or ends with a blank, so the key letter always stands as a word of its
      // own.
      const platform::ChildResult r = DOPROG(sh, e->program, COMMAND + e->key);
      // The pass-through words are meant for the first computation: a program that never ran
      // does not use them up.
      if (uses_pass_through(code) && r.ending != platform::ChildResult::Ending::NotStarted) COMMAND.clear();
      if (r.exited(11)) {
        st.QUITGLB = true;
      } else {
        tell_ending(sh, e->program, r);
      }
    }
  } while (!st.QUITGLB);
}

int snv_main(Shell& sh, const std::vector<std::string>& words) {
  SnvState st;
  sh.mouse.MXDIV = 8;
  sh.mouse.MYDIV = 8;
  // Must come before LOADCONFIGURATION, which takes the file name from here and leaves these
  // defaults standing when nothing can be loaded.
  INITCONFIGURATION(sh.CFG);
  screen_start(sh);
  sh.mouse.M_INIT();
  // A start without words is the usual one: nothing to say about it.
  st.PAR_STR = par_str_of(words);
  sh.scr.TEXTCOLOR(14);
  sh.scr.TEXTBACKGROUND(0);
  sh.scr.CLRSCR();
  std::uint8_t error = 0;
  LOADCONFIGURATION(sh.CFG, error);
  TAGNACHT(sh, sh.CFG.F.TAG);
  QZCONFIG(sh);
  st.QUITGLB = false;
  st.MENUEINDEXGLB = 0;
  st.AKTUELLES_MENUEGLB = 1;
  // The procedure holds a reference to the local st, so the menu must not be run with it after
  // this function has returned.
  SETACTIONPROC(sh, [&st](int code, bool& end) { AKTION(st, code, end); });
  HAUPTMENUE(sh, st);
  sh.mouse.MHIDECU();
  screen_end(sh);
  return 0;
}

}  // namespace snv
