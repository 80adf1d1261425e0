#pragma once

#include "engine/Behaviour.h"
#include "engine/Ease.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"

namespace game {

// Shuttles its object for ever between where it is on activation and that point plus targetPos, turning
// about (mirrored in x) at each end and resting stayTime there.
class TweenPathMoveDefault : public engine::Behaviour {
  public:
    engine::Vector3 targetPos;
    float initialDelay = 0.0f;
    float moveTime = 0.0f;
    float stayTime = 0.0f;
    engine::Ease easeType = engine::kDefaultEase;
    engine::Vector3 startPos;

    TweenPathMoveDefault();
    void OnEnable() override;
    void OnDisable() override;

    void Move();
    void ReturnMove();
    void PlayTween();
    void PauseTween();

  private:
    using Leg = void (TweenPathMoveDefault::*)();
    void MoveTo(engine::Vector3 position, Leg next);
    void Mirror();
    engine::Routine StayThen(Leg next);
};

}  // namespace game
