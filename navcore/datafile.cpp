#include "navcore/datafile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <vector>

#include "navcore/layout.h"
#include "navcore/letters.h"

namespace navcore {

namespace {

EINGABE record_of(std::span<const std::uint8_t> image, int r) {
  EINGABE rec;
  auto first = image.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(r) * EINGABE::kSize);
  std::copy(first, first + static_cast<std::ptrdiff_t>(EINGABE::kSize), rec.bytes.begin());
  return rec;
}

void put_record(std::vector<std::uint8_t>& image, int r, const EINGABE& rec) {
  std::copy(rec.bytes.begin(), rec.bytes.end(),
            image.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(r) * EINGABE::kSize));
}

std::vector<std::uint8_t> read_existing(const std::filesystem::path& file) {
  auto image = fileio::read_file(file);
  if (!image) fileio::throw_io_error(ENOENT, false, file, "cannot be opened");
  return std::move(*image);
}

// The lock of a data file, held over each write of it.
fileio::FileLock lock_of(const std::filesystem::path& file, const fileio::WriteHooks* hooks) {
  return fileio::lock_beside(file, hooks && hooks->lock_wait ? *hooks->lock_wait : fileio::kLockWait);
}

}  // namespace

std::optional<std::string> data_file_name(char MENUE) {
  const std::string_view name = program_letter(MENUE).data_file;
  if (name.empty()) return std::nullopt;
  return std::string(name);
}

bool data_file_missing(const std::filesystem::path& file) {
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);  // a named pipe: no wait for a writer
  if (fd >= 0) {
    ::close(fd);
    return false;
  }
  if (errno == ENOENT) return true;
  fileio::throw_io_error(errno, false, file, "cannot be opened");
}

std::string create_data_file(const std::filesystem::path& file, const fileio::WriteHooks* hooks) {
  return create_data_file(file, EINGABE{}, hooks);
}

std::string create_data_file(const std::filesystem::path& file, const EINGABE& empty, const fileio::WriteHooks* hooks) {
  const fileio::FileLock lock = lock_of(file, hooks);
  if (!data_file_missing(file)) return {};
  std::vector<std::uint8_t> image(kDataFileSize, 0);
  EINGABE rec = empty;
  for (int r = 0; r < kRecordsPerFile; ++r) {
    rec.set_RECLFD(r == 0 ? 1 : 0);
    put_record(image, r, rec);
  }
  return fileio::replace_file(file, image, hooks);
}

int latest_record(std::span<const std::uint8_t> image, const std::string& name) {
  if (image.size() != kDataFileSize) {
    throw DataFileDamaged(name + " is damaged: it holds " + std::to_string(image.size()) + " bytes instead of " +
                          std::to_string(kDataFileSize) + " (8 documents of 894 bytes)");
  }
  int found = -1;
  std::string marked;
  int count = 0;
  for (int r = 0; r < kRecordsPerFile; ++r) {
    if (record_of(image, r).RECLFD() == 1) {
      if (found < 0) found = r;
      marked += (count++ ? ", " : "") + std::to_string(r);
    }
  }
  if (count == 0) throw DataFileDamaged(name + " is damaged: no document is marked as the latest");
  if (count > 1) {
    throw DataFileDamaged(name + " is damaged: " + std::to_string(count) +
                          " documents are marked as the latest (records " + marked + ")");
  }
  return found;
}

EINGABE read_document(const std::filesystem::path& file, int n) {
  if (n < 0 || n >= kRecordsPerFile) {
    throw std::out_of_range("read_document: record " + std::to_string(n) + " is not 0..7");
  }
  std::vector<std::uint8_t> image = read_existing(file);
  latest_record(image, file.string());
  return record_of(image, n);
}

std::array<EINGABE, kRecordsPerFile> read_documents(const std::filesystem::path& file) {
  std::vector<std::uint8_t> image = read_existing(file);
  latest_record(image, file.string());
  std::array<EINGABE, kRecordsPerFile> out;
  for (int r = 0; r < kRecordsPerFile; ++r) out[static_cast<std::size_t>(r)] = record_of(image, r);
  return out;
}

int find_latest_document(const std::filesystem::path& file, EINGABE& buffer) {
  std::vector<std::uint8_t> image = read_existing(file);
  int lfd = latest_record(image, file.string());
  buffer = record_of(image, lfd);
  return lfd;
}

std::string write_next_document(const std::filesystem::path& file, STELVAR& v,
                                const std::function<void(EINGABE&)>& own_cells, const fileio::WriteHooks* hooks) {
  // The ring as it stands under the lock: another program may have stored a document since
  // this one loaded its own.
  const fileio::FileLock lock = lock_of(file, hooks);
  std::vector<std::uint8_t> image = read_existing(file);
  const int lfd = latest_record(image, file.string());

  // 1. The old latest document loses its mark.
  EINGABE old = record_of(image, lfd);
  old.set_RECLFD(0);
  put_record(image, lfd, old);

  // 2, 3. The next record of the ring: the buffer with the mark, the voyage data and the
  // program's own cells.
  const int j = lfd == kRecordsPerFile - 1 ? 0 : lfd + 1;
  EINGABE doc = v.EINGABEDATEN;
  doc.set_RECLFD(1);
  doc.set_RECDATUM(0, v.TAG);
  doc.set_RECDATUM(1, v.MONAT);
  doc.set_RECDATUM(2, v.JAHR);
  doc.set_RECZEIT(v.ORTSZEIT);
  doc.set_RECBREITE(v.BG);
  doc.set_RECLAENGE(v.LG);
  doc.set_RECFAHRT(v.VS);
  doc.set_RECKURS(v.RWK);
  doc.set_RECAH(v.AH);
  if (own_cells) own_cells(doc);
  doc.set_RECLFD(1);  // the program's cells do not move the mark
  put_record(image, j, doc);

  // 4. The whole file at once.
  std::string warning = fileio::replace_file(file, image, hooks);
  v.EINGABEDATEN = doc;
  v.LFD = j;
  return warning;
}

std::string store_document(const std::filesystem::path& file, STELVAR& v, const fileio::WriteHooks* hooks) {
  return write_next_document(
      file, v, [&v](EINGABE& rec) { fill_document(v, rec); }, hooks);
}

}  // namespace navcore
