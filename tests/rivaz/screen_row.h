// Expected screen rows written as the layout gives them: a row of 80 blanks (or the frame's sides),
// with literal texts put at their columns.
#pragma once

#include "tests/support/screen_dump.h"

namespace rivaztest {

using test_support::Row;
using test_support::text_row;

}  // namespace rivaztest
