// The star catalogue's source table data/stars.tsv read by the tests on their own (not by the
// generator's code), so that the generated OPTSTERN.DAT and the apparent places can be checked
// against the published values.
#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace stars_test {

struct SourceStar {
  std::string name;
  double ra_h = 0;     // J2000.0, hours
  double dec_deg = 0;  // J2000.0, degrees
  double pmra = 0;     // mu_alpha cos(dec), mas/yr
  double pmdec = 0;    // mas/yr
  double vmag = 0;
};

inline const char* catalogue_path() { return STELNAV_BINARY_DIR "/data/OPTSTERN.DAT"; }

// Empty when the table cannot be read; the callers assert on the count.
inline std::vector<SourceStar> source_table() {
  std::vector<SourceStar> out;
  std::ifstream in(STELNAV_SOURCE_DIR "/data/stars.tsv");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#' || line.rfind("name\t", 0) == 0) continue;
    std::istringstream fields(line);
    SourceStar s;
    std::string f[6];
    for (auto& x : f) std::getline(fields, x, '\t');
    s.name = f[0];
    s.ra_h = std::strtod(f[1].c_str(), nullptr);
    s.dec_deg = std::strtod(f[2].c_str(), nullptr);
    s.pmra = std::strtod(f[3].c_str(), nullptr);
    s.pmdec = std::strtod(f[4].c_str(), nullptr);
    s.vmag = std::strtod(f[5].c_str(), nullptr);
    out.push_back(s);
  }
  return out;
}

}  // namespace stars_test
