#include "navcore/datafile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/file.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

#include "navcore/real48.h"
#include "tests/support/temp_dir.h"
#include "tests/support/unprivileged.h"

namespace {

using navcore::DataFileDamaged;
using navcore::EINGABE;
using navcore::STELVAR;
using navcore::fileio::WriteHooks;
using navcore::fileio::WriteStep;
using test_support::file_bytes;
using test_support::TempDir;
using test_support::where_permissions_bind;
using test_support::write_bytes;

constexpr std::size_t kRec = 894;

std::int16_t mark_of(const std::vector<std::uint8_t>& image, int r) {
  std::size_t at = static_cast<std::size_t>(r) * kRec + 892;
  return static_cast<std::int16_t>(image[at] | (image[at + 1] << 8));
}

// The records marked as the latest, read by offsets.
std::vector<int> marks(const std::vector<std::uint8_t>& image) {
  std::vector<int> out;
  for (int r = 0; r < 8; ++r) {
    if (mark_of(image, r) == 1) out.push_back(r);
  }
  return out;
}

double real_at(const std::vector<std::uint8_t>& image, int record, std::size_t offset) {
  return navcore::real48_decode(image.data() + static_cast<std::size_t>(record) * kRec + offset);
}

STELVAR voyage(double hour) {
  STELVAR v;
  v.TAG = 15;
  v.MONAT = 6;
  v.JAHR = 1995;
  v.ORTSZEIT = hour;
  v.BG = -54.25;
  v.LG = 10.5;
  v.VS = 12;
  v.RWK = 270;
  v.AH = 17;
  return v;
}

class DataFile : public ::testing::Test {
 protected:
  TempDir dir;
  std::filesystem::path file = dir / "SONNEDAT.DAT";

