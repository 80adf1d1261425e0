/*
 * Turns a picture's vector shapes into sprites, collider outlines and thumbnails by painting them
 * with Cairo. Rasterize makes separate art for each piece, while RasterizeMagic makes two images
 * of the whole picture. Most images go through DrawSprite, which sizes a canvas to some world
 * bounds, lets a callback paint in world units and returns the sprite with its world centre; the
 * square thumbnails set up their own canvas instead. The list order of regions is their stacking
 * order, and both the cut-outs and the full drawing depend on it. Region art has to exist before
 * groups and parts, which copy its colliders.
 */
#include "content/PictureRasterizer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "content/ArtStyle.h"
#include "content/CairoCanvas.h"

namespace content {

using engine::Rect;
using engine::Vector2;

namespace {

// Pixels of antialiasing room kept around every sprite's contents.
constexpr float kPaddingPixels = 2.0f;
// World units a stroke's line may stray from its curve when judging where other strokes end on it.
constexpr float kJoinTolerance = 0.005f;

// A rectangle of zero size still counts as a point and stretches the result to reach it, so
// callers start from the bounds of a real first shape and not from an empty Rect.
Rect Union(Rect a, Rect b) {
    float xMin = std::min(a.xMin(), b.xMin()), yMin = std::min(a.yMin(), b.yMin());
    float xMax = std::max(a.xMax(), b.xMax()), yMax = std::max(a.yMax(), b.yMax());
    return {xMin, yMin, xMax - xMin, yMax - yMin};
}

// The size grows by twice `by` because the origin moves too: 0 to 1 grown by 0.1 becomes -0.1 to
// 1.1, with the same centre.
Rect Grown(Rect r, float by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

// The luminance is squeezed into the upper part of the range, so dark colours stay pale: with
// channels from 0 to 1, black gives 0.55, pure red about 0.68 and white 1.0. Alpha passes through
// unchanged.
engine::Color Grey(engine::Color c) {
    float luminance = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    float light = 0.55f + 0.45f * luminance;
    return {light, light, light, c.a};
}

// Draws into a canvas that covers `bounds` snapped outward to the picture's pixel grid, so
// every sprite of a picture lines up with every other pixel for pixel.
PlacedSprite DrawSprite(const Picture& picture, float ppu, Rect bounds, const std::string& name,
                        const std::function<void(const CairoCanvas&)>& draw) {
    // Adding half the size counts positions from the picture's lower left corner, which is where
    // the shared pixel grid begins.
    Vector2 half = picture.size * 0.5f;
    Rect padded = Grown(bounds, kPaddingPixels / ppu);
    // For a picture 10 units wide at 100 pixels per unit, a padded left edge of -1.254 lies at
    // pixel 374.6 and snaps down to 374. Left and bottom round down, right and top round up, so
    // snapping can only add room.
    float left = std::floor((padded.xMin() + half.x) * ppu);
    float right = std::ceil((padded.xMax() + half.x) * ppu);
    float bottom = std::floor((padded.yMin() + half.y) * ppu);
    float top = std::ceil((padded.yMax() + half.y) * ppu);
    // Converted back from whole pixels, so the world rectangle matches the canvas exactly and the
    // scale stays at `ppu`. The pixel 374 above becomes -1.26.
    Rect world{left / ppu - half.x, bottom / ppu - half.y, (right - left) / ppu, (top - bottom) / ppu};
    CairoCanvas canvas(static_cast<int>(right - left), static_cast<int>(top - bottom));
    canvas.ShowWorld(world);
    draw(canvas);
    engine::SpritePtr sprite = engine::Sprite::Create(canvas.ToTexture(picture.name + "/" + name), ppu);
    // The centre is that of the snapped rectangle, not of `bounds`: the edges may have moved by
    // different fractions of a pixel, and the centre of `bounds` would put the sprite slightly off
    // the grid.
    return {sprite, world.center()};
}

// Outlines reach a little past the regions they surround.
constexpr float kOutlineAllowance = 0.1f;

// The part must name at least one region, because front() seeds the box, and its indices must be
// valid for picture.regions.
Rect PartBounds(const Picture& picture, const Part& part) {
    Rect bounds = picture.regions[part.regions.front()].path.Bounds();
    for (int region : part.regions)
        bounds = Union(bounds, picture.regions[region].path.Bounds());
    return bounds;
}

// A band of `halfWidth` around a polyline: one side forward, the other back.
ColliderPath Band(const std::vector<Vector2>& line, float halfWidth) {
    // Points almost on top of the last one kept are dropped, as so short a step gives no
    // dependable direction for a normal.
    std::vector<Vector2> points;
    for (Vector2 p : line)
        if (points.empty() || Vector2::Distance(points.back(), p) > 1e-4f)
            points.push_back(p);
    // A line that shrinks to a single point has no direction, so it yields an empty path, which
    // the caller has to expect.
    if (points.size() < 2)
        return {};
    std::vector<Vector2> normals;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The direction at a bend is the mean of the steps into and out of it. The first and last
        // points have only one step, and the missing one counts as zero.
        Vector2 before = i > 0 ? (points[i] - points[i - 1]).normalized() : Vector2{};
        Vector2 after = i + 1 < points.size() ? (points[i + 1] - points[i]).normalized() : Vector2{};
        Vector2 direction = (before + after).normalized();
        // Where the line doubles straight back the two steps cancel out, as (1, 0) and (-1, 0) do.
        // The outgoing step then decides, or the incoming one if there is no outgoing step.
        if (direction == Vector2::zero())
            direction = after == Vector2::zero() ? before : after;
        // A quarter turn to the left: direction (1, 0) gives normal (0, 1).
        normals.push_back({-direction.y, direction.x});
    }
    ColliderPath band;
    for (std::size_t i = 0; i < points.size(); ++i)
        band.push_back(points[i] + normals[i] * halfWidth);
    // The test runs before the decrement, so the unsigned index goes from the last point down to 0
    // without wrapping. Walking back makes one loop that does not cross itself on a straight line:
    // (0, 0) to (1, 0) with half width 0.1 gives (0, 0.1), (1, 0.1), (1, -0.1), (0, -0.1).
    for (std::size_t i = points.size(); i-- > 0;)
        band.push_back(points[i] - normals[i] * halfWidth);
    return band;
}

// An empty line is infinitely far away, so it fails every distance limit; a line of one point is
// measured as that point.
float DistanceToPolyline(Vector2 p, const std::vector<Vector2>& line) {
    float nearest =
        line.empty() ? std::numeric_limits<float>::infinity() : Vector2::Distance(p, line.front());
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vector2 a = line[i - 1];
        const Vector2 ab = line[i] - a;
        const float length2 = Vector2::Dot(ab, ab);
        // The clamp keeps the nearest spot on the piece itself. For a piece from (0, 0) to (2, 0)
        // and p at (3, 1), t is 1.5 and becomes 1, so the distance is taken to (2, 0). A piece
        // without length uses its start, which avoids dividing by zero.
        const float t = length2 > 0.0f ? std::clamp(Vector2::Dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
        nearest = std::min(nearest, Vector2::Distance(p, a + ab * t));
    }
    return nearest;
}

// Whether `end` lands on the line of another stroke, away from that stroke's own open ends (a T-join).
bool LandsOnAnotherStroke(const Picture& picture, const Stroke& stroke, Vector2 end) {
    for (const Stroke& other : picture.strokes) {
        // The stroke recognises itself by address, so `stroke` has to refer to the element in
        // picture.strokes and not to a copy.
        if (&other == &stroke)
            continue;
        // Strokes that meet end to end keep their round ends, which fill the corner between them.
        // With a width of 0.2, an end closer than 0.2 to the other's end is such a corner;
        // elsewhere it counts as landing when within 0.1 of the centre line. A closed stroke has
        // no ends to exempt.
        const bool nearItsEnd =
            !other.path.closed && (Vector2::Distance(end, other.path.start) < other.width ||
                                   Vector2::Distance(end, other.path.EndPoint()) < other.width);
        if (!nearItsEnd && DistanceToPolyline(end, other.path.Flatten(kJoinTolerance)) <= other.width * 0.5f)
            return true;
    }
    return false;
}

// A stroke's ink. An open end that lands on another stroke's line is cut square: a round end there
// would bulge past that line's far edge, and the joins would look lumpy. Other ends stay round.
void DrawInk(const CairoCanvas& canvas, const Picture& picture, const Stroke& stroke) {
    if (stroke.path.closed) {
        canvas.StrokePath(stroke.path, ArtStyle::ink, stroke.width);
        return;
    }
    cairo_t* cr = canvas.context();
    // Cairo applies one cap style to both ends of a line, so the line is drawn with flat ends and
    // each free end gets its own disc below. The style stays set on the context, hence the return
    // to round before anything else is drawn on this canvas.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    canvas.StrokePath(stroke.path, ArtStyle::ink, stroke.width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    canvas.SetColor(ArtStyle::ink);
    for (Vector2 end : {stroke.path.start, stroke.path.EndPoint()}) {
        if (LandsOnAnotherStroke(picture, stroke, end))
            continue;
        // Without a fresh path, cairo_arc would draw a line from any current point to the start of
        // the arc.
        cairo_new_path(cr);
        cairo_arc(cr, end.x, end.y, stroke.width * 0.5, 0.0, 2.0 * M_PI);
        cairo_fill(cr);
    }
}

// The line comes after the fill, because it straddles the edge and the fill would cover its inner
// half. A decoration may have either, both or neither; a line of zero width is skipped.
void DrawDecoration(const CairoCanvas& canvas, const Decoration& decoration, bool coloured) {
    auto tone = [coloured](engine::Color c) { return coloured ? c : Grey(c); };
    if (decoration.fill)
        canvas.FillPath(decoration.path, tone(*decoration.fill));
    if (decoration.line && decoration.lineWidth > 0.0f)
        canvas.StrokePath(decoration.path, tone(*decoration.line), decoration.lineWidth);
}

}  // namespace

PictureArt PictureRasterizer::Rasterize(const Picture& picture) const {
    PictureArt art;
    art.name = picture.name;
    art.size = picture.size;
    art.pixelsPerUnit = settings_.pixelsPerUnit;
    // A mega picture gets one sprite for all its outlines and leaves `strokes` empty. Any other
    // picture gets one entry per stroke, in the same order, and leaves `outlines` unset.
    if (picture.IsMega())
        art.outlines = OutlinesOf(picture);
    else
        for (std::size_t i = 0; i < picture.strokes.size(); ++i)
            art.strokes.push_back(StrokeOf(picture, picture.strokes[i], i));
    // Keeps art.regions in step with picture.regions, so one index works for both. The groups and
    // parts below rely on that when they look up colliders: a group of regions 2 and 5 takes those
    // of art.regions[2] and art.regions[5].
    for (std::size_t i = 0; i < picture.regions.size(); ++i)
        art.regions.push_back(RegionOf(picture, i));
    for (const ColorGroup& group : picture.groups) {
        GroupArt groupArt{group.regions, group.palette, {}};
        for (int region : group.regions)
            groupArt.collider.push_back(art.regions[region].collider);
        art.groups.push_back(std::move(groupArt));
    }
    for (std::size_t i = 0; i < picture.parts.size(); ++i)
        art.parts.push_back(PartOf(picture, art, i));
    art.base = BaseOf(picture);
    art.decorations = DecorationsOf(picture);
    art.thumbnail = Thumbnail(picture, settings_.thumbnailSize, true);
    art.uncolouredThumbnail = Thumbnail(picture, settings_.thumbnailSize, false);
    return art;
}

MagicArt PictureRasterizer::RasterizeMagic(const Picture& picture) const {
    const MagicSetup& setup = picture.magic.value();
    MagicArt art;
    art.name = picture.name;
    // The picture needs at least one region to start the box. Strokes and decorations then widen
    // it by their line widths, so that nothing DrawPicture paints is cut off.
    Rect bounds = picture.regions.front().path.Bounds();
    for (const Region& region : picture.regions)
        bounds = Union(bounds, region.path.Bounds());
    for (const Stroke& stroke : picture.strokes)
        bounds = Union(bounds, Grown(stroke.path.Bounds(), stroke.width * 0.5f));
    for (const Decoration& d : picture.decorations)
        bounds = Union(bounds, Grown(d.path.Bounds(), d.lineWidth));
    // Both versions share the same bounds and so the same size and position, which lets one
    // replace or cover the other without a shift.
    auto whole = [&](bool coloured) {
        return DrawSprite(picture, settings_.pixelsPerUnit, bounds, coloured ? "coloured" : "uncoloured",
                          [&](const CairoCanvas& canvas) { DrawPicture(canvas, picture, coloured); });
    };
    art.front = whole(false);
    art.sprite = whole(true);
    art.area = Outline(setup.areaPath);
    art.checkCount = setup.checkCount;
    art.finalPosition = setup.finalPosition;
    art.finalScale = setup.finalScale;
    art.thumbnail = Thumbnail(picture, settings_.thumbnailSize, true);
    return art;
}

StrokeArt PictureRasterizer::StrokeOf(const Picture& picture, const Stroke& stroke, std::size_t index) const {
    StrokeArt art;
    art.width = stroke.width;
    // A line is centred on its path, so half its width lies outside. Ink and guide use the same
    // rectangle and therefore coincide.
    Rect bounds = Grown(stroke.path.Bounds(), stroke.width * 0.5f);
    std::string name = "stroke" + std::to_string(index);
    float ppu = settings_.pixelsPerUnit;
    art.ink = DrawSprite(picture, ppu, bounds, name + "/ink",
                         [&](const CairoCanvas& canvas) { DrawInk(canvas, picture, stroke); });
    art.guide = DrawSprite(picture, ppu, bounds, name + "/guide", [&](const CairoCanvas& canvas) {
        // Dash and gap are measured in the context's units, which are world units here. The
        // setting needs no reset, as this canvas is used for the guide alone.
        double dashes[] = {ArtStyle::guideDash, ArtStyle::guideGap};
        cairo_set_dash(canvas.context(), dashes, 2, 0.0);
        canvas.StrokePath(stroke.path, ArtStyle::guide, stroke.width * ArtStyle::guideWidthFactor);
    });
    // A second sprite object over the ink's texture, so nothing is painted twice and the name set
    // next belongs to this object only.
    art.finished = {engine::Sprite::Create(art.ink.sprite->texture(), ppu), art.ink.position};
    art.finished.sprite->name = picture.name + "/" + name + "/finished";
    art.splinePoints = stroke.path.Resample(settings_.splineSpacing);
    // A closed stroke is covered by the shape it encloses, whatever its width. An open one has no
    // inside and gets a band reaching a full stroke width to each side, at least 0.1: a width of
    // 0.15 gives a band 0.3 across, a width of 0.05 one 0.2 across.
    if (stroke.path.closed)
        art.collider.push_back(Outline(stroke.path));
    else
        art.collider.push_back(
            Band(stroke.path.Flatten(settings_.colliderTolerance), std::max(stroke.width, 0.1f)));
    return art;
}

RegionArt PictureRasterizer::RegionOf(const Picture& picture, std::size_t index) const {
    const Region& region = picture.regions[index];
    RegionArt art;
    art.name = region.name;
    art.trueColor = region.trueColor;
    // The collider is the region's full outline; unlike the sprites below, it is not reduced where
    // later regions lie on top.
    art.collider = Outline(region.path);
    // Regions listed later lie on top; cutting them out keeps each sprite to what shows of the region,
    // whatever order the sprites end up drawn in.
    const auto cutOutAbove = [&](const CairoCanvas& canvas) {
        // With this operator a fill erases to transparent, so the colour passed does not matter.
        // The operator stays set afterwards, which is why the cut-out has to be the last thing
        // drawn.
        cairo_set_operator(canvas.context(), CAIRO_OPERATOR_CLEAR);
        for (std::size_t above = index + 1; above < picture.regions.size(); ++above)
            canvas.FillPath(picture.regions[above].path, ArtStyle::paper);
    };
    art.fill = DrawSprite(picture, settings_.pixelsPerUnit, region.path.Bounds(), "region/" + region.name,
                          [&](const CairoCanvas& canvas) {
                              canvas.FillPath(region.path, ArtStyle::paper);
                              cutOutAbove(canvas);
                          });
    art.hint = DrawSprite(picture, settings_.pixelsPerUnit, region.path.Bounds(), "hint/" + region.name,
                          [&](const CairoCanvas& canvas) {
                              canvas.FillPath(region.path, ArtStyle::hintWash);
                              // The clip, dashes and flat caps apply to the hint line only, and
                              // the restore below removes all three. Clipping to the region hides
                              // the outer half of the line, so the dashes run along the inside of
                              // the edge.
                              cairo_save(canvas.context());
                              cairo_new_path(canvas.context());
                              canvas.AddPath(region.path);
                              cairo_clip(canvas.context());
                              double dashes[] = {ArtStyle::hintDash, ArtStyle::hintGap};
                              cairo_set_dash(canvas.context(), dashes, 2, 0.0);
                              // Square ends, or the wide line's round caps would close the gaps.
                              cairo_set_line_cap(canvas.context(), CAIRO_LINE_CAP_BUTT);
                              canvas.StrokePath(region.path, ArtStyle::hintLine, ArtStyle::hintLineWidth);
                              cairo_restore(canvas.context());
                              cutOutAbove(canvas);
                          });
    return art;
}

PartArt PictureRasterizer::PartOf(const Picture& picture, const PictureArt& art, std::size_t index) const {
    const Part& part = picture.parts[index];
    // The collider and thumbnail start empty and are filled in below. The colliders come from
    // `art`, so all its regions must be done by then.
    PartArt partArt{part.regions, part.color, {}, PartBounds(picture, part), {}};
    for (int region : part.regions)
        partArt.collider.push_back(art.regions[region].collider);
    partArt.thumbnail = PartThumbnail(picture, index, settings_.thumbnailSize);
    return partArt;
}

PlacedSprite PictureRasterizer::PartThumbnail(const Picture& picture, std::size_t index, int size) const {
    const Part& part = picture.parts[index];
    // The same scale as a whole thumbnail of this size. A picture of 10 by 8 units has an area
    // 10.4 wide, so 256 pixels give about 24.6 pixels per unit.
    const float ppu = static_cast<float>(size) / ThumbnailArea(picture).width;
    const Rect shown = Grown(PartBounds(picture, part), kOutlineAllowance);
    return DrawSprite(picture, ppu, shown, "part" + std::to_string(index), [&](const CairoCanvas& canvas) {
        DrawPicture(canvas, picture, true);
        // Keep only what shows of the part: its regions less the regions of other parts on top of them.
        cairo_t* cr = canvas.context();
        // Drawing now goes to a separate transparent layer that serves as the mask, so the erasing
        // below leaves the picture already painted untouched.
        cairo_push_group(cr);
        // Going through the regions in stacking order lets the topmost one decide. If the part
        // owns regions 0 and 2, region 1 erases its overlap with 0, and region 2 then adds back
        // what it covers.
        for (std::size_t r = 0; r < picture.regions.size(); ++r) {
            const bool inPart = std::find(part.regions.begin(), part.regions.end(), static_cast<int>(r)) !=
                                part.regions.end();
            cairo_set_operator(cr, inPart ? CAIRO_OPERATOR_OVER : CAIRO_OPERATOR_CLEAR);
            canvas.FillPath(picture.regions[r].path, ArtStyle::paper);
        }
        cairo_pattern_t* visible = cairo_pop_group(cr);
        // Keeps the picture only where the mask has been painted. Popping the group also brought
        // back the operator from before the loop, so it is set anew here.
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
        cairo_set_source(cr, visible);
        cairo_paint(cr);
        // Popping the group handed over a reference that must be released; the context holds its
        // own while the pattern is its source.
        cairo_pattern_destroy(visible);
    });
}

PlacedSprite PictureRasterizer::BaseOf(const Picture& picture) const {
    Rect bounds = picture.regions.front().path.Bounds();
    for (const Region& region : picture.regions)
        bounds = Union(bounds, region.path.Bounds());
    return DrawSprite(picture, settings_.pixelsPerUnit, bounds, "base", [&](const CairoCanvas& canvas) {
        for (const Region& region : picture.regions)
            canvas.FillPath(region.path, ArtStyle::paper);
    });
}

// Needs at least one stroke. The lines are drawn directly and not through DrawInk, so ends that
// land on other strokes are not treated specially here.
PlacedSprite PictureRasterizer::OutlinesOf(const Picture& picture) const {
    Rect bounds = Grown(picture.strokes.front().path.Bounds(), picture.strokes.front().width);
    for (const Stroke& stroke : picture.strokes)
        bounds = Union(bounds, Grown(stroke.path.Bounds(), stroke.width));
    return DrawSprite(picture, settings_.pixelsPerUnit, bounds, "outlines", [&](const CairoCanvas& canvas) {
        for (const Stroke& stroke : picture.strokes)
            canvas.StrokePath(stroke.path, ArtStyle::ink, stroke.width);
    });
}

std::optional<PlacedSprite> PictureRasterizer::DecorationsOf(const Picture& picture) const {
    // Without decorations there is no first one to start the bounds from, so the result is empty
    // rather than a blank sprite.
    if (picture.decorations.empty())
        return std::nullopt;
    Rect bounds = Grown(picture.decorations.front().path.Bounds(), picture.decorations.front().lineWidth);
    for (const Decoration& d : picture.decorations)
        bounds = Union(bounds, Grown(d.path.Bounds(), d.lineWidth));
    return DrawSprite(picture, settings_.pixelsPerUnit, bounds, "decorations",
                      [&](const CairoCanvas& canvas) {
                          for (const Decoration& d : picture.decorations)
                              DrawDecoration(canvas, d, true);
                      });
}

engine::SpritePtr PictureRasterizer::Thumbnail(const Picture& picture, int size, bool coloured) const {
    CairoCanvas canvas(size, size);
    Rect area = ThumbnailArea(picture);
    canvas.ShowWorld(area);
    DrawPicture(canvas, picture, coloured);
    std::string name = picture.name + (coloured ? "/thumbnail" : "/thumbnail-uncoloured");
    // This scale makes the sprite as large in the world as the area it shows, whatever the pixel
    // size.
    return engine::Sprite::Create(canvas.ToTexture(name), static_cast<float>(size) / area.width);
}

// Ink goes over the colours so that it covers their edges, and decorations go over the ink.
// Without colour the regions are paper and the decorations grey, but the ink is the same.
void PictureRasterizer::DrawPicture(const CairoCanvas& canvas, const Picture& picture, bool coloured) {
    for (const Region& region : picture.regions)
        canvas.FillPath(region.path, coloured ? region.trueColor : ArtStyle::paper);
    for (const Stroke& stroke : picture.strokes)
        DrawInk(canvas, picture, stroke);
    for (const Decoration& decoration : picture.decorations)
        DrawDecoration(canvas, decoration, coloured);
}

Rect PictureRasterizer::ThumbnailArea(const Picture& picture) {
    // The longer side gets a margin of 2% at each end: 10 by 8 units give a square of 10.4, from
    // -5.2 to 5.2 on both axes.
    float side = std::max(picture.size.x, picture.size.y) * 1.04f;
    return {-side * 0.5f, -side * 0.5f, side, side};
}

ColliderPath PictureRasterizer::Outline(const ShapePath& path) const {
    ColliderPath points = path.Flatten(settings_.colliderTolerance);
    // Flatten ends a closed path on its start point again, and a collider should not list that
    // corner twice: a square comes back as five points and leaves as four. A lone point is kept.
    if (points.size() > 1 && points.back() == points.front())
        points.pop_back();
    return points;
}

}  // namespace content
