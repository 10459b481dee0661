// Greenwich hour angles of the catalogue stars with the system's own time base: the sun routine
// gives T and GRYT for a civil date and time, the star routine the star's place. Checked against
// ERFA: GHA = Earth rotation angle - CIRS right ascension (the same as apparent sidereal time
// minus the right ascension of the true equinox).
#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "navcore/star.h"
#include "navcore/stelvar.h"
#include "navcore/sun.h"
#include "source_table.h"
#include "tests/support/erfa_oracle.h"

namespace feld = navcore::feld;

namespace {

TEST(GreenwichHourAngle, AllCatalogueStarsAgreeWithErfaFrom1980To2050) {
  const auto table = stars_test::source_table();
  ASSERT_EQ(table.size(), 50u);
  const auto records = navcore::read_catalogue(stars_test::catalogue_path());

  double max_gha = 0, sum2 = 0, max_polaris = 0, max_arc = 0, max_dec = 0;
  std::string worst;
  int n = 0;
  for (int year = 1980; year <= 2050; ++year) {
    for (int month = 1; month <= 12; ++month) {
      const int day = 1 + (year * 7 + month * 3) % 28;
      for (double hours : {0.3, 7.7, 15.1, 23.9}) {
        double djm0 = 0, mjd0 = 0;
        ASSERT_EQ(eraCal2jd(year, month, day, &djm0, &mjd0), 0);
        const double mjd = mjd0 + hours / 24.0;
        eraASTROM astrom{};
        double eo = 0;
        eraApci13(ERFA_DJM0, oracle::mjd_tt(mjd), &astrom, &eo);
        const double era = eraEra00(ERFA_DJM0, mjd);
        for (std::size_t k = 0; k < table.size(); ++k) {
          const auto& s = table[k];
          navcore::STELVAR v;
          v.TAG = day;
          v.MONAT = month;
          v.JAHR = year;
          v.MENUE = 'M';
          v.F[feld::kTime][0] = hours;
          double moz = 0;
          navcore::GSW_Y_U_GRT_DELTA(v, 0, moz);
          navcore::put_star_values(v, 0, records[k]);
          v.F[feld::kGha][0] = std::nan("");
          navcore::SSW_DELTA_STERN(v, 0, v.T);

          const double dec = s.dec_deg * ERFA_DD2R;
          double ri = 0, di = 0;
          eraAtciq(s.ra_h * 15.0 * ERFA_DD2R, dec, s.pmra / std::cos(dec) * ERFA_DMAS2R, s.pmdec * ERFA_DMAS2R, 0.0,
                   0.0, &astrom, &ri, &di);
          const double want = eraAnp(era - ri) / ERFA_DD2R;
          ASSERT_TRUE(v.F[feld::kGha][0] >= 0.0 && v.F[feld::kGha][0] < 360.0) << s.name << " " << v.F[feld::kGha][0];
          const double err = std::remainder(v.F[feld::kGha][0] - want, 360.0) * 60.0;
          const double d_dec = std::fabs(v.F[feld::kDeclination][0] - di / ERFA_DD2R) * 60.0;
          max_dec = std::max(max_dec, d_dec);
          if (s.name == "POLARIS") {
            max_polaris = std::max(max_polaris, std::fabs(err));
            continue;
          }
          if (std::fabs(err) > max_gha) {
            max_gha = std::fabs(err);
            worst = s.name + " " + std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day) +
                    " " + std::to_string(hours) + " h";
          }
          max_arc = std::max(max_arc, std::fabs(err * std::cos(di)));
          sum2 += err * err;
          ++n;
        }
      }
    }
  }
  const double rms = std::sqrt(sum2 / n);
  std::printf("Greenwich hour angles, %d star-dates, ours - ERFA, minutes of arc:\n", n);
  std::printf("  GHA (Polaris apart)  max %.4f (%s)  rms %.4f\n", max_gha, worst.c_str(), rms);
  std::printf("  GHA x cos(dec)       max %.4f\n", max_arc);
  std::printf("  GHA of Polaris       max %.4f\n", max_polaris);
  std::printf("  declination          max %.4f\n", max_dec);
  // Measured: 0.353' (Polaris apart), rms 0.194', 0.313' of great circle, 1.65' for Polaris.
  // Most of it is GRYT, a linear mean sidereal time without the equation of the equinoxes
  // (up to about 0.29').
  EXPECT_GT(n, 160000);
  EXPECT_LT(max_gha, 0.40);
  EXPECT_LT(rms, 0.22);
  EXPECT_LT(max_arc, 0.35);
  EXPECT_LT(max_polaris, 1.9);
  EXPECT_LT(max_dec, 0.025);
}

}  // namespace
