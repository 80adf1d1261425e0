/*
 * Cuts sprites by sprite masks on the CPU and caches each cut as a texture. Get collects the masks
 * that reach a sprite, describes the cut's inputs as a list of numbers, and rebuilds the texture
 * when that list differs from the stored one. A rebuild runs Cover for each mask into coverage_
 * and ReadSource into pixels_, scales the alpha of the second by the first, and uploads it. Both
 * buffers are shared between sprites and hold just the latest rebuild. EndFrame belongs after a
 * frame's Get calls, because it drops entries that none of them marked.
 */
#include "platform/SpriteMaskCompositor.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/Transform.h"
#include "engine/shaders/MaskSurface.h"
#include "platform/SurfaceCompositor.h"

namespace platform {

using engine::RectInt;
using engine::SpriteMask;
using engine::SpriteMaskInteraction;
using engine::SpriteRenderer;

namespace {

// The sprite's pixel rectangle within its texture.
RectInt PixelRect(const engine::Sprite& sprite) {
    // Rounds to whole texels and trims to the texture, so reads through this rectangle stay inside
    // it. In a texture 64 wide, x 60 with width 10 becomes x 60 with width 4.
    const engine::Rect r = sprite.rect();
    RectInt pixels{static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
                   static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height))};
    const engine::Texture2D& texture = *sprite.texture();
    return RectInt::Intersect(pixels, {0, 0, texture.width(), texture.height()});
}

// The helpers below dereference the sprite and its texture and divide by the pixel size unchecked,
// so Get applies this test first, to the sprite and to each mask.
bool HasImage(const engine::SpritePtr& sprite) {
    return sprite && sprite->texture() && !PixelRect(*sprite).empty();
}

// Where a point of the sprite's pixels is drawn in its renderer's space; flips mirror about the pivot.
engine::Vector3 SpriteLocal(const SpriteRenderer& renderer, RectInt pixels, double s, double t) {
    const engine::Rect bounds = renderer.sprite()->localBounds();
    // s and t count pixels from the rectangle's corner. For 32 pixels over bounds that start at -1
    // and are 2 wide, s = 8 gives -1 + 8 / 32 * 2 = -0.5, which flipX turns into 0.5.
    const double x = bounds.x + s / pixels.width * bounds.width;
    const double y = bounds.y + t / pixels.height * bounds.height;
    return {static_cast<float>(renderer.flipX() ? -x : x), static_cast<float>(renderer.flipY() ? -y : y),
            0.0f};
}

}  // namespace

// The sprite's own share of the signature; Get appends a run of numbers for each mask. The version
// stands beside the address because a texture can change its pixels while staying the same object.
// Storing everything as doubles lets one vector comparison cover it all.
std::vector<double> SpriteMaskCompositor::SourceSignature(const SpriteRenderer& sprite) {
    const engine::Texture2D& texture = *sprite.sprite()->texture();
    const RectInt pixels = PixelRect(*sprite.sprite());
    std::vector<double> signature{static_cast<double>(sprite.maskInteraction()),
                                  static_cast<double>(reinterpret_cast<std::uintptr_t>(&texture)),
                                  static_cast<double>(texture.version()),
                                  static_cast<double>(pixels.x),
                                  static_cast<double>(pixels.y),
                                  static_cast<double>(pixels.width),
                                  static_cast<double>(pixels.height)};
    const engine::Material* material = sprite.sharedMaterial().get();
    // A surface material is seen through its mask render texture, so a new version of that texture
    // has to trigger a new cut too. IsSurface has already established that it is not null.
    if (SurfaceCompositor::IsSurface(material)) {
        auto mask = material->GetRenderTexture("_MaskTex");
        signature.push_back(static_cast<double>(reinterpret_cast<std::uintptr_t>(mask.get())));
        signature.push_back(static_cast<double>(mask->version()));
    }
    return signature;
}

