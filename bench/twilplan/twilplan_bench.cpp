// The twilight planner's cost: one whole plan in the process (the window iteration, the scan of
// the 50 catalogue stars with the choice, the Moon and the four planets) beside the bare cost of
// as many trigonometric calls of the same functions as the plan makes; and `stelnav plan` as a
// whole process beside a bare process start (/bin/true), both timed in the same run. The ratios
// of this run are printed after the table.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/support/process.h"
#include "bench/twilplan/trig_count.h"
#include "navcore/star.h"
#include "stelnav/almanac.h"

namespace {

// An evening at 50 N 10 W, 12 kn on 045, the position of 18:00 UT1 on 21 June 2024.
navcore::STELVAR voyage() {
  navcore::STELVAR v;
  v.MENUE = 'A';
  v.JAHR = 2024;
  v.MONAT = 6;
  v.TAG = 21;
  v.ORTSZEIT = 18.0;
  v.BG = 50.0;
  v.LG = -10.0;
  v.VS = 12;
  v.RWK = 45;
  v.AH = 10;
  return v;
}

const std::array<navcore::ZIREV, navcore::kStarCount>& stars() {
  static const auto s = navcore::read_catalogue(bench_support::kCatalogue);
  return s;
}

// The trigonometric calls of one plan, with their arguments, per function.
const trig::Recording& calls_of_a_plan() {
  static const trig::Recording recording = [] {
    navcore::STELVAR v = voyage();
    const auto& catalogue = stars();  // read (and checked) before: the file is not the plan's
    trig::start_recording();
    almanac::plan_observation(v, navcore::Twilight::kEvening, catalogue);
    return trig::stop_recording();
  }();
  return recording;
}

std::uint64_t calls(int f) {
  const std::size_t n = calls_of_a_plan()[static_cast<std::size_t>(f)].size();
  return f == trig::kAtan2 ? n / 2 : n;
}

std::uint64_t total_calls() {
  std::uint64_t n = 0;
  for (int f = 0; f < trig::kFunctions; ++f) n += calls(f);
  return n;
}

void BM_WholePlan(benchmark::State& state) {
  navcore::STELVAR v = voyage();
  const auto& catalogue = stars();
  for (auto _ : state) {
    const navcore::WindowPass w = almanac::plan_observation(v, navcore::Twilight::kEvening, catalogue);
    benchmark::DoNotOptimize(w);
    benchmark::DoNotOptimize(v.F);
  }
  state.counters["trig_calls"] = static_cast<double>(total_calls());
}

// The calls one plan makes, again, on their own: each function on the arguments the plan gave it,
// in the plan's order, through the same functions.
void BM_BareTrig(benchmark::State& state) {
  const trig::Recording& r = calls_of_a_plan();
  for (auto _ : state) {
    double sum = 0;
    for (double x : r[trig::kSin]) sum += std::sin(x);
    for (double x : r[trig::kCos]) sum += std::cos(x);
    for (double x : r[trig::kSincos]) {
      double s = 0, c = 0;
      ::sincos(x, &s, &c);
      sum += s + c;
    }
    for (double x : r[trig::kTan]) sum += std::tan(x);
    for (double x : r[trig::kAtan]) sum += std::atan(x);
    const std::vector<double>& a2 = r[trig::kAtan2];
    for (std::size_t i = 0; i + 1 < a2.size(); i += 2) sum += std::atan2(a2[i], a2[i + 1]);
    for (double x : r[trig::kAsin]) sum += std::asin(x);
    for (double x : r[trig::kAcos]) sum += std::acos(x);
    benchmark::DoNotOptimize(sum);
  }
  state.counters["trig_calls"] = static_cast<double>(total_calls());
}

// The same calls, each waiting for the one before (its argument made to depend on the result
// before it, without changing its value): the cost of the calls when none can overlap another,
// as the plan's formulas chain many of theirs. The plan lies between the two bare costs.
void BM_BareTrigChained(benchmark::State& state) {
  const trig::Recording& r = calls_of_a_plan();
  for (auto _ : state) {
    double last = 0;
    auto arg = [&last](double x) { return x + last * 1e-300; };
    for (double x : r[trig::kSin]) last = std::sin(arg(x));
    for (double x : r[trig::kCos]) last = std::cos(arg(x));
    for (double x : r[trig::kSincos]) {
      double s = 0, c = 0;
      ::sincos(arg(x), &s, &c);
      last = s + c;
    }
    for (double x : r[trig::kTan]) last = std::tan(arg(x));
    for (double x : r[trig::kAtan]) last = std::atan(arg(x));
    const std::vector<double>& a2 = r[trig::kAtan2];
    for (std::size_t i = 0; i + 1 < a2.size(); i += 2) last = std::atan2(arg(a2[i]), a2[i + 1]);
    for (double x : r[trig::kAsin]) last = std::asin(arg(x));
    for (double x : r[trig::kAcos]) last = std::acos(arg(x));
    benchmark::DoNotOptimize(last);
  }
  state.counters["trig_calls"] = static_cast<double>(total_calls());
}

std::filesystem::path work_dir() {
  static const std::filesystem::path dir = [] {
    const auto d = bench_support::work_dir("twilplan");
    bench_support::copy_catalogue(d);
    return d;
  }();
  return dir;
}

// The CPU time (user and system) the finished children of this process have used so far, seconds.
double children_cpu() {
  rusage u{};
  getrusage(RUSAGE_CHILDREN, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

// The processes' own CPU time per run, milliseconds, as a counter beside the real time: on a
// busy machine the real time of a start moves with the other work, its CPU time much less.
void count_children_cpu(benchmark::State& state, double before) {
  state.counters["child_cpu_ms"] =
      benchmark::Counter((children_cpu() - before) * 1e3 / static_cast<double>(state.iterations()));
}

void BM_ProcessStelnavPlan(benchmark::State& state) {
  const double before = children_cpu();
#ifdef STELNAV_STELNAV
  const std::vector<std::string> words = {STELNAV_STELNAV, "--json",  "plan", "evening",  "2024-06-21", "18:00", "50",
                                          "-10",           "--speed", "12",   "--course", "45"};
  for (auto _ : state) {
    if (bench_support::run_process(words, work_dir()) != 0) {
      state.SkipWithError("stelnav plan failed");
      break;
    }
  }
  count_children_cpu(state, before);
#else
  state.SkipWithError("the program is not built");
#endif
}

void BM_ProcessBinTrue(benchmark::State& state) {
  const double before = children_cpu();
  for (auto _ : state) {
    if (bench_support::run_process({"/bin/true"}, work_dir()) != 0) {
      state.SkipWithError("/bin/true failed");
      break;
    }
  }
  count_children_cpu(state, before);
}

// The console report, then the ratios of this run: the plan over the bare trigonometric calls,
// the process `stelnav plan` over /bin/true (medians when there are repetitions).
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      const std::string name = r.run_name.function_name;
      // In the process the CPU time (a busy machine's other work does not count against it);
      // for the processes the real time (the child's CPU is not the benchmark's).
      const bool process = name.rfind("BM_Process", 0) == 0;
      const double t = (process ? r.GetAdjustedRealTime() : r.GetAdjustedCPUTime()) / time_unit(r);
      const auto cpu = r.counters.find("child_cpu_ms");
      if (r.run_type == Run::RT_Aggregate) {
        if (r.aggregate_name == "median") {
          median_[name] = t;
          if (cpu != r.counters.end()) median_[name + "/cpu"] = cpu->second.value;
        }
      } else if (!r.error_occurred) {
        single_[name] = t;
        if (cpu != r.counters.end()) single_[name + "/cpu"] = cpu->second.value;
      }
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto& t = median_.empty() ? single_ : median_;
    const auto ratio = [&](const char* a, const char* b) {
      const auto x = t.find(a), y = t.find(b);
      return x == t.end() || y == t.end() || y->second <= 0 ? std::nan("") : x->second / y->second;
    };
    std::printf("\ntrigonometric calls of one plan:");
    for (int f = 0; f < trig::kFunctions; ++f) {
      if (calls(f) > 0) std::printf(" %s %llu", trig::kNames[f], static_cast<unsigned long long>(calls(f)));
    }
    std::printf(" (%llu in all)\n", static_cast<unsigned long long>(total_calls()));
    const char* of = median_.empty() ? "this run" : "medians";
    std::printf("whole plan / bare trigonometric calls: %.2f (CPU time, %s)\n", ratio("BM_WholePlan", "BM_BareTrig"),
                of);
    std::printf("whole plan / the same calls chained: %.2f (CPU time, %s)\n",
                ratio("BM_WholePlan", "BM_BareTrigChained"), of);
    std::printf("stelnav plan / /bin/true, whole processes: %.2f (real time, %s)\n",
                ratio("BM_ProcessStelnavPlan", "BM_ProcessBinTrue"), of);
    std::printf("stelnav plan / /bin/true, the processes' own CPU time: %.2f (%s)\n",
                ratio("BM_ProcessStelnavPlan/cpu", "BM_ProcessBinTrue/cpu"), of);
  }

 private:
  // The run's time in seconds.
  static double time_unit(const Run& r) { return benchmark::GetTimeUnitMultiplier(r.time_unit); }
  std::map<std::string, double> median_, single_;
};

}  // namespace

BENCHMARK(BM_WholePlan)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareTrig)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareTrigChained)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProcessStelnavPlan)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_ProcessBinTrue)->Unit(benchmark::kMillisecond)->Iterations(100);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::filesystem::remove_all(work_dir());
  return 0;
}
