#include "print/protocols.h"

#include "print/compass.h"
#include "print/kopf.h"
#include "print/sights.h"
#include "print/steldruk.h"
#include "print/twilight.h"

namespace print {

void print_sight_protocol(uikit::Kit& k, platform::PrinterPort& lpt, navcore::STELVAR& v, char MENUE, bool& OK) {
  print_job(k, lpt, [&] {
    DR_KOPF(k, lpt, OK);
    if (!OK) return;
    DR_EINGABEWERTE(lpt, v, MENUE);
    DR_EINGABE_STERN(lpt, v);
    DR_AUSGABE_AZ_DH(lpt, v, MENUE, v.STLEX);
    DR_BER_ORT(lpt, v);
  });
}

void print_compass_protocol(uikit::Kit& k, platform::PrinterPort& lpt, const navcore::STELVAR& v, bool& OK) {
  print_job(k, lpt, [&] {
    DR_KOPF(k, lpt, OK);
    if (!OK) return;
    DR_EINGABEWERTE(lpt, v, 'K');
    DR_EIN_AUSGABE_KP(lpt, v);
  });
}

void print_twilight_protocol(uikit::Kit& k, platform::PrinterPort& lpt, const navcore::STELVAR& v, char MENUE,
                             char VPLANZ, bool& OK) {
  print_job(k, lpt, [&] {
    DR_KOPF(k, lpt, OK);
    if (!OK) return;
    DR_EINGABEWERTE(lpt, v, MENUE);
    lpt.write(TWILPLAN_PROTOCOL_TEXT(v, MENUE, VPLANZ));
  });
}

}  // namespace print
