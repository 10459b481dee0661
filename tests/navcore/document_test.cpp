/*
 * Checks the two byte-array records, EINGABE and ZIREV, from both sides: setters are verified by
 * decoding raw bytes at fixed offsets, getters by reading back what was set or planted there.
 * Numbers are stored as six-byte reals and names as a length byte followed by characters. The
 * remaining cases cover damaged bytes, unrepresentable numbers and bad indexes, where a call must
 * clamp or throw instead of reaching neighbouring fields.
 */
#include "navcore/document.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "navcore/real48.h"

namespace {

using navcore::EINGABE;
using navcore::real48_decode;
using navcore::Real48RangeError;
using navcore::ZIREV;

// The offsets of the record layout, written out here from the format table so that a wrong
// offset in the accessors shows.
TEST(Document, RealsLieAtTheirOffsets) {
  EINGABE d;
  struct Case {
    const char* field;
    std::size_t offset;
    double value;
  };
  // The values are whole numbers or binary fractions such as 14.75, which the six-byte real holds
  // exactly, so the comparisons below need no tolerance.
  d.set_RECDATUM(0, 15);
  d.set_RECDATUM(2, 1995);
  d.set_RECZEIT(14.75);
  d.set_RECBREITE(-54.25);
  d.set_RECLAENGE(10.5);
  d.set_RECAH(17);
  d.set_RECFAHRT(12);
  d.set_RECKURS(270);
  d.set_RECZAHLE(0, 0, 9.5);
  // Tables are stored row by row with eight six-byte reals to a row, so [4][2] is element 4 * 8 +
  // 2 = 34, at byte 316 + 204 = 520.
  d.set_RECZAHLE(4, 2, 33.5);
  d.set_RECZAHLA(2, 3, 12.5);
  d.set_RECZAHLA(4, 7, -0.125);
  d.set_RECTEMP(1, 7, 22.5);
  const Case cases[] = {
      {"RECDATUM[0]", 0, 15},
      {"RECDATUM[2]", 12, 1995},
      {"RECZEIT", 24, 14.75},
      {"RECBREITE", 30, -54.25},
      {"RECLAENGE", 36, 10.5},
      {"RECAH", 42, 17},
      {"RECFAHRT", 48, 12},
      {"RECKURS", 54, 270},
      {"RECZAHLE[0][0]", 316, 9.5},
      {"RECZAHLE[4][2]", 316 + 34 * 6, 33.5},
      {"RECZAHLA[2][3]", 556 + 19 * 6, 12.5},
      {"RECZAHLA[4][7]", 556 + 39 * 6, -0.125},
      {"RECTEMP[1][7]", 796 + 15 * 6, 22.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_EQ(real48_decode(d.bytes.data() + c.offset), c.value);
  }
  // And back through the getters.
  EXPECT_EQ(d.RECDATUM(2), 1995);
  EXPECT_EQ(d.RECBREITE(), -54.25);
  EXPECT_EQ(d.RECZAHLA(2, 3), 12.5);
  EXPECT_EQ(d.RECTEMP(1, 7), 22.5);
  EXPECT_EQ(d.RECDATUM(3), 0);  // never written
}

TEST(Document, MarkIsALittleEndianWordAtTheEnd) {
  EINGABE d;
  d.set_RECLFD(1);
  EXPECT_EQ(d.bytes[892], 0x01);
  EXPECT_EQ(d.bytes[893], 0x00);
  // The low byte comes first, so FE FF is the word 0xFFFE, which reads as -2 only if the getter
  // treats it as signed.
  d.bytes[892] = 0xFE;
  d.bytes[893] = 0xFF;
  EXPECT_EQ(d.RECLFD(), -2);
}

TEST(Document, NamesAreCutToFifteenAndReadSafelyWhenDamaged) {
  EINGABE d;
  // A non-zero fill makes any byte written outside the intended name slot visible.
  d.bytes.fill(0xAA);
  d.set_RECSTNAME(1, 7, "Sirius");
  const std::size_t at = 60 + (8 + 7) * 16;  // 300
  EXPECT_EQ(d.bytes[at], 6);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&d.bytes[at + 1]), 6), "Sirius");
  EXPECT_EQ(d.RECSTNAME(1, 7), "Sirius");

  d.set_RECSTNAME(0, 0, "a name of twenty chars");
  EXPECT_EQ(d.RECSTNAME(0, 0), "a name of twent");
  EXPECT_EQ(d.bytes[60 + 16], 0xAA);  // the next name is not touched

  // A length byte beyond the declared 15 reads 15 characters and no more.
  d.bytes[at] = 200;
  EXPECT_EQ(d.RECSTNAME(1, 7).size(), 15u);
  EXPECT_EQ(d.RECSTNAME(1, 7).substr(0, 6), "Sirius");
}

