#include "navcore/load.h"

#include <gtest/gtest.h>

#include "navcore/datafile.h"
#include "tests/support/temp_dir.h"

namespace feld = navcore::feld;

namespace {

using navcore::D_LESEN;
using navcore::EINGABE;
using navcore::EINGDSTYP;
using navcore::STELVAR;

struct Loaded {
  STELVAR v;
  int READDISK = -1;
  char ELLIPZ = '-';
  int ASL = -1;
};

Loaded load(char menue, const EINGABE& doc) {
  Loaded r;
  r.v.MENUE = menue;
  r.v.DATEINAME = "SONNEDAT.DAT";
  r.v.EINGABEDATEN = doc;
  D_LESEN(r.v, r.READDISK, r.ELLIPZ, r.ASL);
  return r;
}

// The voyage data of a document, as the ring step writes them.
EINGABE voyage_document() {
  EINGABE d;
  d.set_RECLFD(1);
  d.set_RECDATUM(0, 3);
  d.set_RECDATUM(1, 2);
  d.set_RECDATUM(2, 1995);
  d.set_RECZEIT(14.75);
  d.set_RECBREITE(-54.25);
  d.set_RECLAENGE(-10.5);
  d.set_RECFAHRT(12);
  d.set_RECKURS(270);
  d.set_RECAH(17);
  return d;
}

TEST(Load, FreshFileIsANewInputWithZerosInTheMask) {
  test_support::TempDir dir;
  navcore::create_data_file(dir / "SONNEDAT.DAT");
  EINGABE doc;
  ASSERT_EQ(navcore::find_latest_document(dir / "SONNEDAT.DAT", doc), 0);
  for (char menue : {'S', 'F', 'K', 'M', 'A'}) {
    SCOPED_TRACE(menue);
    Loaded r;
    r.v.MENUE = menue;
    r.v.DATEINAME = "SONNEDAT.DAT";
    r.v.EINGABEDATEN = doc;
    r.v.STELO_EING[14] = "12.5";  // the configured height of eye
    r.v.WT.fill(10.0);
    r.v.LT.fill(10.0);
    D_LESEN(r.v, r.READDISK, r.ELLIPZ, r.ASL);
    EXPECT_EQ(r.ASL, 0);
    EXPECT_EQ(r.READDISK, 2);
    // Zeros, but the height of eye: the empty record holds none, the configured one stays.
    const EINGDSTYP want = {" 0", " 0",  "   0",  " 0", " 0",  " 0",  " 0",  " 0.00",
                            "N",  "  0", " 0.00", "E",  "0.0", "0.0", "12.5"};
    EXPECT_EQ(r.v.STELO_EING, want);
    // No sight that nobody took: the rows stay empty, the temperatures 10 degC.
    for (const auto& row : r.v.SON_EING) EXPECT_EQ(row, navcore::EINGSOND{});
    EXPECT_EQ(r.v.WT[0], 10.0);
    EXPECT_EQ(r.v.LT[0], 10.0);
  }
}

TEST(Load, VoyageFieldsOfADocument) {
  Loaded r = load('S', voyage_document());
  // A negative latitude and longitude show as their magnitudes with S and W.
  const EINGDSTYP want = {" 3", " 2",  "1995",  "14", "45",   " 0",    "54",  "15.00",
                          "S",  " 10", "30.00", "W",  "12.0", "270.0", "17.0"};
  EXPECT_EQ(r.v.STELO_EING, want);
}

TEST(Load, MinutesThatRoundToSixtyCarryIntoTheDegrees) {
  // A stored position a few thousandths of a minute short of a whole degree shows as that degree,
  // not as 54 ° 60.00 (which the mask would then refuse as out of range).
  EINGABE d = voyage_document();
  d.set_RECBREITE(-(54.0 + 59.997 / 60.0));
  d.set_RECLAENGE(9.0 + 59.9951 / 60.0);
  Loaded r = load('S', d);
  EXPECT_EQ(r.v.STELO_EING[6], "55");
  EXPECT_EQ(r.v.STELO_EING[7], " 0.00");
  EXPECT_EQ(r.v.STELO_EING[8], "S");
  EXPECT_EQ(r.v.STELO_EING[9], " 10");
  EXPECT_EQ(r.v.STELO_EING[10], " 0.00");
  // Just below the half hundredth the minutes stay.
  d.set_RECBREITE(54.0 + 59.994 / 60.0);
  r = load('S', d);
  EXPECT_EQ(r.v.STELO_EING[6], "54");
  EXPECT_EQ(r.v.STELO_EING[7], "59.99");
}

TEST(Load, TimesWhoseSecondsRoundUpCarryIntoTheHour) {
  EINGABE d = voyage_document();
  d.set_RECZEIT(9.0 + 59.0 / 60.0 + 59.8 / 3600.0);  // 9 h 59 min 59.8 s
  d.set_RECZAHLA(3, 2, 1);                           // two sights
  d.set_RECZAHLE(0, 0, 11.0 - 0.3 / 3600.0);         // 0.3 s before 11 h
  d.set_RECZAHLE(0, 1, 12.5);
  Loaded r = load('S', d);
  EXPECT_EQ(r.v.STELO_EING[3], "10");
  EXPECT_EQ(r.v.STELO_EING[4], " 0");
  EXPECT_EQ(r.v.STELO_EING[5], " 0");
  EXPECT_EQ(r.v.SON_EING[0][0], "11");
  EXPECT_EQ(r.v.SON_EING[0][1], " 0");
  EXPECT_EQ(r.v.SON_EING[0][2], " 0");
  EXPECT_EQ(r.v.SON_EING[1][0], "12");
  EXPECT_EQ(r.v.SON_EING[1][1], "30");
}

// A sun document with four sights, one line erased, and an error ellipse, filled as the sun
// program stores it.
EINGABE sun_document() {
  EINGABE d = voyage_document();
  for (int c = 0; c < 8; ++c) {
    d.set_RECTEMP(0, c, 10.0 + c);
    d.set_RECTEMP(1, c, -5.5);
    d.set_RECSTNAME(0, c, "line " + std::to_string(c));
    d.set_RECSTNAME(1, c, "sun " + std::to_string(c));
    d.set_RECZAHLE(0, c, 8.0 + c * 0.25);
    d.set_RECZAHLE(1, c, 20.5 + c);
    d.set_RECZAHLA(0, c, 100.0 + c);
    d.set_RECZAHLA(1, c, 0.01 * c);
    d.set_RECZAHLA(4, c, -0.001 * c);
  }
  d.set_RECZAHLA(2, 0, -54.5);  // dead-reckoning position at the last sight
  d.set_RECZAHLA(2, 1, 11.0);
  d.set_RECZAHLA(2, 2, -54.4);  // fix
  d.set_RECZAHLA(2, 3, 11.1);
  d.set_RECZAHLA(2, 4, 1.5);  // circle error radius
  d.set_RECZAHLA(2, 5, 9.0);  // time of the last sight
  d.set_RECZAHLA(3, 0, 45.0);
  d.set_RECZAHLA(3, 1, 7.5);
  d.set_RECZAHLA(3, 2, 4);    // ASL
  d.set_RECZAHLA(3, 3, 1);    // STLEX
  d.set_RECZAHLE(4, 0, 2.5);  // ellipse a, b, gamma
  d.set_RECZAHLE(4, 1, 1.25);
  d.set_RECZAHLE(4, 2, 30.0);
  return d;
}

TEST(Load, SunDocumentIntoTheBodyTableAndTheSightMask) {
  Loaded r = load('S', sun_document());
  const STELVAR& v = r.v;
  EXPECT_EQ(r.READDISK, 1);
  EXPECT_EQ(r.ASL, 4);
  EXPECT_EQ(r.ELLIPZ, 'J');
  EXPECT_EQ(v.STLEX, 1);
  for (int c = 0; c <= 4; ++c) {
    SCOPED_TRACE(c);
    const auto u = static_cast<std::size_t>(c);
    EXPECT_EQ(v.WT[u], 10.0 + c);
    EXPECT_EQ(v.LT[u], -5.5);
    EXPECT_EQ(v.SN[u], "line " + std::to_string(c));
    EXPECT_EQ(v.ST_NAMEE[u], "sun " + std::to_string(c));
    EXPECT_EQ(v.F[feld::kSextantAltitude][u], 20.5 + c);
    if (c < 4) {
      EXPECT_EQ(v.F[feld::kTime][u], 8.0 + c * 0.25);
    }
    // The active lines 0..ASL - STLEX.
    if (c <= 3) {
      EXPECT_EQ(v.F[feld::kAzimuth][u], 100.0 + c);
      EXPECT_NEAR(v.F[feld::kIntercept][u], 0.01 * c, 1e-12);
      EXPECT_NEAR(v.F[feld::kResidual][u], -0.001 * c, 1e-12);
    }
  }
  EXPECT_EQ(v.F[feld::kAzimuth][4], 0.0);  // the erased line's slot is not loaded
  EXPECT_EQ(v.F[feld::kTime][4], 9.0);     // the last sight's time from the result cells
  EXPECT_EQ(v.WT[5], 0.0);                 // columns after the last sight are not loaded
  // Position at the last sight, the least-squares fix in column 0 and the ellipse.
  EXPECT_EQ(v.F[feld::kDrLatitude][4], -54.5);
  EXPECT_EQ(v.F[feld::kDrLongitude][4], 11.0);
  EXPECT_EQ(v.N[0][4], 'S');
  EXPECT_EQ(v.N[1][4], 'E');
  EXPECT_NEAR(v.F[feld::kFixLatitude][0], -54.4, 1e-9);
  EXPECT_NEAR(v.F[feld::kFixLongitude][0], 11.1, 1e-9);
  EXPECT_EQ(v.F[feld::kErrorFigures][0], 1.5);
  EXPECT_EQ(v.F[feld::kFixDirection][0], 45.0);
  EXPECT_EQ(v.F[feld::kFixDistance][0], 7.5);
  EXPECT_EQ(feld::at(v.F, feld::kAxisA), 2.5);
  EXPECT_EQ(feld::at(v.F, feld::kAxisB), 1.25);
  EXPECT_EQ(feld::at(v.F, feld::kGamma), 30.0);
  EXPECT_EQ(v.F[feld::kFixLatitude][3], 0.0);
  // Sight row 2: 8.5 h, 22.5 degrees = 22 and 30.00, water 12.00, air -5.50.
  const navcore::EINGSOND row = {" 8", "30", " 0", "22", "30.00", "12.00", "-5.50"};
  EXPECT_EQ(v.SON_EING[2], row);
  EXPECT_EQ(v.SON_EING[5], navcore::EINGSOND{});
}

TEST(Load, TwoLineDocumentHasItsFixInColumnThreeAndNoEllipse) {
  EINGABE d = sun_document();
  d.set_RECZAHLA(3, 2, 1);
  d.set_RECZAHLA(3, 3, 0);
  Loaded r = load('S', d);
  EXPECT_EQ(r.ASL, 1);
  EXPECT_EQ(r.ELLIPZ, '-');  // unchanged
  EXPECT_NEAR(r.v.F[feld::kFixLatitude][3], -54.4, 1e-9);
  EXPECT_NEAR(r.v.F[feld::kFixLongitude][3], 11.1, 1e-9);
  EXPECT_EQ(r.v.F[feld::kErrorFigures][3], 1.5);
  EXPECT_EQ(r.v.F[feld::kFixLatitude][0], 0.0);
}

TEST(Load, StarDocumentShowsTheMinutesAndSecondsAfterTheVoyageTime) {
  EINGABE d = sun_document();
  d.set_RECZAHLA(3, 2, 2);
  d.set_RECZAHLA(3, 3, 0);
  d.set_RECZEIT(8.0);
  d.set_RECZAHLE(0, 1, 8.0 + 12.0 / 60.0 + 30.0 / 3600.0);
  d.set_RECZAHLE(1, 1, 35.75);
  Loaded r = load('F', d);
  const navcore::EINGSTD row = {"sun 1", "12", "30", "35", "45.00"};
  EXPECT_EQ(r.v.STD_EING[1], row);
  EXPECT_EQ(r.v.SON_EING[1], navcore::EINGSOND{});
  EXPECT_NEAR(r.v.F[feld::kTime][1], 8.0 + 12.0 / 60.0 + 30.0 / 3600.0, 1e-9);  // 39-bit file reals
}

TEST(Load, CompassDocumentBringsBackTheReadingsAndTheObject) {
  EINGABE d = voyage_document();
  d.set_RECZAHLE(0, 0, 12.34);   // gyro course
  d.set_RECZAHLE(0, 1, 359.5);   // gyro bearing
  d.set_RECZAHLE(0, 2, 123.25);  // compass course
  d.set_RECZAHLE(0, 3, -1.25);   // variation
  d.set_RECZAHLE(0, 4, 14.9);
  d.set_RECZAHLA(0, 0, 120.0);
  d.set_RECZAHLA(0, 5, 2.5);
  d.set_RECZAHLA(1, 0, 0.75);
  d.set_RECZAHLA(1, 1, 2);
  d.set_RECSTNAME(0, 0, "Sirius");
  Loaded r = load('K', d);
  const STELVAR& v = r.v;
  EXPECT_EQ(r.READDISK, 2);  // compass documents hold no count of sights
  EXPECT_NEAR(feld::at(v.F, feld::kGyroCourse), 12.34, 1e-9);
  EXPECT_EQ(feld::at(v.F, feld::kGyroBearing), 359.5);
  EXPECT_EQ(feld::at(v.F, feld::kCompassCourse), 123.25);
  EXPECT_EQ(feld::at(v.F, feld::kVariation), -1.25);
  EXPECT_EQ(feld::at(v.F, feld::kTrueAzimuth), 120.0);
  EXPECT_EQ(feld::at(v.F, feld::kDeviation), 2.5);
  EXPECT_EQ(feld::at(v.F, feld::kSpeedErrorCorrection), 0.75);
  // Readings in the order gyro course, compass course, gyro bearing, variation, each in at most
  // five characters with as many decimals as fit.
  const navcore::KPDATEN want = {"12.34", "123.3", "359.5", "-1.25"};
  EXPECT_EQ(v.EINGABEKPDATEN, want);
  EXPECT_EQ(v.FALL, '2');
  EXPECT_EQ(v.SN[0], "Sirius");

  // Object 0 (never chosen) and a number outside 1..8 leave FALL as it was.
  for (double object : {0.0, 9.0, -1.0}) {
    d.set_RECZAHLA(1, 1, object);
    Loaded k;
    k.v.MENUE = 'K';
    k.v.FALL = '5';
    k.v.EINGABEDATEN = d;
    D_LESEN(k.v, k.READDISK, k.ELLIPZ, k.ASL);
    EXPECT_EQ(k.v.FALL, '5') << object;
    EXPECT_EQ(k.v.SN[0], "") << object;
  }
}

// A compass document keeps no sights: the cells the sight results share with it (the time of
// the last sight, RECZAHLA[2][5], which it never fills) must not overwrite its bearing's time,
// and each reading comes back as the shortest text of the stored value, reload after reload.
TEST(Load, CompassDocumentKeepsTheBearingTimeAndTheReadingsAsTyped) {
  EINGABE d = voyage_document();
  d.set_RECZAHLE(0, 0, 12.3);   // gyro course
  d.set_RECZAHLE(0, 1, 100);    // gyro bearing
  d.set_RECZAHLE(0, 2, 7.05);   // compass course
  d.set_RECZAHLE(0, 3, -2);     // variation
  d.set_RECZAHLE(0, 4, 14.9);   // the bearing's time
  d.set_RECZAHLA(0, 0, 101.5);  // Zn
  d.set_RECZAHLA(1, 0, 0.75);   // SEC
  d.set_RECZAHLA(1, 1, 1);
  const Loaded r = load('K', d);
  EXPECT_NEAR(feld::at(r.v.F, feld::kBearingTime), 14.9, 1e-9);
  EXPECT_EQ(feld::at(r.v.F, feld::kTrueAzimuth), 101.5);
  EXPECT_EQ(feld::at(r.v.F, feld::kSpeedErrorCorrection), 0.75);
  const navcore::KPDATEN want = {"12.3", "7.05", "100", "-2"};
  EXPECT_EQ(r.v.EINGABEKPDATEN, want);
  EXPECT_EQ(r.v.FALL, '1');
}

TEST(Load, PlannerDocumentsOnlyHandBackTheCount) {
  EINGABE d = voyage_document();
  d.set_RECZAHLA(3, 2, 245.4);  // the planner keeps an azimuth in this cell
  d.set_RECZAHLA(0, 0, 77.0);
  Loaded r = load('M', d);
  EXPECT_EQ(r.ASL, 245);
  EXPECT_EQ(r.READDISK, 1);
  EXPECT_EQ(r.v.F[feld::kAzimuth][0], 0.0);
}

TEST(Load, DamagedSightCountsAreReportedBeforeAnythingChanges) {
  struct Case {
    double asl, stlex;
  };
  const Case cases[] = {{8, 0}, {-1, 0}, {7.5, 0}, {1e30, 0}, {3, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "ASL " << c.asl << " STLEX " << c.stlex);
    EINGABE d = sun_document();
    d.set_RECZAHLA(3, 2, c.asl);
    d.set_RECZAHLA(3, 3, c.stlex);
    STELVAR v;
    v.MENUE = 'S';
    v.DATEINAME = "SONNEDAT.DAT";
    v.EINGABEDATEN = d;
    v.STELO_EING[0] = "untouched";
    int READDISK = 7, ASL = 3;
    char ELLIPZ = '-';
    try {
      D_LESEN(v, READDISK, ELLIPZ, ASL);
      ADD_FAILURE() << "no error";
    } catch (const navcore::DataFileDamaged& e) {
      EXPECT_NE(std::string(e.what()).find("SONNEDAT.DAT"), std::string::npos) << e.what();
    }
    EXPECT_EQ(v.STELO_EING[0], "untouched");
    EXPECT_EQ(READDISK, 7);
    EXPECT_EQ(ASL, 3);
  }
}

}  // namespace
