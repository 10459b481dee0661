/*
 * Reads and writes the fields of the two record classes directly in their byte arrays. A getter or
 * setter of an array field first checks its indices, then turns them into an offset, and the
 * shared helpers convert the bytes there to or from a double or a string. The byte array is the
 * only state, so setters may be called in any order and each changes only its own field. A real
 * takes six bytes, so a value read back may differ slightly from the double that was set.
 */
#include "navcore/document.h"

#include <algorithm>
#include <stdexcept>

#include "navcore/real48.h"

namespace navcore {

namespace {

// Offsets of the document record.
constexpr std::size_t kRECDATUM = 0, kRECZEIT = 24, kRECBREITE = 30, kRECLAENGE = 36, kRECAH = 42, kRECFAHRT = 48,
                      kRECKURS = 54, kRECSTNAME = 60, kRECZAHLE = 316, kRECZAHLA = 556, kRECTEMP = 796, kRECLFD = 892;
// The element sizes must agree with the offsets above: 5 * 8 reals of 6 bytes take 240 bytes,
// which carries RECZAHLE from 316 to 556, where RECZAHLA begins.
constexpr std::size_t kReal = 6;
constexpr std::size_t kName = 16;  // string[15]: length byte and 15 characters

// Offsets of the star record.
constexpr std::size_t kRECNAME = 0, kRECSSW = 21, kRECDELTA = 27, kRECMSSW = 33, kRECMDELTA = 39, kRECGROESZE = 45;

// A negative index is left out, so ("RECDATUM", 2, -1) gives "RECDATUM[2]" and ("RECZAHLE", 2, 3)
// gives "RECZAHLE[2][3]".
std::string element_name(const char* field, int i, int c) {
  std::string s = field;
  if (i >= 0) s += "[" + std::to_string(i) + "]";
  if (c >= 0) s += "[" + std::to_string(c) + "]";
  return s;
}

// One-dimensional fields pass c = 0 and cols = 1, which also keeps the second index out of the
// message.
void check_index(const char* field, int i, int rows, int c, int cols) {
  if (i < 0 || i >= rows || c < 0 || c >= cols) {
    throw std::out_of_range(element_name(field, i, cols > 1 ? c : -1) + " is outside the record");
  }
}

template <std::size_t N>
double get_real(const std::array<std::uint8_t, N>& b, std::size_t offset) {
  // The decoder gets a bare pointer, so the caller must make sure that six bytes follow the
  // offset.
  return real48_decode(b.data() + offset);
}

template <std::size_t N>
void set_real(std::array<std::uint8_t, N>& b, std::size_t offset, double v, const std::string& name) {
  // The value is encoded into a local buffer first, so a number out of range throws before the
  // record is touched and the old bytes stay.
  Real48Bytes r;
  try {
    r = real48_encode(v);
  } catch (const Real48RangeError& e) {
    // Thrown again with the field's name in front, since the encoder knows only the number.
    throw Real48RangeError(name + ": " + e.what());
  }
  std::copy(r.begin(), r.end(), b.begin() + static_cast<std::ptrdiff_t>(offset));
}

// A string of declared size `size` at `offset`: a length byte beyond the size (a damaged record)
// reads as the full size.
template <std::size_t N>
std::string get_string(const std::array<std::uint8_t, N>& b, std::size_t offset, std::size_t size) {
  // A length byte of 200 in a 15-character field yields 15 characters, so the read stops before
  // the next element.
  std::size_t len = std::min<std::size_t>(b[offset], size);
  return std::string(reinterpret_cast<const char*>(b.data() + offset + 1), len);
}

// Stores s cut to `size` characters; the bytes after it are left as they were.
template <std::size_t N>
void set_string(std::array<std::uint8_t, N>& b, std::size_t offset, std::size_t size, const std::string& s) {
  // Cutting before the cast keeps the length within one byte. Leftover characters of a longer old
  // string do no harm, as get_string stops at the new length.
  std::size_t len = std::min(s.size(), size);
  b[offset] = static_cast<std::uint8_t>(len);
  std::copy_n(reinterpret_cast<const std::uint8_t*>(s.data()), len,
              b.begin() + static_cast<std::ptrdiff_t>(offset + 1));
}

// Each row has 8 columns: RECZAHLE[2][3] lies at 316 + (2 * 8 + 3) * 6 = 430. The indices must be
// checked beforehand, because a negative one would become a huge unsigned number.
constexpr std::size_t grid(std::size_t base, int i, int c, std::size_t element) {
  return base + (static_cast<std::size_t>(i) * 8 + static_cast<std::size_t>(c)) * element;
}

}  // namespace

double EINGABE::RECDATUM(int i) const {
  check_index("RECDATUM", i, 4, 0, 1);
  return get_real(bytes, kRECDATUM + static_cast<std::size_t>(i) * kReal);
}
void EINGABE::set_RECDATUM(int i, double v) {
  check_index("RECDATUM", i, 4, 0, 1);
  set_real(bytes, kRECDATUM + static_cast<std::size_t>(i) * kReal, v, element_name("RECDATUM", i, -1));
}

double EINGABE::RECZEIT() const { return get_real(bytes, kRECZEIT); }
void EINGABE::set_RECZEIT(double v) { set_real(bytes, kRECZEIT, v, "RECZEIT"); }
double EINGABE::RECBREITE() const { return get_real(bytes, kRECBREITE); }
void EINGABE::set_RECBREITE(double v) { set_real(bytes, kRECBREITE, v, "RECBREITE"); }
double EINGABE::RECLAENGE() const { return get_real(bytes, kRECLAENGE); }
void EINGABE::set_RECLAENGE(double v) { set_real(bytes, kRECLAENGE, v, "RECLAENGE"); }
double EINGABE::RECAH() const { return get_real(bytes, kRECAH); }
void EINGABE::set_RECAH(double v) { set_real(bytes, kRECAH, v, "RECAH"); }
double EINGABE::RECFAHRT() const { return get_real(bytes, kRECFAHRT); }
void EINGABE::set_RECFAHRT(double v) { set_real(bytes, kRECFAHRT, v, "RECFAHRT"); }
double EINGABE::RECKURS() const { return get_real(bytes, kRECKURS); }
void EINGABE::set_RECKURS(double v) { set_real(bytes, kRECKURS, v, "RECKURS"); }

std::string EINGABE::RECSTNAME(int i, int c) const {
  check_index("RECSTNAME", i, 2, c, 8);
  // An element spans 16 bytes, but its length byte is no character, hence kName - 1 as the size.
  return get_string(bytes, grid(kRECSTNAME, i, c, kName), kName - 1);
}
void EINGABE::set_RECSTNAME(int i, int c, const std::string& s) {
  check_index("RECSTNAME", i, 2, c, 8);
  set_string(bytes, grid(kRECSTNAME, i, c, kName), kName - 1, s);
}

double EINGABE::RECZAHLE(int i, int c) const {
  check_index("RECZAHLE", i, 5, c, 8);
  return get_real(bytes, grid(kRECZAHLE, i, c, kReal));
}
void EINGABE::set_RECZAHLE(int i, int c, double v) {
  check_index("RECZAHLE", i, 5, c, 8);
  set_real(bytes, grid(kRECZAHLE, i, c, kReal), v, element_name("RECZAHLE", i, c));
}

double EINGABE::RECZAHLA(int i, int c) const {
  check_index("RECZAHLA", i, 5, c, 8);
  return get_real(bytes, grid(kRECZAHLA, i, c, kReal));
}
void EINGABE::set_RECZAHLA(int i, int c, double v) {
  check_index("RECZAHLA", i, 5, c, 8);
  set_real(bytes, grid(kRECZAHLA, i, c, kReal), v, element_name("RECZAHLA", i, c));
}

double EINGABE::RECTEMP(int i, int c) const {
  check_index("RECTEMP", i, 2, c, 8);
  return get_real(bytes, grid(kRECTEMP, i, c, kReal));
}
void EINGABE::set_RECTEMP(int i, int c, double v) {
  check_index("RECTEMP", i, 2, c, 8);
  set_real(bytes, grid(kRECTEMP, i, c, kReal), v, element_name("RECTEMP", i, c));
}

std::int16_t EINGABE::RECLFD() const {
  // The low byte comes first: the bytes FE FF make 0xFFFE, which the signed type reads as -2.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[kRECLFD]) |
                                   static_cast<std::uint16_t>(bytes[kRECLFD + 1] << 8));
}
void EINGABE::set_RECLFD(std::int16_t v) {
  // Going through the unsigned type makes the split into two bytes work alike for negative
  // numbers.
  const auto u = static_cast<std::uint16_t>(v);
  bytes[kRECLFD] = static_cast<std::uint8_t>(u & 0xFF);
  bytes[kRECLFD + 1] = static_cast<std::uint8_t>(u >> 8);
}

