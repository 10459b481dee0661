// Time per call of the navigation core and the ephemerides, each beside the ERFA routines that
// compute the same quantity, and the ratio ours / ERFA from the same run.
//
//   sun        GSW_Y_U_GRT_DELTA            eraEpv00, eraAb, eraPnm06a, eraGst06 (apparent sun
//                                           and its Greenwich hour angle)
//   star       SSW_DELTA_STERN              eraAtci13, eraEra00 (apparent place, hour angle)
//   moon       MOON                         eraMoon98
//   planet     VENUS, MARS, JUPI, MERC      eraPlan94
//   scan       50 x (sun, apparent place,   50 x (apparent sun, eraAtci13, eraEra00, eraHd2ae)
//              AZIMUT_HR): the planner's
//              catalogue scan
//
// The instants step through 1980..2050 so that no call sees the same input twice in a row.
// ERFA is given dynamical time as UT1 + 69.184 s; a fixed difference is enough for timing.
#include <benchmark/benchmark.h>
#include <erfa.h>
#include <erfam.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "ephemeris/jupiter.h"
#include "ephemeris/mars.h"
#include "ephemeris/mercury.h"
#include "ephemeris/moon.h"
#include "ephemeris/venus.h"
#include "navcore/altaz.h"
#include "navcore/star.h"
#include "navcore/stelvar.h"
#include "navcore/sun.h"

namespace feld = navcore::feld;

namespace {

constexpr double kFirstMjd = 44239.0;   // 1980 January 1
constexpr double kSpanDays = 25942.0;   // to 2050 December 31
constexpr double kStep = 9.7131;        // days between two calls
constexpr double kTtMinusUt1 = 69.184;  // seconds

// The instants the calls step through: the day number and, for the system's routines, the same
// instant as the voyage data give it (date and decimal hours), worked out before the timing.
struct Sample {
  double mjd;
  double year, month, day, hours;
};

const std::vector<Sample>& samples() {
  static const std::vector<Sample> table = [] {
    std::vector<Sample> out;
    for (int i = 0; i < 1024; ++i) {
      const double mjd = kFirstMjd + std::fmod(i * kStep, kSpanDays);
      int y, m, d;
      double fd;
      eraJd2cal(ERFA_DJM0, mjd, &y, &m, &d, &fd);
      out.push_back({mjd, double(y), double(m), double(d), fd * 24.0});
    }
    return out;
  }();
  return table;
}

const Sample& sample(long i) { return samples()[static_cast<std::size_t>(i & 1023)]; }
double mjd_of(long i) { return sample(i).mjd; }

// A voyage state for the instant: the date and the time in column 0.
void set_instant(navcore::STELVAR& v, const Sample& s) {
  v.JAHR = s.year;
  v.MONAT = s.month;
  v.TAG = s.day;
  v.F[feld::kTime][0] = s.hours;
}

const std::array<navcore::ZIREV, navcore::kStarCount>& catalogue() {
  static const auto stars = navcore::read_catalogue(STELNAV_BINARY_DIR "/data/OPTSTERN.DAT");
  return stars;
}

// ---------------------------------------------------------------------------------------------
// ERFA's side.

struct ErfaPlace {
  double gha, dec;
};

// The apparent sun: the Earth's heliocentric place and barycentric velocity, annual aberration,
// IAU 2006/2000A precession-nutation, the apparent sidereal time from the same matrix.
ErfaPlace erfa_sun(double mjd) {
  const double tt = mjd + kTtMinusUt1 / ERFA_DAYSEC;
  double pvh[2][3], pvb[2][3];
  eraEpv00(ERFA_DJM0, tt, pvh, pvb);
  double geo[3] = {-pvh[0][0], -pvh[0][1], -pvh[0][2]};
  double dist, u[3], vel[3], app[3], rnpb[3][3], p[3];
  eraPn(geo, &dist, u);
  eraSxp(ERFA_AULT / ERFA_DAYSEC, pvb[1], vel);
  eraAb(u, vel, dist, std::sqrt(1.0 - eraPm(vel) * eraPm(vel)), app);
  eraPnm06a(ERFA_DJM0, tt, rnpb);
  eraRxp(rnpb, app, p);
  double ra, dec;
  eraC2s(p, &ra, &dec);
  return {eraAnp(eraGst06(ERFA_DJM0, mjd, ERFA_DJM0, tt, rnpb) - ra), dec};
}

// A star's apparent place (CIRS) and Greenwich hour angle from its catalogue values.
ErfaPlace erfa_star(const navcore::ZIREV& s, double mjd) {
  const double dec0 = s.RECDELTA() * ERFA_DD2R;
  double ri, di, eo;
  eraAtci13(s.RECSSW() * 15.0 * ERFA_DD2R, dec0, s.RECMSSW() * 15.0 * ERFA_DAS2R, s.RECMDELTA() * ERFA_DAS2R, 0.0, 0.0,
            ERFA_DJM0, mjd + kTtMinusUt1 / ERFA_DAYSEC, &ri, &di, &eo);
  return {eraAnp(eraEra00(ERFA_DJM0, mjd) - ri), di};
}

// ---------------------------------------------------------------------------------------------
// The benchmarks.

void sun_ours(benchmark::State& state) {
  navcore::STELVAR v;
  long i = 0;
  for (auto _ : state) {
    set_instant(v, sample(i++));
    double moz = 0;
    navcore::GSW_Y_U_GRT_DELTA(v, 0, moz);
    benchmark::DoNotOptimize(v.F[feld::kGha][0]);
    benchmark::DoNotOptimize(moz);
  }
}

void sun_erfa(benchmark::State& state) {
  long i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(erfa_sun(mjd_of(i++)));
  }
}

