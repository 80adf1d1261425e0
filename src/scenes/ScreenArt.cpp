/*
 * Draws the panels, buttons, stars and rings with Cairo and keeps the finished sprites. A public
 * method packs its kind and parameters into an ArtKey and passes it to Kept along with a lambda
 * that draws the piece if it is not there yet. The Draw functions open a canvas of the requested
 * pixel size, paint from back to front and end in Finish, which makes the sprite. Two requests
 * share a sprite when their keys agree, so a new parameter that changes the picture must also go
 * into the key.
 */
#include "scenes/ScreenArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <compare>
#include <functional>
#include <string>
#include <tuple>

#include "content/ArtStyle.h"
#include "content/CairoCanvas.h"
#include "content/KeptArt.h"

namespace scenes {

using engine::Color;

namespace {

constexpr double kPi = 3.14159265358979323846;

void Source(cairo_t* cr, Color c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// Scales the colour channels and leaves alpha alone: 0.5 by 0.78 gives 0.39.
Color Darker(Color c, float by) {
    return {c.r * by, c.g * by, c.b * by, c.a};
}

// Pixel coordinates, y down from the top left.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Larger radii would make the corners overlap, so callers may pass too much: a pill 130 high
    // asks for 65, but its face is only 120.2 high and gets 60.1.
    r = std::min({r, w / 2.0, h / 2.0});
    // Without a new sub-path, the first arc would be joined by a line to any point left in the
    // context.
    cairo_new_sub_path(cr);
    // With y down, growing angles turn clockwise on screen: top right, bottom right, bottom left,
    // top left. cairo_arc adds the straight edges between the arcs itself.
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

// The names passed in mostly leave out the colour, so pieces of one size can share a name; it is
// the ArtKey that tells them apart.
engine::SpritePtr Finish(const content::CairoCanvas& canvas, const std::string& name) {
    return engine::Sprite::Create(canvas.ToTexture(name), 100.0f);
}

// A raised shape: its rim a little lower, the face, then a shine over the upper half.
void Raised(cairo_t* cr, double w, double h, double r, Color color) {
    // Six percent of the height but at least 4 pixels, so that small buttons keep a visible rim:
    // 140 gives 8.4, 40 gives 4.
    const double rim = std::max(4.0, h * 0.06);
    // The same shape as the face, moved down by the rim. At a height of 140 it spans 9.4 to 139
    // and the face 1 to 130.6, so only the lowest 8.4 pixels stay visible.
    RoundedRect(cr, 1, rim + 1, w - 2, h - rim - 2, r);
    Source(cr, Darker(color, 0.78f));
    cairo_fill(cr);
    RoundedRect(cr, 1, 1, w - 2, h - rim - 2, r);
    Source(cr, color);
    cairo_fill(cr);
    RoundedRect(cr, w * 0.08, h * 0.08, w * 0.84, (h - rim) * 0.38, r * 0.7);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
    cairo_fill(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner) {
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        // Ten points 36 degrees apart, outer and inner in turn. With y down, -90 degrees is
        // straight up, so the first tip points upwards.
        const double angle = -kPi / 2 + i * kPi / 5;
        const double x = cx + radius * std::cos(angle);
        const double y = cy + radius * std::sin(angle);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

engine::SpritePtr DrawCard(int width, int height, float cornerRadius, Color color) {
    content::CairoCanvas canvas(width, height);
    cairo_t* cr = canvas.context();
    // Room kept below the card for its shadow: 6 pixels up to a height of 400, then 1.5 percent,
    // so 15 at 1000.
    const double shadow = std::max(6.0, height * 0.015);
    // Three faint layers, each a pixel smaller per side than the last, make the soft edge. Where
    // all overlap they add up to about 17 percent ink (1 - 0.94 cubed); the outermost stays one
    // pixel inside the canvas.
    for (int i = 3; i >= 1; --i) {
        RoundedRect(cr, 4 - i, shadow + 4 - i, width - 8 + 2 * i, height - shadow - 8 + 2 * i,
                    cornerRadius + i);
        cairo_set_source_rgba(cr, content::ArtStyle::ink.r, content::ArtStyle::ink.g,
                              content::ArtStyle::ink.b, 0.06);
        cairo_fill(cr);
    }
    // Ends shadow + 4 pixels above the canvas bottom, so the layers show mainly beneath it.
    RoundedRect(cr, 4, 4, width - 8, height - shadow - 8, cornerRadius);
    Source(cr, color);
    cairo_fill(cr);
    return Finish(canvas, "Card " + std::to_string(width) + "x" + std::to_string(height));
}

engine::SpritePtr DrawCardCorner(int radius, ScreenArt::Corner corner) {
    content::CairoCanvas canvas(radius, radius);
    cairo_t* cr = canvas.context();
    using Corner = ScreenArt::Corner;
    const bool left = corner == Corner::TopLeft || corner == Corner::BottomLeft;
    const bool top = corner == Corner::TopLeft || corner == Corner::TopRight;
    // The quarter disc around the corner of the card's straight parts.
    cairo_move_to(cr, left ? radius : 0, top ? radius : 0);
    // A full circle is drawn and the canvas cuts off three quarters. For TopLeft the centre is the
    // texture's lower right corner, so the quarter that remains curves around the upper left.
    cairo_arc(cr, left ? radius : 0, top ? radius : 0, radius, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
    return Finish(canvas, "Card Corner " + std::to_string(radius));
}

engine::SpritePtr DrawPill(int width, int height, Color color) {
    content::CairoCanvas canvas(width, height);
    Raised(canvas.context(), width, height, height / 2.0, color);
    return Finish(canvas, "Pill " + std::to_string(width) + "x" + std::to_string(height));
}

engine::SpritePtr DrawDisc(int size, Color color) {
    content::CairoCanvas canvas(size, size);
    Raised(canvas.context(), size, size, size / 2.0, color);
    return Finish(canvas, "Disc " + std::to_string(size));
}

engine::SpritePtr DrawStar(int size, bool filled) {
    content::CairoCanvas canvas(size, size);
    cairo_t* cr = canvas.context();
    const double c = size / 2.0;
    const double outer = size * 0.46;
    const double inner = outer * 0.48;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (filled) {
        // A darker star 3 percent lower serves as the rim, so it must be painted before the bright
        // one.
        StarPath(cr, c, c + size * 0.03, outer, inner);
        Source(cr, Darker(content::ArtStyle::sunny, 0.8f));
        cairo_fill(cr);
        StarPath(cr, c, c, outer, inner);
        Source(cr, content::ArtStyle::sunny);
        cairo_fill(cr);
        StarPath(cr, c - size * 0.06, c - size * 0.08, outer * 0.35, inner * 0.35);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
        cairo_fill(cr);
    } else {
        // Drawn smaller to make room for the outline: at size 100 the tips reach 43.24, and half
        // of the 5 pixel line brings them to 45.74, just within the filled star's 46.
        StarPath(cr, c, c, outer * 0.94, inner * 0.94);
        Source(cr, Color{0.93f, 0.92f, 0.96f});
        // Keeps the path, which the stroke below still needs.
        cairo_fill_preserve(cr);
        Source(cr, content::ArtStyle::guide);
        cairo_set_line_width(cr, size * 0.05);
        cairo_stroke(cr);
    }
    return Finish(canvas, filled ? "Star" : "Star Empty");
}

engine::SpritePtr DrawSwatch(int size) {
    content::CairoCanvas canvas(size, size);
    cairo_t* cr = canvas.context();
    const double c = size / 2.0;
    const double outline = std::max(3.0, size * 0.06);
    cairo_arc(cr, c, c, c - 1.0, 0, 2 * kPi);
    Source(cr, content::ArtStyle::ink);
    cairo_fill(cr);
    // Painted over the ink disc, leaving a ring of it: at size 100 the radii are 49 and 43.
    cairo_arc(cr, c, c, c - 1.0 - outline, 0, 2 * kPi);
    Source(cr, content::ArtStyle::paper);
    cairo_fill(cr);
    return Finish(canvas, "Swatch " + std::to_string(size));
}

engine::SpritePtr DrawRing(int size, Color color, float thickness) {
    content::CairoCanvas canvas(size, size);
    cairo_t* cr = canvas.context();
    const double c = size / 2.0;
    // The stroke lies half on each side of the path, so the path is inset by half the thickness
    // plus a pixel. Size 120 with thickness 8 gives radius 55 and a ring from 51 to 59. The
    // thickness must stay below size - 2, or the radius drops to zero or less.
    cairo_arc(cr, c, c, c - thickness / 2.0 - 1.0, 0, 2 * kPi);
    Source(cr, color);
    cairo_set_line_width(cr, thickness);
    cairo_stroke(cr);
    return Finish(canvas, "Ring " + std::to_string(size));
}

engine::SpritePtr DrawFrame(int width, int height, Color color, float thickness) {
    content::CairoCanvas canvas(width, height);
    cairo_t* cr = canvas.context();
    // Inset by half the thickness, so the line's outer edge meets the canvas border instead of
    // being cut off.
    RoundedRect(cr, thickness / 2.0, thickness / 2.0, width - thickness, height - thickness,
                std::min(width, height) * 0.18);
    Source(cr, color);
    cairo_set_line_width(cr, thickness);
    cairo_stroke(cr);
    return Finish(canvas, "Frame " + std::to_string(width) + "x" + std::to_string(height));
}

// A piece of art by what was asked for.
struct ArtKey {
    // Needed because the slots mean different things for each kind: an empty star and a swatch of
    // size 80 both hold 80 followed by zeros.
    int kind = 0;
    // Card and Frame fill all seven slots; shorter keys leave the rest at zero. The values must
    // not be NaN, which would break the ordering.
    std::array<float, 7> values{};
    // Spelled out: not every standard library this builds with compares arrays by <=> yet.
    bool operator<(const ArtKey& other) const {
        return std::tie(kind, values) < std::tie(other.kind, other.values);
    }
};

enum Kind { kCard, kCardCorner, kPill, kDisc, kStar, kSwatch, kRing, kFrame };

// One store serves all kinds; being a local static, it is set up on first use, even with several
// threads calling. The lambdas capture by reference, so draw may only run before this returns.
engine::SpritePtr Kept(const ArtKey& key, const std::function<engine::SpritePtr()>& draw) {
    static content::KeptArt<ArtKey> kept;
    return kept.Get(key, draw);
}

}  // namespace

// Whole numbers up to 16,777,216 are exact as floats, so different pixel sizes do not fall onto
// one key.
engine::SpritePtr ScreenArt::Card(int width, int height, float cornerRadius, Color color) {
    return Kept({kCard,
                 {static_cast<float>(width), static_cast<float>(height), cornerRadius, color.r, color.g,
                  color.b, color.a}},
                [&] { return DrawCard(width, height, cornerRadius, color); });
}

engine::SpritePtr ScreenArt::CardCorner(int radius, Corner corner) {
    return Kept({kCardCorner, {static_cast<float>(radius), static_cast<float>(static_cast<int>(corner))}},
                [&] { return DrawCardCorner(radius, corner); });
}

engine::SpritePtr ScreenArt::Pill(int width, int height, Color color) {
    return Kept(
        {kPill, {static_cast<float>(width), static_cast<float>(height), color.r, color.g, color.b, color.a}},
        [&] { return DrawPill(width, height, color); });
}

engine::SpritePtr ScreenArt::Disc(int size, Color color) {
    return Kept({kDisc, {static_cast<float>(size), color.r, color.g, color.b, color.a}},
                [&] { return DrawDisc(size, color); });
}

engine::SpritePtr ScreenArt::Star(int size, bool filled) {
    return Kept({kStar, {static_cast<float>(size), filled ? 1.0f : 0.0f}},
                [&] { return DrawStar(size, filled); });
}

engine::SpritePtr ScreenArt::Swatch(int size) {
    return Kept({kSwatch, {static_cast<float>(size)}}, [&] { return DrawSwatch(size); });
}

engine::SpritePtr ScreenArt::Ring(int size, Color color, float thickness) {
    return Kept({kRing, {static_cast<float>(size), color.r, color.g, color.b, color.a, thickness}},
                [&] { return DrawRing(size, color, thickness); });
}

engine::SpritePtr ScreenArt::Frame(int width, int height, Color color, float thickness) {
    return Kept({kFrame,
                 {static_cast<float>(width), static_cast<float>(height), color.r, color.g, color.b, color.a,
                  thickness}},
                [&] { return DrawFrame(width, height, color, thickness); });
}

}  // namespace scenes
