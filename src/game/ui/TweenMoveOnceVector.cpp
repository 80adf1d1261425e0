/*
 * Schedules one relative move on each activation and raises CompleteEvent at its end.
 */
#include "game/ui/TweenMoveOnceVector.h"

#include "engine/Transform.h"
#include "engine/Tween.h"

namespace game {

TweenMoveOnceVector::TweenMoveOnceVector() {
    RegisterMethod("Move", &TweenMoveOnceVector::Move);
}

void TweenMoveOnceVector::OnEnable() {
    Invoke("Move", initialDelay);
}

void TweenMoveOnceVector::Move() {
    // The end point is worked out as the move starts: from x 10 with an offset of 5 it goes to 15.
    engine::Tween::LocalMove(transform(), transform().localPosition() + target, duration)
        .SetEase(easeType)
        .SetOwner(*this)
        .OnComplete([this] { CompleteEvent.Invoke(); });
}

}  // namespace game
