// The compass check's block of the print protocol (DR_EIN_AUSGABE_KP): the compass readings, the
// object of the bearing and its time, and the worked column of the compass errors, from the
// cells of the body table. The compass check prints it after the printer dialogue and the voyage
// block of letter K; the documents program prints a stored compass document with it once the
// document is restored into the state (navcore::restore_document puts back the cells, the object
// FALL and the star name SN[0]).
#pragma once

#include <string>

#include "navcore/stelvar.h"
#include "platform/printer.h"

namespace print {

// DR_EIN_AUSGABE_KP_TEXT: exactly the bytes of the compass block (CP437, CR LF line ends).
//
// Given (v): the compass cells of column 0 (navcore/feld.h): GC, CC, GB, Var, the bearing time,
//            Zn (TB), GE, SEC, AEA, TCrs, CE, Dev; FALL, the object '1'..'8'; SN[0], the star's
//            name (printed for a star only).
// Lines: an empty line; "Gyro Course ..... : " GC and "Compass Course .. : " CC; "Gyro Bearing
// .... : " GB and "Variation ....... : " Var; an empty line; "Object of bearing : " and the
// object's printed name ("S u n       " ...), for a star "  Star name : " and the name; an empty
// line; "UT1 of bearing .. : " and the time as DRZEIT writes it; an empty line; the heading
// "  > Output data of the compass check " between two rules of 61 "-"; an empty line; the two
// worked columns (Zn - GB = GE, GE - SEC = AEA; GC + GE = TCrs, TCrs - CC = CE, CE - Var =
// Dev) with their rules; an empty line and a rule of 61 "-". Every value is written with two
// decimals in six columns and " °"; a landmark's first label is "  TB   : ", a body's "  Zn   : ".
// An object number outside 1..8 (none chosen) prints no name.
std::string DR_EIN_AUSGABE_KP_TEXT(const navcore::STELVAR& v);

// The block to the printer port (platform::IoError when the port fails).
void DR_EIN_AUSGABE_KP(platform::PrinterPort& lpt, const navcore::STELVAR& v);

}  // namespace print
