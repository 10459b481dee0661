// The twilight window of the planner: the date stepping of its times, one window pass, the
// iteration for a ship at rest and under way, the missing limits, and the observation time typed
// by the user. The window's agreement with the real sky is measured in tests/twilplan.
#include "navcore/twilight.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

namespace feld = navcore::feld;
using navcore::Day;
using navcore::SunMisses;
using navcore::Twilight;
using navcore::WindowPass;

TEST(ZTM, StepsTheTimeAndTheDateByAtMostOneDay) {
  struct Case {
    double z;
    Day from;
    double z_out;
    Day to;
  };
  const Case cases[] = {
      {-0.5, {21, 6, 2024}, 23.5, {20, 6, 2024}},   // the day before
      {25.25, {21, 6, 2024}, 1.25, {22, 6, 2024}},  // the day after
      {24.0, {21, 6, 2024}, 24.0, {21, 6, 2024}},   // exactly 24 stays 24, no date
      {0.0, {21, 6, 2024}, 0.0, {21, 6, 2024}},
      {24.5, {31, 1, 2023}, 0.5, {1, 2, 2023}},  // past the end of a month
      {24.5, {30, 4, 2023}, 0.5, {1, 5, 2023}},
      {-3.0, {1, 3, 2023}, 21.0, {28, 2, 2023}},  // back into February
      {-3.0, {1, 3, 2024}, 21.0, {29, 2, 2024}},  // back into a leap February
      {24.5, {28, 2, 2024}, 0.5, {29, 2, 2024}},  // the leap day follows the 28th
      {24.5, {29, 2, 2024}, 0.5, {1, 3, 2024}},
      {24.5, {28, 2, 2023}, 0.5, {1, 3, 2023}},
      {24.5, {31, 12, 2023}, 0.5, {1, 1, 2024}},     // into the next year
      {-0.25, {1, 1, 2024}, 23.75, {31, 12, 2023}},  // back into the year before
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.z << " h from " << c.from.T << "." << c.from.M << "." << c.from.J);
    double z = c.z;
    Day d = c.from;
    navcore::Z_T_M(z, d);
    EXPECT_DOUBLE_EQ(z, c.z_out);
    EXPECT_EQ(d.T, c.to.T);
    EXPECT_EQ(d.M, c.to.M);
    EXPECT_EQ(d.J, c.to.J);
  }
}

// The date of a damaged document that the documents program restores as stored: a day, month or
// year beyond the range of an integer steps like any other date that has no such day, and is
// never refused (it used to end the program with a run-time error).
TEST(ZTM, ADateNoCalendarHasStepsWithoutARunTimeError) {
  double z = 30.0;
  Day d{1e30, 6, 2024};
  ASSERT_NO_THROW(navcore::Z_T_M(z, d));
  EXPECT_DOUBLE_EQ(z, 6.0);
  EXPECT_EQ(d.T, 1.0);  // past the month's end: the first of the next month
  EXPECT_EQ(d.M, 7.0);

  z = -1.0;
  d = {5, -1e30, 1e30};
  ASSERT_NO_THROW(navcore::Z_T_M(z, d));
  EXPECT_DOUBLE_EQ(z, 23.0);
  EXPECT_EQ(d.T, 4.0);
}

// A ship of the voyage data: date, time of the position, position, speed and course.
navcore::STELVAR voyage(int y, int m, int d, double t, double lat, double lon, double speed = 0, double course = 0) {
  navcore::STELVAR v;
  v.JAHR = y;
  v.MONAT = m;
  v.TAG = d;
  v.ORTSZEIT = t;
  v.BG = lat;
  v.LG = lon;
  v.VS = speed;
  v.RWK = course;
  v.AH = 10;
  return v;
}

double cell(const navcore::STELVAR& v, feld::Cell c) { return feld::at(v.F, c); }

