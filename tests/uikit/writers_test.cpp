#include "uikit/writers.h"

#include "kit_fixture.h"

namespace {

using kittest::KitRun;

class Writers : public KitRun {};

TEST_F(Writers, TimesAndAngles) {
  start("");
  struct TimeCase {
    double x;
    const char* want;
  };
  const TimeCase times[] = {
      {14.75, "14 h 45 :  0"},
      {11 - 0.3 / 3600, "11 h  0 :  0"},  // 0.3 s before 11 h carries into the hour
      {0.25, " 0 h 15 :  0"},
  };
  for (const auto& c : times) {
    SCOPED_TRACE(c.x);
    uikit::ZEITAUSGABE(*kit, 53, 8, c.x);
    EXPECT_EQ(text(53, 8, 12), c.want);
    EXPECT_EQ(scr().cursor_x(), 1);  // the line is ended
    EXPECT_EQ(scr().cursor_y(), 9);
  }
  uikit::GRADAUSGABE(*kit, 17, 6, -54.5, "S");
  EXPECT_EQ(text(17, 6, 16), " 54 °  30.00 ` S");  // minutes in 6 columns
  EXPECT_EQ(scr().cursor_x(), 33);
  uikit::GRADAUSGABE(*kit, 17, 7, 0.0, "N");
  EXPECT_EQ(text(17, 7, 16), "  0 °   0.00 ` N");
}

}  // namespace
