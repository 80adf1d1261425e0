#pragma once

#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Tween.h"

namespace game {

// The one element whose alpha a fading decoration drives: the first present of a sprite renderer,
// an image and a text label. Empty when none is.
class FadeTarget {
  public:
    FadeTarget() = default;
    FadeTarget(engine::SpriteRenderer* renderer, engine::Image* image, engine::Text* text = nullptr);

    explicit operator bool() const { return renderer_ || graphic_; }
    float alpha() const;
    void SetAlpha(float alpha) const;
    engine::Tween Fade(float alpha, float duration) const;
    void KillTweens() const;

  private:
    engine::Ref<engine::SpriteRenderer> renderer_;
    engine::Ref<engine::Graphic> graphic_;
};

}  // namespace game
