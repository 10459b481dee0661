// The printer dialogue that opens every protocol: asks whether the printer is ready, checks its
// status, and sends the protocol header when it is.
#pragma once

#include "platform/printer.h"
#include "uikit/kit.h"

namespace print {

// In a framed window on columns 5..75, rows 6..16: "P R I N T I N G  of   D A T A  " (with a
// double bell) and the question "Is the printer ready, now ? " (default No). No: OK = false and
// nothing is sent. Yes with the printer ready (DR_OK): OK = true and the protocol header is sent.
// Yes with the printer not ready: "...... Printer is not ready  ! " and the status text, a pause
// of a second, and the question again; at the third time "...... Please check your printer !",
// a pause of two seconds and OK = false. The screen under the window is put back.
void DR_KOPF(uikit::Kit& k, platform::PrinterPort& lpt, bool& OK);

}  // namespace print
