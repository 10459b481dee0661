// Apparent places of the catalogue stars against ERFA's IAU 2006/2000A apparent place
// (eraApci13 + eraAtciq: proper motion, light deflection, aberration, bias-precession-nutation),
// taken back to the true equinox of date with the equation of the origins.
#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "navcore/funktion.h"
#include "navcore/star.h"
#include "navcore/stelvar.h"
#include "source_table.h"
#include "tests/support/erfa_oracle.h"
#include "tests/support/error_stats.h"

namespace feld = navcore::feld;

namespace {

using stars_test::SourceStar;

constexpr double kMjd1980 = 44239.0;  // 1980 January 1, 0h
constexpr double kMjd2051 = 70172.0;  // 2051 January 1, 0h

double wrap180(double deg) { return std::remainder(deg, 360.0); }

struct Place {
  double dec;  // degrees
  double sha;  // degrees, 360 - apparent right ascension of the true equinox of date
};

// ERFA's apparent place of a source-table star at the modified Julian day `mjd` (UT1).
class ErfaPlaces {
 public:
  explicit ErfaPlaces(double mjd) { eraApci13(ERFA_DJM0, oracle::mjd_tt(mjd), &astrom_, &eo_); }

  Place of(const SourceStar& s) const {
    const double dec = s.dec_deg * ERFA_DD2R;
    const double pr = s.pmra / std::cos(dec) * ERFA_DMAS2R;  // d(alpha)/dt, rad/yr
    const double pd = s.pmdec * ERFA_DMAS2R;
    double ri = 0, di = 0;
    eraAtciq(s.ra_h * 15.0 * ERFA_DD2R, dec, pr, pd, 0.0, 0.0, &astrom_, &ri, &di);
    // CIRS right ascension minus the equation of the origins: right ascension of the true
    // equinox of date.
    const double ra_equinox = eraAnp(ri - eo_);
    return {di / ERFA_DD2R, 360.0 - ra_equinox / ERFA_DD2R};
  }

