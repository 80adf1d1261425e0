#pragma once

#include "engine/Behaviour.h"
#include "engine/Ease.h"
#include "engine/TweenCore.h"
#include "engine/Vector3.h"

namespace game {

// Turns its object to the Euler angles rotation when it becomes active; with loop, after initialDelay,
// eased and repeated loopCount times.
class TweenRotate : public engine::Behaviour {
  public:
    engine::Vector3 rotation;
    float duration = 0.0f;
    float initialDelay = 0.0f;
    engine::Ease easeType = engine::kDefaultEase;
    bool loop = false;
    int loopCount = -1;
    engine::LoopType loopType = engine::LoopType::Yoyo;

    TweenRotate();
    void OnEnable() override;
    void OnDisable() override;
    void LoopRotate();
};

}  // namespace game
