// document_writer: writes documents into a data file the way the programs store them, so that the
// reliability experiments can kill it at any instant of a write and check what it left.
//
//   document_writer init FILE          a new data file holding one sun document of two lines of
//                                      position (the document a program run loads and stores
//                                      again on quit), marked as the latest
//   document_writer write FILE N [--ready PATH] [--die-at STEP]
//                                      N documents one after the other, each the ring step of
//                                      write_next_document; document number k + 1 follows the
//                                      latest k of the file; --ready creates PATH when the first
//                                      write begins; --die-at kills the writer with SIGKILL inside
//                                      its first write (STEP -1: halfway through the bytes, 0..4:
//                                      after the steps of the replacement, opened .. directory
//                                      flushed)
//   document_writer check FILE         "ok K" (K the number of the latest document) when the file
//                                      is a whole ring, else "damaged: ..." and exit code 1
//   document_writer number FILE        the number of the latest document
//   document_writer mark FILE          the record (0..7) marked as the latest
//
// A document's number stands in RECZEIT and in every cell of RECZAHLE, so that a record made of
// two writes would show. A whole ring has exactly one mark, on the highest number, and the
// records before it hold the numbers before it.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "navcore/datafile.h"
#include "navcore/fileio.h"
#include "navcore/stelvar.h"

