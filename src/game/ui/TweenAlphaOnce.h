#pragma once

#include "engine/Behaviour.h"
#include "engine/Ease.h"
#include "engine/Event.h"
#include "game/ui/FadeTarget.h"

namespace game {

// On every activation sets its sprite renderer's (else its image's) alpha to initialAlpha and fades it to
// finalAlpha over duration, initialDelay later, then raises CompleteEvent.
class TweenAlphaOnce : public engine::Behaviour {
  public:
    float duration = 0.0f;
    float initialDelay = 0.0f;
    engine::Ease easeType = engine::kDefaultEase;
    float finalAlpha = 0.0f;
    float initialAlpha = 1.0f;
    engine::Event<> CompleteEvent;

    void Awake() override;
    void OnEnable() override;

  private:
    FadeTarget element_;
};

}  // namespace game