TEST(TwilightWindow, EveningAndMorningLimitsAreOrderedAndAnHourApartAtFiftyNorth) {
  // 50 N 10 W on 21 June 2024: the sun's depression grows by 6 degrees in roughly 45 minutes
  // (evening) and shrinks by as much in the morning; the two limits are one pass of that apart.
  for (Twilight tw : {Twilight::kEvening, Twilight::kMorning}) {
    SCOPED_TRACE(tw == Twilight::kEvening ? "evening" : "morning");
    navcore::STELVAR v = voyage(2024, 6, 21, tw == Twilight::kEvening ? 20.0 : 3.0, 50.0, -10.0);
    const WindowPass w = navcore::twilight_window(v, tw);
    ASSERT_TRUE(w.possible());
    EXPECT_GT(w.t6, 0.0);
    EXPECT_GT(w.t12, 0.0);
    const double earliest = cell(v, feld::kWindowEarliest), latest = cell(v, feld::kWindowLatest);
    EXPECT_GT(latest - earliest, 0.6);
    EXPECT_LT(latest - earliest, 1.2);
    EXPECT_EQ(cell(v, feld::kObservationTime), w.raw[navcore::kEarliestUt]);
    // Zone time: 10 W is zone -1 (UT1 - 1 h).
    EXPECT_EQ(w.zone, -1.0);
    EXPECT_DOUBLE_EQ(cell(v, feld::kZoneTimeEarliest), earliest - 1.0);
    EXPECT_DOUBLE_EQ(cell(v, feld::kZoneTimeLatest), latest - 1.0);
    // The ship at rest: the position of the voyage data.
    EXPECT_EQ(v.F[feld::kDrLatitude][0], 50.0);
    EXPECT_EQ(v.F[feld::kDrLongitude][0], -10.0);
    EXPECT_EQ(v.WT[0], 10.0);
    EXPECT_EQ(v.LT[0], 10.0);
    // The evening window after sunset (about 20:30 UT at 10 W), the morning one before sunrise.
    if (tw == Twilight::kEvening) {
      EXPECT_GT(earliest, 20.5);
      EXPECT_LT(latest, 23.5);
    } else {
      EXPECT_GT(earliest, 1.5);
      EXPECT_LT(latest, 4.5);
    }
  }
}

TEST(TwilightWindow, AMorningWindowBeforeMidnightUtIsNegativeAndShownTheDayBefore) {
  // 150 E: the morning twilight of 10 March (local) is on 9 March UT.
  navcore::STELVAR v = voyage(2023, 3, 10, 0.0, -30.0, 150.0);
  const WindowPass w = navcore::twilight_window(v, Twilight::kMorning);
  ASSERT_TRUE(w.possible());
  const double t = cell(v, feld::kObservationTime);
  EXPECT_LT(t, 0.0);
  EXPECT_GT(t, -6.0);
  const navcore::ShownTime& e = w.shown[navcore::kEarliestUt];
  EXPECT_TRUE(e.stepped);
  EXPECT_DOUBLE_EQ(e.time, t + 24.0);
  EXPECT_EQ(e.day.T, 9);
  EXPECT_EQ(e.day.M, 3);
  EXPECT_DOUBLE_EQ(cell(v, feld::kWindowEarliest), t + 24.0);
  // The zone time (zone +10) is the local morning of the 10th: not stepped.
  EXPECT_FALSE(w.shown[navcore::kEarliestZone].stepped);
  EXPECT_EQ(w.zone, 10.0);
  // The observation time shown reduced, on its own date.
  const navcore::ShownTime o = navcore::observation_time_shown(v);
  EXPECT_TRUE(o.stepped);
  EXPECT_DOUBLE_EQ(o.time, t + 24.0);
  EXPECT_EQ(o.day.T, 9);
}

TEST(TwilightWindow, AnEveningWindowAfterMidnightUtOnTheLastDayOfTheMonthIsDatedTheFirst) {
  // 120 W, 31 October: the evening twilight is after midnight UT, on 1 November.
  navcore::STELVAR v = voyage(2021, 10, 31, 23.0, 40.0, -120.0);
  const WindowPass w = navcore::twilight_window(v, Twilight::kEvening);
  ASSERT_TRUE(w.possible());
  EXPECT_GT(cell(v, feld::kObservationTime), 24.0);
  for (int k : {navcore::kEarliestUt, navcore::kLatestUt}) {
    EXPECT_TRUE(w.shown[static_cast<std::size_t>(k)].stepped);
    EXPECT_EQ(w.shown[static_cast<std::size_t>(k)].day.T, 1);
    EXPECT_EQ(w.shown[static_cast<std::size_t>(k)].day.M, 11);
  }
}