 private:
  mutable eraASTROM astrom_{};  // eraAtciq takes it by non-const pointer; it only reads it
  double eo_ = 0;
};

// Our apparent place: the star's catalogue record through the body table, GRYT = 0 so that
// the Greenwich hour angle written is the sidereal hour angle itself.
Place ours(const navcore::ZIREV& record, double mjd, int column = 0) {
  navcore::STELVAR v;
  v.F[feld::kDeclination][column] = std::numeric_limits<double>::quiet_NaN();
  v.F[feld::kGha][column] = std::numeric_limits<double>::quiet_NaN();
  navcore::put_star_values(v, column, record);
  v.GRYT = 0.0;
  navcore::SSW_DELTA_STERN(v, column, mjd - 51544.5);
  return {v.F[feld::kDeclination][column], v.F[feld::kGha][column]};
}

using Stats = test_support::ErrorStats;

TEST(ApparentPlace, AllCatalogueStarsAgreeWithErfaFrom1980To2050) {
  const auto table = stars_test::source_table();
  ASSERT_EQ(table.size(), 50u);
  const auto records = navcore::read_catalogue(stars_test::catalogue_path());

  Stats dec, sha, sha_arc, sha_no_polaris;
  int samples = 0;
  // Every 29.3 days, so that the dates walk through the seasons and the Moon's node.
  for (double mjd = kMjd1980 + 0.37; mjd < kMjd2051; mjd += 29.3) {
    const ErfaPlaces erfa(mjd);
    for (std::size_t k = 0; k < table.size(); ++k) {
      const Place want = erfa.of(table[k]);
      const Place got = ours(records[k], mjd);
      ASSERT_TRUE(got.sha >= 0.0 && got.sha < 360.0) << table[k].name << " MJD " << mjd << " SHA " << got.sha;
      const std::string who = table[k].name + " MJD " + std::to_string(mjd);
      const double d_dec = (got.dec - want.dec) * 60.0;
      const double d_sha = wrap180(got.sha - want.sha) * 60.0;
      dec.add(d_dec, who);
      sha.add(d_sha, who);
      sha_arc.add(d_sha * std::cos(want.dec * std::numbers::pi / 180.0), who);
      if (table[k].name != "POLARIS") sha_no_polaris.add(d_sha, who);
      ++samples;
    }
  }
  std::printf("apparent places of %d star-dates, ours - ERFA, minutes of arc:\n", samples);
  std::printf("  declination            max %.4f (%s)  rms %.4f  median %.4f\n", dec.max(), dec.worst().c_str(),
              dec.rms(), dec.median());
  std::printf("  SHA                    max %.4f (%s)  rms %.4f  median %.4f\n", sha.max(), sha.worst().c_str(),
              sha.rms(), sha.median());
  std::printf("  SHA without Polaris    max %.4f (%s)  rms %.4f  median %.4f\n", sha_no_polaris.max(),
              sha_no_polaris.worst().c_str(), sha_no_polaris.rms(), sha_no_polaris.median());
  std::printf("  SHA x cos(dec) (arc)   max %.4f (%s)  rms %.4f  median %.4f\n", sha_arc.max(), sha_arc.worst().c_str(),
              sha_arc.rms(), sha_arc.median());

  // Bounds a little above what was measured (max 0.019' in declination, 0.078' in SHA but for
  // Polaris, 1.62' for Polaris at declination 89.3 deg, 0.037' of great circle): what is left is
  // the nutation beyond its principal term, the E-terms and the constant of aberration.
  EXPECT_GT(samples, 40000);
  EXPECT_LT(dec.max(), 0.025);
  EXPECT_LT(dec.rms(), 0.010);
  EXPECT_LT(sha_no_polaris.max(), 0.10);
  EXPECT_LT(sha_no_polaris.rms(), 0.025);
  EXPECT_LT(sha_arc.max(), 0.05);
  EXPECT_LT(sha.max(), 2.0);
}

// Places at the edges of the formulas, each against ERFA at J2000.0 itself (no precession, no
// proper motion) and at both ends of the date range.
TEST(ApparentPlace, EdgePlacesAgreeWithErfa) {
  struct Case {
    const char* what;
    SourceStar star;  // name, ra_h, dec_deg, pmra (mas/yr, great circle), pmdec, vmag
  };
  const Case cases[] = {
      {"right ascension 0 h on the equator", {"", 0.0, 0.0, 0, 0, 0}},
      {"just before 24 h", {"", 23.99999, 10.0, 0, 0, 0}},
      {"just after 0 h, south", {"", 0.00001, -10.0, 0, 0, 0}},
      {"12 h: the half-angle denominator goes to zero", {"", 12.0, 0.0, 0, 0, 0}},
      {"12 h, far south: where the half-angle form cancelled to noise", {"", 12.0, -75.0, 0, 0, 0}},
      {"20 h: precessed right ascension negative", {"", 20.0, 0.0, 0, 0, 0}},
      {"20 h, south, fast proper motion", {"", 20.0, -45.0, 3000.0, -3000.0, 0}},
      {"near the south pole", {"", 7.0, -85.0, 50.0, 50.0, 0}},
  };
  const double dates[] = {51544.5, kMjd1980, kMjd2051 - 0.5};
  navcore::ZIREV record;
  for (const auto& c : cases) {
    record.set_RECSSW(c.star.ra_h);
    record.set_RECDELTA(c.star.dec_deg);
    record.set_RECMSSW(c.star.pmra / 1000.0 / std::cos(c.star.dec_deg * std::numbers::pi / 180.0) / 15.0);
    record.set_RECMDELTA(c.star.pmdec / 1000.0);
    for (double mjd : dates) {
      SCOPED_TRACE(std::string(c.what) + ", MJD " + std::to_string(mjd));
      const Place want = ErfaPlaces(mjd).of(c.star);
      const Place got = ours(record, mjd, 7);
      EXPECT_GE(got.sha, 0.0);
      EXPECT_LT(got.sha, 360.0);
      EXPECT_NEAR(got.dec, want.dec, 0.025 / 60.0);
      EXPECT_NEAR(wrap180(got.sha - want.sha) * std::cos(want.dec * std::numbers::pi / 180.0), 0.0, 0.05 / 60.0)
          << "SHA " << got.sha << ", ERFA " << want.sha;
      if (c.star.dec_deg < 0) {
        EXPECT_LT(got.dec, 0.0);
      }
    }
  }
}

// GHA = GHA of Aries + SHA, in [0, 360); the star's column alone receives the results.
TEST(ApparentPlace, GreenwichHourAngleIsAriesPlusShaAndOnlyTheColumnChanges) {
  const auto found = navcore::find_star(stars_test::catalogue_path(), "ALPHERATZ");  // SHA ~358 deg
  ASSERT_TRUE(found.has_value());
  const double mjd = 58000.25;
  const double sha = ours(found->record, mjd).sha;
  ASSERT_GT(sha, 357.0);
  for (double gryt : {0.0, 1.5, 200.0, 359.99}) {
    SCOPED_TRACE("GRYT " + std::to_string(gryt));
    navcore::STELVAR v;
    for (std::size_t r = 0; r < v.F.size(); ++r)
      for (std::size_t c = 0; c < v.F[r].size(); ++c) {
        v.F[r][c] = 1000.0 * static_cast<double>(r) + static_cast<double>(c);
      }
    navcore::put_star_values(v, 2, found->record);
    v.GRYT = gryt;
    v.T = 12345.0;  // the instant comes from the argument, not from the state
    const navcore::STELVAR before = v;
    navcore::SSW_DELTA_STERN(v, 2, mjd - 51544.5);
    const double gha = v.F[feld::kGha][2];
    EXPECT_GE(gha, 0.0);
    EXPECT_LT(gha, 360.0);
    EXPECT_NEAR(wrap180(gha - (gryt + sha)), 0.0, 1e-9);
    EXPECT_NEAR(v.F[feld::kDeclination][2], ours(found->record, mjd).dec, 1e-12);
    for (std::size_t r = 0; r < v.F.size(); ++r)
      for (std::size_t c = 0; c < v.F[r].size(); ++c)
        if (!(c == 2 && (r == 10 || r == 11))) {
          EXPECT_EQ(v.F[r][c], before.F[r][c]) << "F[" << r << "][" << c << "]";
        }
    EXPECT_EQ(v.GRYT, before.GRYT);
    EXPECT_EQ(v.T, before.T);
  }
}

TEST(ApparentPlace, ColumnOutsideTheBodyTableIsRefused) {
  navcore::STELVAR v;
  for (int column : {-1, 8}) {
    SCOPED_TRACE(column);
    EXPECT_THROW(navcore::SSW_DELTA_STERN(v, column, 0.0), std::out_of_range);
    EXPECT_THROW(navcore::put_star_values(v, column, navcore::ZIREV{}), std::out_of_range);
  }
}

}  // namespace
