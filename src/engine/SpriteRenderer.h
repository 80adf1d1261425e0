#pragma once

#include "engine/Color.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/SpriteMaskInteraction.h"

namespace engine {

/// Draws a sprite at its transform, tinted by color, optionally mirrored and cut by sprite masks.
class SpriteRenderer : public Renderer {
  public:
    Kind kind() const override { return Kind::Sprite; }
    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    SpriteMaskInteraction maskInteraction() const { return maskInteraction_; }
    void SetMaskInteraction(SpriteMaskInteraction interaction) { maskInteraction_ = interaction; }

    /// The sprite's rectangle in local units, mirrored as drawn; empty at the origin without a sprite.
    Rect localRect() const;
    Bounds bounds() const override;

  private:
    SpritePtr sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
    SpriteMaskInteraction maskInteraction_ = SpriteMaskInteraction::None;
};

}  // namespace engine
