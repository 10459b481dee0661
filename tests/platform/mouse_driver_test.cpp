/*
 * Checks the pointer and button state that MouseDriver keeps from the events of a FakeBackend. A
 * test sends events and then takes a reading through position or press_info, which also uses up a
 * click waiting to be seen. Most tests start with a reset, which centres the pointer, hides it and
 * sets the ranges to a screen of 640 by 200. The last test covers a driver without a mouse, where
 * calls have no effect and readings give zeros.
 */
#include "platform/mouse_driver.h"

#include <gtest/gtest.h>

#include "tests/platform/fake_backend.h"

namespace {

using platform::MouseDriver;
using platform::MouseEvent;
using Kind = platform::MouseEvent::Kind;
using testing_support::FakeBackend;

struct Reading {
  // No wanted reading contains -1, so a position call that left a value unset could not pass
  // unnoticed.
  int buttons = -1, x = -1, y = -1;
  friend bool operator==(const Reading&, const Reading&) = default;
  friend std::ostream& operator<<(std::ostream& o, const Reading& r) {
    return o << "buttons " << r.buttons << " at " << r.x << "," << r.y;
  }
};

class MouseDriverTest : public ::testing::Test {
 protected:
  Reading read() {
    Reading r;
    driver.position(r.buttons, r.x, r.y);
    return r;
  }
  // Status -1 with a button count is the DOS mouse driver's answer when a mouse is present. The
  // ASSERT macros need a void function and leave only this helper, not the test that called it.
  void reset() {
    int status = 0, buttons = 0;
    driver.reset(status, buttons);
    ASSERT_EQ(status, -1);
    ASSERT_EQ(buttons, 3);
  }
  // Must be declared before the driver, which is built from it.
  FakeBackend backend;
  MouseDriver driver{backend, true};
};

TEST_F(MouseDriverTest, ResetCentresTheHiddenPointer) {
  // The pointer is first moved and shown so that the reset has something to undo; 320,100 is the
  // middle of 640 by 200.
  backend.send({Kind::Move, 100, 50, 0});
  driver.show();
  reset();
  EXPECT_EQ(read(), (Reading{0, 320, 100}));
  EXPECT_FALSE(driver.visible());
  driver.show();
  EXPECT_TRUE(driver.visible());
}

// The count is 0 when the pointer shows and stands at -1 after a reset. The hide makes it -2, the
// first show -1 and the second 0, hence visible. The third show leaves it at 0, so a single hide
// is enough to hide the pointer again.
TEST_F(MouseDriverTest, ShowAndHideCountLikeTheDriver) {
  reset();
  driver.hide();
  driver.show();
  EXPECT_FALSE(driver.visible());  // one hide more than shows: still hidden
  driver.show();
  EXPECT_TRUE(driver.visible());
  driver.show();  // showing never goes above "shown"
  driver.hide();
  EXPECT_FALSE(driver.visible());
}

TEST_F(MouseDriverTest, PointerStaysInsideTheRange) {
  reset();
  driver.set_x_range(80, 160);
  driver.set_y_range(40, 24);                // given reversed
  EXPECT_EQ(read(), (Reading{0, 160, 40}));  // the centre was outside: moved in
  const struct {
    int x, y;
    Reading want;
  } cases[] = {
      {0, 0, {0, 80, 24}},
      {639, 199, {0, 160, 40}},
      {100, 30, {0, 100, 30}},
      {-8, 500, {0, 80, 40}},
  };
  // Events from the user and placements by the program are held to the same limits, and each axis
  // is cut by itself: -8,500 becomes 80,40.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    backend.send({Kind::Move, c.x, c.y, 0});
    EXPECT_EQ(read(), c.want);
    driver.set_position(c.x, c.y);
    EXPECT_EQ(read(), c.want);
  }
  // A range beyond the screen is cut to the screen.
  driver.set_x_range(-100, 5000);
  driver.set_y_range(-8, 1000);
  backend.send({Kind::Move, 5000, 5000, 0});
  EXPECT_EQ(read(), (Reading{0, 639, 199}));
  backend.send({Kind::Move, -5, -5, 0});
  EXPECT_EQ(read(), (Reading{0, 0, 0}));
}

