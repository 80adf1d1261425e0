/*
 * Keeps an object moving between two points by passing each leg the method that starts the next.
 * MoveTo runs a leg, its completion mirrors the object and starts StayThen, and StayThen calls the
 * other leg after the rest. The first leg is a delayed call by name, which is why Move is
 * registered.
 */
#include "game/ui/TweenPathMoveDefault.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"

namespace game {

TweenPathMoveDefault::TweenPathMoveDefault() {
    RegisterMethod("Move", &TweenPathMoveDefault::Move);
}

void TweenPathMoveDefault::OnEnable() {
    Invoke("Move", initialDelay);
    startPos = transform().localPosition();
    // The configured target is an offset from the start, added again on every activation.
    targetPos += transform().localPosition();
}

// Drops a first move still waiting for initialDelay and a rest in progress, so neither starts
// another leg.
void TweenPathMoveDefault::OnDisable() {
    StopAllCoroutines();
    CancelInvoke();
}

void TweenPathMoveDefault::Move() {
    MoveTo(targetPos, &TweenPathMoveDefault::ReturnMove);
}

void TweenPathMoveDefault::ReturnMove() {
    MoveTo(startPos, &TweenPathMoveDefault::Move);
}

void TweenPathMoveDefault::MoveTo(engine::Vector3 position, Leg next) {
    engine::Tween::LocalMove(transform(), position, moveTime)
        .SetEase(easeType)
        .SetOwner(*this)
        .OnComplete([this, next] {
            Mirror();
            // An inactive object starts no rest, so the chain of legs ends here.
            if (gameObject().activeInHierarchy())
                StartCoroutine(StayThen(next));
        });
}

// Only the sign of x changes, so size is kept and two legs bring back the original facing: 1, -1,
// 1.
void TweenPathMoveDefault::Mirror() {
    engine::Vector3 scale = transform().localScale();
    scale.x = -scale.x;
    transform().SetLocalScale(scale);
}

engine::Routine TweenPathMoveDefault::StayThen(Leg next) {
    co_await engine::WaitForSeconds{stayTime};
    (this->*next)();
}

void TweenPathMoveDefault::PlayTween() {
    engine::Tween::Play(transform());
}

void TweenPathMoveDefault::PauseTween() {
    engine::Tween::Pause(transform());
}

}  // namespace game