TEST(Document, ValuesTheFileCannotHoldAreRefusedWithTheFieldNamed) {
  EINGABE d;
  const auto before = d.bytes;
  struct Case {
    const char* field;
    void (*set)(EINGABE&, double);
  };
  const Case cases[] = {
      {"RECZAHLE[4][2]", [](EINGABE& e, double x) { e.set_RECZAHLE(4, 2, x); }},
      {"RECBREITE", [](EINGABE& e, double x) { e.set_RECBREITE(x); }},
      {"RECTEMP[0][5]", [](EINGABE& e, double x) { e.set_RECTEMP(0, 5, x); }},
      {"RECDATUM[1]", [](EINGABE& e, double x) { e.set_RECDATUM(1, x); }},
  };
  for (const auto& c : cases) {
    // 1e300 is finite but beyond the exponent range of the six-byte real, so a check for infinity
    // and NaN alone would not pass.
    for (double bad : {std::numeric_limits<double>::infinity(), std::nan(""), 1e300}) {
      SCOPED_TRACE(testing::Message() << c.field << " " << bad);
      try {
        c.set(d, bad);
        ADD_FAILURE() << "no error";
      } catch (const Real48RangeError& e) {
        EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
      }
    }
  }
  // A refused value must leave the whole record as it was, with no partly written field.
  EXPECT_EQ(d.bytes, before);
}

TEST(Document, IndexesOutsideTheRecordAreRefused) {
  EINGABE d;
  EXPECT_THROW(d.RECZAHLE(5, 0), std::out_of_range);
  // Column 8 of row 0 would fall on row 1, column 0, still inside the record, so each index needs
  // its own bound.
  EXPECT_THROW(d.RECZAHLA(0, 8), std::out_of_range);
  EXPECT_THROW(d.set_RECTEMP(2, 0, 1.0), std::out_of_range);
  EXPECT_THROW(d.RECSTNAME(2, 0), std::out_of_range);
  EXPECT_THROW(d.RECDATUM(4), std::out_of_range);
  EXPECT_THROW(d.set_RECSTNAME(0, -1, "x"), std::out_of_range);
}

TEST(Document, StarRecordLayout) {
  ZIREV z;
  z.set_RECNAME("Alpha Centauri and more");  // cut to 20
  z.set_RECSSW(14.5);
  z.set_RECDELTA(-60.75);
  z.set_RECMSSW(-0.5);
  z.set_RECMDELTA(0.75);
  z.set_RECGROESZE(-0.25);
  // The name takes 1 + 20 bytes, so the first real starts at 21 and the others follow every six
  // bytes.
  EXPECT_EQ(z.bytes[0], 20);
  EXPECT_EQ(z.RECNAME(), "Alpha Centauri and m");
  EXPECT_EQ(real48_decode(z.bytes.data() + 21), 14.5);
  EXPECT_EQ(real48_decode(z.bytes.data() + 27), -60.75);
  EXPECT_EQ(real48_decode(z.bytes.data() + 33), -0.5);
  EXPECT_EQ(real48_decode(z.bytes.data() + 39), 0.75);
  EXPECT_EQ(real48_decode(z.bytes.data() + 45), -0.25);
  z.bytes[0] = 255;
  EXPECT_EQ(z.RECNAME().size(), 20u);
  EXPECT_THROW(z.set_RECDELTA(std::nan("")), Real48RangeError);
}

}  // namespace