void star_ours(benchmark::State& state) {
  navcore::STELVAR v;
  const auto& stars = catalogue();
  long i = 0;
  for (auto _ : state) {
    const double mjd = mjd_of(i);
    navcore::put_star_values(v, 0, stars[static_cast<std::size_t>(i++ % navcore::kStarCount)]);
    v.GRYT = std::fmod(mjd, 360.0);
    navcore::SSW_DELTA_STERN(v, 0, mjd - 51544.5);
    benchmark::DoNotOptimize(v.F[feld::kGha][0]);
  }
}

void star_erfa(benchmark::State& state) {
  const auto& stars = catalogue();
  long i = 0;
  for (auto _ : state) {
    const double mjd = mjd_of(i);
    benchmark::DoNotOptimize(erfa_star(stars[static_cast<std::size_t>(i++ % navcore::kStarCount)], mjd));
  }
}

using SeriesRoutine = void (*)(double, double, double&, double&, double&, double&);

template <SeriesRoutine routine>
void series_ours(benchmark::State& state) {
  long i = 0;
  for (auto _ : state) {
    double gha, dec, hp, sd;
    const double mjd = mjd_of(i++);
    routine(mjd, std::fmod(mjd, 360.0), gha, dec, hp, sd);
    benchmark::DoNotOptimize(gha);
    benchmark::DoNotOptimize(dec);
    benchmark::DoNotOptimize(hp);
    benchmark::DoNotOptimize(sd);
  }
}

void moon_erfa(benchmark::State& state) {
  long i = 0;
  for (auto _ : state) {
    double pv[2][3];
    eraMoon98(ERFA_DJM0, mjd_of(i++) + kTtMinusUt1 / ERFA_DAYSEC, pv);
    benchmark::DoNotOptimize(pv);
  }
}

template <int np>
void planet_erfa(benchmark::State& state) {
  long i = 0;
  for (auto _ : state) {
    double pv[2][3];
    benchmark::DoNotOptimize(eraPlan94(ERFA_DJM0, mjd_of(i++) + kTtMinusUt1 / ERFA_DAYSEC, np, pv));
    benchmark::DoNotOptimize(pv);
  }
}

