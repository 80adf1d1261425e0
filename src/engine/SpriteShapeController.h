#pragma once

#include "engine/Color.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/SpriteShapeSpline.h"

namespace engine {

/// A shape drawn from its spline: the area inside the outline filled with fillSprite repeated over it
/// (plain colour without one), tinted by color.
class SpriteShapeController : public Renderer {
  public:
    Kind kind() const override { return Kind::SpriteShape; }
    SpriteShapeSpline& spline() { return spline_; }
    const SpriteShapeSpline& spline() const { return spline_; }
    const SpritePtr& fillSprite() const { return fillSprite_; }
    void SetFillSprite(SpritePtr sprite) { fillSprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    /// The world box around the outline; a point at the object's position when there is none.
    Bounds bounds() const override;

  private:
    SpriteShapeSpline spline_;
    SpritePtr fillSprite_;
    Color color_ = Color::white();
};

}  // namespace engine
