/*
 * Derives the drawn rectangle from the sprite and its flips, then converts it to a world box for
 * bounds.
 */
#include "engine/SpriteRenderer.h"

#include "engine/Transform.h"

namespace engine {

Rect SpriteRenderer::localRect() const {
    if (!sprite_)
        return {};
    Rect r = sprite_->localBounds();
    if (flipX_)
        r.x = -r.xMax();
    if (flipY_)
        r.y = -r.yMax();
    return r;
}

Bounds SpriteRenderer::bounds() const {
    Rect r = localRect();
    return WorldBounds(transform(), {r.xMin(), r.yMin()}, {r.xMax(), r.yMax()});
}

}  // namespace engine
