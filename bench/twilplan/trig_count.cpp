#include "bench/twilplan/trig_count.h"

#include <utility>

namespace {

std::array<std::uint64_t, trig::kFunctions> g_counts{};
bool g_recording = false;
trig::Recording g_arguments;

void note(trig::Function f, double x) {
  ++g_counts[f];
  if (g_recording) g_arguments[f].push_back(x);
}

}  // namespace

namespace trig {

std::array<std::uint64_t, kFunctions> counts() { return g_counts; }

void start_recording() {
  g_arguments = {};
  g_recording = true;
}

Recording stop_recording() {
  g_recording = false;
  return std::exchange(g_arguments, {});
}

}  // namespace trig

// The wrappers the linker puts in the place of the library's functions (-Wl,--wrap=NAME), each
// noting its call and handing it on to the real function.
extern "C" {
double __real_sin(double);
double __real_cos(double);
void __real_sincos(double, double*, double*);
double __real_tan(double);
double __real_atan(double);
double __real_atan2(double, double);
double __real_asin(double);
double __real_acos(double);

double __wrap_sin(double x) {
  note(trig::kSin, x);
  return __real_sin(x);
}
double __wrap_cos(double x) {
  note(trig::kCos, x);
  return __real_cos(x);
}
void __wrap_sincos(double x, double* s, double* c) {
  note(trig::kSincos, x);
  __real_sincos(x, s, c);
}
double __wrap_tan(double x) {
  note(trig::kTan, x);
  return __real_tan(x);
}
double __wrap_atan(double x) {
  note(trig::kAtan, x);
  return __real_atan(x);
}
double __wrap_atan2(double y, double x) {
  ++g_counts[trig::kAtan2];
  if (g_recording) {
    g_arguments[trig::kAtan2].push_back(y);
    g_arguments[trig::kAtan2].push_back(x);
  }
  return __real_atan2(y, x);
}
double __wrap_asin(double x) {
  note(trig::kAsin, x);
  return __real_asin(x);
}
double __wrap_acos(double x) {
  note(trig::kAcos, x);
  return __real_acos(x);
}
}
