// The star catalogue table of the letters O (screen only) and D (printing offered): five pages of
// ten stars with the values of the catalogue as stored (those of its source table), the print-out byte for byte, Esc on
// the second page, Ctrl-C at the prompt, a printer that is not ready.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "navcore/real48.h"
#include "tests/radoz/program/radoz_program.h"
#include "tests/stars/source_table.h"

namespace {

const std::string nl = "\r\n";
std::string rule(char c) { return std::string(61, c) + nl; }

// The records of OPTSTERN.DAT read by their offsets: the name (a length byte and 20 characters),
// then the reals of right ascension, declination, the two proper motions and the magnitude.
struct StoredStar {
  std::string name;
  double ra = 0, dec = 0, pm_ra = 0, pm_dec = 0, mag = 0;
};

std::vector<StoredStar> stored_stars(const std::string& bytes) {
  std::vector<StoredStar> out;
  for (std::size_t at = 0; at + 51 <= bytes.size(); at += 51) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data()) + at;
    StoredStar s;
    s.name = bytes.substr(at + 1, p[0]);
    s.ra = navcore::real48_decode(p + 21);
    s.dec = navcore::real48_decode(p + 27);
    s.pm_ra = navcore::real48_decode(p + 33);
    s.pm_dec = navcore::real48_decode(p + 39);
    s.mag = navcore::real48_decode(p + 45);
    out.push_back(s);
  }
  return out;
}

// Line i (0..49) of the table: the number, the name, right ascension (h) and declination (deg)
// to 7 decimals, the proper motions (s/yr, "/yr) to 3, the magnitude to 2, as stored.
std::string expected_line(int i, const StoredStar& s) {
  char buf[128];
  std::snprintf(buf, sizeof buf, "%3d%15s%14.7f%14.7f%8.3f%8.3f%8.2f", i + 1, s.name.c_str(), s.ra, s.dec, s.pm_ra,
                s.pm_dec, s.mag);
  return buf;
}

const std::string kPrompt = "press ..ENTER -> new page , ESC -> to menu  , ^C -> Exit ";
const std::string kHeading = "No.   Name of star       SHA / h      Dec  / °     SHA   Dec  Brightness";

const std::string kPrintHeader = rule('*') + "Table of file : OPSTERN.DAT --> stars data of the year 2000" + nl +
                                 rule('*') + nl + rule('_') + std::string(50, ' ') + "correct. to:" + nl +
                                 "No.      star name       SHA / h     Dec   / \xF8     SHA   Dec  Brightness" + nl +
                                 rule('_') + nl;

class StarTable : public radoztest::RadozProgram {
 protected:
  void SetUp() override {
    RadozProgram::SetUp();
    stars = stored_stars(file("OPTSTERN.DAT"));
    ASSERT_EQ(stars.size(), 50u);
    // The stored values are the source table's.
    const auto source = stars_test::source_table();
    ASSERT_EQ(source.size(), 50u);
    for (std::size_t i = 0; i < 50; ++i) {
      EXPECT_EQ(stars[i].name, source[i].name);
      EXPECT_NEAR(stars[i].ra, source[i].ra_h, 1e-9);
      EXPECT_NEAR(stars[i].dec, source[i].dec_deg, 1e-9);
      EXPECT_NEAR(stars[i].pm_ra, source[i].pmra / 1000 / std::cos(source[i].dec_deg * M_PI / 180) / 15, 1e-9);
      EXPECT_NEAR(stars[i].pm_dec, source[i].pmdec / 1000, 1e-9);
      EXPECT_NEAR(stars[i].mag, source[i].vmag, 1e-9);
    }
  }
  // The lines first .. last of the print-out.
  std::string printed_lines(int first, int last) const {
    std::string s;
    for (int i = first; i <= last; ++i) s += expected_line(i, stars[static_cast<std::size_t>(i)]) + nl;
    return s;
  }
  std::vector<StoredStar> stars;
};

