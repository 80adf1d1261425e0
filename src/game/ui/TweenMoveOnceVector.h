#pragma once

#include "engine/Behaviour.h"
#include "engine/Ease.h"
#include "engine/Event.h"
#include "engine/Vector3.h"

namespace game {

// Moves its object, initialDelay after each activation, by the offset target from where it then is.
class TweenMoveOnceVector : public engine::Behaviour {
  public:
    engine::Vector3 target;
    float duration = 0.0f;
    float initialDelay = 0.0f;
    engine::Ease easeType = engine::kDefaultEase;
    engine::Event<> CompleteEvent;

    TweenMoveOnceVector();
    void OnEnable() override;
    void Move();
};

}  // namespace game
