// The texts of the two screen writers of times and angles, and the split of a decimal time into
// hours, minutes and seconds that the writers, the document loading and the parameter prefill
// share. The writers that move the cursor live in the text-mode kit and write these texts.
#pragma once

#include <string>
#include <string_view>

namespace navcore {

// A decimal time split into whole hours, minutes and seconds (whole numbers held as reals, so
// that even a wild time from a damaged document splits and shows without overflow).
struct HMS {
  double h = 0, m = 0, s = 0;
};

// split_time: a decimal time (hours) into hours, minutes and seconds.
//
// Given:    X  time in decimal hours (usually 0..48; negative values split with negative parts)
// Returned: h = trunc(X), m = trunc(frac(X) * 60), s = round(frac(frac(X) * 60) * 60), rounding
//           halves away from zero; s = 60 is carried into the minutes, and m = 60 then into the
//           hours, so 10.99991667 h (0.3 s before 11 h) gives 11 h 0 min 0 s.
// Notes:    No carry below zero: the parts of a negative time are all negative or zero.
HMS split_time(double X);

// split_time_cut: a decimal time (hours) into whole hours, minutes and seconds with the seconds
// cut, not rounded, as the command-line prefill writes a time: 23.9999 h is 23 h 59 min 59 s.
// Notes:
//  1. The time is cut to whole seconds after adding a microsecond, so that a decimal time whose
//     binary form lies just below its value still gives its own second: 12.1 h (12:06:00) is
//     12 h 6 min 0 s, not 12 h 5 min 59 s.
//  2. A negative time splits into negative or zero parts, as split_time does; a time beyond
//     10^9 hours (or not finite) gives h = trunc(X) with zero minutes and seconds.
HMS split_time_cut(double X);

// ZEITAUSGABE_TEXT: the characters ZEITAUSGABE writes for a time X (decimal hours): h in 2
// positions, " h ", m in 2 positions, " : ", s in 2 positions (split_time). The writer ends the
// line after them. Example: 14.75 gives "14 h 45 :  0".
std::string ZEITAUSGABE_TEXT(double X);

// GRADAUSGABE_TEXT: the characters GRADAUSGABE writes for an angle X (degrees) and a one-character
// hemisphere or sign text S: trunc(|X|) in 3 positions, " ° " (blank, degree sign 248 of code
// page 437, blank), the minutes frac(|X|) * 60 in 6 positions with 2 decimals, " ` " (the grave
// accent is the minute sign) and S. Minutes that round to 60.00 carry into the degrees
// (54.99999 shows 55 and 0.00), so no angle is written with 60 minutes; the value itself is not
// changed. Example: -54.5 with "S" gives " 54 ° 30.00 ` S".
std::string GRADAUSGABE_TEXT(double X, std::string_view S);

// to_hundredth_minute: |x| (degrees) rounded to the 0.01' of arc that the masks show, with the sign
// of x, so that degrees and minutes split from it never show 60.00 minutes (54.99999 is 55 ° 0.00).
double to_hundredth_minute(double x);

}  // namespace navcore
