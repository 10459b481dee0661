// The data-file and record readers on any bytes: the ring check of a whole file image, every
// field of a document record, the loading of a record under a program letter, and the star
// record.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "navcore/datafile.h"
#include "navcore/load.h"

namespace {

void read_every_field(const navcore::EINGABE& d) {
  volatile double sink = 0;
  for (int i = 0; i < 4; ++i) sink = sink + d.RECDATUM(i);
  sink = sink + d.RECZEIT() + d.RECBREITE() + d.RECLAENGE() + d.RECAH() + d.RECFAHRT() + d.RECKURS();
  for (int c = 0; c < 8; ++c) {
    for (int i = 0; i < 2; ++i) {
      if (d.RECSTNAME(i, c).size() > 15) __builtin_trap();
      sink = sink + d.RECTEMP(i, c);
    }
    for (int i = 0; i < 5; ++i) sink = sink + d.RECZAHLE(i, c) + d.RECZAHLA(i, c);
  }
  sink = sink + d.RECLFD();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The whole input as a data-file image.
  std::vector<std::uint8_t> image(data, data + size);
  int marked = -1;
  try {
    marked = navcore::latest_record(image, "fuzz");
    if (marked < 0 || marked > 7) __builtin_trap();
  } catch (const navcore::DataFileDamaged&) {}

  // Its first record (zero padded) and its marked one, loaded under the letter of the last byte.
  static constexpr char kLetters[] = {'S', 'F', 'K', 'M', 'A'};
  const char letter = size ? kLetters[data[size - 1] % 5] : 'S';
  image.resize(navcore::kDataFileSize);
  for (int r : {0, marked}) {
    if (r < 0) continue;
    navcore::EINGABE d;
    std::copy_n(image.begin() + r * static_cast<long>(navcore::EINGABE::kSize), navcore::EINGABE::kSize,
                d.bytes.begin());
    read_every_field(d);
    navcore::STELVAR v;
    v.MENUE = letter;
    v.DATEINAME = "fuzz";
    v.EINGABEDATEN = d;
    int READDISK = -1, ASL = -1;
    char ELLIPZ = 0;
    try {
      navcore::D_LESEN(v, READDISK, ELLIPZ, ASL);
    } catch (const navcore::DataFileDamaged&) {
      continue;
    }
    if (READDISK != 1 && READDISK != 2) __builtin_trap();
    if ((letter == 'S' || letter == 'F' || letter == 'K') && (ASL < 0 || ASL > 7)) __builtin_trap();
  }

  navcore::ZIREV z;
  std::copy_n(image.begin(), navcore::ZIREV::kSize, z.bytes.begin());
  if (z.RECNAME().size() > 20) __builtin_trap();
  volatile double sink = z.RECSSW() + z.RECDELTA() + z.RECMSSW() + z.RECMDELTA() + z.RECGROESZE();
  (void)sink;
  return 0;
}