TEST_F(MouseDriverTest, ClickIsSeenDownOnceThenUp) {
  reset();
  // A click has no release event of its own, so the driver must hold it down until one reading has
  // seen it. Otherwise a program that polls would miss it.
  backend.send({Kind::Click, 72, 32, platform::kMouseLeft});
  EXPECT_EQ(read(), (Reading{1, 72, 32}));
  EXPECT_EQ(read(), (Reading{0, 72, 32}));
  // Function 5 also sees a click down once.
  backend.send({Kind::Click, 8, 8, platform::kMouseRight});
  int status = 0, count = 0, x = 0, y = 0;
  // press_info takes a button index but answers with bits: index 1 is the right button, whose bit
  // is 2. This call counts as the reading that sees the click, so the next one finds the button
  // up.
  driver.press_info(1, status, count, x, y);
  EXPECT_EQ(status, 2);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(read(), (Reading{0, 8, 8}));
}

TEST_F(MouseDriverTest, PressAndReleaseKeepTheHeldState) {
  reset();
  backend.send({Kind::Press, 16, 16, platform::kMouseLeft});
  backend.send({Kind::Press, 16, 16, platform::kMouseMiddle});
  // Left is bit 1 and middle is bit 4, together 5.
  EXPECT_EQ(read().buttons, 5);
  EXPECT_EQ(read().buttons, 5);  // held, not latched
  backend.send({Kind::Move, 40, 16, 0});
  EXPECT_EQ(read(), (Reading{5, 40, 16}));  // a drag
  backend.send({Kind::Release, 40, 16, platform::kMouseLeft});
  // The earlier readings have already seen the left button down, so its release shows at once,
  // unlike a press and release that both fall between two readings.
  EXPECT_EQ(read().buttons, 4);
  backend.send({Kind::Release, 40, 16, platform::kMouseMiddle});
  EXPECT_EQ(read().buttons, 0);
}

TEST_F(MouseDriverTest, APressReleasedBeforeTheNextReadingIsSeenDownOnce) {
  reset();
  backend.send({Kind::Press, 16, 16, platform::kMouseLeft});
  backend.send({Kind::Release, 16, 16, platform::kMouseLeft});
  EXPECT_EQ(read().buttons, 1);
  EXPECT_EQ(read().buttons, 0);
}

TEST_F(MouseDriverTest, PressCountsPerButton) {
  reset();
  // The left button goes down twice, by the click and by the press; the release does not count.
  // Events add to the counts without a reading in between.
  backend.send({Kind::Click, 10, 20, platform::kMouseLeft});
  backend.send({Kind::Press, 30, 40, platform::kMouseLeft});
  backend.send({Kind::Release, 50, 60, platform::kMouseLeft});
  backend.send({Kind::Click, 70, 80, platform::kMouseRight});
  int status = 0, count = 0, x = 0, y = 0;
  driver.press_info(0, status, count, x, y);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(x, 30);  // where the last press was, not where the pointer is
  EXPECT_EQ(y, 40);
  driver.press_info(0, status, count, x, y);
  EXPECT_EQ(count, 0);  // counted since the last call
  // Asking for the left button cleared only that button's count, so the right click is still
  // there.
  driver.press_info(1, status, count, x, y);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(x, 70);
  driver.press_info(2, status, count, x, y);
  EXPECT_EQ(count, 0);
  driver.press_info(7, status, count, x, y);  // no such button
  EXPECT_EQ(count, 0);
}

TEST_F(MouseDriverTest, SetPositionHoldsUntilThePointerReallyMoves) {
  reset();
  backend.send({Kind::Move, 100, 100, 0});
  driver.set_position(200, 50);
  EXPECT_EQ(read(), (Reading{0, 200, 50}));
  EXPECT_EQ(read(), (Reading{0, 200, 50}));
  // The pointer takes the place given by the event itself, not the program's place plus the
  // distance moved: x becomes 104, not 204.
  backend.send({Kind::Move, 104, 100, 0});
  EXPECT_EQ(read(), (Reading{0, 104, 100}));
}