// The length byte and 20 characters fill bytes 0 to 20, so RECSSW follows at 21.
std::string ZIREV::RECNAME() const { return get_string(bytes, kRECNAME, 20); }
void ZIREV::set_RECNAME(const std::string& s) { set_string(bytes, kRECNAME, 20, s); }
double ZIREV::RECSSW() const { return get_real(bytes, kRECSSW); }
void ZIREV::set_RECSSW(double v) { set_real(bytes, kRECSSW, v, "RECSSW"); }
double ZIREV::RECDELTA() const { return get_real(bytes, kRECDELTA); }
void ZIREV::set_RECDELTA(double v) { set_real(bytes, kRECDELTA, v, "RECDELTA"); }
double ZIREV::RECMSSW() const { return get_real(bytes, kRECMSSW); }
void ZIREV::set_RECMSSW(double v) { set_real(bytes, kRECMSSW, v, "RECMSSW"); }
double ZIREV::RECMDELTA() const { return get_real(bytes, kRECMDELTA); }
void ZIREV::set_RECMDELTA(double v) { set_real(bytes, kRECMDELTA, v, "RECMDELTA"); }
double ZIREV::RECGROESZE() const { return get_real(bytes, kRECGROESZE); }
void ZIREV::set_RECGROESZE(double v) { set_real(bytes, kRECGROESZE, v, "RECGROESZE"); }

}  // namespace navcore
