// The whole print protocols of the programs, each one print job (print_job: a printer that fails
// on the way is a notice): the printer dialogue with the protocol header, the voyage values, and
// the program's own blocks. A program's Print command sends its protocol; the documents program
// sends it again for a stored document, from the state the document is restored into.
#pragma once

#include "navcore/stelvar.h"
#include "platform/printer.h"
#include "uikit/kit.h"

namespace print {

// Sun or star sights (MENUE 'S' or 'F'): DR_KOPF, and when the printer is ready (OK)
// DR_EINGABEWERTE, DR_EINGABE_STERN, DR_AUSGABE_AZ_DH and DR_BER_ORT from the state v.
void print_sight_protocol(uikit::Kit& k, platform::PrinterPort& lpt, navcore::STELVAR& v, char MENUE, bool& OK);

// A compass check (letter K): DR_KOPF, and when the printer is ready (OK) DR_EINGABEWERTE and
// DR_EIN_AUSGABE_KP from the state v.
void print_compass_protocol(uikit::Kit& k, platform::PrinterPort& lpt, const navcore::STELVAR& v, bool& OK);

// A twilight preparation (letters M and A): DR_KOPF, and when the printer is ready (OK)
// DR_EINGABEWERTE and the planner's protocol after the frame (TWILPLAN_PROTOCOL_TEXT: the window
// and the stars, the Moon and the planets by VPLANZ, the closing rule of "═").
void print_twilight_protocol(uikit::Kit& k, platform::PrinterPort& lpt, const navcore::STELVAR& v, char MENUE,
                             char VPLANZ, bool& OK);

}  // namespace print
