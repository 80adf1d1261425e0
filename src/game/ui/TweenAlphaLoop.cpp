/*
 * Runs an endless fade by having FadeOut and FadeBack start each other from their completion
 * callbacks. Both share initialAlpha, which FadeOut reads from the element and FadeBack returns
 * to.
 */
#include "game/ui/TweenAlphaLoop.h"

#include "engine/GameObject.h"

namespace game {

void TweenAlphaLoop::Awake() {
    element_ = FadeTarget(GetComponent<engine::SpriteRenderer>(), GetComponent<engine::Image>(),
                          GetComponent<engine::Text>());
}

void TweenAlphaLoop::OnEnable() {
    FadeOut();
}

void TweenAlphaLoop::OnDisable() {
    // The captured alpha is replaced by full opacity, which the restore below then uses.
    if (resetOnDisable)
        initialAlpha = 1.0f;
    // The fades end first, so none can overwrite the restored alpha.
    element_.KillTweens();
    element_.SetAlpha(initialAlpha);
}

void TweenAlphaLoop::FadeOut() {
    if (!element_)
        return;
    initialAlpha = element_.alpha();
    element_.Fade(finalAlpha, duration)
        .SetDelay(initialDelay)
        .SetEase(easeType)
        .SetOwner(*this)
        .OnComplete([this] { FadeBack(); });
}

void TweenAlphaLoop::FadeBack() {
    element_.Fade(initialAlpha, duration)
        .SetDelay(returnDelay)
        .SetEase(easeType)
        .SetOwner(*this)
        .OnComplete([this] { FadeOut(); });
}

}  // namespace game
