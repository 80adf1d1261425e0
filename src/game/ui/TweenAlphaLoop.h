#pragma once

#include "engine/Behaviour.h"
#include "engine/Ease.h"
#include "game/ui/FadeTarget.h"

namespace game {

// While active, fades its sprite renderer, image or text label (the first it has) from its alpha to
// finalAlpha and back, for ever: initialDelay before each fade out, returnDelay before each fade back.
class TweenAlphaLoop : public engine::Behaviour {
  public:
    bool resetOnDisable = false;
    float duration = 0.0f;
    float initialDelay = 0.0f;
    float returnDelay = 0.0f;
    engine::Ease easeType = engine::kDefaultEase;
    float finalAlpha = 0.0f;
    float initialAlpha = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void FadeOut();
    void FadeBack();

    FadeTarget element_;
};

}  // namespace game
