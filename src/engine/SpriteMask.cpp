/*
 * Decides which renderers a mask applies to by sorting key, and which world points it covers by
 * looking up the sprite's alpha.
 */
#include "engine/SpriteMask.h"

#include <cmath>
#include <utility>

#include "engine/Transform.h"

namespace engine {

bool SpriteMask::Affects(int sortingLayerID, int sortingOrder) const {
    if (!customRange_)
        return true;
    std::pair<int, int> key{sortingLayerID, sortingOrder};
    // Pairs compare by layer first, then order. Within one layer, back 2 and front 5 admit orders
    // 3 to 5.
    return key > std::pair<int, int>{backLayer_, backOrder_} &&
           key <= std::pair<int, int>{frontLayer_, frontOrder_};
}

bool SpriteMask::Covers(Vector3 worldPoint) const {
    if (!sprite_ || !sprite_->texture())
        return false;
    Vector3 local = transform().InverseTransformPoint(worldPoint);
    Rect r = sprite_->localBounds();
    // The size checks also keep the divisions below from dividing by zero.
    if (!r.Contains({local.x, local.y}) || r.width <= 0.0f || r.height <= 0.0f)
        return false;
    Rect pixels = sprite_->rect();
    // Maps the fraction across the local rectangle onto the sprite's pixels: a quarter across a
    // region starting at 32 and 64 wide gives pixel 48.
    int px = static_cast<int>(std::floor(pixels.x + (local.x - r.x) / r.width * pixels.width));
    int py = static_cast<int>(std::floor(pixels.y + (local.y - r.y) / r.height * pixels.height));
    const Texture2D& texture = *sprite_->texture();
    if (px < 0 || py < 0 || px >= texture.width() || py >= texture.height())
        return false;
    return texture.GetPixel(px, py).a > alphaCutoff_;
}

Bounds SpriteMask::bounds() const {
    if (!sprite_)
        return Bounds(transform().position(), Vector3::zero());
    Rect r = sprite_->localBounds();
    return WorldBounds(transform(), {r.xMin(), r.yMin()}, {r.xMax(), r.yMax()});
}

}  // namespace engine
