/*
 * Draws the parts of a progress bar and a plain disc with Cairo, at the pixel size asked for. A
 * piece gets its own canvas, lays its shapes from back to front, and goes through Finish, which
 * turns the canvas into a texture named under "loading/" and wraps it in a sprite. Nothing is kept
 * between calls.
 */
#include "content/LoadingArt.h"

#include <algorithm>

#include "content/ArtStyle.h"
#include "content/CairoCanvas.h"

namespace content {

namespace {

// A pill in pixel space (y down), inset so anti-aliased edges stay inside the canvas.
void Pill(cairo_t* cr, double x, double y, double width, double height) {
    double r = std::min(width, height) * 0.5;
    cairo_new_path(cr);
    // With y down, this arc runs from the top round the right end to the bottom, the next from the
    // bottom round the left end; Cairo joins them with the straight lower edge.
    cairo_arc(cr, x + width - r, y + r, r, -1.5707963, 1.5707963);
    cairo_arc(cr, x + r, y + r, r, 1.5707963, 4.7123890);
    cairo_close_path(cr);
}

engine::SpritePtr Finish(const CairoCanvas& canvas, const char* name) {
    return engine::Sprite::Create(canvas.ToTexture(std::string("loading/") + name));
}

}  // namespace

engine::SpritePtr LoadingArt::Track(int width, int height) {
    CairoCanvas canvas(width, height);
    cairo_t* cr = canvas.context();
    double inset = height * 0.06;
    // The shadow sits 0.6 of an inset below the body. At height 100 it spans 9.6 to 94 and the
    // body 6 to 90.4.
    Pill(cr, inset, inset * 1.6, width - 2 * inset, height - 2.6 * inset);
    canvas.SetColor(ArtStyle::shadow);
    cairo_fill(cr);
    Pill(cr, inset, inset, width - 2 * inset, height - 2.6 * inset);
    canvas.SetColor({0.93f, 0.91f, 0.97f});
    cairo_fill_preserve(cr);
    canvas.SetColor(ArtStyle::ink);
    cairo_set_line_width(cr, height * 0.06);
    cairo_stroke(cr);
    return Finish(canvas, "track");
}

engine::SpritePtr LoadingArt::HalfDisc(int height) {
    // Rounded up, so an odd height still fits its radius: 51 gives 26.
    const int width = (height + 1) / 2;
    CairoCanvas canvas(width, height);
    cairo_t* cr = canvas.context();
    cairo_arc(cr, 0.0, height / 2.0, height / 2.0 - 0.5, -M_PI / 2, M_PI / 2);
    cairo_close_path(cr);
    canvas.SetColor(ArtStyle::paper);
    cairo_fill(cr);
    return Finish(canvas, "half-disc");
}

engine::SpritePtr LoadingArt::Fill(int width, int height) {
    CairoCanvas canvas(width, height);
    cairo_t* cr = canvas.context();
    Pill(cr, 0.5, 0.5, width - 1.0, height - 1.0);
    cairo_pattern_t* warm = cairo_pattern_create_linear(0, 0, width, 0);
    cairo_pattern_add_color_stop_rgb(warm, 0.0, ArtStyle::coral.r, ArtStyle::coral.g, ArtStyle::coral.b);
    cairo_pattern_add_color_stop_rgb(warm, 1.0, ArtStyle::sunny.r, ArtStyle::sunny.g, ArtStyle::sunny.b);
    cairo_set_source(cr, warm);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this one must be released here.
    cairo_pattern_destroy(warm);
    // A shine along the top third, like the buttons'.
    Pill(cr, height * 0.35, height * 0.16, width - height * 0.7, height * 0.28);
    canvas.SetColor(ArtStyle::highlight);
    cairo_fill(cr);
    return Finish(canvas, "fill");
}

engine::SpritePtr LoadingArt::Disc(int diameter) {
    CairoCanvas canvas(diameter, diameter);
    cairo_t* cr = canvas.context();
    cairo_new_path(cr);
    cairo_arc(cr, diameter * 0.5, diameter * 0.5, diameter * 0.5 - 1.0, 0.0, 6.2831853);
    canvas.SetColor(ArtStyle::paper);
    cairo_fill(cr);
    return Finish(canvas, "disc");
}

}  // namespace content
