// SONNEDAT.DAT read and written by the field offsets of the document record (tests/support).
#pragma once

#include "tests/support/data_file.h"

namespace rivaztest {

namespace offset = test_support::offset;
using test_support::DataFile;
using test_support::kRecord;
using test_support::name_cell;
using test_support::real_cell;

}  // namespace rivaztest
