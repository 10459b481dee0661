// A data file (eight document records of 894 bytes, 6-byte reals) read and written by the field
// offsets of the document record, for documents a test stores beforehand and documents a program
// stored. Header-only.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "navcore/real48.h"

namespace test_support {

// Offsets of the document record's fields.
namespace offset {
inline constexpr int RECDATUM = 0, RECZEIT = 24, RECBREITE = 30, RECLAENGE = 36, RECAH = 42, RECFAHRT = 48,
                     RECKURS = 54, RECSTNAME = 60, RECZAHLE = 316, RECZAHLA = 556, RECTEMP = 796, RECLFD = 892;
}
inline constexpr int kRecord = 894;

// Element [i][c] of a two-dimensional real field at `base`.
constexpr int real_cell(int base, int i, int c) { return base + (i * 8 + c) * 6; }
constexpr int name_cell(int i, int c) { return offset::RECSTNAME + (i * 8 + c) * 16; }

class DataFile {
 public:
  // Eight zero records, record `latest` marked.
  explicit DataFile(int latest = 0) : bytes_(8 * kRecord, '\0') { set_int(latest, offset::RECLFD, 1); }
  explicit DataFile(std::string bytes) : bytes_(std::move(bytes)) {}

  const std::string& bytes() const { return bytes_; }

  double real(int record, int at) const {
    return navcore::real48_decode(reinterpret_cast<const std::uint8_t*>(bytes_.data()) + record * kRecord + at);
  }
  void set_real(int record, int at, double value) {
    const auto b = navcore::real48_encode(value);
    for (int i = 0; i < 6; ++i) bytes_[static_cast<std::size_t>(record * kRecord + at + i)] = static_cast<char>(b[i]);
  }
  int integer(int record, int at) const {
    const auto* p = reinterpret_cast<const std::uint8_t*>(bytes_.data()) + record * kRecord + at;
    return static_cast<std::int16_t>(p[0] | p[1] << 8);
  }
  void set_int(int record, int at, int value) {
    bytes_[static_cast<std::size_t>(record * kRecord + at)] = static_cast<char>(value & 0xFF);
    bytes_[static_cast<std::size_t>(record * kRecord + at + 1)] = static_cast<char>((value >> 8) & 0xFF);
  }
  // A string field of 16 bytes: length byte and characters.
  std::string name(int record, int i, int c) const {
    const std::size_t at = static_cast<std::size_t>(record * kRecord + name_cell(i, c));
    const auto n = static_cast<unsigned char>(bytes_[at]);
    return bytes_.substr(at + 1, n);
  }
  void set_name(int record, int i, int c, const std::string& s) {
    const std::size_t at = static_cast<std::size_t>(record * kRecord + name_cell(i, c));
    bytes_[at] = static_cast<char>(s.size());
    bytes_.replace(at + 1, s.size(), s);
  }
  std::string record(int r) const { return bytes_.substr(static_cast<std::size_t>(r * kRecord), kRecord); }
  // Records marked as the latest.
  int marked() const {
    int n = 0;
    for (int r = 0; r < 8; ++r) n += integer(r, offset::RECLFD) == 1;
    return n;
  }

 private:
  std::string bytes_;
};

}  // namespace test_support
