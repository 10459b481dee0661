#include "print/kopf.h"

#include <string>

#include "print/steldruk.h"
#include "uikit/reading.h"
#include "uikit/zeichnen.h"

namespace print {

void DR_KOPF(uikit::Kit& k, platform::PrinterPort& lpt, bool& OK) {
  k.scr.TEXTCOLOR(k.FB.SCHR14);
  auto saved = k.scr.SAVEWINDOW(5, 6, 75, 16);
  const auto frame = static_cast<std::uint8_t>(k.FB.RAHM2);
  uikit::set_kit_frame(k);
  k.scr.FRAMEWINDOW(5, 6, 75, 16, frame, frame, "");
  uikit::FENSTER(k, 6, 74, 7, 15);

  OK = false;
  int failures = 0;
  for (;;) {
    k.scr.GOTOXY(10, 8);
    k.scr.WRITE("P R I N T I N G  of   D A T A  ");
    k.scr.WRITE("\a\a");
    if (uikit::JA_NEIN(k, 10, 10, "Is the printer ready, now ? ", 'N') == 'N') {
      OK = false;
      break;
    }
    std::string status;
    if (DR_OK(lpt, status)) {
      OK = true;
      lpt.write(PROTOCOL_HEADER_TEXT());
      break;
    }
    OK = false;
    ++failures;
    k.scr.GOTOXY(10, 12);
    k.scr.WRITE("...... Printer is not ready  ! " + status);
    k.scr.DELAY(1000);
    if (failures == 3) {
      k.scr.GOTOXY(10, 12);
      k.scr.WRITE("...... Please check your printer !                  ");
      k.scr.DELAY(2000);
      break;
    }
  }
  if (saved) k.scr.RESTOREWINDOW(*saved);
}

bool print_job(platform::PrinterPort& lpt, const std::function<void()>& writes, std::string& reason) {
  try {
    writes();
    lpt.close();
    return true;
  } catch (const platform::PrinterError& e) {
    reason = e.what();
    lpt.close();  // the failed job is over
    return false;
  }
}

void print_job(uikit::Kit& k, platform::PrinterPort& lpt, const std::function<void()>& writes) {
  std::string reason;
  if (!print_job(lpt, writes, reason)) uikit::ERROR_WIND(k, "Printer not ok: " + reason, true);
}

}  // namespace print