  // A new file and the state after the latest-document search.
  STELVAR started(double hour = 8.0) {
    navcore::create_data_file(file);
    STELVAR v = voyage(hour);
    v.LFD = navcore::find_latest_document(file, v.EINGABEDATEN);
    return v;
  }
};

TEST(DataFileNames, ByProgramLetter) {
  EXPECT_EQ(navcore::data_file_name('M'), "MOBEODAT.DAT");
  EXPECT_EQ(navcore::data_file_name('A'), "ABBEODAT.DAT");
  EXPECT_EQ(navcore::data_file_name('S'), "SONNEDAT.DAT");
  EXPECT_EQ(navcore::data_file_name('F'), "STARSDAT.DAT");
  EXPECT_EQ(navcore::data_file_name('K'), "KOMPASS.DAT");
  for (char c : {'O', 'D', 's', ' ', '\0'}) EXPECT_FALSE(navcore::data_file_name(c)) << int(c);
}

TEST_F(DataFile, CreatedFileIsEightZeroRecordsWithTheFirstMarked) {
  EXPECT_TRUE(navcore::data_file_missing(file));
  navcore::create_data_file(file);
  EXPECT_FALSE(navcore::data_file_missing(file));
  auto image = file_bytes(file);
  ASSERT_EQ(image.size(), 8 * kRec);
  for (std::size_t i = 0; i < image.size(); ++i) {
    if (i == 892)
      EXPECT_EQ(image[i], 1) << i;
    else
      EXPECT_EQ(image[i], 0) << i;
  }
  EINGABE buffer;
  EXPECT_EQ(navcore::find_latest_document(file, buffer), 0);
  EXPECT_EQ(buffer.RECLFD(), 1);
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

TEST_F(DataFile, FirstDocumentGoesToRecordOneWithTheVoyageData) {
  STELVAR v = started();
  navcore::write_next_document(file, v, [](EINGABE& d) {
    d.set_RECZAHLE(0, 0, 9.5);
    d.set_RECSTNAME(0, 0, "Sun");
  });
  auto image = file_bytes(file);
  ASSERT_EQ(image.size(), 8 * kRec);
  EXPECT_EQ(marks(image), std::vector<int>{1});
  EXPECT_EQ(mark_of(image, 0), 0);
  EXPECT_EQ(v.LFD, 1);
  // Read back by offsets.
  EXPECT_EQ(real_at(image, 1, 0), 15);
  EXPECT_EQ(real_at(image, 1, 6), 6);
  EXPECT_EQ(real_at(image, 1, 12), 1995);
  EXPECT_EQ(real_at(image, 1, 24), 8.0);
  EXPECT_EQ(real_at(image, 1, 30), -54.25);
  EXPECT_EQ(real_at(image, 1, 36), 10.5);
  EXPECT_EQ(real_at(image, 1, 42), 17);
  EXPECT_EQ(real_at(image, 1, 48), 12);
  EXPECT_EQ(real_at(image, 1, 54), 270);
  EXPECT_EQ(real_at(image, 1, 316), 9.5);
  EXPECT_EQ(image[kRec + 60], 3);
  // And back through the search: the same record as the one the writer made.
  EINGABE back;
  EXPECT_EQ(navcore::find_latest_document(file, back), 1);
  EXPECT_EQ(back.bytes, v.EINGABEDATEN.bytes);
  EXPECT_EQ(back.RECSTNAME(0, 0), "Sun");
}

TEST_F(DataFile, EightWritesBringTheMarkBackToRecordZero) {
  STELVAR v = started();
  for (int k = 1; k <= 8; ++k) {
    SCOPED_TRACE(k);
    v.ORTSZEIT = k;
    navcore::write_next_document(file, v, {});
    auto image = file_bytes(file);
    EXPECT_EQ(marks(image), std::vector<int>{k % 8});
    EXPECT_EQ(real_at(image, k % 8, 24), k);
  }
  // The ring holds the last eight documents: records 1..7 and 0 hold the times 1..8.
  auto image = file_bytes(file);
  for (int r = 0; r < 8; ++r) EXPECT_EQ(real_at(image, r, 24), r == 0 ? 8 : r) << r;
}

TEST_F(DataFile, CellsTheProgramDoesNotFillKeepThePreviousLatestDocument) {
  STELVAR v = started();
  navcore::write_next_document(file, v, [](EINGABE& d) {
    d.set_RECZAHLA(4, 7, 3.25);
    d.set_RECDATUM(3, 42.0);
  });
  // A second program run: search, then a write that fills other cells only.
  STELVAR w = voyage(9.0);
  w.LFD = navcore::find_latest_document(file, w.EINGABEDATEN);
  navcore::write_next_document(file, w, [](EINGABE& d) { d.set_RECZAHLE(1, 1, 33.0); });
  auto image = file_bytes(file);
  EXPECT_EQ(marks(image), std::vector<int>{2});
  EXPECT_EQ(real_at(image, 2, 556 + 39 * 6), 3.25);  // RECZAHLA[4][7] carried over
  EXPECT_EQ(real_at(image, 2, 18), 42.0);            // RECDATUM[3] is not written
  EXPECT_EQ(real_at(image, 2, 316 + 9 * 6), 33.0);
  EXPECT_EQ(real_at(image, 2, 24), 9.0);
  // The old latest document is unchanged except for its mark.
  EXPECT_EQ(real_at(image, 1, 24), 8.0);
  EXPECT_EQ(real_at(image, 1, 556 + 39 * 6), 3.25);
}

TEST_F(DataFile, ProgramCellsCannotMoveTheMark) {
  STELVAR v = started();
  navcore::write_next_document(file, v, [](EINGABE& d) { d.set_RECLFD(0); });
  EXPECT_EQ(marks(file_bytes(file)), std::vector<int>{1});
}

TEST_F(DataFile, DamagedFilesAreReportedAndLeftAlone) {
  struct Case {
    const char* what;
    std::size_t size;
    std::vector<int> marked;
    const char* message;
  };
  const Case cases[] = {
      {"one byte short", 8 * kRec - 1, {0}, "7151 bytes instead of 7152"},
      {"one byte over", 8 * kRec + 1, {0}, "7153 bytes instead of 7152"},
      {"empty", 0, {}, "0 bytes instead of 7152"},
      {"no mark", 8 * kRec, {}, "no document is marked"},
      {"two marks", 8 * kRec, {2, 5}, "2 documents are marked as the latest (records 2, 5)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint8_t> image(c.size, 0x11);
    for (std::size_t r = 0; r < 8 && (r + 1) * kRec <= c.size; ++r) {
      image[r * kRec + 892] = 0;
      image[r * kRec + 893] = 0;
    }
    for (int r : c.marked) image[static_cast<std::size_t>(r) * kRec + 892] = 1;
    write_bytes(file, image);

    EINGABE buffer;
    buffer.bytes.fill(0x77);
    try {
      navcore::find_latest_document(file, buffer);
      ADD_FAILURE() << "search: no error";
    } catch (const DataFileDamaged& e) {
      EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      EXPECT_EQ(e.number(), 100);
    }
    EXPECT_EQ(buffer.bytes[0], 0x77);

    STELVAR v = voyage(8.0);
    EXPECT_THROW(navcore::write_next_document(file, v, {}), DataFileDamaged);
    EXPECT_EQ(file_bytes(file), image);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
  }
}

TEST_F(DataFile, OtherMarkValuesCountAsUnmarked) {
  navcore::create_data_file(file);
  auto image = file_bytes(file);
  image[3 * kRec + 892] = 2;  // a stray value: not a mark
  write_bytes(file, image);
  EINGABE buffer;
  EXPECT_EQ(navcore::find_latest_document(file, buffer), 0);
}

TEST_F(DataFile, AValueTheFileCannotHoldWritesNothing) {
  STELVAR v = started();
  const auto before = file_bytes(file);
  v.BG = std::nan("");
  try {
    navcore::write_next_document(file, v, {});
    ADD_FAILURE() << "no error";
  } catch (const navcore::Real48RangeError& e) {
    EXPECT_NE(std::string(e.what()).find("RECBREITE"), std::string::npos) << e.what();
  }
  EXPECT_EQ(file_bytes(file), before);
  EXPECT_EQ(v.LFD, 0);
}

TEST_F(DataFile, MissingOrUnreadableFilesRaiseTheClassicErrors) {
  STELVAR v = voyage(8.0);
  EINGABE buffer;
  try {
    navcore::find_latest_document(file, buffer);
    ADD_FAILURE() << "no error";
  } catch (const platform::IoError& e) {
    EXPECT_EQ(e.number(), 2);
  }
  try {
    navcore::write_next_document(file, v, {});
    ADD_FAILURE() << "no error";
  } catch (const platform::IoError& e) {
    EXPECT_EQ(e.number(), 2);
  }
  EXPECT_FALSE(std::filesystem::exists(file));

  // A path through a plain file cannot be opened, and is not missing either.
  test_support::write_file(dir / "plain", "x");
  try {
    navcore::data_file_missing(dir / "plain" / "SONNEDAT.DAT");
    ADD_FAILURE() << "no error";
  } catch (const platform::IoError& e) {
    EXPECT_EQ(e.number(), 3);
  }

  navcore::create_data_file(file);
  ::chmod(file.c_str(), 0);
  // A file that exists but cannot be read is not taken for missing (it would be created
  // afresh over the user's documents).
  where_permissions_bind(dir.path(), [&] {
    try {
      navcore::data_file_missing(file);
      return 1;  // no error
    } catch (const platform::IoError& e) {
      return e.number() == 5 ? 0 : 1;
    }
  });
}

TEST_F(DataFile, FilesInTheCurrentDirectoryByTheirBareNames) {
  // The programs name their data files without a directory.
  const auto back = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  STELVAR v = voyage(8.0);
  navcore::create_data_file("KOMPASS.DAT");
  v.LFD = navcore::find_latest_document("KOMPASS.DAT", v.EINGABEDATEN);
  navcore::write_next_document("KOMPASS.DAT", v, {});
  std::filesystem::current_path(back);
  EXPECT_EQ(marks(file_bytes(dir / "KOMPASS.DAT")), std::vector<int>{1});
  EXPECT_FALSE(std::filesystem::exists(dir / "KOMPASS.DAT.tmp"));
}

TEST_F(DataFile, PermissionsOfTheFileAreKept) {
  STELVAR v = started();
  ::chmod(file.c_str(), 0640);
  navcore::write_next_document(file, v, {});
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(DataFile, AReadOnlyFileIsNotReplaced) {
  STELVAR v = started();
  ::chmod(file.c_str(), 0444);
  const auto before = file_bytes(file);
  where_permissions_bind(dir.path(), [&] {
    int failed = 0;
    try {
      navcore::write_next_document(file, v, {});
      ++failed;  // no error
    } catch (const platform::IoError& e) {
      failed += e.number() == 5 ? 0 : 1;
    }
    return failed;
  });
  EXPECT_EQ(file_bytes(file), before);
}

TEST_F(DataFile, AFullDiskLeavesTheOldFileUntouched) {
  STELVAR v = started();
  navcore::write_next_document(file, v, {});
  const auto before = file_bytes(file);
  const EINGABE buffer_before = v.EINGABEDATEN;

  // The disk fills after the first 1000 bytes of the new file.
  std::size_t written = 0;
  WriteHooks hooks;
  hooks.write = [&](int fd, const void* p, std::size_t n) -> ssize_t {
    if (written >= 1000) {
      errno = ENOSPC;
      return -1;
    }
    std::size_t k = std::min<std::size_t>(n, 1000 - written);
    ssize_t r = ::write(fd, p, k);
    if (r > 0) written += static_cast<std::size_t>(r);
    return r;
  };
  v.ORTSZEIT = 9.0;
  try {
    navcore::write_next_document(file, v, {}, &hooks);
    ADD_FAILURE() << "no error";
  } catch (const platform::IoError& e) {
    EXPECT_EQ(e.number(), 101);
    EXPECT_NE(std::string(e.what()).find("SONNEDAT.DAT"), std::string::npos) << e.what();
  }
  EXPECT_EQ(file_bytes(file), before);
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
  EXPECT_EQ(v.LFD, 1);
  EXPECT_EQ(v.EINGABEDATEN.bytes, buffer_before.bytes);
  // With room again the same write goes through.
  navcore::write_next_document(file, v, {});
  EXPECT_EQ(marks(file_bytes(file)), std::vector<int>{2});
}

// A program killed in the middle of a document write: the child runs the write and kills itself
// at one point inside it; the file must then hold the old ring or the new one, whole.
TEST_F(DataFile, AKillAtAnyPointOfTheWriteLeavesOneWholeRing) {
  STELVAR v = started();
  for (int k = 1; k <= 3; ++k) navcore::write_next_document(file, v, {});
  const auto old_image = file_bytes(file);

  // What the new ring looks like, from a write that runs through.
  TempDir other;
  std::filesystem::copy_file(file, other / "SONNEDAT.DAT");
  STELVAR w = v;
  w.ORTSZEIT = 21.5;
  navcore::write_next_document(other / "SONNEDAT.DAT", w, [](EINGABE& d) { d.set_RECZAHLA(1, 1, 0.5); });
  const auto new_image = file_bytes(other / "SONNEDAT.DAT");
  ASSERT_NE(old_image, new_image);

  struct Point {
    const char* what;
    int step;  // the WriteStep after which the child dies, or -1 in the middle of the bytes
    bool new_ring;
  };
  const Point points[] = {
      {"in the middle of the bytes", -1, false},
      {"new file opened", static_cast<int>(WriteStep::TempOpened), false},
      {"new file written", static_cast<int>(WriteStep::TempWritten), false},
      {"new file flushed", static_cast<int>(WriteStep::TempSynced), false},
      {"renamed", static_cast<int>(WriteStep::Renamed), true},
      {"directory flushed", static_cast<int>(WriteStep::DirSynced), true},
  };
  for (const auto& p : points) {
    SCOPED_TRACE(p.what);
    write_bytes(file, old_image);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      WriteHooks hooks;
      hooks.at_step = [&](WriteStep s) {
        if (static_cast<int>(s) == p.step) ::raise(SIGKILL);
      };
      if (p.step < 0) {
        hooks.write = [](int fd, const void* data, std::size_t n) -> ssize_t {
          ssize_t r = ::write(fd, data, n / 2);
          ::raise(SIGKILL);
          return r;
        };
      }
      STELVAR mine = v;
      mine.ORTSZEIT = 21.5;
      try {
        navcore::write_next_document(
            file, mine, [](EINGABE& d) { d.set_RECZAHLA(1, 1, 0.5); }, &hooks);
      } catch (...) {
        ::_exit(2);
      }
      ::_exit(0);  // not reached: every point kills
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

    const auto now = file_bytes(file);
    ASSERT_EQ(now.size(), 8 * kRec);
    EXPECT_EQ(marks(now).size(), 1u);
    EXPECT_EQ(now, p.new_ring ? new_image : old_image);

    // The next run finds a readable ring and writes on past a leftover temporary file.
    STELVAR next = voyage(22.0);
    next.LFD = navcore::find_latest_document(file, next.EINGABEDATEN);
    navcore::write_next_document(file, next, {});
    EXPECT_EQ(marks(file_bytes(file)), std::vector<int>{(next.LFD)});
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
  }
}

// The directory could not be flushed after the rename (an I/O error, or a directory without read
// permission): the program used to end with a run-time error although the new document was
// stored. Now the write is done and reports a warning.
TEST_F(DataFile, ADirectoryThatCannotBeFlushedIsAWarningAfterTheDocumentIsStored) {
  WriteHooks hooks;
  hooks.sync_dir = [](int) {
    errno = EIO;
    return -1;
  };
  const std::string created = navcore::create_data_file(file, &hooks);
  EXPECT_EQ(created, file.string() + " is stored; its directory was not flushed: Input/output error");
  EXPECT_EQ(marks(file_bytes(file)), std::vector<int>{0});

  STELVAR v = voyage(9.5);
  v.LFD = navcore::find_latest_document(file, v.EINGABEDATEN);
  const std::string warning = navcore::write_next_document(file, v, {}, &hooks);
  EXPECT_EQ(warning, file.string() + " is stored; its directory was not flushed: Input/output error");
  EXPECT_EQ(marks(file_bytes(file)), std::vector<int>{1});
  EXPECT_EQ(real_at(file_bytes(file), 1, 24), 9.5);
  EXPECT_EQ(v.LFD, 1);
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));

  // A file system that cannot flush a directory at all is no warning.
  hooks.sync_dir = [](int) {
    errno = EINVAL;
    return -1;
  };
  EXPECT_EQ(navcore::write_next_document(file, v, {}, &hooks), "");
  EXPECT_EQ(navcore::write_next_document(file, v, {}), "");
  EXPECT_EQ(marks(file_bytes(file)), std::vector<int>{3});
}

TEST_F(DataFile, ADirectoryWithoutReadPermissionStoresTheDocumentWithAWarning) {
  STELVAR v = started();
  ::chmod(dir.path().c_str(), 0300);  // names can be made and renamed, the directory not opened
  where_permissions_bind(dir.path(), [&] {
    int failed = 0;
    try {
      const std::string warning = navcore::write_next_document(file, v, {});
      failed += warning == file.string() + " is stored; its directory was not flushed: Permission denied" ? 0 : 1;
    } catch (...) {
      ++failed;
    }
    failed += marks(file_bytes(file)) == std::vector<int>{1} ? 0 : 1;
    return failed;
  });
  ::chmod(dir.path().c_str(), 0700);
  EXPECT_EQ(marks(file_bytes(file)), std::vector<int>{1});
}

// Two programs storing at once: both read the same ring, and the one that renamed last put its
// ring over the other's, whose document was lost. The ring step now runs under the lock of the
// file. Here the first writer stops inside its write (the new file written, not yet renamed)
// while the second one starts: the second must wait, then store its document after the first.
TEST_F(DataFile, ASecondWriterWaitsForTheFirstAndStoresItsDocumentAsTheNext) {
  STELVAR v = started();
  int go[2];
  ASSERT_EQ(::pipe(go), 0);
  const pid_t second = ::fork();
  ASSERT_GE(second, 0);
  if (second == 0) {
    ::close(go[1]);
    char c = 0;
    if (::read(go[0], &c, 1) != 1) ::_exit(3);
    STELVAR mine = voyage(10.0);
    mine.LFD = 0;
    try {
      navcore::write_next_document(file, mine, {});
    } catch (...) {
      ::_exit(2);
    }
    ::_exit(0);
  }
  ::close(go[0]);
  WriteHooks hooks;
  hooks.at_step = [&](WriteStep s) {
    if (s != WriteStep::TempWritten) return;
    EXPECT_EQ(::write(go[1], "g", 1), 1);                         // the second writer starts
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // and would finish meanwhile
  };
  v.ORTSZEIT = 9.0;
  navcore::write_next_document(file, v, {}, &hooks);
  ::close(go[1]);
  int status = 0;
  ASSERT_EQ(::waitpid(second, &status, 0), second);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);

  const auto image = file_bytes(file);
  EXPECT_EQ(marks(image), std::vector<int>{2});
  EXPECT_EQ(real_at(image, 1, 24), 9.0) << "the first writer's document";
  EXPECT_EQ(real_at(image, 2, 24), 10.0) << "the second writer's document, after it";
  EXPECT_EQ(mark_of(image, 1), 0);
}

// The race itself, as two programs quitting at the same moment run it: two processes released
// together, 300 times. Every trial must leave both documents in the ring.
TEST_F(DataFile, TwoWritersAtOnceLoseNoDocumentIn300Trials) {
  navcore::create_data_file(file);
  constexpr int kTrials = 300;
  int lost = 0, failed = 0;
  int latest = 0;
  for (int trial = 0; trial < kTrials; ++trial) {
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    pid_t child[2];
    for (int w = 0; w < 2; ++w) {
      child[w] = ::fork();
      ASSERT_GE(child[w], 0);
      if (child[w] == 0) {
        ::close(go[1]);
        char c = 0;
        if (::read(go[0], &c, 1) != 0) ::_exit(3);  // released when the pipe closes
        STELVAR mine = voyage(trial * 2 + w);
        try {
          mine.LFD = navcore::find_latest_document(file, mine.EINGABEDATEN);
          navcore::write_next_document(file, mine, {});
        } catch (...) {
          ::_exit(2);
        }
        ::_exit(0);
      }
    }
    ::close(go[0]);
    ::close(go[1]);  // both writers go
    for (pid_t c : child) {
      int status = 0;
      ASSERT_EQ(::waitpid(c, &status, 0), c);
      failed += !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const auto image = file_bytes(file);
    const std::vector<int> m = marks(image);
    ASSERT_EQ(m.size(), 1u);
    // Both documents are in the ring: the mark moved by two, over the two times of the trial.
    const int a = (latest + 1) % 8, b = (latest + 2) % 8;
    const double t1 = real_at(image, a, 24), t2 = real_at(image, b, 24);
    const bool both = m[0] == b && std::min(t1, t2) == trial * 2 && std::max(t1, t2) == trial * 2 + 1;
    lost += both ? 0 : 1;
    latest = m[0];
  }
  std::printf("two writers at once: %d trials, %d with a document lost, %d writers failed\n", kTrials, lost, failed);
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(failed, 0);
}

TEST_F(DataFile, AWriterThatCannotGetTheLockInTimeWritesNothing) {
  STELVAR v = started();
  const auto before = file_bytes(file);
  // Another program holds the lock (a second open of the lock file is another holder, also in
  // this process).
  const navcore::fileio::FileLock held = navcore::fileio::lock_beside(file);
  WriteHooks hooks;
  hooks.lock_wait = std::chrono::milliseconds(200);
  const auto start = std::chrono::steady_clock::now();
  try {
    navcore::write_next_document(file, v, {}, &hooks);
    ADD_FAILURE() << "no error";
  } catch (const platform::IoError& e) {
    EXPECT_EQ(e.number(), 101);
    EXPECT_NE(std::string(e.what()).find("another program has been writing it for more than 0.2 s"), std::string::npos)
        << e.what();
  }
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
  EXPECT_EQ(file_bytes(file), before);
  EXPECT_EQ(v.LFD, 0);
}

// A program that found the data file missing shows its notice and waits for Return; meanwhile
// another program may create the file and store a document in it. The creation then leaves the
// file as it is instead of wiping the document.
TEST_F(DataFile, CreatingAFileThatAnotherProgramMadeMeanwhileKeepsIt) {
  EXPECT_TRUE(navcore::data_file_missing(file));
  STELVAR other = started();
  navcore::write_next_document(file, other, {});
  const auto before = file_bytes(file);
  EXPECT_EQ(navcore::create_data_file(file), "");
  EXPECT_EQ(file_bytes(file), before);
}

// A data file that is no file: a link to a device without end, or a named pipe nobody writes.
// The read took the memory (or waited) for ever; now the device is read to a bound and the pipe
// holds nothing, and either is a data file of the wrong size.
TEST_F(DataFile, ADeviceOrAPipeInPlaceOfTheFileIsReadToABoundAndDamaged) {
  std::filesystem::create_symlink("/dev/zero", file);
  EXPECT_FALSE(navcore::data_file_missing(file));
  EXPECT_EQ(navcore::fileio::read_file(file)->size(), navcore::fileio::kMaxUnboundedRead);
  EINGABE buffer;
  try {
    navcore::find_latest_document(file, buffer);
    ADD_FAILURE() << "no error";
  } catch (const navcore::DataFileDamaged& e) {
    EXPECT_NE(std::string(e.what()).find("it holds 1048576 bytes instead of 7152"), std::string::npos) << e.what();
  }
  std::filesystem::remove(file);
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  EXPECT_FALSE(navcore::data_file_missing(file));
  EXPECT_TRUE(navcore::fileio::can_be_opened(file));
  EXPECT_EQ(navcore::fileio::read_file(file)->size(), 0u);
  EXPECT_THROW(navcore::find_latest_document(file, buffer), navcore::DataFileDamaged);
}

}  // namespace
