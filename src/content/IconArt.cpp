/*
 * Draws the button icons and the two stroke markers with Cairo and wraps each as a sprite. Render
 * maps the square from -1 to 1 onto a canvas, runs a drawing callback and converts the pixels, so
 * the drawing code works without pixel sizes. Most icons are a coloured disc with a glyph on it,
 * plus a slash for the "off" states, while the lock, the advert badge and the markers paint
 * themselves whole. Glyph shapes only lay down a path; Glyph then paints that path twice, first as
 * shadow and then in the paper colour.
 */
#include "content/IconArt.h"

#include <cmath>
#include <functional>
#include <utility>

#include "content/ArtStyle.h"
#include "content/CairoCanvas.h"
#include "content/KeptArt.h"

namespace content {

using engine::Color;

namespace {

// Glyphs are drawn in a square from -1 to 1, y up; the button disc has radius 0.92.
constexpr engine::Rect kIconArea{-1.0f, -1.0f, 2.0f, 2.0f};
// Measured in the same units as the glyph square, so strokes thicken in step with the icon size.
constexpr double kGlyphWidth = 0.2;

// The factor is what remains, not what is taken away: 0.78 keeps 78 percent of each channel. Alpha
// is left alone so the rim is as opaque as the face.
Color Darker(Color c, float by) {
    return {c.r * by, c.g * by, c.b * by, c.a};
}

// The size sets the sharpness, and together with pixelsPerUnit the size in the world: 128 pixels
// at 100 per unit show 1.28 units wide. The callback runs before this returns, so it may capture
// locals by reference.
engine::SpritePtr Render(int size, float pixelsPerUnit, const std::string& name,
                         const std::function<void(const CairoCanvas&)>& draw) {
    CairoCanvas canvas(size, size);
    canvas.ShowWorld(kIconArea);
    draw(canvas);
    return engine::Sprite::Create(canvas.ToTexture(name), pixelsPerUnit);
}

// A disc with a darker rim below it and a shine on top: a button that looks pressable.
void Button(cairo_t* cr, Color color) {
    Color rim = Darker(color, 0.78f);
    cairo_new_path(cr);
    // The rim sits lower than the face, so it shows mainly underneath: its bottom is at -0.96
    // against the face's -0.84, while its top at 0.84 hides behind the face's 0.92.
    cairo_arc(cr, 0, -0.06, 0.9, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, rim.r, rim.g, rim.b, rim.a);
    cairo_fill(cr);
    cairo_arc(cr, 0, 0.04, 0.88, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
    cairo_fill(cr);
    // Squashing the axes turns the circle into an ellipse centred at y = 0.95 * 0.55 = 0.52,
    // reaching from about 0.19 to 0.85. Cairo keeps path points as already transformed, so the
    // scale can be undone before filling.
    cairo_save(cr);
    cairo_scale(cr, 1.0, 0.55);
    cairo_arc(cr, 0, 0.95, 0.6, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
    cairo_fill(cr);
}

// Only sets the colour and line style; the caller still has to stroke or fill. The width is scaled
// by whatever transform is in force when the stroke is made.
void Pen(cairo_t* cr, Color c, double width) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

// Adds to the current path without clearing it, so several calls build up one shape that is
// painted in a single stroke or fill.
void Polyline(cairo_t* cr, std::initializer_list<std::pair<double, double>> points, bool close = false) {
    bool first = true;
    for (auto [x, y] : points) {
        first ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
        first = false;
    }
    if (close)
        cairo_close_path(cr);
}

// Glyphs are built as paths; a soft ink shadow under the white keeps them legible on any colour.
void Glyph(cairo_t* cr, const std::function<void(cairo_t*)>& path, bool filled, double width = kGlyphWidth) {
    // The shadow pass comes first and slightly lower, so the second pass covers all but its lower
    // edge. The path callback runs once in each pass and has to lay down the same shape both
    // times.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_save(cr);
        if (pass == 0)
            cairo_translate(cr, 0.0, -0.06);
        cairo_new_path(cr);
        // Runs inside the save and before the fill, so a shape may set its own fill rule, as Gear
        // does, without passing it on to the next glyph.
        path(cr);
        Color c = pass == 0 ? ArtStyle::shadow : ArtStyle::paper;
        Pen(cr, c, width);
        if (filled)
            cairo_fill_preserve(cr);
        if (width > 0.0)
            cairo_stroke(cr);
        // Cairo's save and restore do not cover the path. With a width of 0 nothing has consumed
        // it after the preserving fill, and it would leak into whatever is drawn next.
        cairo_new_path(cr);
        cairo_restore(cr);
    }
}

void Slash(cairo_t* cr) {
    Glyph(
        cr,
        [](cairo_t* c) {
            Polyline(c, {{-0.55, 0.55}, {0.55, -0.55}});
        },
        false);
}

// A direction of 1 points right and -1 mirrors every x to point left, so Next and Back share one
// shape.
void Arrow(cairo_t* c, double direction) {
    Polyline(c, {{-0.45 * direction, 0.0}, {0.45 * direction, 0.0}});
    Polyline(c, {{0.08 * direction, 0.38}, {0.47 * direction, 0.0}, {0.08 * direction, -0.38}});
}

// Eight square teeth around a ring; the hole is cut by the even-odd rule.
void Gear(cairo_t* c) {
    constexpr int kTeeth = 8;
    constexpr double kBody = 0.44;
    constexpr double kTip = 0.64;
    constexpr double kHalfTooth = 0.16;  // radians at the tip
    // Teeth are 2π / 8 = 0.785 radians apart. Each takes 2 * 0.208 at its foot, which leaves 0.369
    // radians of body arc before the next one.
    for (int i = 0; i < kTeeth; ++i) {
        const double a = i * 2 * M_PI / kTeeth;
        const double next = (i + 1) * 2 * M_PI / kTeeth;
        const auto at = [c](double radius, double angle, bool first) {
            const double x = radius * std::cos(angle), y = radius * std::sin(angle);
            first ? cairo_move_to(c, x, y) : cairo_line_to(c, x, y);
        };
        // Only the first tooth starts the outline; the others continue it. The foot spans a wider
        // angle than the tip to make up for its smaller radius, which keeps the sides nearly
        // parallel: half-widths are about 0.44 * 0.208 = 0.092 and 0.64 * 0.16 = 0.102.
        at(kBody, a - kHalfTooth * 1.3, i == 0);
        at(kTip, a - kHalfTooth, false);
        at(kTip, a + kHalfTooth, false);
        at(kBody, a + kHalfTooth * 1.3, false);
        cairo_arc(c, 0, 0, kBody, a + kHalfTooth * 1.3, next - kHalfTooth * 1.3);
    }
    cairo_close_path(c);
    cairo_new_sub_path(c);
    cairo_arc(c, 0, 0, 0.2, 0, 2 * M_PI);
    // Outline and hole both run in the direction of growing angles, so Cairo's default winding
    // rule would fill the hole in.
    cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
}

// Most of a circle, open at the upper right, with a solid arrowhead at its end pointing round it.
constexpr double kTurnRadius = 0.4;
constexpr double kTurnOpening = M_PI / 4;
constexpr double kTurnGap = 0.5;  // radians, either side of the opening
void TurnArc(cairo_t* c) {
    // Runs from about 74 degrees, counterclockwise with y up, to 16 degrees past a full turn. That
    // leaves a gap of one radian centred on 45 degrees.
    cairo_arc(c, 0, 0, kTurnRadius, kTurnOpening + kTurnGap, kTurnOpening + 2 * M_PI - kTurnGap);
}
void TurnHead(cairo_t* c) {
    // The same angle as the end of TurnArc, less a full turn. The head's base straddles the arc
    // there from radius 0.16 to 0.64, and its tip lies 0.34 further along the tangent. Changing
    // the gap or the radius moves both parts together.
    const double end = kTurnOpening - kTurnGap;
    const double x = kTurnRadius * std::cos(end), y = kTurnRadius * std::sin(end);
    const double tx = -std::sin(end), ty = std::cos(end);  // along the turn
    const double nx = std::cos(end), ny = std::sin(end);   // outward
    Polyline(c,
             {{x + tx * 0.34, y + ty * 0.34}, {x + nx * 0.24, y + ny * 0.24}, {x - nx * 0.24, y - ny * 0.24}},
             true);
}

// A paint drop struck through: this colour comes off.
void Drop(cairo_t* c) {
    cairo_move_to(c, 0.0, 0.58);
    cairo_curve_to(c, 0.18, 0.3, 0.4, 0.08, 0.4, -0.14);
    // The negative direction takes the arc from the right side through the bottom to the left. A
    // plain cairo_arc would go over the top and cut across the drop.
    cairo_arc_negative(c, 0.0, -0.14, 0.4, 0.0, -M_PI);
    cairo_curve_to(c, -0.4, 0.08, -0.18, 0.3, 0.0, 0.58);
    cairo_close_path(c);
}

void Note(cairo_t* c) {
    // Without a new sub-path Cairo would draw a line from the current point to the start of the
    // arc.
    cairo_new_sub_path(c);
    cairo_arc(c, -0.3, -0.35, 0.16, 0, 2 * M_PI);
    cairo_new_sub_path(c);
    cairo_arc(c, 0.3, -0.25, 0.16, 0, 2 * M_PI);
    // One line makes the left stem, the sloping beam and the right stem. The stems stand just
    // inside the right edge of each head, so the strokes overlap without a gap.
    Polyline(c, {{-0.16, -0.35}, {-0.16, 0.45}, {0.44, 0.55}, {0.44, -0.25}});
}

void Speaker(cairo_t* c) {
    Polyline(c, {{-0.55, -0.18}, {-0.3, -0.18}, {0.0, -0.45}, {0.0, 0.45}, {-0.3, 0.18}, {-0.55, 0.18}},
             true);
}

void Waves(cairo_t* c) {
    cairo_new_sub_path(c);
    // The radii leave a thin gap between the strokes: at a width of 0.2 the inner wave ends at
    // 0.38 and the outer one begins at 0.42.
    cairo_arc(c, 0.05, 0.0, 0.28, -0.8, 0.8);
    cairo_new_sub_path(c);
    cairo_arc(c, 0.05, 0.0, 0.52, -0.8, 0.8);
}

void Phone(cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_rectangle(c, -0.2, -0.42, 0.4, 0.84);
    Polyline(c, {{-0.45, 0.25}, {-0.55, 0.12}, {-0.45, 0.0}, {-0.55, -0.12}, {-0.45, -0.25}});
    Polyline(c, {{0.45, 0.25}, {0.55, 0.12}, {0.45, 0.0}, {0.55, -0.12}, {0.45, -0.25}});
}

void Globe(cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_arc(c, 0, 0, 0.5, 0, 2 * M_PI);
    // The narrow ellipse is the globe's meridian. The scale is undone while the path is still
    // being built, so the later stroke has the same thickness all round.
    cairo_save(c);
    cairo_scale(c, 0.45, 1.0);
    cairo_new_sub_path(c);
    cairo_arc(c, 0, 0, 0.5, 0, 2 * M_PI);
    cairo_restore(c);
    Polyline(c, {{-0.5, 0.0}, {0.5, 0.0}});
}

// Three of the palette's marks: a dot, a triangle and a square.
void Shapes(cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_arc(c, -0.3, 0.25, 0.17, 0, 2 * M_PI);
    Polyline(c, {{0.3, 0.45}, {0.5, 0.1}, {0.1, 0.1}}, true);
    cairo_new_sub_path(c);
    cairo_rectangle(c, -0.17, -0.5, 0.34, 0.34);
}

// A ball at rest beside the lines it would have trailed.
void Still(cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_arc(c, 0.25, 0.0, 0.25, 0, 2 * M_PI);
    Polyline(c, {{-0.55, 0.25}, {-0.2, 0.25}});
    Polyline(c, {{-0.55, -0.25}, {-0.2, -0.25}});
}

void Padlock(cairo_t* cr) {
    // The lock sits on colour buttons, so it is a gold padlock of its own rather than a disc.
    Color gold = ArtStyle::sunny, ink = ArtStyle::ink;
    cairo_new_path(cr);
    // The arc joins itself to this foot with a straight line, so the shackle is one path: up the
    // right side, over the top and down the left.
    cairo_move_to(cr, 0.36, -0.1);
    cairo_arc(cr, 0, 0.28, 0.36, 0, M_PI);
    cairo_line_to(cr, -0.36, -0.1);
    // Stroking one path twice gives an outlined bar: 0.34 of ink under 0.2 of grey leaves 0.07 of
    // ink on either side.
    Pen(cr, ink, 0.34);
    cairo_stroke_preserve(cr);
    Pen(cr, Color{0.85f, 0.86f, 0.9f}, 0.2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // Painted after the shackle to cover its feet, which end at -0.1, below the body's top edge at
    // 0.2.
    cairo_rectangle(cr, -0.58, -0.75, 1.16, 0.95);
    cairo_set_source_rgba(cr, gold.r, gold.g, gold.b, 1);
    cairo_fill_preserve(cr);
    Pen(cr, ink, 0.08);
    cairo_stroke(cr);
    cairo_rectangle(cr, -0.48, -0.05, 0.96, 0.14);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.4);
    cairo_fill(cr);
    cairo_arc(cr, 0, -0.25, 0.12, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, ink.r, ink.g, ink.b, 1);
    cairo_fill(cr);
    Polyline(cr, {{0, -0.3}, {0, -0.5}});
    Pen(cr, ink, 0.1);
    cairo_stroke(cr);
}

void AdvertBadge(cairo_t* cr) {
    // A small screen with a play sign: watching a video unlocks it.
    Color coral = ArtStyle::coral, ink = ArtStyle::ink;
    cairo_new_path(cr);
    cairo_move_to(cr, -0.75, 0.55);
    cairo_line_to(cr, 0.75, 0.55);
    cairo_line_to(cr, 0.75, -0.5);
    cairo_line_to(cr, -0.75, -0.5);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, coral.r, coral.g, coral.b, 1);
    cairo_fill_preserve(cr);
    Pen(cr, ink, 0.08);
    cairo_stroke(cr);
    Polyline(cr, {{-0.2, 0.28}, {0.32, 0.02}, {-0.2, -0.24}}, true);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
    // Both legs start on the screen's bottom edge and are gathered into one path for a single
    // stroke.
    Polyline(cr, {{-0.3, -0.5}, {-0.42, -0.75}});
    Polyline(cr, {{0.3, -0.5}, {0.42, -0.75}});
    Pen(cr, ink, 0.1);
    cairo_stroke(cr);
}

// The "off" states share slate so that they look inactive, while their "on" partners fall through
// to the default sky. An icon added without a case here also becomes sky.
Color ButtonColor(Icon icon) {
    switch (icon) {
        case Icon::Tick:
        case Icon::Next:
            return ArtStyle::mint;
        case Icon::Close:
        case Icon::ClearColour:
            return ArtStyle::coral;
        case Icon::Skip:
            return ArtStyle::sunny;
        case Icon::Restart:
        case Icon::Back:
            return ArtStyle::sky;
        case Icon::Gallery:
        case Icon::Settings:
            return ArtStyle::grape;
        case Icon::MusicOff:
        case Icon::SoundOff:
        case Icon::VibrationOff:
        case Icon::MarksOff:
        case Icon::StillOff:
            return ArtStyle::slate;
        case Icon::Language:
            return ArtStyle::mint;
        default:
            return ArtStyle::sky;
    }
}

// Paints the glyph on top of a disc that is already there. An icon without a case leaves the disc
// bare, so a new one needs an entry here as well as in Name.
void DrawGlyph(cairo_t* cr, Icon icon) {
    switch (icon) {
        case Icon::Tick:
            Glyph(
                cr,
                [](cairo_t* c) {
                    Polyline(c, {{-0.45, 0.02}, {-0.12, -0.32}, {0.48, 0.32}});
                },
                false);
            break;
        case Icon::Next:
            Glyph(
                cr, [](cairo_t* c) { Arrow(c, 1.0); }, false);
            break;
        case Icon::Back:
            Glyph(
                cr, [](cairo_t* c) { Arrow(c, -1.0); }, false);
            break;
        case Icon::Close:
            Glyph(
                cr,
                [](cairo_t* c) {
                    Polyline(c, {{-0.38, 0.38}, {0.38, -0.38}});
                    Polyline(c, {{-0.38, -0.38}, {0.38, 0.38}});
                },
                false);
            break;
        case Icon::Restart:
            Glyph(cr, TurnArc, false);
            // The head is a call of its own because it is filled; filling the open arc as well
            // would close it into a solid shape.
            Glyph(cr, TurnHead, true);
            break;
        case Icon::ClearColour:
            Glyph(cr, Drop, true);
            // The stroke has the same colour as the drop beneath it, so it is this second call's
            // own shadow that sets the two apart.
            Glyph(
                cr,
                [](cairo_t* c) {
                    Polyline(c, {{-0.52, 0.5}, {0.52, -0.52}});
                },
                false);
            break;
        case Icon::Skip:
            Glyph(
                cr,
                [](cairo_t* c) {
                    Polyline(c, {{-0.55, 0.35}, {-0.15, 0.0}, {-0.55, -0.35}}, true);
                    Polyline(c, {{-0.1, 0.35}, {0.3, 0.0}, {-0.1, -0.35}}, true);
                    // An open line of two points has no area to fill, so this bar appears through
                    // the stroke alone.
                    Polyline(c, {{0.5, 0.38}, {0.5, -0.38}});
                },
                true);
            break;
        case Icon::Settings:
            // Filled without an outline: a stroke round the teeth would melt them together.
            Glyph(cr, Gear, true, 0.0);
            break;
        case Icon::MusicOn:
        case Icon::MusicOff:
            Glyph(cr, Note, false);
            break;
        case Icon::SoundOn:
            Glyph(cr, Speaker, true);
            Glyph(cr, Waves, false);
            break;
        case Icon::SoundOff:
            // The waves are left out and the slash added below takes their place.
            Glyph(cr, Speaker, true);
            break;
        case Icon::VibrationOn:
        case Icon::VibrationOff:
            Glyph(cr, Phone, false);
            break;
        case Icon::Gallery:
            Glyph(
                cr,
                [](cairo_t* c) {
                    cairo_rectangle(c, -0.55, -0.42, 1.1, 0.84);
                    Polyline(c, {{-0.5, -0.35}, {-0.15, 0.05}, {0.05, -0.12}, {0.22, 0.08}, {0.5, -0.3}});
                    cairo_new_sub_path(c);
                    // The radius is smaller than half the pen width, so the stroke closes over the
                    // centre and leaves a solid dot of radius 0.16.
                    cairo_arc(c, 0.25, 0.22, 0.06, 0, 2 * M_PI);
                },
                false);
            break;
        case Icon::Language:
            Glyph(cr, Globe, false);
            break;
        case Icon::MarksOn:
        case Icon::MarksOff:
            Glyph(cr, Shapes, false);
            break;
        case Icon::StillOn:
        case Icon::StillOff:
            Glyph(cr, Still, false);
            break;
        default:
            break;
    }
    // Comes last so that the slash lies over the glyph. These are the same icons that ButtonColor
    // turns slate, and a new "off" icon belongs in both lists.
    if (icon == Icon::MusicOff || icon == Icon::SoundOff || icon == Icon::VibrationOff ||
        icon == Icon::MarksOff || icon == Icon::StillOff)
        Slash(cr);
}

void DrawPoint(cairo_t* cr, bool cross) {
    // A white halo keeps the point visible on any fill colour.
    if (cross) {
        cairo_new_path(cr);
        Polyline(cr, {{-0.55, 0.55}, {0.55, -0.55}});
        Polyline(cr, {{-0.55, -0.55}, {0.55, 0.55}});
        // The wide stroke goes first and keeps the path for the narrower one, leaving a halo of
        // (0.62 - 0.32) / 2 = 0.15 on each side. With its round caps the cross reaches 0.55 + 0.31
        // = 0.86, so it stays inside the canvas.
        Pen(cr, ArtStyle::paper, 0.62);
        cairo_stroke_preserve(cr);
        Pen(cr, ArtStyle::coral, 0.32);
        cairo_stroke(cr);
        return;
    }
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 0.8, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
    // Smaller than the white disc of 0.8 beneath it; after half the rim's width, a ring of 0.18
    // stays white.
    cairo_arc(cr, 0, 0, 0.58, 0, 2 * M_PI);
    Color mint = ArtStyle::mint;
    cairo_set_source_rgba(cr, mint.r, mint.g, mint.b, 1);
    cairo_fill_preserve(cr);
    Pen(cr, Darker(mint, 0.7f), 0.08);
    cairo_stroke(cr);
    cairo_arc(cr, -0.18, 0.2, 0.14, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_fill(cr);
}

}  // namespace

engine::SpritePtr IconArt::Draw(Icon icon, int sizePixels) {
    // The size belongs in the key because each size is rendered to its own texture: Tick at 64 and
    // Tick at 128 are two sprites.
    static KeptArt<std::pair<Icon, int>> kept;
    return kept.Get({icon, sizePixels}, [&] {
        return Render(sizePixels, 100.0f, "icon/" + Name(icon), [icon](const CairoCanvas& canvas) {
            cairo_t* cr = canvas.context();
            if (icon == Icon::Lock)
                return Padlock(cr);
            if (icon == Icon::AdvertBadge)
                return AdvertBadge(cr);
            Button(cr, ButtonColor(icon));
            DrawGlyph(cr, icon);
        });
    });
}

// Renders a new sprite on every call, unlike Draw, so a caller that shows the same face repeatedly
// should hold on to it. The texture name is the same for every colour and cannot be used to tell
// faces apart.
engine::SpritePtr IconArt::Face(Color color, int sizePixels) {
    return Render(sizePixels, 100.0f, "icon/face",
                  [color](const CairoCanvas& canvas) { Button(canvas.context(), color); });
}

std::string IconArt::Name(Icon icon) {
    // Indexed by the enum's value, so the names have to stay in the order of Icon; an entry
    // inserted in only one of the two shifts every name after it.
    static constexpr const char* kNames[kIconCount] = {
        "tick",     "next",      "restart",  "skip",         "settings",     "close",
        "music-on", "music-off", "sound-on", "sound-off",    "vibration-on", "vibration-off",
        "lock",     "gallery",   "back",     "clear-colour", "advert-badge", "language",
        "marks-on", "marks-off", "still-on", "still-off"};
    int index = static_cast<int>(icon);
    return index >= 0 && index < kIconCount ? kNames[index] : "unknown";
}

engine::SpritePtr IconArt::StartPoint(float pixelsPerUnit, float diameter) {
    // The defaults give 0.36 * 100 = 36 pixels. The floor of 8 keeps a tiny marker drawable but
    // makes it wider than asked, since pixelsPerUnit is unchanged: at 10 per unit, 4 pixels become
    // 8 and show 0.8 units wide.
    int size = std::max(8, static_cast<int>(std::lround(diameter * pixelsPerUnit)));
    return Render(size, pixelsPerUnit, "point/start",
                  [](const CairoCanvas& c) { DrawPoint(c.context(), true); });
}

engine::SpritePtr IconArt::EndPoint(float pixelsPerUnit, float diameter) {
    // Sized like the start point, with the same floor of 8 pixels; the defaults give 30.
    int size = std::max(8, static_cast<int>(std::lround(diameter * pixelsPerUnit)));
    return Render(size, pixelsPerUnit, "point/end",
                  [](const CairoCanvas& c) { DrawPoint(c.context(), false); });
}

}  // namespace content
