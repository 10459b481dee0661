// The trigonometric calls of the library (sin, cos, sincos, tan and the inverse functions), as the
// wrappers of trig_count.cpp see them: the benchmark is linked with --wrap for each, so every
// call from the project's code goes through them. They count every call and, while recording,
// keep its arguments, so that the same calls can be made again on their own.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace trig {

enum Function { kSin, kCos, kSincos, kTan, kAtan, kAtan2, kAsin, kAcos, kFunctions };

inline constexpr std::array<const char*, kFunctions> kNames = {"sin",  "cos",   "sincos", "tan",
                                                               "atan", "atan2", "asin",   "acos"};

// Calls so far, per function.
std::array<std::uint64_t, kFunctions> counts();

// The arguments of the calls made while recording, per function (atan2: y and x one after the
// other).
using Recording = std::array<std::vector<double>, kFunctions>;
void start_recording();
Recording stop_recording();

}  // namespace trig
