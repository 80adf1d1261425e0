#include "game/level/BoundedDragStep.h"

#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Input.h"
#include "engine/Mathf.h"
#include "engine/Transform.h"
#include "game/ui/GameAudio.h"

namespace game {

namespace {
// Smaller aims than this do not count as moving the marker.
constexpr float kStillDistance = 0.01f;
}  // namespace

engine::Vector3 BoundedDragStep::FingerWorldPosition(const engine::Camera* camera) {
    const engine::Vector3 screen = engine::Input::mousePosition();
    return camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}) : screen;
}

engine::Vector2 BoundedDragStep::Move(engine::Transform& marker, const engine::Collider2D* area,
                                      engine::Vector2 target, float dragSpeed, GameAudio* audio) {
    const float speed = engine::Mathf::Clamp01(dragSpeed);
    const engine::Vector2 from = marker.position();
    const bool inside = !area || area->OverlapPoint(target);
    // Aiming outside slides the marker toward the nearest point of the area instead.
    const engine::Vector2 aim = inside ? target : area->ClosestPoint(target);
    const bool moving = !inside || engine::Vector2::Distance(from, target) > kStillDistance;
    const engine::Vector2 to = from + (aim - from) * speed;
    marker.SetPosition({to.x, to.y, 0.0f});
    if (moving && audio)
        audio->PlayColoring();
    return to;
}

}  // namespace game