// Goes from sprite pixels to the sprite's local space, to world space, to the mask's local space
// and on to the mask's texture pixels, so rotation, scale and flips of the sprite are all folded
// into one mapping.
SpriteMaskCompositor::Placement SpriteMaskCompositor::PlaceOnMask(const SpriteRenderer& sprite,
                                                                  const SpriteMask& mask) {
    const engine::Sprite& image = *sprite.sprite();
    const RectInt pixels = PixelRect(image);
    const engine::Sprite& maskImage = *mask.sprite();
    const engine::Rect maskBounds = maskImage.localBounds();
    const engine::Rect maskPixels = maskImage.rect();
    // Both transforms are affine, so three points fix the whole mapping.
    auto toMaskPixels = [&](double s, double t) {
        engine::Vector3 world = sprite.transform().TransformPoint(SpriteLocal(sprite, pixels, s, t));
        engine::Vector3 local = mask.transform().InverseTransformPoint(world);
        return std::pair<double, double>{
            maskPixels.x + (local.x - maskBounds.x) / maskBounds.width * maskPixels.width,
            maskPixels.y + (local.y - maskBounds.y) / maskBounds.height * maskPixels.height};
    };
    // The images of (0, 0), (1, 0) and (0, 1) give the origin and the two steps per pixel. If (0,
    // 0) lands on (10, 20) and (1, 0) on (10.5, 20), alongX is (0.5, 0): two sprite pixels cross
    // one mask pixel.
    auto [ox, oy] = toMaskPixels(0, 0);
    auto [xx, xy] = toMaskPixels(1, 0);
    auto [yx, yy] = toMaskPixels(0, 1);
    return {ox, oy, xx - ox, xy - oy, yx - ox, yy - oy};
}

// Inverts the placement to find the sprite pixels that the mask's rectangle can reach, as a box
// around its four corners. With rotation the box also holds pixels outside the mask, which Cover
// rejects one by one. Get uses an empty box to leave a mask out altogether.
RectInt SpriteMaskCompositor::PixelsUnder(const Placement& p, const SpriteMask& mask, int width, int height) {
    const double det = p.alongXx * p.alongYy - p.alongYx * p.alongXy;
    // A determinant this small means the sprite is squashed to a line or a point in the mask's
    // pixels. The mapping then has no usable inverse, and the mask counts as not reaching the
    // sprite.
    if (std::fabs(det) < 1e-12)
        return {};
    const engine::Rect m = mask.sprite()->rect();
    double lo[2] = {1e30, 1e30}, hi[2] = {-1e30, -1e30};
    for (double cx : {static_cast<double>(m.xMin()), static_cast<double>(m.xMax())}) {
        for (double cy : {static_cast<double>(m.yMin()), static_cast<double>(m.yMax())}) {
            const double dx = cx - p.originX, dy = cy - p.originY;
            // Solves d = s * alongX + t * alongY by Cramer's rule. With alongX (0.5, 0), alongY
            // (0, 0.5) and d (4, 2), det is 0.25, so s = 4 * 0.5 / 0.25 = 8 and t = 0.5 * 2 / 0.25
            // = 4.
            const double s = (dx * p.alongYy - dy * p.alongYx) / det;
            const double t = (p.alongXx * dy - p.alongXy * dx) / det;
            lo[0] = std::min(lo[0], s), hi[0] = std::max(hi[0], s);
            lo[1] = std::min(lo[1], t), hi[1] = std::max(hi[1], t);
        }
    }
    auto clampTo = [](double v, int size) {
        // Clamps while still a double, because a distant mask or a tiny scale can give a value
        // that an int cannot hold.
        return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(size)));
    };
    // Widens to whole pixels, with one spare on the far side. For a width of 64, a span of 2.3 to
    // 5.1 becomes 2 to 7, and a span of 70 to 80 collapses to 64 to 64, which is empty.
    return RectInt::FromMinMax(clampTo(std::floor(lo[0]), width), clampTo(std::floor(lo[1]), height),
                               clampTo(std::ceil(hi[0]) + 1, width), clampTo(std::ceil(hi[1]) + 1, height));
}