// The planner's scan: for every catalogue star the sun and Aries for the instant, the star's
// apparent place, its altitude and azimuth for the observer.
void scan_ours(benchmark::State& state) {
  const auto& stars = catalogue();
  navcore::STELVAR v;
  v.F[feld::kDrLatitude][0] = 48.5;
  v.F[feld::kDrLongitude][0] = -12.25;
  long i = 0;
  for (auto _ : state) {
    set_instant(v, sample(i++));
    for (const navcore::ZIREV& s : stars) {
      navcore::put_star_values(v, 0, s);
      double moz = 0;
      navcore::GSW_Y_U_GRT_DELTA(v, 0, moz);
      navcore::SSW_DELTA_STERN(v, 0, v.T);
      navcore::AZIMUT_HR(v, 0);
      benchmark::DoNotOptimize(v.F[feld::kAltitude][0]);
      benchmark::DoNotOptimize(v.F[feld::kAzimuth][0]);
    }
  }
}

void scan_erfa(benchmark::State& state) {
  const auto& stars = catalogue();
  const double lat = 48.5 * ERFA_DD2R, lon = -12.25 * ERFA_DD2R;
  long i = 0;
  for (auto _ : state) {
    const double mjd = mjd_of(i++);
    for (const navcore::ZIREV& s : stars) {
      benchmark::DoNotOptimize(erfa_sun(mjd));
      const ErfaPlace p = erfa_star(s, mjd);
      double az, el;
      eraHd2ae(p.gha + lon, p.dec, lat, &az, &el);
      benchmark::DoNotOptimize(az);
      benchmark::DoNotOptimize(el);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The console report, followed by the ratio of each pair "X/ours" and "X/erfa" of this run (the
// median of the repetitions where there are several).

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      const std::string name = r.run_name.str();
      if (r.run_type == Run::RT_Aggregate) {
        if (r.aggregate_name == "median") median_[name] = r.GetAdjustedRealTime();
      } else if (!r.error_occurred) {
        single_[name] = r.GetAdjustedRealTime();
      }
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\nours / ERFA (real time, %s):\n", median_.empty() ? "this run" : "medians");
    const auto& times = median_.empty() ? single_ : median_;
    for (const auto& [name, t] : times) {
      const std::size_t slash = name.rfind("/ours");
      if (slash == std::string::npos || slash + 5 != name.size()) continue;
      const auto erfa = times.find(name.substr(0, slash) + "/erfa");
      if (erfa == times.end() || erfa->second <= 0) continue;
      std::printf("  %-10s %8.3f\n", name.substr(0, slash).c_str(), t / erfa->second);
    }
  }

 private:
  std::map<std::string, double> median_, single_;
};

}  // namespace

int main(int argc, char** argv) {
  struct Entry {
    const char* name;
    void (*fn)(benchmark::State&);
  };
  const Entry entries[] = {
      {"sun/ours", sun_ours},
      {"sun/erfa", sun_erfa},
      {"star/ours", star_ours},
      {"star/erfa", star_erfa},
      {"moon/ours", series_ours<ephemeris::MOON>},
      {"moon/erfa", moon_erfa},
      {"venus/ours", series_ours<ephemeris::VENUS>},
      {"venus/erfa", planet_erfa<2>},
      {"mars/ours", series_ours<ephemeris::MARS>},
      {"mars/erfa", planet_erfa<4>},
      {"jupiter/ours", series_ours<ephemeris::JUPI>},
      {"jupiter/erfa", planet_erfa<5>},
      {"mercury/ours", series_ours<ephemeris::MERC>},
      {"mercury/erfa", planet_erfa<1>},
      {"scan50/ours", scan_ours},
      {"scan50/erfa", scan_erfa},
  };
  for (const Entry& e : entries) {
    benchmark::RegisterBenchmark(e.name, e.fn)
        ->Unit(std::string(e.name).rfind("scan", 0) == 0 ? benchmark::kMicrosecond : benchmark::kNanosecond);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
