/*
 * Chains two moves through named, delayed calls: Move goes out, its completion schedules
 * ReturnMove, and that one's completion raises the event. With initialDelay 1, moveTime 0.5 and
 * stayTime 2, the event comes about 4 seconds after activation.
 */
#include "game/ui/TweenMoveAndReturn.h"

#include "engine/Transform.h"
#include "engine/Tween.h"

namespace game {

TweenMoveAndReturn::TweenMoveAndReturn() {
    RegisterMethod("Move", &TweenMoveAndReturn::Move);
    RegisterMethod("ReturnMove", &TweenMoveAndReturn::ReturnMove);
}

void TweenMoveAndReturn::OnEnable() {
    Invoke("Move", initialDelay);
    // Recorded on every activation, as ReturnMove needs it to find the way back.
    startPos = transform().localPosition();
}

void TweenMoveAndReturn::Move() {
    engine::Tween::LocalMove(transform(), targetPos, moveTime)
        .SetEase(easeType)
        .SetOwner(*this)
        .OnComplete([this] { Invoke("ReturnMove", stayTime); });
}

void TweenMoveAndReturn::ReturnMove() {
    engine::Tween::LocalMove(transform(), startPos, moveTime)
        .SetEase(easeType)
        .SetOwner(*this)
        .OnComplete([this] { CompleteEvent.Invoke(); });
}

}  // namespace game
