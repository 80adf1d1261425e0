#pragma once

#include "engine/Graphic.h"
#include "engine/Sprite.h"

namespace engine {

/// A sprite stretched over its rectangle. A filled image shows only fillAmount (0..1) of it, growing from
/// the fill origin: left/right or bottom/top for the straight methods, a corner, an edge or the top
/// (clockwise or not) for the radial ones.
class Image : public Graphic {
  public:
    Kind kind() const override { return Kind::Image; }
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    /// Origins of the straight methods; the radial ones number corners/edges from the bottom left/bottom.
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };

    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    Type type() const { return type_; }
    void SetType(Type type) { type_ = type; }
    float fillAmount() const { return fillAmount_; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

    /// For the straight fill methods: the shown part of the rectangle as 0..1 fractions of it.
    Rect FilledFraction() const;

  private:
    SpritePtr sprite_;
    Type type_ = Type::Simple;
    float fillAmount_ = 1.0f;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace engine
