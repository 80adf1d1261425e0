/*
 * Queues a delayed fade on each activation and raises CompleteEvent from its completion callback.
 */
#include "game/ui/TweenAlphaOnce.h"

#include "engine/GameObject.h"

namespace game {

void TweenAlphaOnce::Awake() {
    element_ = FadeTarget(GetComponent<engine::SpriteRenderer>(), GetComponent<engine::Image>());
}

void TweenAlphaOnce::OnEnable() {
    if (!element_)
        return;
    // A zero-length fade sets the starting alpha, so the object shows initialAlpha while the real
    // fade waits out its delay.
    element_.Fade(initialAlpha, 0.0f);
    element_.Fade(finalAlpha, duration)
        .SetDelay(initialDelay)
        .SetEase(easeType)
        .SetOwner(*this)
        .OnComplete([this] { CompleteEvent.Invoke(); });
}

}  // namespace game
