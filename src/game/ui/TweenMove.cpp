/*
 * Schedules a single move by method name on activation and raises CompleteEvent when it ends.
 */
#include "game/ui/TweenMove.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"

namespace game {

TweenMove::TweenMove() {
    RegisterMethod("Move", &TweenMove::Move);
}

void TweenMove::OnEnable() {
    Invoke("Move", initialDelay);
}

void TweenMove::Move() {
    // The target is checked and its position read when the delay is over, not on activation.
    // Without one, this call raises no CompleteEvent.
    if (!target) {
        engine::Debug::LogError("TweenMove on '" + gameObject().name() + "' has no target to move to");
        return;
    }
    engine::Tween::LocalMove(transform(), target->localPosition(), duration)
        .SetEase(easeType)
        .SetOwner(*this)
        .OnComplete([this] { CompleteEvent.Invoke(); });
}

}  // namespace game