TEST(TwilightWindow, WithoutNauticalTwilightTheMissingLimitIsMarkedNotPossible) {
  // 56 N in midsummer: the sun's lowest is 10.6 degrees below the horizon (at 54 N it reaches
  // -12.56, so the window is whole there).
  {
    navcore::STELVAR v = voyage(2024, 6, 21, 21.0, 56.0, 0.0);
    const WindowPass w = navcore::twilight_window(v, Twilight::kEvening);
    ASSERT_TRUE(w.possible());
    EXPECT_EQ(w.t12, 0.0);
    EXPECT_EQ(w.misses12, SunMisses::kStaysAbove);
    EXPECT_TRUE(w.latest_missing(Twilight::kEvening));
    EXPECT_EQ(cell(v, feld::kWindowLatest), navcore::kNoLimit);
    EXPECT_EQ(cell(v, feld::kZoneTimeLatest), navcore::kNoLimit);
    EXPECT_GT(cell(v, feld::kWindowEarliest), 20.0);  // the -6 degrees time stands
    EXPECT_EQ(cell(v, feld::kObservationTime), w.raw[navcore::kEarliestUt]);
  }
  {
    navcore::STELVAR v = voyage(2024, 6, 21, 21.0, 54.0, 0.0);
    const WindowPass w = navcore::twilight_window(v, Twilight::kEvening);
    EXPECT_GT(w.t12, 0.0);
    EXPECT_GT(cell(v, feld::kWindowLatest), cell(v, feld::kWindowEarliest));
  }
}

TEST(TwilightWindow, AMorningWithoutNauticalTwilightInEastLongitudesKeepsTheUnreducedCivilTime) {
  // 58 N 150 E, 21 June: the morning's -6 degrees time is about 1.6 h local, 8.4 h before midnight
  // UT. Reduced to 0..24 it would be the next day's twilight, 24 h off; under way, the passes
  // then swung between the two days.
  for (double speed : {0.0, 20.0}) {
    SCOPED_TRACE(speed);
    navcore::STELVAR v = voyage(2024, 6, 21, 0.0, 58.0, 150.0, speed, 90.0);
    std::vector<double> times;
    navcore::WindowObserver o;
    o.after_pass = [&](const WindowPass& p) { times.push_back(p.raw[navcore::kLatestUt]); };
    const WindowPass w = navcore::twilight_window(v, Twilight::kMorning, o);
    ASSERT_TRUE(w.possible());
    EXPECT_EQ(w.t12, 0.0);
    EXPECT_TRUE(w.earliest_missing(Twilight::kMorning));
    EXPECT_EQ(cell(v, feld::kWindowEarliest), navcore::kNoLimit);
    EXPECT_EQ(cell(v, feld::kZoneTimeEarliest), navcore::kNoLimit);
    const double t = cell(v, feld::kObservationTime);
    EXPECT_EQ(t, w.raw[navcore::kLatestUt]);
    EXPECT_LT(t, -7.0);
    EXPECT_GT(t, -10.0);
    EXPECT_DOUBLE_EQ(cell(v, feld::kWindowLatest), t + 24.0);
    // The passes settle: the last two agree within a second.
    ASSERT_EQ(times.size(), static_cast<std::size_t>(navcore::kWindowPasses));
    EXPECT_LT(std::fabs(times[10] - times[9]) * 3600.0, 1.0);
  }
}

TEST(TwilightWindow, NoWindowWhenTheSunStaysAboveOrBelowSixDegrees) {
  struct Case {
    int month;
    double lat;
    SunMisses misses;
  };
  // 70 N in midsummer: the sun stays above -6 degrees; 80 N in midwinter: below it all day.
  const Case cases[] = {{6, 70.0, SunMisses::kStaysAbove}, {12, 80.0, SunMisses::kStaysBelow}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lat);
    for (Twilight tw : {Twilight::kEvening, Twilight::kMorning}) {
      int passes = 0;
      navcore::WindowObserver o;
      o.after_pass = [&](const WindowPass&) { ++passes; };
      navcore::STELVAR v = voyage(2024, c.month, 21, 12.0, c.lat, 20.0);
      const WindowPass w = navcore::twilight_window(v, tw, o);
      EXPECT_FALSE(w.possible());
      EXPECT_EQ(w.misses6, c.misses);
      EXPECT_EQ(passes, 1);  // the first pass ends the iteration
    }
  }
}

