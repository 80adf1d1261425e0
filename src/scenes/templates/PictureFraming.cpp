#include "scenes/templates/PictureFraming.h"

#include <algorithm>

#include "game/level/CameraFocus.h"
#include "game/modes/MaskPaintManager.h"
#include "scenes/LevelScreenBasics.h"

namespace scenes {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;

namespace {

// The level screen in design pixels (a portrait phone, letterboxed to 9:16), bottom up.
constexpr float kDesignWidth = 1080.0f;
constexpr float kDesignHeight = 1920.0f;
// Play: below the top bar and the level's thumbnail card under it, above the palette band.
constexpr float kPlayTop = kDesignHeight - 405.0f;
constexpr float kPlayBottom = 305.0f;
// Completion: below the ribbon and its stars, above the next button.
constexpr float kCompletionTop = kDesignHeight - 490.0f;
constexpr float kCompletionBottom = 420.0f;
// Air between the picture and the furniture.
constexpr float kMargin = 16.0f;
// The finished picture shrinks a little, so the player sees it settle.
constexpr float kEndShrink = 0.95f;
// Fixed-point rounds for the stroke focus, which depends on where the picture stands; then the scale
// shrinks by kShrinkStep until every camera position fits.
constexpr int kSettleRounds = 6;
constexpr float kShrinkStep = 0.98f;
constexpr int kShrinkRounds = 200;

constexpr float kUnitsPerPixel = 2.0f * kLevelCameraSize / kDesignHeight;

Rect DesignBand(float bottom, float top) {
    const float halfWidth = (kDesignWidth / 2.0f - kMargin) * kUnitsPerPixel;
    const float yMin = (bottom + kMargin) * kUnitsPerPixel - kLevelCameraSize;
    const float yMax = (top - kMargin) * kUnitsPerPixel - kLevelCameraSize;
    return {-halfWidth, yMin, 2.0f * halfWidth, yMax - yMin};
}

Rect Union(const Rect& a, const Rect& b) {
    const float x = std::min(a.xMin(), b.xMin());
    const float y = std::min(a.yMin(), b.yMin());
    return {x, y, std::max(a.xMax(), b.xMax()) - x, std::max(a.yMax(), b.yMax()) - y};
}

Rect SpriteBounds(const content::PlacedSprite& placed) {
    if (!placed.sprite)
        return {placed.position.x, placed.position.y, 0.0f, 0.0f};
    const Vector2 size = placed.sprite->size();
    return {placed.position.x - size.x / 2.0f, placed.position.y - size.y / 2.0f, size.x, size.y};
}

Rect Placed(const Rect& bounds, float scale, Vector2 centre) {
    return {centre.x + bounds.x * scale, centre.y + bounds.y * scale, bounds.width * scale,
            bounds.height * scale};
}

// The view common to every camera position: what stays visible wherever the camera is.
Rect SeenFromAll(const Rect& view, const std::vector<Vector2>& cameras) {
    float left = view.xMin(), right = view.xMax(), bottom = view.yMin(), top = view.yMax();
    for (Vector2 camera : cameras) {
        left = std::max(left, view.xMin() + camera.x);
        right = std::min(right, view.xMax() + camera.x);
        bottom = std::max(bottom, view.yMin() + camera.y);
        top = std::min(top, view.yMax() + camera.y);
    }
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.xMin() >= outer.xMin() && inner.xMax() <= outer.xMax() && inner.yMin() >= outer.yMin() &&
           inner.yMax() <= outer.yMax();
}

// The largest scale (at most `limit`) at which `bounds` fits `area`, and the centre that puts it in
// the middle of it.
void FitInto(const Rect& bounds, const Rect& area, float limit, float& scale, Vector2& centre) {
    scale = std::min({limit, area.width / bounds.width, area.height / bounds.height});
    centre = area.center() - bounds.center() * scale;
}

}  // namespace

Rect PictureFraming::Bounds(const content::PictureArt& art) {
    Rect bounds = SpriteBounds(art.base);
    if (art.decorations)
        bounds = Union(bounds, SpriteBounds(*art.decorations));
    for (const content::StrokeArt& stroke : art.strokes)
        bounds = Union(bounds, SpriteBounds(stroke.ink));
    for (const content::RegionArt& region : art.regions)
        bounds = Union(bounds, SpriteBounds(region.fill));
    return bounds;
}

Rect PictureFraming::PlayView() {
    return DesignBand(kPlayBottom, kPlayTop);
}

Rect PictureFraming::CompletionView() {
    return DesignBand(kCompletionBottom, kCompletionTop);
}

std::vector<Vector2> PictureFraming::PlayCameras(const content::PictureArt& art, Drift drift, float scale,
                                                 Vector2 centre) {
    const auto world = [&](Vector2 p) { return Vector3(centre + p * scale); };
    std::vector<Vector2> cameras{Vector2::zero()};
    for (const content::StrokeArt& stroke : art.strokes)
        cameras.push_back(game::CameraFocus::FocusTarget(world(stroke.guide.position)));
    if (drift == Drift::StrokesAndGroups) {
        // Colouring starts with the camera home; each group change walks it on.
        Vector2 camera = Vector2::zero();
        for (std::size_t g = 1; g < art.groups.size(); ++g) {
            const auto anchor = [&](std::size_t group) {
                const std::vector<int>& regions = art.groups[group].regions;
                return regions.empty()
                           ? Vector3{}
                           : world(art.regions[static_cast<std::size_t>(regions[0])].fill.position);
            };
            camera = camera + game::MaskPaintManager::CameraShift(anchor(g - 1), anchor(g));
            cameras.push_back(camera);
        }
    }
    return cameras;
}

PictureFraming PictureFraming::For(const content::PictureArt& art, Drift drift) {
    PictureFraming framing;
    const Rect bounds = Bounds(art);
    if (bounds.width <= 0.0f || bounds.height <= 0.0f)
        return framing;
    const auto seen = [&] {
        return SeenFromAll(PlayView(), PlayCameras(art, drift, framing.scale, framing.centre));
    };
    // Never larger than drawn: the art is rasterised for scale 1.
    FitInto(bounds, PlayView(), 1.0f, framing.scale, framing.centre);
    for (int round = 0; round < kSettleRounds; ++round)
        FitInto(bounds, seen(), 1.0f, framing.scale, framing.centre);
    for (int round = 0;
         round < kShrinkRounds && !Inside(Placed(bounds, framing.scale, framing.centre), seen()); ++round)
        FitInto(bounds, seen(), framing.scale * kShrinkStep, framing.scale, framing.centre);

    // On completion the picture shrinks about its own origin and the camera rises or falls to frame it;
    // the camera stays centred in x, so the shrink alone keeps the sides in view.
    const Rect view = CompletionView();
    framing.endScale =
        std::min({framing.scale * kEndShrink, view.width / bounds.width, view.height / bounds.height});
    const auto sidesInView = [&] {
        const Rect placed = Placed(bounds, framing.endScale, framing.centre);
        return placed.xMin() >= view.xMin() && placed.xMax() <= view.xMax();
    };
    for (int round = 0; round < kShrinkRounds && !sidesInView(); ++round)
        framing.endScale *= kShrinkStep;
    framing.endCameraY = framing.centre.y + bounds.center().y * framing.endScale - view.center().y;
    return framing;
}

}  // namespace scenes
