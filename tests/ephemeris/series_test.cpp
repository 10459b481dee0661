// The generated coefficient tables against the make-up of the series: the number of terms of
// every series, its constant terms and terms in T alone, the kind of its functions where the
// method fixes it, and the arguments each body's series may use. The term counts are also read
// from the data files the tables are generated from (ephemeris/series/*.txt), and each table is
// checked row by row against its data file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "ephemeris/jupiter_series.inc"
#include "ephemeris/mars_series.inc"
#include "ephemeris/mercury_series.inc"
#include "ephemeris/moon_series.inc"
#include "ephemeris/planet.h"
#include "ephemeris/planet_arguments.inc"
#include "ephemeris/venus_series.inc"

namespace {

using namespace ephemeris;

int count_if(std::span<const Term> s, bool (*pred)(const Term&)) {
  return static_cast<int>(std::count_if(s.begin(), s.end(), pred));
}
bool is_constant(const Term& t) { return t.fn == Fn::kNone && !t.times_t; }
bool is_t_alone(const Term& t) { return t.fn == Fn::kNone && t.times_t; }
bool is_sin(const Term& t) { return t.fn == Fn::kSin; }
bool is_cos(const Term& t) { return t.fn == Fn::kCos; }
bool no_argument(const Term& t) {
  return std::all_of(t.k.begin(), t.k.end(), [](std::int8_t k) { return k == 0; });
}

// One series of a data file: the count its header states and its rows.
struct DataSeries {
  int count = -1;
  std::vector<std::string> rows;
};

// Reads series `section` ("THE") of the data file of `body` ("Moon").
DataSeries read_data_series(const std::string& body, const std::string& section) {
  std::string file = body;
  for (char& ch : file) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  std::ifstream in(std::string(STELNAV_SOURCE_DIR) + "/ephemeris/series/" + file + ".txt");
  DataSeries d;
  std::string line, current;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[') {
      current = line;
    } else if (current.empty() && line.rfind("count " + section + " ", 0) == 0) {
      d.count = std::atoi(line.c_str() + 7 + section.size());
    } else if (current == "[" + section + "]") {
      d.rows.push_back(line);
    }
  }
  return d;
}

