#include "navcore/load.h"

#include <cmath>
#include <string>

#include "navcore/compass.h"
#include "navcore/datafile.h"
#include "navcore/layout.h"
#include "navcore/letters.h"
#include "navcore/pascal.h"
#include "navcore/writers.h"

namespace navcore {

using pascal::Frac;
using pascal::Int;
using pascal::Str;

namespace {

// Field lengths of a sun-sight row (hour, minute, second, degrees, minutes, water, air).
constexpr std::size_t kSunLengths[7] = {2, 2, 2, 2, 5, 5, 5};

std::string cut(std::string s, std::size_t length) {
  if (s.size() > length) s.resize(length);
  return s;
}

}  // namespace

void put_voyage_fields(EINGDSTYP& m, double time, double latitude, double longitude, double speed, double course) {
  // Minutes that round to 60.00 in their field are the next degree.
  const double B = to_hundredth_minute(latitude);
  const double L = to_hundredth_minute(longitude);
  const HMS zeit = split_time(time);
  m[3] = Str(zeit.h, 2, 0);
  m[4] = Str(zeit.m, 2, 0);
  m[5] = Str(zeit.s, 2, 0);
  m[6] = Str(Int(std::fabs(B)), 2, 0);
  m[7] = Str(Frac(std::fabs(B)) * 60.0, 5, 2);
  m[8] = B < 0.0 ? "S" : "N";
  m[9] = Str(Int(std::fabs(L)), 3, 0);
  m[10] = Str(Frac(std::fabs(L)) * 60.0, 5, 2);
  m[11] = L < 0.0 ? "W" : "E";
  m[12] = Str(speed, 2, 1);
  m[13] = Str(course, 3, 1);
}

void D_LESEN(STELVAR& v, int& READDISK, char& ELLIPZ, int& ASL) {
  const EINGABE& d = v.EINGABEDATEN;
  const ProgramLetter& p = program_letter(v.MENUE);
  // The letters F, K and S: their documents are read column by column up to the last sight.
  const bool sights = p.document == DocumentKind::kSights || p.document == DocumentKind::kCompass;

  // The counts that index the body table and every value taken back, checked before anything
  // is changed.
  const SightCounts counts = check_document(d, v.MENUE, v.DATEINAME);

  // 1. From the document.
  READDISK = 1;

  // 2. The voyage mask.
  auto& m = v.STELO_EING;
  m[0] = Str(d.RECDATUM(0), 2, 0);
  m[1] = Str(d.RECDATUM(1), 2, 0);
  m[2] = Str(d.RECDATUM(2), 4, 0);
  put_voyage_fields(m, d.RECZEIT(), d.RECBREITE(), d.RECLAENGE(), d.RECFAHRT(), d.RECKURS());
  // An empty document (a new file's records) holds no height of eye (the voyage data take 1..35
  // m): the mask keeps the configured one.
  if (d.RECAH() > 0.0) m[14] = Str(d.RECAH(), 2, 1);
  for (std::size_t i = 0; i < m.size(); ++i) m[i] = cut(m[i], kVoyageFieldLengths[i]);

  // 3. The last sight; the sight masks start empty.
  ASL = counts.ASL;
  for (auto& row : v.SON_EING) row = {};
  for (auto& row : v.STD_EING) row = {};

  if (sights) {
    // 4. The sight columns and their mask rows, or the compass cells and readings. A sight
    // document without lines (a new file's empty record: no sight, no sextant altitude) leaves
    // the rows empty and the temperatures as they were, rather than show a sight at 0 h with
    // 0 degC that nobody took.
    const bool no_sights = ASL == 0 && d.RECZAHLE(1, 0) == 0.0;
    if (p.document == DocumentKind::kSights && !no_sights) {
      read_sight_columns(d, v, ASL);
      for (int c = 0; c <= ASL; ++c) {
        const auto cu = static_cast<std::size_t>(c);
        const double Ka = d.RECZAHLE(1, c);
        if (p.sight_mask == SightMask::kStar) {
          const HMS diff = split_time(d.RECZAHLE(0, c) - d.RECZEIT());
          v.STD_EING[cu] = {d.RECSTNAME(1, c), Str(diff.m, 2, 0), Str(diff.s, 2, 0), Str(Int(Ka), 2, 0),
                            Str(Frac(Ka) * 60.0, 5, 2)};
        } else {
          const HMS t = split_time(d.RECZAHLE(0, c));
          auto& row = v.SON_EING[cu];
          row = {Str(t.h, 2, 0),
                 Str(t.m, 2, 0),
                 Str(t.s, 2, 0),
                 Str(Int(Ka), 2, 0),
                 Str(Frac(Ka) * 60.0, 5, 2),
                 Str(d.RECTEMP(0, c), 5, 2),
                 Str(d.RECTEMP(1, c), 5, 2)};
          for (std::size_t i = 0; i < row.size(); ++i) row[i] = cut(row[i], kSunLengths[i]);
        }
      }
    } else if (p.document == DocumentKind::kCompass) {
      read_compass_document(d, v);
      // The readings in the order of the compass mask: gyro course, compass course, gyro
      // bearing, variation.
      v.EINGABEKPDATEN = {
          reading_text(feld::at(v.F, feld::kGyroCourse)), reading_text(feld::at(v.F, feld::kCompassCourse)),
          reading_text(feld::at(v.F, feld::kGyroBearing)), reading_text(feld::at(v.F, feld::kVariation))};
    }

    // 5. The last sight's position, the fix and its error, the lines (for the compass letter
    // too, whose document keeps no sights: the cells come back as they were stored).
    read_sight_results(d, v, ASL, counts.STLEX, ELLIPZ);
    // The compass cells win over the sight results: the time of the last sight (RECZAHLA[2][5],
    // which a compass document does not fill) would otherwise overwrite the bearing's time.
    if (p.document == DocumentKind::kCompass) read_compass_document(d, v);
  }

  // 6. A document without lines is a new input.
  if (ASL == 0) READDISK = 2;
}

}  // namespace navcore
