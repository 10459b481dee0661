// The print-out blocks of sight programs (sun sights 'S', star sights 'F'; what differs by the
// letter is in navcore/letters.h): the list of sights, the table of azimuths and intercepts with
// the reference of the computation, and the fix. Text
// builders return exactly the bytes their writers send (CP437, CR LF line ends).
#pragma once

#include <string>

#include "navcore/stelvar.h"
#include "platform/printer.h"

namespace print {

// One line per sight i = 0 .. ASL: number, name, time, sextant altitude.
std::string DR_EINGABE_STERN_TEXT(const navcore::STELVAR& v);

// Azimuth and intercept of each active line k = 0 .. ASL - STLEX, the residual column when the
// current fix has residuals, the count of removed lines, and the reference of the computation.
// For sun sights the shown name SN[k] becomes ".   observation" (as the classic print-out does).
std::string DR_AUSGABE_AZ_DH_TEXT(navcore::STELVAR& v, char MENUE, int STLEX);

// The fix: the analytic one (two sights, column 3) or the least-squares one (column 0) with its
// circle error. Hemisphere letters follow the fix's own signs.
std::string DR_BER_ORT_TEXT(const navcore::STELVAR& v);

void DR_EINGABE_STERN(platform::PrinterPort& lpt, const navcore::STELVAR& v);
void DR_AUSGABE_AZ_DH(platform::PrinterPort& lpt, navcore::STELVAR& v, char MENUE, int STLEX);
void DR_BER_ORT(platform::PrinterPort& lpt, const navcore::STELVAR& v);

}  // namespace print
