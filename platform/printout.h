// The pages of a print-out (escp.h) as a file for today's printers and readers: UTF-8 text, or a
// PDF document.
#pragma once

#include <string>
#include <vector>

#include "platform/escp.h"

namespace platform {

// The print-out as UTF-8 text, page by page: each page's lines from the first to the last that
// holds something (the margins above and below are not written), each ending with "\n", and the
// page ended by a form feed ("\f"). Lines are the print lines in their order down the page, with
// an empty line for each line of 1/6 inch between them that holds nothing; a character stands in
// the column its position gives at its pitch; blanks at a line's end are left off. Where
// characters are printed over each other, the first one other than a blank is kept. A bit image is
// left out: the line where it starts says "[bit image of C x R dots left out]". Codes the
// printer skipped are counted on a last line, "[N printer codes not understood were skipped]".
std::string printout_text(const escp::Printout& printout, const escp::Paper& paper = {});

// The print-outs as one PDF document of A4 pages, as the printer would have printed them: the
// characters in DejaVu Sans Mono (so the box characters and the degree sign print as they
// should), each at its place and pitch, the bit images as black dots at their own resolution
// (not smoothed). Throws std::runtime_error when the font cannot be found or the document not
// made.
std::string printout_pdf(const std::vector<escp::Printout>& printouts, const escp::Paper& paper = {});

}  // namespace platform