namespace {

using navcore::EINGABE;

int usage() {
  std::fputs("usage: document_writer init|check|number|mark FILE | write FILE N [--ready PATH] [--die-at STEP]\n",
             stderr);
  return 2;
}

// The two-line sun document the programs load and store again (voyage data in their ranges).
void init(const std::string& file) {
  std::remove(file.c_str());
  (void)navcore::create_data_file(file);
  navcore::STELVAR v;
  v.LFD = navcore::find_latest_document(file, v.EINGABEDATEN);
  v.TAG = 20;
  v.MONAT = 3;
  v.JAHR = 2021;
  v.ORTSZEIT = 10;
  v.AH = 12;
  v.RWK = 90;
  (void)navcore::write_next_document(file, v, [](EINGABE& d) {
    for (int c = 0; c < 2; ++c) {
      d.set_RECSTNAME(0, c, " position line ");
      d.set_RECSTNAME(1, c, c == 0 ? " 1. pos.line " : " 2. pos.line ");
      d.set_RECTEMP(0, c, 15);
      d.set_RECTEMP(1, c, 20);
    }
    d.set_RECZAHLE(0, 0, 10.5);
    d.set_RECZAHLE(0, 1, 11.25);
    d.set_RECZAHLE(1, 0, 40.5);
    d.set_RECZAHLE(1, 1, 50.25);
    d.set_RECZAHLA(0, 1, 90);
    d.set_RECZAHLA(1, 0, 2.0 / 60);
    d.set_RECZAHLA(1, 1, 1.0 / 60);
    d.set_RECZAHLA(2, 2, 2.0 / 60);
    d.set_RECZAHLA(2, 3, 1.0 / 60);
    d.set_RECZAHLA(2, 5, 11.25);
    d.set_RECZAHLA(3, 0, 26.565051177);
    d.set_RECZAHLA(3, 1, 2.236067977);
    d.set_RECZAHLA(3, 2, 1);  // the index of the last sight: two lines
  });
}

// The records of the file, read by the same reader as the programs (which refuses a file of the
// wrong size or marks).
std::vector<EINGABE> records(const std::string& file, int& latest) {
  EINGABE marked;
  latest = navcore::find_latest_document(file, marked);
  const auto bytes = navcore::fileio::read_file(file);
  std::vector<EINGABE> out(navcore::kRecordsPerFile);
  for (std::size_t r = 0; r < out.size(); ++r) {
    std::copy_n(bytes->begin() + static_cast<std::ptrdiff_t>(r * EINGABE::kSize), EINGABE::kSize, out[r].bytes.begin());
  }
  return out;
}

// The number of a written document, or -1 when its cells disagree (a record of two writes).
long number_of(const EINGABE& d) {
  const double n = d.RECZEIT();
  for (int i = 0; i < 5; ++i) {
    for (int c = 0; c < 8; ++c) {
      if (d.RECZAHLE(i, c) != n) return -1;
    }
  }
  return static_cast<long>(n);
}

std::string check(const std::string& file) {
  int latest = 0;
  const std::vector<EINGABE> recs = records(file, latest);
  const long top = number_of(recs[static_cast<std::size_t>(latest)]);
  if (top < 0) {
    // Whole only as the file init made it, before any numbered document.
    for (const EINGABE& d : recs) {
      if (number_of(d) > 0) return "the latest document is not whole";
    }
    return "ok 0";
  }
  // Going back from the mark: the documents before it, as long as the writer made them.
  for (int back = 1; back < navcore::kRecordsPerFile && top - back >= 1; ++back) {
    const int r = (latest - back + navcore::kRecordsPerFile) % navcore::kRecordsPerFile;
    const long n = number_of(recs[static_cast<std::size_t>(r)]);
    if (n != top - back) {
      return "record " + std::to_string(r) + " holds document " + std::to_string(n) + " instead of " +
             std::to_string(top - back);
    }
  }
  return "ok " + std::to_string(top);
}

long latest_number(const std::string& file) {
  int latest = 0;
  const std::vector<EINGABE> recs = records(file, latest);
  return std::max(0L, number_of(recs[static_cast<std::size_t>(latest)]));
}

void write(const std::string& file, long count, const std::string& ready, int die_at, bool die) {
  navcore::fileio::WriteHooks hooks;
  if (die) {
    hooks.at_step = [die_at](navcore::fileio::WriteStep s) {
      if (static_cast<int>(s) == die_at) ::raise(SIGKILL);
    };
    if (die_at < 0) {
      hooks.write = [](int fd, const void* data, std::size_t n) -> ssize_t {
        const ssize_t r = ::write(fd, data, n / 2);
        ::raise(SIGKILL);
        return r;
      };
    }
  }
  for (long k = 0; k < count; ++k) {
    navcore::STELVAR v;
    v.LFD = navcore::find_latest_document(file, v.EINGABEDATEN);
    if (k == 0 && !ready.empty()) ::close(::open(ready.c_str(), O_WRONLY | O_CREAT, 0644));
    // The number is the one after the latest as the ring stands under the lock (the cells are
    // filled while the writer holds it).
    (void)navcore::write_next_document(
        file, v,
        [&](EINGABE& d) {
          EINGABE now;
          navcore::find_latest_document(file, now);
          const double n = static_cast<double>(std::max(0L, number_of(now)) + 1);
          d.set_RECZEIT(n);
          for (int i = 0; i < 5; ++i) {
            for (int c = 0; c < 8; ++c) d.set_RECZAHLE(i, c, n);
          }
        },
        die ? &hooks : nullptr);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> a(argv + 1, argv + argc);
  if (a.size() < 2) return usage();
  try {
    if (a[0] == "init") {
      init(a[1]);
    } else if (a[0] == "check") {
      const std::string result = check(a[1]);
      std::printf("%s\n", result.c_str());
      return result.rfind("ok ", 0) == 0 ? 0 : 1;
    } else if (a[0] == "number") {
      std::printf("%ld\n", latest_number(a[1]));
    } else if (a[0] == "mark") {
      navcore::EINGABE latest;
      std::printf("%d\n", navcore::find_latest_document(a[1], latest));
    } else if (a[0] == "write" && a.size() >= 3) {
      std::string ready;
      int die_at = 0;
      bool die = false;
      for (std::size_t i = 3; i + 1 < a.size(); i += 2) {
        if (a[i] == "--ready") {
          ready = a[i + 1];
        } else if (a[i] == "--die-at") {
          die = true;
          die_at = std::atoi(a[i + 1].c_str());
        } else {
          return usage();
        }
      }
      write(a[1], std::atol(a[2].c_str()), ready, die_at, die);
    } else {
      return usage();
    }
  } catch (const std::exception& e) {
    // A file the reader refuses is a damaged ring; any other failure is the writer's.
    if (a[0] == "check") {
      std::printf("damaged: %s\n", e.what());
    } else {
      std::fprintf(stderr, "document_writer: %s\n", e.what());
    }
    return 1;
  }
  return 0;
}
