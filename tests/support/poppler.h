// PDF print-outs read back with poppler's tools (poppler-utils), which share nothing with our
// code: the text with pdftotext, the pages as grey pixels with pdftoppm. Header-only.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace test_support {

inline bool have_tool(const char* tool) {
  return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

inline std::string read_whole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A file in the test's temporary directory, removed at the end of its scope.
struct ScratchFile {
  std::string path;
  explicit ScratchFile(const std::string& name)
      : path(::testing::TempDir() + "poppler." + std::to_string(::getpid()) + "." + name) {}
  ~ScratchFile() { std::remove(path.c_str()); }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
};

// The text of a PDF as `pdftotext -layout -fixed PITCH` gives it (pdftotext sets the words of a
// line one blank apart unless it is told the pitch of fixed-pitch text), with the left margin's
// columns taken off every line; each page ends with a form feed. "pdftotext failed" when it did.
inline std::string pdf_text(const std::string& pdf, double pitch_points, int margin_columns) {
  ScratchFile in("in.pdf"), out("out.txt");
  std::ofstream(in.path, std::ios::binary) << pdf;
  const std::string cmd =
      "pdftotext -layout -fixed " + std::to_string(pitch_points) + " '" + in.path + "' '" + out.path + "'";
  if (std::system(cmd.c_str()) != 0) return "pdftotext failed";
  const std::string text = read_whole(out.path);
  std::string result;
  std::istringstream lines(text);
  const std::string margin(static_cast<std::size_t>(margin_columns), ' ');
  for (std::string line; std::getline(lines, line);) {
    // A page's end is a form feed at the start of the next line.
    std::size_t start = 0;
    while (start < line.size() && line[start] == '\f') result += line[start++];
    std::string rest = line.substr(start);
    if (rest.rfind(margin, 0) == 0) rest = rest.substr(margin.size());
    if (start == line.size() && start > 0 && !lines.good()) break;  // the last page's form feed
    result += rest + "\n";
  }
  return result;
}

// A page of a PDF as grey pixels (0 black .. 255 white), rasterised by pdftoppm without
// smoothing at `dpi` pixels per inch.
struct GreyPage {
  int width = 0, height = 0;
  std::string pixels;
  int at(int x, int y) const {
    return static_cast<unsigned char>(
        pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]);
  }
  bool black(int x, int y) const { return at(x, y) < 128; }
};

inline GreyPage pdf_page(const std::string& pdf, int page, int dpi) {
  ScratchFile in("page.pdf"), out("page");
  std::ofstream(in.path, std::ios::binary) << pdf;
  const std::string n = std::to_string(page);
  const std::string cmd = "pdftoppm -r " + std::to_string(dpi) + " -gray -aa no -aaVector no -singlefile -f " + n +
                          " -l " + n + " '" + in.path + "' '" + out.path + "'";
  GreyPage g;
  if (std::system(cmd.c_str()) != 0) return g;
  const std::string file = out.path + ".pgm";
  const std::string data = read_whole(file);
  std::remove(file.c_str());
  std::istringstream head(data);
  std::string magic;
  int maxval = 0;
  head >> magic >> g.width >> g.height >> maxval;
  head.get();
  if (magic != "P5" || maxval != 255) return GreyPage{};
  g.pixels = data.substr(static_cast<std::size_t>(head.tellg()));
  if (g.pixels.size() != static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height)) return GreyPage{};
  return g;
}

}  // namespace test_support
