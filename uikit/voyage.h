// Entry of the voyage data: date, time (UT1), dead-reckoning position, speed, course and height
// of eye, edited in the 15-field voyage mask and then read field by field with their ranges into
// the shared voyage state.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "navcore/stelvar.h"
#include "uikit/kit.h"
#include "uikit/maske.h"

namespace uikit {

// The voyage mask: day, month, year (row 6), hour, minute, second (row 10), latitude degrees,
// minutes and N/S (row 11), longitude degrees, minutes and E/W (row 12), speed (row 15), course
// (row 16), height of eye (row 17). Its data record is navcore::EINGDSTYP (STELVAR::STELO_EING).
extern const std::array<MaskField, 15> EINGMSKD;

// The title of the voyage data screen for a program letter, completing "Input data for "
// (empty for other letters).
std::string_view voyage_title(char MENUE);

// Edits the voyage mask v.STELO_EING until F10 or a click outside its fields, asks
// "Have you change the input data ?" (editing goes on unless the window is closed with Return;
// "no" puts the mask of the start back), then reads every field with its range into v: JAHR,
// MONAT, TAG (1 .. the month's length), ORTSZEIT from hour, minute and second, BG with NBG, LG
// with NLG (hemisphere letters forced to N/S and E/W, lower case accepted), VS, RWK, AH. With
// READDISK = 0 the letters N and E are put into the mask first.
void STELO_EINGABE(Kit& k, navcore::STELVAR& v, int& READDISK);

// The voyage data screen: finds the latest document of the data file DATEINAME (v.LFD, and the
// record in v.EINGABEDATEN), draws the frame with "Input data for " and the title of MENUE, and
// runs the entry by READDISK: 0 an empty mask, 1 the mask of the latest document (D_LESEN, which
// sets v.ASL and v.ELIPZ and may turn READDISK to 2 when the document holds no sights), 2 the
// mask as it stands. A damaged data file, or a latest document with a value out of its range
// (navcore::check_document), is reported (DAMAGED_DATA_FILE) and ends the program; the file is
// not touched.
void DATENEINGABE(Kit& k, navcore::STELVAR& v, char MENUE, const std::string& DATEINAME, int& READDISK);

}  // namespace uikit
