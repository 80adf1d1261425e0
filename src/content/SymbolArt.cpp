/*
 * Draws a mark by laying its outline with Cairo, painting it twice and turning the canvas into a
 * sprite. The first pass is a wide paper-coloured halo, the second the ink on top. Paint uses up
 * the path, so Path has to run before each pass.
 */
#include "content/SymbolArt.h"

#include <cmath>

#include "content/ArtStyle.h"
#include "content/CairoCanvas.h"

namespace content {

namespace {

// Symbols are drawn in a square from -1 to 1, y up.
constexpr engine::Rect kSymbolArea{-1.0f, -1.0f, 2.0f, 2.0f};
// Added to the line width for the halo pass. Strokes are centred on the outline, so a hollow
// symbol shows (0.58 - 0.24) / 2 = 0.17 of halo on either side of its ink.
constexpr double kHalo = 0.34;
constexpr double kLine = 0.24;

int Wrapped(int index) {
    // The second modulo brings negative remainders back into range: -1 gives -1, then 4, the star.
    return ((index % SymbolArt::kSymbolCount) + SymbolArt::kSymbolCount) % SymbolArt::kSymbolCount;
}

void Polygon(cairo_t* cr, int corners, double radius, double inner, double turn) {
    // A positive inner radius doubles the points and alternates the two radii, which makes a star;
    // five corners give ten points.
    const int points = inner > 0.0 ? corners * 2 : corners;
    for (int i = 0; i < points; ++i) {
        const double r = inner > 0.0 && i % 2 == 1 ? inner : radius;
        const double a = turn + 2.0 * M_PI * i / points;
        i == 0 ? cairo_move_to(cr, r * std::cos(a), r * std::sin(a))
               : cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    cairo_close_path(cr);
}

// The outline of symbol index; hollow symbols are stroked, the others filled.
bool Path(cairo_t* cr, int index) {
    switch (index) {
        case 0:
            cairo_arc(cr, 0, 0, 0.42, 0, 2 * M_PI);
            return true;
        case 1:
            cairo_arc(cr, 0, 0, 0.5, 0, 2 * M_PI);
            return false;
        case 2:
            Polygon(cr, 3, 0.66, 0.0, M_PI / 2.0);
            return true;
        case 3:
            cairo_rectangle(cr, -0.46, -0.46, 0.92, 0.92);
            return false;
        default:
            Polygon(cr, 5, 0.7, 0.3, M_PI / 2.0);
            return true;
    }
}

void Paint(cairo_t* cr, engine::Color colour, double width, bool filled) {
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (filled)
        cairo_fill_preserve(cr);
    // Stroking clears the path, which is why the fill above has to preserve it.
    cairo_stroke(cr);
}

}  // namespace

engine::SpritePtr SymbolArt::Draw(int index, int sizePixels, float pixelsPerUnit) {
    const int symbol = Wrapped(index);
    CairoCanvas canvas(sizePixels, sizePixels);
    canvas.ShowWorld(kSymbolArea);
    cairo_t* cr = canvas.context();
    const bool filled = Path(cr, symbol);
    // Filled even for hollow symbols, so the inside of a ring or square is paper-coloured too.
    Paint(cr, ArtStyle::paper, kLine + kHalo, true);
    Path(cr, symbol);
    Paint(cr, ArtStyle::ink, filled ? 0.02 : kLine, filled);
    return engine::Sprite::Create(canvas.ToTexture("symbol/" + Name(symbol)), pixelsPerUnit);
}

std::string SymbolArt::Name(int index) {
    static constexpr const char* kNames[kSymbolCount] = {"dot", "ring", "triangle", "square", "star"};
    return kNames[Wrapped(index)];
}

}  // namespace content
