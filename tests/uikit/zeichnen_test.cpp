#include "uikit/zeichnen.h"

#include "kit_fixture.h"

namespace {

using kittest::KitRun;

class Drawing : public KitRun {};

TEST_F(Drawing, LinesAndAreas) {
  start("");
  fill_screen();
  scr().TEXTBACKGROUND(1);
  uikit::FENSTER(*kit, 2, 79, 4, 21);
  for (int y = 1; y <= 25; ++y) {
    SCOPED_TRACE(y);
    const bool inside = y >= 4 && y <= 21;
    EXPECT_EQ(text(1, y, 1), pattern(1, y));
    EXPECT_EQ(text(80, y, 1), pattern(80, y));
    EXPECT_EQ(text(2, y, 78), inside ? std::string(78, ' ') : pattern(2, y, 78));
    if (inside) {
      EXPECT_TRUE(attrs_are(2, 79, y, 0x17));
    }
  }
  EXPECT_EQ(scr().window_x1(), 1);
  EXPECT_EQ(scr().window_y2(), 25);

  uikit::LEERLINIE(*kit, 2, 24, 0);  // only moves the cursor
  EXPECT_EQ(text(2, 24, 3), pattern(2, 24, 3));
  EXPECT_EQ(scr().cursor_x(), 2);
  EXPECT_EQ(scr().cursor_y(), 24);
  uikit::LEERLINIE(*kit, 5, 24, 3);
  EXPECT_EQ(text(4, 24, 5), pattern(4, 24) + "   " + pattern(8, 24));
  uikit::GR_LINIE(*kit, 10, 2, 4, '\xCD');
  EXPECT_EQ(text(9, 2, 6), pattern(9, 2) + "════" + pattern(14, 2));
}

TEST_F(Drawing, NoticeBoxGeometry) {
  struct Case {
    std::string message;
    bool error;
    int x1;  // the box spans x1 .. x1 + W + 1, rows 12..15
    int width;
  };
  const Case cases[] = {
      {" Memory to small ", true, 23, 35},   // W = 33, Round(22.5) = 23
      {std::string(61, 'm'), false, 9, 63},  // Round(8.5) = 9
      {std::string(34, 'x'), true, 22, 36},  // Round(22) = 22
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    start("");
    fill_screen();
    until_keys_run_out([&] { uikit::ERROR_WIND(*kit, c.message, c.error); });
    const int x2 = c.x1 + c.width - 1;
    EXPECT_EQ(text(c.x1 - 1, 12, 1), pattern(c.x1 - 1, 12));
    EXPECT_EQ(text(x2 + 1, 13, 1), pattern(x2 + 1, 13));
    EXPECT_EQ(text(c.x1, 12, 1), "╒");
    EXPECT_EQ(text(x2, 12, 1), "╕");
    EXPECT_EQ(text(c.x1, 15, 1), "╘");
    EXPECT_EQ(text(x2, 15, 1), "╛");
    EXPECT_EQ(text(c.x1 + 1, 13, static_cast<int>(c.message.size())), c.message);
    EXPECT_EQ(text(c.x1 + 1, 14, 33), " ... press ESC or right button ! ");
    const std::uint8_t frame = c.error ? 79 : 47;
    EXPECT_TRUE(attrs_are(c.x1, x2, 12, frame));
    EXPECT_EQ(attr(c.x1 + 2, 13), c.error ? 0x4F : 0x2F);  // text FB.SCHR15 on the box colour
    EXPECT_EQ(text(16, 16, 1), pattern(16, 16));
  }
  start("");
  until_keys_run_out([&] { uikit::ERROR_WIND(*kit, " Memory to small ", true); });
  EXPECT_EQ(text(23, 12, 35), "╒═══════════ > Error < ═══════════╕");
  EXPECT_EQ(text(23, 13, 35), "│ Memory to small                 │");
  EXPECT_EQ(text(23, 14, 35), "│ ... press ESC or right button ! │");
  EXPECT_EQ(text(23, 15, 35), "╘═════════════════════════════════╛");
}

TEST_F(Drawing, NoticeBoxWaitsForEscAndLeavesNothingBehind) {
  start("<Enter> \"x\" <Click 30,13> <F1> <Esc>");
  fill_screen();
  const auto before = scr().cells();
  uikit::ERROR_WIND(*kit, " Memory to small ", true);
  EXPECT_EQ(scr().cells(), before);
  EXPECT_EQ(scr().TEXTATTR() & 0x0F, 15);  // FB.RAHM6 as text colour

  start("<RClick 30,13>");
  fill_screen();
  uikit::ERROR_WIND(*kit, ">  Enter letter N/S  <", false);
  EXPECT_EQ(scr().cells(), before);
}

TEST_F(Drawing, NoticeWithAChoiceTakesReturnOrEsc) {
  struct Case {
    const char* keys;
    char want;
  };
  const Case cases[] = {
      {"<Enter>", 13},
      {"<Click 30,13>", 13},
      {"<Esc>", 27},
      {"<RClick 5,5>", 27},
      {"\"x\" <F1> <Del> <Enter>", 13},
      {"<Alt-X> \"n\" <Esc>", 27},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    start(c.keys);
    fill_screen();
    const auto before = scr().cells();
    EXPECT_EQ(uikit::notice_with_choice(*kit, " Sextant altitude is not correct ! ", false,
                                        " RETURN - correct it,  ESC - back to the menu "),
              c.want);
    EXPECT_EQ(scr().cells(), before);
  }
  start("");
  until_keys_run_out(
      [&] { uikit::notice_with_choice(*kit, " Short ", false, " RETURN - correct it,  ESC - back to the menu "); });
  // The box as wide as the longer of its two lines.
  EXPECT_EQ(text(16, 13, 48), "│ Short                                        │");
  EXPECT_EQ(text(16, 14, 48), "│ RETURN - correct it,  ESC - back to the menu │");
}

TEST_F(Drawing, NoticeBoxWithoutMemoryIsClearedOnly) {
  start("<Esc>", kittest::RunOptions::saving_at_most(100));
  fill_screen();
  uikit::ERROR_WIND(*kit, " Memory to small ", true);
  for (int y = 12; y <= 15; ++y) {
    EXPECT_EQ(text(23, y, 35), std::string(35, ' ')) << y;
    EXPECT_TRUE(attrs_are(23, 57, y, 0x47)) << y;  // red background, no frame, not put back
  }
}

TEST_F(Drawing, VeryLongNoticeStaysOnTheScreen) {
  start("");
  const std::string message(100, 'z');
  until_keys_run_out([&] { uikit::ERROR_WIND(*kit, message, true); });
  EXPECT_EQ(text(1, 12, 1), "╒");
  EXPECT_EQ(text(78, 12, 1), "╕");
  EXPECT_EQ(text(2, 13, 76), std::string(76, 'z'));
}

}  // namespace
