/*
 * Builds sprites over shared textures and derives their world-space rectangle from pixels, pivot
 * and scale.
 */
#include "engine/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(Texture2DPtr texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    // size() divides by this, so zero or negative values fall back to 100.
    sprite->pixelsPerUnit_ = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    if (sprite->texture_)
        sprite->name = sprite->texture_->name;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(Texture2DPtr texture, float pixelsPerUnit) {
    Rect rect = texture
                    ? Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()))
                    : Rect();
    return Create(std::move(texture), rect, {0.5f, 0.5f}, pixelsPerUnit);
}

Rect Sprite::localBounds() const {
    Vector2 s = size();
    // A 200 by 100 pixel sprite at 100 pixels per unit with a centred pivot gives x -1, y -0.5,
    // width 2, height 1.
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

}  // namespace engine
