// The suite headless from one key script: the shell sets the height of eye, starts the sun-sight
// program with its own words, the voyage data and three sights go in, the program quits storing
// its document, the shell is back and quits. One dump file holds every screen of both, numbered
// on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/rivaz/program/data_file.h"
#include "tests/rivaz/program/voyage.h"
#include "tests/snv/program/snv_program.h"

namespace feld = navcore::feld;

namespace {

class Suite : public snvtest::SnvProgram {
 protected:
  void SetUp() override {
    SnvProgram::SetUp();
    install("rivaz", std::string(STELNAV_BINARY_DIR) + "/rivaz/rivaz");
  }
};

TEST_F(Suite, ShellToSunSightsAndBackWithOneDumpFile) {
  rivaztest::Voyage w;
  w.eye = 12;  // set in the shell's configuration dialog below
  const std::vector<rivaztest::TypedSight> s = {rivaztest::sky_sight(w, 7, 30, 0), rivaztest::sky_sight(w, 11, 0, 0),
                                                rivaztest::sky_sight(w, 14, 30, 0)};
  std::vector<std::string> words = w.words();
  words.pop_back();  // the shell adds the program's letter
  const std::string keys =
      "\"c\" \"h\" \"o\" \"12\" <F10> <Dump>\n"  // the shell: height of eye 12 m
      "\"S\"\n"                                  // Sunposition
      "<Enter> <Dump> <F10> \"y\" \"K\"\n"       // rivaz: the new data file, the voyage mask, Ka & Time
      + rivaztest::list_keys(s) +
      "<Dump> \"Q\" <Dump> \"y\"\n"   // the result screen; quit, storing the document
      "<Dump> <Esc> <Dump> \"y\"\n";  // the shell again, and its quit
  auto r = run(keys, words);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  ASSERT_EQ(dumps.size(), 6u);
  for (std::size_t i = 0; i < dumps.size(); ++i) {
    EXPECT_EQ(dumps[i].header.rfind("--- screen " + std::to_string(i + 1) + " ", 0), 0u) << dumps[i].header;
  }

  // 1: the shell's menu.
  EXPECT_EQ(dumps[0].row(1).substr(0, 69), "Quit Config Prepare Obs. Documents Sunposition Calculate Obs. Compass");
  EXPECT_NE(dumps[0].row(16).find("Calculation of position with solar lines of position"), std::string::npos);
  // 2: rivaz's voyage mask, prefilled from the shell's words and its configuration.
  EXPECT_NE(dumps[1].row(2).find("Input data for the calculation of position with solar lines of position"),
            std::string::npos)
      << dumps[1].screen();
  EXPECT_EQ(dumps[1].cells(36, 11, 2), "54");
  EXPECT_EQ(dumps[1].cells(41, 11, 5), "30.00");
  EXPECT_EQ(dumps[1].cells(46, 17, 4), "12__") << dumps[1].row(17);
  // 3: the fix of the three sights, as the program's chain gives it for a height of eye of 12 m.
  const navcore::STELVAR v = rivaztest::chain(w, s);
  const double lat = v.F[feld::kFixLatitude][0];
  EXPECT_EQ(dumps[2].cells(42, 6, 35), rivaztest::angle(lat, lat < 0 ? "S" : "N") +
                                           " Fix adj.: " + rivaztest::fixed(v.F[feld::kFixDirection][0], 6, 2) + " °")
      << dumps[2].screen();
  EXPECT_EQ(dumps[2].cells(37, 8, 28),
            "Circle error radius: " + rivaztest::fixed(v.F[feld::kErrorFigures][0], 4, 2) + " NM");
  // 4: rivaz's quit question; 5, 6: the shell redrawn, and its quit question.
  EXPECT_NE(dumps[3].screen().find("Do you quit this part of the program ?"), std::string::npos);
  EXPECT_EQ(dumps[4].screen(), dumps[0].screen());
  EXPECT_NE(dumps[5].row(12).find("Do You want to quit the program?"), std::string::npos);

  // The document stored by rivaz: the three sights with the height of eye from the shell.
  const rivaztest::DataFile f(file("SONNEDAT.DAT"));
  ASSERT_EQ(f.bytes().size(), 8u * 894u);
  EXPECT_EQ(f.marked(), 1);
  EXPECT_EQ(f.real(1, rivaztest::real_cell(rivaztest::offset::RECZAHLA, 3, 2)), 2.0) << "three sights";
  EXPECT_EQ(f.real(1, rivaztest::offset::RECAH), 12.0);
  EXPECT_EQ(f.real(1, rivaztest::offset::RECBREITE), 54.5);
}

}  // namespace
