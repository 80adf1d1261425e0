/*
 * Each frame the pointer is down, a 2D ray is cast from the main camera through it, and a hit on
 * the tagged collider raises the event.
 */
#include "game/ui/ClickOnPointer.h"

#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Input.h"
#include "engine/Physics2D.h"

namespace game {

void ClickOnPointer::Update() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !engine::Input::GetMouseButton(0))
        return;
    engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    // Only x and y go into the query; the ray's depth is dropped.
    engine::RaycastHit2D hit =
        engine::Physics2D::Raycast({ray.origin.x, ray.origin.y}, {ray.direction.x, ray.direction.y});
    if (hit.collider && hit.collider->CompareTag("StartingCollider"))
        OnClick.Invoke();
}

}  // namespace game
