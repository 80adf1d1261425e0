#include "game/level/BoundedDrag.h"

#include "engine/Mathf.h"

namespace game {

namespace {
// Smaller aims than this do not count as moving the marker.
constexpr float kStillDistance = 0.01f;
}  // namespace

bool BoundedDragStep(engine::Transform& marker, const engine::Collider2D* area, engine::Vector2 target,
                     float speed) {
    const engine::Vector2 from = marker.position();
    const bool inside = !area || area->OverlapPoint(target);
    const engine::Vector2 aim = inside ? target : area->ClosestPoint(target);
    const engine::Vector2 to = from + (aim - from) * engine::Mathf::Clamp01(speed);
    marker.SetPosition({to.x, to.y, 0.0f});
    return !inside || engine::Vector2::Distance(from, target) > kStillDistance;
}

}  // namespace game
