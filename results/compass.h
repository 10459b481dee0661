// The result window of a compass check: the two worked columns of the compass book from the
// cells of column 0 of the body table, on columns 5..75, rows 9..21. Shared: the compass check
// shows it after working out the errors (KP_AUSGABE); the documents program shows a stored
// compass document with KP_AUSGABE_FENSTER once the document is loaded into the state
// (navcore::restore_document puts the readings, Zn, the errors with the stored true course, and
// the object FALL back), without working anything out again.
#pragma once

#include <string_view>

#include "navcore/stelvar.h"
#include "uikit/kit.h"

namespace results {

// KP_AUSGABE_FENSTER: the framed window "> .......... Output of compass ckeck data ........... <"
// (frame attribute RAHM3), its inside cleared, and in the current colours:
//   column 16: "  Zn   : " Zn ("  TB   : " for a landmark), "- GB   : " GB, a rule, "  GE   : "
//              GE, "- SEC  : " SEC, a rule, "  AEA  : " AEA, a double rule (rows 10..17);
//   column 50: "  GC   : " GC, "+ GE   : " GE, a rule, " TCrs  : " TCrs, "- CC   : " CC, a rule,
//              "  CE   : " CE, "- Var  : " Var, a rule, "  Dev  : " Dev, a double rule (rows
//              10..20).
// Every value with two decimals in six columns and " °"; the rules are 17 characters of 196,
// the double rules of 205 (code page 437). The window stays until the work area is cleared.
void KP_AUSGABE_FENSTER(uikit::Kit& k, const navcore::STELVAR& v);

// The two worked columns of the compass book, as both compass screens write them in the current
// colours: the left column from (left_x, top) down: Zn ("TB" for a landmark), - GB, a rule, GE,
// - SEC, a rule, AEA, a double rule; the right one from (right_x, top) down: GC, + GE, a rule,
// TCrs (its label true_course_label), - CC, a rule, CE, - Var, a rule, Dev, a double rule. Each
// line is `lead`, its label of nine characters, the value with two decimals in six columns and
// " °"; the rules are 17 characters `rule`, the double rules 17 `double_rule`.
struct CompassColumns {
  int left_x;
  int right_x;
  int top;
  std::string_view lead;
  std::string_view true_course_label;
  char rule;
  char double_rule;
};
void write_compass_columns(uikit::Kit& k, const navcore::STELVAR& v, const CompassColumns& c);

// KP_AUSGABE: the compass errors worked out into their cells (navcore::KP_AUSGABE_RECHNEN) and
// shown (KP_AUSGABE_FENSTER), for the object v.FALL.
void KP_AUSGABE(uikit::Kit& k, navcore::STELVAR& v);

}  // namespace results