// Raises coverage_ and never lowers it, so overlapping masks add up to their union whatever their
// order. The area must lie inside the sprite's pixels, and width is the row length coverage_ was
// sized with.
void SpriteMaskCompositor::Cover(const Placement& p, const SpriteMask& mask, RectInt area, int width) {
    const engine::Texture2D& texture = *mask.sprite()->texture();
    const engine::Rect m = mask.sprite()->rect();
    // A sample has to fall inside both the mask's rectangle and its texture. The lower limit of 0
    // also means that casting x and y to an index below rounds down.
    const double x0 = std::max(0.0, static_cast<double>(m.xMin())),
                 y0 = std::max(0.0, static_cast<double>(m.yMin()));
    const double x1 = std::min(static_cast<double>(texture.width()), static_cast<double>(m.xMax()));
    const double y1 = std::min(static_cast<double>(texture.height()), static_cast<double>(m.yMax()));
    // Alpha strictly above the cut-off, as an 8-bit threshold. Coverage rises from nothing at the
    // threshold to full kSoftEdge alpha steps above it, so a soft mask (a round stamp) cuts a smooth
    // edge instead of a stair of whole pixels; a hard mask (alpha 0 or 255) cuts exactly as before.
    const int threshold = static_cast<int>(std::floor(std::clamp(mask.alphaCutoff(), 0.0f, 1.0f) * 255.0f));
    const engine::Color32* texels = texture.data();
    for (int j = area.yMin(); j < area.yMax(); ++j) {
        // Samples at pixel centres, hence the 0.5. Along the row the position then advances by
        // alongX instead of being mapped afresh.
        double x = p.originX + (area.xMin() + 0.5) * p.alongXx + (j + 0.5) * p.alongYx;
        double y = p.originY + (area.xMin() + 0.5) * p.alongXy + (j + 0.5) * p.alongYy;
        std::uint8_t* row = coverage_.data() + static_cast<std::size_t>(j) * width;
        for (int i = area.xMin(); i < area.xMax(); ++i, x += p.alongXx, y += p.alongXy) {
            if (row[i] == kFullCoverage || x < x0 || y < y0 || x >= x1 || y >= y1)
                continue;
            const std::size_t index =
                static_cast<std::size_t>(y) * static_cast<std::size_t>(texture.width()) +
                static_cast<std::size_t>(x);
            const int above = texels[index].a - threshold;
            if (above > 0) {
                // One step above the threshold gives 1 * 255 / 48 + 1 = 6 and 24 steps give 128.
                // From 48 steps on the sum would pass 255, and the minimum holds it within a byte.
                const int coverage = std::min(kFullCoverage, above * kFullCoverage / kSoftEdge + 1);
                row[i] = static_cast<std::uint8_t>(std::max<int>(row[i], coverage));
            }
        }
    }
}

// Fills pixels_ with the uncut picture, rows packed at rect.width. That is the layout of
// coverage_, so Get can walk both with one index.
void SpriteMaskCompositor::ReadSource(const SpriteRenderer& sprite, RectInt rect) {
    pixels_.resize(static_cast<std::size_t>(rect.area()));
    const engine::Material* material = sprite.sharedMaterial().get();
    if (SurfaceCompositor::IsSurface(material)) {
        engine::MaskSurface::Compose(*material, rect, pixels_.data(), rect.width);
        return;
    }
    const engine::Texture2D& texture = *sprite.sprite()->texture();
    for (int j = 0; j < rect.height; ++j) {
        const engine::Color32* from =
            texture.data() + static_cast<std::size_t>(rect.y + j) * texture.width() + rect.x;
        std::copy(from, from + rect.width, pixels_.begin() + static_cast<std::ptrdiff_t>(j) * rect.width);
    }
}