TEST(TwilightWindow, UnderWayThePositionIsReckonedToTheObservationTime) {
  // 20 kn on 270 from 12:00 UT; the evening window some 8 hours later.
  navcore::STELVAR v = voyage(2022, 9, 1, 12.0, 45.0, -30.0, 20.0, 270.0);
  std::vector<double> times;
  navcore::WindowObserver o;
  o.after_pass = [&](const WindowPass& p) { times.push_back(p.raw[navcore::kEarliestUt]); };
  navcore::twilight_window(v, Twilight::kEvening, o);
  const double t = cell(v, feld::kObservationTime);
  const double run_nm = (t - 12.0) * 20.0;
  EXPECT_GT(run_nm, 100.0);
  EXPECT_NEAR(v.F[feld::kDrLatitude][0], 45.0, 1e-9);  // a course of 270: along the parallel
  EXPECT_NEAR(v.F[feld::kDrLongitude][0], -30.0 - run_nm / 60.0 / std::cos(45.0 * M_PI / 180.0), 1e-4);
  EXPECT_EQ(v.N[1][0], 'W');
  // The estimate moves by minutes on the first passes and settles: the last two agree to a
  // hundredth of a second.
  EXPECT_GT(std::fabs(times[1] - times[0]) * 60.0, 1.0);
  EXPECT_LT(std::fabs(times[10] - times[9]) * 3600.0, 0.01);
}

TEST(TypedObservationTime, TakenOnTheWindowsDate) {
  // A window on the day before the voyage date (a morning at 150 E): a typed 22:30 is 1.5 h
  // before midnight UT of the voyage date, not 22.5 h after it.
  navcore::STELVAR before = voyage(2023, 3, 10, 0.0, -30.0, 150.0);
  const WindowPass wb = navcore::twilight_window(before, Twilight::kMorning);
  ASSERT_LT(wb.raw[navcore::kEarliestUt], 0.0);
  const double typed = wb.shown[navcore::kEarliestUt].time + 0.25;  // a quarter hour into the window
  EXPECT_DOUBLE_EQ(navcore::typed_observation_time(wb, Twilight::kMorning, typed), typed - 24.0);

  // A window on the day after (an evening at 120 W).
  navcore::STELVAR after = voyage(2021, 10, 31, 23.0, 40.0, -120.0);
  const WindowPass wa = navcore::twilight_window(after, Twilight::kEvening);
  ASSERT_GT(wa.raw[navcore::kEarliestUt], 24.0);
  EXPECT_DOUBLE_EQ(navcore::typed_observation_time(wa, Twilight::kEvening, 1.5), 25.5);

  // A window on the voyage date.
  navcore::STELVAR same = voyage(2024, 6, 21, 20.0, 50.0, -10.0);
  const WindowPass ws = navcore::twilight_window(same, Twilight::kEvening);
  EXPECT_DOUBLE_EQ(navcore::typed_observation_time(ws, Twilight::kEvening, 21.5), 21.5);
  EXPECT_DOUBLE_EQ(navcore::typed_observation_time(ws, Twilight::kEvening, 7.5), 7.5);  // nearest is this day

  // A window across midnight UT (23:45 to 00:30 of the next day): a time after midnight is on the
  // next day, one before it on this one.
  WindowPass across;
  across.t6 = across.t12 = 1.0;
  across.raw = {23.75, 23.75, 24.5, 24.5};
  EXPECT_DOUBLE_EQ(navcore::typed_observation_time(across, Twilight::kEvening, 0.25), 24.25);
  EXPECT_DOUBLE_EQ(navcore::typed_observation_time(across, Twilight::kEvening, 23.9), 23.9);

  // The observation time typed and reckoned: the position moves with it.
  navcore::STELVAR moving = voyage(2024, 6, 21, 20.0, 50.0, -10.0, 12.0, 0.0);
  navcore::twilight_window(moving, Twilight::kEvening);
  navcore::set_observation_time(moving, 22.0);
  EXPECT_EQ(cell(moving, feld::kObservationTime), 22.0);
  EXPECT_NEAR(moving.F[feld::kDrLatitude][0], 50.0 + 2.0 * 12.0 / 60.0, 1e-9);
}

}  // namespace