TEST_F(StarTable, LetterOShowsFivePagesOfTenStars) {
  auto r = radoz("<Dump> <Enter> <Dump> <Enter> <Dump> <Enter> <Dump> <Enter> <Dump> <Enter>", {"O"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(shown.size(), 5u);
  for (int page = 0; page < 5; ++page) {
    SCOPED_TRACE(page);
    const auto& d = shown[static_cast<std::size_t>(page)];
    EXPECT_EQ(
        d.row(1), "╒" + [] {
          std::string s;
          for (int i = 0; i < 78; ++i) s += "═";
          return s;
        }() + "╕");
    EXPECT_EQ(d.cells(10, 2, 44), "Printing of star data from file OPTSTERN.DAT");
    EXPECT_EQ(d.cells(6, 9, static_cast<int>(kHeading.size()) - 1), kHeading);
    for (int row = 0; row < 10; ++row) {
      const int i = page * 10 + row;
      EXPECT_EQ(d.cells(6, 11 + row, 70), expected_line(i, stars[static_cast<std::size_t>(i)])) << i;
    }
    EXPECT_EQ(d.cells(6, 23, static_cast<int>(kPrompt.size())), kPrompt);
    // No printing dialogue for O.
    EXPECT_EQ(d.cells(10, 6, 31), std::string(31, ' '));
  }
  EXPECT_FALSE(exists("radoz.prn"));
}

TEST_F(StarTable, LetterDPrintsEveryLineRightAfterItIsShown) {
  // The printer is ready: every line on paper, the print-out ends with a rule of "_".
  auto r = radoz("<Dump> \"y\" <Dump> <Enter> <Enter> <Enter> <Enter> <Enter>", {"D"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].cells(10, 6, 31), "P R I N T I N G  of   D A T A  ");
  EXPECT_EQ(shown[0].cells(10, 10, 32), "Is the printer ready now ? [N/Y]");
  EXPECT_EQ(shown[1].cells(10, 10, 32), std::string(32, ' ')) << "the question cleared";
  EXPECT_EQ(shown[1].cells(6, 11, 70), expected_line(0, stars[0]));
  EXPECT_EQ(file("radoz.prn"), kPrintHeader + printed_lines(0, 49) + rule('_'));
}

TEST_F(StarTable, EscOnTheSecondPageEndsTheTableAfterStarTwenty) {
  auto r = radoz("\"y\" <Enter> <Dump> <Esc>", {"D"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].cells(6, 20, 70), expected_line(19, stars[19]));
  EXPECT_EQ(file("radoz.prn"), kPrintHeader + printed_lines(0, 19));
}

TEST_F(StarTable, CtrlCOrAltXAtThePromptEndsTheProgram) {
  auto r = radoz("\"y\" <Ctrl-C> <Dump>", {"D"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(shown.empty()) << "the program ended at once";
  EXPECT_EQ(file("radoz.prn"), kPrintHeader + printed_lines(0, 9));
  r = radoz("<Enter> <Ctrl-C>", {"O"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  // Alt-X ends the suite; what was printed reaches the printer.
  std::filesystem::remove(dir.file("radoz.prn"));
  r = radoz("\"y\" <Alt-X> \"y\"", {"D"});
  EXPECT_EQ(r.exit_code, 11) << r.err;
  EXPECT_EQ(file("radoz.prn"), kPrintHeader + printed_lines(0, 9));
}

TEST_F(StarTable, APrinterNotReadyIsAskedForThreeTimesThenTheScreenAlone) {
  auto r = radoz("\"y\" <Dump> \"y\" \"y\" <Dump> <Esc>", {"D"}, {"--printer=none"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].cells(10, 12, 39), "...... Printer is not ready  ! Time out");
  // The table after the third try (over the dialogue's lines), and nothing printed.
  EXPECT_EQ(shown[1].cells(6, 11, 70), expected_line(0, stars[0]));
  EXPECT_EQ(shown[1].cells(6, 12, 70), expected_line(1, stars[1]));
  EXPECT_FALSE(exists("radoz.prn"));
}

}  // namespace
