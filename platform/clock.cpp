#include "platform/clock.h"

#include <sys/time.h>

#include <ctime>

namespace platform {

namespace {

DateTime from_tm(const std::tm& tm, int hundredths) {
  DateTime t;
  t.year = tm.tm_year + 1900;
  t.month = tm.tm_mon + 1;
  t.day = tm.tm_mday;
  t.day_of_week = tm.tm_wday;
  t.hour = tm.tm_hour;
  t.minute = tm.tm_min;
  t.second = tm.tm_sec;
  t.hundredths = hundredths;
  return t;
}

}  // namespace

DateTime system_now() {
  timeval tv{};
  ::gettimeofday(&tv, nullptr);
  std::tm tm{};
  ::localtime_r(&tv.tv_sec, &tm);
  return from_tm(tm, static_cast<int>(tv.tv_usec / 10000));
}

DateTime add_milliseconds(const DateTime& t, long long milliseconds) {
  std::tm tm{};
  tm.tm_year = t.year - 1900;
  tm.tm_mon = t.month - 1;
  tm.tm_mday = t.day;
  tm.tm_hour = t.hour;
  tm.tm_min = t.minute;
  tm.tm_sec = t.second;
  long long total_hundredths = t.hundredths + milliseconds / 10;
  long long carry_seconds = total_hundredths / 100;
  int hundredths = static_cast<int>(total_hundredths % 100);
  if (hundredths < 0) {
    hundredths += 100;
    --carry_seconds;
  }
  // timegm normalises the fields without any time-zone shift.
  time_t secs = ::timegm(&tm) + static_cast<time_t>(carry_seconds);
  std::tm out{};
  ::gmtime_r(&secs, &out);
  return from_tm(out, hundredths);
}

}  // namespace platform
