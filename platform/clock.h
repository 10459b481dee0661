// Date and time of the system clock (in a headless run, of the run's own clock).
#pragma once

namespace platform {

struct DateTime {
  int year = 0;
  int month = 0;        // 1..12
  int day = 0;          // 1..31
  int day_of_week = 0;  // 0 = Sunday
  int hour = 0;
  int minute = 0;
  int second = 0;
  int hundredths = 0;
};

// The local date and time of the system clock.
DateTime system_now();

// Adds milliseconds to a date and time (used by the headless run's virtual clock).
DateTime add_milliseconds(const DateTime& t, long long milliseconds);

}  // namespace platform
