/*
 * Hands the picture's drag area to the marker at start, and animates the picture to its closing
 * pose.
 */
#include "game/modes/MagicLevel.h"

#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "game/modes/MagicDrag.h"

namespace game {

void MagicLevel::Start() {
    if (!pointer)
        return;
    if (auto* drag = pointer->gameObject().GetComponent<MagicDrag>())
        drag->boundingCollider = boundingCollider;
}

void MagicLevel::SetToFinalState() {
    // Both tweens share one duration, so position and scale finish together.
    engine::Tween::Move(transform(), finalPosition, kFinalStateSeconds);
    engine::Tween::Scale(transform(), engine::Vector3::one() * finalScale, kFinalStateSeconds);
}

}  // namespace game
