#pragma once

#include <memory>
#include <string>

#include "engine/Rect.h"
#include "engine/Texture2D.h"
#include "engine/Vector2.h"

namespace engine {

/// A region of a texture shown in the world: pixel rectangle, pivot (0..1 of the rectangle)
/// and pixels per world unit.
class Sprite {
  public:
    /// rect in texture pixels, origin bottom left. The sprite shares the texture: changing its pixels
    /// changes every sprite cut from it.
    static std::shared_ptr<Sprite> Create(Texture2DPtr texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f);
    /// The whole texture, centred.
    static std::shared_ptr<Sprite> Create(Texture2DPtr texture, float pixelsPerUnit = 100.0f);

    std::string name;
    const Texture2DPtr& texture() const { return texture_; }
    Rect rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    /// Size in world units, and the local rectangle it covers around its pivot.
    Vector2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    Rect localBounds() const;

  private:
    Texture2DPtr texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_ = 100.0f;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
