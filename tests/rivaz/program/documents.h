// Sun documents stored before a run, with values whose results are known beforehand.
#pragma once

#include "tests/rivaz/program/data_file.h"

namespace rivaztest {

// A stored sun document of two lines: azimuths 0 and 90 with intercepts 2' and 1' from the
// dead-reckoning position 0 N 0 E at the last sight, 11:15 UT1; its fix 2' north, 1' east.
inline DataFile two_line_document(int latest) {
  namespace off = offset;
  DataFile f(latest);
  const int r = latest;
  f.set_real(r, off::RECDATUM + 0, 20);
  f.set_real(r, off::RECDATUM + 6, 3);
  f.set_real(r, off::RECDATUM + 12, 2021);
  f.set_real(r, off::RECZEIT, 10.0);
  f.set_real(r, off::RECBREITE, 0);
  f.set_real(r, off::RECLAENGE, 0);
  f.set_real(r, off::RECAH, 12.0);
  f.set_real(r, off::RECFAHRT, 0);
  f.set_real(r, off::RECKURS, 90);
  for (int c = 0; c < 2; ++c) {
    f.set_name(r, 0, c, " position line ");
    f.set_name(r, 1, c, c == 0 ? " 1. pos.line " : " 2. pos.line ");
  }
  f.set_real(r, real_cell(off::RECZAHLE, 0, 0), 10.5);
  f.set_real(r, real_cell(off::RECZAHLE, 0, 1), 11.25);
  f.set_real(r, real_cell(off::RECZAHLE, 1, 0), 40.5);
  f.set_real(r, real_cell(off::RECZAHLE, 1, 1), 50.25);
  f.set_real(r, real_cell(off::RECZAHLA, 0, 0), 0);
  f.set_real(r, real_cell(off::RECZAHLA, 0, 1), 90);
  f.set_real(r, real_cell(off::RECZAHLA, 1, 0), 2.0 / 60);
  f.set_real(r, real_cell(off::RECZAHLA, 1, 1), 1.0 / 60);
  f.set_real(r, real_cell(off::RECZAHLA, 2, 2), 2.0 / 60);
  f.set_real(r, real_cell(off::RECZAHLA, 2, 3), 1.0 / 60);
  f.set_real(r, real_cell(off::RECZAHLA, 2, 5), 11.25);
  f.set_real(r, real_cell(off::RECZAHLA, 3, 0), 26.565051177);
  f.set_real(r, real_cell(off::RECZAHLA, 3, 1), 2.236067977);
  f.set_real(r, real_cell(off::RECZAHLA, 3, 2), 1);
  f.set_real(r, real_cell(off::RECTEMP, 0, 0), 15);
  f.set_real(r, real_cell(off::RECTEMP, 0, 1), 16);
  f.set_real(r, real_cell(off::RECTEMP, 1, 0), 20);
  f.set_real(r, real_cell(off::RECTEMP, 1, 1), 21);
  // Older documents, to be left alone.
  for (int other = 0; other < 8; ++other) {
    if (other != r) f.set_real(other, off::RECZEIT, other + 0.5);
  }
  return f;
}

}  // namespace rivaztest

namespace rivaztest {

// A stored sun document of four sights of which the last was erased: the three active lines have
// the azimuths 0, 120 and 240 and pass through the dead-reckoning position 33 30 S 70 45 W at the
// last sight, 14:15 UT1 on 5 November 1999; the fix is that position, its circle error radius
// 0.7' * sqrt(3 / 2.25) = 0.81 NM.
inline DataFile erased_line_document(int latest) {
  namespace off = offset;
  DataFile f(latest);
  const int r = latest;
  f.set_real(r, off::RECDATUM + 0, 5);
  f.set_real(r, off::RECDATUM + 6, 11);
  f.set_real(r, off::RECDATUM + 12, 1999);
  f.set_real(r, off::RECZEIT, 12.75);
  f.set_real(r, off::RECBREITE, -33.5);
  f.set_real(r, off::RECLAENGE, -70.75);
  f.set_real(r, off::RECAH, 8.5);
  f.set_real(r, off::RECFAHRT, 0);
  f.set_real(r, off::RECKURS, 0);
  const double time[4] = {13.0, 13.5, 14.0, 14.25}, ka[4] = {30.0, 31.5, 32.25, 33.0};
  for (int c = 0; c < 4; ++c) {
    f.set_name(r, 0, c, " position line ");
    f.set_name(r, 1, c, " " + std::to_string(c + 1) + ". pos.line ");
    f.set_real(r, real_cell(off::RECZAHLE, 0, c), time[c]);
    f.set_real(r, real_cell(off::RECZAHLE, 1, c), ka[c]);
    f.set_real(r, real_cell(off::RECTEMP, 0, c), 5 + c);
    f.set_real(r, real_cell(off::RECTEMP, 1, c), 1 + c);
  }
  for (int c = 0; c < 3; ++c) f.set_real(r, real_cell(off::RECZAHLA, 0, c), 120.0 * c);
  f.set_real(r, real_cell(off::RECZAHLA, 2, 0), -33.5);
  f.set_real(r, real_cell(off::RECZAHLA, 2, 1), -70.75);
  f.set_real(r, real_cell(off::RECZAHLA, 2, 2), -33.5);
  f.set_real(r, real_cell(off::RECZAHLA, 2, 3), -70.75);
  f.set_real(r, real_cell(off::RECZAHLA, 2, 4), 0.808);
  f.set_real(r, real_cell(off::RECZAHLA, 2, 5), 14.25);
  f.set_real(r, real_cell(off::RECZAHLA, 3, 2), 3);
  f.set_real(r, real_cell(off::RECZAHLA, 3, 3), 1);
  f.set_real(r, real_cell(off::RECZAHLE, 4, 0), 0.857);
  f.set_real(r, real_cell(off::RECZAHLE, 4, 1), 0.857);
  return f;
}

}  // namespace rivaztest
