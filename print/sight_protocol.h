// The whole print protocol of sun or star sights, as the sun-sight program's Print command sends
// it and the documents program sends it again for a stored document: the printer dialogue with
// the protocol header, the voyage values, the sights, the azimuths and intercepts, the fix.
#pragma once

#include "navcore/stelvar.h"
#include "platform/printer.h"
#include "uikit/kit.h"

namespace print {

// One print job (print_job: a printer that fails on the way is a notice): DR_KOPF, and when the
// printer is ready (OK) DR_EINGABEWERTE, DR_EINGABE_STERN, DR_AUSGABE_AZ_DH and DR_BER_ORT for
// the letter MENUE ('S' or 'F') from the state v.
void print_sight_protocol(uikit::Kit& k, platform::PrinterPort& lpt, navcore::STELVAR& v, char MENUE, bool& OK);

}  // namespace print
