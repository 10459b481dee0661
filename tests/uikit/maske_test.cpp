#include "uikit/maske.h"

#include <array>

#include "kit_fixture.h"

namespace uikit {
// Failed assertions name the way out: "MAUS", not a byte dump.
void PrintTo(RICHTUNG r, std::ostream* os) {
  static constexpr const char* kNames[] = {"KEINE", "FERTIG", "RAUF", "RUNTER", "FINIS", "MAUS", "OLD", "NEW", "MENUE"};
  *os << kNames[static_cast<int>(r)];
}
}  // namespace uikit

namespace {

using kittest::KitRun;
using uikit::RICHTUNG;

class FieldEditor : public KitRun {
 protected:
  // Edits `text` in a field of `length` at column `x`, row 5 (text colour 15 on 1, so the field
  // is left in 14 on 1).
  RICHTUNG edit(std::string& text, int length, int x = 10) {
    RICHTUNG w = RICHTUNG::KEINE;
    uikit::EINGABE(*kit, x, 5, text, length, w, 15, 14, 1);
    return w;
  }
};

TEST_F(FieldEditor, KeysOfTheEditor) {
  struct Case {
    const char* text;
    int length;
    const char* keys;
    const char* want;
    RICHTUNG way;
    int bells;
  };
  const Case cases[] = {
      {"12", 4, "\"34\" <Enter>", "34", RICHTUNG::FERTIG, 0},  // typing overwrites
      {"12", 4, "<Right> <Right> \"34\" <Enter>", "1234", RICHTUNG::FERTIG, 0},
      {"12", 4, "<Ctrl-F> \"3\" <Ctrl-A> \"9\" <Enter>", "923", RICHTUNG::FERTIG, 0},
      {"12", 4, "\"99\" <Esc>", "12", RICHTUNG::FERTIG, 0},           // Esc gives back the text of the start
      {"12", 4, "\"99\" <RClick 40,20>", "12", RICHTUNG::FERTIG, 0},  // so does the right button
      {"12", 4, "<F10>", "12", RICHTUNG::MENUE, 0},
      {"12", 4, "<Up>", "12", RICHTUNG::RAUF, 0},
      {"12", 4, "<Ctrl-E>", "12", RICHTUNG::RAUF, 0},
      {"12", 4, "<Down>", "12", RICHTUNG::RUNTER, 0},
      {"12", 4, "<Ctrl-X>", "12", RICHTUNG::RUNTER, 0},
      {"1234", 4, "<Right> <Del> <Enter>", "134", RICHTUNG::FERTIG, 0},
      {"1234", 4, "<Right> <Ctrl-G> <Enter>", "134", RICHTUNG::FERTIG, 0},
      // Del on the last place of a full field does nothing; Ctrl-G there rings.
      {"1234", 4, "<Right> <Right> <Right> <Del> <Enter>", "1234", RICHTUNG::FERTIG, 0},
      {"1234", 4, "<Right> <Right> <Right> <Ctrl-G> <Enter>", "1234", RICHTUNG::FERTIG, 2},
      {"1234", 4, "<Ctrl-F> <BS> <BS> <Enter>", "12", RICHTUNG::FERTIG, 0},
      {"1234", 4, "<Right> <Right> <BS> <Enter>", "134", RICHTUNG::FERTIG, 0},
      {"12", 4, "<BS> <Enter>", "12", RICHTUNG::FERTIG, 2},
      {"12", 4, "<Ctrl-S> <Enter>", "12", RICHTUNG::FERTIG, 2},
      {"12", 4, "<Right> <Ctrl-S> \"x\" <Enter>", "x2", RICHTUNG::FERTIG, 0},
      {"12", 4, "<Ctrl-D> <Ctrl-D> <Ctrl-D> <Enter>", "12", RICHTUNG::FERTIG, 2},
      {"12", 4, "<Left> <Left> \"x\" <Enter>", "x2", RICHTUNG::FERTIG, 0},
      // The cursor may stand one place past the field; typing there rings.
      {"12", 2, "<Right> <Right> <Right> \"x\" <Enter>", "12", RICHTUNG::FERTIG, 2},
      {"1234", 4, "<Ctrl-Y> \"7\" <Enter>", "7", RICHTUNG::FERTIG, 0},
      {"12", 4, "<Home> <F1> <Tab> <Enter>", "12", RICHTUNG::FERTIG, 0},         // ignored keys
      {"12", 4, "<Click 9,5> <Click 11,5> <Enter>", "12", RICHTUNG::FERTIG, 0},  // up to the cursor
      {"12", 4, "<Click 12,5>", "12", RICHTUNG::MAUS, 0},                        // past the cursor
      {"12", 4, "<Click 10,6>", "12", RICHTUNG::MAUS, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    start(c.keys);
    std::string answer = c.text;
    EXPECT_EQ(edit(answer, c.length), c.way);
    EXPECT_EQ(answer, c.want);
    EXPECT_EQ(bells(), c.bells);
  }
}

TEST_F(FieldEditor, FieldIsBlackOnGreyWhileEditedAndRedrawnWhenLeft) {
  start("<Right> \"9\"");
  scr().GOTOXY(10, 5);
  scr().WRITE("____");
  std::string answer = "12";
  until_keys_run_out([&] { edit(answer, 4); });
  EXPECT_EQ(text(10, 5, 4), "19__");
  EXPECT_TRUE(attrs_are(10, 11, 5, 0x70));
  EXPECT_EQ(scr().cursor_x(), 12);
  EXPECT_EQ(scr().cursor_shape(), platform::CursorShape::Fat);

  start("<Ctrl-F> \"34\" <Esc>");
  answer = "12";
  edit(answer, 4);
  // The text of the start again, with nothing of the typing left in the field.
  EXPECT_EQ(text(10, 5, 4), "12__");
  EXPECT_TRUE(attrs_are(10, 13, 5, 0x1E));
  EXPECT_EQ(scr().cursor_shape(), platform::CursorShape::Normal);
}

TEST_F(FieldEditor, DeletingShowsPlaceholders) {
  start("<Ctrl-F> <BS>");
  std::string answer = "1234";
  until_keys_run_out([&] { edit(answer, 4); });
  EXPECT_EQ(text(10, 5, 4), "123_");

  start("<Del>");
  answer = "1234";
  until_keys_run_out([&] { edit(answer, 4); });
  EXPECT_EQ(text(10, 5, 4), "234_");

  start("<Ctrl-Y>");
  answer = "1234";
  until_keys_run_out([&] { edit(answer, 4); });
  EXPECT_EQ(text(10, 5, 4), "____");
  EXPECT_EQ(scr().cursor_x(), 10);

  // Nothing to erase: nothing written.
  start("<Ctrl-Y>");
  scr().GOTOXY(10, 5);
  scr().WRITE("xyzw");
  answer.clear();
  until_keys_run_out([&] { edit(answer, 4); });
  EXPECT_EQ(text(10, 5, 4), "xyzw");
}

TEST_F(FieldEditor, FieldPastColumn80GoesOnInTheNextRow) {
  // A field of 10 at column 75: places 1..6 are columns 75..80 of row 5, place 7 is column 1 of
  // row 6.
  start("\"abcde\"");
  std::string answer;
  until_keys_run_out([&] { edit(answer, 10, 75); });
  EXPECT_EQ(scr().cursor_x(), 80);
  EXPECT_EQ(scr().cursor_y(), 5);

  start("\"abcdefgh\"");
  answer.clear();
  until_keys_run_out([&] { edit(answer, 10, 75); });
  EXPECT_EQ(text(75, 5, 6), "abcdef");
  EXPECT_EQ(text(1, 6, 2), "gh");
  EXPECT_EQ(scr().cursor_x(), 3);
  EXPECT_EQ(scr().cursor_y(), 6);
}

TEST_F(FieldEditor, AltXOffersToQuit) {
  start("<Alt-X> \"n\" \"5\"");
  std::string answer = "12";
  until_keys_run_out([&] { edit(answer, 4); });
  // Declining goes on where the editor was, in its colours.
  EXPECT_EQ(text(10, 5, 2), "52");
  EXPECT_EQ(attr(10, 5), 0x70);
  EXPECT_EQ(scr().cursor_x(), 11);
  start("<Alt-X> \"n\" \"5\" <Enter>");
  answer = "12";
  edit(answer, 4);
  EXPECT_EQ(answer, "52");
  start("<Alt-X> \"y\"");
  expect_halt(11, [&] { edit(answer, 4); });
}

// A mask of three fields: "A:" at 5,3 (2 places, columns 7..8), "B:" at 20,3 (3 places,
// columns 22..24, followed by " kt"), "C:" at 5,4 (1 place, column 7).
constexpr std::array<uikit::MaskField, 3> kMask{{
    {5, 3, "A:", 2, ""},
    {20, 3, "B:", 3, " kt"},
    {5, 4, "C:", 1, ""},
}};

class MaskReader : public KitRun {
 protected:
  char read(std::array<std::string, 3>& rec, int sp = 0, int li = 0) {
    char ch = 0;
    uikit::LIESRECORD(*kit, rec, kMask, 3, sp, li, 15, 1, ch);
    return ch;
  }
};

TEST_F(MaskReader, DrawsTheMask) {
  start("<F10>");
  std::array<std::string, 3> rec = {"1", "", "x"};
  char ch = 0;
  uikit::SCHREIBRECORD(*kit, rec, kMask, 3, 0, 0, 15, 14);
  EXPECT_EQ(row(3), KitRun::line_at(5, "A:1_           B:___ kt"));
  EXPECT_EQ(row(4), KitRun::line_at(5, "C:x"));
  EXPECT_EQ(attr(5, 3), 0x0F);
  EXPECT_TRUE(attrs_are(7, 8, 3, 0x0E));
  EXPECT_TRUE(attrs_are(25, 27, 3, 0x0F));
  // Moved by 2 columns and 10 rows.
  uikit::SCHREIBRECORD(*kit, rec, kMask, 3, 2, 10, 15, 14);
  EXPECT_EQ(row(14), KitRun::line_at(7, "C:x"));
  (void)ch;
}

TEST_F(MaskReader, MovesBetweenFields) {
  struct Case {
    const char* keys;
    std::array<std::string, 3> want;
  };
  const Case cases[] = {
      {"\"9\" <Enter> \"77\" <Enter> \"z\" <F10>", {"9", "77", "z"}},
      {"<Up> \"z\" <Up> \"55\" <F10>", {"", "55", "z"}},              // up wraps to the last field
      {"<Down> <Down> <Down> \"8\" <F10>", {"8", "", ""}},            // down wraps to the first
      {"<Esc> \"4\" <Ctrl-E> <Ctrl-E> \"6\" <F10>", {"", "4", "6"}},  // Esc goes on to the next field
      {"<Click 7,4> \"q\" <F10>", {"", "", "q"}},                     // a click picks the field
      {"<Click 21,3> \"123\" <F10>", {"", "123", ""}},                // the column before counts
      {"<Click 25,3> \"5\" <F10>", {"", "5", ""}},                    // and the one after it
      {"\"1\" <Click 60,20>", {"1", "", ""}},                         // outside every field: left
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    start(c.keys);
    std::array<std::string, 3> rec{};
    EXPECT_EQ(read(rec), 'F');
    EXPECT_EQ(rec, c.want);
  }
}

// A mask that can be cancelled: Esc (or the right button) in any field leaves it with CH = Esc,
// the field left as it was when it was entered; without the option Esc goes on to the next field.
TEST_F(MaskReader, EscLeavesAMaskThatCanBeCancelled) {
  struct Case {
    const char* keys;
    char ch;
    std::array<std::string, 3> want;
  };
  const Case cases[] = {
      {"\"9\" <Esc>", uikit::kEsc, {"", "", ""}},
      {"\"9\" <Enter> \"77\" <Esc>", uikit::kEsc, {"9", "", ""}},
      {"\"9\" <Enter> \"77\" <RClick 60,20>", uikit::kEsc, {"9", "", ""}},
      {"\"9\" <Enter> \"77\" <F10>", 'F', {"9", "77", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    start(c.keys);
    std::array<std::string, 3> rec{};
    char ch = 0;
    uikit::LIESRECORD(*kit, rec, kMask, 3, 0, 0, 15, 1, ch, /*esc_leaves=*/true);
    EXPECT_EQ(ch, c.ch);
    EXPECT_EQ(rec, c.want);
    EXPECT_EQ(scr().TEXTATTR(), 0x1F);
  }
  // The field editor tells Esc from Return.
  start("\"99\" <Esc> \"99\" <Enter>");
  std::string text = "12";
  RICHTUNG w = RICHTUNG::KEINE;
  bool escaped = false;
  uikit::EINGABE(*kit, 10, 5, text, 4, w, 15, 14, 1, &escaped);
  EXPECT_TRUE(escaped);
  EXPECT_EQ(text, "12");
  w = RICHTUNG::KEINE;
  uikit::EINGABE(*kit, 10, 5, text, 4, w, 15, 14, 1, &escaped);
  EXPECT_FALSE(escaped);
  EXPECT_EQ(text, "99");
}

TEST_F(MaskReader, FieldsAreCutToTheirLength) {
  start("<Right> <Right> <Right> <F10>");
  std::array<std::string, 3> rec = {"12345", "", ""};
  read(rec);
  EXPECT_EQ(rec[0], "12");
}

TEST_F(MaskReader, FieldColoursAfterTheMask) {
  start("\"5\" <F10>");
  std::array<std::string, 3> rec{};
  read(rec);
  EXPECT_EQ(text(7, 3, 2), "5_");
  EXPECT_TRUE(attrs_are(7, 8, 3, 0x1E));
  EXPECT_EQ(scr().TEXTATTR(), 0x1F);
}

}  // namespace
