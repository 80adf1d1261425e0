/*
 * Shifts the camera a little from the origin toward the focused stroke. SetFocusObject fixes the
 * target once, and LateUpdate then closes in on it each frame while isFocusing is set.
 */
#include "game/level/CameraFocus.h"

#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/SingleInstance.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/core/Accessibility.h"

namespace game {

namespace {
// The camera settles this far from the picture's centre, toward the focused stroke.
constexpr float kFocusDistance = 0.8f;
constexpr float kCameraDepth = -10.0f;
}  // namespace

void CameraFocus::Awake() {
    if (!engine::ClaimSingleInstance(instance, *this))
        return;
}

void CameraFocus::SetFocusObject(engine::Transform& object) {
    focusObject = &object;
    offset = FocusTarget(object.position());
    cut_ = Accessibility::ReducedMotion();
}

// Only the direction matters: a stroke at (3, 4, 0) gives (0.48, 0.64, 0).
engine::Vector3 CameraFocus::FocusTarget(engine::Vector3 strokePosition) {
    return strokePosition.normalized() * kFocusDistance;
}

void CameraFocus::LateUpdate() {
    if (!isFocusing || !focusObject)
        return;
    const engine::Vector3 target{offset.x, offset.y, kCameraDepth};
    // At rate 5 and a 0.02 s frame, t is 0.1; the clamp stops a long frame from overshooting.
    const float t = cut_ ? 1.0f : engine::Mathf::Clamp01(moveSpeed * engine::Time::deltaTime());
    transform().SetPosition(engine::Vector3::LerpUnclamped(transform().position(), target, t));
}

}  // namespace game
