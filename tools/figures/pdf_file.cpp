/*
 * Draws a Figure with cairo onto a one-page PDF surface and collects the surface's output bytes in
 * a string. Figure sizes are in millimetres and cairo's PDF units are points, so both the page
 * size and the drawing are scaled by 72/25.4. Draw strokes the lines, fills all boxes as one path,
 * then sets the font and places each text through DrawText. SheetPdf holds the surface and context
 * through unique_ptr deleters and returns nothing if cairo reports an error.
 */
#include "tools/figures/pdf_file.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <memory>
#include <numbers>

namespace {

// 72 points to the inch over 25.4 mm to the inch, about 2.835 points per millimetre.
constexpr double kPointsPerMm = 72 / 25.4;

// cairo's write callback. The closure is the string that SheetPdf passes in, and each chunk is
// appended to it.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

struct SurfaceGone {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextGone {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};

void DrawText(cairo_t* cairo, const SheetText& text) {
    cairo_set_font_size(cairo, text.size);
    cairo_text_extents_t extents;
    cairo_text_extents(cairo, text.text.c_str(), &extents);
    // The shift is in the text's own direction. A 40 mm wide text anchored in the middle starts 20
    // mm before its point.
    const double shift = text.anchor == TextAnchor::Start    ? 0
                         : text.anchor == TextAnchor::Middle ? -extents.x_advance / 2
                                                             : -extents.x_advance;
    // Saving and restoring keeps one text's translate and rotate from adding to the next text's.
    cairo_save(cairo);
    cairo_translate(cairo, text.x, text.y);
    if (text.upward) {
        // cairo's y axis points down, so a quarter turn by -pi/2 makes the baseline run up the
        // page.
        cairo_rotate(cairo, -std::numbers::pi / 2);
    }
    cairo_move_to(cairo, shift, 0);
    cairo_show_text(cairo, text.text.c_str());
    cairo_restore(cairo);
}

void Draw(cairo_t* cairo, const Figure& sheet) {
    // Scaling once here lets every later coordinate and width be given in millimetres.
    cairo_scale(cairo, kPointsPerMm, kPointsPerMm);
    cairo_set_source_rgb(cairo, 0, 0, 0);
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_BUTT);
    for (const SheetLine& line : sheet.lines) {
        cairo_set_line_width(cairo, line.width);
        cairo_move_to(cairo, line.x1, line.y1);
        cairo_line_to(cairo, line.x2, line.y2);
        // Each line is stroked on its own because its width is set per line.
        cairo_stroke(cairo);
    }
    for (const SheetBox& box : sheet.boxes) {
        cairo_rectangle(cairo, box.x, box.y, box.width, box.height);
    }
    // One fill covers every rectangle gathered in the path; with no boxes the path is empty and
    // nothing is painted.
    cairo_fill(cairo);
    cairo_select_font_face(cairo, std::string(kFontFamily).c_str(), CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);
    // The outlines' own advances, not rounded to whole device units.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cairo, options);
    cairo_font_options_destroy(options);
    for (const SheetText& text : sheet.texts) {
        DrawText(cairo, text);
    }
}

}  // namespace

std::optional<std::string> SheetPdf(const Figure& sheet) {
    std::string pdf;
    {
        const std::unique_ptr<cairo_surface_t, SurfaceGone> surface(
            cairo_pdf_surface_create_for_stream(&Append, &pdf, sheet.width * kPointsPerMm,
                                                sheet.height * kPointsPerMm));
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE,
                                       sheet.title.c_str());
        const std::unique_ptr<cairo_t, ContextGone> cairo(cairo_create(surface.get()));
        Draw(cairo.get(), sheet);
        cairo_show_page(cairo.get());
        // A failure in any drawing call leaves the context in an error state, so this one check
        // covers them all.
        if (cairo_status(cairo.get()) != CAIRO_STATUS_SUCCESS) {
            return std::nullopt;
        }
        // Finishing the surface writes the remaining PDF through Append; until then the string may
        // be incomplete.
        cairo_surface_finish(surface.get());
        if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
            return std::nullopt;
        }
    }
    return pdf;
}
