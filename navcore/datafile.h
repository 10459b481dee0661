// The data files: one file of eight document records per kind of work, used as a ring in which
// exactly one record is marked as the latest document (RECLFD = 1).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "navcore/document.h"
#include "navcore/fileio.h"
#include "navcore/stelvar.h"
#include "platform/errors.h"

namespace navcore {

inline constexpr int kRecordsPerFile = 8;
inline constexpr std::size_t kDataFileSize = kRecordsPerFile * EINGABE::kSize;  // 7152 bytes

// A data file that is not a ring of eight records with exactly one marked: of the wrong size,
// without a marked record, or with more than one. Nothing is written to such a file. Reported
// as the classic disk read error (100), the message naming the file and what is wrong.
class DataFileDamaged : public platform::IoError {
 public:
  explicit DataFileDamaged(const std::string& message) : platform::IoError(fileio::kDiskReadError, message) {}
};

// data_file_name: the data file of a program letter (navcore/letters.h): 'M' "MOBEODAT.DAT",
// 'A' "ABBEODAT.DAT", 'S' "SONNEDAT.DAT", 'F' "STARSDAT.DAT", 'K' "KOMPASS.DAT"; no value for any
// other letter (those programs keep no data file and skip the check).
std::optional<std::string> data_file_name(char MENUE);

// data_file_missing: true when the file does not exist, so that the program shows its notice and
// creates it. A file that exists but cannot be opened raises platform::IoError; it is never
// taken for missing, so that a file the user cannot read is not created afresh over his documents.
bool data_file_missing(const std::filesystem::path& file);

// create_data_file: a new data file of eight zero records, record 0 marked as the latest, when
// the file is still missing. Written as replace_file does, under the file's lock: a failure leaves
// no half-made file, and a file that another program created (and perhaps wrote a document to)
// since this one found it missing is left as it is.
// Returned: the warning of replace_file (empty when the new file is safe on the disk, or when
//           the file was there already).
std::string create_data_file(const std::filesystem::path& file, const fileio::WriteHooks* hooks = nullptr);
// The same with eight copies of the record `empty` (its mark cleared), the first one marked.
std::string create_data_file(const std::filesystem::path& file, const EINGABE& empty,
                             const fileio::WriteHooks* hooks = nullptr);

// latest_record: the number (0..7) of the marked record of a data-file image.
// Throws DataFileDamaged, naming `name`, when the image is not 8 * 894 bytes or does not hold
// exactly one record with RECLFD = 1. Records with other RECLFD values count as unmarked.
int latest_record(std::span<const std::uint8_t> image, const std::string& name);

// find_latest_document: the latest-document search. Reads the file, returns LFD, the number of
// its marked record, and leaves that record in `buffer`.
// Throws platform::IoError when the file cannot be read (2 when it does not exist) and
// DataFileDamaged when it is damaged; `buffer` is then unchanged.
int find_latest_document(const std::filesystem::path& file, EINGABE& buffer);

// write_next_document: the ring step of every writer.
//
// Given:    file        the program's data file
//           v           the voyage data TAG, MONAT, JAHR, ORTSZEIT, BG, LG, VS, RWK, AH, and in
//                       EINGABEDATEN the latest document as loaded
//           own_cells   fills the program's own cells of the new document (may be empty)
// Returned: v.EINGABEDATEN  the new document;  v.LFD  its record number
// Notes:
//  1. The marked record of the file as it stands is the old latest document, LFD (the one the
//     search found, unless the file changed since); its mark is cleared. The new document goes to
//     j = LFD + 1, or 0 after 7, and overwrites the oldest: the file keeps the last eight.
//  2. The new document is the buffer EINGABEDATEN with RECLFD = 1, RECDATUM[0..2] = TAG, MONAT,
//     JAHR, RECZEIT = ORTSZEIT, RECBREITE = BG, RECLAENGE = LG, RECFAHRT = VS, RECKURS = RWK,
//     RECAH = AH, then own_cells; cells the program does not fill keep the content of the
//     previous latest document. RECDATUM[3] is not written.
//  3. The whole new file is written beside the old one and renamed over it (replace_file): a
//     crash, a kill or a full disk at any moment leaves the old ring or the new one, each with
//     exactly one mark.
//  4. Throws DataFileDamaged for a damaged file (nothing is written), Real48RangeError naming
//     the field for a value the file cannot hold (nothing is written), platform::IoError for
//     every other failure (the old file stays as it was). v is changed only after success.
//  5. Two programs storing at once: the read, the ring step and the replacement run under the
//     file's lock (fileio::lock_beside). A second writer waits for the first one (at most
//     fileio::kLockWait, then IoError 101), reads the ring the first one left, and stores its
//     document as the next one; no document is lost.
// Returned: the warning of replace_file: empty, or the new document is stored but its directory
//           could not be flushed (the caller reports it and goes on; v is updated).
std::string write_next_document(const std::filesystem::path& file, STELVAR& v,
                                const std::function<void(EINGABE&)>& own_cells,
                                const fileio::WriteHooks* hooks = nullptr);

// store_document: the run stored as the next document of `file` (the ring step of
// write_next_document) with the own cells of the document kind of v.MENUE (navcore/layout.h,
// fill_document). What each program's NEUE_DATENEINGABE does on a confirmed quit; the errors and
// the returned warning are write_next_document's.
std::string store_document(const std::filesystem::path& file, STELVAR& v, const fileio::WriteHooks* hooks = nullptr);

// read_document: record n (0..7) of the data file `file`, marked or not (the documents program
// shows any of the eight). read_documents: all eight in record order.
// Throws std::out_of_range for n outside 0..7, platform::IoError when the file cannot be read
// (2 when it does not exist) and DataFileDamaged when it is not a ring of eight records with
// exactly one marked, as find_latest_document does.
EINGABE read_document(const std::filesystem::path& file, int n);
std::array<EINGABE, kRecordsPerFile> read_documents(const std::filesystem::path& file);

}  // namespace navcore