TEST_F(MouseDriverTest, TellsWhetherTheUsersPointerIsInsideTheRange) {
  reset();
  driver.set_x_range(80, 160);
  driver.set_y_range(8, 8);
  EXPECT_TRUE(driver.in_range());  // the program's pointer moved into the range
  const struct {
    int x, y;
    bool inside;
  } cases[] = {
      {100, 8, true}, {80, 8, true}, {160, 8, true}, {100, 40, false}, {200, 8, false}, {0, 0, false},
  };
  // in_range judges the user's real place, while a reading gives the place cut to the range. With
  // the pointer at 200,8 the reading says 160,8 and in_range is false. A click outside still shows
  // its button, so a program has to ask in_range to tell such clicks apart.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    backend.send({Kind::Move, c.x, c.y, 0});
    Reading r = read();
    EXPECT_EQ(driver.in_range(), c.inside);
    EXPECT_TRUE(r.x >= 80 && r.x <= 160 && r.y == 8);  // the reading stays in the range
    backend.send({Kind::Click, c.x, c.y, platform::kMouseLeft});
    r = read();
    EXPECT_EQ(driver.in_range(), c.inside);
    EXPECT_EQ(r.buttons, 1);
  }
  // The user's pointer outside: a new range holding it makes it inside; the program placing the
  // pointer makes it inside too.
  backend.send({Kind::Move, 300, 100, 0});
  EXPECT_FALSE(driver.in_range());
  driver.set_y_range(0, 199);
  driver.set_x_range(0, 639);
  EXPECT_TRUE(driver.in_range());
  // The driver remembers the uncut place: the earlier range would have given 160,8, yet once the
  // ranges are widened the pointer is back at 300,100.
  EXPECT_EQ(read(), (Reading{0, 300, 100}));
  driver.set_x_range(0, 8);
  EXPECT_FALSE(driver.in_range());
  driver.set_position(8, 8);
  EXPECT_TRUE(driver.in_range());
  // A pointer the program placed follows a new range.
  driver.set_x_range(100, 200);
  EXPECT_TRUE(driver.in_range());
  // The placed pointer at 8,8 is pulled to the new left edge, 100, and counts as inside. A user's
  // pointer left outside by a new range does not, as the check after the range 0 to 8 shows.
  EXPECT_EQ(read(), (Reading{0, 100, 8}));
}

TEST_F(MouseDriverTest, GraphicsScreenSize) {
  reset();
  driver.set_screen_size(640, 480);
  // The bottom line can be reached without a call to set_y_range, so the new screen size also
  // widens the range.
  backend.send({Kind::Move, 639, 479, 0});
  EXPECT_EQ(read(), (Reading{0, 639, 479}));
  driver.set_screen_size(640, 200);  // back to text: the pointer comes back on the screen
  EXPECT_EQ(read(), (Reading{0, 639, 199}));
}

TEST_F(MouseDriverTest, EveryReadingIsReported) {
  reset();
  read();
  int s = 0, c = 0, x = 0, y = 0;
  driver.press_info(0, s, c, x, y);
  // One poll for position and one for press_info; the reset adds none, and mouse readings do not
  // count as key polls.
  EXPECT_EQ(backend.mouse_polls, 2);
  EXPECT_EQ(backend.key_polls, 0);
}

TEST(MouseDriverWithoutMouse, ReportsNothingAndDoesNothing) {
  // Covers both ways to have no mouse: a backend without one under an enabled driver, and a
  // backend with one under a disabled driver.
  for (bool backend_mouse : {false, true}) {
    SCOPED_TRACE(backend_mouse ? "--no-mouse" : "backend without a mouse");
    FakeBackend backend(backend_mouse);
    MouseDriver driver(backend, !backend_mouse);
    EXPECT_FALSE(driver.installed());
    // The starting values of 7 show that the calls really write zeros and do not just leave the
    // variables alone.
    int status = 7, buttons = 7;
    driver.reset(status, buttons);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(buttons, 0);
    driver.show();
    EXPECT_FALSE(driver.visible());
    driver.set_position(100, 100);
    backend.send({Kind::Click, 50, 50, platform::kMouseLeft});
    int x = 7, y = 7;
    driver.position(buttons, x, y);
    EXPECT_EQ(buttons, 0);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    int count = 7;
    driver.press_info(0, status, count, x, y);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(backend.mouse_polls, 2);  // readings still count for the headless poll limit
  }
}

}  // namespace
