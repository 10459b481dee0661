// mkcatalog: writes the star catalogue OPTSTERN.DAT from its source table.
//
//   mkcatalog stars.tsv OPTSTERN.DAT
//
// The table (tab-separated; '#' lines are comments; one heading line starting with "name") gives
// per star: name, right ascension J2000.0 (h), declination J2000.0 (deg), proper motion in right
// ascension mu_alpha* = mu_alpha cos(dec) (mas/yr of great circle), proper motion in declination
// (mas/yr), visual magnitude. The record wants the proper motion in right ascension in seconds of
// time per year, mu_alpha* / cos(dec) / 15 / 1000, and in declination in seconds of arc per year.
//
// Exactly 50 stars, in table order. The file is replaced as the data files are (navcore/fileio.h),
// so a failed run never leaves a half-written catalogue.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "navcore/document.h"
#include "navcore/fileio.h"
#include "navcore/funktion.h"
#include "navcore/pascal.h"
#include "navcore/star.h"

namespace {

struct Fail {
  std::string message;
};

std::vector<std::string> split_tabs(const std::string& line) {
  std::vector<std::string> out;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, '\t')) out.push_back(field);
  if (!line.empty() && line.back() == '\t') out.emplace_back();
  return out;
}

double number(const std::string& text, const std::string& what, int line_no) {
  double x = 0;
  int code = 0;
  navcore::pascal::Val(text, x, code);
  if (code != 0) {
    throw Fail{"line " + std::to_string(line_no) + ": " + what + " \"" + text + "\" is not a number"};
  }
  return x;
}

navcore::ZIREV record_of(const std::vector<std::string>& f, int line_no) {
  const std::string& name = f[0];
  const double ra_h = number(f[1], "right ascension", line_no);
  const double dec_deg = number(f[2], "declination", line_no);
  const double pmra_mas = number(f[3], "proper motion in right ascension", line_no);
  const double pmdec_mas = number(f[4], "proper motion in declination", line_no);
  const double vmag = number(f[5], "magnitude", line_no);
  auto fail = [&](const std::string& why) { throw Fail{"line " + std::to_string(line_no) + ": " + why}; };
  if (name.empty() || name.size() > 20) fail("the name must have 1 to 20 characters");
  if (!(ra_h >= 0.0 && ra_h < 24.0)) fail("right ascension outside 0 <= h < 24");
  if (!(dec_deg > -90.0 && dec_deg < 90.0)) fail("declination outside -90 < deg < 90");

  navcore::ZIREV rec;
  rec.set_RECNAME(name);
  rec.set_RECSSW(ra_h);
  rec.set_RECDELTA(dec_deg);
  rec.set_RECMSSW(pmra_mas / 1000.0 / std::cos(navcore::RAD(dec_deg)) / 15.0);
  rec.set_RECMDELTA(pmdec_mas / 1000.0);
  rec.set_RECGROESZE(vmag);
  return rec;
}

std::vector<navcore::ZIREV> read_table(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw Fail{"cannot open " + path};
  std::vector<navcore::ZIREV> stars;
  std::set<std::string> names;
  std::string line;
  int line_no = 0;
  while (std::getline(in, line)) {
    ++line_no;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#' || line.rfind("name\t", 0) == 0) continue;
    const std::vector<std::string> f = split_tabs(line);
    if (f.size() != 6) {
      throw Fail{"line " + std::to_string(line_no) + ": 6 tab-separated fields expected, " + std::to_string(f.size()) +
                 " found"};
    }
    if (!names.insert(f[0]).second) {
      throw Fail{"line " + std::to_string(line_no) + ": star " + f[0] + " given twice"};
    }
    stars.push_back(record_of(f, line_no));
  }
  if (stars.size() != static_cast<std::size_t>(navcore::kStarCount)) {
    throw Fail{path + ": " + std::to_string(navcore::kStarCount) + " stars expected, " + std::to_string(stars.size()) +
               " found"};
  }
  return stars;
}

void write_catalogue(const std::vector<navcore::ZIREV>& stars, const std::string& path) {
  std::vector<std::uint8_t> data;
  for (const auto& rec : stars) data.insert(data.end(), rec.bytes.begin(), rec.bytes.end());
  navcore::fileio::replace_file(path, data);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: mkcatalog TABLE.tsv OPTSTERN.DAT\n";
    return 2;
  }
  try {
    write_catalogue(read_table(argv[1]), argv[2]);
  } catch (const Fail& f) {
    std::cerr << "mkcatalog: " << f.message << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "mkcatalog: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
