/*
 * Gathers a page's runs and images in a map keyed by their top, so whatever their order they come
 * out downwards, and those with equal tops share a line. Cells stay CP437, one byte per column,
 * until the line is written as UTF-8.
 */
#include "platform/printout.h"

#include <algorithm>
#include <map>

#include "platform/cp437.h"

namespace platform {

namespace {

// A print line being put together: one CP437 character per column.
struct Line {
  std::string cells;
  std::string note;  // a line of its own that stands for something not written as text

  void put(std::size_t column, char c) {
    if (cells.size() <= column) cells.resize(column + 1, ' ');
    if (cells[column] == ' ') cells[column] = c;
  }
};

}  // namespace

std::string printout_text(const escp::Printout& printout, const escp::Paper& paper) {
  std::string out;
  for (const escp::Page& page : printout.pages) {
    std::map<int, Line> lines;  // by the top of the line
    for (const escp::TextRun& run : page.text) {
      Line& line = lines[run.y];
      // Rounds to the nearest column: at pitch 72, 150 units from the left edge gives (150 + 36) /
      // 72 = 2.
      const int first = (run.x - paper.left + run.pitch / 2) / run.pitch;
      for (std::size_t i = 0; i < run.text.size(); ++i) line.put(static_cast<std::size_t>(first) + i, run.text[i]);
    }
    for (const escp::BitImage& image : page.images) {
      // A later image with the same top replaces this note.
      lines[image.y].note =
          "[bit image of " + std::to_string(image.columns) + " x " + std::to_string(image.rows) + " dots left out]";
    }
    bool first_line = true;
    int previous = 0;
    for (auto& [y, line] : lines) {
      if (!first_line) {
        // With 120 units to a line, tops 360 apart give (360 + 60) / 120 - 1 = 2; close tops give
        // 0 or -1, adding nothing.
        const int empty = (y - previous + escp::kLineUnits / 2) / escp::kLineUnits - 1;
        for (int i = 0; i < empty; ++i) out += '\n';
      }
      first_line = false;
      previous = y;
      std::string text = line.cells;
      while (!text.empty() && text.back() == ' ') text.pop_back();
      out += cp437_to_utf8(text);
      if (!line.note.empty()) {
        if (!text.empty()) out += '\n';
        out += line.note;
      }
      out += '\n';
    }
    // A page without content still gets its form feed.
    out += '\f';
  }
  if (printout.skipped > 0) {
    out += '[';
    out += std::to_string(printout.skipped);
    out += " printer codes not understood were skipped]\n";
  }
  return out;
}

}  // namespace platform