TEST(SeriesTables, TermCountsConstantsAndTermsInTAlone) {
  struct Case {
    std::string name;
    std::span<const Term> s;
    int terms, constants, t_alone;
  };
  const Case cases[] = {
      {"Moon THE", kMoonTHE, 60, 0, 0},        {"Moon RHO", kMoonRHO, 40, 1, 0},
      {"Moon PHI", kMoonPHI, 73, 0, 0},        {"Venus THE", kVenusTHE, 24, 0, 0},
      {"Venus RHO", kVenusRHO, 38, 1, 1},      {"Venus PHI", kVenusPHI, 41, 1, 0},
      {"Mars THE", kMarsTHE, 45, 0, 0},        {"Mars RHO", kMarsRHO, 70, 1, 0},
      {"Mars PHI", kMarsPHI, 58, 1, 0},        {"Jupiter THE", kJupiterTHE, 56, 1, 0},
      {"Jupiter RHO", kJupiterRHO, 113, 1, 0}, {"Jupiter PHI", kJupiterPHI, 72, 1, 1},
      {"Mercury THE", kMercuryTHE, 37, 0, 0},  {"Mercury RHO", kMercuryRHO, 48, 1, 0},
      {"Mercury PHI", kMercuryPHI, 58, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(static_cast<int>(c.s.size()), c.terms);
    EXPECT_EQ(count_if(c.s, is_constant), c.constants);
    EXPECT_EQ(count_if(c.s, is_t_alone), c.t_alone);
    // The data file states the same count, holds as many rows, and the table is its rows.
    const auto blank = c.name.find(' ');
    const DataSeries data = read_data_series(c.name.substr(0, blank), c.name.substr(blank + 1));
    EXPECT_EQ(data.count, c.terms);
    ASSERT_EQ(static_cast<int>(data.rows.size()), c.terms);
    for (std::size_t i = 0; i < c.s.size(); ++i) {
      const std::string& row = data.rows[i];
      SCOPED_TRACE(row);
      EXPECT_EQ(std::strtod(row.c_str(), nullptr), c.s[i].coef);
      EXPECT_EQ(row.find(" T") != std::string::npos, c.s[i].times_t);
      EXPECT_EQ(row.find("sin") != std::string::npos, is_sin(c.s[i]));
      EXPECT_EQ(row.find("cos") != std::string::npos, is_cos(c.s[i]));
    }
    // Every term without a function has no argument, and every periodic term has one.
    for (const Term& t : c.s) {
      EXPECT_EQ(t.fn == Fn::kNone, no_argument(t)) << t.coef;
      EXPECT_NE(t.coef, 0.0);
    }
  }
}

TEST(SeriesTables, TheMoonsSeriesAreSineCosineAndSineWithOneCosine) {
  // THE: 60 sine terms. RHO: the constant 3649.33705 first, then 39 cosine terms. PHI: 72 sine
  // terms and 1 cosine term.
  EXPECT_EQ(count_if(kMoonTHE, is_sin), 60);
  EXPECT_EQ(kMoonRHO[0].coef, 3649.33705);
  EXPECT_TRUE(is_constant(kMoonRHO[0]));
  EXPECT_EQ(count_if(std::span<const Term>(kMoonRHO).subspan(1), is_cos), 39);
  EXPECT_EQ(count_if(kMoonPHI, is_sin), 72);
  EXPECT_EQ(count_if(kMoonPHI, is_cos), 1);
  // The two T terms of THE and the one of PHI.
  EXPECT_EQ(count_if(kMoonTHE, [](const Term& t) { return t.times_t; }), 2);
  EXPECT_EQ(count_if(kMoonPHI, [](const Term& t) { return t.times_t; }), 1);
  // The Moon's series use only its seven series arguments A, G, B, D, N, E, W.
  for (auto s : {std::span<const Term>(kMoonTHE), std::span<const Term>(kMoonRHO), std::span<const Term>(kMoonPHI)}) {
    for (const Term& t : s) {
      for (int i = 7; i < kMaxArguments; ++i) EXPECT_EQ(t.k[i], 0) << t.coef;
    }
  }
}

TEST(SeriesTables, ThePlanetsUseOnlyTheirOwnArgumentsAndTheSharedOnes) {
  // Slots: C V M N G L J, then the planet's own. Jupiter uses of the shared ones only G, L, N, J.
  struct Case {
    std::string name;
    std::span<const Term> the, rho, phi;
    std::span<const MeanArgument> own;
    std::array<bool, kMaxArguments> allowed;
  };
  const Case cases[] = {
      {"Venus",
       kVenusTHE,
       kVenusRHO,
       kVenusPHI,
       kVenusArguments,
       {true, true, true, true, true, true, true, true, true, false}},
      {"Mars",
       kMarsTHE,
       kMarsRHO,
       kMarsPHI,
       kMarsArguments,
       {true, true, true, true, true, true, true, true, true, false}},
      {"Jupiter",
       kJupiterTHE,
       kJupiterRHO,
       kJupiterPHI,
       kJupiterArguments,
       {false, false, false, true, true, true, true, true, true, true}},
      {"Mercury",
       kMercuryTHE,
       kMercuryRHO,
       kMercuryPHI,
       kMercuryArguments,
       {true, true, true, true, true, true, true, true, true, true}},
  };
  EXPECT_EQ(std::size(kPlanetSharedArguments), static_cast<std::size_t>(kOwn));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int own_slots = 0;
    for (int i = kOwn; i < kMaxArguments; ++i) own_slots += c.allowed[i];
    EXPECT_EQ(static_cast<int>(c.own.size()), own_slots);
    std::array<bool, kMaxArguments> used{};
    for (auto s : {c.the, c.rho, c.phi}) {
      for (const Term& t : s) {
        for (int i = 0; i < kMaxArguments; ++i) {
          if (t.k[i] != 0) used[i] = true;
          if (!c.allowed[i]) {
            EXPECT_EQ(t.k[i], 0) << "slot " << i << " in " << t.coef;
          }
        }
      }
    }
    // Each own argument is used somewhere.
    for (int i = kOwn; i < kMaxArguments; ++i) EXPECT_EQ(used[i], c.allowed[i]) << "slot " << i;
  }
}

TEST(SeriesTables, MeanArgumentsSplitTheirRatesIntoWholeRevolutions) {
  // The whole-revolution share of every split rate is a multiple of 360, the remainder less than
  // one revolution.
  auto check = [](std::span<const MeanArgument> args, const char* name) {
    SCOPED_TRACE(name);
    for (const MeanArgument& a : args) {
      if (a.rest_rate == 0.0) continue;  // a rate given in one piece
      EXPECT_EQ(std::fmod(a.whole_rate, 360.0), 0.0) << a.constant;
      EXPECT_LT(std::fabs(a.rest_rate), 360.0) << a.constant;
      EXPECT_TRUE(a.constant >= 0 && a.constant < 360) << a.constant;
    }
  };
  EXPECT_EQ(std::size(kMoonArguments), 8u);
  check(kMoonArguments, "Moon");
  check(kPlanetSharedArguments, "shared");
  check(kVenusArguments, "Venus");
  check(kMarsArguments, "Mars");
  check(kJupiterArguments, "Jupiter");
  check(kMercuryArguments, "Mercury");
}

}  // namespace
