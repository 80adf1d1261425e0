/*
 * Each late update covers a fraction of the distance left to the stored target, so the motion
 * slows as it nears; once the target is dropped, updates do nothing until another is set.
 */
#include "game/modes/CameraSetting.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "game/core/Accessibility.h"

namespace game {

namespace {
// Compared with a squared length, so the limit is a distance of 1e-5.
constexpr float kArrivedSquaredDistance = 1e-10f;
}  // namespace

void CameraSetting::Awake() {
    camera = GetComponent<engine::Camera>();
}

void CameraSetting::SetCameraSetting(const CamSetting& target) {
    setting = target;
    // Sampled once per target, so a changed preference takes effect with the next target.
    cut_ = Accessibility::ReducedMotion();
}

void CameraSetting::LateUpdate() {
    if (!setting || !camera)
        return;
    const float dt = engine::Time::deltaTime();
    // With posSpeed 5 and dt 0.02 the step is 0.1 of the distance left; the clamp stops a long
    // frame from overshooting, as dt 0.25 gives 1.25, cut to 1.
    const float move = cut_ ? 1.0f : engine::Mathf::Clamp01(posSpeed * dt);
    const float zoom = cut_ ? 1.0f : engine::Mathf::Clamp01(sizeSpeed * dt);
    const engine::Vector3 position = transform().position();
    transform().SetPosition(position + (setting->position - position) * move);
    const float size = camera->orthographicSize();
    camera->SetOrthographicSize(size + (setting->size - size) * zoom);
    const engine::Vector3 left = setting->position - transform().position();
    if (left.sqrMagnitude() < kArrivedSquaredDistance && camera->orthographicSize() == setting->size)
        setting.reset();
}

}  // namespace game
