#pragma once

#include "engine/Behaviour.h"
#include "engine/Ease.h"
#include "engine/Event.h"
#include "engine/Vector3.h"

namespace game {

// Moves its object, initialDelay after each activation, to the local position targetPos; it stays there
// stayTime seconds, moves back to where it started and then raises CompleteEvent.
class TweenMoveAndReturn : public engine::Behaviour {
  public:
    engine::Vector3 targetPos;
    float initialDelay = 0.0f;
    float moveTime = 0.0f;
    float stayTime = 0.0f;
    engine::Ease easeType = engine::kDefaultEase;
    engine::Event<> CompleteEvent;
    engine::Vector3 startPos;

    TweenMoveAndReturn();
    void OnEnable() override;
    void Move();
    void ReturnMove();
};

}  // namespace game
