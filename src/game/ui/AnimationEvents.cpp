/*
 * Sets the animator's speed on the first qualifying Start, with Static::fadeOnce as the shared
 * latch.
 */
#include "game/ui/AnimationEvents.h"

#include "engine/GameObject.h"

#include "game/core/Preferences.h"
#include "game/core/Static.h"

namespace game {

void AnimationEvents::Awake() {
    animator_ = GetComponent<engine::Animator>();
}

void AnimationEvents::Start() {
    // If maskLastIndex were 9, level 10 would be the first to qualify.
    if (!useSpeed || Preferences::Level() < Static::maskLastIndex + 1 || !Static::fadeOnce)
        return;
    Static::fadeOnce = false;
    if (animator_)
        animator_->SetSpeed(speed);
}

}  // namespace game
