#include "uikit/lists.h"

#include "kit_fixture.h"

namespace {

using kittest::KitRun;

// A list of five rows on screen rows 11..15, columns 10..60, the pointer confined to column 10
// of those rows as the classic lists confine it, row 2 highlighted.
class List : public KitRun {
 protected:
  uikit::ListEvent next(const std::string& keys, const kittest::RunOptions& o = {}) {
    start(keys, o);
    mouse->MKASTENT(10, 11, 10, 15);
    mouse->MGOTOXYT(10, 12);
    // The events of the script one after the other, until one that is not "nothing".
    for (int polls = 0; polls < 100; ++polls) {
      const uikit::ListEvent e = uikit::list_event(*kit, 10, 60, 11, 5, 2);
      if (e.key != uikit::kListNothing || e.row != 0) return e;
    }
    return {};
  }
};

TEST_F(List, KeysAndThePointer) {
  struct Case {
    const char* keys;
    int key;
    int row;
  };
  const Case cases[] = {
      {"<Down>", 'P', 0},  // keys by their character alone
      {"<Up>", 'H', 0},
      {"<F10>", 'D', 0},
      {"<Enter>", 13, 0},
      {"\"x\"", 'x', 0},
      {"<Move 30,14>", uikit::kListNothing, 4},  // the pointer onto row 4
      {"<Move 30,12> <Move 60,13>", uikit::kListNothing, 3},
      {"<Click 40,15>", 13, 5},  // a click: Return on the row clicked
      {"<Click 10,12>", 13, 2},  // also on the row highlighted
      {"<RClick 70,3>", 27, 0},  // the right button is Esc anywhere
      // Beside the rows the pointer and the left button do nothing (the script runs out).
      {"<Move 30,10>", uikit::kListNothing, 0},
      {"<Click 61,13>", uikit::kListNothing, 0},
      {"<Click 30,16>", uikit::kListNothing, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    uikit::ListEvent e;
    try {
      e = next(c.keys);
    } catch (const platform::Halt& h) {
      EXPECT_EQ(h.code, 3);  // only the cases that come to nothing wait for more keys
    }
    EXPECT_EQ(e.key, c.key);
    EXPECT_EQ(e.row, c.row);
  }
}

TEST_F(List, WithoutMouseOnlyKeys) {
  const uikit::ListEvent e = next("<Down>", kittest::RunOptions::without_mouse());
  EXPECT_EQ(e.key, 'P');
  EXPECT_EQ(e.row, 0);
}

}  // namespace
