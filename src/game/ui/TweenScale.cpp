/*
 * Drives two modes from OnEnable: a single, possibly looping scale that can raise completeEvent,
 * or a repeated out-and-back pulse that does not raise it. Both go through ScaleTo, which keeps
 * the latest tween in running_ so that OnDisable can stop it.
 */
#include "game/ui/TweenScale.h"

#include "engine/Transform.h"

namespace game {

using engine::Tween;

TweenScale::TweenScale() {
    RegisterMethod("DOScale", &TweenScale::DOScale);
    RegisterMethod("DOScaleLoopOnce", &TweenScale::DOScaleLoopOnce);
}

void TweenScale::OnEnable() {
    originalScale = transform().localScale();
    if (isRepeatDelay) {
        // repeatDelay counts from start to start: with scaleTime 0.5 and repeatDelay 3, a pulse
        // takes 1 second and rests for 2.
        InvokeRepeating("DOScaleLoopOnce", initialDelay, repeatDelay);
    } else {
        Invoke("DOScale", initialDelay);
    }
}

void TweenScale::OnDisable() {
    CancelInvoke();
    if (!resetOnDisable)
        return;
    // A scale still running would undo the reset on its next step.
    running_.Kill();
    transform().SetLocalScale(originalScale);
}

Tween TweenScale::ScaleTo(engine::Vector3 scale) {
    running_ = Tween::Scale(transform(), scale, scaleTime).SetEase(easeType).SetOwner(*this);
    return running_;
}

void TweenScale::DOScale() {
    Tween tween = ScaleTo(scaleTo);
    if (loop)
        tween.SetLoops(loopCount, loopType);
    tween.OnComplete([this] { OnCompleteCallback(); });
}

void TweenScale::DOScaleLoopOnce() {
    // The way back starts only when the way out completes, and becomes the new running_.
    ScaleTo(scaleTo).OnComplete([this] { ScaleTo(originalScale); });
}

void TweenScale::OnCompleteCallback() {
    if (completeCallbackAllowed)
        completeEvent.Invoke();
}

}  // namespace game
