#pragma once

#include "engine/Behaviour.h"
#include "engine/Ease.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace game {

// Moves its object, initialDelay after each activation, to the local position of target.
class TweenMove : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> target;
    float duration = 0.0f;
    float initialDelay = 0.0f;
    engine::Ease easeType = engine::kDefaultEase;
    engine::Event<> CompleteEvent;

    TweenMove();
    void OnEnable() override;
    void Move();
};

}  // namespace game
