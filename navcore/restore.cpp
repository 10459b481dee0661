#include "navcore/restore.h"

#include "navcore/datafile.h"
#include "navcore/funktion.h"
#include "navcore/layout.h"
#include "navcore/letters.h"

namespace navcore {

void read_voyage_data(const EINGABE& d, STELVAR& v) {
  v.TAG = d.RECDATUM(0);
  v.MONAT = d.RECDATUM(1);
  v.JAHR = d.RECDATUM(2);
  v.ORTSZEIT = d.RECZEIT();
  v.BG = d.RECBREITE();
  v.LG = d.RECLAENGE();
  v.VS = d.RECFAHRT();
  v.RWK = d.RECKURS();
  v.AH = d.RECAH();
  v.NBG = latitude_letter(v.BG);
  v.NLG = longitude_letter(v.LG);
}

void restore_document(const EINGABE& d, STELVAR& v, const std::string& file) {
  const DocumentKind kind = program_letter(v.MENUE).document;
  // The counts are checked before anything of the run changes.
  SightCounts counts;
  if (kind == DocumentKind::kSights) {
    try {
      counts = sight_counts(d, file);
    } catch (const DataFileDamaged& e) {
      // Any of the eight documents may be the one restored, not only the latest.
      std::string message = e.what();
      const std::string latest = "the latest document's";
      if (const std::size_t at = message.find(latest); at != std::string::npos) {
        message.replace(at, latest.size(), "the document's");
      }
      throw DataFileDamaged(message);
    }
  }

  v.F = {};
  v.SN = {};
  v.ST_NAMEE = {};
  v.WT = {};
  v.LT = {};
  v.N = {};
  v.ASL = 0;
  v.STLEX = 0;
  v.ELIPZ = 'N';
  v.FALL = 0;
  read_voyage_data(d, v);

  switch (kind) {
    case DocumentKind::kSights:
      v.ASL = counts.ASL;
      read_sight_columns(d, v, counts.ASL);
      read_sight_results(d, v, counts.ASL, counts.STLEX, v.ELIPZ);
      break;
    case DocumentKind::kPreparation:
      read_preparation_document(d, v);
      v.N[0][0] = latitude_letter(v.F[feld::kDrLatitude][0]);
      v.N[1][0] = longitude_letter(v.F[feld::kDrLongitude][0]);
      v.WT[0] = d.RECTEMP(0, 0);
      v.LT[0] = d.RECTEMP(1, 0);
      break;
    case DocumentKind::kCompass:
      read_compass_document(d, v);
      v.WT[0] = d.RECTEMP(0, 0);
      v.LT[0] = d.RECTEMP(1, 0);
      break;
    case DocumentKind::kNone:
      break;
  }
}

}  // namespace navcore
