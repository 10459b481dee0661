// The document record of the data files and the star record of the catalogue, as byte images
// read and written field by field at their offsets (never by casting structs), so that bytes a
// program does not fill keep what the file held.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace navcore {

// Document record (894 bytes). Offsets:
//   0 RECDATUM  array[0..3] of real      24 RECZEIT   real      30 RECBREITE real
//  36 RECLAENGE real                     42 RECAH     real      48 RECFAHRT  real
//  54 RECKURS   real                     60 RECSTNAME array[0..1][0..7] of string[15] (16 bytes each)
// 316 RECZAHLE  array[0..4][0..7] of real
// 556 RECZAHLA  array[0..4][0..7] of real
// 796 RECTEMP   array[0..1][0..7] of real
// 892 RECLFD    16-bit integer (1 = latest document of the file)
// Element [i][c] of a two-dimensional field lies at offset + (i * 8 + c) * element size.
class EINGABE {
 public:
  static constexpr std::size_t kSize = 894;

  double RECDATUM(int i) const;
  void set_RECDATUM(int i, double v);
  double RECZEIT() const;
  void set_RECZEIT(double v);
  double RECBREITE() const;
  void set_RECBREITE(double v);
  double RECLAENGE() const;
  void set_RECLAENGE(double v);
  double RECAH() const;
  void set_RECAH(double v);
  double RECFAHRT() const;
  void set_RECFAHRT(double v);
  double RECKURS() const;
  void set_RECKURS(double v);
  std::string RECSTNAME(int i, int c) const;               // read safely even when damaged
  void set_RECSTNAME(int i, int c, const std::string& s);  // cut to 15 characters
  double RECZAHLE(int i, int c) const;
  void set_RECZAHLE(int i, int c, double v);
  double RECZAHLA(int i, int c) const;
  void set_RECZAHLA(int i, int c, double v);
  double RECTEMP(int i, int c) const;
  void set_RECTEMP(int i, int c, double v);
  std::int16_t RECLFD() const;
  void set_RECLFD(std::int16_t v);

  void clear() { bytes.fill(0); }

  std::array<std::uint8_t, kSize> bytes{};
};

// Star record of OPTSTERN.DAT (51 bytes):
//  0 RECNAME string[20] (length byte + 20 characters)  21 RECSSW real (right ascension J2000, h)
// 27 RECDELTA real (declination J2000, deg)            33 RECMSSW real (proper motion RA, s/yr)
// 39 RECMDELTA real (proper motion dec, "/yr)          45 RECGROESZE real (visual magnitude)
class ZIREV {
 public:
  static constexpr std::size_t kSize = 51;

  std::string RECNAME() const;
  void set_RECNAME(const std::string& s);
  double RECSSW() const;
  void set_RECSSW(double v);
  double RECDELTA() const;
  void set_RECDELTA(double v);
  double RECMSSW() const;
  void set_RECMSSW(double v);
  double RECMDELTA() const;
  void set_RECMDELTA(double v);
  double RECGROESZE() const;
  void set_RECGROESZE(double v);

  std::array<std::uint8_t, kSize> bytes{};
};

}  // namespace navcore
