#pragma once

#include "engine/Behaviour.h"
#include "engine/Ease.h"
#include "engine/Event.h"
#include "engine/Tween.h"
#include "engine/Vector3.h"

namespace game {

// Scales its object to scaleTo when it becomes active: once (optionally looping), or, with isRepeatDelay,
// out and back every repeatDelay seconds.
class TweenScale : public engine::Behaviour {
  public:
    engine::Vector3 scaleTo;
    float initialDelay = 0.0f;
    float scaleTime = 0.0f;
    engine::Ease easeType = engine::kDefaultEase;
    bool resetOnDisable = false;
    bool loop = false;
    int loopCount = 0;
    engine::LoopType loopType = engine::LoopType::Yoyo;
    bool isRepeatDelay = false;
    float repeatDelay = 0.0f;
    bool completeCallbackAllowed = false;
    engine::Event<> completeEvent;
    engine::Vector3 originalScale;

    TweenScale();
    void OnEnable() override;
    void OnDisable() override;

    void DOScale();
    void DOScaleLoopOnce();
    void OnCompleteCallback();

  private:
    engine::Tween ScaleTo(engine::Vector3 scale);

    engine::Tween running_;
};

}  // namespace game
