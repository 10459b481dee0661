// The printer dialogue that opens every protocol: asks whether the printer is ready, checks its
// status, and sends the protocol header when it is. And the frame of every print job: a printer
// that fails while printing is a notice, never the end of the program.
#pragma once

#include <functional>
#include <string>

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

// One print job: runs `writes` (the writes of the job, which may ask for the printer first, as
// DR_KOPF does), then ends the job at the port, so that everything reaches the printer. Returns
// true when it did; false with the reason in `reason` when the printer failed on the way (a
// printing command that ended with an error, is missing, takes no data or does not end, a full
// disk or device): the writes after the failure are not made, the port is ready for the next job.
bool print_job(platform::PrinterPort& lpt, const std::function<void()>& writes, std::string& reason);

// print_job for a text screen: a failure is shown in the error window as "Printer not ok: " and
// the reason, and the program goes on.
void print_job(uikit::Kit& k, platform::PrinterPort& lpt, const std::function<void()>& writes);

}  // namespace print
