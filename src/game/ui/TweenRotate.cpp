/*
 * Starts one rotation tween through a zero-delay named call on activation, and ends it on
 * deactivation. The delay, ease and loop settings count only when loop is set.
 */
#include "game/ui/TweenRotate.h"

#include "engine/Debug.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "game/core/LogLines.h"

namespace game {

TweenRotate::TweenRotate() {
    RegisterMethod("LoopRotate", &TweenRotate::LoopRotate);
}

void TweenRotate::OnEnable() {
    Invoke("LoopRotate", 0.0f);
}

// Both steps are needed: the first drops a LoopRotate call that has not run yet, the second ends a
// turn already under way.
void TweenRotate::OnDisable() {
    CancelInvoke();
    engine::Tween::Kill(transform());
}

void TweenRotate::LoopRotate() {
    engine::Tween tween =
        engine::Tween::Rotate(transform(), rotation, duration, engine::RotateMode::Fast).OnComplete([] {
            engine::Debug::Log(LogLines::RotateComplete);
        });
    // Without looping the turn starts at once on the tween package's own curve.
    if (loop)
        tween.SetDelay(initialDelay).SetEase(easeType).SetLoops(loopCount, loopType);
}

}  // namespace game
