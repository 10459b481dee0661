// The PDF document of a print-out, drawn with cairo: A4 pages; a unit of the page model is a tenth
// of a PDF point.
#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <bit>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>

#include "platform/cp437.h"
#include "platform/printout.h"

namespace platform {

namespace {

constexpr double kPointsPerUnit = 72.0 / escp::kUnitsPerInch;
// Where the characters stand in their line of 1/6 inch: the baseline 3/4 down.
constexpr double kBaselineUnits = escp::kLineUnits * 0.75;
// The font's height in points.
constexpr double kCharacterPoints = 10;

struct CairoDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
  void operator()(cairo_t* c) const { cairo_destroy(c); }
  void operator()(cairo_font_face_t* f) const { cairo_font_face_destroy(f); }
  void operator()(cairo_scaled_font_t* f) const { cairo_scaled_font_destroy(f); }
  void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
template <typename T>
using Owned = std::unique_ptr<T, CairoDeleter>;

cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// DejaVu Sans Mono, the packaged monospaced font with the box characters, through fontconfig
// (a configuration of its own, given back afterwards); another monospaced font only when it is
// not installed.
Owned<cairo_font_face_t> monospaced_face() {
  std::unique_ptr<FcConfig, void (*)(FcConfig*)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
  if (config) {
    for (const char* name : {"DejaVu Sans Mono", "monospace"}) {
      Owned<FcPattern> want(FcNameParse(reinterpret_cast<const FcChar8*>(name)));
      if (!want) continue;
      FcConfigSubstitute(config.get(), want.get(), FcMatchPattern);
      FcDefaultSubstitute(want.get());
      FcResult result = FcResultNoMatch;
      Owned<FcPattern> found(FcFontMatch(config.get(), want.get(), &result));
      if (!found || result != FcResultMatch) continue;
      FcChar8* family = nullptr;
      int spacing = 0;
      FcPatternGetString(found.get(), FC_FAMILY, 0, &family);
      const bool mono =
          FcPatternGetInteger(found.get(), FC_SPACING, 0, &spacing) == FcResultMatch && spacing == FC_MONO;
      if (family == nullptr || (std::string(reinterpret_cast<char*>(family)) != name && !mono)) continue;
      Owned<cairo_font_face_t> face(cairo_ft_font_face_create_for_pattern(found.get()));
      if (face && cairo_font_face_status(face.get()) == CAIRO_STATUS_SUCCESS) return face;
    }
  }
  throw std::runtime_error("no monospaced font for the PDF (install fonts-dejavu-core)");
}

// The characters of one run, each at its own place: glyph i at x + i * pitch.
void show_run(cairo_t* cr, cairo_scaled_font_t* font, const escp::TextRun& run) {
  const std::string utf8 = cp437_to_utf8(run.text);
  cairo_glyph_t* glyphs = nullptr;
  int glyph_count = 0;
  cairo_text_cluster_t* clusters = nullptr;
  int cluster_count = 0;
  cairo_text_cluster_flags_t flags{};
  const double x = run.x * kPointsPerUnit;
  const double y = (run.y + kBaselineUnits) * kPointsPerUnit;
  if (cairo_scaled_font_text_to_glyphs(font, x, y, utf8.data(), static_cast<int>(utf8.size()), &glyphs, &glyph_count,
                                       &clusters, &cluster_count, &flags) != CAIRO_STATUS_SUCCESS) {
    return;
  }
  if (glyph_count == static_cast<int>(run.text.size())) {
    for (int i = 0; i < glyph_count; ++i) {
      glyphs[i].x = x + i * run.pitch * kPointsPerUnit;
      glyphs[i].y = y;
    }
  }
  cairo_show_text_glyphs(cr, utf8.data(), static_cast<int>(utf8.size()), glyphs, glyph_count, clusters, cluster_count,
                         flags);
  cairo_glyph_free(glyphs);
  cairo_text_cluster_free(clusters);
}

void show_image(cairo_t* cr, const escp::BitImage& image) {
  Owned<cairo_surface_t> mask(cairo_image_surface_create(CAIRO_FORMAT_A1, image.columns, image.rows));
  if (cairo_surface_status(mask.get()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("no memory for a bit image");
  cairo_surface_flush(mask.get());
  unsigned char* data = cairo_image_surface_get_data(mask.get());
  const int stride = cairo_image_surface_get_stride(mask.get());
  for (int row = 0; row < image.rows; ++row) {
    auto* words = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(row) * stride);
    for (int col = 0; col < image.columns; ++col) {
      if (image.dots[static_cast<std::size_t>(row) * static_cast<std::size_t>(image.columns) +
                     static_cast<std::size_t>(col)] == 0)
        continue;
      // A1 pixels are bits of native 32-bit words, the first pixel in the lowest bit on a
      // little-endian machine.
      if constexpr (std::endian::native == std::endian::little) {
        words[col / 32] |= 1u << (col % 32);
      } else {
        words[col / 32] |= 0x80000000u >> (col % 32);
      }
    }
  }
  cairo_surface_mark_dirty(mask.get());
  cairo_save(cr);
  cairo_translate(cr, image.x * kPointsPerUnit, image.y * kPointsPerUnit);
  cairo_scale(cr, image.dot_width * kPointsPerUnit, image.dot_height * kPointsPerUnit);
  Owned<cairo_pattern_t> pattern(cairo_pattern_create_for_surface(mask.get()));
  cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_NEAREST);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_mask(cr, pattern.get());
  cairo_restore(cr);
}

}  // namespace

std::string printout_pdf(const std::vector<escp::Printout>& printouts, const escp::Paper& paper) {
  std::string pdf;
  const double width = paper.width * kPointsPerUnit, height = paper.height * kPointsPerUnit;
  Owned<cairo_surface_t> surface(cairo_pdf_surface_create_for_stream(append, &pdf, width, height));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot make a PDF");
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, "STELNAV print-out");
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "STELNAV");
  Owned<cairo_t> cr(cairo_create(surface.get()));
  Owned<cairo_font_face_t> face = monospaced_face();

  // One scaled font per pitch: the glyphs' advance is the pitch.
  std::map<int, Owned<cairo_scaled_font_t>> fonts;
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  auto font_for = [&](int pitch) -> cairo_scaled_font_t* {
    auto it = fonts.find(pitch);
    if (it != fonts.end()) return it->second.get();
    cairo_matrix_t unit, ctm;
    cairo_matrix_init_identity(&ctm);
    cairo_matrix_init_scale(&unit, 1, 1);
    Owned<cairo_scaled_font_t> probe(cairo_scaled_font_create(face.get(), &unit, &ctm, options));
    cairo_text_extents_t m;
    cairo_scaled_font_text_extents(probe.get(), "M", &m);
    const double width = m.x_advance > 0 ? pitch * kPointsPerUnit / m.x_advance : pitch * kPointsPerUnit / 0.6;
    // Characters as high at every pitch (a narrower pitch makes them narrower, as on the
    // printer), and a line of 1/6 inch holds one with room to spare.
    cairo_matrix_t scale;
    cairo_matrix_init_scale(&scale, width, kCharacterPoints);
    Owned<cairo_scaled_font_t> font(cairo_scaled_font_create(face.get(), &scale, &ctm, options));
    return fonts.emplace(pitch, std::move(font)).first->second.get();
  };

  bool any = false;
  for (const escp::Printout& printout : printouts) {
    for (const escp::Page& page : printout.pages) {
      cairo_set_source_rgb(cr.get(), 0, 0, 0);
      for (const escp::TextRun& run : page.text) {
        cairo_scaled_font_t* font = font_for(run.pitch);
        cairo_set_scaled_font(cr.get(), font);
        show_run(cr.get(), font, run);
      }
      for (const escp::BitImage& image : page.images) show_image(cr.get(), image);
      cairo_show_page(cr.get());
      any = true;
    }
  }
  if (!any) cairo_show_page(cr.get());  // a document has at least one page
  cairo_font_options_destroy(options);
  fonts.clear();
  cr.reset();
  cairo_surface_finish(surface.get());
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot make a PDF");
  surface.reset();
  return pdf;
}

}  // namespace platform
