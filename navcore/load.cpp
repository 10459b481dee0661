#include "navcore/load.h"

#include <cmath>
#include <string>

#include "navcore/datafile.h"
#include "navcore/letters.h"
#include "navcore/pascal.h"
#include "navcore/writers.h"

namespace navcore {

using pascal::Frac;
using pascal::Int;
using pascal::Round;
using pascal::Str;

namespace {

// Field lengths of a sun-sight row (hour, minute, second, degrees, minutes, water, air).
constexpr std::size_t kSunLengths[7] = {2, 2, 2, 2, 5, 5, 5};

std::string cut(std::string s, std::size_t length) {
  if (s.size() > length) s.resize(length);
  return s;
}

// A compass reading in a field of 5 characters with as many of 2 decimals as fit.
std::string reading_text(double x) {
  for (int d = 2; d >= 0; --d) {
    std::string s = Str(x, 5, d);
    if (s.size() <= 5) return s;
  }
  return cut(Str(x, 5, 0), 5);
}

// round(x) of a stored count, refused when it lies outside lo..hi.
int stored_index(double x, int lo, int hi, const STELVAR& v, const char* what) {
  const long long r = std::fabs(x) < 1e9 ? Round(x) : (x < 0 ? lo - 1LL : hi + 1LL);
  if (r < lo || r > hi) {
    throw DataFileDamaged(v.DATEINAME + " is damaged: the latest document's " + what + " is " + Str(x, 0, 2) +
                          ", not " + std::to_string(lo) + ".." + std::to_string(hi));
  }
  return static_cast<int>(r);
}

}  // namespace

void put_voyage_fields(EINGDSTYP& m, double time, double B, double L, double speed, double course) {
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

  // Check what would index the body table before anything is changed.
  int asl = 0, stlex = 0;
  if (sights) {
    asl = stored_index(d.RECZAHLA(3, 2), 0, 7, v, "last-sight index RECZAHLA[3][2]");
    stlex = stored_index(d.RECZAHLA(3, 3), 0, 32767, v, "count of erased lines RECZAHLA[3][3]");
  } else {
    asl = stored_index(d.RECZAHLA(3, 2), -32768, 32767, v, "RECZAHLA[3][2]");
  }

  // 1. From the document.
  READDISK = 1;

  // 2. The voyage mask.
  auto& m = v.STELO_EING;
  m[0] = Str(d.RECDATUM(0), 2, 0);
  m[1] = Str(d.RECDATUM(1), 2, 0);
  m[2] = Str(d.RECDATUM(2), 4, 0);
  put_voyage_fields(m, d.RECZEIT(), d.RECBREITE(), d.RECLAENGE(), d.RECFAHRT(), d.RECKURS());
  m[14] = Str(d.RECAH(), 2, 1);
  for (std::size_t i = 0; i < m.size(); ++i) m[i] = cut(m[i], kVoyageFieldLengths[i]);

  // 3. The last sight; the sight masks start empty.
  ASL = asl;
  for (auto& row : v.SON_EING) row = {};
  for (auto& row : v.STD_EING) row = {};

  if (sights) {
    // 4. The sight columns.
    for (int c = 0; c <= ASL; ++c) {
      const auto cu = static_cast<std::size_t>(c);
      if (p.document == DocumentKind::kSights) {
        v.WT[cu] = d.RECTEMP(0, c);
        v.LT[cu] = d.RECTEMP(1, c);
        v.SN[cu] = d.RECSTNAME(0, c);
        v.ST_NAMEE[cu] = d.RECSTNAME(1, c);
        v.F[feld::kTime][cu] = d.RECZAHLE(0, c);
        v.F[feld::kSextantAltitude][cu] = d.RECZAHLE(1, c);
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
      } else {  // 'K': the compass cells, the same every time
        feld::at(v.F, feld::kGyroCourse) = d.RECZAHLE(0, 0);
        feld::at(v.F, feld::kGyroBearing) = d.RECZAHLE(0, 1);
        feld::at(v.F, feld::kCompassCourse) = d.RECZAHLE(0, 2);
        feld::at(v.F, feld::kVariation) = d.RECZAHLE(0, 3);
        feld::at(v.F, feld::kBearingTime) = d.RECZAHLE(0, 4);
        feld::at(v.F, feld::kTrueAzimuth) = d.RECZAHLA(0, 0);
        feld::at(v.F, feld::kGyroError) = d.RECZAHLA(0, 1);
        feld::at(v.F, feld::kGyroErrorLessSec) = d.RECZAHLA(0, 2);
        feld::at(v.F, feld::kTrueCourse) = d.RECZAHLA(0, 3);
        feld::at(v.F, feld::kCompassError) = d.RECZAHLA(0, 4);
        feld::at(v.F, feld::kDeviation) = d.RECZAHLA(0, 5);
        feld::at(v.F, feld::kSpeedErrorCorrection) = d.RECZAHLA(1, 0);
        // The readings in the order of the compass mask: gyro course, compass course, gyro
        // bearing, variation.
        v.EINGABEKPDATEN = {
            reading_text(feld::at(v.F, feld::kGyroCourse)), reading_text(feld::at(v.F, feld::kCompassCourse)),
            reading_text(feld::at(v.F, feld::kGyroBearing)), reading_text(feld::at(v.F, feld::kVariation))};
        const double object = d.RECZAHLA(1, 1);
        if (object > 0.5 && object < 8.5) v.FALL = static_cast<char>('0' + Round(object));
        if (v.FALL == '2') v.SN[0] = d.RECSTNAME(0, 0);
      }
    }

    // 5. The last sight's position, the fix and its error, the lines.
    const auto a = static_cast<std::size_t>(ASL);
    v.F[feld::kDrLatitude][a] = d.RECZAHLA(2, 0);
    v.F[feld::kDrLongitude][a] = d.RECZAHLA(2, 1);
    const auto k = static_cast<std::size_t>(feld::fix_column(ASL, feld::FixOf::kDocument));
    v.F[feld::kFixLatitude][k] = d.RECZAHLA(2, 2);
    v.F[feld::kFixLongitude][k] = d.RECZAHLA(2, 3);
    v.F[feld::kErrorFigures][k] = d.RECZAHLA(2, 4);
    v.F[feld::kFixDirection][k] = d.RECZAHLA(3, 0);
    v.F[feld::kFixDistance][k] = d.RECZAHLA(3, 1);
    v.F[feld::kTime][a] = d.RECZAHLA(2, 5);
    feld::at(v.F, feld::kAxisA) = d.RECZAHLE(4, 0);
    feld::at(v.F, feld::kAxisB) = d.RECZAHLE(4, 1);
    feld::at(v.F, feld::kGamma) = d.RECZAHLE(4, 2);
    if (feld::at(v.F, feld::kAxisA) > 0.0 && ASL > 1) ELLIPZ = 'J';
    v.N[0][a] = v.F[feld::kDrLatitude][a] < 0.0 ? 'S' : 'N';
    v.N[1][a] = v.F[feld::kDrLongitude][a] < 0.0 ? 'W' : 'E';
    v.STLEX = stlex;
    for (int c = 0; c <= ASL - stlex; ++c) {
      const auto cu = static_cast<std::size_t>(c);
      v.F[feld::kAzimuth][cu] = d.RECZAHLA(0, c);
      v.F[feld::kIntercept][cu] = d.RECZAHLA(1, c);
      v.F[feld::kResidual][cu] = d.RECZAHLA(4, c);
    }
  }

  // 6. A document without lines is a new input.
  if (ASL == 0) READDISK = 2;
}

}  // namespace navcore
