/*
 * Checks that events sent into a fake backend come out of uikit's Mouse as driver units, text
 * cells, button states and press counts. Each test feeds the backend, which the driver reads, and
 * then asks the wrapper; a few look at the driver or the backend's poll count directly. Two
 * coordinate systems run side by side: driver units start at 0, text cells at 1, and MXDIV and
 * MYDIV convert between them. M_INIT has to run before the readings, so the fixture calls it in
 * its constructor.
 */
#include "uikit/mouse.h"

#include <gtest/gtest.h>

#include "tests/platform/fake_backend.h"

namespace {

using platform::MouseEvent;
using Kind = platform::MouseEvent::Kind;
using testing_support::FakeBackend;
using uikit::Mouse;

class MouseTest : public ::testing::Test {
 protected:
  MouseTest() { m.M_INIT(); }
  void move_to_units(int x, int y) { backend.send({Kind::Move, x, y, 0}); }
  // Goes to the first unit of a cell: column 10, row 5 becomes 72,32.
  void move_to_cell(int c, int r) { move_to_units(8 * (c - 1), 8 * (r - 1)); }
  // The order of these three members matters: driver is built from backend and m from driver.
  FakeBackend backend;
  platform::MouseDriver driver{backend, true};
  Mouse m{driver};
};

TEST_F(MouseTest, InitFindsTheDriver) {
  EXPECT_TRUE(m.M_DA());
  EXPECT_TRUE(m.MAUS_VORHANDEN);
  EXPECT_FALSE(m.VSBLMOUSE);
  EXPECT_EQ(m.MXDIV, 8);
  EXPECT_EQ(m.MYDIV, 8);
  int status = 0, buttons = 0;
  m.MSTATUS(status, buttons);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(buttons, 3);
}

TEST_F(MouseTest, DriverUnitsToTextCells) {
  struct Case {
    int x, y, col, row;
  };
  // A cell is the unit div 8 plus 1: 639 gives 79 + 1 = 80, and 7 still lies in cell 1 while 8
  // opens cell 2.
  const Case cases[] = {
      {639, 199, 80, 25}, {0, 0, 1, 1}, {7, 7, 1, 1}, {8, 8, 2, 2}, {72, 32, 10, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    move_to_units(c.x, c.y);
    int x = 0, y = 0, b = -1;
    m.MXYBUTT(x, y, b);
    EXPECT_EQ(x, c.col);
    EXPECT_EQ(y, c.row);
    EXPECT_EQ(b, 0);
    m.MXYBUT(x, y, b);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
  }
  // A graphics mode's cell size: 640 x 480 in cells of 8 x 19.
  driver.set_screen_size(640, 480);
  m.MYDIV = 19;
  move_to_units(639, 479);
  int x = 0, y = 0, b = 0;
  m.MXYBUTT(x, y, b);
  EXPECT_EQ(x, 80);
  EXPECT_EQ(y, 26);  // 479 div 19 + 1: the row below the last full one
}

// Shows do not nest: one hide undoes two of them, and one show undoes two hides.
TEST_F(MouseTest, ShowTwiceHideOnceLeavesThePointerHidden) {
  m.MSHOCU();
  m.MSHOCU();
  EXPECT_TRUE(m.VSBLMOUSE);
  EXPECT_TRUE(driver.visible());
  m.MHIDECU();
  EXPECT_FALSE(m.VSBLMOUSE);
  EXPECT_FALSE(driver.visible());
  m.MHIDECU();  // hiding again does not hide it "twice" in the driver
  m.MSHOCU();
  EXPECT_TRUE(driver.visible());
}

TEST_F(MouseTest, InTheBoxTestsColumnsAndRowsInclusively) {
  struct Case {
    int col, row;
    bool inside;
  };
  const Case cases[] = {
      {5, 2, true}, {12, 2, true}, {13, 2, false}, {4, 2, false}, {8, 1, false}, {8, 3, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.col << "," << c.row);
    move_to_cell(c.col, c.row);
    // The click lands on the same cell, so the box test runs with a button event pending.
    backend.send({Kind::Click, 8 * (c.col - 1), 8 * (c.row - 1), platform::kMouseLeft});
    EXPECT_EQ(m.M_IMKASTEN(5, 2, 12, 2), c.inside);  // the buttons play no part
  }
}

TEST_F(MouseTest, ConfiningToTextCellsReachesTheLastColumn) {
  m.MKASTENT(10, 5, 20, 8);
  struct Case {
    int to_x, to_y, col, row;
  };
  // The last target is inside the box and stays put: 112 div 8 + 1 = 15 and 48 div 8 + 1 = 7.
  const Case cases[] = {{0, 0, 10, 5}, {639, 199, 20, 8}, {8 * 14, 8 * 6, 15, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.to_x << "," << c.to_y);
    move_to_units(c.to_x, c.to_y);
    int x = 0, y = 0, b = 0;
    m.MXYBUTT(x, y, b);
    EXPECT_EQ(x, c.col);
    EXPECT_EQ(y, c.row);
  }
  // Each axis is limited by itself: column 30 falls back to 20, row 1 rises to 5.
  m.MGOTOXYT(30, 1);  // put outside the box: kept inside
  int x = 0, y = 0, b = 0;
  m.MXYBUTT(x, y, b);
  EXPECT_EQ(x, 20);
  EXPECT_EQ(y, 5);
  m.MKASTENT(1, 1, 80, 25);  // released to the whole screen
  m.MGOTOXYT(80, 25);
  m.MXYBUTT(x, y, b);
  EXPECT_EQ(x, 80);
  EXPECT_EQ(y, 25);
  m.MKASTEN(100, 20, 200, 30);  // driver units
  m.MGOTOXY(0, 0);
  m.MXYBUT(x, y, b);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 20);
}

TEST_F(MouseTest, ClearWaitsUntilTheButtonsAreReleased) {
  backend.send({Kind::Click, 0, 0, platform::kMouseLeft});
  // Polls are counted from here, as a difference, so earlier ones do not matter.
  int polls = backend.mouse_polls;
  m.M_CLEAR();  // sees the click down, then up
  EXPECT_EQ(backend.mouse_polls - polls, 2);

  // A held button that comes up during the wait: the third reading finds it released.
  backend.send({Kind::Press, 0, 0, platform::kMouseRight});
  polls = backend.mouse_polls;
  // The hook runs inside the poll, after the count has gone up, so the release sent at 3 is
  // already seen by that third reading.
  backend.on_mouse_poll = [&] {
    if (backend.mouse_polls - polls == 3) backend.send({Kind::Release, 0, 0, platform::kMouseRight});
  };
  m.M_CLEAR();
  EXPECT_EQ(backend.mouse_polls - polls, 3);
}

TEST_F(MouseTest, PressInformation) {
  backend.send({Kind::Click, 16, 24, platform::kMouseLeft});
  backend.send({Kind::Click, 40, 48, platform::kMouseLeft});
  int status = 0, count = 0, x = 0, y = 0;
  m.MBUPRES(0, status, count, x, y);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(x, 40);
  EXPECT_EQ(y, 48);
  // Reading the presses uses them up: the first call reports both clicks with the place of the
  // later one, the second finds none.
  m.MBUPRES(0, status, count, x, y);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(count, 0);
}

// Does not use the fixture, whose backend has a mouse.
TEST(MouseWithoutDriver, ReadingsAreZeroAndCallsDoNothing) {
  FakeBackend backend(/*mouse=*/false);
  platform::MouseDriver driver(backend, true);
  Mouse m(driver);
  m.M_INIT();
  EXPECT_FALSE(m.M_DA());
  m.MSHOCU();
  EXPECT_FALSE(driver.visible());
  m.MKASTENT(10, 10, 20, 20);
  m.MGOTOXYT(15, 15);
  // Starting from 9 shows that the readings are overwritten with 0 and not merely left alone.
  int x = 9, y = 9, b = 9;
  m.MXYBUTT(x, y, b);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(b, 0);
  m.MXYBUT(x, y, b);
  EXPECT_EQ(x, 0);
  int status = 9, count = 9;
  m.MBUPRES(0, status, count, x, y);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(count, 0);
  m.M_CLEAR();                               // returns at once
  EXPECT_FALSE(m.M_IMKASTEN(1, 1, 80, 25));  // 0,0 is on no text cell
  EXPECT_EQ(backend.mouse_polls, 0);
}

}  // namespace
