/*
 * Draws marker skins and nibs as Cairo vector art in one shared world layout. Skin picks a look by
 * index and renders two sprites, a body in fixed colours and a white tint layer, while Nib renders
 * a separate tip. All of them go through Draw, which uses the same canvas rectangle and pivot, so
 * the images line up when placed at one point. Shapes are painted from back to front, so the order
 * of calls decides which outlines stay visible.
 */
#include "content/MarkerArt.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/ArtStyle.h"
#include "content/CairoCanvas.h"

namespace content {

using engine::Color;
using engine::Rect;
using engine::Vector2;

namespace {

// Marker layout in world units: the tip at the origin, the marker standing upright.
constexpr Rect kCanvas{-0.3f, -0.05f, 0.6f, 2.35f};
constexpr float kOutline = 0.035f;
constexpr float kBarrelLeft = -0.2f, kBarrelRight = 0.2f;
constexpr float kBarrelBottom = 0.55f, kBarrelTop = 1.8f;
// The tallest part plus half an outline, 2.2375, must stay below the canvas top at 2.3.
constexpr float kCapTop = 2.22f;
// The felt-tip grip ends 0.02 below this height, so grip and nib overlap without a gap.
constexpr float kNibTop = 0.36f;

constexpr Color kWood{0.96f, 0.80f, 0.58f};
constexpr Color kKraft{0.80f, 0.67f, 0.50f};
constexpr Color kMetal{0.78f, 0.80f, 0.86f};
constexpr Color kEraser{0.98f, 0.62f, 0.66f};
constexpr Color kPink{1.0f, 0.63f, 0.76f};
constexpr Color kOrange{0.99f, 0.56f, 0.24f};

// The look of a barrel. An empty drawPattern means a plain one, which Barrel checks before calling
// it; the pattern colour is then unused.
struct SkinLook {
    Color barrel;
    Color pattern;
    std::function<void(cairo_t*, Color)> drawPattern;  // drawn clipped to the barrel
};

// Renders one image: sizes the canvas from kCanvas, switches it to world units, runs the callback,
// then makes the sprite. At 100 pixels per unit the canvas is 60 by 235 pixels. The callback runs
// before this returns, so it may capture the caller's locals by reference.
engine::SpritePtr Draw(float ppu, const std::string& name,
                       const std::function<void(const CairoCanvas&)>& draw) {
    CairoCanvas canvas(static_cast<int>(std::lround(kCanvas.width * ppu)),
                       static_cast<int>(std::lround(kCanvas.height * ppu)));
    canvas.ShowWorld(kCanvas);
    draw(canvas);
    // The world origin as a fraction of the canvas: 0.3 / 0.6 = 0.5 across and 0.05 / 2.35, about
    // 0.021, up from the bottom.
    Vector2 pivot{-kCanvas.x / kCanvas.width, -kCanvas.y / kCanvas.height};
    auto texture = canvas.ToTexture("marker/" + name);
    return engine::Sprite::Create(
        texture, Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        pivot, ppu);
}

ShapePath RoundRect(float left, float bottom, float right, float top, float radius) {
    return ShapePath::RoundedRectangle({(left + right) * 0.5f, (bottom + top) * 0.5f},
                                       {right - left, top - bottom}, radius, 0.0f);
}

// The stroke is centred on the path, so half of kOutline falls outside the shape and must be
// allowed for near the canvas edge.
void Outlined(const CairoCanvas& canvas, const ShapePath& path, Color fill) {
    canvas.FillPath(path, fill);
    canvas.StrokePath(path, ArtStyle::ink, kOutline);
}

// Soft light on the left and shade on the right make the barrel read as round.
void Shade(const CairoCanvas& canvas, float left, float bottom, float right, float top) {
    canvas.FillPath(RoundRect(left + 0.05f, bottom + 0.06f, left + 0.11f, top - 0.06f, 0.03f),
                    ArtStyle::highlight);
    canvas.FillPath(RoundRect(right - 0.1f, bottom + 0.02f, right - 0.02f, top - 0.02f, 0.03f),
                    ArtStyle::shadow);
}

void Stripes(cairo_t* cr, Color c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    cairo_set_line_width(cr, 0.07);
    // Starts below the barrel and ends above it because a stripe climbs 0.22 on its way across;
    // the clip set by Barrel trims the excess.
    for (float y = kBarrelBottom - 0.4f; y < kBarrelTop + 0.2f; y += 0.2f) {
        cairo_move_to(cr, kBarrelLeft - 0.05, y);
        cairo_line_to(cr, kBarrelRight + 0.05, y + 0.22);
    }
    cairo_stroke(cr);
}

void Dots(cairo_t* cr, Color c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    int row = 0;
    for (float y = kBarrelBottom + 0.1f; y < kBarrelTop; y += 0.16f, ++row)
        for (float x = row % 2 ? -0.1f : -0.18f; x < 0.25f; x += 0.16f) {
            // Without a new sub-path Cairo would join this circle to the previous one with a line.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, 0.04, 0, 2 * M_PI);
        }
    cairo_fill(cr);
}

void Stars(cairo_t* cr, Color c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    int row = 0;
    for (float y = kBarrelBottom + 0.14f; y < kBarrelTop; y += 0.24f, ++row) {
        float x = row % 2 ? 0.07f : -0.07f;
        for (int i = 0; i < 10; ++i) {
            // Ten corners 36 degrees apart, starting straight up, alternate between the outer
            // radius 0.08 and the inner 0.035, which gives a five-pointed star.
            double angle = M_PI / 2 + i * M_PI / 5;
            double r = i % 2 ? 0.035 : 0.08;
            double px = x + r * std::cos(angle), py = y + r * std::sin(angle);
            i == 0 ? cairo_move_to(cr, px, py) : cairo_line_to(cr, px, py);
        }
        cairo_close_path(cr);
    }
    cairo_fill(cr);
}

void Zigzag(cairo_t* cr, Color c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    cairo_set_line_width(cr, 0.055);
    for (float y = kBarrelBottom + 0.12f; y < kBarrelTop; y += 0.22f) {
        // The line runs from x = -0.25 to 0.3, past both sides of the barrel, so its ends are
        // clipped away.
        cairo_move_to(cr, kBarrelLeft - 0.05, y);
        for (int i = 0; i < 6; ++i)
            cairo_line_to(cr, kBarrelLeft + 0.05 + i * 0.09, y + (i % 2 ? -0.06 : 0.06));
    }
    cairo_stroke(cr);
}

void Gingham(cairo_t* cr, Color c) {
    // The bands are gathered into one path and filled once, so the half-clear colour is not laid
    // on twice where they cross.
    cairo_set_source_rgba(cr, c.r, c.g, c.b, 0.55 * c.a);
    for (float x = kBarrelLeft; x < kBarrelRight; x += 0.16f)
        cairo_rectangle(cr, x, kBarrelBottom, 0.08, kBarrelTop - kBarrelBottom);
    for (float y = kBarrelBottom; y < kBarrelTop; y += 0.16f)
        cairo_rectangle(cr, kBarrelLeft, y, 0.4, 0.08);
    cairo_fill(cr);
}

void WrapperLines(cairo_t* cr, Color c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    cairo_set_line_width(cr, 0.035);
    // Two pairs of lines, kept clear of the crayon's tip, which reaches up to 0.59, and its top,
    // which starts at 1.76.
    for (float y : {0.75f, 0.82f, 1.6f, 1.67f}) {
        cairo_move_to(cr, kBarrelLeft, y);
        cairo_line_to(cr, kBarrelRight, y);
    }
    cairo_stroke(cr);
}

void HexFacets(cairo_t* cr, Color c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    cairo_set_line_width(cr, 0.025);
    // Splits the 0.4 wide barrel into three nearly equal faces: 0.13, 0.14 and 0.13.
    for (float x : {-0.07f, 0.07f}) {
        cairo_move_to(cr, x, kBarrelBottom);
        cairo_line_to(cr, x, kBarrelTop);
    }
    cairo_stroke(cr);
}

// Index 0 has no case of its own and takes the default, the plain barrel. Skins 6 and 7 also need
// their own shapes, which Skin chooses by the same numbers.
SkinLook SkinOf(int index) {
    switch (index) {
        case 1:
            return {ArtStyle::coral, ArtStyle::paper, Stripes};
        case 2:
            return {ArtStyle::mint, ArtStyle::paper, Dots};
        case 3:
            return {ArtStyle::grape, ArtStyle::sunny, Stars};
        case 4:
            return {ArtStyle::sunny, kOrange, Zigzag};
        case 5:
            return {ArtStyle::paper, kPink, Gingham};
        case 6:
            return {kKraft, ArtStyle::ink, WrapperLines};
        case 7:
            return {ArtStyle::sunny, ArtStyle::shadow, HexFacets};
        default:
            return {ArtStyle::sky, ArtStyle::paper, nullptr};
    }
}

// Paints fill, pattern, shading and outline in that order, so the outline covers the cut edge of
// the pattern.
void Barrel(const CairoCanvas& canvas, const SkinLook& skin) {
    ShapePath barrel = RoundRect(kBarrelLeft, kBarrelBottom, kBarrelRight, kBarrelTop, 0.06f);
    canvas.FillPath(barrel, skin.barrel);
    if (skin.drawPattern) {
        cairo_t* cr = canvas.context();
        cairo_save(cr);
        // Clears any leftover path, which would otherwise become part of the clip.
        cairo_new_path(cr);
        canvas.AddPath(barrel);
        cairo_clip(cr);
        skin.drawPattern(cr, skin.pattern);
        // Lifts the clip, which would otherwise cut off the outer half of the outline, and undoes
        // the pattern's colour and line width.
        cairo_restore(cr);
    }
    Shade(canvas, kBarrelLeft, kBarrelBottom, kBarrelRight, kBarrelTop);
    canvas.StrokePath(barrel, ArtStyle::ink, kOutline);
}

// A felt-tip: grip cone below the barrel and a cap on top, both showing the chosen colour.
void FeltTipBody(const CairoCanvas& canvas, const SkinLook& skin) {
    ShapePath grip = ShapePath::Polygon({{-0.15f, kBarrelBottom + 0.02f},
                                         {0.15f, kBarrelBottom + 0.02f},
                                         {0.11f, kNibTop - 0.02f},
                                         {-0.11f, kNibTop - 0.02f}});
    Outlined(canvas, grip, Color{0.93f, 0.93f, 0.96f});
    // Drawn after the grip to hide the grip's top edge, which reaches 0.02 into the barrel.
    Barrel(canvas, skin);
}

void FeltTipTint(const CairoCanvas& canvas) {
    // Slightly wider than the barrel and starting 0.05 below its top, so it looks pushed on over
    // it.
    ShapePath cap = RoundRect(-0.215f, kBarrelTop - 0.05f, 0.215f, kCapTop, 0.1f);
    Outlined(canvas, cap, ArtStyle::paper);
    Shade(canvas, -0.215f, kBarrelTop - 0.05f, 0.215f, kCapTop);
    ShapePath clip = RoundRect(0.16f, 1.35f, 0.25f, kCapTop - 0.08f, 0.04f);
    Outlined(canvas, clip, ArtStyle::paper);
    ShapePath band = RoundRect(-0.2f, kBarrelBottom + 0.05f, 0.2f, kBarrelBottom + 0.16f, 0.02f);
    Outlined(canvas, band, ArtStyle::paper);
}

// A closed cone with a rounded point; `width` is half the width at the top. The first control
// point on either side is at half width and half height, on the straight line to the origin, so
// the sides stay nearly straight until they round off. That fits a tipY at or near 0.
ShapePath ConeTip(float width, float top, float tipY) {
    ShapePath tip;
    tip.closed = true;
    tip.start = {-width, top};
    tip.LineTo({width, top});
    tip.CurveTo({width * 0.5f, top * 0.5f}, {0.05f, tipY + 0.03f}, {0.0f, tipY});
    tip.CurveTo({-0.05f, tipY + 0.03f}, {-width * 0.5f, top * 0.5f}, {-width, top});
    return tip;
}

void CrayonTint(const CairoCanvas& canvas) {
    Outlined(canvas, ConeTip(0.19f, kBarrelBottom + 0.04f, 0.0f), ArtStyle::paper);
    ShapePath top = RoundRect(-0.19f, kBarrelTop - 0.04f, 0.19f, kBarrelTop + 0.25f, 0.12f);
    Outlined(canvas, top, ArtStyle::paper);
    Shade(canvas, -0.19f, kBarrelTop - 0.04f, 0.19f, kBarrelTop + 0.25f);
}

void PencilBody(const CairoCanvas& canvas, const SkinLook& skin) {
    Outlined(canvas, ConeTip(0.2f, kBarrelBottom + 0.02f, 0.0f), kWood);
    Barrel(canvas, skin);
    ShapePath ferrule = RoundRect(-0.205f, kBarrelTop - 0.02f, 0.205f, kBarrelTop + 0.17f, 0.02f);
    Outlined(canvas, ferrule, kMetal);
    // Begins where the ferrule ends, at 1.97, and is drawn later, so its outline forms the seam
    // between them.
    ShapePath eraser = RoundRect(-0.19f, kBarrelTop + 0.17f, 0.19f, kCapTop - 0.02f, 0.08f);
    Outlined(canvas, eraser, kEraser);
}

void PencilTint(const CairoCanvas& canvas) {
    // Only the lead: the part of the cone below where the wood was sharpened.
    ShapePath lead = ConeTip(0.2f, kBarrelBottom + 0.02f, 0.0f);
    cairo_t* cr = canvas.context();
    cairo_save(cr);
    // Keeps what lies below y = 0.17. The cone must have the same measurements as the wooden one
    // in PencilBody, or the lead's edges would not meet it. Clipping a whole cone also leaves no
    // outline across the cut.
    cairo_rectangle(cr, -0.3, -0.1, 0.6, 0.27);
    cairo_clip(cr);
    Outlined(canvas, lead, ArtStyle::paper);
    cairo_restore(cr);
}

}  // namespace

MarkerSkinArt MarkerArt::Skin(int index) const {
    if (index < 0 || index >= kSkinCount)
        index = 0;
    SkinLook skin = SkinOf(index);
    std::string name = "skin" + std::to_string(index);
    auto body = [&](const CairoCanvas& canvas) {
        if (index == 6)
            Barrel(canvas, skin);
        else if (index == 7)
            PencilBody(canvas, skin);
        else
            FeltTipBody(canvas, skin);
    };
    auto tint = [&](const CairoCanvas& canvas) {
        if (index == 6)
            CrayonTint(canvas);
        else if (index == 7)
            PencilTint(canvas);
        else
            FeltTipTint(canvas);
    };
    // Both layers are named after the corrected index, so an index out of range yields the names
    // of skin 0.
    return {Draw(pixelsPerUnit_, name + "/body", body), Draw(pixelsPerUnit_, name + "/tint", tint)};
}

engine::SpritePtr MarkerArt::Nib(NibPose pose) const {
    // Indexed by the enum's value, so the order must match NibPose.
    const char* names[] = {"nib-left", "nib-right", "nib-lifted"};
    return Draw(pixelsPerUnit_, names[static_cast<int>(pose)], [pose](const CairoCanvas& canvas) {
        ShapePath nib;
        if (pose == NibPose::Lifted) {
            nib.closed = true;
            nib.start = {-0.1f, kNibTop};
            nib.LineTo({0.1f, kNibTop});
            nib.CurveTo({0.1f, 0.1f}, {0.06f, 0.02f}, {0.0f, 0.02f});
            nib.CurveTo({-0.06f, 0.02f}, {-0.1f, 0.1f}, {-0.1f, kNibTop});
        } else {
            // A chisel tip, its slant mirrored with the marker's lean.
            float side = pose == NibPose::Right ? 1.0f : -1.0f;
            // Listed for the right-hand pose, with the lowest point at x = 0.04; the left-hand
            // pose moves it to -0.04.
            std::vector<Vector2> chisel{{-0.1f, kNibTop}, {0.1f, kNibTop}, {0.07f, 0.12f},
                                        {0.04f, 0.0f},    {-0.08f, 0.08f}, {-0.1f, 0.18f}};
            for (Vector2& p : chisel)
                p.x *= side;
            nib = ShapePath::Polygon(chisel);
        }
        canvas.FillPath(nib, ArtStyle::paper);
        // Not mirrored with the chisel: the light stays on the left in every pose, as it does in
        // Shade.
        canvas.FillPath(RoundRect(-0.06f, 0.14f, -0.02f, kNibTop - 0.04f, 0.02f), ArtStyle::highlight);
        canvas.StrokePath(nib, ArtStyle::ink, kOutline);
    });
}

}  // namespace content