// Plain means the masks leave the sprite as it is, Hidden that nothing of it shows, and Cut that
// the returned texture stands in for its rectangle. The masks enter the signature in the order
// given, so the same masks in another order cause a rebuild.
SpriteMaskCompositor::Result SpriteMaskCompositor::Get(const SpriteRenderer& sprite,
                                                       const std::vector<SpriteMask*>& masks) {
    const SpriteMaskInteraction interaction = sprite.maskInteraction();
    if (interaction == SpriteMaskInteraction::None || !HasImage(sprite.sprite()))
        return {};
    const RectInt pixels = PixelRect(*sprite.sprite());
    std::vector<double> signature = SourceSignature(sprite);
    std::vector<std::pair<const SpriteMask*, Placement>> over;
    for (const SpriteMask* mask : masks) {
        if (!HasImage(mask->sprite()) || !mask->Affects(sprite.sortingLayerID(), sprite.sortingOrder()))
            continue;
        Placement placement = PlaceOnMask(sprite, *mask);
        if (PixelsUnder(placement, *mask, pixels.width, pixels.height).empty())
            continue;
        over.emplace_back(mask, placement);
        const engine::Rect m = mask->sprite()->rect();
        signature.insert(
            signature.end(),
            {static_cast<double>(reinterpret_cast<std::uintptr_t>(mask->sprite()->texture().get())),
             static_cast<double>(mask->sprite()->texture()->version()), m.x, m.y, m.width, m.height,
             mask->alphaCutoff(), placement.originX, placement.originY, placement.alongXx, placement.alongXy,
             placement.alongYx, placement.alongYy});
    }
    // With no mask over it, a sprite visible only inside masks shows nothing and one visible
    // outside them is whole. This path marks no entry, so an earlier cut of the sprite can lapse
    // at EndFrame.
    if (over.empty())
        return {
            interaction == SpriteMaskInteraction::VisibleInsideMask ? Visibility::Hidden : Visibility::Plain,
            {}};

    Entry& entry = entries_[&sprite];
    entry.used = true;
    // The map is keyed by address, so the stored reference is compared as well, in case the entry
    // was left by an earlier sprite at the same address.
    if (entry.sprite.get() != &sprite || entry.signature != signature || !entry.texture.valid()) {
        if (entry.texture.width() != pixels.width || entry.texture.height() != pixels.height)
            entry.texture = GpuTexture(renderer_, pixels.width, pixels.height, GpuTexture::Access::Static);
        entry.sprite = engine::Ref<SpriteRenderer>(const_cast<SpriteRenderer*>(&sprite));
        entry.signature = std::move(signature);
        // Cover only raises values, so the buffer has to start at zero or masks from the previous
        // rebuild would show through.
        coverage_.assign(static_cast<std::size_t>(pixels.area()), 0);
        for (const auto& [mask, placement] : over)
            Cover(placement, *mask, PixelsUnder(placement, *mask, pixels.width, pixels.height), pixels.width);
        ReadSource(sprite, pixels);
        const bool inside = interaction == SpriteMaskInteraction::VisibleInsideMask;
        for (std::size_t i = 0; i < pixels_.size(); ++i) {
            // Outside is the complement of inside, which keeps soft edges soft both ways. With
            // coverage 64, a source alpha of 128 becomes 128 * 64 / 255 = 32 inside and 128 * 191
            // / 255 = 95 outside.
            const int shown = inside ? coverage_[i] : kFullCoverage - coverage_[i];
            pixels_[i].a = static_cast<std::uint8_t>(pixels_[i].a * shown / kFullCoverage);
        }
        entry.texture.Upload({0, 0, pixels.width, pixels.height}, pixels_.data(), pixels.width);
    }
    return {Visibility::Cut, entry.texture.ref()};
}

void SpriteMaskCompositor::EndFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.used || !it->second.sprite) {
            it = entries_.erase(it);
            continue;
        }
        // With the mark cleared, the sprite has to go through Get again before the next EndFrame
        // to keep its cut.
        it->second.used = false;
        ++it;
    }
}

}  // namespace platform
