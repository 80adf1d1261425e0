/*
 * Eases the mask from start towards finalScale, a fraction of the remaining distance per frame,
 * until stopUpdate ends it.
 */
#include "game/modes/MaskSprite.h"

#include "engine/Mathf.h"
#include "engine/Time.h"

namespace game {

namespace {
constexpr float kSettled = 1e-10f;
}

void MaskSprite::Start() {
    finalScale = engine::Vector3::one() * final;
    if (mask)
        mask->SetLocalScale(engine::Vector3::one() * start);
}

void MaskSprite::Update() {
    if (stopUpdate || !mask)
        return;
    const float t = engine::Mathf::Clamp01(speed * engine::Time::deltaTime());
    const engine::Vector3 scale = mask->localScale();
    const engine::Vector3 grown = scale + (finalScale - scale) * t;
    mask->SetLocalScale(grown);
    // While t stays below 1 the scale only nears its target, so a small remaining distance counts
    // as arrived.
    if ((grown - finalScale).sqrMagnitude() < kSettled)
        stopUpdate = true;
}

void MaskSprite::ResetValues() {
    if (mask)
        mask->SetLocalScale(engine::Vector3::one() * start);
    stopUpdate = false;
}

}  // namespace game
