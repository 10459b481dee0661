/*
 * Turns a command line into an almanac answer, written as a text table or as JSON. run sorts the
 * words, picks the command and sends the finished text through answer. The commands for a single
 * body share one path: read_instant parses the words, state_for runs the sun on a fresh STELVAR, a
 * body routine overwrites column 0 with its own hour angle and declination, timed_result copies
 * the figures and observe_if_placed adds altitude and azimuth. plan and compass fill their STELVAR
 * themselves. Bad input makes refuse throw a Failure, which run turns into a message and an exit
 * code.
 */
#include "stelnav/almanac.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string_view>

#include "ephemeris/bearing.h"
#include "ephemeris/compass_bodies.h"
#include "ephemeris/jupiter.h"
#include "ephemeris/mars.h"
#include "ephemeris/mercury.h"
#include "ephemeris/moon.h"
#include "ephemeris/planner_bodies.h"
#include "ephemeris/venus.h"
#include "navcore/altaz.h"
#include "navcore/compass.h"
#include "navcore/funktion.h"
#include "navcore/params.h"
#include "navcore/pascal.h"
#include "navcore/star.h"
#include "navcore/star_choice.h"
#include "navcore/stelvar.h"
#include "navcore/sun.h"
#include "navcore/writers.h"
#include "platform/cp437.h"
#include "platform/errors.h"
#include "platform/install_dirs.h"
#include "stelnav/export.h"
#include "stelnav/json.h"

namespace feld = navcore::feld;

#ifndef STELNAV_VERSION
// Takes effect only when the build defines no version of its own.
#define STELNAV_VERSION "0"
#endif

namespace almanac {

namespace {

using navcore::pascal::Pad;
using navcore::pascal::Round;
using navcore::pascal::Str;

// A command line that cannot be carried out: the message for standard error and the exit code.
struct Failure {
  // run returns this as its own result: 2 from refuse, or the number of the platform::IoError when
  // a file could not be read.
  int code;
  std::string message;
};

// Being noreturn, it lets callers go on without an else branch and lets a function such as
// catalogue_path end in it without a return value.
[[noreturn]] void refuse(const std::string& message) { throw Failure{2, message}; }

// ---------------------------------------------------------------------------------------------
// Reading the arguments.

bool all_digits(std::string_view s, std::size_t min_len, std::size_t max_len) {
  // The upper length matters as much as the digits: with four places at most, to_int cannot
  // overflow. Signs, blanks and an empty part are turned away, as the callers ask for at least one
  // digit.
  if (s.size() < min_len || s.size() > max_len) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Looks at no error code, so the text must have passed all_digits first; something unreadable
// would come back as 0.
int to_int(std::string_view digits) {
  int v = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), v);
  return v;
}

struct Date {
  int year, month, day;
};

// YYYY-MM-DD (month and day may have one digit), a real calendar day of 1980..2050, the years
// the voyage input accepts.
Date read_date(const std::string& text) {
  const std::string expect = "bad date '" + text + "': expected YYYY-MM-DD, 1980..2050";
  const std::size_t a = text.find('-');
  // Without a first dash, b takes over npos. Searching from a + 1 would wrap round to 0 and start
  // at the beginning again.
  const std::size_t b = a == std::string::npos ? a : text.find('-', a + 1);
  if (b == std::string::npos) refuse(expect);
  const std::string_view s = text;
  const std::string_view y = s.substr(0, a), m = s.substr(a + 1, b - a - 1), d = s.substr(b + 1);
  // The year needs four digits exactly. Further dashes need no test of their own: '2024-1-2-3'
  // leaves '2-3' as the day, which is not made of digits.
  if (!all_digits(y, 4, 4) || !all_digits(m, 1, 2) || !all_digits(d, 1, 2)) refuse(expect);
  Date date{to_int(y), to_int(m), to_int(d)};
  if (date.year < 1980 || date.year > 2050) {
    refuse("date '" + text + "' out of range: the years 1980..2050");
  }
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (date.month < 1 || date.month > 12) refuse("date '" + text + "': no month " + Str(date.month));
  // The month has been checked by now, so the index stays within the table. February gets its 29th
  // day only when SCHALTJAHR accepts the year.
  const int days = kDays[date.month - 1] + (date.month == 2 && navcore::SCHALTJAHR(date.year) ? 1 : 0);
  if (date.day < 1 || date.day > days) refuse("date '" + text + "': no such day");
  return date;
}

// A number as the programs read one (navcore's Val: no trailing characters).
bool read_number(std::string_view text, double& x) {
  int code = 0;
  navcore::pascal::Val(text, x, code);
  // The further tests turn away an empty text, a leading blank and an infinite or undefined value
  // even where Val reports no error.
  return code == 0 && !text.empty() && text.front() != ' ' && std::isfinite(x);
}

// UT1 as decimal hours, HH:MM or HH:MM:SS (the seconds may have a fraction); 0 <= time < 24.
double read_time(const std::string& text) {
  const std::string expect = "bad time '" + text + "': expected decimal hours, HH:MM or HH:MM:SS, 0 <= time < 24";
  double t = 0;
  const std::size_t a = text.find(':');
  // Without a colon the whole text is one decimal number. A sign gets through here, and the range
  // test at the end refuses a negative time.
  if (a == std::string::npos) {
    if (!read_number(text, t)) refuse(expect);
  } else {
    const std::size_t b = text.find(':', a + 1);
    const std::string_view s = text;
    const std::string_view h = s.substr(0, a);
    const std::string_view m = b == std::string::npos ? s.substr(a + 1) : s.substr(a + 1, b - a - 1);
    double seconds = 0;
    if (b != std::string::npos) {
      const std::string_view sec = s.substr(b + 1);
      // The seconds must start with a digit, so '12:30:-5' and '12:30:.5' are refused before the
      // number is read; a fraction after the digits is fine.
      if (sec.empty() || sec.front() < '0' || sec.front() > '9' || !read_number(sec, seconds)) refuse(expect);
    }
    if (!all_digits(h, 1, 2) || !all_digits(m, 1, 2)) refuse(expect);
    const int hours = to_int(h), minutes = to_int(m);
    // The hours are not limited here: '24:00' passes this line and is refused by the common range
    // test below.
    if (minutes > 59 || seconds >= 60) refuse(expect);
    // 12:30:36 stands for 12 + 30/60 + 36/3600 = 12.51 hours.
    t = navcore::ZEITDEZ(hours, minutes, seconds);
  }
  if (!(t >= 0 && t < 24)) refuse("time '" + text + "' out of range: 0 <= time < 24 hours");
  return t;
}

// The range of an angle argument; an open end excludes the value itself.
struct Range {
  // The bounds are whole numbers in this code, and the error messages cut them to whole numbers
  // when printing; a fractional bound would be shown wrongly to the user.
  double lo, hi;
  bool lo_open, hi_open;
};

// 360 is left out because it is the same direction as 0.
constexpr Range kHourAngle{0, 360, false, true};
// A declination of exactly +-90 is refused: the azimuth formula takes the tangent of the
// declination, and with the system's pi a pole's tangent comes out with the wrong sign.
constexpr Range kDeclination{-90, 90, true, true};
// Here the poles themselves are allowed, unlike in kPlanLatitude, which the plan command uses.
constexpr Range kLatitude{-90, 90, false, false};
constexpr Range kLongitude{-180, 180, false, false};

// An angle in decimal degrees within its range.
double read_angle(const std::string& text, const char* what, const Range& r) {
  double x = 0;
  if (!read_number(text, x)) refuse(std::string("bad ") + what + " '" + text + "': expected decimal degrees");
  // The closed comparison comes first; the open ends then exclude the bound itself, so for a
  // declination 89.9 passes and 90 does not.
  if (x < r.lo || x > r.hi || (r.lo_open && x == r.lo) || (r.hi_open && x == r.hi)) {
    refuse(std::string(what) + " '" + text + "' out of range: " + Str(static_cast<long long>(r.lo)) +
           (r.lo_open ? " < " : " <= ") + "value" + (r.hi_open ? " < " : " <= ") + Str(static_cast<long long>(r.hi)) +
           " degrees");
  }
  return x;
}

// ---------------------------------------------------------------------------------------------
// The computations, as the programs run them.

// A state for the instant: the voyage date, the time in column 0, and the sun routine run on it,
// which leaves MJD, T and GRYT in the state and the sun in F[kDeclination][0], F[kGha][0].
navcore::STELVAR state_for(const Date& d, double ut1) {
  navcore::STELVAR v;
  v.JAHR = d.year;
  v.MONAT = d.month;
  v.TAG = d.day;
  v.F[feld::kTime][0] = ut1;
  // Works from the date and time in the state, so it has to follow the four assignments. The value
  // it leaves in v.MOZ is what the sun command gives out as the meridian passage.
  navcore::GSW_Y_U_GRT_DELTA(v, 0, v.MOZ);
  return v;
}

// Copies hour angle and declination from column 0, so it belongs after the body's own routine.
// Called earlier, it would report the sun that state_for left there under the other body's name.
Result timed_result(const std::string& command, const std::string& body, const Date& d, double ut1,
                    const navcore::STELVAR& v) {
  Result r;
  r.command = command;
  r.body = body;
  r.timed = true;
  r.year = d.year;
  r.month = d.month;
  r.day = d.day;
  r.ut1 = ut1;
  r.mjd = v.MJD;
  r.t = v.T;
  r.gryt = v.GRYT;
  r.gha = v.F[feld::kGha][0];
  r.dec = v.F[feld::kDeclination][0];
  return r;
}

// With a position: the computed altitude and true azimuth of the body in column 0.
void observe(navcore::STELVAR& v, Result& r, double lat, double lon) {
  // AZIMUT_HR finds the body's hour angle and declination already in column 0; only the position
  // is added here. The results are read from the same column afterwards, and the position is
  // repeated in the answer.
  v.F[feld::kDrLatitude][0] = lat;
  v.F[feld::kDrLongitude][0] = lon;
  navcore::AZIMUT_HR(v, 0);
  r.lat = lat;
  r.lon = lon;
  r.hc = v.F[feld::kAltitude][0];
  r.zn = v.F[feld::kAzimuth][0];
}

using SeriesRoutine = void (*)(double, double, double&, double&, double&, double&);

// word is what the user types, compared in small letters, and name is what the answer shows. The
// routines share one signature so that the planet command can call them through the pointer.
struct Planet {
  const char* word;
  const char* name;
  SeriesRoutine routine;
};

// A new entry is found by the planet command at once, but its word must also be added by hand to
// the command's usage line, to its error message and to usage().
constexpr Planet kPlanets[] = {
    {"mars", "Mars", ephemeris::MARS},
    {"venus", "Venus", ephemeris::VENUS},
    {"jupiter", "Jupiter", ephemeris::JUPI},
    {"mercury", "Mercury", ephemeris::MERC},
};

// Changes only the ASCII capitals; bytes of accented letters in UTF-8 pass through untouched.
std::string lower(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

// ---------------------------------------------------------------------------------------------
// Writing the results.

// |x| in degrees and minutes to a tenth of a minute, the way navigators write it: "123° 45.6'"
// with the degrees right-aligned in 3 places (`sign` puts a '-' before them for a negative x).
// A quantity of the full circle that rounds up to 360° shows as 0° 00.0'.
std::string deg_min(double x, bool circle = false, bool sign = false) {
  // The value is rounded once, in tenths of a minute, and split afterwards, so a carry reaches the
  // degrees. 123.76 gives 74256 tenths, that is 123 degrees and 456 tenths, or 45.6'; 12.9999
  // gives 7800 and shows as 13° 00.0', not as 12° 60.0'.
  long long tenths = Round(std::fabs(x) * 600.0);
  if (circle && tenths >= 360LL * 600) tenths -= 360LL * 600;
  const long long d = tenths / 600, m = tenths % 600;
  // The minus sign needs a rounded value above 0, so that a tiny negative angle does not show as
  // -0° 00.0'.
  const std::string degrees = (sign && x < 0 && tenths > 0 ? "-" : "") + Str(d);
  // m counts tenths, so below 100 there are fewer than ten minutes and a zero goes in front: 56
  // becomes 05.6.
  return Pad(degrees, 3) + "° " + (m < 100 ? "0" : "") + Str(m / 10) + "." + Str(m % 10) + "'";
}

// A decimal time as HH:MM:SS, to the nearest second; a time of the day (below 24 h) that rounds
// up to 24:00:00 shows as 23:59:59, so that it does not read as the next day.
std::string hh_mm_ss(double hours) {
  navcore::HMS t = navcore::split_time(hours);
  if (hours < 24.0 && t.h >= 24.0) t = {23, 59, 59};
  auto two = [](double v) {
    const long long n = Round(v);
    return (n < 10 ? "0" : "") + Str(n);
  };
  return two(t.h) + ":" + two(t.m) + ":" + two(t.s);
}

std::string two_digits(int n) { return (n < 10 ? "0" : "") + Str(n); }

std::string date_text(const Result& r) { return Str(r.year) + "-" + two_digits(r.month) + "-" + two_digits(r.day); }

// One line of the table: the label in 10 places, the hemisphere letter (or a blank), a blank and
// the value.
std::string line(const std::string& label, char hemisphere, const std::string& value) {
  // Pads to 10 places and would also cut a longer label, so labels must stay within that length.
  std::string s = label;
  s.resize(10, ' ');
  s += hemisphere;
  s += ' ';
  s += value;
  s += '\n';
  return s;
}

std::string table(const Result& r) {
  std::string s;
  // Optional figures get a line only when the command has set them, which lets one function serve
  // commands with quite different results. The heading and the lines for MJD and Aries need an
  // instant and are left out for altaz.
  if (r.timed) {
    s += r.body + "  " + date_text(r) + "  " + hh_mm_ss(r.ut1) + " UT1";
    if (r.command == "compass-body") s += "  (compass check)";
    s += '\n';
    s += line("MJD", ' ', Str(r.mjd, 0, 5));
    s += line("GHA Aries", ' ', deg_min(r.gryt, true));
  }
  if (r.sha) s += line("SHA", ' ', deg_min(*r.sha, true));
  s += line("GHA", ' ', deg_min(r.gha, true));
  // The letter carries the sign, as deg_min shows the size alone. A declination of exactly 0
  // counts as north.
  s += line("Dec", r.dec < 0 ? 'S' : 'N', deg_min(r.dec));
  const int decimals = r.body == "Moon" ? 1 : 2;
  if (r.hp) s += line("HP", ' ', Str(*r.hp, 9, decimals) + "'");
  if (r.sd) s += line("SD", ' ', Str(*r.sd, 9, decimals) + "'");
  if (r.mag) s += line("Mag", ' ', Str(*r.mag, 5, 2));
  if (r.mer_pass) s += line("Mer pass", ' ', hh_mm_ss(*r.mer_pass));
  if (r.lat) s += line("Lat", *r.lat < 0 ? 'S' : 'N', deg_min(*r.lat));
  if (r.lon) s += line("Lon", *r.lon < 0 ? 'W' : 'E', deg_min(*r.lon));
  if (r.hc) s += line("Hc", ' ', deg_min(*r.hc, false, true));
  if (r.zn) {
    // Rounded before it is folded: 359.96 gives 3600 tenths and shows as 0.0, since 360.0 would be
    // a second name for north.
    long long tenths = Round(*r.zn * 10.0);
    if (tenths >= 3600) tenths -= 3600;
    s += line("Zn", ' ', Pad(Str(tenths / 10) + "." + Str(tenths % 10), 5) + "°");
  }
  return s;
}

// One JSON object, written field by field.
class Json {
 public:
  void number(const char* key, double x) {
    char buf[32];
    // JSON has no notation for infinity or an undefined number, so such a value becomes null and
    // the output stays readable for a parser.
    if (std::isfinite(x)) {
      const auto res = std::to_chars(buf, buf + sizeof buf, x);  // shortest text that reads back
      raw(key, std::string(buf, res.ptr));
    } else {
      raw(key, "null");
    }
  }
  // Leaves the key out when there is no value. number_or_null is the counterpart for keys that a
  // reader should find in either case.
  void number(const char* key, const std::optional<double>& x) {
    if (x) number(key, *x);
  }
  void boolean(const char* key, bool b) { raw(key, b ? "true" : "false"); }
  void text(const char* key, std::string_view value) { raw(key, json_string(value)); }
  void null(const char* key) { raw(key, "null"); }
  // A number, or null when there is none.
  void number_or_null(const char* key, const std::optional<double>& x) {
    if (x) {
      number(key, *x);
    } else {
      null(key);
    }
  }
  void text_or_null(const char* key, const std::optional<std::string>& value) {
    if (value) {
      text(key, *value);
    } else {
      null(key);
    }
  }
  // Stores the text of j as it is at the call, so the inner object must be complete first; fields
  // added to it later do not appear here.
  void object(const char* key, const Json& j) { raw(key, j.value()); }
  void array(const char* key, const std::vector<Json>& items) {
    std::string a = "[";
    for (std::size_t i = 0; i < items.size(); ++i) a += (i ? ", " : "") + items[i].value();
    raw(key, a + "]");
  }
  // The object as a value; str() as the whole output, with its line end.
  std::string value() const { return "{" + body_ + "}"; }
  std::string str() const { return value() + "\n"; }

 private:
  // Fields come out in the order of the calls, and a key used twice appears twice. The key is
  // written without escaping, so it has to be a plain literal; values given to text go through
  // json_string.
  void raw(const char* key, const std::string& value) {
    if (!body_.empty()) body_ += ", ";
    body_ += "\"" + std::string(key) + "\": " + value;
  }
  std::string body_;
};

std::string json(const Result& r) {
  Json j;
  j.text("command", r.command);
  // altaz has no body, so its answer has no such key.
  if (!r.body.empty()) j.text("body", r.body);
  if (r.timed) {
    j.text("date", date_text(r));
    j.number("ut1", r.ut1);
    j.number("mjd", r.mjd);
    j.number("t", r.t);
    j.number("gryt", r.gryt);
  }
  j.number("gha", r.gha);
  j.number("dec", r.dec);
  // This and the other optional fields pick the overload that skips an empty value, so the set of
  // keys differs from command to command.
  j.number("sha", r.sha);
  // The catalogue holds magnitudes to two decimals; the 6-byte real's last bits are no data.
  if (r.mag) j.number("mag", std::round(*r.mag * 100.0) / 100.0);
  j.number("hp", r.hp);
  j.number("sd", r.sd);
  j.number("mer_pass", r.mer_pass);
  j.number("lat", r.lat);
  j.number("lon", r.lon);
  j.number("hc", r.hc);
  j.number("zn", r.zn);
  return j.str();
}

// ---------------------------------------------------------------------------------------------
// The commands.

using Words = std::vector<std::string>;

// DATE TIME [LAT LON] from words[first..]; the position, when given, goes into the result.
struct Instant {
  // In position the latitude comes first and the longitude second.
  Date date;
  double ut1;
  std::optional<std::pair<double, double>> position;
};

// first is the index of the date. Exactly two or four words must follow the ones before it, so a
// latitude without a longitude is a usage error. The form is the text shown in that case.
Instant read_instant(const Words& w, std::size_t first, const std::string& form) {
  if (w.size() != first + 2 && w.size() != first + 4) refuse("usage: stelnav " + form);
  // Values in braces are evaluated from left to right, so when both are bad the date is the one
  // reported.
  Instant i{read_date(w[first]), read_time(w[first + 1]), std::nullopt};
  if (w.size() == first + 4) {
    i.position = {read_angle(w[first + 2], "latitude", kLatitude), read_angle(w[first + 3], "longitude", kLongitude)};
  }
  return i;
}

// Call it only after the body's values are in column 0; a command without a position passes
// through unchanged.
void observe_if_placed(navcore::STELVAR& v, Result& r, const Instant& i) {
  if (i.position) observe(v, r, i.position->first, i.position->second);
}

// Needs no body routine of its own, since state_for has already put the sun into column 0.
Result sun(const Words& w, const std::string& /*datadir*/) {
  const Instant i = read_instant(w, 1, "sun DATE TIME [LAT LON]");
  navcore::STELVAR v = state_for(i.date, i.ut1);
  Result r = timed_result("sun", "Sun", i.date, i.ut1, v);
  r.mer_pass = v.MOZ;
  observe_if_placed(v, r, i);
  return r;
}

Result moon(const Words& w, const std::string& /*datadir*/) {
  const Instant i = read_instant(w, 1, "moon DATE TIME [LAT LON]");
  navcore::STELVAR v = state_for(i.date, i.ut1);
  // Takes the instant and the hour angle of Aries that state_for worked out and replaces the sun
  // in column 0. The last two results go to v.HP and v.RA; the answer gives them out as HP and SD.
  ephemeris::MOON(v.MJD, v.GRYT, v.F[feld::kGha][0], v.F[feld::kDeclination][0], v.HP, v.RA);
  Result r = timed_result("moon", "Moon", i.date, i.ut1, v);
  r.hp = v.HP;
  r.sd = v.RA;
  observe_if_placed(v, r, i);
  return r;
}

Result planet(const Words& w, const std::string& /*datadir*/) {
  const std::string form = "planet mars|venus|jupiter|mercury DATE TIME [LAT LON]";
  if (w.size() < 2) refuse("usage: stelnav " + form);
  const Planet* p = nullptr;
  for (const Planet& candidate : kPlanets) {
    // The loop runs on after a hit, which does no harm because the words in the table differ. p
    // stays null for an unknown word.
    if (lower(w[1]) == candidate.word) p = &candidate;
  }
  if (p == nullptr) refuse("unknown planet '" + w[1] + "': mars, venus, jupiter or mercury");
  const Instant i = read_instant(w, 2, form);
  navcore::STELVAR v = state_for(i.date, i.ut1);
  // Fills the same places as the MOON call in moon, so the steps after it are the same for the
  // four planets.
  p->routine(v.MJD, v.GRYT, v.F[feld::kGha][0], v.F[feld::kDeclination][0], v.HP, v.RA);
  Result r = timed_result("planet", p->name, i.date, i.ut1, v);
  r.hp = v.HP;
  r.sd = v.RA;
  observe_if_placed(v, r, i);
  return r;
}

Result compass_body(const Words& w, const std::string& /*datadir*/) {
  const std::string form = "compass-body moon|venus|mars DATE TIME [LAT LON]";
  if (w.size() < 2) refuse("usage: stelnav " + form);
  const std::string which = lower(w[1]);
  if (which != "moon" && which != "venus" && which != "mars") {
    refuse("unknown compass-check body '" + w[1] + "': moon, venus or mars");
  }
  const Instant i = read_instant(w, 2, form);
  navcore::STELVAR v = state_for(i.date, i.ut1);
  // These routines work on column 0 of the state directly and return no HP or SD, so the answer
  // has neither. The test of the word above leaves only Mars for the last case.
  if (which == "moon") {
    ephemeris::MOND(v, 0);
  } else {
    ephemeris::MARS_VENUS(v, 0, v.GRYT, v.T, which == "venus" ? 'V' : 'M');
  }
  const char* name = which == "moon" ? "Moon" : which == "venus" ? "Venus" : "Mars";
  Result r = timed_result("compass-body", name, i.date, i.ut1, v);
  observe_if_placed(v, r, i);
  return r;
}

// The star catalogue: OPTSTERN.DAT of the current directory, else the installed one.
std::string catalogue_path(const std::string& datadir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // The form with an error code does not throw: a path that cannot be examined counts as not there
  // and the search goes on.
  if (fs::exists(navcore::kStarCatalogueFile, ec)) return navcore::kStarCatalogueFile;
  const fs::path installed = fs::path(datadir) / navcore::kStarCatalogueFile;
  // An empty directory would leave the bare file name, which is the current directory once more,
  // so it is skipped.
  if (!datadir.empty() && fs::exists(installed, ec)) return installed.string();
  refuse(std::string("no star catalogue: ") + navcore::kStarCatalogueFile +
         " is neither in the current directory nor in " + (datadir.empty() ? "(no data directory)" : datadir));
}

Result star(const Words& w, const std::string& datadir) {
  const std::string form = "star NAME DATE TIME [LAT LON]";
  if (w.size() < 2) refuse("usage: stelnav " + form);
  // Read before the catalogue is looked for, so a mistyped date is reported as such even when no
  // catalogue is installed.
  const Instant i = read_instant(w, 2, form);
  const std::string path = catalogue_path(datadir);
  std::optional<navcore::FoundStar> found;
  try {
    // The catalogue's names are code page 437; the name is looked up in capitals.
    found = navcore::find_star(path, platform::cp437(w[1]));
  } catch (const platform::IoError& e) {
    // Keeps the error's own number as the exit code, so a damaged catalogue can be told from an
    // unknown star, which ends with 2.
    throw Failure{e.number(), e.what()};  // the message names the file
  }
  if (!found) refuse("unknown star '" + w[1] + "': not in the catalogue " + path);
  navcore::STELVAR v = state_for(i.date, i.ut1);
  // The star's record has to be in column 0 before SSW_DELTA_STERN works on that column, and T
  // comes from the sun routine run just above.
  navcore::put_star_values(v, 0, found->record);
  navcore::SSW_DELTA_STERN(v, 0, v.T);
  Result r = timed_result("star", platform::cp437_to_utf8(found->record.RECNAME()), i.date, i.ut1, v);
  // The sidereal hour angle: the star's hour angle less that of Aries, both of the instant.
  double sha = navcore::RED(r.gha - r.gryt);
  // A full turn is the same as 0, so 360 is taken back. A star at 100° with Aries at 250° differs
  // by -150°, which is 210° on the circle.
  if (sha >= 360.0) sha -= 360.0;
  r.sha = sha;
  r.mag = found->record.RECGROESZE();
  observe_if_placed(v, r, i);
  return r;
}

Result altaz(const Words& w, const std::string& /*datadir*/) {
  // The five words are the command itself and its four angles.
  if (w.size() != 5) refuse("usage: stelnav altaz GHA DEC LAT LON");
  navcore::STELVAR v;
  Result r;
  r.command = "altaz";
  r.gha = read_angle(w[1], "GHA", kHourAngle);
  r.dec = read_angle(w[2], "declination", kDeclination);
  const double lat = read_angle(w[3], "latitude", kLatitude);
  const double lon = read_angle(w[4], "longitude", kLongitude);
  // The typed angles take the places a body routine would fill. No instant is involved, so the sun
  // routine does not run and the answer has no date.
  v.F[feld::kGha][0] = r.gha;
  v.F[feld::kDeclination][0] = r.dec;
  observe(v, r, lat, lon);
  return r;
}

// ---------------------------------------------------------------------------------------------
// The twilight plan.

// The options of the plan command, each with its value: --speed V, --course C (as the compass
// command's), --height H, --at T, in the form "--name value" or "--name=value".
constexpr std::string_view kPlanOptions[] = {"--speed", "--course", "--height", "--at"};

bool is_plan_option(std::string_view word) {
  for (std::string_view o : kPlanOptions) {
    // A longer word counts only when '=' follows the name directly: '--at=5' is an option,
    // '--atlas' is not.
    if (word == o || (word.size() > o.size() && word.substr(0, o.size()) == o && word[o.size()] == '=')) return true;
  }
  return false;
}

constexpr Range kSpeedRange{0, 35, false, false};
constexpr Range kCourse{0, 360, false, false};
constexpr Range kHeight{1, 35, false, false};
// Excludes the poles, which kLatitude allows.
constexpr Range kPlanLatitude{-90, 90, true, true};

// A voyage value within the voyage mask's range.
double read_value(const std::string& text, const char* what, const Range& r, const char* unit) {
  double x = 0;
  if (!read_number(text, x)) refuse(std::string("bad ") + what + " '" + text + "': expected a number of " + unit);
  // Both ends count as inside; the lo_open and hi_open flags are not looked at here, so pass only
  // ranges with closed ends.
  if (x < r.lo || x > r.hi) {
    refuse(std::string(what) + " '" + text + "' out of range: " + Str(static_cast<long long>(r.lo)) + ".." +
           Str(static_cast<long long>(r.hi)) + " " + unit);
  }
  return x;
}

// The height of eye of the configuration file snv_conf.dat in the current directory (10 m
// without one), as the programs take it into the voyage mask.
double configured_height() {
  std::string fbk, height_text;
  navcore::FBTYP fb = navcore::kDayColours;
  try {
    navcore::SNV_CONFIG(fbk, height_text, fb);
  } catch (const platform::IoError& e) {
    throw Failure{e.number(), e.what()};
  }
  double h = 0;
  // The text from the file has to pass the same limits as --height. Text that is no number is
  // refused too, with the hint to give the height on the command line.
  if (!read_number(height_text, h) || h < kHeight.lo || h > kHeight.hi) {
    refuse("snv_conf.dat gives the height of eye '" + height_text + "', not 1..35 m: give --height");
  }
  return h;
}

// The catalogue's 50 records.
std::array<navcore::ZIREV, navcore::kStarCount> read_stars(const std::string& datadir) {
  // Stands outside the try block because a catalogue that is not found is already reported as a
  // Failure.
  const std::string path = catalogue_path(datadir);
  try {
    return navcore::read_catalogue(path);
  } catch (const platform::IoError& e) {
    throw Failure{e.number(), e.what()};
  }
}

// The state after the computation and the window found for it. plan_table and plan_json both
// format from this, so the two outputs rest on the same figures.
struct PlanRun {
  navcore::Twilight tw = navcore::Twilight::kEvening;
  navcore::STELVAR v;
  navcore::WindowPass w;
};

PlanRun run_plan(const Words& words, const std::string& datadir) {
  const std::string form = "plan morning|evening DATE TIME LAT LON [--speed V] [--course C] [--height H] [--at TIME]";
  // The options out of the words, with their values.
  Words w;
  // Options may stand anywhere among the words. They are collected first and read only after the
  // fixed words are known to be right, and they keep their order, so when one is given twice the
  // later value wins.
  std::vector<std::pair<std::string, std::string>> options;
  for (std::size_t k = 0; k < words.size(); ++k) {
    const std::string& word = words[k];
    if (!is_plan_option(word)) {
      w.push_back(word);
      continue;
    }
    const std::size_t eq = word.find('=');
    const std::string name = word.substr(0, eq);
    // Only the first '=' separates name and value.
    if (eq != std::string::npos) {
      options.emplace_back(name, word.substr(eq + 1));
    } else if (k + 1 < words.size()) {
      // The next word is the value whatever it looks like, which is what lets a negative number be
      // given and then be refused by its range. Raising k keeps it from being counted as a fixed
      // word.
      options.emplace_back(name, words[++k]);
    } else {
      refuse("option " + name + " needs a value (see stelnav --help)");
    }
  }
  // The command, the twilight, the date, the time, the latitude and the longitude.
  if (w.size() != 6) refuse("usage: stelnav " + form);
  PlanRun p;
  const std::string which = lower(w[1]);
  if (which != "morning" && which != "evening") refuse("bad twilight '" + w[1] + "': morning or evening");
  // The evening's letter is A; program_letter turns it into the twilight, and the state keeps the
  // letter itself.
  const char letter = which == "morning" ? 'M' : 'A';
  p.tw = navcore::program_letter(letter).twilight;
  const Date d = read_date(w[2]);
  // A reference into the result, so what is filled in here and worked out below is returned with
  // p.
  navcore::STELVAR& v = p.v;
  v.MENUE = letter;
  v.JAHR = d.year;
  v.MONAT = d.month;
  v.TAG = d.day;
  v.ORTSZEIT = read_time(w[3]);
  v.BG = read_angle(w[4], "latitude", kPlanLatitude);
  v.LG = read_angle(w[5], "longitude", kLongitude);
  // The letters repeat the sign, which stays in BG and LG; 0 counts as north and as east.
  v.NBG = v.BG < 0 ? 'S' : 'N';
  v.NLG = v.LG < 0 ? 'W' : 'E';
  bool height_given = false;
  // Stays empty without --at, which leaves the choice of the observation time to the window.
  std::optional<double> typed;
  for (const auto& [name, value] : options) {
    if (name == "--speed") v.VS = read_value(value, "speed", kSpeedRange, "kn");
    if (name == "--course") v.RWK = read_value(value, "course", kCourse, "degrees");
    if (name == "--height") {
      v.AH = read_value(value, "height of eye", kHeight, "m");
      height_given = true;
    }
    if (name == "--at") typed = read_time(value);
  }
  // The configuration file is opened only when no height was given, so an unusable file does not
  // matter to a command line with --height.
  if (!height_given) v.AH = configured_height();
  const auto stars = read_stars(datadir);
  // Changes v, and with it p.v, beyond the fields set here: the stars, the bodies and the reckoned
  // position are read from it later.
  p.w = plan_observation(v, p.tw, stars, typed);
  return p;
}

// The letter replaces the sign: -33.5 with N and S becomes S and 33° 30.0'. Zero takes the
// positive letter.
std::string hemisphere_angle(double x, char positive, char negative) {
  return std::string(1, x < 0 ? negative : positive) + " " + deg_min(x);
}

std::string zn_text(double zn) {
  // Folds after rounding, as table does for Zn, so 359.97 reads 0.0.
  long long tenths = Round(zn * 10.0);
  if (tenths >= 3600) tenths -= 3600;
  return Pad(Str(tenths / 10) + "." + Str(tenths % 10), 5) + "°";
}

std::string day_text(const navcore::Day& d) {
  return Str(static_cast<long long>(d.J)) + "-" + two_digits(static_cast<int>(d.M)) + "-" +
         two_digits(static_cast<int>(d.T));
}

// The window's limit k (kEarliestUt or kLatestUt) with its zone time, or that it does not exist.
std::optional<double> limit(const PlanRun& p, int k) {
  // A k other than kEarliestUt is treated as the latest limit. The matching zone time stands one
  // place further on in shown, and callers fetch it from k + 1.
  const bool missing = k == navcore::kEarliestUt ? p.w.earliest_missing(p.tw) : p.w.latest_missing(p.tw);
  if (missing) return std::nullopt;
  return p.w.shown[static_cast<std::size_t>(k)].time;
}

std::string no_window_text(const navcore::WindowPass& w) {
  // Has a meaning only when possible() is false; whatever is not kStaysBelow gets the second
  // sentence.
  return w.misses6 == navcore::SunMisses::kStaysBelow
             ? "no twilight: the sun stays more than 6° below the horizon all day"
             : "no twilight: the sun does not get 6° below the horizon";
}

std::string plan_table(const PlanRun& p) {
  const navcore::STELVAR& v = p.v;
  std::string s = std::string(p.tw == navcore::Twilight::kMorning ? "Morning" : "Evening") + " twilight  " +
                  Str(static_cast<long long>(v.JAHR)) + "-" + two_digits(static_cast<int>(v.MONAT)) + "-" +
                  two_digits(static_cast<int>(v.TAG)) + "\n";
  s += line("DR", ' ',
            hemisphere_angle(v.BG, 'N', 'S') + "  " + hemisphere_angle(v.LG, 'E', 'W') + "  at " +
                hh_mm_ss(v.ORTSZEIT) + " UT1, " + Str(v.VS, 0, 1) + " kn, course " + Str(v.RWK, 0, 1) +
                "°, height of eye " + Str(v.AH, 0, 1) + " m");
  // Without a window plan_observation returns before it looks at stars or bodies, so there are no
  // results to show below this line.
  if (!p.w.possible()) return s + no_window_text(p.w) + "\n";
  // The sign is written as a separate word and the hours without it: -3 gives ' - 3 h' and 0 gives
  // ' + 0 h'.
  const std::string zone = (p.w.zone < 0 ? " - " : " + ") + Str(static_cast<long long>(std::fabs(p.w.zone))) + " h";
  for (int k : {navcore::kEarliestUt, navcore::kLatestUt}) {
    const char* label = k == navcore::kEarliestUt ? "Earliest" : "Latest";
    const std::optional<double> ut = limit(p, k);
    // One limit can be missing while the other exists, so this is decided for the two lines
    // separately.
    if (!ut) {
      s += line(label, ' ', "not possible: the sun does not get 12° below the horizon");
      continue;
    }
    s += line(label, ' ',
              hh_mm_ss(*ut) + " UT1   " + hh_mm_ss(p.w.shown[static_cast<std::size_t>(k + 1)].time) +
                  " zone time (UT1" + zone + ")");
  }
  const navcore::ShownTime obs = navcore::observation_time_shown(v);
  s += line("Observe", ' ',
            day_text(obs.day) + "  " + hh_mm_ss(obs.time) + " UT1  at " +
                hemisphere_angle(v.F[feld::kDrLatitude][0], 'N', 'S') + "  " +
                hemisphere_angle(v.F[feld::kDrLongitude][0], 'E', 'W'));
  s += "\nSector      Star              Zn       ehs     (* recommended)\n";
  for (int k = 0; k < navcore::kSectors; ++k) {
    const auto c = static_cast<std::size_t>(k);
    // k = 2 gives sector 3 with the range 90-135. The numbers are padded to 3 places to keep the
    // columns in line.
    const std::string sector = "  " + Str(k + 1) + "  " + Pad(Str(45 * k), 3) + "-" + Pad(Str(45 * k + 45), 3);
    // NR1 holds the index of the sector's last candidate, not their number: 0 means one star, a
    // negative value none. The loop below therefore runs up to and including it.
    if (v.NR1[c] < 0) {
      s += sector + "    no star\n";
      continue;
    }
    // SN is shifted by one against the sectors: the star of sector index c is in c + 1.
    const std::string& chosen = v.SN[c + 1];
    bool marked = false;
    for (int i = 0; i <= v.NR1[c]; ++i) {
      const auto n = static_cast<std::size_t>(i);
      const std::string name = platform::cp437_to_utf8(v.STN[c][n]);
      // Name and azimuth must both agree, the azimuth to the last bit, and marked lets only the
      // first match through. One row in a sector can carry the star at most.
      const bool recommended =
          !marked && v.STN[c][n] == chosen && v.STD[navcore::kCandidateAzimuth][c][n] == v.F[feld::kStarAzimuth][c];
      marked = marked || recommended;
      // The sector is named in its first row only; the rows after it get blanks of the same width.
      std::string row = (i == 0 ? sector : std::string(sector.size(), ' ')) + (recommended ? "  * " : "    ");
      std::string padded = name;
      // Only short names are filled up. Unlike the labels in line, a longer name is kept whole and
      // pushes its row to the right.
      if (padded.size() < 16) padded.resize(16, ' ');
      row += padded + " " + zn_text(v.STD[navcore::kCandidateAzimuth][c][n]) + "  " +
             deg_min(v.STD[navcore::kCandidateEhs][c][n]) + "\n";
      s += row;
    }
  }
  s += "\nMoon and planets\n";
  for (const ephemeris::PlannerBody& b : ephemeris::kPlannerBodies) {
    const auto n = static_cast<std::size_t>(b.slot);
    const double ehs = v.F[feld::kBodyEhs][n];
    std::string name(b.english);
    name.resize(10, ' ');
    // Azimuth and ehs are shown for visible bodies only; plan_json gives them for the others as
    // well.
    s += "  " + name +
         (ephemeris::body_visible(ehs) ? "Zn " + zn_text(v.F[feld::kBodyAzimuth][n]) + "  ehs " + deg_min(ehs)
                                       : std::string("not visible")) +
         "\n";
  }
  return s;
}

std::string plan_json(const PlanRun& p) {
  const navcore::STELVAR& v = p.v;
  Json window;
  Json root;
  if (!p.w.possible()) {
    // The keys are the same as with a window and hold null, so a reader need not test for them.
    // The notice is the one key that appears only in this case.
    for (const char* key : {"earliest_ut1", "latest_ut1"}) window.null(key);
    window.number("zone", p.w.zone);
    for (const char* key : {"earliest_zone_time", "latest_zone_time"}) window.null(key);
    root.object("window", window);
    root.null("observation");
    root.array("sectors", {});
    root.array("bodies", {});
    root.text("notice", no_window_text(p.w));
    return root.str();
  }
  const auto zone_time = [&](int k) -> std::optional<double> {
    // A zone time exists only together with its UT1 limit, so both are null at the same time.
    if (!limit(p, k)) return std::nullopt;
    return p.w.shown[static_cast<std::size_t>(k + 1)].time;
  };
  window.number_or_null("earliest_ut1", limit(p, navcore::kEarliestUt));
  window.number_or_null("latest_ut1", limit(p, navcore::kLatestUt));
  window.number("zone", p.w.zone);
  window.number_or_null("earliest_zone_time", zone_time(navcore::kEarliestUt));
  window.number_or_null("latest_zone_time", zone_time(navcore::kLatestUt));
  // Comes after the last field of window because object copies the text.
  root.object("window", window);

  const navcore::ShownTime obs = navcore::observation_time_shown(v);
  Json observation;
  observation.text("date", day_text(obs.day));
  observation.number("ut1", obs.time);
  observation.number("lat", v.F[feld::kDrLatitude][0]);
  observation.number("lon", v.F[feld::kDrLongitude][0]);
  root.object("observation", observation);

  std::vector<Json> sectors;
  for (int k = 0; k < navcore::kSectors; ++k) {
    const auto c = static_cast<std::size_t>(k);
    Json sector;
    sector.number("sector", k + 1);
    // A single blank in SN stands for no star, and the sector must have a candidate as well. The
    // three fields that follow depend on this one test and are null together.
    const bool chosen = v.SN[c + 1] != " " && v.NR1[c] >= 0;
    sector.text_or_null("star",
                        chosen ? std::optional<std::string>(platform::cp437_to_utf8(v.SN[c + 1])) : std::nullopt);
    sector.number_or_null("zn", chosen ? std::optional<double>(v.F[feld::kStarAzimuth][c]) : std::nullopt);
    sector.number_or_null("ehs", chosen ? std::optional<double>(v.F[feld::kStarEhs][c]) : std::nullopt);
    std::vector<Json> candidates;
    // The chosen star is listed among the candidates too, so the list is the complete choice for
    // the sector.
    for (int i = 0; i <= v.NR1[c]; ++i) {
      const auto n = static_cast<std::size_t>(i);
      Json candidate;
      candidate.text("name", platform::cp437_to_utf8(v.STN[c][n]));
      candidate.number("zn", v.STD[navcore::kCandidateAzimuth][c][n]);
      candidate.number("ehs", v.STD[navcore::kCandidateEhs][c][n]);
      candidates.push_back(candidate);
    }
    sector.array("candidates", candidates);
    sectors.push_back(sector);
  }
  root.array("sectors", sectors);

  std::vector<Json> bodies;
  for (const ephemeris::PlannerBody& b : ephemeris::kPlannerBodies) {
    const auto n = static_cast<std::size_t>(b.slot);
    Json body;
    body.text("name", b.english);
    // Visibility is a field of its own here, since ehs and zn are written for bodies below the
    // limit too.
    body.boolean("visible", ephemeris::body_visible(v.F[feld::kBodyEhs][n]));
    body.number("ehs", v.F[feld::kBodyEhs][n]);
    body.number("zn", v.F[feld::kBodyAzimuth][n]);
    bodies.push_back(body);
  }
  root.array("bodies", bodies);
  return root.str();
}

// ---------------------------------------------------------------------------------------------
// The compass check: the true azimuth of the object of a bearing and the compass errors, worked
// out by the routines of the compass-check program (ephemeris::KP_OBJEKT_RECHNEN,
// navcore::KP_AUSGABE_RECHNEN) on a state filled as the program fills it.

// The options of the compass command, each with a value (--var V or --var=V).
constexpr std::string_view kCompassOptions[] = {"--var", "--course", "--speed", "--heading"};

// --course and --speed are in this list and in the plan's. run relies on the overlap to tell which
// command an option belongs to.
bool is_compass_option(std::string_view word) {
  for (std::string_view o : kCompassOptions) {
    if (word == o || (word.size() > o.size() && word.substr(0, o.size()) == o && word[o.size()] == '=')) return true;
  }
  return false;
}

// The ranges of the compass check's readings (those of its input mask) and of the voyage's
// speed.
constexpr Range kReading{0, 360, false, false};
constexpr Range kVariation{-30, 30, false, false};
constexpr Range kSpeed{0, 35, false, false};

// Two readings "GC,CC".
std::pair<double, double> read_heading(const std::string& text) {
  // Splits at the first comma. A second one stays in the compass course, where the number reader
  // refuses it.
  const std::size_t comma = text.find(',');
  if (comma == std::string::npos) refuse("bad heading '" + text + "': expected GC,CC (gyro and compass course)");
  return {read_angle(text.substr(0, comma), "gyro course", kReading),
          read_angle(text.substr(comma + 1), "compass course", kReading)};
}

// Reads the line in the order options, object, instant and readings, fills the state with them,
// has the object's true azimuth worked out and then the errors, and copies readings and errors
// into the result. Setting r.compass is what makes run choose the compass output.
Result compass(const Words& words, const std::string& datadir) {
  const std::string form =
      "compass BODY DATE TIME LAT LON GYRO MAGNETIC [--var V --course C --speed S --heading GC,CC]";
  // The options out of the words, with their values.
  Words w;
  std::optional<std::string> var, course, speed, heading;
  for (std::size_t k = 0; k < words.size(); ++k) {
    const std::string& word = words[k];
    if (!is_compass_option(word)) {
      w.push_back(word);
      continue;
    }
    const std::size_t eq = word.find('=');
    const std::string name = word.substr(0, eq);
    std::string value;
    if (eq != std::string::npos) {
      value = word.substr(eq + 1);
    } else if (k + 1 < words.size()) {
      value = words[++k];
    } else {
      refuse("option '" + name + "' wants a value (see stelnav --help)");
    }
    // The last branch needs no test, as is_compass_option lets only these four names through. A
    // second use of an option is refused, while the plan command takes the later value.
    std::optional<std::string>& slot = name == "--var"      ? var
                                       : name == "--course" ? course
                                       : name == "--speed"  ? speed
                                                            : heading;
    if (slot) refuse("option '" + name + "' given twice");
    slot = value;
  }
  // The command, the object, the date, the time, the latitude, the longitude and the two bearings.
  if (w.size() != 8) refuse("usage: stelnav " + form);

  // The object: a body's word, landmark:TB, or a star of the catalogue.
  const std::string body = lower(w[1]);
  std::optional<navcore::BearingObject> object;
  double true_bearing = 0;
  for (const navcore::BearingObject& o : navcore::kBearingObjects) {
    // Two kinds are left out: a star is looked up by its name in the catalogue, and a landmark
    // needs its bearing from the chart. With neither matched, object stays empty and the star
    // search below takes over.
    if (o.kind != navcore::ObjectKind::kStar && o.kind != navcore::ObjectKind::kLandmark && body == o.word) object = o;
  }
  if (body.rfind("landmark:", 0) == 0) {
    object = navcore::bearing_object('8');
    // 9 is the length of 'landmark:'. An empty rest is refused as a bad number.
    true_bearing = read_angle(w[1].substr(9), "true bearing of the landmark", kReading);
  } else if (body == "landmark") {
    refuse("a landmark wants its true bearing from the chart: landmark:TB");
  }
  // Hands over the first six words only. With the date at index 2, six words are the form with a
  // position, so i.position is set from here on and can be used without a test.
  const Instant i = read_instant(Words(w.begin(), w.begin() + 6), 2, form);
  const double GB = read_angle(w[6], "gyro bearing", kReading);
  const double MB = read_angle(w[7], "magnetic bearing", kReading);

  navcore::STELVAR v;
  v.MENUE = 'K';
  v.JAHR = i.date.year;
  v.MONAT = i.date.month;
  v.TAG = i.date.day;
  // The position is that of the bearing: the dead reckoning to the bearing time moves it by
  // nothing.
  v.ORTSZEIT = i.ut1;
  v.BG = i.position->first;
  v.LG = i.position->second;
  v.VS = speed ? read_angle(*speed, "speed", kSpeed) : 0.0;
  v.RWK = course ? read_angle(*course, "course", kReading) : 0.0;
  v.FBK_STR = "Y";  // the correction is worked out; without a speed it is nil
  // at names a field of F directly, where the body figures are addressed by field and column.
  feld::at(v.F, feld::kBearingTime) = i.ut1;
  feld::at(v.F, feld::kGyroBearing) = GB;
  feld::at(v.F, feld::kVariation) = var ? read_angle(*var, "variation", kVariation) : 0.0;
  // Without the ship's head the headings are the bearings (the head on the object): the true
  // course is then the object's true bearing and the compass error that of the magnetic bearing.
  const auto [GC, CC] = heading ? read_heading(*heading) : std::pair<double, double>{GB, MB};
  // Both compasses see the object off the bow by the same angle.
  const double off_bow_gyro = navcore::signed_angle(GB - GC), off_bow_magnetic = navcore::signed_angle(MB - CC);
  // A gyro bearing of 100 on a course of 60 is 40 degrees off the bow, a magnetic bearing of 95 on
  // 54 is 41: a difference of 1 just passes. Without --heading the courses equal the bearings, so
  // both angles are 0 and the test has no effect.
  if (std::fabs(off_bow_gyro - off_bow_magnetic) > 1.0) {
    refuse("the magnetic bearing " + w[7] + " lies " + Str(off_bow_magnetic, 0, 1) +
           " degrees off the bow by the compass course, the gyro bearing " + Str(off_bow_gyro, 0, 1) +
           " by the gyro course: more than 1 degree apart");
  }
  feld::at(v.F, feld::kGyroCourse) = GC;
  feld::at(v.F, feld::kCompassCourse) = CC;

  std::string name;
  // Reached only when no body word fitted, so a body's word wins over a star of the same name.
  if (!object) {
    const std::string path = catalogue_path(datadir);
    std::optional<navcore::FoundStar> found;
    try {
      found = navcore::find_star(path, platform::cp437(w[1]));
    } catch (const platform::IoError& e) {
      throw Failure{e.number(), e.what()};
    }
    if (!found) {
      refuse("unknown object '" + w[1] + "': sun, moon, mars, venus, jupiter, mercury, landmark:TB or a star of " +
             path);
    }
    // The catalogue name goes into SN[0] in code page 437, as the state holds its names; the
    // output needs UTF-8, hence the separate copy in name.
    object = navcore::bearing_object('2');
    navcore::put_star_values(v, 0, found->record);
    v.SN[0] = found->record.RECNAME();
    name = platform::cp437_to_utf8(v.SN[0]);
  } else {
    name = std::string(object->name);
  }
  // The chart's bearing takes the place of a computed azimuth and must be in the state before the
  // two routines run.
  if (object->kind == navcore::ObjectKind::kLandmark) feld::at(v.F, feld::kTrueAzimuth) = true_bearing;
  v.FALL = object->FALL;
  // The order is fixed: the true azimuth found here is what KP_AUSGABE_RECHNEN measures the
  // readings against.
  ephemeris::KP_OBJEKT_RECHNEN(v, v.FALL);
  navcore::KP_AUSGABE_RECHNEN(v);

  Result r = timed_result("compass", name, i.date, i.ut1, v);
  r.lat = v.F[feld::kDrLatitude][0];
  r.lon = v.F[feld::kDrLongitude][0];
  CompassFigures c;
  c.landmark = object->kind == navcore::ObjectKind::kLandmark;
  c.hc = feld::at(v.F, feld::kObjectAltitude);
  c.zn = feld::at(v.F, feld::kTrueAzimuth);
  c.gc = GC;
  c.cc = CC;
  c.gb = GB;
  c.mb = MB;
  c.var = feld::at(v.F, feld::kVariation);
  c.course = v.RWK;
  c.speed = v.VS;
  c.ge = feld::at(v.F, feld::kGyroError);
  c.sec = feld::at(v.F, feld::kSpeedErrorCorrection);
  c.aea = feld::at(v.F, feld::kGyroErrorLessSec);
  c.tcrs = feld::at(v.F, feld::kTrueCourse);
  c.ce = feld::at(v.F, feld::kCompassError);
  c.dev = feld::at(v.F, feld::kDeviation);
  // The checks look at the finished figures, so they come last. They only set flags: doubtful
  // results are still given out, with a remark.
  const navcore::ObjectChecks checks = navcore::KP_OBJEKT_PRUEFEN(v, v.FALL);
  c.out_of_sight = checks.out_of_sight;
  c.too_high = checks.too_high;
  c.azimuth_wrong = checks.azimuth_wrong;
  r.compass = c;
  return r;
}

// A figure of the compass check: two decimals and the degree sign, right-aligned in 8 places.
std::string figure(double x) { return Str(x, 8, 2) + "°"; }

std::string compass_table(const Result& r) {
  // Requires a result made by compass: the figures, the latitude and the longitude are taken out
  // of their optionals without a test.
  const CompassFigures& c = *r.compass;
  std::string s = r.body + "  " + date_text(r) + "  " + hh_mm_ss(r.ut1) + " UT1  (compass check)\n";
  // A landmark has no place in the sky, so hour angle, declination and altitude are left out.
  if (!c.landmark) {
    s += line("GHA", ' ', deg_min(r.gha, true));
    s += line("Dec", r.dec < 0 ? 'S' : 'N', deg_min(r.dec));
  }
  s += line("Lat", *r.lat < 0 ? 'S' : 'N', deg_min(*r.lat));
  s += line("Lon", *r.lon < 0 ? 'W' : 'E', deg_min(*r.lon));
  if (!c.landmark) s += line("Hc", ' ', deg_min(c.hc, false, true));
  // The same figure under two labels: for a landmark it is the bearing the user gave, for a body
  // the computed azimuth.
  s += line(c.landmark ? "TB" : "Zn", ' ', figure(c.zn));
  s += line("GC", ' ', figure(c.gc));
  s += line("CC", ' ', figure(c.cc));
  s += line("GB", ' ', figure(c.gb));
  s += line("Var", ' ', figure(c.var));
  s += line("GE", ' ', figure(c.ge));
  s += line("SEC", ' ', figure(c.sec));
  s += line("AEA", ' ', figure(c.aea));
  s += line("TCrs", ' ', figure(c.tcrs));
  s += line("CE", ' ', figure(c.ce));
  s += line("Dev", ' ', figure(c.dev));
  // The three remarks do not exclude one another; several can follow the same table.
  if (c.out_of_sight) s += "The object is out of sight (altitude 1 degree or less): no bearing.\n";
  if (c.too_high) s += "The object is too high (above 65 degrees): the figures are unreliable.\n";
  if (c.azimuth_wrong) s += "The gyro bearing is more than 3 degrees from the true azimuth: check the object.\n";
  return s;
}

std::string compass_json(const Result& r) {
  // Has the same precondition as compass_table. It also gives the magnetic bearing, the course and
  // the speed, which the table leaves out.
  const CompassFigures& c = *r.compass;
  Json j;
  j.text("command", r.command);
  j.text("body", r.body);
  j.text("date", date_text(r));
  j.number("ut1", r.ut1);
  j.number("mjd", r.mjd);
  j.number("t", r.t);
  j.number("gryt", r.gryt);
  if (!c.landmark) {
    j.number("gha", r.gha);
    j.number("dec", r.dec);
  }
  j.number("lat", r.lat);
  j.number("lon", r.lon);
  if (!c.landmark) j.number("hc", c.hc);
  j.number(c.landmark ? "tb" : "zn", c.zn);
  j.number("gc", c.gc);
  j.number("cc", c.cc);
  j.number("gb", c.gb);
  j.number("mb", c.mb);
  j.number("var", c.var);
  j.number("course", c.course);
  j.number("speed", c.speed);
  j.number("ge", c.ge);
  j.number("sec", c.sec);
  j.number("aea", c.aea);
  j.number("tcrs", c.tcrs);
  j.number("ce", c.ce);
  j.number("dev", c.dev);
  j.boolean("out_of_sight", c.out_of_sight);
  j.boolean("too_high", c.too_high);
  j.boolean("azimuth_wrong", c.azimuth_wrong);
  return j.str();
}

// Serves the commands that return a Result. plan and export have results of another shape and are
// handled in run before the table is searched.
struct Command {
  const char* word;
  Result (*run)(const Words&, const std::string& datadir);
};

}  // namespace

std::string installed_data_dir() { return platform::shipped_data_dir().string(); }

// Expects date, time, position, course, speed and height of eye in v and works on it in place.
// When there is no window it returns early, with the stars and bodies not computed, so callers
// must ask possible() before they read them.
navcore::WindowPass plan_observation(navcore::STELVAR& v, navcore::Twilight tw, std::span<const navcore::ZIREV> stars,
                                     std::optional<double> typed) {
  navcore::RESET_STERN(v);
  navcore::WindowPass w = navcore::twilight_window(v, tw);
  if (!w.possible()) return w;
  // Has to come before the catalogue and the bodies, which are worked out for the observation time
  // in the state. Without a typed time, the one twilight_window left stands.
  if (typed) navcore::set_observation_time(v, navcore::typed_observation_time(w, tw, *typed));
  navcore::scan_catalogue(v, stars);
  for (const ephemeris::PlannerBody& b : ephemeris::kPlannerBodies) ephemeris::compute_body(v, b.slot);
  return w;
}

// The ranges, defaults and exit codes are written out by hand, so a change to a Range constant or
// to an option list needs the matching change here.
std::string usage() {
  return "Usage: stelnav [--json] COMMAND ARGUMENTS\n"
         "The navigator's almanac: Greenwich hour angle (GHA) and declination of a body for a\n"
         "date and time of UT1, with the computed altitude Hc and true azimuth Zn for a position.\n"
         "\n"
         "  stelnav sun DATE TIME [LAT LON]\n"
         "  stelnav star NAME DATE TIME [LAT LON]\n"
         "  stelnav moon DATE TIME [LAT LON]\n"
         "  stelnav planet mars|venus|jupiter|mercury DATE TIME [LAT LON]\n"
         "  stelnav compass-body moon|venus|mars DATE TIME [LAT LON]\n"
         "  stelnav altaz GHA DEC LAT LON\n"
         "  stelnav plan morning|evening DATE TIME LAT LON [--speed V] [--course C]\n"
         "               [--height H] [--at TIME]\n"
         "  stelnav compass BODY DATE TIME LAT LON GYRO MAGNETIC\n"
         "                  [--var V --course C --speed S --heading GC,CC]\n"
         "  stelnav export FILE [--csv|--json] [--as=LETTER]\n"
         "\n"
         "  NAME      a star of the catalogue OPTSTERN.DAT (current directory, else the\n"
         "            installed one), in capitals or not\n"
         "  DATE      YYYY-MM-DD, 1980..2050\n"
         "  TIME      UT1 as decimal hours, HH:MM or HH:MM:SS, 0 <= TIME < 24\n"
         "  GHA DEC   decimal degrees, 0 <= GHA < 360, -90 < DEC < 90 (north positive)\n"
         "  LAT LON   decimal degrees, north and east positive\n"
         "\n"
         "compass-body gives the compass check's short computations of the Moon, Venus and Mars.\n"
         "plan prepares the morning or evening star sights as the twilight planner does: the window\n"
         "between the sun 12 and 6 degrees below the horizon (UT1 and zone time), the observation at\n"
         "its earliest time (or at --at TIME, on the window's day) from the position reckoned there,\n"
         "the brightest star with an expected sextant altitude (ehs) of 10..70 degrees in each sector\n"
         "of 45 degrees with the other candidates, and the Moon and the planets. TIME is the UT1 of\n"
         "the position; V the speed in knots (0..35, default 0), C the course (0..360, default 0), H\n"
         "the height of eye in metres (1..35, default that of snv_conf.dat, else 10).\n"
         "HP and SD are in minutes of arc.\n"
         "\n"
         "compass works out a compass check as the compass-check program does: the true azimuth\n"
         "Zn of the object at the time and position of the bearing, and from the gyro bearing GYRO\n"
         "and the magnetic bearing MAGNETIC the gyro error GE, the gyro's speed-error correction SEC\n"
         "(from --speed in knots and the true --course; none without a speed), AEA = GE - SEC, the\n"
         "true course TCrs, the compass error CE and the deviation Dev (less the variation --var,\n"
         "east positive). BODY is sun, moon, mars, venus, jupiter, mercury, a star's name, or\n"
         "landmark:TB with the landmark's true bearing TB from the chart. --heading gives the gyro\n"
         "and compass courses at the bearing; without it the ship's head is taken as on the\n"
         "object. Errors are signed, -180 < error <= 180; courses and bearings 0..360.\n"
         "\n"
         "export writes every document of a data file of the programs (SONNEDAT.DAT, STARSDAT.DAT,\n"
         "MOBEODAT.DAT, ABBEODAT.DAT, KOMPASS.DAT) or every star of OPTSTERN.DAT with named\n"
         "fields, for a logbook or a spreadsheet: CSV with a header row (the default, --csv), or\n"
         "with --json one JSON object per document, one a line. Date, times (decimal hours of UT1\n"
         "and HH:MM:SS), positions as signed degrees (north and east positive), the sights, the\n"
         "fix, the plan's stars and bodies, the compass errors, and which document is the latest.\n"
         "The kind of file comes from its name; --as=S|F|M|A|K (O a star catalogue) names it.\n"
         "\n"
         "Options:\n"
         "  --json     one JSON object: mjd, t (mjd - 51544.5), gryt (GHA of Aries), gha, dec,\n"
         "             and where they exist sha, mag, hp, sd, mer_pass, lat, lon, hc, zn\n"
         "             (degrees; hp and sd in minutes of arc; ut1 and mer_pass in hours);\n"
         "             for plan: window, observation, sectors and bodies (see the README)\n"
         "  --help     this text\n"
         "  --version  the program's name and version\n"
         "\n"
         "Exit codes: 0 done, 1 the output cannot be written, 2 a bad command line (also an\n"
         "unknown star or no catalogue), 100 a damaged catalogue or data file; export: 2 also a\n"
         "missing file, the classic run-time error number of a file that cannot be read.\n";
}

namespace {

// Writes the answer and makes sure it arrived: a write error (a full disk, a closed pipe) is the
// exit code 1 with its message, not a silent success.
int answer(std::ostream& out, std::ostream& err, const std::string& text) {
  // Cleared so that an error left over from earlier work is not given as the reason.
  errno = 0;
  out << text;
  // A buffered stream may meet a full disk only when it is emptied, so the state is tested after
  // the flush.
  out.flush();
  if (out) return 0;
  // Kept at once, because writing to err can change errno. When it is 0 the message goes out
  // without a reason.
  const int e = errno;
  err << "stelnav: the output cannot be written" << (e != 0 ? std::string(": ") + std::strerror(e) : std::string())
      << '\n';
  return 1;
}

}  // namespace

int run(const std::vector<std::string>& words, std::ostream& out, std::ostream& err, const std::string& datadir) {
  bool as_json = false;
  Words w;
  try {
    // --help and --version answer as soon as they are met, before the command is looked at; an
    // unknown option standing before them is reported instead.
    for (std::size_t k = 0; k < words.size(); ++k) {
      const std::string& word = words[k];
      if (word == "--help") return answer(out, err, usage());
      if (word == "--version") return answer(out, err, std::string("stelnav ") + STELNAV_VERSION + "\n");
      // Tested before the export options, so export learns of JSON through the as_json argument
      // and not through its words.
      if (word == "--json") {
        as_json = true;
      } else if (is_export_option(word)) {  // the export command's
        w.push_back(word);
      } else if (is_compass_option(word) || is_plan_option(word)) {  // a command's own, with its value
        w.push_back(word);
        // The value travels with its option, so a value beginning with two dashes is not taken for
        // an option of the program.
        if (word.find('=') == std::string::npos && k + 1 < words.size()) w.push_back(words[++k]);
      } else if (word.size() > 1 && word[0] == '-' && word[1] == '-') {
        refuse("unknown option '" + word + "' (see stelnav --help)");
      } else {
        w.push_back(word);
      }
    }
    if (w.empty()) refuse("no command (see stelnav --help)");
    // Comes before the option tests below, since export checks its own words. Its failure is
    // turned into a Failure so that one handler prints the messages.
    if (w[0] == "export") {
      try {
        return answer(out, err, export_file(w, as_json));
      } catch (const ExportFailure& f) {
        throw Failure{f.code, f.message};
      }
    }
    for (const std::string& word : w) {
      if (is_export_option(word)) refuse("option '" + word + "' belongs to the command export");
    }
    // Goes ahead of the test that follows, which would refuse the options plan needs.
    if (w[0] == "plan") {
      const PlanRun p = run_plan(w, datadir);
      return answer(out, err, as_json ? plan_json(p) : plan_table(p));
    }
    if (w[0] != "compass") {
      // Three cases, told apart by the two lists: --height and --at belong to plan, --var and
      // --heading to compass, --course and --speed to both. The message names the right command.
      for (const std::string& word : w) {
        if (is_plan_option(word) && !is_compass_option(word))
          refuse("option '" + word + "' belongs to the command plan");
        if (is_compass_option(word) && !is_plan_option(word)) {
          refuse("option '" + word + "' belongs to the command compass");
        }
        if (is_compass_option(word)) refuse("option '" + word + "' belongs to the commands compass and plan");
      }
    }
    const Command commands[] = {
        {"sun", sun},     {"star", star},       {"moon", moon}, {"planet", planet}, {"compass-body", compass_body},
        {"altaz", altaz}, {"compass", compass},
    };
    for (const Command& c : commands) {
      if (w[0] == c.word) {
        // The functions receive the command word too, so their arguments start at index 1.
        const Result r = c.run(w, datadir);
        if (r.compass) return answer(out, err, as_json ? compass_json(r) : compass_table(r));
        return answer(out, err, as_json ? json(r) : table(r));
      }
    }
    // Reached when no word in the table matched; thrown inside the try block, it ends in the
    // handler below like the other refusals.
    refuse("unknown command '" + w[0] + "' (see stelnav --help)");
  } catch (const Failure& f) {
    // Only Failure is handled here; another kind of exception goes on to the caller. The message
    // goes to err, so out holds nothing but answers.
    err << "stelnav: " << f.message << '\n';
    return f.code;
  }
}

}  // namespace almanac
